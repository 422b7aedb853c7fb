/*
 * Builds a body in two steps: `init` clears the old one, looks up the table row and asks the scene
 * for the model, and the load's callback then places, marks and arms it for taps before telling
 * the owner. A tap goes through `BodyAvatarClick` to a voice clip and the show animation, which a
 * timer switches off. Fields such as `_layer` and `clickBool` are set before the load because its
 * callback reads them.
 */
#include "client/Avatar/Avatar.h"

#include <random>

#include "client/Common/define.h"
#include "client/Common/functions.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

constexpr host::Vec3 kBodyPosition{0, -0.361, 1};
constexpr host::Vec3 kBodyRotation{0, 90, 0};
constexpr double kBodyScale = 0.5;
constexpr host::Capsule kBodyCollider{.centre = {0, 1, 0}, .height = 1.8};
constexpr const char* kShowParameter = "State";
// The flourish runs to its end by itself; "State" only has to be off again before the next tap.
constexpr std::chrono::milliseconds kShowTime{300};
constexpr int kClipsPerVoice = 2;

// Both bounds are included, so the result is 1 or 2.
int anyClip() {
  std::random_device chance;
  return std::uniform_int_distribution(1, kClipsPerVoice)(chance);
}

}  // namespace

// `cleanModelAvatar` is virtual, but from here it could not reach an override; a derived class
// clears its own models in its own destructor.
Avatar::~Avatar() { _bodyAvatar.destroyImmediate(); }

void Avatar::init(std::int64_t stcId, AvatarType type) {
  // A virtual call, so for a PlayerAvatar the wing goes too.
  cleanModelAvatar();
  _stcId = stcId;
  _type = type;
  _modelUrl = "npc_new";
  clickBool = true;
  isPlaySound = true;
  _soundUrl = AppConst::isCN() ? "npc_cn/" : "npc/";
  _layer = host::kSceneLayer;
  if (type == AvatarType::Hero) {
    const auto npc = StcMgr::getNpcVo(stcId);
    // Ends with the old body already gone and no load started, so the callback does not run.
    if (!npc) return logMissingRow(stcId);
    _stcVo = *npc;
    InitBodyAvatar(npc->model_id);
    return;
  }
  const auto item = StcMgr::getItemVo(stcId);
  if (!item) return logMissingRow(stcId);
  _stcVo = *item;
  InitBodyAvatar(item->extend_2);
}

void Avatar::logMissingRow(std::int64_t stcId) { logError("模型静态数据为空！stcId = ", stcId); }

void Avatar::keepCallBack(LoadedCallBack loadedCallBack) {
  if (loadedCallBack) loadedCallBack_ = std::move(loadedCallBack);
}

void Avatar::InitBodyAvatar(ModelId modelId) {
  loading_ = scene().OnLoadModel(_modelUrl, concat(ModelIdConst::CheckHeroId(modelId)),
                                 [this](const host::Model& model) { OnLoadModelCpl(model); });
}

void Avatar::OnLoadModelCpl(const host::Model& model) {
  if (!model) return log("load the default model");
  _bodyAvatar = model;
  _bodyAvatar.setPosition(kBodyPosition);
  _bodyAvatar.setRotation(kBodyRotation);
  LocalScale(kBodyScale);
  markBodyTree();
  // Read when the model arrives, not when it was asked for.
  if (clickBool) {
    _bodyAvatar.setCollider(kBodyCollider);
    _bodyAvatar.ModelRotate2();
    _bodyAvatar.onTap([this] { BodyAvatarClick(); });
  }
  // A copy, since the callback may replace itself or end the avatar.
  if (const LoadedCallBack loaded = loadedCallBack_) loaded();
}

void Avatar::markBodyTree() {
  Tag("Model");
  Layer(_layer);
}

void Avatar::BodyAvatarClick() {
  const auto* hero = std::get_if<StcNpcVo>(&_stcVo);
  // With `speak` 12 outside the China edition this plays "npc/12_1" or "npc/12_2". A hero whose
  // `speak` is 0 stays silent but still plays the animation.
  if (isPlaySound && _type == AvatarType::Hero && hero && hero->speak != 0)
    PlaySound(concat(_soundUrl, hero->speak, "_", anyClip()));
  Play();
}

void Avatar::Play() {
  if (!_bodyAvatar) return;
  // A model's parameters are its own.
  if (!animator) animator = _bodyAvatar;
  animator.setAnimatorFlag(kShowParameter, true);
  // A tap while the timer is pending does not extend it: taps at 0 and 200 ms still switch the
  // flag off at 300 ms.
  if (!showTimer_.pending()) showTimer_ = scheduler().after(kShowTime, [this] { Stop(); });
}

void Avatar::Stop() { animator.setAnimatorFlag(kShowParameter, false); }

void Avatar::Layer(int layer) {
  // Kept even when there is no body yet, so that `markBodyTree` can apply it once one loads.
  _layer = layer;
  LayerFunc(_bodyAvatar, layer);
}

void Avatar::Tag(const std::string& tag) { TagFunc(_bodyAvatar, tag); }

void Avatar::cleanModelAvatar() {
  // Both subscriptions go first: a late load would bring back the old body, and a late timer would
  // act on the next one's animator.
  loading_.cancel();
  showTimer_.cancel();
  _bodyAvatar.destroyImmediate();
  animator = {};
  _stcVo = {};
}

}  // namespace client
