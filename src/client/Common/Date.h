// The server's time zone, and the calendar dates that the player is shown.
#pragma once

#include <cstdint>
#include <optional>

#include "host/Single.h"

namespace client {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int min = 0;
  int sec = 0;

  bool operator==(const CalendarDate&) const = default;
};

// Times are seconds since 1970; zones are hours east of UTC.
class Date : public Single<Date> {
 public:
  // A notice without a zone leaves the last one.
  static void SetTimeZone(std::optional<int> hours) {
    if (hours) get().timeZone_ = *hours;
  }
  static int GetTimeZone() { return get().timeZone_; }

  // The last time stamp that the server sent. The running clock is ServerTimer.
  static void SetTime(std::int64_t seconds);
  static std::int64_t GetTime() { return get().time_; }

  // In the server's zone; in the China edition, in the device's.
  static CalendarDate GetNewDate(std::int64_t seconds);

  // The 00:00 that begins the day of `seconds`, in that same zone.
  static std::int64_t startOfDay(std::int64_t seconds);

 private:
  int timeZone_ = 8;
  std::int64_t time_ = 0;
};

}  // namespace client
