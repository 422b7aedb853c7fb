// The real time, and a scheduler that Qt's event loop wakes exactly when something is due.
#pragma once

#include <QTimer>

#include "host/Scheduler.h"

namespace qthost {

class EventLoopClock final : host::Clock {
 public:
  EventLoopClock();

  host::Scheduler& scheduler() { return scheduler_; }

 private:
  host::Duration elapsed() const override;
  std::int64_t unixTime() const override;
  void setAlarm();

  host::Scheduler scheduler_{*this};
  QTimer alarm_;
};

}  // namespace qthost
