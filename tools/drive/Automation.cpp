/*
 * Resolves slash-separated object names against the shown part of the widget tree, reads what the
 * nodes found there hold, and plays pointer and key events on them. Lookups settle the layouts
 * first and then walk the tree depth first, parents before children; listing counts namesakes in
 * the same order, so its indices fit the lookup. Actions on a node go through reach(), which
 * scrolls and checks what lies at the centre, before send() gives the window mouse events with
 * ever later timestamps.
 */
#include "drive/Automation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <map>

#include "host/Concat.h"
#include "qt/scene/Scene.h"
#include "qt/widgets/Canvas.h"
#include "qt/widgets/Input.h"
#include "qt/widgets/Label.h"
#include "qt/widgets/Pointer.h"
#include "qt/widgets/ScrollView.h"

namespace drive {
namespace {

// A drag is a press, ten moves and a release, so its timestamps span 11 intervals, or 1100 ms,
// though the events are sent without a pause.
constexpr int kDragSteps = 10;
// So slow that a drag ends where it is let go, without a glide.
constexpr quint64 kMillisBetweenEvents = 100;

template <class Visit>
void forEachShownBelow(const Node& root, const Visit& visit) {
  for (Node* child : root.childNodes()) {
    // Skips the whole subtree, so a shown child of a hidden node is not visited either.
    if (!child->isShown()) continue;
    visit(*child);
    forEachShownBelow(*child, visit);
  }
}

std::vector<Node*> matchesOf(const Node& root, const QString& step) {
  // The first group is lazy, or it would swallow the suffixes: "Item*[1]" splits into "Item", "*"
  // and "1".
  static const QRegularExpression kStep(R"(^(.*?)(\*)?(?:\[(\d+)\])?$)");
  const QRegularExpressionMatch parts = kStep.match(step);
  const QString name = parts.captured(1);
  const bool anyRest = parts.hasCaptured(2);
  std::vector<Node*> matches;
  forEachShownBelow(root, [&](Node& node) {
    const QString own = node.objectName();
    // Unnamed nodes never match, not even a bare "*", and so an empty step finds nothing.
    if (!own.isEmpty() && (anyRest ? own.startsWith(name) : own == name)) matches.push_back(&node);
  });
  if (!parts.hasCaptured(3)) return matches;
  const std::size_t index = parts.captured(3).toUInt();
  // An index past the last match gives an empty result, which callers see as not found.
  return index < matches.size() ? std::vector{matches[index]} : std::vector<Node*>();
}

// Tells whether only unnamed nodes lie between the two. `node` must be below `root`, because the
// climb stops only there or at a name.
bool isNearestNamedAbove(const Node& root, const Node& node) {
  const Node* above = node.parentNode();
  while (above != &root && above->objectName().isEmpty()) above = above->parentNode();
  return above == &root;
}

QPointF centreOf(const Node& node) { return node.mapToScene(node.box().center()); }

Failure reach(Node& node) {
  // Goes on past the first list, as scroll views may be nested. The box is mapped anew for each
  // one, since an inner list may just have moved the node.
  for (Node* above = node.parentNode(); above; above = above->parentNode()) {
    if (auto* list = qobject_cast<qthost::ScrollView*>(above))
      list->reveal(node.mapRectToItem(list, node.box()));
  }
  const Node* target = qthost::pointerTargetAt(centreOf(node), &node);
  if (target == &node) return std::nullopt;
  // Nothing at the centre, or only something that contains the node, means that the node itself
  // cannot be hit there.
  if (!target || target->isAncestorOf(&node)) return "it is out of view";
  while (target->objectName().isEmpty() && target->parentNode()) target = target->parentNode();
  return "it is covered by " + target->peerName();
}

}  // namespace

std::vector<Node*> findAll(std::string_view path) {
  qthost::Canvas::get().settleLayouts();
  std::vector<Node*> reached{&qthost::Canvas::get()};
  for (const QString& step : QString::fromUtf8(path).split('/')) {
    std::vector<Node*> next;
    // Each start is searched on its own, so a node below two nested matches is listed once for
    // each of them.
    for (const Node* from : reached) std::ranges::copy(matchesOf(*from, step), std::back_inserter(next));
    reached = std::move(next);
  }
  return reached;
}

Node* find(std::string_view path) {
  const std::vector<Node*> all = findAll(path);
  return all.empty() ? nullptr : all.front();
}

std::vector<Located> shownBelow(const Node& root, const std::string& rootPath) {
  qthost::Canvas::get().settleLayouts();
  std::vector<Located> located;
  std::map<QString, int> namesakes;
  forEachShownBelow(root, [&](Node& node) {
    // Counts before the filter below, because matchesOf also counts deeper nodes. If A holds a B
    // and another B follows directly under the root, the latter must be "B[1]".
    const int index = namesakes[node.objectName()]++;
    if (node.objectName().isEmpty() || !isNearestNamedAbove(root, node)) return;
    const std::string path = host::concat(rootPath, rootPath.empty() ? "" : "/", node.peerName(),
                                          index > 0 ? host::concat('[', index, ']') : "");
    located.push_back({path, &node});
    // The recursion starts new counts, as an index in a path is relative to the step before it.
    std::ranges::move(shownBelow(node, path), std::back_inserter(located));
  });
  return located;
}

std::string textOf(const Node& node) {
  const auto* text = dynamic_cast<const host::TextPeer*>(&node);
  return text ? host::unescapeMarkup(text->textValue()) : "";
}

std::string plainTextOf(const Node& node) {
  if (const auto* input = qobject_cast<const qthost::Input*>(&node))
    return input->displayText().toStdString();
  if (const auto* label = qobject_cast<const qthost::Label*>(&node)) return label->plainText();
  // A view of the scene reads as the names of its models: "npc_new/101 wing/13002".
  std::string names;
  for (const host::Model& model : qthost::Scene::get().modelsShownIn(node)) {
    names += (names.empty() ? "" : " ") + model.name();
  }
  return names;
}

std::string allTextOf(const Node& node) {
  std::string all = plainTextOf(node);
  forEachShownBelow(node, [&](const Node& below) {
    const std::string text = plainTextOf(below);
    // Nodes without text add no blank line.
    if (!all.empty() && !text.empty()) all += '\n';
    all += text;
  });
  return all;
}

std::string spriteOf(const Node& node) {
  const auto* sprite = dynamic_cast<const host::SpritePeer*>(&node);
  return sprite ? sprite->spriteName() : "";
}

bool isEnabled(const Node& node) {
  const auto* button = dynamic_cast<const host::ButtonPeer*>(&node);
  return node.isTappable() && (!button || button->isUsable());
}

Failure Automation::tap(Node& node) {
  const Failure failure = reach(node);
  // The centre is taken after reach(), which may have scrolled the node elsewhere.
  if (!failure) tapAt(centreOf(node));
  return failure;
}

Failure Automation::drag(Node& node, QPointF windowDistance) {
  const Failure failure = reach(node);
  if (!failure) dragFrom(centreOf(node), windowDistance);
  return failure;
}

Failure Automation::type(Node& node, const QString& text) {
  const auto* input = qobject_cast<qthost::Input*>(&node);
  // Checked before the tap, so that a node which cannot take text is not pressed.
  if (!input || !input->editor()) return "it is not a text input";
  if (Failure failure = tap(node)) return failure;

  // Straight to the editor: without a window manager the window may never get the keyboard.
  QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QInputMethodEvent commit;
  commit.setCommitString(text);
  // The order replaces the old text: select it, erase it, then commit the new one. The separate
  // erase clears the field even when `text` is empty.
  for (QEvent* event : std::initializer_list<QEvent*>{&selectAll, &erase, &commit}) {
    QCoreApplication::sendEvent(input->editor(), event);
  }
  return std::nullopt;
}

void Automation::tapAt(QPointF point) {
  send(QEvent::MouseButtonPress, point);
  send(QEvent::MouseButtonRelease, point);
}

void Automation::dragFrom(QPointF point, QPointF distance) {
  send(QEvent::MouseButtonPress, point);
  // Starts at 1 and includes the last step, so the pointer is already at the end point before the
  // release. A distance of 50 gives moves at 5, 10 and so on up to 50.
  for (int step = 1; step <= kDragSteps; ++step)
    send(QEvent::MouseMove, point + distance * step / kDragSteps);
  send(QEvent::MouseButtonRelease, point + distance);
}

void Automation::send(QEvent::Type type, QPointF point) {
  // A move changes no button but still holds the left one; a release changes the left one and
  // holds none.
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, point, window_.mapToGlobal(point), changed, held, Qt::NoModifier);
  // Advanced before use, so the first event carries 100 and no two events of one Automation share
  // a time.
  event.setTimestamp(millis_ += kMillisBetweenEvents);
  QCoreApplication::sendEvent(&window_, &event);
}

}  // namespace drive
