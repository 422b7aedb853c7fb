/*
 * Shows one team slot at a time and steps through the slots with the arrows. OnShow and StepSlot
 * both lead to ShowHero, which copies the hero into the shared role models and then redraws the
 * figure, texts, attributes and gear. The figure is looked up through HeroList_ and nowHeroId_ and
 * not through the hero passed in, so those two must be set first. Taps on gear read the slot lists
 * that ShowHero stored last.
 */
#include "client/Controller/Character/RolePanelCtrl.h"

#include "client/Common/ArrayUtils.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Character.h"
#include "client/Common/functions.h"
#include "client/Controller/Character/QualityColor.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Fashion/FashionModel.h"
#include "client/Model/Hero/HeroInfoUtil.h"
#include "client/Model/Hero/RoleModels.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"
#include "client/View/Base/UIInterface.h"

namespace client {
namespace {

constexpr int kTopLevel = 120;
constexpr std::size_t kAttributePages = 2;
constexpr std::chrono::milliseconds kArrowLockTime{500};

struct Look {
  int64_t stcId;
  AvatarType type;
  std::optional<ModelId> wing;
};

// Only the lead hero wears the player's costume and wing.
Look lookOf(int64_t npcId) {
  Look look{npcId, AvatarType::Hero, std::nullopt};
  if (!HeroModel::get().isCurPlayerHeroByStcNpcId(npcId)) return look;
  const proto::PlayerInfo& player = *PlayerModel::get().playerinfo;
  // The costume replaces the hero's own body only if the item table has a row for it. The wing is
  // set in either case, so it can also go with the plain hero model.
  if (StcMgr::has<StcItemVo>(player.suit())) look = {player.suit(), AvatarType::Costume, std::nullopt};
  look.wing = PlayerAvatar::wingModelOf(player.wing());
  return look;
}

std::string levelText(const proto::HeroBaseInfo& hero) {
  // The lead hero's level is shown against the top level, such as 35/120, and another hero's as
  // Lv.35.
  if (HeroModel::get().isCurPlayerHeroByStcNpcId(hero.baseid())) return concat(hero.level(), '/', kTopLevel);
  return concat("Lv.", hero.level());
}

std::string gearLevelText(const WealthVo& gear) {
  if (gear.treasure) return concat(gear.treasure->level());
  // An item without a strength row, like a slot without gear, gives an empty text and not a zero.
  const auto strength = gear.item ? StcMgr::getEquipStrengthVo(gear.item->strengthid()) : std::nullopt;
  return strength ? concat(strength->level) : "";
}

// Every digit, where concat would turn to an exponent; never "-0".
std::string wholeNumberText(double value) {
  // A rounded -0 compares equal to 0, so the test below catches it and passes on a plain 0.
  const double whole = math::round(value);
  return strings::int64ToString(whole == 0 ? 0.0 : whole);
}

// Other code reads the current hero from RoleTeamModel, so both ids are set together here.
void noteShownHero(int64_t heroId, int64_t npcId) {
  RoleTeamModel::get().crtHeroId = heroId;
  RoleTeamModel::get().crtHeroNodeId = HeroModel::get().getHeroNodeId(npcId);
}

}  // namespace

void RolePanelCtrl::Init() {
  // The keys are the place numbers that the slots carry. ShowGear looks them up with at, which
  // throws for a number that is not in this table, so a new place needs an entry here.
  places_ = {{BagConsts::PLACE_WEAPON, {Sprite_ItemIcon1, Sprite_Quality1, Label_itemnum1}},
             {BagConsts::PLACE_CLOTH, {Sprite_ItemIcon2, Sprite_Quality2, Label_itemnum2}},
             {BagConsts::PLACE_CAP, {Sprite_ItemIcon3, Sprite_Quality3, Label_itemnum3}},
             {BagConsts::PLACE_TROUSERS, {Sprite_ItemIcon4, Sprite_Quality4, Label_itemnum4}},
             {BagConsts::TREASUE_ATTACK, {Sprite_ItemIcon8, Sprite_Quality8, Label_itemnum8}},
             {BagConsts::TREASUE_DEFEND, {Sprite_ItemIcon9, Sprite_Quality9, Label_itemnum9}}};
  for (const auto& [number, place] : places_) OnTap(place.icon, [this, number] { OnGearTap(number); });
  OnTap(Button_PropLeft, &Self::FlipAttributePage);
  OnTap(Button_PropRight, &Self::FlipAttributePage);
  OnTap(Button_Left, [this] { StepSlot(-1); });
  OnTap(Button_Right, [this] { StepSlot(1); });
  OnTap(Sprite_Fashion, [] { UIManager::ShowUI(CtrlNames::FashionPopNew); });
  OnTap(Sprite_Horse, [] { UIManager::ShowUI(CtrlNames::HorsePop); });
  Label_Fashion.setText(LocaleMgr::getStr(Text::Costume));
  Label_Horse.setText(LocaleMgr::getStr(Text::Mount));
  Listen(Events::FashionChange, &Self::OnFashionChange);
}

void RolePanelCtrl::OnShow() {
  stage().clearAssets();
  // The list must be there before ShowHero runs, because ShowFigure indexes it by the shown slot.
  HeroList_ = HeroModel::get().getTeamHeroArr();
  ShowHero(PlayerModel::get().leadHero());
}

void RolePanelCtrl::StepSlot(int step) {
  EnableArrows(false);
  // The arrows come back after half a second whether or not the new figure has loaded. Holding the
  // subscription in a member keeps the timer tied to this panel.
  arrowLock_ = scheduler().after(kArrowLockTime, [this] { EnableArrows(true); });
  // The slot counts from 1, so it is moved to 0 for the remainder and back again. With five slots,
  // a step of -1 from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and a step of 1 from 5 gives 1. Adding the
  // team size keeps the left side of % from going negative.
  nowHeroId_ = (nowHeroId_ - 1 + step + HeroModel::kTeamSize) % HeroModel::kTeamSize + 1;
  PlaySound(SoundConst::BUTTON_CLICK);

  if (const proto::PanelBaseInfo* hero = shownSlotHero()) {
    noteShownHero(hero->id(), hero->baseid());
    ShowHero(HeroModel::get().getHeroInfo(hero->id()));
  } else {
    // The last hero stays on the screen.
    RoleInfoModel::get().heroInfo.reset();
    RoleTeamModel::get().crtHeroId = 0;
  }
}

void RolePanelCtrl::EnableArrows(bool enabled) {
  Button_Left.setEnabled(enabled);
  Button_Right.setEnabled(enabled);
}

void RolePanelCtrl::ShowHero(const proto::HeroInfo* hero) {
  if (!hero) return logWarn("heroInfo is nil ,check now");
  const proto::HeroBaseInfo& base = hero->baseinfo();
  noteShownHero(base.id(), base.baseid());
  RoleInfoModel::get().heroInfo = *hero;
  ShowFigure();
  HeroModel::get().onChangeOne(*hero);

  Label_SelectName.setText(HeroInfoUtil::getNameHasTupoLevel(base.baseid()));
  Label_SelectLevel.setText(levelText(base));
  // The base attributes come first, so they fill the first page before the fight attributes
  // follow.
  attributes_ = ArrayUtils::concat(HeroInfoUtil::toBasePropList(hero->prop()),
                                   HeroInfoUtil::toFightPropList(hero->prop()));
  ShowAttributes();
  equipDataAry_ = RoleTeamUtil::toEquipVoArr(hero->items(), base.baseid());
  treasureDataAry_ = RoleTeamUtil::toEquipBaoWuVoArr(hero->baowu(), base.baseid());
  ShowGear(equipDataAry_);
  ShowGear(treasureDataAry_);
}

void RolePanelCtrl::ShowAttributes() {
  const std::pair<host::Label, host::Label> rows[] = {{Label_n1, Label_v1}, {Label_n2, Label_v2},
                                                      {Label_n3, Label_v3}, {Label_n4, Label_v4},
                                                      {Label_n5, Label_v5}, {Label_n6, Label_v6}};
  // With six rows, page 0 starts at entry 0 and page 1 at entry 6, so entries from 12 on are not
  // reached. Nine attributes leave the last three rows of page 1 blank.
  std::size_t entry = propIndex_ * std::size(rows);
  for (const auto& [name, value] : rows) {
    const bool filled = entry < attributes_.size();
    name.setText(filled ? NPCPropConsts::getLocaleName(attributes_[entry].propId) : "");
    value.setText(filled ? wholeNumberText(attributes_[entry].oriValue) : "\t");
    ++entry;
  }
}

void RolePanelCtrl::FlipAttributePage() {
  // With two pages, a step left and a step right end on the same page, so both buttons can share
  // this method.
  propIndex_ = (propIndex_ + 1) % kAttributePages;
  ShowAttributes();
}

void RolePanelCtrl::ShowGear(const std::vector<EquipSlot>& slots) {
  for (const EquipSlot& slot : slots) {
    const GearPlace& place = places_.at(slot.place);
    // An empty slot is drawn as well, from a default WealthVo, so that the last hero's icon and
    // level do not stay behind.
    const WealthVo gear = slot.wealthVo.value_or(WealthVo{});
    const auto row = gear.getItemVo();
    UIInterface::SetSpriteName(place.icon, "items", row ? concat(row->icon) : "");
    ShowQuality(place.frame, row ? row->quality : 0);  // an empty place takes no colour from the last hero
    place.level.setText(gearLevelText(gear));
  }
}

void RolePanelCtrl::OnGearTap(int place) {
  for (const auto* slots : {&equipDataAry_, &treasureDataAry_}) {
    const EquipSlot* slot = ArrayUtils::findByAttr(*slots, &EquipSlot::place, place);
    // A slot without gear opens nothing.
    if (slot && slot->wealthVo) return UIManager::ShowUI(CtrlNames::PropPopPanel, *slot);
  }
}

// Returns null for an empty slot. The pointer leads into HeroList_, so it must not be kept once
// the list is replaced.
const proto::PanelBaseInfo* RolePanelCtrl::shownSlotHero() const {
  const auto& hero = HeroList_[nowHeroId_ - 1].heroData;
  return hero ? &*hero : nullptr;
}

void RolePanelCtrl::ShowFigure() {
  const proto::PanelBaseInfo* hero = shownSlotHero();
  // An empty slot leaves the figure as it was.
  if (!hero) return;
  Sprite_defaultBody.setActive(true);
  const Look look = lookOf(hero->baseid());
  avatar_.ShowModel(look.stcId, look.wing, look.type, [this] {
    Sprite_defaultBody.setActive(false);
    avatar_.InitWingAvatar(avatar_.wingId());
  });
}

void RolePanelCtrl::OnFashionChange() {
  // A redraw reads the suit and wing afresh through lookOf. The other slots are left alone.
  if (nowHeroId_ == 1) ShowFigure();
}

}  // namespace client
