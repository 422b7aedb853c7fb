// The 3D scene on Qt Quick 3D. Where Qt draws in software, models load and answer the pointer, undrawn.
#pragma once

#include <QQmlComponent>
#include <map>

#include "host/Scene.h"
#include "host/Single.h"
#include "qt/scene/SceneLayer.h"
#include "qt/scene/SceneObject.h"
#include "qt/scene/sculpt/JointMesh.h"

namespace qthost {

class Scene final : public host::Scene, public host::Single<Scene> {
 public:
  Scene(QQmlEngine& engine, const QString& assetsDir);

  host::Subscription OnLoadModel(const std::string& folder, const std::string& model,
                                 std::function<void(host::Model)> done) override;
  host::Subscription LoadRenderTexture(const std::string& prefab,
                                       std::function<void(host::RenderTexture)> done) override;
  void setMainTexture(const host::Texture& widget, host::RenderTexture texture) override;
  void PressAndDrag(const host::Texture& widget, const host::Model& model) override;
  std::vector<host::Model> models() const override;

  // Null for a layer that is not drawn.
  QQuick3DObject* rootOf(int layer);
  void showSceneIn(Node& widget) { sceneLayer_.showIn(widget); }
  // The model of layer 0 whose collider lies under a point of a view of that size, or null.
  SceneObject* modelAt(QPointF point, QSizeF view) const;
  // The models that a SceneView or a Texture shows; none for any other widget.
  std::vector<host::Model> modelsShownIn(const Node& widget) const;

 private:
  SceneLayer* layerNumbered(int layer);
  SceneObject* build(const std::string& name);
  std::unique_ptr<QObject> instantiate(QQmlComponent& component, const std::string& name);

  QQmlEngine& engine_;
  QString modelsDir_;
  std::map<std::string, QQmlComponent> components_;
  MeshCache meshes_;
  SceneLayer sceneLayer_;
  SceneLayer textureLayer_;
  QObject nodeOwner_;
  std::vector<host::Model> models_;
};

}  // namespace qthost
