// Clips its children and lets the player drag and flick them along one axis.
#pragma once

#include "qt/widgets/Node.h"

namespace qthost {

// The content is whatever the children cover, plus `margin` at both ends. It never leaves a gap at the start.
class ScrollView : public Node, public host::ScrollViewPeer {
  Q_OBJECT
  Q_PROPERTY(bool horizontal MEMBER horizontal_)
  Q_PROPERTY(qreal margin MEMBER margin_)
  // For a scroll bar: the shares of the content that lie before the view, and in it.
  Q_PROPERTY(qreal passedShare READ passedShare NOTIFY scrolled)
  Q_PROPERTY(qreal shownShare READ shownShare NOTIFY scrolled)

 public:
  ScrollView() { setClip(true); }

  qreal passedShare() const { return (offset_ - first_) / contentLength(); }
  qreal shownShare() const { return viewLength() / contentLength(); }

  // As little as brings that part of its own coordinates into view.
  void reveal(const QRectF& rect);
  void stopGliding() { glide_.cancel(); }

  bool takesDrags() const override { return last_ > first_; }
  void dragBy(QPointF distance) override;
  void endDrag(QPointF unitsPerSecond) override;
  void arrange() override;

  void scrollToStart() override;
  void scrollToEnd() override;
  double distanceToEnd() const override;

 signals:
  void scrolled();

 private:
  bool isLayout() const override { return true; }
  QPointF childOrigin() const override;

  qreal along(QPointF point) const { return horizontal_ ? point.x() : point.y(); }
  qreal viewLength() const { return horizontal_ ? width() : height(); }
  qreal contentLength() const { return std::max(1.0, last_ - first_ + viewLength()); }
  void scrollTo(qreal offset);
  void glide();

  bool horizontal_ = false;
  qreal margin_ = 0;
  qreal offset_ = 0;
  qreal first_ = 0;
  qreal last_ = 0;
  qreal speed_ = 0;
  host::Subscription glide_;
};

}  // namespace qthost
