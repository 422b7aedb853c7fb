#include "client/Model/Wealth/TimePriceUtil.h"

#include <algorithm>

#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"

namespace client::TimePriceUtil {

std::optional<WealthVo> getCost(int priceKind, int64_t purchase) {
  const auto prices = StcMgr::getVoArrByColumnValue<StcTimePriceVo>("kind", priceKind);
  if (prices.empty()) return std::nullopt;
  const int64_t lastListed = std::ranges::max_element(prices, {}, &StcTimePriceVo::times)->times;
  const auto row = std::ranges::find(prices, std::min(purchase, lastListed), &StcTimePriceVo::times);
  if (row == prices.end()) return std::nullopt;
  return WealthUtil::parseCostStr(row->price);
}

}  // namespace client::TimePriceUtil
