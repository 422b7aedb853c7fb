/*
 * Reads a privilege's value from the table column that belongs to a VIP level.
 */
#include "client/Model/Player/VipModel.h"

#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"
#include "host/Log.h"

namespace client::VipModel {

constexpr int kHighestVip = 15;

std::optional<Cell> getVipValue(int64_t privilegeId, std::optional<int> level) {
  const auto privilege = StcMgr::getVipVo(privilegeId);
  if (!privilege) return std::nullopt;
  const bool given = level && *level >= 0 && *level <= kHighestVip;
  // Level 3 reads the column vip_3; 16 or -1 reads the column of the player's own level.
  return privilege->fieldNamed(concat("vip_", given ? *level : PlayerModel::get().vip));
}

}  // namespace client::VipModel
