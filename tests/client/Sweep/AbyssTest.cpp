/*
 * Plays the server's side of the abyss sweep and checks which commands the climb sends, in what
 * order and after what pause. Each info answer describes a floor, and the sweep clears it, buys
 * buffs or opens chests, waits half a second and asks for the next info. The climb goes on until a
 * floor cannot be cleared or the top is reached. A stored JSON setting decides about buffs and
 * mystery boxes, and two tabs choose between the normal and the dark abyss.
 */
#include "client/Model/Sweep/AbyssRules.h"
#include "client/Sweep/SweepTest.h"
#include "wire/AbyssCommands.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using rig::Holds;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using wire::kAbyss;
using wire::kDarkAbyss;

class Abyss : public SweepTest {
 protected:
  Abyss() : SweepTest(CtrlNames::SweepAbyssPanel) {}

  void OpenWithSetting(std::string_view json) {
    // The network must be up before the setting is delivered, and the setting must be there before
    // the screen opens. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(Network::Start());
    Receive(CMD::SYSTEM_SETTINGS_NOTIFY, concat("all { id: 51 s: '", json, "' }"));
    OpenScreen();
    // Drops the opening's own requests, so that a test sees only what the climb sends.
    TakeSent();
  }
  void StandOn(int floor, std::string_view rest) {
    Receive(kAbyss.info, concat("currentlayer: ", floor, " canReachLayer: 10 ", rest));
  }
  static void SetDiamonds(int count) { PlayerModel::get().ChangeWealth(WealthConsts::DIAMOND, count); }
};

TEST_F(Abyss, ClimbsMonsterBuffAndChestFloorsUntilOneCannotBeCleared) {
  OpenScreen();
  StandOn(1, "tongguan: true monster {}");
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]10/10[-]");
  EXPECT_TRUE(Shown(In("Label_Help")));
  TapSweep();
  // 6073 is the opening's question. The tap adds the ranking reward and the clearing of the floor.
  EXPECT_THAT(TakeSent(), ElementsAre(6073, 6085, 6076));
  EXPECT_FALSE(Shown(In("Label_Help")));
  Receive(kAbyss.rankReward, "reward { dropType: 12 count: 100 }");
  Receive(kAbyss.clear, "reward { dropType: 12 count: 20 }");
  // The pause lasts exactly 500 ms, so one millisecond earlier nothing may be sent.
  Wait(499ms);
  EXPECT_THAT(Sent(kAbyss.info), IsEmpty());
  Wait(1ms);
  // After a monster floor the info request is empty, while after a buff or chest floor it carries
  // contiChanllge.
  EXPECT_THAT(Sent(kAbyss.info), ElementsAre(Holds("")));
  TakeSent();

  // The dearest affordable buff goes first. Of 45 stars, 30 buy id 2, and the 15 left skip the
  // price of 20 and buy id 1 for 10. Id 4 is already bought.
  StandOn(2, R"(nowstar: 45 buff { id: 1 param: 7 jiage: 10 } buff { id: 2 param: 8 jiage: 30 }
                buff { id: 3 jiage: 20 } buff { id: 4 jiage: 40 buy: true })");
  Receive(kAbyss.buyBuff, "nowstar: 15");
  Receive(kAbyss.buyBuff, "nowstar: 10");
  Wait(500ms);
  EXPECT_THAT(Sent(kAbyss.buyBuff), ElementsAre(Holds("id: 2 param: 8"), Holds("id: 1 param: 7")));
  EXPECT_THAT(Sent(kAbyss.info), ElementsAre(Holds("contiChanllge: true")));
  TakeSent();

  StandOn(5, "box: true");
  Receive(kAbyss.chest, "reward { dropType: 12 count: 140 }");
  Wait(500ms);
  EXPECT_THAT(Sent(kAbyss.info), ElementsAre(Holds("contiChanllge: true")));
  StandOn(6, "tongguan: false monster {}");
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(6086, 6073));
  // The buff floor brought no reward, so it has no block of its own.
  EXPECT_THAT(Captions(), ElementsAre("Yesterday's Ranking Reward", "Floor 1", "Floor 5"));
  EXPECT_EQ(Button(), "Completed");
  EXPECT_EQ(TextOf("FloatUI"), "No sweeps left.");
}

