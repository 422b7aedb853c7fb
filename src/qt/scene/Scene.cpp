/*
 * Builds 3D models from QML files and shows them through two layers with fixed cameras, one for
 * the scene and one for a texture inside a widget. OnLoadModel queues the work; build then finds
 * the component, instantiate connects its meshes to a shared cache, and the new node goes under
 * the scene layer's root. `models_` holds handles that can become empty when their object is gone,
 * so they are sifted out before the list is used.
 */
#include "qt/scene/Scene.h"

#include <QFileInfo>
#include <mutex>

#include "host/AssetName.h"
#include "host/Log.h"
#include "qt/widgets/Canvas.h"
#include "qt/widgets/Sprites.h"

namespace qthost {
namespace {

// An avatar's default placement puts a hero's feet at canvas y = -130 and the head near y = 300.
constexpr Camera kSceneCamera{.target = {0, 0.346f, 1}, .span = 1.59f};
// Holds a winged costume, and the tallest mount, at the popups' placements.
constexpr Camera kTextureCamera{.target = {-0.02f, -0.12f, 1}, .span = 1.16f};
// Enough for a team, a wing and a mount.
constexpr qsizetype kMeshCacheBytes = 48 * 1024 * 1024;

}  // namespace

// Both layers are given a path made from `modelsDir_`, so that member must stay declared before
// them.
Scene::Scene(QQmlEngine& engine, const QString& assetsDir)
    : engine_(engine),
      modelsDir_(assetsDir + "/models/"),
      meshes_(kMeshCacheBytes),
      sceneLayer_(engine, QUrl::fromLocalFile(modelsDir_ + "LayerView.qml"), kSceneCamera),
      textureLayer_(engine, QUrl::fromLocalFile(modelsDir_ + "LayerView.qml"), kTextureCamera) {
  static std::once_flag registered;
  std::call_once(registered, registerSculptTypes);
}

host::Subscription Scene::OnLoadModel(const std::string& folder, const std::string& model,
                                      std::function<void(host::Model)> done) {
  // Folder and model join into one name: "hero" and "knight" give "hero/knight", read from
  // models/hero/knight.qml.
  return Canvas::get().scheduler().post([this, name = folder + '/' + model, done = std::move(done)] {
    const host::Model loaded(build(name));
    // Emptied handles equal a default one. Clearing them at each load keeps the list from growing
    // with models long gone.
    std::erase(models_, host::Model());
    if (loaded) models_.push_back(loaded);
    // Also called after a failure, with an empty handle.
    done(loaded);
  });
}

SceneObject* Scene::build(const std::string& name) {
  const QString file = modelsDir_ + QString::fromStdString(name) + ".qml";
  // The order matters: a name that is refused never gets as far as a look at the file system.
  if (!host::isAssetName(name) || !QFileInfo::exists(file)) {
    host::logWarn("There is no model named ", name);
    return nullptr;
  }
  // The component is kept under its name, so that loading the same model again does not read its
  // QML anew.
  QQmlComponent& component = components_.try_emplace(name, &engine_, QUrl::fromLocalFile(file)).first->second;
  std::unique_ptr<QObject> object = instantiate(component, name);
  auto* node = qobject_cast<QQuick3DObject*>(object.get());
  // Catches both a component that gave no object and one whose root is not a 3D object; the latter
  // is deleted on return.
  if (!node) {
    host::logError(name, " is not a 3D model: ", component.errorString().trimmed().toStdString());
    return nullptr;
  }
  // From here the node belongs to `nodeOwner_`. That parent settles only its lifetime;
  // setParentItem below is what places it in the drawn scene.
  object.release()->setParent(&nodeOwner_);
  node->setObjectName(QString::fromStdString(name));
  node->setParentItem(rootOf(host::kSceneLayer));
  return new SceneObject(*this, *node);
}

// Carving is most of a model's cost, and gives the same meshes every time.
std::unique_ptr<QObject> Scene::instantiate(QQmlComponent& component, const std::string& name) {
  // Creation is split in two so that the meshes get the cache before completeCreate finishes them.
  // Once begun, it must be completed before the component can create another object.
  std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(engine_.rootContext())
                                                      : nullptr);
  if (!object) return nullptr;
  int number = 0;
  // The keys are the name and a running number, such as "hero/knight#1" and "hero/knight#2". They
  // fit the right meshes only because the same component gives its children in the same order each
  // time.
  for (JointMesh* mesh : object->findChildren<JointMesh*>())
    mesh->shareThrough(meshes_, QString::fromStdString(host::concat(name, '#', ++number)));
  component.completeCreate();
  return object;
}

host::Subscription Scene::LoadRenderTexture(const std::string& prefab,
                                            std::function<void(host::RenderTexture)> done) {
  // For an unknown prefab `done` is never called, and the subscription returned is empty.
  if (prefab != host::kPopTextureRender) {
    host::logError("There is no render prefab named ", prefab);
    return {};
  }
  return Canvas::get().scheduler().post([done = std::move(done)] { done({host::kRenderTextureLayer}); });
}

void Scene::setMainTexture(const host::Texture& widget, host::RenderTexture texture) {
  SceneLayer* layer = layerNumbered(texture.layer);
  // Nothing happens when the widget has no node or the number names neither layer.
  if (auto* node = widget.peer<Node>(); node && layer) layer->showIn(*node);
}

void Scene::PressAndDrag(const host::Texture& widget, const host::Model& model) {
  auto* texture = widget.peer<Texture>();
  if (!texture) return;
  // The handle is captured, not the object, since the model may be gone by the time of a drag;
  // peer() is therefore asked anew at each movement.
  texture->onDrag([model](QPointF distance) {
    if (auto* object = model.peer<SceneObject>()) object->turnBy(distance);
  });
}

std::vector<host::Model> Scene::models() const {
  // Sifted in a copy, so that this method can stay const.
  std::vector<host::Model> living = models_;
  std::erase(living, host::Model());
  return living;
}

std::vector<host::Model> Scene::modelsShownIn(const Node& widget) const {
  const bool showsScene = sceneLayer_.widget() == &widget;
  // A widget that displays neither layer shows no models.
  if (!showsScene && textureLayer_.widget() != &widget) return {};
  const int layer = showsScene ? host::kSceneLayer : host::kRenderTextureLayer;
  std::vector<host::Model> shown = models();
  std::erase_if(shown, [&](const host::Model& model) {
    // The peer is used without a test for null because models() has already left out the empty
    // handles.
    return model.layer() != layer || !model.peer<SceneObject>()->isShown();
  });
  return shown;
}

SceneLayer* Scene::layerNumbered(int layer) {
  if (layer == host::kSceneLayer) return &sceneLayer_;
  return layer == host::kRenderTextureLayer ? &textureLayer_ : nullptr;
}

QQuick3DObject* Scene::rootOf(int layer) {
  SceneLayer* drawn = layerNumbered(layer);
  // Null for an unknown layer; setParentItem would then take a node out of the drawn scene.
  return drawn ? drawn->root() : nullptr;
}

SceneObject* Scene::modelAt(QPointF point, QSizeF view) const {
  // The ray comes from the scene layer's camera, so it means nothing for models in the texture
  // layer, which are passed over below.
  const Ray ray = sceneLayer_.camera().rayThrough(point, view);
  for (const host::Model& model : models()) {
    auto* object = model.peer<SceneObject>();
    // Where models overlap, the one loaded first is returned, whichever is nearer to the eye.
    if (model.layer() == host::kSceneLayer && object->isHitBy(ray)) return object;
  }
  return nullptr;
}

}  // namespace qthost
