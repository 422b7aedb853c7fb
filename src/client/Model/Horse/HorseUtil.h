// A mount's name, and the rank of a mastery level.
#pragma once

#include <string>

#include "client/Model/Wealth/WealthUtil.h"

namespace client {

// The two kinds of row of the mastery table, as its column skilltype tells them apart. A rank is read from
// the row's own rank column, so the mount rules need neither; they say what the values mean.
inline constexpr int64_t HORSE_JINGTONG_TYPE_LEVEL = 1;  // a level of a rank, which training fills
inline constexpr int64_t HORSE_JINGTONG_TYPE_RANK = 2;   // a rank's last row, the step to the next rank

}  // namespace client

namespace client::HorseUtil {

// "" for an id without a row.
std::string getHorseName(int64_t horseId, NameColor color = NameColor::Plain);

// 0 for a level without a row.
int64_t getRank(int64_t masterLevel);

}  // namespace client::HorseUtil
