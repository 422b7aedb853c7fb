/*
 * Adds a wing to the base avatar as a second, separate load. The wing's id is noted first, the
 * body loads, and the owner's callback then asks for the wing, which is hung on a bone of the body
 * and sized against it. Clearing the body clears the wing as well.
 */
#include "client/Avatar/PlayerAvatar.h"

#include "client/Avatar/BonesType.h"
#include "client/Common/define.h"
#include "client/Common/functions.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

// In the bone's space.
constexpr host::Vec3 kWingPosition{-4, -5, 0};
constexpr host::Vec3 kWingRotation{0, 0, 90};
// Wings are this large in the scene, whatever the scale of the body.
constexpr double kWingWorldScale = 0.6;

}  // namespace

PlayerAvatar::~PlayerAvatar() { cleanWingAvatar(); }

std::optional<ModelId> PlayerAvatar::wingModelOf(std::int64_t wingItemId) {
  const auto wing = wingItemId != 0 ? StcMgr::getItemVo(wingItemId) : std::nullopt;
  return wing ? std::optional(wing->extend_2) : std::nullopt;
}

void PlayerAvatar::inits(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type,
                         LoadedCallBack callBack) {
  // Comes before the load, since the callback reads the noted wing.
  setWingId(wingId);
  keepCallBack(std::move(callBack));
  init(stcId, type);
}

void PlayerAvatar::ShowModel(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type,
                             LoadedCallBack callBack) {
  // A kept callback is the sign of an earlier build. From then on the `callBack` passed here is
  // ignored.
  if (!hasCallBack()) return inits(stcId, wingId, type, std::move(callBack));
  setWingId(wingId);
  // Passes no wing, because the kept callback loads the noted one; passing it here would load it
  // twice.
  ChangeAvatar(stcId, std::nullopt, type);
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
  // Also cancels a wing still loading, which could otherwise arrive later and replace the new one.
  cleanWingAvatar();
  InitWingAvatar(wingId);
}

void PlayerAvatar::OnLoadWingCpl(const host::Model& model) {
  // A failed load leaves the wing that is already on.
  if (!model) return;
  _wingAvatar.destroyImmediate();
  _wingAvatar = model;
  if (const host::Object bone = FindInAllChildByName(_bodyAvatarTransform(), BonesType::WING_TYPE)) {
    _wingAvatar.setParent(bone);
  } else {
    logError(_wingAvatar.name(), ": the body has no bone named ", BonesType::WING_TYPE);
  }
  // Measured after the wing is attached, so that the scale of the body and bone is in it. A wing
  // of scale 1 under a total of 0.5 gets 0.6 / 0.5 = 1.2, which shows as 0.6.
  const host::Vec3 inherited = _wingAvatar.worldScale();
  _wingAvatar.setPosition(kWingPosition);
  _wingAvatar.setRotation(kWingRotation);
  _wingAvatar.setScale(
      {kWingWorldScale / inherited.x, kWingWorldScale / inherited.y, kWingWorldScale / inherited.z});
  // Repeated for the wing, which was not yet part of the tree when the body was marked.
  markBodyTree();
}

void PlayerAvatar::cleanWingAvatar() {
  loadingWing_.cancel();
  _wingAvatar.destroyImmediate();
}

// A wing that is still loading, or that found no bone, would not go with the body.
void PlayerAvatar::cleanModelAvatar() {
  cleanWingAvatar();
  Avatar::cleanModelAvatar();
}

}  // namespace client
