/*
 * Fills the alert from its parameters; OK runs the caller's callback and then closes the alert,
 * while the close button closes it without calling back.
 */
#include "client/Controller/Popup/AlertPanelCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Popup.h"
#include "client/Common/functions.h"

namespace client {

void AlertPanelCtrl::Init() {
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::AlertTitle));
  Label_btn.setText(LocaleMgr::getStr(Text::OK));
  Label_Content.setText(params_.content);
  Button_Close.setActive(params_.hasClose);
  OnTap(Button_Close, &Self::DoClose);
  OnTap(Button_OK, &Self::DoCallBack);
}

void AlertPanelCtrl::DoCallBack() {
  // An alert without a callback is valid: OK then just closes it.
  if (params_.callBack) params_.callBack();
  DoClose();
}

void AlertPanelCtrl::DoClose() {
  Close();
  PlaySound(SoundConst::CLOSE_UI);
}

}  // namespace client
