#include "client/Model/Hero/GearDetails.h"

#include <algorithm>
#include <ranges>

#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/functions.h"
#include "client/Model/Hero/NPCPropUtil.h"
#include "client/Model/Hero/TreasureUtil.h"
#include "client/Model/Player/FunctionOpenCheckCtrl.h"
#include "client/Stc/StcMgr.h"
#include "host/Concat.h"

namespace client {
namespace Text {
constexpr int StrengthLevel = 10220002;
constexpr int RefiningLevel = 10220003;
constexpr int GearBonus = 10220007;
}  // namespace Text

namespace GearDetails {
namespace {

using host::concat;
using LocaleConsts::Plus;
using NPCPropConsts::getLocaleName;

constexpr int kStarsFeature = 30502;
constexpr int kEngravingFeature = 30609;
// Far more than a treasure has; a faulty reply must not build rows without end.
constexpr int kMostBuffs = 32;

bool hasFraction(double value) { return value != std::floor(value); }

std::string withSign(double value) { return value < 0 ? concat(value) : concat(Plus, std::abs(value)); }

std::string withBonus(double value, double bonus) {
  return concat(withSign(value), '(', LocaleMgr::getStr(Text::GearBonus), withSign(bonus), ')');
}

std::string defined(std::string_view name) {
  const auto row = StcMgr::getDefineVo(name);
  return row ? row->define_value.text() : "";
}

Row levelRow(int textId, int64_t level, std::string_view topLevel) {
  return {LocaleMgr::getStr(textId), concat(level, '/', topLevel)};
}

Rows percentageRows(const std::vector<NpcPropVo>& props) {
  Rows rows;
  for (const NpcPropVo& prop : props) rows.push_back({getLocaleName(prop.propId), prop.getShowStr()});
  return rows;
}

// What each star has granted once, from the first up to this one. The rows of a piece have consecutive ids.
std::vector<NpcPropVo> starExtras(const StcEquipAddStarVo& reached) {
  std::vector<NpcPropVo> extras;
  for (int64_t star = 1; star <= reached.star; ++star) {
    if (const auto row = StcMgr::getEquipAddStarVo(reached.id - reached.star + star))
      std::ranges::copy(NPCPropUtil::parsePropArr(row->extra_property), std::back_inserter(extras));
  }
  return extras;
}

}  // namespace

Rows strengthening(const proto::Item& item, const StcItemVo& itemVo) {
  const auto strength = StcMgr::getEquipStrengthVo(item.strengthid());
  if (!strength) return {};
  const std::vector<NpcPropVo> growth = NPCPropUtil::parsePropArr(strength->add_growth);
  Rows rows{levelRow(Text::StrengthLevel, strength->level, defined("EQUIP_STRENGTH_MAXLV"))};
  for (const int propId : NPCPropConsts::baseProp5List) {
    const double base = itemVo.fieldNamed(*NPCPropConsts::basePropStcNpcFieldNameLib(propId))->decimal();
    if (base <= 0) continue;
    const auto bonus = std::ranges::find(growth, propId, &NpcPropVo::propId);
    rows.push_back({getLocaleName(propId), withBonus(base, bonus == growth.end() ? 0 : bonus->oriValue)});
  }
  return rows;
}

Section refining(const proto::Item& item) {
  if (item.jinglianid() == 0) return std::nullopt;
  const auto refined = StcMgr::getEquipJinglianVo(item.jinglianid());
  if (!refined) return Rows{};
  const std::vector<NpcPropVo> growth = NPCPropUtil::parsePropArr(refined->add_growth);
  if (strings::isNull(refined->add_growth) || growth.empty()) return std::nullopt;
  Rows rows{levelRow(Text::RefiningLevel, refined->level, defined("EQUIP_JINGLIAN_MAXLV"))};
  for (const NpcPropVo& prop : growth) rows.push_back({getLocaleName(prop.propId), withSign(prop.oriValue)});
  return rows;
}

Section stars(const proto::Item& item) {
  const bool begun = item.has_star() && item.has_starexp() && (item.star() != 0 || item.starexp() != 0);
  if (!begun || !FunctionOpenCheckCtrl::checkOpen(kStarsFeature)) return std::nullopt;
  const auto reached =
      StcMgr::getVoByMultiColumnValue<StcEquipAddStarVo>({{"equipId", item.itemid()}, {"star", item.star()}});
  if (!reached) return Rows{};
  Rows rows;
  for (const auto& props : {NPCPropUtil::parseStarArrStr(*reached, item.starexp()), starExtras(*reached)}) {
    for (const NpcPropVo& prop : props)
      rows.push_back({getLocaleName(prop.propId), starValueText(prop.value())});
  }
  return rows;
}

std::string starValueText(double value) {
  if (!hasFraction(value)) return withSign(value);
  // 0.07 * 100 comes out just above 7, which must not be rounded up to 8.
  constexpr double kRoundingError = 1e-9;
  return withSign(std::ceil(value * 100 - kRoundingError)) + '%';
}

Rows treasureBase(const proto::BaoWu& treasure, const StcItemVo& itemVo) {
  Rows rows{levelRow(Text::StrengthLevel, treasure.level(), concat(itemVo.extend_3))};
  for (const NpcPropVo& prop : NPCPropUtil::parseFightProp(treasure.base())) {
    const NpcPropVo bonus{prop.propId, TreasureUtil::caculateStrenAddProp(prop.value(), treasure.level()),
                          ""};
    rows.push_back({getLocaleName(prop.propId), withBonus(prop.oriValue, bonus.value())});
  }
  return rows;
}

Rows treasureRandom(const proto::BaoWu& treasure) {
  Rows rows = percentageRows(NPCPropUtil::parseFightProp(treasure.random(), Plus));
  for (const proto::BaoWuBuff& buff : treasure.buff() | std::views::take(kMostBuffs)) {
    const auto row = StcMgr::getBuffVo(buff.id());
    if (!row) continue;
    const double value = hasFraction(buff.value()) ? math::round(buff.value() * 10000) / 100 : buff.value();
    rows.push_back({LocaleMgr::getStr(row->desc, {value}), ""});
  }
  return rows;
}

Section engraving(const proto::BaoWu& treasure) {
  if (treasure.keyin() <= 0 || !FunctionOpenCheckCtrl::checkOpen(kEngravingFeature)) return std::nullopt;
  const auto row = StcMgr::getVoByMultiColumnValue<StcBaowuKeyinVo>(
      {{"level", treasure.keyin()}, {"itemid", treasure.baseid()}});
  return row ? percentageRows(NPCPropUtil::parsePropArr(row->add_attr, Plus)) : Rows{};
}

}  // namespace GearDetails
}  // namespace client
