#include "qt/widgets/Node.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGImageNode>

#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

// However small a tap target is drawn, it is this large to the finger.
constexpr qreal kFingerSize = 64;
// How far beyond a clipping view, in shares of its own size, pictures are kept, so that a short scroll
// back finds them drawn.
constexpr qreal kKeptBeyondView = 0.5;
// A node drawn in part is drawn again before its picture's edge comes closer than this to the view.
constexpr qreal kNeededBeyondView = 0.25;

bool clipsOtherThanCanvas(const QQuickItem* item) { return item->clip() && item != &Canvas::get(); }

}  // namespace

// Qt's own scale is the same on both axes.
class Node::Stretch : public QQuickTransform {
 public:
  explicit Stretch(Node* node) : QQuickTransform(node), node_(*node) { appendToItem(node); }

  using QQuickTransform::update;

  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D pivot(node_.pivotPoint());
    matrix->translate(pivot);
    matrix->scale(static_cast<float>(node_.scaleX_), static_cast<float>(node_.scaleY_));
    matrix->translate(-pivot);
  }

 private:
  const Node& node_;
};

Node::Node(QQuickItem* parent) : QQuickItem(parent) {
  connect(this, &Node::placementChanged, this, &Node::place);
  connect(this, &Node::stretchChanged, this, &Node::applyStretch);
  connect(this, &Node::colorChanged, this, &Node::repaint);
  connect(this, &QQuickItem::transformOriginChanged, this, [this] {
    place();
    placeChildren();
  });
}

Node::~Node() = default;

QList<Node*> Node::childNodes() const {
  QList<Node*> nodes;
  for (QQuickItem* child : childItems()) {
    if (auto* node = qobject_cast<Node*>(child); node && !node->destroyed_) nodes.append(node);
  }
  return nodes;
}

QRectF Node::coveredRect() const {
  QRectF rect = box().isEmpty() ? QRectF() : box();
  if (!clip()) rect |= childrenCoveredRect();
  if (!active_ || rect.isNull()) return {};
  const QPointF pivot = pivotPoint();
  const auto stretched = QTransform::fromScale(scaleX_, scaleY_).mapRect(rect.translated(-pivot));
  return stretched.translated(position() + pivot);
}

QRectF Node::childrenCoveredRect() const {
  QRectF rect;
  for (const Node* child : childNodes()) {
    if (child->active_) rect |= child->coveredRect();
  }
  return rect;
}

bool Node::takesPointerAt(QPointF point) const {
  if (!tappable_) return false;
  if (!takesTaps()) return (blocksTaps_ || takesDrags()) && box().contains(point);
  const qreal wider = std::max(0.0, kFingerSize - width()) / 2;
  const qreal higher = std::max(0.0, kFingerSize - height()) / 2;
  return box().adjusted(-wider, -higher, wider, higher).contains(point);
}

void Node::tapAt(QPointF) {
  // A copy, since the handler may replace itself.
  if (const host::Handler handler = tapHandler) handler();
}

void Node::repaint() {
  if (!flags().testFlag(ItemHasContents)) return;
  pictureIsStale_ = true;
  if (isVisible()) polish();
}

void Node::setTween(Tween* tween) {
  tween_ = tween;
  if (tween) tween->setOwner(this);
}

void Node::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  setVisible(active);
  tellLayoutsAbove();
  emit activeChanged();
}

host::ObjectPeer* Node::parentPeer() const { return parentNode() == &Canvas::get() ? nullptr : parentNode(); }

void Node::setParentPeer(ObjectPeer* parent) {
  Node* node = parent ? dynamic_cast<Node*>(parent) : &Canvas::get();
  if (!node || node == this || isAncestorOf(node)) return;
  tellLayoutsAbove();
  setParent(node);
  setParentItem(node);
  if (QQuickItem* last = node->childItems().last(); last != this) stackAfter(last);
  tellLayoutsAbove();
}

std::vector<host::ObjectPeer*> Node::childPeers() const {
  const QList<Node*> nodes = childNodes();
  return {nodes.begin(), nodes.end()};
}

host::Vec3 Node::localPosition() const {
  Canvas::get().settleLayouts();
  return {posX_, posY_, 0};
}

void Node::setLocalPosition(host::Vec3 position) {
  if (posX_ == position.x && posY_ == position.y) return;
  posX_ = position.x;
  posY_ = position.y;
  emit placementChanged();
}

void Node::setLocalScale(host::Vec3 scale) {
  if (scaleX_ == scale.x && scaleY_ == scale.y) return;
  scaleX_ = scale.x;
  scaleY_ = scale.y;
  emit stretchChanged();
}

void Node::destroyNow() {
  setActive(false);
  markDestroyed();
  // One of its own handlers may be running.
  deleteLater();
}

void Node::markDestroyed() {
  for (Node* child : childNodes()) child->markDestroyed();
  destroyed_ = true;
  if (tween_) tween_->stop();
  releaseHandles();
}

void Node::destroyAtFrameEnd() {
  destruction_ = Canvas::get().scheduler().post([this] { destroyNow(); });
}

double Node::widgetWidth() const {
  Canvas::get().settleLayouts();
  return width();
}

double Node::widgetHeight() const {
  Canvas::get().settleLayouts();
  return height();
}

double Node::contentHeight() const {
  Canvas::get().settleLayouts();
  return ((box().isEmpty() ? QRectF() : box()) | childrenCoveredRect()).height();
}

void Node::playTween(host::TweenDirection direction) {
  if (tween_) tween_->play(direction);
}

