/*
 * Writes durations and dates as texts, with each part but the year filled up to two digits by one
 * helper.
 */
#include "client/Common/TimeUtils.h"

#include <algorithm>

#include "client/Common/Date.h"
#include "client/Common/StringUtils.h"
#include "host/Log.h"

namespace client::TimeUtils {
namespace {

std::string twoDigits(std::int64_t number) { return strings::addZeorFront(std::to_string(number), 2); }

}  // namespace

std::string hisColonAddZero2(std::int64_t seconds) {
  // A negative duration shows as "00:00".
  seconds = std::max<std::int64_t>(seconds, 0);
  const std::string withinHour = concat(twoDigits(seconds % kSecondsPerHour / kSecondsPerMinute), ':',
                                        twoDigits(seconds % kSecondsPerMinute));
  // 3661 seconds give "01:01:01". Hours are not wrapped into days, so 90000 seconds give
  // "25:00:00".
  return seconds < kSecondsPerHour ? withinHour
                                   : concat(twoDigits(seconds / kSecondsPerHour), ':', withinHour);
}

std::string getFullTimeStr(std::int64_t time, TimeParts shown) {
  const CalendarDate date = Date::GetNewDate(time);
  std::string text = concat(twoDigits(date.month), '/', twoDigits(date.day));
  // Without the year and the seconds the header's example becomes "03/05 09:07".
  if (shown.year) text += concat('/', date.year);
  text += concat(' ', twoDigits(date.hour), ':', twoDigits(date.min));
  if (shown.seconds) text += concat(':', twoDigits(date.sec));
  return text;
}

}  // namespace client::TimeUtils
