/*
 * Fills the header from the player model and keeps its two currency amounts up to date. Init
 * starts the music if it is stored as on and subscribes to wealth changes; OnShow fills in the
 * rest and calls wealthChange itself for the first amounts. AppConst::isCN decides both which
 * currencies are drawn and which data site a tap opens.
 */
#include "client/Controller/Home/HeadPanelCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Home.h"
#include "client/Common/functions.h"
#include "client/EventTypes.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Player/PlayerModel.h"
#include "host/Markup.h"

namespace client {
namespace {

constexpr std::uint32_t kLevelYellow = 0xffe807;
// Keeps the level within the two digits that ShowVipLevel has sprites for.
constexpr int kHighestVipDrawn = 19;

// Ties a kind, by which the player model is asked for the amount, to the sprite drawn beside it.
struct Currency {
  int kind;
  const char* symbol;
};
constexpr Currency kDiamond{WealthConsts::DIAMOND, "coin_diamond"};
constexpr Currency kBoundDiamond{WealthConsts::DIAMOND_BIND, "coin_bound_diamond"};
constexpr Currency kGoldenDiamond{WealthConsts::GOLDEN_DIAMOND, "coin_golden_diamond"};

void show(const Currency& currency, const host::Sprite& symbol, const host::Label& amount) {
  symbol.setSpriteName(currency.symbol);
  amount.setText(concat(PlayerModel::get().GetWealthValue(currency.kind)));
}

}  // namespace

void HeadPanelCtrl::Init() {
  if (PlayerPrefs().number(PlayerPrefsConst::Music) == 1) PlayMusic(true);
  Listen(EventTypes::WealthChangeEvent, &Self::wealthChange);
}

void HeadPanelCtrl::OnShow() {
  const PlayerModel& player = PlayerModel::get();
  // The label reads markup, as the coloured level shows, so the name is escaped; otherwise tags
  // within it would take effect.
  Label_Name.setText(strings::colorText(concat("Lv.", player.level, ' '), kLevelYellow) +
                     host::escapeMarkup(player.name));
  wealthChange();
  Label_BianNianShi.setText(LocaleMgr::getStr(Text::DataSite));
  Label_battle.setText(concat(LocaleMgr::getStr(Text::TotalPower), ' ', player.totalFightValue));
  OnTap(Button_Biannian, &Self::ShowBianNian);
  OnTap(Sprite_HeadIcon, &Self::ShowSetting);
  ShowVipLevel(std::clamp(player.vipNum, 0, kHighestVipDrawn));
  Sprite_HeadIcon.setSpriteName(player.sex == 1 ? "head_man" : "head_woman");
}

// Level 7 puts v_7 in the first sprite and leaves the second unnamed; 19 gives v_1 and v_9. A
// minus sign would be taken for a digit and a third digit would be lost, hence the clamp in
// OnShow.
void HeadPanelCtrl::ShowVipLevel(int level) {
  const std::string digits = concat(level);
  Sprite_Vnumber.setSpriteName(concat("v_", digits.front()));
  Sprite_Vnumber1.setSpriteName(digits.size() > 1 ? concat("v_", digits.back()) : "");
}

void HeadPanelCtrl::wealthChange() {
  // Bound diamonds appear in both pairs but change place: first when isCN holds, second when it
  // does not.
  show(AppConst::isCN() ? kBoundDiamond : kDiamond, Sprite_DiamondIcon, Label_Diamond);
  show(AppConst::isCN() ? kGoldenDiamond : kBoundDiamond, Sprite_GoldIcon, Label_Gold);
}

void HeadPanelCtrl::ShowBianNian() {
  const host::Settings::Services& services = settings().services;
  const std::string& site = AppConst::isCN() ? services.cnDataSite : services.dataSite;
  // Without an address only the bare path would be left to open.
  if (site.empty()) return logWarn("The data site's address is not set");
  NativeBridge().AndroidOpenURL(site + (AppConst::isCN() ? "/gamedata" : "/data"));
}

void HeadPanelCtrl::ShowSetting() { UIManager::ShowUI(CtrlNames::SettingPanel); }

}  // namespace client
