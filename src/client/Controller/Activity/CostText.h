// "Owned/price" under the icon of an exchange's cost.
#pragma once

#include "client/Common/ColorLib.h"
#include "client/Common/Saturating.h"
#include "client/Common/StringUtils.h"
#include "client/Model/Activity/ActivityUtil.h"

namespace client {

// The owned part is red when it does not pay for a single exchange.
inline std::string costText(const WealthVo& cost, int exchanges = 1) {
  const std::string owned = concat(cost.hadCount(), "/");
  return concat(ActivityUtil::isCovered(cost) ? owned : strings::colorText(owned, ColorLib::RED),
                saturating::multiply(cost.showCount(), exchanges));
}

}  // namespace client
