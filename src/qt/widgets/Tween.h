// Moves one property of a widget between two values, on the tick.
#pragma once

#include <QObject>

#include "host/Peers.h"
#include "host/Subscription.h"

Q_MOC_INCLUDE("qt/widgets/Node.h")

namespace qthost {

class Node;

// Given to a widget as its `tween`. With a `target` it is a trigger: the widget plays another's movement,
// and that other is active from the start of a forward play to the end of a backward one.
class Tween : public QObject {
  Q_OBJECT
  Q_PROPERTY(qthost::Node* target MEMBER target_)
  Q_PROPERTY(Moved moves MEMBER moves_)
  Q_PROPERTY(qreal from MEMBER from_)
  Q_PROPERTY(qreal to MEMBER to_)
  Q_PROPERTY(qreal seconds MEMBER seconds_)
  Q_PROPERTY(bool playsAtOnce MEMBER playsAtOnce_)
  // 0 at `from`, 1 at `to`.
  Q_PROPERTY(qreal progress MEMBER progress_ NOTIFY progressChanged)

 public:
  enum Moved { PositionX, PositionY, ScaleY };
  Q_ENUM(Moved)

  void setOwner(Node* owner) { owner_ = owner; }
  bool playsAtOnce() const { return playsAtOnce_; }

  // Goes on from where it stands.
  void play(host::TweenDirection direction);
  void stop() { tick_.cancel(); }
  bool isPlaying() const { return tick_.pending(); }

 signals:
  void progressChanged();

 private:
  void step(bool forward);
  void apply();

  Node* owner_ = nullptr;
  Node* target_ = nullptr;
  Moved moves_ = PositionY;
  qreal from_ = 0;
  qreal to_ = 0;
  qreal seconds_ = 0.25;
  bool playsAtOnce_ = false;
  qreal progress_ = 0;
  host::Subscription tick_;
};

}  // namespace qthost
