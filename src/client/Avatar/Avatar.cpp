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
constexpr const char* kBodyFolder = "npc_new";
constexpr const char* kShowParameter = "State";
// The flourish runs to its end by itself; "State" only has to be off again before the next tap.
constexpr std::chrono::milliseconds kShowTime{300};
constexpr int kClipsPerVoice = 2;

std::string voiceClip(std::int64_t speak) {
  std::random_device chance;
  const int clip = std::uniform_int_distribution(1, kClipsPerVoice)(chance);
  return concat(AppConst::isCN() ? "npc_cn/" : "npc/", speak, "_", clip);
}

}  // namespace

Avatar::~Avatar() { body_.destroyImmediate(); }

void Avatar::init(std::int64_t stcId, AvatarType type) {
  cleanModelAvatar();
  layer_ = host::kSceneLayer;
  if (type == AvatarType::Hero) {
    const auto npc = StcMgr::getNpcVo(stcId);
    if (!npc) return logMissingRow(stcId);
    speak_ = npc->speak;
    InitBodyAvatar(kBodyFolder, npc->model_id);
    return;
  }
  const auto item = StcMgr::getItemVo(stcId);
  if (!item) return logMissingRow(stcId);
  InitBodyAvatar(kBodyFolder, item->extend_2);
}

void Avatar::logMissingRow(std::int64_t stcId) { logError("模型静态数据为空！stcId = ", stcId); }

void Avatar::keepCallBack(LoadedCallBack loadedCallBack) {
  if (loadedCallBack) loadedCallBack_ = std::move(loadedCallBack);
}

void Avatar::InitBodyAvatar(const std::string& folder, ModelId modelId) {
  loading_ = scene().OnLoadModel(folder, concat(ModelIdConst::CheckHeroId(modelId)),
                                 [this](const host::Model& model) { OnLoadModelCpl(model); });
}

void Avatar::OnLoadModelCpl(const host::Model& model) {
  if (!model) return log("load the default model");
  body_ = model;
  body_.setPosition(kBodyPosition);
  body_.setRotation(kBodyRotation);
  LocalScale(kBodyScale);
  markBodyTree();
  body_.setCollider(kBodyCollider);
  body_.ModelRotate2();
  body_.onTap([this] { BodyAvatarClick(); });
  // A copy, since the callback may replace itself or end the avatar.
  if (const LoadedCallBack loaded = loadedCallBack_) loaded();
}

void Avatar::markBodyTree() {
  Tag("Model");
  Layer(layer_);
}

void Avatar::BodyAvatarClick() {
  if (speak_ != 0) PlaySound(voiceClip(speak_));
  Play();
}

void Avatar::Play() {
  if (!body_) return;
  body_.setAnimatorFlag(kShowParameter, true);
  if (!showTimer_.pending()) showTimer_ = scheduler().after(kShowTime, [this] { Stop(); });
}

void Avatar::Stop() { body_.setAnimatorFlag(kShowParameter, false); }

void Avatar::Layer(int layer) {
  layer_ = layer;
  LayerFunc(body_, layer);
}

void Avatar::Tag(const std::string& tag) { TagFunc(body_, tag); }

void Avatar::cleanModelAvatar() {
  loading_.cancel();
  showTimer_.cancel();
  body_.destroyImmediate();
  speak_ = 0;
}

}  // namespace client
