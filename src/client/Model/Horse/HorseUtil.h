// A mount's name, and the rank of a mastery level.
#pragma once

#include <string>

#include "client/Model/Wealth/WealthUtil.h"

namespace client::HorseUtil {

// "" for an id without a row.
std::string getHorseName(int64_t horseId, NameColor color = NameColor::Plain);

// 0 for a level without a row.
int64_t getRank(int64_t masterLevel);

}  // namespace client::HorseUtil
