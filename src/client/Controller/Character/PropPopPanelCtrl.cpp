#include "client/Controller/Character/PropPopPanelCtrl.h"

#include <cmath>

#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Controller/Character/QualityColor.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Stc/StcMgr.h"
#include "client/View/Base/UIInterface.h"

namespace client {
namespace Text {
constexpr int BasicAttributes = 998000158;
constexpr int Refining = 999001011;
constexpr int Stars = 999001013;
constexpr int RandomAttributes = 999000182;
constexpr int Engraving = 999001105;
constexpr int EquipmentKindPrefix = 10220006;
constexpr int GearFightValue = 10601002;
}  // namespace Text

namespace {

constexpr double kTitleHeight = 35;

std::string kindName(const StcItemVo& item) {
  return LocaleMgr::getStr(LocaleConsts::CARDINAL_ITEM_KIND + item.kind);
}

}  // namespace

void PropPopPanelCtrl::Init() {
  OnTap(GetSelfGameObj(), &PropPopPanelCtrl::Close);
  OnTap(Button_Close, &PropPopPanelCtrl::Close);
  Label_PanelTitle.setText("Details");
  Label_basic.setText(LocaleMgr::getStr(Text::BasicAttributes));
  Label_jinglian.setText(LocaleMgr::getStr(Text::Refining));
  Label_Shengxing.setText(LocaleMgr::getStr(Text::Stars));
  if (slot_.wealthVo) ShowGear(*slot_.wealthVo);
  StackSections();
}

void PropPopPanelCtrl::ShowGear(const WealthVo& gear) {
  const auto itemVo = gear.getItemVo();
  if (!itemVo) return;
  const auto name = StcMgr::getLanguageVo(itemVo->name);
  Label_Name.setText(name ? name->text : "name");
  UIInterface::SetSpriteName(Sprite_item, "items", concat(itemVo->icon));
  ShowQuality(Label_Name, itemVo->quality);
  ShowQuality(Sprite_Quality, itemVo->quality);

  const bool isTreasure =
      itemVo->kind == BagConsts::TREASUE_ATTACK || itemVo->kind == BagConsts::TREASUE_DEFEND;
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
  Label_type.setText(LocaleMgr::getStr(Text::EquipmentKindPrefix) + kindName(itemVo));
  Fill<Item_WeaponProp>(Sprite_basic, GearDetails::strengthening(item, itemVo));
  Fill<Item_Jinglian>(Sprite_jinglian, GearDetails::refining(item));
  Fill<Item_Shengxing>(Sprite_Shengxing, GearDetails::stars(item));
}

void PropPopPanelCtrl::ShowTreasure(const proto::BaoWu& treasure, const StcItemVo& itemVo) {
  Label_type.setText(kindName(itemVo));
  Label_jinglian.setText(LocaleMgr::getStr(Text::RandomAttributes));
  Label_Shengxing.setText(LocaleMgr::getStr(Text::Engraving));
  Fill<Item_WeaponProp>(Sprite_basic, GearDetails::treasureBase(treasure, itemVo));
  Fill<Item_Jinglian>(Sprite_jinglian, GearDetails::treasureRandom(treasure));
  Fill<Item_Shengxing>(Sprite_Shengxing, GearDetails::engraving(treasure));
}

template <class Item>
void PropPopPanelCtrl::Fill(const host::Sprite& frame, const GearDetails::Section& section) {
  frame.setActive(section.has_value());
  if (!section) return;
  for (const GearDetails::Row& row : *section) {
    const auto item = CreateItem<Item>();
    item.Label_propValue.setText(row.value);
    item.Label_propName.setText(row.name);
    // Empty rows make room for a name of several lines.
    const auto cells = static_cast<int>(std::ceil(item.Label_propName.height() / Grid_basic.cellHeight()));
    for (int cell = 1; cell < cells; ++cell) CreateItem<Item>();
  }
}

// A hidden section keeps the room of its title.
void PropPopPanelCtrl::StackSections() {
  const auto heightOf = [this](const host::Grid& grid) {
    return kTitleHeight + static_cast<double>(grid.children().size()) * Grid_basic.cellHeight();
  };
  Sprite_jinglian.setY(Sprite_basic.y() - heightOf(Grid_basic));
  Sprite_Shengxing.setY(Sprite_jinglian.y() - heightOf(Grid_jinglian));
}

}  // namespace client
