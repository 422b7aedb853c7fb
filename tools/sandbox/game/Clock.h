// The server's clock: today's date, starting from a chosen time of day.
#pragma once

#include <chrono>
#include <cstdint>

namespace sandbox {

// Times are whole seconds since the epoch, as on the wire.
class Clock {
 public:
  static constexpr int64_t kHour = 60 * 60;
  static constexpr int64_t kDay = 24 * kHour;

  explicit Clock(std::chrono::minutes timeOfDay);

  int64_t now() const;
  // Hours east of UTC. It is the machine's own zone, since the China client shows device time.
  int zone() const { return zone_; }
  std::chrono::year_month_day date() const;
  // Today's 00:00.
  int64_t dayStart() const;

  void advance(std::chrono::seconds span) { start_ += span.count(); }

 private:
  int64_t dayOf(int64_t time) const { return (time + zone_ * kHour) / kDay; }
  int64_t startOfDay(int64_t time) const { return dayOf(time) * kDay - zone_ * kHour; }

  int zone_;
  int64_t start_;
  std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
};

}  // namespace sandbox
