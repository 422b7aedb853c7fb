// One 3D model that a screen shows: loaded, placed, tappable and turnable. The model leaves the scene with
// its avatar, and a load that is under way is given up when the avatar changes or goes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/Avatar/ModelIdConst.h"
#include "host/Scene.h"

namespace client {

// The table whose row names the body: static_npc or static_item.
enum class AvatarType { Hero = 1, Costume = 2 };

class Avatar {
 public:
  // Runs once the body has been placed; never when the row or the model is missing.
  using LoadedCallBack = std::function<void()>;

  Avatar() = default;
  Avatar(const Avatar&) = delete;
  Avatar& operator=(const Avatar&) = delete;
  virtual ~Avatar();

  // Both replace the body, and put the avatar back on the scene's layer.
  void init(std::int64_t stcId, AvatarType type);
  void ChangeModel(std::int64_t stcId, AvatarType type) { init(stcId, type); }
  void destroy() { cleanModelAvatar(); }

  // Empty until the body has loaded.
  const host::Model& body() const { return body_; }

  // The show animation.
  void Play();
  void Stop();

  void LocalPosition(host::Vec3 position) { body_.setPosition(position); }
  void LocalScale(double scale) { body_.setScale(host::Vec3::all(scale)); }
  void Show() { body_.setActive(true); }
  void Hide() { body_.setActive(false); }
  void Layer(int layer);
  void Tag(const std::string& tag);

 protected:
  static void logMissingRow(std::int64_t stcId);

  // An empty callback leaves the last one in place.
  void keepCallBack(LoadedCallBack loadedCallBack);
  void InitBodyAvatar(const std::string& folder, ModelId modelId);
  // Gives the body and all that hangs from it the avatar's tag and layer.
  void markBodyTree();
  virtual void cleanModelAvatar();

 private:
  void OnLoadModelCpl(const host::Model& model);
  void BodyAvatarClick();

  host::Model body_;
  int layer_ = host::kSceneLayer;
  std::int64_t speak_ = 0;  // The hero's voice; 0 for none.
  LoadedCallBack loadedCallBack_;
  Subscription loading_;
  Subscription showTimer_;
};

}  // namespace client
