#include "client/Controller/defineUI.h"

#include "client/Logic/UIManager.h"

// The login road
#include "client/Controller/Login/ChoosePTPopCtrl.h"
#include "client/Controller/Login/LoginStartCtrl.h"
#include "client/Controller/Login/UpdatePanelCtrl.h"

// Home

// Shared popups
#include "client/Controller/Popup/AlertPanelCtrl.h"
#include "client/Controller/Popup/FloatUICtrl.h"

// The character

// Rewards and events

// Sweeps and mining

// Chat

namespace client {

void defineUI(UIManager& screens) {
  // The login road
  screens.Define<LoginStartCtrl>(CtrlNames::LoginStart);
  screens.Define<ChoosePTPopCtrl>(CtrlNames::ChoosePTPop);
  screens.Define<UpdatePanelCtrl>(CtrlNames::UpdatePanel);

  // Home

  // Shared popups
  screens.Define<AlertPanelCtrl>(CtrlNames::AlertPanel);
  screens.Define<FloatUICtrl>(CtrlNames::FloatUI);

  // The character

  // Rewards and events

  // Sweeps and mining

  // Chat
}

}  // namespace client
