/*
 * Plays through the home screen by tapping its tabs, header and settings, and checks the screens,
 * texts and sounds that follow. The tests feed the player's data in through the model or as
 * received records, and the shared helpers open the two panels and read whether a tab is lit. The
 * settings test also restarts the client, to see that the choices last.
 */
#include "client/Common/functions.h"
#include "client/Model/Player/PlayerModel.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Home : public rig::ClientTest {
 protected:
  void OpenHome() {
    Open(CtrlNames::BottomIconPanel);
    Open(CtrlNames::HeadPanel);
  }

  bool IsLit(const std::string& tab) const {
    return WidgetAt("BottomIconPanel/" + tab).as<host::Toggle>().value();
  }
};

TEST_F(Home, TabsSwitchScreensExceptThoseThatLeadNowhere) {
  OpenHome();
  Tap("BottomIconPanel/Toggle_role");
  Tap("BottomIconPanel/Toggle_mall");
  EXPECT_TRUE(Shown("FloatUI"));
  EXPECT_TRUE(IsLit("Toggle_role") && !IsLit("Toggle_mall"));
  // Neither tap made a sound: the first was on the tab already lit, and the second led nowhere and
  // left the old tab lit.
  EXPECT_THAT(sound.played, IsEmpty());

  Tap("BottomIconPanel/Toggle_fun");
  EXPECT_TRUE(Shown("GamePlayPanel"));
  Tap("BottomIconPanel/Toggle_activity");
  EXPECT_FALSE(Shown("GamePlayPanel") || Shown("HeadPanel"));
  Tap("BottomIconPanel/Toggle_friend");
  EXPECT_TRUE(IsLit("Toggle_activity"));
  Tap("BottomIconPanel/Toggle_role");
  EXPECT_TRUE(Shown("HeadPanel"));
  // Three sounds for the three real switches, to fun, activity and back to role. The tap on friend
  // adds none.
  EXPECT_THAT(sound.played, ElementsAre("sound/change_tab", "sound/change_tab", "sound/change_tab"));
}

TEST_F(Home, AModeOpensAtExactlyItsLevel) {
  PlayerModel::get().level = 30;
  Open(CtrlNames::GamePlayPanel);
  // At level 30 the mode at index 1 still waits for level 40, so it carries a label and is
  // disabled. The one at index 3 has no label and is enabled.
  EXPECT_THAT(TextsOf("GamePlayPanel/Label_IsOpen"),
              ElementsAre("", "Opens at Lv.40", "", "", "Opens at Lv.55", "Opens at Lv.60"));
  EXPECT_TRUE(Enabled("GamePlayPanel/Item_BtnFunc[3]"));
  EXPECT_FALSE(Enabled("GamePlayPanel/Item_BtnFunc[1]"));
}

TEST_F(Home, TheHeaderFollowsTheEditionsCurrencies) {
  // The switch to the China edition is not undone within the loop, so that edition has to come
  // second.
  for (const bool china : {false, true}) {
    if (china) UseChinaEdition();
    PlayerModel::get().name = "[b]Ann";
    Receive(CMD::PLAYER_DATA_NOTIFY,
            concat("info { lv: 7 vip: ", china ? 9 : 10, " ability: 9007199254740993 }"));
    OpenHome();
    // Sent after the panels have opened, so the header must update itself. Each count equals its
    // kind, so the digits tell which currency was read: 3 and 4 in one edition, 4 and 9 in the
    // other.
    Receive(CMD::PLAYER_DATA_NOTIFY,
            "source { kind: 3 count: 3 } source { kind: 4 count: 4 } source { kind: 9 count: 9 }");
    EXPECT_EQ(TextOf("HeadPanel/Label_Diamond") + TextOf("HeadPanel/Label_Gold"), china ? "49" : "34");
    // A level of 10 needs two digit sprites, v_1 and v_0. For 9 the second sprite has to be empty.
    EXPECT_EQ(SpriteOf("HeadPanel/Sprite_Vnumber") + SpriteOf("HeadPanel/Sprite_Vnumber1"),
              china ? "v_9" : "v_1v_0");
    EXPECT_EQ(TextOf("HeadPanel/Label_Name"), "Lv.7 [b]Ann");
    EXPECT_THAT(TextOf("HeadPanel/Label_battle"), testing::EndsWith(" 9007199254740993"));
    Tap("HeadPanel/Button_Biannian");
  }
  EXPECT_THAT(openedPages, ElementsAre("http://data.test/data", "http://cn-data.test/gamedata"));
}

TEST_F(Home, TheSwitchesActAtOnceAndLastToTheNextRun) {
  OpenHome();
  Tap("HeadPanel/Sprite_HeadIcon");
  EXPECT_EQ(sound.music, "");
  Tap("SettingPanel/Toggle_Music");
  Tap("SettingPanel/Toggle_Music");
  EXPECT_EQ(sound.music, "sound/bg");
  Tap("SettingPanel/Toggle_Sound");
  // A tap on a label inside the popup must leave it open, unlike the tap on the background that
  // follows.
  Tap("SettingPanel/Label_Sound");
  EXPECT_TRUE(Shown("SettingPanel"));
  TapAt(0, -510);  // the tab bar lies there, beneath the popup's background
  EXPECT_FALSE(Shown("SettingPanel"));
  Tap("HeadPanel/Sprite_HeadIcon");
  Tap("SettingPanel");
  EXPECT_FALSE(Shown("SettingPanel"));

  // Emptied by hand, so that only the new client can have started the music found below.
  sound.music = "";
  Restart();
  OpenHome();
  EXPECT_EQ(sound.music, "sound/bg");
  // Sound was switched off in the previous run, so this request must play nothing.
  PlaySound(SoundConst::BUTTON_CLICK);
  EXPECT_THAT(sound.played, IsEmpty());
}

}  // namespace
}  // namespace client
