/*
 * Drives the first screen as a player would and checks the driver's own answers there; steps that
 * must succeed go through play, and answers to be examined come from ask.
 */
#include "e2e/EndToEnd.h"

namespace e2e {

using FirstScreen = EndToEnd;

TEST_F(FirstScreen, APlayerPicksAPlatformAndSignsIn) {
  Player& player = NewPlayer();
  player.play("wait ChoosePTPop/Label_PanelTitle Choose");
  // The platform popup still lies over the button, so this tap must be refused. It goes through
  // ask because a failing command in play would end the test.
  EXPECT_THAT(player.ask("tap LoginStart/Button_Start").value("error", ""), testing::HasSubstr("covered"));
  player.play(R"(
    tap ChoosePTPop/Button_FB
    type SignInSheet/Input_Account 云中 novice
    tap SignInSheet/Button_SignIn
    gone SignInSheet
    wait LoginStart/Label_ChangeAccout [云中 novice] Logined)");
  EXPECT_EQ(player.textOf("LoginStart/Label_button"), "Enter");
}

TEST_F(FirstScreen, TheDriverDescribesObjectsAndRecords) {
  Player& player = NewPlayer();
  const auto objects = player.ask("tree").at("objects");
  ASSERT_FALSE(objects.empty());
  for (const auto& object : objects) {
    // A path from the listing must lead back to an object with the same rect.
    EXPECT_EQ(player.ask("get " + object.at("path").get<std::string>()).at("rect"), object.at("rect"));
  }
  EXPECT_EQ(player.ask("record static_item 11110").at("fields").at(1),
            nlohmann::json::array({"name", 201001}));
  for (const char* command :
       {"dance", "record static_item 05", "open SweepPanel", "get Nothing", "sleep soon"}) {
    EXPECT_EQ(player.ask(command).at("ok"), false) << command;
  }
}

}  // namespace e2e
