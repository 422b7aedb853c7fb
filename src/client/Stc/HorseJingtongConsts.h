// The two kinds of row in the mount mastery table, as its column skilltype tells them apart.
#pragma once

#include <cstdint>

namespace client {

// One of the levels of a rank, which training fills.
inline constexpr int64_t HORSE_JINGTONG_TYPE_LEVEL = 1;
// The last row of a rank, the step to the next rank, which no training fills.
inline constexpr int64_t HORSE_JINGTONG_TYPE_RANK = 2;

}  // namespace client
