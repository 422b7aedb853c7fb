/*
 * Registers the client's screens with the UIManager, tying each controller class to a name from
 * CtrlNames. The includes are grouped like the registrations below them, because a class has to be
 * declared before it can be handed to Define. The function keeps nothing itself: all it sets up
 * goes into the manager passed in.
 */
#include "client/Controller/defineUI.h"

#include "client/Logic/UIManager.h"

// The login road
#include "client/Controller/Login/ChoosePTPopCtrl.h"
#include "client/Controller/Login/LocalLoginCtrl.h"
#include "client/Controller/Login/LoginGOCtrl.h"
#include "client/Controller/Login/LoginStartCtrl.h"
#include "client/Controller/Login/UpdatePanelCtrl.h"

// Home
#include "client/Controller/Home/BottomIconPanelCtrl.h"
#include "client/Controller/Home/GamePlayPanelCtrl.h"
#include "client/Controller/Home/HeadPanelCtrl.h"
#include "client/Controller/Home/SettingPanelCtrl.h"
#include "client/Controller/Home/SpareScreens.h"
#include "client/Controller/Home/SystemNoticePanelCtrl.h"

// Shared popups
#include "client/Controller/Popup/AlertPanelCtrl.h"
#include "client/Controller/Popup/BonusPopCtrl.h"
#include "client/Controller/Popup/FloatUICtrl.h"
#include "client/Controller/Popup/TipItemPanelCtrl.h"

// The character
#include "client/Controller/Character/FashionPopNewCtrl.h"
#include "client/Controller/Character/HorsePopCtrl.h"
#include "client/Controller/Character/PropPopPanelCtrl.h"
#include "client/Controller/Character/RolePanelCtrl.h"

// Rewards and events
#include "client/Controller/Activity/ActivityExchangePopCtrl.h"
#include "client/Controller/Activity/ActivityPanelCtrl.h"
#include "client/Controller/Sign/SignPanelCtrl.h"

// Sweeps and mining
#include "client/Controller/Mining/MinedPanelCtrl.h"
#include "client/Controller/Sweep/SweepAbyssPanelCtrl.h"
#include "client/Controller/Sweep/SweepArenaPanelCtrl.h"
#include "client/Controller/Sweep/SweepHeroTrialPanelCtrl.h"
#include "client/Controller/Sweep/SweepPetAwakenRoadPanelCtrl.h"

// Chat
#include "client/Controller/Chat/GameChatRenderCtrl.h"
#include "client/Controller/Chat/GameChatWindowCtrl.h"

namespace client {

// In each line the name is the class name without its closing `Ctrl`, so LoginGOCtrl goes with
// LoginGO. Keep to this when adding a screen, and include the header that declares its class. No
// line uses the result of another.
void defineUI(UIManager& screens) {
  // The login road
  screens.Define<LoginGOCtrl>(CtrlNames::LoginGO);
  screens.Define<LocalLoginCtrl>(CtrlNames::LocalLogin);
  screens.Define<LoginStartCtrl>(CtrlNames::LoginStart);
  screens.Define<ChoosePTPopCtrl>(CtrlNames::ChoosePTPop);
  screens.Define<UpdatePanelCtrl>(CtrlNames::UpdatePanel);

  // Home
  screens.Define<HeadPanelCtrl>(CtrlNames::HeadPanel);
  screens.Define<BottomIconPanelCtrl>(CtrlNames::BottomIconPanel);
  screens.Define<GamePlayPanelCtrl>(CtrlNames::GamePlayPanel);
  screens.Define<SettingPanelCtrl>(CtrlNames::SettingPanel);
  screens.Define<SystemNoticePanelCtrl>(CtrlNames::SystemNoticePanel);
  // This class and the three after it have no header of their own name among the includes, so look
  // for them by class name rather than by file name.
  screens.Define<PanelTestCtrl>(CtrlNames::PanelTest);
  screens.Define<Version2Ctrl>(CtrlNames::Version2);
  screens.Define<FashionPopCtrl>(CtrlNames::FashionPop);
  screens.Define<FashionPreviewPopCtrl>(CtrlNames::FashionPreviewPop);

  // Shared popups
  screens.Define<BonusPopCtrl>(CtrlNames::BonusPop);
  screens.Define<TipItemPanelCtrl>(CtrlNames::TipItemPanel);
  screens.Define<AlertPanelCtrl>(CtrlNames::AlertPanel);
  screens.Define<FloatUICtrl>(CtrlNames::FloatUI);

  // The character
  screens.Define<RolePanelCtrl>(CtrlNames::RolePanel);
  screens.Define<PropPopPanelCtrl>(CtrlNames::PropPopPanel);
  screens.Define<HorsePopCtrl>(CtrlNames::HorsePop);
  // Not the same screen as FashionPop above: the two have separate classes and separate names, and
  // a caller has to pick the right one.
  screens.Define<FashionPopNewCtrl>(CtrlNames::FashionPopNew);

  // Rewards and events
  screens.Define<SignPanelCtrl>(CtrlNames::SignPanel);
  screens.Define<ActivityPanelCtrl>(CtrlNames::ActivityPanel);
  // This class, too, has no header of its own name in the list above.
  screens.Define<ActivityProgressPanelCtrl>(CtrlNames::ActivityProgressPanel);
  screens.Define<ActivityExchangePopCtrl>(CtrlNames::ActivityExchangePop);

  // Sweeps and mining
  screens.Define<SweepAbyssPanelCtrl>(CtrlNames::SweepAbyssPanel);
  // The sweep controllers share the SweepScreen base, and each passes its own sweep type to it in
  // its constructor. The registration therefore needs only the class and the name, and opening a
  // screen by its name settles which sweep it runs.
  screens.Define<SweepArenaPanelCtrl>(CtrlNames::SweepArenaPanel);
  screens.Define<SweepHeroTrialPanelCtrl>(CtrlNames::SweepHeroTrialPanel);
  screens.Define<SweepPetAwakenRoadPanelCtrl>(CtrlNames::SweepPetAwakenRoadPanel);
  screens.Define<MinedPanelCtrl>(CtrlNames::MinedPanel);

  // Chat
  screens.Define<GameChatWindowCtrl>(CtrlNames::GameChatWindow);
  screens.Define<GameChatRenderCtrl>(CtrlNames::GameChatRender);
}

}  // namespace client