TEST_F(Abyss, OpensTheWantedMysteryBoxesOnlyWhenAllCanBePaid) {
  OpenWithSetting(R"({"needOpenBox": true, "openMysteryBoxCnt": 3})");
  // One diamond short of 40 + 60, so neither box is opened, not even the one for 40.
  SetDiamonds(99);  // the second and the third cost 40 and 60
  StandOn(5, "tongguan: true box: true num: 1");
  TapSweep();
  Receive(kAbyss.chest, "reward { dropType: 12 count: 140 }");
  Wait(500ms);
  EXPECT_THAT(TakeSent(), ElementsAre(6086, 6073));
  EXPECT_THAT(Captions(), IsEmpty());

  SetDiamonds(100);
  StandOn(10, "box: false num: 1");
  // Three boxes are wanted and num says one is done, so two are asked for.
  EXPECT_THAT(Sent(kAbyss.mysteryBoxes), ElementsAre(Holds("num: 2")));
  Receive(kAbyss.mysteryBoxes, "reward { dropType: 12 count: 5 }");
  EXPECT_THAT(Captions(), ElementsAre("Floor 10"));
  // The 140 from the chest on floor 5 was held back without a block and is merged with the 5 from
  // the mystery boxes.
  EXPECT_THAT(Amounts(), ElementsAre("145"));
}

TEST_F(Abyss, BuysOnlyTheListedOffersAndEndsAtTheTop) {
  OpenWithSetting(R"({"buyBuffArr": [1]})");
  // There are stars enough for both buffs, but only id 1 is in the setting's list.
  StandOn(2, "tongguan: true nowstar: 99 buff { id: 1 jiage: 10 } buff { id: 2 jiage: 30 }");
  TapSweep();
  Receive(kAbyss.buyBuff, "nowstar: 89");
  Wait(500ms);
  StandOn(3, "tongguan: true");
  EXPECT_THAT(Sent(kAbyss.buyBuff), ElementsAre(Holds("id: 1 param: 0")));
  EXPECT_THAT(TakeSent(), ElementsAre(6083, 6073));
  EXPECT_EQ(Remaining(), "Remaining: [ff3000]0/10[-]");
  EXPECT_EQ(Button(), "Completed");
}

TEST_F(Abyss, AMalformedSettingFallsBackOnTheDefaults) {
  // Text that is broken JSON, or valid JSON but no object, gives the defaults as a whole. An
  // object with values of the wrong type, as further down, falls back field by field, and its
  // unusable buyBuffArr turns the third field false.
  for (const char* text : {"", "{", "[1]", "7"})
    EXPECT_THAT(AbyssSetting::parse(text), FieldsAre(false, 0, true, IsEmpty())) << text;
  EXPECT_THAT(problems, Contains(HasSubstr("setting 51")));
  EXPECT_THAT(AbyssSetting::parse(R"({"needOpenBox": [], "openMysteryBoxCnt": "x", "buyBuffArr": 3})"),
              FieldsAre(false, 0, false, IsEmpty()));
  // Converting a double that the integer type cannot hold is undefined in C++, so a count this
  // large has to be caught before any cast.
  const auto absurd = AbyssSetting::parse(R"({"openMysteryBoxCnt": 1e300})");
  EXPECT_EQ(AbyssRules::mysteryBoxesToOpen(absurd, 0, INT64_MAX), 0);
}

