// Makes wealth records from cost strings, rewards and drop groups, and names things in their colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/Model/Wealth/WealthVo.h"

namespace client {

// Whether a name comes wrapped in the colour of its quality.
enum class NameColor { Plain, ByQuality };

}  // namespace client

namespace client::WealthUtil {

// Tables give an amount of diamonds as the id of a row of static_global_price.
enum class GlobalPrice { On, Off };

// One entry "kind:sid:count". A field that is missing or no number reads 0.
WealthVo parseCostStr(std::string_view entry, GlobalPrice rule = GlobalPrice::On);
// Entries joined by "|". An empty entry, or "0", gives a record of kind NONE.
std::vector<WealthVo> costStrToArr(std::string_view cost, GlobalPrice rule = GlobalPrice::On);

WealthVo createWealthVo(int kind, int64_t sid, int64_t count);
WealthVo createItemVo(int64_t itemId, int64_t count);
// Shows the amount that the player owns at the time of asking.
WealthVo countVo(int kind, int64_t sid = 0);
WealthVo itemToVo(const proto::Item& item);
WealthVo treasureToVo(const proto::BaoWu& treasure);
WealthVo rewardToVo(const proto::Reward& reward);
std::vector<WealthVo> rewardArrToWealthVoArr(
    const google::protobuf::RepeatedPtrField<proto::Reward>& rewards);
// Everything that the group can drop, whatever the odds.
std::vector<WealthVo> dropGroupIDToWealthVoArr(int64_t groupId);

// Each gives "" when its row is missing.
std::string getNpcName(int64_t npcId, NameColor color = NameColor::Plain);
std::string getNpcGroupName(int64_t groupId, NameColor color = NameColor::Plain);
std::string getItemColorName(int64_t itemId, std::string_view appended = {});

}  // namespace client::WealthUtil
