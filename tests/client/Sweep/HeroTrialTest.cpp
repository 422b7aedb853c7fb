/*
 * Plays the server's side of the hero trial sweep, from the counting to the last reward block. On
 * opening, the screen asks which trial types exist, then asks for the difficulties of one type at
 * a time. A tap after the counting sends one sweep per type, each after the answer to the one
 * before, and stacks the rewards in blocks. Several tests repeat, refuse, garble or delay an
 * answer, because each may count only for the question that awaits it.
 */
#include "client/Sweep/SweepTest.h"
#include "proto/trial.pb.h"
#include "wire/EC.h"

namespace client {
namespace {

using rig::Holds;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In the number lists below these commands appear as 7201, 7202 and 7207, in this order.
constexpr auto kInfo = CMD::HERO_PRACTICE_INFO;
constexpr auto kNode = CMD::HERO_PRACTICE_ENTER_NODE;
constexpr auto kSweep = CMD::HERO_PRACTICE_SAO_DANG;

class HeroTrial : public SweepTest {
 protected:
  HeroTrial() : SweepTest(CtrlNames::SweepHeroTrialPanel) {}

  // Types 100, 200 and so on, each with one challenge left at its first difficulty.
  void OpenWithTypes(int types) {
    // The answers must follow the screen's own order: opening, types, then one difficulty answer
    // per type. With 0 types the info message is empty and the counting ends at once.
    OpenScreen();
    std::string infos;
    for (int type = 1; type <= types; ++type)
      infos += concat("infos { typeid: ", type, "00 ChallengeTimes: 1 }");
    Receive(kInfo, infos);
    for (int type = 1; type <= types; ++type)
      Receive(kNode, concat("nanduinfos { id: ", type, "00 state: 1 }"));
    // Forgets the counting requests, so that tests see only what follows.
    TakeSent();
  }
};

TEST_F(HeroTrial, CountsTypeByTypeThenSweepsEachAtItsHighestBeatenDifficulty) {
  OpenScreen();
  EXPECT_EQ(TextOf(In("Label_PanelTitle")), "Hero Trial Sweep");
  EXPECT_THAT(TakeSent(), ElementsAre(7201));
  Receive(kInfo, R"(infos { typeid: 100 ChallengeTimes: 2 } infos { typeid: 200 ChallengeTimes: 0 }
                    infos { typeid: 300 ChallengeTimes: 3 } infos { typeid: 400 ChallengeTimes: 1 })");
  EXPECT_THAT(Sent(kNode), ElementsAre(Holds("nodeid: 100")));
  // State 1 marks a beaten difficulty, so 105 is chosen over 103, while 106 with state 2 does not
  // count.
  Receive(kNode,
          "nanduinfos { id: 105 state: 1 } nanduinfos { id: 106 state: 2 } nanduinfos { id: 103 state: 1 }");
  Receive(kNode, "nanduinfos { id: 203 state: 1 }");
  Receive(kNode, "nanduinfos { id: 300 state: 0 }");
  Receive(kNode, "nanduinfos { id: 499 state: 1 }");  // without a table row
  EXPECT_THAT(TakeSent(), ElementsAre(7202, 7202, 7202, 7202));
  // Type 100 has 2 challenges and type 400 has 1. Type 200 has none left and type 300 no beaten
  // difficulty. The total is three for each of the four types.
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]3/12[-]");
  EXPECT_THAT(Captions(), ElementsAre("Reward Preview"));
  EXPECT_THAT(Amounts(), ElementsAre("150000", "11"));

  TapSweep();
  // A second tap during the sweep must not send the same request twice.
  TapSweep();
  EXPECT_EQ(Button(), "Sweeping...");
  EXPECT_THAT(Captions(), IsEmpty());
  EXPECT_THAT(Sent(kSweep), ElementsAre(Holds("nanduid: 105 typeid: 100")));
  TakeSent();
  // The answer says how many challenges were used: 3 - 2 leaves 1. The sweep then goes on to type
  // 400, past the two types with nothing to sweep.
  Receive(kSweep, "rewards { dropType: 1 count: 300000 } totaltimes: 2");
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]1/12[-]");
  EXPECT_THAT(Sent(kSweep), ElementsAre(Holds("nanduid: 499 typeid: 400")));
  TakeSent();
  // Five used with one left must stop at zero and not go negative. The answer has no rewards but
  // still gets its block.
  Receive(kSweep, "totaltimes: 5");
  EXPECT_EQ(Remaining(), "Remaining: [ff3000]0/12[-]");
  EXPECT_EQ(Button(), "Completed");
  EXPECT_THAT(Captions(), ElementsAre("Completed", "Completed"));

  TapSweep();
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_FALSE(Shown("FloatUI"));
}

