#include "client/Avatar/PlayerAvatar.h"

#include "client/Avatar/BonesType.h"
#include "client/Common/define.h"
#include "client/Common/functions.h"

namespace client {
namespace {

// In the bone's space.
constexpr host::Vec3 kWingPosition{-4, -5, 0};
constexpr host::Vec3 kWingRotation{0, 0, 90};
// Wings are this large in the scene, whatever the scale of the body.
constexpr double kWingWorldScale = 0.6;

}  // namespace

PlayerAvatar::~PlayerAvatar() { cleanWingAvatar(); }

void PlayerAvatar::inits(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type,
                         LoadedCallBack callBack) {
  setWingId(wingId);
  keepCallBack(std::move(callBack));
  init(stcId, type);
}

void PlayerAvatar::ChangeAvatar(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type) {
  ChangeModel(stcId, type);
  InitWingAvatar(wingId);
}

void PlayerAvatar::InitWingAvatar(std::optional<ModelId> wingId) {
  if (!wingId) return;
  loadingWing_ = scene().OnLoadModel("wing", concat(*wingId),
                                     [this](const host::Model& model) { OnLoadWingCpl(model); });
}

void PlayerAvatar::ChangeWing(std::optional<ModelId> wingId) {
  cleanWingAvatar();
  InitWingAvatar(wingId);
}

void PlayerAvatar::OnLoadWingCpl(const host::Model& model) {
  if (!model) return;
  wing_.destroyImmediate();
  wing_ = model;
  if (const host::Object bone = FindInAllChildByName(body(), BonesType::WING_TYPE)) {
    wing_.setParent(bone);
  } else {
    logError(wing_.name(), ": the body has no bone named ", BonesType::WING_TYPE);
  }
  const host::Vec3 inherited = wing_.worldScale();
  wing_.setPosition(kWingPosition);
  wing_.setRotation(kWingRotation);
  wing_.setScale(
      {kWingWorldScale / inherited.x, kWingWorldScale / inherited.y, kWingWorldScale / inherited.z});
  markBodyTree();
}

void PlayerAvatar::cleanWingAvatar() {
  loadingWing_.cancel();
  wing_.destroyImmediate();
}

// A wing that is still loading, or that found no bone, would not go with the body.
void PlayerAvatar::cleanModelAvatar() {
  cleanWingAvatar();
  Avatar::cleanModelAvatar();
}

}  // namespace client
