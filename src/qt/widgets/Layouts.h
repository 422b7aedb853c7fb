// The widgets that place their children, and the template that supplies such children.
#pragma once

#include <QQmlComponent>

#include "qt/widgets/Node.h"

namespace qthost {

// The first child's pivot stands on the grid's own; the others follow to the right, then downward.
class Grid : public Node, public host::GridPeer {
  Q_OBJECT
  Q_PROPERTY(qreal cellWidth MEMBER cellWidth_ NOTIFY cellsChanged)
  Q_PROPERTY(qreal cellHeight MEMBER cellHeight_ NOTIFY cellsChanged)
  // 0 keeps all children in one row.
  Q_PROPERTY(int columns MEMBER columns_ NOTIFY cellsChanged)
  // Each row is centred on the grid's pivot, in place of starting there.
  Q_PROPERTY(bool centred MEMBER centred_ NOTIFY cellsChanged)
  Q_PROPERTY(int rows MEMBER rows_ NOTIFY rowsChanged)

 public:
  Grid();

  double cellWidth() const override { return cellWidth_; }
  double cellHeight() const override { return cellHeight_; }
  void setCellWidth(double width) override { setProperty("cellWidth", width); }
  void arrange() override;

 signals:
  void cellsChanged();
  void rowsChanged();

 private:
  bool isLayout() const override { return true; }

  qreal cellWidth_ = 100;
  qreal cellHeight_ = 100;
  int columns_ = 0;
  bool centred_ = false;
  int rows_ = 0;
};

// Stacks its children downward from its pivot by what each covers; their x stays their own.
class Table : public Node, public host::TablePeer {
  Q_OBJECT
  Q_PROPERTY(qreal padding MEMBER padding_)
  // The height of the whole stack.
  Q_PROPERTY(qreal extent MEMBER extent_ NOTIFY extentChanged)

 public:
  double padding() const override { return padding_; }
  void arrange() override;

 signals:
  void extentChanged();

 private:
  bool isLayout() const override { return true; }

  qreal padding_ = 0;
  qreal extent_ = 0;
};

// Holds the one object that list items are copies of. A copy may move to another screen and outlive this
// one, so what it holds cannot refer to ids outside the template.
class Template : public Node, public host::TemplatePeer {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* item MEMBER item_)
  Q_CLASSINFO("DefaultProperty", "item")

 public:
  Template() { setActive(false); }

  ObjectPeer* instantiate() override;

 private:
  QQmlComponent* item_ = nullptr;
};

// Builds the component's root under `parent`; null, after one error in the log, when that fails.
Node* buildNode(QQmlComponent& component, Node& parent);

}  // namespace qthost
