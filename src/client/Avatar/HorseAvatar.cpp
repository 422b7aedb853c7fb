/*
 * Shows a mount by reusing the base class's loading with another folder, layer and placement.
 * `inits` puts its own `onloaded` in the base's callback slot and keeps the screen's callback
 * apart, so a finished load runs the base placement, then the screen's callback, then the mount's
 * placement.
 */
#include "client/Avatar/HorseAvatar.h"

#include "client/Stc/StcMgr.h"

namespace client {
namespace {

constexpr host::Vec3 kMountPosition{0, -0.56, 1};
constexpr host::Vec3 kMountRotation{0, 45, 0};
constexpr double kMountScale = 0.3;

}  // namespace

void HorseAvatar::inits(std::int64_t stcId, LoadedCallBack callback) {
  cleanModelAvatar();
  InitData();
  const auto mount = StcMgr::getSaddlehorseVo(stcId);
  if (!mount) return logMissingRow(stcId);
  // Unlike `keepCallBack`, this also takes an empty callback, which then replaces the last one.
  modelloadedback_ = std::move(callback);
  keepCallBack([this] { onloaded(); });
  InitBodyAvatar(ModelIdConst::CheckHorseId(mount->model));
}

void HorseAvatar::InitData() {
  _modelUrl = "horse";
  clickBool = true;
  isPlaySound = false;
  Layer(host::kRenderTextureLayer);
}

// Copies of the handle and the callback, since the screen's callback may end the avatar.
void HorseAvatar::onloaded() {
  host::Model mount = _bodyAvatarTransform();
  if (const LoadedCallBack modelloadedback = modelloadedback_) modelloadedback();
  mount.setPosition(kMountPosition);
  mount.setRotation(kMountRotation);
  // Replaces the 0.5 that the base class has just set, and any scale that the callback gave this
  // model.
  mount.setScale(host::Vec3::all(kMountScale));
}

}  // namespace client
