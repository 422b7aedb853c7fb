/*
 * Sends a debug login when the screen shows and again on each tap, then loads the player data and
 * opens the main panels.
 */
#include "client/Controller/Login/LocalLoginCtrl.h"

#include "client/Logic/UIManager.h"
#include "client/Model/InitData.h"
#include "client/Model/Login/LoginRequest.h"
#include "proto/login.pb.h"

namespace client {

void LocalLoginCtrl::OnShow() {
  Listen(CMD::ONLINE_SCENE_NOTIFY, &LocalLoginCtrl::OnLogin);
  OnTap(Button_Login, sendDebugLoginRequest);
  sendDebugLoginRequest();
}

void LocalLoginCtrl::OnLogin(const proto::OnlineSceneNotify& scene) {
  // Without a character the screen simply stays, and the button can send the request again.
  if (scene.sceneid() == kNoCharacterScene) return;
  Hold(InitData::Init([] {
    UIManager::ShowUI(CtrlNames::RolePanel);
    UIManager::ShowUI(CtrlNames::BottomIconPanel);
    UIManager::ShowUI(CtrlNames::HeadPanel);
  }));
}

}  // namespace client
