/*
 * Turns mouse and wheel events into taps and drags on the widgets under the pointer. A press finds
 * the hit node, then walks up its parents separately for a tap receiver and a drag receiver. Both
 * stay candidates until the pointer moves far enough, which drops the tap and starts the drag.
 * Without a drag, the release taps if the same receiver is still under the pointer.
 */
#include "qt/widgets/Pointer.h"

#include <QQuickWindow>

#include "qt/widgets/Canvas.h"
#include "qt/widgets/Input.h"
#include "qt/widgets/ScrollView.h"

namespace qthost {
namespace {

constexpr qreal kDragThreshold = 10;
// A finger that rested this long before it lifted throws nothing.
constexpr quint64 kRestMillis = 80;
constexpr qreal kUnitsPerWheelStep = 0.75;

Node* search(Node& node, QPointF windowPoint, const Node* orAt) {
  if (!node.isShown()) return nullptr;
  const QPointF point = node.mapFromScene(windowPoint);
  if (node.clip() && !node.box().contains(point)) return nullptr;
  if (&node == orAt) return &node;

  QList<Node*> children = node.childNodes();
  // Equal depths keep tree order, so the reversed walk below meets the later sibling first.
  std::ranges::stable_sort(children, {}, &Node::z);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* found = search(**child, windowPoint, orAt)) return found;
  }
  return node.takesPointerAt(point) ? &node : nullptr;
}

Node* tapReceiver(Node* node) {
  while (node && !node->takesTaps()) node = node->blocksTaps() ? nullptr : node->parentNode();
  return node;
}

// Unlike a tap, a drag passes nodes that block taps.
Node* dragReceiver(Node* node) {
  while (node && !node->takesDrags()) node = node->parentNode();
  return node;
}

}  // namespace

Node* pointerTargetAt(QPointF windowPoint, const Node* orAt) {
  Canvas::get().settleLayouts();
  return search(Canvas::get(), windowPoint, orAt);
}

Pointer::Pointer(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void Pointer::mousePressEvent(QMouseEvent* event) {
  Node* target = pointerTargetAt(event->scenePosition());
  if (auto* input = qobject_cast<Input*>(target); input && input->editor()) {
    // Qt's editor beneath places its own cursor.
    input->editor()->forceActiveFocus();
    // The press goes on to the item beneath, and no tap or drag begins here.
    event->ignore();
    return;
  }
  tapped_ = tapReceiver(target);
  dragged_ = dragReceiver(target);
  dragging_ = false;
  lastPoint_ = event->scenePosition();
  lastMillis_ = event->timestamp();
  if (tapped_) tapped_->setPressed(true);
  if (auto* list = qobject_cast<ScrollView*>(dragged_)) list->stopGliding();
}

void Pointer::mouseMoveEvent(QMouseEvent* event) {
  const QPointF distance = (event->scenePosition() - lastPoint_) / Canvas::get().scale();
  // Until the drag starts, lastPoint_ stays at the press, so small moves add up: 6 across and 4
  // down make 10 and start it.
  if (!dragged_ || (!dragging_ && distance.manhattanLength() < kDragThreshold)) return;
  dragging_ = true;
  cancelTap();
  // At least 1, as two events may share a timestamp. 12 units in 16 ms give a speed of 750 units
  // per second.
  const auto millis = std::max<quint64>(event->timestamp() - lastMillis_, 1);
  speed_ = distance * 1000 / static_cast<qreal>(millis);
  lastPoint_ = event->scenePosition();
  lastMillis_ = event->timestamp();
  dragged_->dragBy(distance);
}

void Pointer::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && dragged_)
    dragged_->endDrag(event->timestamp() - lastMillis_ < kRestMillis ? speed_ : QPointF());
  // Kept because cancelTap clears tapped_. After a drag it is already null, so no tap follows.
  const QPointer<Node> pressed = tapped_;
  cancelTap();
  // The finger may have slid off, or a popup opened, meanwhile.
  if (pressed && pressed == tapReceiver(pointerTargetAt(event->scenePosition()))) {
    pressed->tapAt(pressed->mapFromScene(event->scenePosition()));
  }
}

void Pointer::mouseUngrabEvent() { cancelTap(); }

void Pointer::wheelEvent(QWheelEvent* event) {
  auto* list = qobject_cast<ScrollView*>(dragReceiver(pointerTargetAt(event->position())));
  // Both axes are summed and passed as x and y alike, so a vertical wheel also yields a sideways
  // distance. An angle of 120 gives 90 units.
  const qreal distance = (event->angleDelta().x() + event->angleDelta().y()) * kUnitsPerWheelStep;
  if (list) list->dragBy({distance, distance});
}

void Pointer::cancelTap() {
  if (tapped_) tapped_->setPressed(false);
  tapped_ = nullptr;
}

}  // namespace qthost
