#include "qt/scene/SceneView.h"

#include "qt/scene/Scene.h"

namespace qthost {
namespace {

// No larger than a figure can reach, since a smoothed 3D picture costs 36 bytes for each of its pixels. The
// scene's camera is set to suit.
constexpr QSizeF kSize{540, 720};
constexpr host::Vec3 kPosition{0, 190};

}  // namespace

SceneView::SceneView(QQuickItem* parent) : Node(parent) {
  setObjectName("SceneView");
  setSize(kSize);
  setLocalPosition(kPosition);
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
