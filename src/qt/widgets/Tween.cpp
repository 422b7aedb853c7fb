/*
 * Steps a progress between 0 and 1 on each tick and writes the eased value to the target, or to
 * the owner if there is none. A play in the other direction turns round from the current progress.
 */
#include "qt/widgets/Tween.h"

#include <QEasingCurve>

#include "qt/widgets/Canvas.h"

namespace qthost {

void Tween::play(host::TweenDirection direction) {
  const bool forward = direction == host::TweenDirection::Forward;
  if (forward && target_) target_->setActive(true);
  apply();
  tick_ = Canvas::get().scheduler().onTick([this, forward] { step(forward); });
}

void Tween::step(bool forward) {
  const qreal share = 1 / (seconds_ * host::kTicksPerSecond);
  progress_ = std::clamp(progress_ + (forward ? share : -share), 0.0, 1.0);
  apply();
  emit progressChanged();
  // The clamp makes this exact comparison sound.
  if (progress_ != (forward ? 1 : 0)) return;

  // Stopped before the handler runs, which may start a new play that a later stop would cancel.
  stop();
  if (!forward && target_) target_->setActive(false);
  if (const host::Handler handler = owner_->tweenFinishedHandler) handler();
}

void Tween::apply() {
  constexpr const char* kProperties[] = {"posX", "posY", "scaleY"};
  const qreal eased = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress_);
  (target_ ? target_ : owner_)->setProperty(kProperties[moves_], std::lerp(from_, to_, eased));
}

}  // namespace qthost
