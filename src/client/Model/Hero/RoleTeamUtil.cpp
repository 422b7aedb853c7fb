/*
 * Lays out what a hero wears as one entry for each place, in a fixed order. Both list builders
 * look up what belongs in a place and turn it into a WealthVo whose extraData is the hero's npcId.
 * Equipment is matched by the item's own place field, treasures by the kind in their item row.
 */
#include "client/Model/Hero/RoleTeamUtil.h"

#include <algorithm>

#include "client/Common/ArrayUtils.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"

namespace client::RoleTeamUtil {
namespace {

EquipSlot worn(int place, WealthVo gear, int64_t npcId) {
  gear.extraData = npcId;
  return {place, std::move(gear)};
}

}  // namespace

std::vector<EquipSlot> toEquipVoArr(const Items& items, int64_t npcId) {
  std::vector<EquipSlot> slots;
  for (int place = BagConsts::PLACE_WEAPON; place <= BagConsts::EQUIP_KIND_MAX; ++place) {
    const proto::Item* item = ArrayUtils::findByAttr(items, &proto::Item::place, place);
    // An empty place still gets its entry, so index and place stay in step: with only place 3
    // filled, four entries come back and just the third has a wealthVo.
    slots.push_back(item ? worn(place, WealthUtil::itemToVo(*item), npcId) : EquipSlot{place});
  }
  return slots;
}

std::vector<EquipSlot> toEquipBaoWuVoArr(const Treasures& treasures, int64_t npcId) {
  std::vector<EquipSlot> slots;
  for (int place : BagConsts::TREASURE_PLACE) {
    const proto::BaoWu* treasure = getTreasureByPos(treasures, place);
    slots.push_back(treasure ? worn(place, WealthUtil::treasureToVo(*treasure), npcId) : EquipSlot{place});
  }
  return slots;
}

const proto::BaoWu* getTreasureByPos(const Treasures& treasures, int place) {
  for (const proto::BaoWu& treasure : treasures) {
    // A treasure whose baseid has no item row matches no place and is passed over.
    const auto row = StcMgr::getItemVo(treasure.baseid());
    if (row && row->kind == place) return &treasure;
  }
  return nullptr;
}

}  // namespace client::RoleTeamUtil
