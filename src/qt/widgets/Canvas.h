// The root of all screens: 640 by 1136 units, scaled to fit the window. It holds what the widgets share.
#pragma once

#include <QPointer>

#include "host/Scheduler.h"
#include "host/Single.h"
#include "qt/widgets/Atlases.h"
#include "qt/widgets/Node.h"

namespace qthost {

class Canvas final : public Node, public host::Single<Canvas> {
 public:
  Canvas(host::Scheduler& scheduler, const QString& assetsDir);
  ~Canvas() override;

  host::Scheduler& scheduler() const { return scheduler_; }
  Atlases& atlases() { return atlases_; }
  qreal pixelsPerUnit() const { return pixelsPerUnit_; }

  void fitTo(QSizeF window, qreal devicePixelRatio);

  // Layouts are arranged once for many changes: before the next frame, or when a measure is read.
  void layOutLater(Node& layout);
  void settleLayouts();

 private:
  void updatePolish() override { settleLayouts(); }

  host::Scheduler& scheduler_;
  Atlases atlases_;
  qreal pixelsPerUnit_ = 1;
  QList<QPointer<Node>> waitingLayouts_;
  Node* arranging_ = nullptr;
};

}  // namespace qthost
