/*
 * Places the active children of grids and tables and builds widgets from QML components. Positions
 * have y up while covered rectangles have y down, so signs change between the two. Row count and
 * stack height go out through setProperty, which lets bindings follow them.
 */
#include "qt/widgets/Layouts.h"

#include <QQmlEngine>

#include "host/Log.h"
#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

QList<Node*> activeChildren(const Node& node) {
  QList<Node*> children = node.childNodes();
  children.removeIf([](const Node* child) { return !child->isActive(); });
  return children;
}

void logFailure(const QQmlComponent& component) {
  if (!component.isError()) {
    host::logError(component.url().fileName().toStdString(), ": the root object is not a Widget");
    return;
  }
  // The last is the cause; those before it only name the files that use the broken one.
  const QQmlError error = component.errors().last();
  const std::string line = error.line() > 0 ? host::concat(':', error.line()) : "";
  host::logError(error.url().fileName().toStdString(), line, ": ", error.description().toStdString());
}

}  // namespace

Grid::Grid() {
  connect(this, &Grid::cellsChanged, this, [this] { Canvas::get().layOutLater(*this); });
}

void Grid::arrange() {
  const QList<Node*> cells = activeChildren(*this);
  const int count = static_cast<int>(cells.size());
  // At least one, so that an empty grid divides by 1 below and reports 0 rows.
  const int columns = columns_ > 0 ? columns_ : std::max(count, 1);
  for (int index = 0; index < count; ++index) {
    const auto [row, column] = std::div(index, columns);
    // With 5 cells in 3 columns, the second row holds min(3, 5 - 3) = 2, so the shift is 0.5 and
    // they stand half a cell either side of the pivot.
    const qreal shift = centred_ ? (std::min(columns, count - row * columns) - 1) / 2.0 : 0;
    cells[index]->setLocalPosition({(column - shift) * cellWidth_, -row * cellHeight_});
  }
  setProperty("rows", (count + columns - 1) / columns);
}

void Table::arrange() {
  qreal stacked = 0;
  for (Node* row : activeChildren(*this)) {
    const QRectF covered = row->coveredRect();
    if (covered.isNull()) continue;
    const host::Vec3 position = row->localPosition();
    // Measured with y down, so a positive value raises the row. With padding 5, rows 20 high get
    // their tops 5 and 35 below the pivot.
    const qreal tooLow = covered.top() - (childOrigin().y() + stacked + padding_);
    if (!qFuzzyIsNull(tooLow)) row->setLocalPosition({position.x, position.y + tooLow});
    stacked += covered.height() + 2 * padding_;
  }
  setProperty("extent", stacked);
}

host::ObjectPeer* Template::instantiate() {
  Node* clone = item_ ? buildNode(*item_, *parentNode()) : nullptr;
  if (clone) clone->setObjectName(objectName());
  return clone;
}

Node* buildNode(QQmlComponent& component, Node& parent) {
  std::unique_ptr<QObject> object(
      component.isReady() ? component.beginCreate(component.engine()->rootContext()) : nullptr);
  auto* node = qobject_cast<Node*>(object.get());
  // Before the bindings run, so that they can use `parent`.
  if (node) node->setParentPeer(&parent);
  // Finishes what beginCreate began, even for a root that is no Node, which `object` then deletes.
  if (object) component.completeCreate();
  if (!node) {
    logFailure(component);
    return nullptr;
  }
  // The parent owns it from here, through setParentPeer.
  return static_cast<Node*>(object.release());
}

}  // namespace qthost
