// One 3D model that a screen shows: loaded, placed, tappable and turnable. The model leaves the scene with
// its avatar, and a load that is under way is given up when the avatar changes or goes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "client/Avatar/ModelIdConst.h"
#include "client/Stc/Records.h"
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

  void destroy() { cleanModelAvatar(); }

  // Empty until the body has loaded. The body and its transform are one handle here.
  const host::Model& _bodyAvatarTransform() const { return _bodyAvatar; }

  // The show animation.
  void Play();
  void Stop();

  void LocalPosition(host::Vec3 position) { _bodyAvatar.setPosition(position); }
  void LocalScale(double scale) { _bodyAvatar.setScale(host::Vec3::all(scale)); }
  void Show() { _bodyAvatar.setActive(true); }
  void Hide() { _bodyAvatar.setActive(false); }
  void Layer(int layer);
  void Tag(const std::string& tag);

 protected:
  // Both replace the body by a hero's or a costume's, and put the avatar back on the scene's layer. Only
  // PlayerAvatar offers them: a mount's id is no row of those tables.
  void init(std::int64_t stcId, AvatarType type);
  void ChangeModel(std::int64_t stcId, AvatarType type) { init(stcId, type); }

  static void logMissingRow(std::int64_t stcId);

  // An empty callback leaves the last one in place.
  void keepCallBack(LoadedCallBack loadedCallBack);
  bool hasCallBack() const { return static_cast<bool>(loadedCallBack_); }
  // Loads from `_modelUrl`.
  void InitBodyAvatar(ModelId modelId);
  // Gives the body and all that hangs from it the avatar's tag and layer.
  void markBodyTree();
  virtual void cleanModelAvatar();

  std::string _modelUrl = "npc_new";
  bool clickBool = true;    // the body takes taps and drags
  bool isPlaySound = true;  // a tapped hero speaks

 private:
  void OnLoadModelCpl(const host::Model& model);
  void BodyAvatarClick();

  std::int64_t _stcId = 0;
  AvatarType _type = AvatarType::Hero;
  std::variant<std::monostate, StcNpcVo, StcItemVo> _stcVo;
  host::Model _bodyAvatar;
  // What carries the body's animation parameters: looked up on the first show, and forgotten with the body.
  host::Model animator;
  std::string _soundUrl = "npc/";
  int _layer = host::kSceneLayer;
  LoadedCallBack loadedCallBack_;
  Subscription loading_;
  Subscription showTimer_;
};

}  // namespace client
