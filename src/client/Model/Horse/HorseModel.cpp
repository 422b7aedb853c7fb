/*
 * Works out what the player can do with each mount in the static table and keeps the mounts sorted
 * for display. init stores the mastery level, the activated ids and the ridden mount, then derives
 * the list from them through stateOf. getState applies the same rules afresh on each call.
 */
#include "client/Model/Horse/HorseModel.h"

#include <algorithm>

#include "client/Common/functions.h"
#include "client/Model/Bag/BagModel.h"
#include "client/Model/Horse/HorseUtil.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"
#include "proto/horse.pb.h"

namespace client {

using enum HorseConsts;

void HorseModel::init(const proto::PlayerGetSaddleHorsesRes& horses) {
  masterLevel = horses.star();
  activatedHorseList.assign(horses.horseid().begin(), horses.horseid().end());
  curHorseId = horses.curhorse();

  // Comes after the three assignments above, because stateOf reads all of them.
  allHorseList.clear();
  for (const auto& horse : StcMgr::getSaddlehorseTable()) allHorseList.push_back({horse, stateOf(horse)});
  std::ranges::sort(allHorseList, sortFun);
}

std::optional<HorseConsts> HorseModel::getState(int64_t horseId) const {
  const auto horse = StcMgr::getSaddlehorseVo(horseId);
  if (!horse) return std::nullopt;
  return stateOf(*horse);
}

bool HorseModel::isActivated(int64_t horseId) const { return in_array(horseId, activatedHorseList); }

int64_t HorseModel::getRank(int64_t masterLevel) { return HorseUtil::getRank(masterLevel); }

bool HorseModel::sortFun(const HorseVo& first, const HorseVo& second) {
  // The three locked states form one group.
  const auto key = [](const HorseVo& horse) {
    // The locked states are 4, 5 and 6, and min turns each into 4. A mount 7 in state 6 therefore
    // sorts before a mount 9 in state 4.
    return std::pair(std::min(horse.actived, HORSE_SELECT_CHANGE_NEEDMASTER), horse.id);
  };
  return key(first) < key(second);
}

// The first rule that applies decides, so a mount that lacks both its previous mount and the
// mastery rank reports NEEDPRE. A prev of 0 means that no other mount is needed.
HorseConsts HorseModel::stateOf(const StcSaddlehorseVo& horse) const {
  if (horse.id == curHorseId) return HORSE_SELECT_CHANGE_USING;
  if (isActivated(horse.id)) return HORSE_SELECT_CHANGE_ACTIVATED;
  if (horse.prev > 0 && !isActivated(horse.prev)) return HORSE_SELECT_CHANGE_NEEDPRE;
  if (getRank(masterLevel) < horse.rank) return HORSE_SELECT_CHANGE_NEEDMASTER;
  const WealthVo cost = WealthUtil::parseCostStr(horse.item.text());
  if (BagModel::get().getStcCount(cost.sid) < cost.count) return HORSE_SELECT_CHANGE_NEEDITEM;
  return HORSE_SELECT_CHANGE_CANACTIVATE;
}

}  // namespace client
