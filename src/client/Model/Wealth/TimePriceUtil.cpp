/*
 * Looks up what the n-th purchase of a price kind costs and parses the price text into a wealth
 * record. An exact row is tried first, and the end of the table is the fallback.
 */
#include "client/Model/Wealth/TimePriceUtil.h"

#include <algorithm>

#include "client/Common/ArrayUtils.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"

namespace client::TimePriceUtil {

std::optional<WealthVo> getCost(int priceKind, int64_t purchase) {
  auto prices = StcMgr::getVoArrByColumnValue<StcTimePriceVo>("kind", priceKind);
  if (const auto* listed = ArrayUtils::findByAttr(prices, &StcTimePriceVo::times, purchase))
    return WealthUtil::parseCostStr(listed->price.text());
  if (prices.empty()) return std::nullopt;
  // Past the end of the table the dearest listed purchase repeats.
  ArrayUtils::sortOn(prices, &StcTimePriceVo::times);
  // With rows for 1, 2 and 3, purchase 7 becomes 3. A purchase inside the table but without a row
  // stays as it is, finds nothing below and gives no price: 3 among rows 1, 2 and 5.
  const int64_t times = std::min(purchase, prices.back().times);
  const auto* row = ArrayUtils::findByAttr(prices, &StcTimePriceVo::times, times);
  if (!row) return std::nullopt;
  return WealthUtil::parseCostStr(row->price.text());
}

}  // namespace client::TimePriceUtil
