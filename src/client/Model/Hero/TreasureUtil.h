// What strengthening adds to a treasure.
#pragma once

#include <cmath>

namespace client::TreasureUtil {

// Each level adds a quarter of the base value.
inline double caculateStrenAddProp(double value, int level) { return std::floor(value * level / 4); }

}  // namespace client::TreasureUtil
