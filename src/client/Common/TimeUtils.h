// Durations and dates as texts.
#pragma once

#include <cstdint>
#include <string>

namespace client::TimeUtils {

// "00:59", and from one hour up "01:00:00".
std::string hisColonAddZero2(std::int64_t seconds);

struct TimeParts {
  bool year = true;
  bool seconds = true;
};

// "03/05/2017 09:07:00", month first. Leave parts out with `{.seconds = false}`.
std::string getFullTimeStr(std::int64_t time, TimeParts shown = {});

}  // namespace client::TimeUtils
