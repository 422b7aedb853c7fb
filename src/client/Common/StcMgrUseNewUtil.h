// Levels that the China edition sets differently for older and newer servers.
#pragma once

#include <cstdint>

namespace client::StcMgrUseNewUtil {

// The level to compare with the player's, given the one that a table holds.
std::int64_t useLevelControl(std::int64_t level);

}  // namespace client::StcMgrUseNewUtil
