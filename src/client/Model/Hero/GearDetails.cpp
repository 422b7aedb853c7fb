/*
 * Builds the numeric sections of the gear popup from an item or treasure message and the static
 * tables. Where a section needs a row, it is found by the level, star or id in the message, and
 * NPCPropUtil parses its attribute list. An optional section returns nothing when it does not
 * apply and empty details when its row is missing, so the two returns must stay distinct. The
 * functions keep no state between calls.
 */
#include "client/Model/Hero/GearDetails.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "client/Common/ArrayUtils.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/StringUtils.h"
#include "client/Model/Hero/NPCPropUtil.h"
#include "client/Model/Hero/TreasureUtil.h"
#include "client/Model/Player/FunctionOpenCheckCtrl.h"
#include "client/Stc/StcMgr.h"
#include "host/Concat.h"

namespace client::GearDetails {
namespace {

constexpr int kStarsFeature = 30502;
constexpr int kEngravingFeature = 30609;
// Far more than a treasure has; a faulty reply must not build rows without end.
constexpr int kMostBuffs = 32;

bool hasFraction(double value) { return value != std::floor(value); }

std::string defined(std::string_view name) {
  const auto row = StcMgr::getDefineVo(name);
  return row ? row->define_value.text() : "";
}

// Takes value(), not oriValue, so less damage taken comes out positive: a stored -0.06 for
// attribute 22 becomes 0.06. The bonus stays unset, which differs from a bonus of 0.
std::vector<Attribute> attributesOf(const std::vector<NpcPropVo>& props) {
  std::vector<Attribute> attributes;
  for (const NpcPropVo& prop : props) attributes.push_back({prop.propId, prop.value(), std::nullopt});
  return attributes;
}

// What each star has granted once, from the first up to this one. The rows of a piece have consecutive ids.
std::vector<NpcPropVo> starExtras(const StcEquipAddStarVo& reached) {
  std::vector<NpcPropVo> extras;
  // A row's id minus its star is the id of star 0, so for id 1003 at star 3 the loop reads 1001,
  // 1002 and 1003. A star without a row is passed over.
  for (int64_t star = 1; star <= reached.star; ++star) {
    if (const auto row = StcMgr::getEquipAddStarVo(reached.id - reached.star + star))
      extras = ArrayUtils::concat(extras, NPCPropUtil::parsePropArr(row->extra_property.text()));
  }
  return extras;
}

}  // namespace

Details strengthening(const proto::Item& item, const StcItemVo& itemVo) {
  const auto strength = StcMgr::getEquipStrengthVo(item.strengthid());
  if (!strength) return {};
  const std::vector<NpcPropVo> growth = NPCPropUtil::parsePropArr(strength->add_growth.text());
  Details details{Level{strength->level, defined("EQUIP_STRENGTH_MAXLV")}, {}, {}};
  for (const int propId : NPCPropConsts::baseProp5List) {
    // The dereference relies on baseProp5List holding only ids 1 to 5, which all have a column; an
    // id without one would dereference an empty optional.
    const double base = itemVo.fieldNamed(*NPCPropConsts::basePropStcNpcFieldNameLib(propId))->decimal();
    if (base <= 0) continue;
    const NpcPropVo* bonus = ArrayUtils::findByAttr(growth, &NpcPropVo::propId, propId);
    details.attributes.push_back({propId, base, bonus ? bonus->oriValue : 0});
  }
  return details;
}

Section refining(const proto::Item& item) {
  if (item.jinglianid() == 0) return std::nullopt;
  const auto refined = StcMgr::getEquipJinglianVo(item.jinglianid());
  if (!refined) return Details{};
  const std::vector<NpcPropVo> growth = NPCPropUtil::parsePropArr(refined->add_growth.text());
  if (strings::isNull(refined->add_growth.text()) || growth.empty()) return std::nullopt;
  Details details{Level{refined->level, defined("EQUIP_JINGLIAN_MAXLV")}, {}, {}};
  for (const NpcPropVo& prop : growth)
    details.attributes.push_back({prop.propId, prop.oriValue, std::nullopt});
  return details;
}

Section stars(const proto::Item& item) {
  // Both fields must be present and one of them non-zero: star 0 with 3 steps counts as begun,
  // star 0 with none does not.
  const bool begun = item.has_star() && item.has_starexp() && (item.star() != 0 || item.starexp() != 0);
  if (!begun || !FunctionOpenCheckCtrl::checkOpen(kStarsFeature)) return std::nullopt;
  const auto reached =
      StcMgr::getVoByMultiColumnValue<StcEquipAddStarVo>({{"equipId", item.itemid()}, {"star", item.star()}});
  if (!reached) return Details{};
  return Details{std::nullopt,
                 attributesOf(ArrayUtils::concat(NPCPropUtil::parseStarArrStr(*reached, item.starexp()),
                                                 starExtras(*reached))),
                 {}};
}

Details treasureBase(const proto::BaoWu& treasure, const StcItemVo& itemVo) {
  Details details{Level{treasure.level(), host::concat(itemVo.extend_3)}, {}, {}};
  const std::vector<NpcPropVo> base = NPCPropUtil::parseFightProp(treasure.base());
  std::vector<NpcPropVo> bonuses;
  // One bonus is made per base attribute, in the same order, because parseTwoPropArr pairs by
  // position without comparing ids.
  for (const NpcPropVo& prop : base)
    bonuses.push_back({prop.propId, TreasureUtil::caculateStrenAddProp(prop.value(), treasure.level()), ""});
  for (const NpcProp2Vo& pair : NPCPropUtil::parseTwoPropArr(base, bonuses))
    details.attributes.push_back({pair.propId, pair.value, pair.valueNext});
  return details;
}

Details treasureRandom(const proto::BaoWu& treasure) {
  Details details{std::nullopt, attributesOf(NPCPropUtil::parseFightProp(treasure.random())), {}};
  // The limit counts entries before the lookup, so a buff without a row still uses up one of the
  // 32.
  for (const proto::BaoWuBuff& buff : treasure.buff() | std::views::take(kMostBuffs)) {
    const auto row = StcMgr::getBuffVo(buff.id());
    if (!row) continue;
    // A fraction marks a rate: 0.05 is turned into percent, while 30 stays as it is. A value of
    // exactly 1 has no fraction and passes as a plain 1.
    const double value = hasFraction(buff.value()) ? LocaleConsts::percentOf(buff.value()) : buff.value();
    details.buffs.push_back({row->desc, value});
  }
  return details;
}

Section engraving(const proto::BaoWu& treasure) {
  if (treasure.keyin() <= 0 || !FunctionOpenCheckCtrl::checkOpen(kEngravingFeature)) return std::nullopt;
  const auto row = StcMgr::getVoByMultiColumnValue<StcBaowuKeyinVo>(
      {{"level", treasure.keyin()}, {"itemid", treasure.baseid()}});
  if (!row) return Details{};
  return Details{std::nullopt, attributesOf(NPCPropUtil::parsePropArr(row->add_attr.text())), {}};
}

}  // namespace client::GearDetails
