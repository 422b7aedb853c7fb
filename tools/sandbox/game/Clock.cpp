/*
 * Reckons time as a start moment on today's local date plus what the steady clock has counted
 * since, so setting the machine's clock mid-run does not move it.
 */
#include "sandbox/game/Clock.h"

#include <QDateTime>

namespace sandbox {

using std::chrono::seconds;

// startOfDay() reads zone_, so zone_ has to stay declared ahead of start_.
Clock::Clock(std::chrono::minutes timeOfDay)
    : zone_(static_cast<int>(QDateTime::currentDateTime().offsetFromUtc() / kHour)),
      start_(startOfDay(QDateTime::currentSecsSinceEpoch()) + seconds(timeOfDay).count()) {}

int64_t Clock::now() const {
  return start_ + std::chrono::floor<seconds>(std::chrono::steady_clock::now() - startedAt_).count();
}

std::chrono::year_month_day Clock::date() const {
  return std::chrono::sys_days(std::chrono::days(dayOf(now())));
}

int64_t Clock::dayStart() const { return startOfDay(now()); }

}  // namespace sandbox
