/*
 * Wraps a 3D node and its named descendants in a tree of objects that can be moved, hit, turned
 * and destroyed. Position, turn and visibility live in the node's properties, while parent_ and
 * children_ hold the tree and change together through joinParent(). An object is a QObject child
 * of its node and dies with it.
 */
#include "qt/scene/SceneObject.h"

#include <QMatrix4x4>

#include "qt/scene/Scene.h"
#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

constexpr double kDegreesPerUnit = 0.7;

QVector3D toQt(host::Vec3 value) { return QVector3D(value.x, value.y, value.z); }

// The parameter "State" is the model's property `animatorState`.
std::string propertyOf(const std::string& parameter) { return "animator" + parameter; }

// Finds the point of the capsule's upright axis nearest to the ray and compares its distance with
// the radius. A ray from (0, 5, 10) along -z, at a capsule centred on (0, 2, 0) of height 6 and
// radius 1, gives nearest 3 and reach 2, so the point is (0, 4, 0) and the distance 1: a hit.
bool hits(const Ray& ray, const host::Capsule& capsule) {
  const QVector3D along = ray.direction.normalized();
  const QVector3D toCentre = toQt(capsule.centre) - ray.origin;
  // How far up the capsule's axis the ray comes nearest to it.
  const float level = std::max(1 - along.y() * along.y(), 1e-6f);
  const float nearest = (along.y() * QVector3D::dotProduct(along, toCentre) - toCentre.y()) / level;
  // A capsule shorter than its two round ends counts as a ball; std::clamp needs a reach that is
  // not negative.
  const auto reach = static_cast<float>(std::max(capsule.height / 2 - capsule.radius, 0.0));
  const QVector3D onAxis = toQt(capsule.centre) + QVector3D(0, std::clamp(nearest, -reach, reach), 0);
  return onAxis.distanceToLine(ray.origin, along) <= capsule.radius;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, QQuick3DObject& node) : QObject(&node), scene_(scene), node_(node) {
  adoptBonesBelow(node);
}

void SceneObject::adoptBonesBelow(const QQuick3DObject& node) {
  for (QQuick3DObject* child : node.childItems()) {
    if (child->objectName().isEmpty()) {
      adoptBonesBelow(*child);
    } else {
      (new SceneObject(scene_, *child))->joinParent(this);
    }
  }
}

void SceneObject::joinParent(SceneObject* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void SceneObject::setParentPeer(ObjectPeer* parent) {
  auto* object = dynamic_cast<SceneObject*>(parent);
  if (parent && !object) return;
  // An object can't hang from itself or from its own descendant, which would close a loop.
  for (const SceneObject* above = object; above; above = above->parent_) {
    if (above == this) return;
  }
  joinParent(object);
  node_.setParentItem(object ? &object->node_ : scene_.rootOf(sceneLayer()));
}

void SceneObject::setSceneLayer(int layer) {
  ObjectPeer::setSceneLayer(layer);
  if (!parent_) node_.setParentItem(scene_.rootOf(layer));
}

// A child leaves children_ through its own joinParent(), which is what ends the loop. The node is
// deleted only later, so it is hidden at once.
void SceneObject::destroyNow() {
  while (!children_.empty()) children_.back()->destroyNow();
  joinParent(nullptr);
  setActive(false);
  destruction_.cancel();
  releaseHandles();
  // Its tap handler may be running.
  node_.deleteLater();
}

void SceneObject::destroyAtFrameEnd() {
  destruction_ = Canvas::get().scheduler().post([this] { destroyNow(); });
}

bool SceneObject::isHitBy(const Ray& ray) const {
  if (!collider_ || !isShown()) return false;
  // The collider is in the model's own space, so the ray is brought there; mapVector leaves the
  // translation out of the direction.
  const QMatrix4x4 toLocal = node_.property("sceneTransform").value<QMatrix4x4>().inverted();
  return hits({toLocal.map(ray.origin), toLocal.mapVector(ray.direction)}, *collider_);
}

void SceneObject::turnBy(QPointF canvasDistance) {
  host::Vec3 rotation = localRotation();
  // Keeps the angle within -180 to 180: from 170, a drag of 30 adds 21 and gives -169.
  rotation.y = std::remainder(rotation.y + canvasDistance.x() * kDegreesPerUnit, 360);
  setLocalRotation(rotation);
}

bool SceneObject::animatorFlag(const std::string& parameter) const {
  return node_.property(propertyOf(parameter).c_str()).toBool();
}

void SceneObject::setAnimatorFlag(const std::string& parameter, bool on) {
  node_.setProperty(propertyOf(parameter).c_str(), on);
}

host::Vec3 SceneObject::vector(const char* property) const {
  const auto value = node_.property(property).value<QVector3D>();
  return {value.x(), value.y(), value.z()};
}

void SceneObject::setVector(const char* property, host::Vec3 value) {
  node_.setProperty(property, toQt(value));
}

}  // namespace qthost
