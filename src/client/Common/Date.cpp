#include "client/Common/Date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "client/Common/define.h"

namespace client {
namespace {

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
constexpr int kFirstYearOfTm = 1900;

// Time stamps come from the server; an absurd one must not overflow the sums made with it.
std::int64_t withinCalendar(std::int64_t seconds) {
  return std::clamp(seconds, -kEndOfYear9999, kEndOfYear9999);
}

CalendarDate dateOf(const std::tm& fields) {
  return {fields.tm_year + kFirstYearOfTm,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec};
}

CalendarDate deviceDate(std::time_t seconds) {
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return dateOf(fields);
}

CalendarDate utcDate(std::time_t seconds) {
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return dateOf(fields);
}

}  // namespace

void Date::SetTime(std::int64_t seconds) { get().time_ = withinCalendar(seconds); }

CalendarDate Date::GetNewDate(std::int64_t seconds) {
  seconds = withinCalendar(seconds);
  if (AppConst::isCN()) return deviceDate(seconds);
  return utcDate(seconds + std::int64_t{GetTimeZone()} * kSecondsPerHour);
}

std::int64_t Date::startOfDay(std::int64_t seconds) {
  // The hour shown at a UTC midnight is the zone, give or take whole days.
  const std::chrono::hours zone(GetNewDate(kSecondsPerDay).hour);
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::seconds(seconds) + zone);
  return std::chrono::seconds(day - zone).count();
}

}  // namespace client
