// The base of every widget, "Widget" in QML. It alone turns canvas positions into Qt's coordinates.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <optional>

#include "host/Peers.h"
#include "host/Subscription.h"
#include "qt/widgets/Tween.h"

namespace qthost {

class Node : public QQuickItem, public host::ObjectPeer, public host::WidgetPeer {
  Q_OBJECT
  Q_PROPERTY(QString name READ objectName WRITE setObjectName)
  Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
  // Where the pivot stands, from the parent's pivot, with y up.
  Q_PROPERTY(qreal posX MEMBER posX_ NOTIFY placementChanged)
  Q_PROPERTY(qreal posY MEMBER posY_ NOTIFY placementChanged)
  Q_PROPERTY(TransformOrigin pivot READ transformOrigin WRITE setTransformOrigin)
  Q_PROPERTY(qreal scaleX MEMBER scaleX_ NOTIFY stretchChanged)
  Q_PROPERTY(qreal scaleY MEMBER scaleY_ NOTIFY stretchChanged)
  Q_PROPERTY(qreal depth READ z WRITE setZ NOTIFY zChanged)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  // Taps on it reach nothing beneath, even when it has no handler.
  Q_PROPERTY(bool blocksTaps MEMBER blocksTaps_)
  Q_PROPERTY(qthost::Tween* tween READ tween WRITE setTween)

 public:
  explicit Node(QQuickItem* parent = nullptr);
  ~Node() override;

  Node* parentNode() const { return qobject_cast<Node*>(parentItem()); }
  // In tree order, without those that are destroyed.
  QList<Node*> childNodes() const;
  bool isShown() const { return isVisible() && !destroyed_; }
  QRectF box() const { return {0, 0, width(), height()}; }

  // What it and its active descendants cover, in its parent's Qt coordinates; null when that is nothing.
  QRectF coveredRect() const;

  // The pointer; points and distances are in the node's own Qt coordinates.
  virtual bool takesPointerAt(QPointF point) const;
  virtual bool takesTaps() const { return static_cast<bool>(tapHandler); }
  virtual void setPressed(bool) {}
  virtual void tapAt(QPointF point);
  virtual bool takesDrags() const { return false; }
  virtual void dragBy(QPointF /*distance*/) {}
  virtual void endDrag(QPointF /*unitsPerSecond*/) {}
  bool blocksTaps() const { return blocksTaps_; }
  bool isTappable() const { return tappable_; }

  // For the canvas: places the children of a node that is a layout.
  virtual void arrange() {}
  // Has the picture drawn anew before the next frame.
  void repaint();
  // Whether the scene holds a picture of it: nothing is held while it is hidden or scrolled far out of view.
  bool holdsPicture() const { return pictureIsShown_; }
  // Where the held picture stands, in the node's own coordinates; of a node far taller than its view, only
  // the band around what shows.
  QRectF heldPictureRect() const { return heldPictureRect_; }

  Tween* tween() const { return tween_; }
  void setTween(Tween* tween);

  std::string peerName() const override { return objectName().toStdString(); }
  void setPeerName(const std::string& name) override { setObjectName(QString::fromStdString(name)); }
  bool isActive() const override { return active_; }
  void setActive(bool active) override;
  ObjectPeer* parentPeer() const override;
  void setParentPeer(ObjectPeer* parent) override;
  std::vector<ObjectPeer*> childPeers() const override;
  host::Vec3 localPosition() const override;
  void setLocalPosition(host::Vec3 position) override;
  host::Vec3 localScale() const override { return {scaleX_, scaleY_, 1}; }
  void setLocalScale(host::Vec3 scale) override;
  host::Vec3 localRotation() const override { return {0, 0, -rotation()}; }
  void setLocalRotation(host::Vec3 degrees) override { setRotation(-degrees.z); }
  void destroyNow() override;
  void destroyAtFrameEnd() override;

  double widgetWidth() const override;
  double widgetHeight() const override;
  void setWidgetWidth(double width) override { setProperty("width", width); }
  void setWidgetHeight(double height) override { setProperty("height", height); }
  double contentHeight() const override;
  void setDepth(int depth) override { setZ(depth); }
  void setWidgetColor(host::Color color) override { setProperty("color", toQColor(color)); }
  void setTappable(bool tappable) override { tappable_ = tappable; }
  void playTween(host::TweenDirection direction) override;

 signals:
  void activeChanged();
  void placementChanged();
  void stretchChanged();
  void colorChanged();

 protected:
  struct Picture {
    QImage image;
    QRectF rect;
    // The part of the node's own coordinates that it is whole for, when it is drawn only in part; null
    // when it is whole everywhere. Scrolling beyond it has the node drawn again.
    QRectF whole;
  };

  static QColor toQColor(host::Color color);
  QColor color() const { return color_; }
  QPointF pivotPoint() const;
  // What the children cover, in this node's Qt coordinates.
  QRectF childrenCoveredRect() const;
  void placeChildren();

  // What the node itself shows, at that many pixels to a unit. Asked only of nodes with ItemHasContents.
  virtual Picture paint(qreal /*pixelsPerUnit*/) { return {}; }
  // The part of its own coordinates that is near enough its clipping views to be drawn: within half a view
  // of each. None when no view clips it.
  std::optional<QRectF> keptPart() const;
  virtual void resized() { repaint(); }
  // The point that the children's positions count from.
  virtual QPointF childOrigin() const { return pivotPoint(); }
  // A layout is arranged anew after any change below it.
  virtual bool isLayout() const { return false; }

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  class Stretch;

  void place();
  void applyStretch();
  void tellLayoutsAbove();
  void markDestroyed();
  bool liesInClip() const;
  bool isClippedAway() const;
  std::optional<QRectF> partWithin(qreal shareBeyondViews) const;
  bool coversWhatIsSeen() const;
  void refreshSeenBelow();
  void forgetPicture();

  bool active_ = true;
  bool destroyed_ = false;
  bool blocksTaps_ = false;
  bool tappable_ = true;
  qreal posX_ = 0;
  qreal posY_ = 0;
  qreal scaleX_ = 1;
  qreal scaleY_ = 1;
  QColor color_ = Qt::white;
  Tween* tween_ = nullptr;
  Stretch* stretch_ = nullptr;
  bool pictureIsStale_ = true;
  // Handed from the polish to the scene graph, which then holds it alone.
  Picture picture_;
  bool pictureIsNew_ = false;
  bool pictureIsShown_ = false;
  // A picture has been handed over, and not taken back since.
  bool pictureIsGiven_ = false;
  QRectF pictureIsWhole_;
  QRectF heldPictureRect_;
  host::Subscription destruction_;
};

}  // namespace qthost
