// The screen names. A name picks the controller, the view and the asset, and knows what the screen is
// opened with.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct NoParams {};

template <class ParamsT = NoParams>
struct ScreenName {
  using Params = ParamsT;
  std::string_view text;
};

struct WealthVo;
struct ExchangeParams;
struct LoginAccount;
struct EquipSlot;

struct AlertParams {
  std::string content;
  std::function<void()> callBack;
  bool hasClose = false;
};

namespace CtrlNames {

// The login road. LoginStart with "1" initialises the socket anew; ChoosePTPop takes what follows the choice.
inline constexpr ScreenName<std::string> LoginStart{"LoginStart"};
inline constexpr ScreenName<std::function<void()>> ChoosePTPop{"ChoosePTPop"};
inline constexpr ScreenName<LoginAccount> LoginGO{"LoginGO"};
inline constexpr ScreenName<> UpdatePanel{"UpdatePanel"};
inline constexpr ScreenName<> LocalLogin{"LocalLogin"};

// Home
inline constexpr ScreenName<> HeadPanel{"HeadPanel"};
inline constexpr ScreenName<> BottomIconPanel{"BottomIconPanel"};
inline constexpr ScreenName<> GamePlayPanel{"GamePlayPanel"};
inline constexpr ScreenName<> SettingPanel{"SettingPanel"};
inline constexpr ScreenName<> SystemNoticePanel{"SystemNoticePanel"};
inline constexpr ScreenName<> PanelTest{"PanelTest"};
inline constexpr ScreenName<> Version2{"Version2"};

// Shared popups
inline constexpr ScreenName<AlertParams> AlertPanel{"AlertPanel"};
inline constexpr ScreenName<std::vector<WealthVo>> BonusPop{"BonusPop"};
inline constexpr ScreenName<std::string> FloatUI{"FloatUI"};
inline constexpr ScreenName<WealthVo> TipItemPanel{"TipItemPanel"};

// The character
inline constexpr ScreenName<> RolePanel{"RolePanel"};
inline constexpr ScreenName<EquipSlot> PropPopPanel{"PropPopPanel"};
inline constexpr ScreenName<> HorsePop{"HorsePop"};
inline constexpr ScreenName<> FashionPopNew{"FashionPopNew"};
inline constexpr ScreenName<> FashionPop{"FashionPop"};
inline constexpr ScreenName<> FashionPreviewPop{"FashionPreviewPop"};

// Rewards and events. SignPanel, like every screen of the modes grid, is opened with a feature id.
inline constexpr ScreenName<int> SignPanel{"SignPanel"};
inline constexpr ScreenName<> ActivityPanel{"ActivityPanel"};
inline constexpr ScreenName<> ActivityProgressPanel{"ActivityProgressPanel"};
inline constexpr ScreenName<ExchangeParams> ActivityExchangePop{"ActivityExchangePop"};

// Sweeps and mining. SweepPanel has neither view nor controller.
inline constexpr ScreenName<int> SweepHeroTrialPanel{"SweepHeroTrialPanel"};
inline constexpr ScreenName<int> SweepAbyssPanel{"SweepAbyssPanel"};
inline constexpr ScreenName<int> SweepPetAwakenRoadPanel{"SweepPetAwakenRoadPanel"};
inline constexpr ScreenName<int> SweepArenaPanel{"SweepArenaPanel"};
inline constexpr ScreenName<int> MinedPanel{"MinedPanel"};
inline constexpr ScreenName<> SweepPanel{"SweepPanel"};

// Chat
inline constexpr ScreenName<> GameChatWindow{"GameChatWindow"};
inline constexpr ScreenName<> GameChatRender{"GameChatRender"};

}  // namespace CtrlNames
}  // namespace client
