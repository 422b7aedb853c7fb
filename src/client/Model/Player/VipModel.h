// What a VIP level grants.
#pragma once

#include <optional>

#include "client/Stc/Cell.h"

namespace client::VipModel {

// The privilege's value at `level`; without one from 0 to 15, at the player's own.
std::optional<Cell> getVipValue(int64_t privilegeId, std::optional<int> level = std::nullopt);

}  // namespace client::VipModel
