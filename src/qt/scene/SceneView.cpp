#include "qt/scene/SceneView.h"

#include "qt/scene/Scene.h"

namespace qthost {

SceneView::SceneView(QQuickItem* parent) : Node(parent) {
  setObjectName("SceneView");
  setSize({host::kCanvasWidth, host::kCanvasHeight});
}

void SceneView::componentComplete() {
  Node::componentComplete();
  Scene::get().showSceneIn(*this);
}

bool SceneView::takesPointerAt(QPointF point) const {
  pointed_ = Scene::get().modelAt(point, size());
  return isTappable() && pointed_;
}

void SceneView::tapAt(QPointF point) {
  const SceneObject* model = Scene::get().modelAt(point, size());
  // A copy, since the handler may replace itself.
  if (const host::Handler handler = model ? model->tapHandler : nullptr) handler();
}

void SceneView::dragBy(QPointF distance) {
  if (pointed_ && pointed_->turnsByDrag()) pointed_->turnBy(distance);
}

}  // namespace qthost
