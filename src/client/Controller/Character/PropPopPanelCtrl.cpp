/*
 * Lays out the details of one gear slot in three stacked sections that equipment and treasure
 * share. Init sets the titles, ShowGear picks the kind of gear, and GearDetails supplies each
 * section, which rowsOf turns into name and value texts and Fill turns into widgets. StackSections
 * must come last, because it places the lower sections by the number of widgets that Fill has put
 * into the grids above them.
 */
#include "client/Controller/Character/PropPopPanelCtrl.h"

#include <cmath>

#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Character.h"
#include "client/Controller/Character/QualityColor.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Hero/NPCPropConsts.h"
#include "client/Stc/StcMgr.h"
#include "client/View/Base/UIInterface.h"

namespace client {
namespace {

using LocaleConsts::Plus;
using NPCPropConsts::getLocaleName;

constexpr double kTitleHeight = 35;

std::string kindName(const StcItemVo& item) {
  return LocaleMgr::getStr(LocaleConsts::CARDINAL_ITEM_KIND + item.kind);
}

// A negative number brings its own minus sign, so only the rest get Plus in front; zero counts
// among them and is shown with Plus too.
std::string withSign(double value) { return value < 0 ? concat(value) : concat(Plus, std::abs(value)); }

std::string withBonus(double value, double bonus) {
  return concat(withSign(value), '(', LocaleMgr::getStr(Text::GearBonus), withSign(bonus), ')');
}

// A level row first, when there is a level; then a row for each attribute and each buff.
template <class ValueText>
std::optional<PropPopPanelCtrl::Rows> rowsOf(const GearDetails::Section& section, int levelText,
                                             ValueText valueText) {
  // No section and an empty section differ: nullopt makes Fill hide the frame, while an empty list
  // leaves the frame on show without rows.
  if (!section) return std::nullopt;
  PropPopPanelCtrl::Rows rows;
  // levelText is looked up only here, so it has no effect for a section without a level.
  if (const auto& level = section->level)
    rows.push_back({LocaleMgr::getStr(levelText), concat(level->level, '/', level->topLevel)});
  for (const GearDetails::Attribute& attribute : section->attributes)
    rows.push_back({getLocaleName(attribute.propId), valueText(attribute)});
  // The buff's value is worked into its description, so the value column stays empty.
  for (const GearDetails::Buff& buff : section->buffs)
    rows.push_back({LocaleMgr::getStr(buff.desc, {buff.value}), ""});
  return rows;
}

std::string bonusText(const GearDetails::Attribute& attribute) {
  // An attribute without a bonus still shows the bracket, with a bonus of zero.
  return withBonus(attribute.value, attribute.bonus.value_or(0));
}
std::string signedText(const GearDetails::Attribute& attribute) { return withSign(attribute.value); }
std::string rateText(const GearDetails::Attribute& attribute) {
  return NPCPropConsts::showValue(attribute.value, Plus);
}
std::string starText(const GearDetails::Attribute& attribute) {
  return PropPopPanelCtrl::starValueText(attribute.value);
}

}  // namespace

std::string PropPopPanelCtrl::starValueText(double value) {
  // Whole numbers skip the percentage, so 1 is shown as 1 and not as 100%. A value of 0.125
  // becomes 12.5, is rounded up to 13 and shown as 13%. Rounding up moves a negative value towards
  // zero: -0.125 gives -12%.
  if (value == std::floor(value)) return withSign(value);
  // 0.07 * 100 comes out just above 7, which must not be rounded up to 8.
  constexpr double kRoundingError = 1e-9;
  return withSign(std::ceil(value * 100 - kRoundingError)) + '%';
}

void PropPopPanelCtrl::Init() {
  OnTap(GetSelfGameObj(), &PropPopPanelCtrl::Close);
  OnTap(Button_Close, &PropPopPanelCtrl::Close);
  Label_PanelTitle.setText("Details");
  Label_basic.setText(LocaleMgr::getStr(Text::GearBasicAttributes));
  Label_jinglian.setText(LocaleMgr::getStr(Text::GearRefining));
  Label_Shengxing.setText(LocaleMgr::getStr(Text::GearStars));
  // An empty slot fills nothing, and the panel opens with its titles alone.
  if (slot_.wealthVo) ShowGear(*slot_.wealthVo);
  StackSections();
}

void PropPopPanelCtrl::ShowGear(const WealthVo& gear) {
  const auto itemVo = gear.getItemVo();
  if (!itemVo) return;
  const auto name = StcMgr::getLanguageVo(itemVo->name);
  Label_Name.setText(name ? name->text.text() : "name");
  UIInterface::SetSpriteName(Sprite_item, "items", concat(itemVo->icon));
  ShowQuality(Label_Name, itemVo->quality);
  ShowQuality(Sprite_Quality, itemVo->quality);

  const bool isTreasure =
      itemVo->kind == BagConsts::TREASUE_ATTACK || itemVo->kind == BagConsts::TREASUE_DEFEND;
  // Both the data and the kind must fit. Gear that matches neither branch keeps its name, icon and
  // quality colour but loses the whole scroll area.
  if (gear.item && itemVo->kind <= BagConsts::EQUIP_KIND_MAX) {
    ShowEquipment(*gear.item, *itemVo);
  } else if (gear.treasure && isTreasure) {
    ShowTreasure(*gear.treasure, *itemVo);
  } else {
    ScrollView_infos.setActive(false);
  }
}

void PropPopPanelCtrl::ShowEquipment(const proto::Item& item, const StcItemVo& itemVo) {
  Label_Fight.setText(concat(LocaleMgr::getStr(Text::GearFightValue), ' ', item.ability()));
  Label_type.setText(LocaleMgr::getStr(Text::EquipmentSetPrefix) + kindName(itemVo));
  Fill<Item_WeaponProp>(Sprite_basic,
                        rowsOf(GearDetails::strengthening(item, itemVo), Text::GearStrengthLevel, bonusText));
  Fill<Item_Jinglian>(Sprite_jinglian,
                      rowsOf(GearDetails::refining(item), Text::GearRefiningLevel, signedText));
  Fill<Item_Shengxing>(Sprite_Shengxing, rowsOf(GearDetails::stars(item), 0, starText));
}

void PropPopPanelCtrl::ShowTreasure(const proto::BaoWu& treasure, const StcItemVo& itemVo) {
  Label_type.setText(kindName(itemVo));
  // These two titles replace the equipment titles that Init has already set, so ShowGear has to
  // run after them.
  Label_jinglian.setText(LocaleMgr::getStr(Text::GearRandomAttributes));
  Label_Shengxing.setText(LocaleMgr::getStr(Text::GearEngraving));
  Fill<Item_WeaponProp>(
      Sprite_basic, rowsOf(GearDetails::treasureBase(treasure, itemVo), Text::GearStrengthLevel, bonusText));
  Fill<Item_Jinglian>(Sprite_jinglian, rowsOf(GearDetails::treasureRandom(treasure), 0, rateText));
  Fill<Item_Shengxing>(Sprite_Shengxing, rowsOf(GearDetails::engraving(treasure), 0, rateText));
}

template <class Item>
void PropPopPanelCtrl::Fill(const host::Sprite& frame, const std::optional<Rows>& rows) {
  frame.setActive(rows.has_value());
  if (!rows) return;
  for (const Row& row : *rows) {
    const auto item = CreateItem<Item>();
    item.Label_propValue.setText(row.value);
    // The height is read after the text is set, since the text decides how many lines there are.
    // With a name 60 high and cells of 25, 2.4 rounds up to 3 cells, so two empty items follow the
    // filled one.
    item.Label_propName.setText(row.name);
    // Empty rows make room for a name of several lines.
    const auto cells = static_cast<int>(std::ceil(item.Label_propName.height() / Grid_basic.cellHeight()));
    for (int cell = 1; cell < cells; ++cell) CreateItem<Item>();
  }
}

// A hidden section keeps the room of its title.
void PropPopPanelCtrl::StackSections() {
  // The count includes the empty items that Fill adds. Four items with cells of 30 give 35 + 4 *
  // 30 = 155. The cell height of Grid_basic is used for both grids.
  const auto heightOf = [this](const host::Grid& grid) {
    return kTitleHeight + static_cast<double>(grid.children().size()) * Grid_basic.cellHeight();
  };
  Sprite_jinglian.setY(Sprite_basic.y() - heightOf(Grid_basic));
  // This starts from the y set just above, so the two lines cannot change places.
  Sprite_Shengxing.setY(Sprite_jinglian.y() - heightOf(Grid_jinglian));
}

}  // namespace client
