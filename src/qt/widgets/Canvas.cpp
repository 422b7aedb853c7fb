#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

// Ends a layout whose size depends on itself.
constexpr int kMostArrangements = 10'000;

int depthOf(const Node* node) { return node ? 1 + depthOf(node->parentNode()) : 0; }

void repaintAll(Node& node) {
  node.repaint();
  for (Node* child : node.childNodes()) repaintAll(*child);
}

}  // namespace

Canvas::Canvas(host::Scheduler& scheduler, const QString& assetsDir)
    : scheduler_(scheduler), atlases_(assetsDir + "/atlas") {
  setSize({host::kCanvasWidth, host::kCanvasHeight});
  setClip(true);
}

// The widgets go first, as they may ask for the canvas on their way out.
Canvas::~Canvas() { qDeleteAll(childItems()); }

void Canvas::fitTo(QSizeF window, qreal devicePixelRatio) {
  if (window.isEmpty()) return;
  setScale(std::min(window.width() / width(), window.height() / height()));
  setPosition(QPointF(window.width() - width(), window.height() - height()) / 2);
  const qreal pixels = scale() * devicePixelRatio;
  if (std::exchange(pixelsPerUnit_, pixels) != pixels) repaintAll(*this);
}

void Canvas::layOutLater(Node& layout) {
  if (&layout == arranging_ || waitingLayouts_.contains(&layout)) return;
  waitingLayouts_.append(&layout);
  polish();
}

void Canvas::settleLayouts() {
  if (arranging_) return;
  for (int turn = 0; turn < kMostArrangements && !waitingLayouts_.isEmpty(); ++turn) {
    // The deepest first, since the outer ones measure it.
    const auto deepest = std::ranges::max_element(waitingLayouts_, {}, depthOf);
    arranging_ = waitingLayouts_.takeAt(deepest - waitingLayouts_.begin());
    if (arranging_) arranging_->arrange();
    arranging_ = nullptr;
  }
}

}  // namespace qthost
