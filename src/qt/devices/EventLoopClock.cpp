/*
 * Drives the scheduler from one single-shot Qt timer, which is set again after each run and
 * whenever the schedule changes.
 */
#include "qt/devices/EventLoopClock.h"

namespace qthost {

using namespace std::chrono;

EventLoopClock::EventLoopClock() {
  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  alarm_.callOnTimeout([this] {
    scheduler_.runDue();
    setAlarm();
  });
  scheduler_.onRescheduled([this] { setAlarm(); });
}

host::Duration EventLoopClock::elapsed() const {
  // The steady clock does not jump when the system's time is corrected.
  return duration_cast<host::Duration>(steady_clock::now().time_since_epoch());
}

std::int64_t EventLoopClock::unixTime() const {
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void EventLoopClock::setAlarm() {
  // Rounded up, so that the alarm does not come before the task is due: 2.3 ms left become 3 ms,
  // and an overdue task gets 0.
  if (const auto due = scheduler_.nextDue())
    alarm_.start(std::max(ceil<milliseconds>(*due - elapsed()), 0ms));
}

}  // namespace qthost