TEST_F(HeroTrial, MergesRewardsAndStacksTheNewestBlockOnTop) {
  OpenWithTypes(3);
  TapSweep();
  // Equal kinds add up in the place where the first one stood, so 5 and 6 give 11. A sum beyond
  // the largest 64-bit value stays at that value instead of wrapping round.
  Receive(
      kSweep,
      R"(rewards { dropType: 1 count: 5 } rewards { dropType: 15 count: 7 } rewards { dropType: 1 count: 6 }
                     rewards { dropType: 12 count: 9223372036854775807 } rewards { dropType: 12 count: 1 })");
  EXPECT_THAT(Amounts(), ElementsAre("11", "7", "9223372036854775807"));
  // Six kinds need a second row of icons, which gives this block another height than its
  // neighbours for the positions below.
  std::string sixKinds;
  for (const int kind : {1, 2, 3, 4, 5, 9}) sixKinds += concat("rewards { dropType: ", kind, " count: 1 }");
  Receive(kSweep, sixKinds);
  // The second item is newer than our tables.
  Receive(kSweep,
          "rewards { dropType: 20 dropId: 60530 count: 2 } rewards { dropType: 20 dropId: 99999 count: 1 }");
  EXPECT_NE(SpriteOf(In("Item_Render[2]/Item_SweepWealthRender[0]/Sprite_Icon")), "fallback");
  EXPECT_EQ(SpriteOf(In("Item_Render[2]/Item_SweepWealthRender[1]/Sprite_Icon")), "fallback");

  // The newest block lies at 0 and pushes the older ones away by its own height and a gap of 10:
  // 158 + 10 = 168, then 168 + 243 + 10 = 421.
  EXPECT_EQ(WidgetAt(In("Item_Render[0]")).y(), -421);
  EXPECT_EQ(WidgetAt(In("Item_Render[1]")).y(), -168);
  EXPECT_EQ(WidgetAt(In("Item_Render[2]")).y(), 0);
  Tap(In("Item_Render[2]/Sprite_Icon[0]"));
  EXPECT_TRUE(Shown("TipItemPanel"));
}

TEST_F(HeroTrial, ATapBeforeTheCountsSaysWhyAndAsksForThemAfterARefusal) {
  OpenScreen();
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "The server is busy. Please try again shortly.");
  Refuse(kInfo, EC::PARAM_ERROR);
  // The refusal ended the wait, so this tap sends the question again. The tap before it found the
  // first question still open and sent nothing.
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(7201, 7201));
  Receive(kInfo, "infos { typeid: 100 ChallengeTimes: 2 } infos { typeid: 200 ChallengeTimes: 2 }");
  Receive(kNode, "nanduinfos { id: 100 state: 1 }");
  // The second type is still unanswered, so the tap must not start a sweep with half of the
  // counts.
  TapSweep();
  EXPECT_EQ(Button(), "Sweep");
  EXPECT_THAT(TakeSent(), ElementsAre(7202, 7202));

  // What was counted before a refused type can still be swept.
  Refuse(kNode, EC::PARAM_ERROR);
  TapSweep();
  // Only type 100 was counted, and it alone is swept.
  EXPECT_THAT(TakeSent(), ElementsAre(7207));
  Receive(kSweep, "rewards { dropType: 1 count: 7 } totaltimes: 2");
  EXPECT_THAT(Amounts(), ElementsAre("7"));
}

// An answer that no question of the screen awaits, such as a doubled one, neither counts again nor
// holds the taps.
TEST_F(HeroTrial, AnInfoThatNothingAwaitsCountsNothing) {
  OpenWithTypes(1);
  // If this were taken as an answer, the screen would ask for difficulties again and the remaining
  // count would change.
  Receive(kInfo, "infos { typeid: 100 ChallengeTimes: 1 } infos { typeid: 200 ChallengeTimes: 1 }");
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]1/3[-]");
  TapSweep();
  EXPECT_THAT(Sent(kSweep), ElementsAre(Holds("nanduid: 100 typeid: 100")));
  Receive(kSweep, "rewards { dropType: 1 count: 7 } totaltimes: 1");
  // The sweep is already complete, so the 8 must not be added to the 7 nor open another block.
  Receive(kSweep, "rewards { dropType: 1 count: 8 } totaltimes: 1");
  EXPECT_THAT(Amounts(), ElementsAre("7"));
  EXPECT_EQ(Button(), "Completed");
}

// Reopened before its first question was answered, the screen takes only the answer to its own: the
// earlier opening's info passes it by, and it counts once.
TEST_F(HeroTrial, TakesOnlyTheAnswersToTheQuestionsOfItsOwnOpening) {
  OpenScreen();
  Reopen();
  constexpr std::string_view kTypes =
      "infos { typeid: 100 ChallengeTimes: 1 } infos { typeid: 200 ChallengeTimes: 1 }";
  Receive(kInfo, kTypes);  // the first opening's
  Receive(kInfo, kTypes);
  Receive(kNode, "nanduinfos { id: 105 state: 1 }");
  // Type 200 has not been answered yet, so the tap must be held back with the busy text.
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "The server is busy. Please try again shortly.");
  // Repeats the first type's answer while the second is awaited. Its id belongs to type 100, so it
  // must not settle type 200.
  Receive(kNode, "nanduinfos { id: 105 state: 1 }");
  Receive(kNode, "nanduinfos { id: 203 state: 1 }");
  EXPECT_THAT(Sent(kNode), ElementsAre(Holds("nodeid: 100"), Holds("nodeid: 200")));
  // Each opening asked once for the types, but the difficulties were asked for once in all.
  EXPECT_THAT(TakeSent(), ElementsAre(7201, 7201, 7202, 7202));
  TapSweep();
  Receive(kSweep, "totaltimes: 1");
  EXPECT_THAT(Sent(kSweep),
              ElementsAre(Holds("nanduid: 105 typeid: 100"), Holds("nanduid: 203 typeid: 200")));
}

