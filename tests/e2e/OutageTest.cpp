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

// The server was down when the player tapped Start; the player backed out and chose again, and the server
// came back meanwhile. The connection that the first Start asked for says nothing until the next Start.
TEST_F(Outage, AServerThatComesBackWhileThePlayerChoosesAgainLetsThePlayerIn) {
  Player& player = SignIn();
  ToggleGameServer();
  player.play("tap LoginGO/Button_Start");
  player.waitForLog("OnException", 2);
  player.play(R"(
    tap LoginGO/Button_back
    tap ChoosePTPop/Button_MRV
    wait LoginStart/Label_ChangeAccout [demo]
    tap LoginStart/Button_Start
    wait LoginGO/Button_Start)");
  ToggleGameServer();
  player.waitForLog("Game Server connected!!");
  EXPECT_EQ(QString::fromStdString(player.process().log()).count("PACK>> CMD:(1) "), 0);
  player.play(R"(
    tap LoginGO/Button_Start
    wait HeadPanel/Label_Name Aldric)");
  EXPECT_FALSE(player.shows("AlertPanel"));
}

}  // namespace e2e
