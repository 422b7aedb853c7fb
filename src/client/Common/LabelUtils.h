// Green or red for a count that is shown beside its target or its limit.
#pragma once

#include "client/Common/ColorLib.h"

namespace client::LabelUtils {

constexpr ColorLib::Rgb getCountNeedColor(std::int64_t count, std::int64_t need) {
  return count >= need ? ColorLib::GREEN : ColorLib::RED;
}

constexpr ColorLib::Rgb getExchangeAvailColor(std::int64_t count, std::int64_t max) {
  return count >= max ? ColorLib::RED : ColorLib::GREEN;
}

}  // namespace client::LabelUtils
