// Lies over the whole window and decides, in this one place, which widget a tap or a drag belongs to.
#pragma once

#include <QPointer>

#include "qt/widgets/Node.h"

namespace qthost {

// The topmost widget that takes the pointer at a point of the window, or null. The search also ends at
// `orAt`, if it gets that far: then nothing above that widget is in the way.
Node* pointerTargetAt(QPointF windowPoint, const Node* orAt = nullptr);

class Pointer final : public QQuickItem {
 public:
  explicit Pointer(QQuickItem* parent);

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;

  void cancelTap();

  QPointer<Node> tapped_;
  QPointer<Node> dragged_;
  bool dragging_ = false;
  QPointF lastPoint_;
  quint64 lastMillis_ = 0;
  QPointF speed_;
};

}  // namespace qthost
