/*
 * Runs the way from the server list to home, or back to the first screen, once for each edition.
 * The account handed to LogIn or SignIn decides what the player meets.
 */
#include "e2e/EndToEnd.h"

namespace e2e {

class Login : public EndToEnd, public testing::WithParamInterface<const char*> {
 protected:
  // The edition has to be set before a test logs in, since the sandbox is already running by then.
  void SetUp() override { StartSandbox({"--edition", GetParam()}); }
};

INSTANTIATE_TEST_SUITE_P(Editions, Login, testing::Values("international", "china"),
                         [](const auto& edition) { return edition.param; });

TEST_P(Login, DemoReachesHomeWithEveryModeOpen) {
  Player& player = LogIn("demo");
  player.play(R"(
    wait HeadPanel/Label_Name Aldric
    tap BottomIconPanel/Toggle_fun
    wait GamePlayPanel/Item_BtnFunc[5]
    wait SystemNoticePanel/Label_Notice)");
  EXPECT_EQ(player.ask("get GamePlayPanel/Item_BtnFunc[5]").at("enabled"), true);
}

TEST_P(Login, NoviceSeesLockedModes) {
  Player& player = LogIn("novice");
  player.play(R"(
    tap BottomIconPanel/Toggle_fun
    wait GamePlayPanel/Item_BtnFunc[0]/Label_IsOpen 5)");
  EXPECT_EQ(player.ask("get GamePlayPanel/Item_BtnFunc[0]").at("enabled"), false);
}

TEST_P(Login, NobodyIsLedBack) {
  // SignIn stops at the server list; LogIn would go on to home, which this account does not reach.
  Player& player = SignIn("nobody");
  EXPECT_EQ(player.spriteOf("LoginGO/Sprite_txt"), "txt_back");
  player.play(R"(
    tap LoginGO/Button_Start
    wait LoginStart)");
}

// After the alert the first screen still knows the account, so two taps on Start are enough to
// reach the character of the default slot.
TEST_P(Login, ACharacterThatIsGoneLeadsBackToTheFirstScreen) {
  SignIn("demo").play(R"(
    tap LoginGO/Item_ServerList*[3]
    tap LoginGO/Button_Start
    tap AlertPanel/Button_OK
    wait LoginStart/Label_ChangeAccout [demo]
    tap LoginStart/Button_Start
    tap LoginGO/Button_Start
    wait HeadPanel/Label_Name Aldric)");
}

}  // namespace e2e
