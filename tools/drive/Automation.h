// Finds widgets by path and works them with real pointer and input events. The driver and the tests share it.
#pragma once

#include <QQuickWindow>
#include <optional>
#include <string>
#include <vector>

#include "qt/widgets/Node.h"

namespace drive {

using qthost::Node;

// A path is object names joined by "/", each a shown descendant of the last. A name may end in "*" for any
// rest and in "[n]" for the n-th match from 0; without "[n]" every match is followed.
std::vector<Node*> findAll(std::string_view path);
// The first of them, or null.
Node* find(std::string_view path);

struct Located {
  std::string path;
  Node* node;
};
// The shown objects that have a name below `root`, in tree order; `rootPath` is how the root was reached.
std::vector<Located> shownBelow(const Node& root, const std::string& rootPath);

// A label's or an input's text as it was set, and as it is drawn.
std::string textOf(const Node& node);
std::string plainTextOf(const Node& node);
// What is drawn in and below the node, a line for each text.
std::string allTextOf(const Node& node);
std::string spriteOf(const Node& node);
bool isEnabled(const Node& node);

// Why the action was not done; nothing when it was.
using Failure = std::optional<std::string>;

class Automation {
 public:
  explicit Automation(QQuickWindow& window) : window_(window) {}

  // Each first scrolls the node into view, and fails when something covers its centre.
  Failure tap(Node& node);
  Failure drag(Node& node, QPointF windowDistance);
  Failure type(Node& node, const QString& text);

  // At points of the window, whatever is there.
  void tapAt(QPointF point);
  void dragFrom(QPointF point, QPointF distance);

 private:
  void send(QEvent::Type type, QPointF point);

  QQuickWindow& window_;
  quint64 millis_ = 0;
};

}  // namespace drive
