/*
 * Passes each call on a Model to the ModelPeer behind it; when there is none, setters do nothing
 * and getters give a neutral answer.
 */
#include "host/Scene.h"

namespace host {

Vec3 Model::worldScale() const {
  const auto* model = peer<ModelPeer>();
  // One, not zero, so that a caller may still divide by it.
  return model ? model->worldScale() : Vec3::all(1);
}

void Model::setCollider(const Capsule& capsule) const {
  if (auto* model = peer<ModelPeer>()) model->setCollider(capsule);
}

void Model::ModelRotate2() const {
  if (auto* model = peer<ModelPeer>()) model->enableDragRotation();
}

bool Model::animatorFlag(const std::string& parameter) const {
  const auto* model = peer<ModelPeer>();
  return model && model->animatorFlag(parameter);
}

void Model::setAnimatorFlag(const std::string& parameter, bool on) const {
  if (auto* model = peer<ModelPeer>()) model->setAnimatorFlag(parameter, on);
}

}  // namespace host