QColor Node::toQColor(host::Color color) {
  return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                          static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

QPointF Node::pivotPoint() const {
  // The nine origins are numbered row by row from the top left.
  const auto [row, column] = std::div(static_cast<int>(transformOrigin()), 3);
  return {width() * column / 2, height() * row / 2};
}

void Node::place() {
  if (const Node* parent = parentNode())
    setPosition(parent->childOrigin() + QPointF(posX_, -posY_) - pivotPoint());
}

void Node::placeChildren() {
  for (Node* child : childNodes()) child->place();
}

void Node::applyStretch() {
  if (!stretch_) stretch_ = new Stretch(this);
  stretch_->update();
  tellLayoutsAbove();
}

void Node::tellLayoutsAbove() {
  for (Node* above = parentNode(); above; above = above->parentNode()) {
    if (above->isLayout()) Canvas::get().layOutLater(*above);
  }
}

// Only views inside the canvas count: what lies beyond the canvas comes in on tweens, which would have
// to ask again at every tick.
bool Node::liesInClip() const {
  for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
    if (clipsOtherThanCanvas(above)) return true;
  }
  return false;
}

bool Node::isClippedAway() const {
  std::optional<QRectF> rect;
  for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
    if (!clipsOtherThanCanvas(above)) continue;
    if (!rect) rect = mapRectToScene(box());
    const QRectF view = above->mapRectToScene({0, 0, above->width(), above->height()});
    const qreal wider = view.width() * kKeptBeyondView;
    const qreal higher = view.height() * kKeptBeyondView;
    if (!rect->intersects(view.adjusted(-wider, -higher, wider, higher))) return true;
  }
  return false;
}

std::optional<QRectF> Node::partWithin(qreal shareBeyondViews) const {
  std::optional<QRectF> part;
  for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
    if (!clipsOtherThanCanvas(above)) continue;
    const QRectF view = above->mapRectToScene({0, 0, above->width(), above->height()});
    const qreal wider = view.width() * shareBeyondViews;
    const qreal higher = view.height() * shareBeyondViews;
    const QRectF near = view.adjusted(-wider, -higher, wider, higher);
    part = part ? *part & near : near;
  }
  if (!part) return {};
  return mapRectFromScene(*part);
}

std::optional<QRectF> Node::keptPart() const { return partWithin(kKeptBeyondView); }

bool Node::coversWhatIsSeen() const {
  if (pictureIsWhole_.isNull()) return true;
  const std::optional<QRectF> needed = partWithin(kNeededBeyondView);
  return !needed || needed->isEmpty() || pictureIsWhole_.contains(*needed);
}

// After a move, which may have taken pictures below out of view or brought them back, or brought a part of
// a node drawn in part near the view.
void Node::refreshSeenBelow() {
  if (flags().testFlag(ItemHasContents) && isVisible()) {
    if (isClippedAway()) {
      if (pictureIsGiven_) polish();
    } else if (!coversWhatIsSeen()) {
      repaint();
    } else if (pictureIsStale_) {
      polish();
    }
  }
  for (Node* child : childNodes()) child->refreshSeenBelow();
}

// The scene lets go of the texture; the picture is drawn again when it is seen.
void Node::forgetPicture() {
  if (!std::exchange(pictureIsGiven_, false)) return;
  pictureIsStale_ = true;
  picture_ = {};
  pictureIsWhole_ = {};
  pictureIsNew_ = true;
  update();
}

void Node::componentComplete() {
  QQuickItem::componentComplete();
  if (isLayout()) Canvas::get().layOutLater(*this);
  if (tween_ && tween_->playsAtOnce()) tween_->play(host::TweenDirection::Forward);
  repaint();
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) {
    place();
    placeChildren();
    if (stretch_) stretch_->update();
    if (isLayout()) Canvas::get().layOutLater(*this);
    resized();
  }
  tellLayoutsAbove();
  if (now != before && (clipsOtherThanCanvas(this) || liesInClip())) refreshSeenBelow();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged && data.item) place();
  if (change == ItemVisibleHasChanged && data.boolValue && pictureIsStale_) repaint();
  if (change == ItemVisibleHasChanged && !data.boolValue) forgetPicture();
}

void Node::updatePolish() {
  if (!isVisible()) return;
  if (isClippedAway()) return forgetPicture();
  if (!coversWhatIsSeen()) pictureIsStale_ = true;
  if (!std::exchange(pictureIsStale_, false)) return;
  picture_ = paint(Canvas::get().pixelsPerUnit());
  pictureIsWhole_ = picture_.whole;
  pictureIsNew_ = true;
  pictureIsGiven_ = !picture_.image.isNull();
  update();
}

// Runs while the widgets wait. The texture keeps the pixels, so the picture goes once it is made.
QSGNode* Node::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!std::exchange(pictureIsNew_, false)) {
    // The scene graph dropped what it had been given, as it does when it starts anew: draw it again.
    if (!old && pictureIsShown_) QMetaObject::invokeMethod(this, &Node::repaint, Qt::QueuedConnection);
    return old;
  }
  delete old;
  const Picture picture = std::exchange(picture_, {});
  pictureIsShown_ = !picture.image.isNull();
  heldPictureRect_ = pictureIsShown_ ? picture.rect : QRectF();
  if (!pictureIsShown_) return nullptr;
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(picture.image));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(picture.image.rect());
  node->setRect(picture.rect);
  return node;
}

}  // namespace qthost
