/*
 * Keeps one scroll offset for children that move along a single axis. arrange() measures the
 * children and sets the limits first_ and last_. Drags, glides, reveals and jumps all go through
 * scrollTo(), which clamps to those limits and moves the children.
 */
#include "qt/widgets/ScrollView.h"

#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

// Units a second, and what is left of them after each tick.
constexpr qreal kFastestGlide = 5000;
constexpr qreal kSlowestGlide = 20;
constexpr qreal kSpeedKept = 0.95;

}  // namespace

QPointF ScrollView::childOrigin() const {
  return pivotPoint() - (horizontal_ ? QPointF(offset_, 0) : QPointF(0, offset_));
}

void ScrollView::arrange() {
  const QRectF content = childrenCoveredRect();
  const bool wasAtStart = offset_ <= first_;
  // The children are measured where they lie now, so adding offset_ takes the scroll back out: a
  // top edge at -30 with offset 50 and margin 10 gives first_ = 10.
  first_ = content.isNull() ? 0 : along(content.topLeft()) + offset_ - margin_;
  last_ = content.isNull()
              ? 0
              : std::max(first_, along(content.bottomRight()) + offset_ + margin_ - viewLength());
  scrollTo(wasAtStart ? first_ : offset_);
}

void ScrollView::scrollTo(qreal offset) {
  offset = std::clamp(offset, first_, last_);
  // Measuring anew gives the same offset but for rounding, which must not cost a frame.
  const qreal before = std::exchange(offset_, offset);
  if (!qFuzzyIsNull(offset - before)) placeChildren();
  // Sent even if the offset stands still, since new limits alone change both shares.
  emit scrolled();
}

void ScrollView::reveal(const QRectF& rect) {
  stopGliding();
  const qreal before = along(rect.topLeft());
  const qreal beyond = along(rect.bottomRight()) - viewLength();
  if (before < 0 && beyond < 0) scrollTo(offset_ + before);
  // In a view of 100, a rect from 120 to 150 scrolls by 50, but one from 20 to 180 only by 20, so
  // its start stays in view.
  if (before > 0 && beyond > 0) scrollTo(offset_ + std::min(before, beyond));
}

void ScrollView::dragBy(QPointF distance) {
  stopGliding();
  scrollTo(offset_ - along(distance));
}

void ScrollView::endDrag(QPointF unitsPerSecond) {
  speed_ = std::clamp(-along(unitsPerSecond), -kFastestGlide, kFastestGlide);
  glide_ = Canvas::get().scheduler().onTick([this] { glide(); });
}

void ScrollView::glide() {
  if (std::abs(speed_) < kSlowestGlide) return stopGliding();
  scrollTo(offset_ + speed_ / host::kTicksPerSecond);
  // At a limit the speed becomes 0, and the next tick ends the glide.
  speed_ *= offset_ > first_ && offset_ < last_ ? kSpeedKept : 0;
}

void ScrollView::scrollToStart() {
  Canvas::get().settleLayouts();
  stopGliding();
  scrollTo(first_);
}

void ScrollView::scrollToEnd() {
  Canvas::get().settleLayouts();
  stopGliding();
  scrollTo(last_);
}

double ScrollView::distanceToEnd() const {
  Canvas::get().settleLayouts();
  return last_ - offset_;
}

}  // namespace qthost
