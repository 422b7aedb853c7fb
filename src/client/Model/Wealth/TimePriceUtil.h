// Prices that rise with each purchase.
#pragma once

#include "client/Model/Wealth/WealthVo.h"

namespace client::TimePriceUtil {

// The price of the n-th purchase, from 1. Beyond the end of the list its last price repeats.
std::optional<WealthVo> getCost(int priceKind, int64_t purchase);

}  // namespace client::TimePriceUtil