TEST_F(Abyss, TheTabsChooseTheKindUntilTheSweepSettlesIt) {
  OpenScreen();
  StandOn(1, "tongguan: true monster {}");
  Tap(In("Sprite_Tab2"));
  // Neither the floor known so far nor a late reply belongs to the dark abyss.
  TapSweep();
  StandOn(1, "tongguan: true monster {}");
  EXPECT_THAT(TakeSent(), ElementsAre(6073, 10050, 10060));
  EXPECT_EQ(PlayerModel::get().babelStatus, BabelStatus::SHENYUAN_TYPE_NEW);
  EXPECT_FALSE(Enabled(In("Sprite_Tab1")));
  Receive(kDarkAbyss.info, "currentlayer: 1999 canReachLayer: 2010 tongguan: true monster {}");
  // The sweep has locked the tabs, so this tap sends nothing and only the clearing command
  // follows.
  Tap(In("Sprite_Tab1"));
  EXPECT_THAT(TakeSent(), ElementsAre(10052));

  Tap(In("Button_Close"));
  OpenScreen();
  // The chosen kind is kept in the player model and so outlives the screen.
  EXPECT_THAT(TakeSent(), ElementsAre(10050));
}

TEST_F(Abyss, ChinaHasNoDarkAbyss) {
  UseChinaEdition();
  // The stored kind says dark abyss, yet the edition must still ask for the normal one.
  PlayerModel::get().babelStatus = BabelStatus::SHENYUAN_TYPE_NEW;
  OpenScreen();
  EXPECT_FALSE(Shown(In("Trans_AbyssTabs")));
  EXPECT_THAT(TakeSent(), ElementsAre(6073));
}

TEST_F(Abyss, ThePauseStillLeavesTheFloorAfterTheScreenHasClosed) {
  OpenWithSetting("{}");
  // Without a nowstar there are no stars to spend, so the sweep goes straight into its pause.
  StandOn(2, "tongguan: true buff { jiage: 1 }");
  TapSweep();
  Tap(In("Button_Close"));
  Wait(500ms);
  EXPECT_THAT(Sent(kAbyss.info), ElementsAre(Holds("contiChanllge: true")));
  // The closed screen has left the floor but must not act on the answer.
  StandOn(3, "tongguan: true monster {}");
  EXPECT_THAT(TakeSent(), ElementsAre(6073));
}

// An info answer that nothing asked for, such as a doubled one, takes no second step of the climb.
TEST_F(Abyss, AnInfoThatNothingAwaitsTakesNoStep) {
  OpenWithSetting("{}");
  StandOn(2, "tongguan: true buff { jiage: 1 }");
  TapSweep();
  StandOn(2, "tongguan: true buff { jiage: 1 }");
  Wait(500ms);
  EXPECT_THAT(Sent(kAbyss.info), ElementsAre(Holds("contiChanllge: true")));
}

TEST_F(Abyss, WaitsOnAFloorWithoutARowAndIgnoresStrayAnswers) {
  OpenWithSetting(R"({"needOpenBox": true, "openMysteryBoxCnt": 2})");
  SetDiamonds(1000);
  // The smallest int has no row in the buff table. The lookup reports a problem and the sweep
  // stays where it is.
  StandOn(-2147483648, "tongguan: true monster {}");
  const auto answerWhatWasNotAsked = [this] {
    Receive(kAbyss.buyBuff, "nowstar: 3");
    Receive(kAbyss.clear, "reward { dropType: 12 count: 20 }");
    Receive(kAbyss.chest, "reward { dropType: 12 count: 140 }");
    Receive(kAbyss.mysteryBoxes, "reward { dropType: 12 count: 5 }");
    Succeed(kAbyss.clear);
    Wait(1s);
  };
  // The same stray answers come before and after the tap, since a running sweep could more easily
  // take one for its own.
  answerWhatWasNotAsked();
  TapSweep();
  answerWhatWasNotAsked();
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_THAT(Captions(), IsEmpty());
  EXPECT_EQ(Button(), "Sweeping...");
  EXPECT_THAT(problems, Contains(HasSubstr("static_nvshendian_buff")));
}

}  // namespace
}  // namespace client
