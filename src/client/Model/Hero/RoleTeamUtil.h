// What a hero wears in the four equipment places and the two treasure places.
#pragma once

#include <optional>
#include <vector>

#include "client/Model/Wealth/WealthVo.h"

namespace client {

struct EquipSlot {
  int place = 0;                     // a BagConsts place
  std::optional<WealthVo> wealthVo;  // nothing for an empty place
};

}  // namespace client

namespace client::RoleTeamUtil {

using Items = google::protobuf::RepeatedPtrField<proto::Item>;
using Treasures = google::protobuf::RepeatedPtrField<proto::BaoWu>;

// Places 1 to 4, and places 8 and 9.
std::vector<EquipSlot> toEquipVoArr(const Items& items, int64_t npcId);
std::vector<EquipSlot> toEquipBaoWuVoArr(const Treasures& treasures, int64_t npcId);

// The first treasure whose item kind is that place, or null.
const proto::BaoWu* getTreasureByPos(const Treasures& treasures, int place);

}  // namespace client::RoleTeamUtil