// A status that cannot be read ends the counting, but the question's own answer may still come, naming
// its type: the counting then goes on from there, and the sweep takes every type.
TEST_F(HeroTrial, ATypesAnswerAfterAnUnreadableStatusStillCounts) {
  OpenScreen();
  Receive(kInfo, "infos { typeid: 100 ChallengeTimes: 1 } infos { typeid: 200 ChallengeTimes: 1 }");
  Receive(kNode, "nanduinfos { id: 105 state: 1 }");
  Deliver(wire::kStatusReply, "\xff\xff not a message");
  // The id 203 leads back to type 200, which is how the answer finds its place after the wait has
  // ended.
  Receive(kNode, "nanduinfos { id: 203 state: 1 }");
  EXPECT_THAT(Captions(), ElementsAre("Reward Preview"));
  EXPECT_THAT(Amounts(), ElementsAre("150000", "11"));
  TapSweep();
  Receive(kSweep, "totaltimes: 1");
  EXPECT_THAT(Sent(kSweep),
              ElementsAre(Holds("nanduid: 105 typeid: 100"), Holds("nanduid: 203 typeid: 200")));
}

// The difficulties name their type, so an answer that comes twice is not taken for the next type's.
TEST_F(HeroTrial, TakesADoubledAnswerForNoOtherType) {
  OpenScreen();
  Receive(kInfo, "infos { typeid: 100 ChallengeTimes: 1 } infos { typeid: 200 ChallengeTimes: 1 }");
  Receive(kNode, "nanduinfos { id: 105 state: 1 }");
  Receive(kNode, "nanduinfos { id: 105 state: 1 }");
  Receive(kNode, "nanduinfos { id: 203 state: 1 }");
  TapSweep();
  // Sweeping type 200 at 203 shows that the doubled 105 did not take its place.
  Receive(kSweep, "totaltimes: 1");
  EXPECT_THAT(Sent(kSweep),
              ElementsAre(Holds("nanduid: 105 typeid: 100"), Holds("nanduid: 203 typeid: 200")));
}

TEST_F(HeroTrial, ABlockAtItsCapStillAddsToTheIconsItShows) {
  OpenWithTypes(1);
  TapSweep();
  std::string rewards;
  // One kind more than the cap of 200, so the last one gets no icon and is reported. The first
  // item then comes again, and its icon must still grow from 1 to 6 although the block is full.
  for (int item = 1; item <= 201; ++item)
    rewards += concat("rewards { dropType: 20 dropId: ", item, " count: 1 }");
  Receive(kSweep, rewards + "rewards { dropType: 20 dropId: 1 count: 5 }");
  EXPECT_EQ(Amounts().size(), 200U);
  EXPECT_EQ(Amounts().front(), "6");
  EXPECT_THAT(problems, Contains(HasSubstr("1 more are left out")));
}

TEST_F(HeroTrial, SaysSoWhenNothingIsLeft) {
  OpenWithTypes(0);
  EXPECT_THAT(Captions(), ElementsAre("Reward Preview"));
  // The counting has ended with nothing to sweep, which is a different message from the busy text
  // of an unfinished one.
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "No sweeps left.");
  EXPECT_EQ(Button(), "Sweep");
  EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(HeroTrial, WaitsAfterAnAnswerWithoutItsRecordAndStopsWhenClosed) {
  OpenWithTypes(2);
  TapSweep();
  // A bare OK says neither what was won nor how many challenges were used. It is reported under
  // the command's number, and the sweep keeps waiting.
  Succeed(kSweep);
  EXPECT_THAT(problems, Contains(HasSubstr("7207")));
  EXPECT_EQ(Button(), "Sweeping...");
  Tap(In("Button_Close"));
  EXPECT_THAT(sound.played, Contains(HasSubstr("close_ui")));
  // The record arrives after closing. The second type must not be swept, so 7207 stays the only
  // request.
  Receive(kSweep, "totaltimes: 1");
  EXPECT_THAT(TakeSent(), ElementsAre(7207));
}

TEST_F(HeroTrial, HasTwoChallengesOfEachTypeInChina) {
  UseChinaEdition();
  OpenWithTypes(2);
  // Two types with two challenges each make 4, where the other edition would show 6.
  EXPECT_THAT(Remaining(), HasSubstr("2/4"));
}

}  // namespace
}  // namespace client
