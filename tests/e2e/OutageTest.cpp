#include "e2e/EndToEnd.h"

namespace e2e {

using Outage = EndToEnd;

TEST_F(Outage, AServerThatDiesDuringASweepAndComesBackLeadsToANewLogin) {
  Player& player = LogIn();
  player.play(R"(
    tap BottomIconPanel/Toggle_fun
    tap GamePlayPanel/Item_BtnFunc[3]
    wait SweepAbyssPanel/Label_Content 16/16
    tap SweepAbyssPanel/Button_OK
    wait SweepAbyssPanel/Item_Render[1])");

  ToggleGameServer();
  // The loss itself, the retry at once, and the first retry that had to wait.
  player.waitForLog("OnException", 3);
  EXPECT_FALSE(player.shows("AlertPanel"));
  ToggleGameServer();

  player.play(R"(
    wait AlertPanel/Label_Content log in
    tap AlertPanel/Button_OK
    gone SweepAbyssPanel
    wait LoginStart/Label_ChangeAccout [demo]
    tap LoginStart/Button_Start
    tap LoginGO/Button_Start
    wait HeadPanel/Label_Name Aldric
    tap BottomIconPanel/Toggle_fun
    tap GamePlayPanel/Item_BtnFunc[3]
    wait SweepAbyssPanel/Label_Content /16)");
}

}  // namespace e2e
