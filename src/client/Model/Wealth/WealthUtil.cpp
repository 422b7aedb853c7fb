/*
 * Builds wealth records from the forms in which amounts arrive: cost strings, server rewards,
 * owned items and treasures, and drop tables. Nearly all plain amounts go through createWealthVo,
 * while owned things also carry the server's record. Diamond amounts from tables may be price ids,
 * which are resolved here, whereas the counts of server rewards are taken as they are. The name
 * functions read the tables and the locale and colour the result on request.
 */
#include "client/Model/Wealth/WealthUtil.h"

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Stc/StcMgr.h"
#include "host/Log.h"

namespace client::WealthUtil {
namespace {

// An id without a row is taken as the amount itself, so a table may also hold a literal number.
int64_t globalPrice(int64_t priceId) {
  const auto row = StcMgr::getGlobalPriceVo(priceId);
  return row ? row->price : priceId;
}

}  // namespace

// "3:0:12" is kind 3, diamonds, so 12 is looked up as a price id. If that row says 500, the count
// is 500; with the rule off it stays 12.
WealthVo parseCostStr(std::string_view entry, GlobalPrice rule) {
  const auto fields = strings::split(entry, LocaleConsts::SplitColon);
  const auto number = [&](std::size_t index) {
    return index < fields.size() ? Cell(fields[index]).number() : 0;
  };
  WealthVo wealth = createWealthVo(static_cast<int>(number(0)), number(1), number(2));

  const bool diamonds = wealth.kind == WealthConsts::DIAMOND || wealth.kind == WealthConsts::DIAMOND_BIND;
  // Only a count that is really there is looked up. For "3:0" the count stays 0 and is not taken
  // for price id 0.
  if (diamonds && rule == GlobalPrice::On && fields.size() > 2) wealth.count = globalPrice(wealth.count);
  return wealth;
}

// Keeps one record for each entry, even for those of kind NONE, so positions match the string.
// Callers that show the records must expect such blanks.
std::vector<WealthVo> costStrToArr(std::string_view cost, GlobalPrice rule) {
  std::vector<WealthVo> records;
  for (const auto& entry : strings::split(cost, LocaleConsts::SplitHLine))
    records.push_back(parseCostStr(entry, rule));
  return records;
}

WealthVo createWealthVo(int kind, int64_t sid, int64_t count) {
  return {.kind = kind, .sid = sid, .count = count};
}

WealthVo createItemVo(int64_t itemId, int64_t count) {
  return createWealthVo(WealthConsts::ITEM, itemId, count);
}

// The count stays 0 here, because showCount asks the player model while the flag is set.
WealthVo countVo(int kind, int64_t sid) { return {.kind = kind, .sid = sid, .useStcCount = true}; }

// The 1 is not what gets shown: showCount prefers the count in the attached item.
WealthVo itemToVo(const proto::Item& item) {
  return {.kind = WealthConsts::ITEM, .sid = item.itemid(), .count = 1, .item = item};
}

// No item is attached, so here the 1 itself is the shown count.
WealthVo treasureToVo(const proto::BaoWu& treasure) {
  return {.kind = WealthConsts::TREASURE, .sid = treasure.baseid(), .count = 1, .treasure = treasure};
}

WealthVo rewardToVo(const proto::Reward& reward) {
  return createWealthVo(reward.droptype(), reward.dropid(), reward.count());
}

std::vector<WealthVo> rewardArrToWealthVoArr(
    const google::protobuf::RepeatedPtrField<proto::Reward>& rewards) {
  std::vector<WealthVo> records;
  for (const proto::Reward& reward : rewards) records.push_back(rewardToVo(reward));
  return records;
}

// Goes through two tables: the rows of the group give ids, and each id selects its drops. The same
// thing in two parts appears twice, since nothing is merged. An id of 0 means that there is no
// group and is not looked up.
std::vector<WealthVo> dropGroupIDToWealthVoArr(int64_t groupId) {
  std::vector<WealthVo> records;
  if (groupId <= 0) return records;
  for (const auto& part : StcMgr::getVoArrByColumnValue<StcDropGroupVo>("drop_group_id", groupId)) {
    for (const auto& drop : StcMgr::getVoArrByColumnValue<StcDropBaseVo>("base_drop_id", part.id)) {
      // Unlike cost strings, drops give bound diamonds as a plain amount.
      const int64_t count = drop.drop_type == WealthConsts::DIAMOND ? globalPrice(drop.number) : drop.number;
      records.push_back(createWealthVo(static_cast<int>(drop.drop_type), drop.drop_id, count));
    }
  }
  return records;
}

std::string getNpcName(int64_t npcId, NameColor color) {
  const auto npc = StcMgr::getNpcVo(npcId);
  if (!npc) return "";
  const std::string name = LocaleMgr::getStr(npc->name);
  return color == NameColor::ByQuality ? strings::colorText(name, ColorLib::qualityColor(npc->quality))
                                       : name;
}

// A group has no name of its own here and borrows that of its display hero, so a missing hero row
// also gives "".
std::string getNpcGroupName(int64_t groupId, NameColor color) {
  const auto group = StcMgr::getNpcGroupVo(groupId);
  return group ? getNpcName(group->display_npc, color) : "";
}

// The appended text goes inside the colour, so a suffix such as a count takes on the item's
// quality too.
std::string getItemColorName(int64_t itemId, std::string_view appended) {
  const auto item = StcMgr::getItemVo(itemId);
  if (!item) return "";
  return strings::colorText(concat(LocaleMgr::getStr(item->name), appended),
                            ColorLib::qualityColor(item->quality));
}

}  // namespace client::WealthUtil
