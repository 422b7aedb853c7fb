/*
 * Each button settles on one login type, which is stored in the client configuration before the
 * opener's callback runs and the popup closes.
 */
#include "client/Controller/Login/ChoosePTPopCtrl.h"

#include "client/ClientConfig.h"

namespace client {

void ChoosePTPopCtrl::Init() {
  OnTap(Button_MRV, &ChoosePTPopCtrl::ChooseMRV);
  OnTap(Button_FB, &ChoosePTPopCtrl::ChooseFaceBook);
  Label_PanelTitle.setText("Choose");
  Label_tips.setText(
      "Facebook Login applies to players that access the game from Facebook Games platform. If you logged "
      "into the game from the Mirovane site using your Facebook account, please select Mirovane Login.");
}

void ChoosePTPopCtrl::ChooseMRV() { Choose(host::LoginType::Mirovane); }
void ChoosePTPopCtrl::ChooseFaceBook() { Choose(host::LoginType::Facebook); }

void ChoosePTPopCtrl::Choose(host::LoginType type) {
  ClientConfig::get().chooseType = type;
  // LoginStartCtrl passes its CallInit here, which reads chooseType at once, so the type must
  // already be stored.
  if (callBack_) callBack_();
  Close();
}

}  // namespace client
