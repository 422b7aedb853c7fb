// Shows the scene's layer 0 at its own depth in a screen. It covers the upper middle of the canvas, but is
// transparent, and takes the pointer only on a model's collider.
#pragma once

#include <QPointer>

#include "qt/scene/SceneObject.h"
#include "qt/widgets/Node.h"

namespace qthost {

class SceneView : public Node {
  Q_OBJECT

 public:
  explicit SceneView(QQuickItem* parent = nullptr);

  bool takesPointerAt(QPointF point) const override;
  bool takesTaps() const override { return true; }
  void tapAt(QPointF point) override;
  bool takesDrags() const override { return true; }
  void dragBy(QPointF distance) override;

 protected:
  void componentComplete() override;

 private:
  // The model last found under the pointer, which during a drag is the one it began on.
  mutable QPointer<SceneObject> pointed_;
};

}  // namespace qthost
