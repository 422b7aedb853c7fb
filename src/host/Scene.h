// The 3D scene: models loaded by folder and id, and the two views onto them. Models on kSceneLayer are drawn
// by a screen's SceneView; those on kRenderTextureLayer by a Texture that shows the render texture.
#pragma once

#include <string>
#include <vector>

#include "host/Objects.h"
#include "host/Subscription.h"

namespace host {

inline constexpr int kSceneLayer = 0;
inline constexpr int kRenderTextureLayer = 8;
inline const std::string kPopTextureRender = "Prefabs/popTextureRender";

// Upright, in the model's own space.
struct Capsule {
  Vec3 centre;
  double height = 0;
  double radius = 0.5;
};

// What a host implements behind a Model.
class ModelPeer {
 public:
  virtual ~ModelPeer() = default;
  virtual Vec3 worldScale() const = 0;
  virtual void setCollider(const Capsule& capsule) = 0;
  virtual void enableDragRotation() = 0;
  virtual bool animatorFlag(const std::string& parameter) const = 0;
  virtual void setAnimatorFlag(const std::string& parameter, bool on) = 0;
};

// A loaded model, named "folder/id", or one of its bones.
class Model : public Object {
 public:
  using Object::Object;

  // Its own scale times that of all its ancestors.
  Vec3 worldScale() const;
  // Only a model with a collider can be tapped or dragged in the scene.
  void setCollider(const Capsule& capsule) const;
  // Dragging on the collider turns the model.
  void ModelRotate2() const;

  // The boolean parameters of the model's animation.
  bool animatorFlag(const std::string& parameter) const;
  void setAnimatorFlag(const std::string& parameter, bool on) const;
};

struct RenderTexture {
  int layer = kRenderTextureLayer;
};

class Scene {
 public:
  virtual ~Scene() = default;

  // The model arrives active at the scene's root, and stays until it is destroyed. It is empty when there is
  // no such model; the log says why. Nothing is made for a subscription that has been cancelled.
  virtual Subscription OnLoadModel(const std::string& folder, const std::string& model,
                                   std::function<void(Model)> done) = 0;
  // `prefab` is kPopTextureRender; any other is logged and not answered.
  virtual Subscription LoadRenderTexture(const std::string& prefab,
                                         std::function<void(RenderTexture)> done) = 0;
  virtual void setMainTexture(const Texture& widget, RenderTexture texture) = 0;
  // Dragging on the widget turns the model, in place of any that it turned before.
  virtual void PressAndDrag(const Texture& widget, const Model& model) = 0;

  // Every loaded model that has not been destroyed, in the order of their arrival.
  virtual std::vector<Model> models() const = 0;
};

}  // namespace host
