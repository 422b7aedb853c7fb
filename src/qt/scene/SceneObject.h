// A loaded model or one of its named bones, as the client's handles reach it.
#pragma once

#include <QQuick3DObject>
#include <optional>

#include "host/Scene.h"
#include "qt/scene/Camera.h"

namespace qthost {

class Scene;

// Belongs to its 3D node. Of the nodes below that one, those with a name become its children.
class SceneObject final : public QObject, public host::ObjectPeer, public host::ModelPeer {
 public:
  SceneObject(Scene& scene, QQuick3DObject& node);

  bool isShown() const { return isActive() && (!parent_ || parent_->isShown()); }
  bool isHitBy(const Ray& ray) const;
  bool turnsByDrag() const { return turnsByDrag_; }
  void turnBy(QPointF canvasDistance);

  std::string peerName() const override { return node_.objectName().toStdString(); }
  void setPeerName(const std::string& name) override { node_.setObjectName(QString::fromStdString(name)); }
  bool isActive() const override { return node_.property("visible").toBool(); }
  void setActive(bool active) override { node_.setProperty("visible", active); }
  ObjectPeer* parentPeer() const override { return parent_; }
  void setParentPeer(ObjectPeer* parent) override;
  std::vector<ObjectPeer*> childPeers() const override { return {children_.begin(), children_.end()}; }
  host::Vec3 localPosition() const override { return vector("position"); }
  void setLocalPosition(host::Vec3 position) override { setVector("position", position); }
  host::Vec3 localScale() const override { return vector("scale"); }
  void setLocalScale(host::Vec3 scale) override { setVector("scale", scale); }
  host::Vec3 localRotation() const override { return vector("eulerRotation"); }
  void setLocalRotation(host::Vec3 degrees) override { setVector("eulerRotation", degrees); }
  void destroyNow() override;
  void destroyAtFrameEnd() override;
  // What hangs from another object is drawn with that one, whatever its own layer.
  void setSceneLayer(int layer) override;

  host::Vec3 worldScale() const override { return vector("sceneScale"); }
  void setCollider(const host::Capsule& capsule) override { collider_ = capsule; }
  void enableDragRotation() override { turnsByDrag_ = true; }
  bool animatorFlag(const std::string& parameter) const override;
  void setAnimatorFlag(const std::string& parameter, bool on) override;

 private:
  host::Vec3 vector(const char* property) const;
  void setVector(const char* property, host::Vec3 value);
  void adoptBonesBelow(const QQuick3DObject& node);
  void joinParent(SceneObject* parent);

  Scene& scene_;
  QQuick3DObject& node_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::optional<host::Capsule> collider_;
  bool turnsByDrag_ = false;
  host::Subscription destruction_;
};

}  // namespace qthost
