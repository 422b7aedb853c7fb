/*
 * Plays the mining panel against a server whose replies the tests send by hand. Opening the panel
 * asks for the area, the area reply leads to a request for one hill, and the hill reply fills six
 * cards, one for each kind of point. Fights, abandoning and paging then send requests whose
 * answers may come late, twice, unreadable or for another page. Sent looks at the messages of one
 * kind and leaves them in the record, while TakeSent returns all their numbers and empties it, so
 * the order of these calls matters.
 */
#include "client/Logic/Network.h"
#include "client/Model/Player/PlayerModel.h"
#include "drive/Automation.h"
#include "proto/mine.pb.h"
#include "rig/ClientTest.h"
#include "wire/EC.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using rig::Holds;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Seconds since the epoch at which a day begins in the zone that OpenAt announces. Adding a time
// of day gives the server's clock.
constexpr int64_t kMidnightInZone8 = 1465142400;
// The ids are out of order on purpose of the tests: pages run by ascending id, so 2, 5 and 7 are
// titled Hill 1, Hill 2 and Hill 3.
constexpr std::string_view kThreeHills = "info { id: 7 } info { id: 2 } info { id: 5 }";
// Vacant points of kinds 1 and 4, held ones of kinds 3 and 6, and one without a table row.
constexpr std::string_view kPoints = R"(
  info { id: 1021001 } info { id: 1021004 state: 1 player { id: 8 } } info { id: 1021007 }
  info { id: 1021013 state: 1 player { id: 8 } } info { id: 1029999 })";

class Mining : public rig::ClientTest {
 protected:
  // Player and clock are set before the panel opens, since both decide what it shows. A failed
  // ASSERT_TRUE leaves only this helper, not the test that called it.
  void OpenAt(std::chrono::seconds timeOfDay, int level = 70) {
    ASSERT_TRUE(Network::Start());
    PlayerModel::get().level = level;
    PlayerModel::get().playerinfo = rig::parsed<proto::PlayerInfo>("id: 42");
    Receive(CMD::SYSTEM_TIME_NOTIFY, concat("timeZone: 8 timeStamp: ", kMidnightInZone8 + timeOfDay.count()));
    Open(CtrlNames::MinedPanel);
  }
  // One o'clock lies within the daily window. The requests of the opening are dropped at the end,
  // so tests count only their own.
  void OpenOnFirstHill(int grabs = 3) {
    OpenAt(13h);
    Receive(CMD::MINE_AREA_INFO, kThreeHills);
    Receive(CMD::MINE_TIMES, concat("grab: ", grabs));
    Receive(CMD::MINE_HILL_INFO, kPoints);
    TakeSent();
  }
  // The reply carries the points of the hill with id 2, whichever page has been turned to.
  void Page(std::string_view side) {
    Tap(concat("MinedPanel/Button_", side));
    Receive(CMD::MINE_HILL_INFO, kPoints);
  }
  // Kinds count from 1 and cards from 0.
  void TapCard(int kind) { Tap(concat("MinedPanel/Item_MinedRender[", kind - 1, "]/Button_StartMined")); }
  std::vector<std::string> Cards() const { return TextsOf("MinedPanel/Label_StartMined"); }
  std::string Title() const { return TextOf("MinedPanel/Label_MinedTitle"); }
};

TEST_F(Mining, OpensAndClosesWithTheDailyWindow) {
  // One second before noon, when the window opens.
  OpenAt(11h + 59min + 59s);
  EXPECT_THAT(Sent(CMD::MINE_AREA_INFO), ElementsAre(Holds("kind: 0")));
  Receive(CMD::MINE_AREA_INFO, kThreeHills);
  // While the window is closed, the area reply leads to no request for a hill, which would be
  // 5442.
  EXPECT_THAT(TakeSent(), ElementsAre(5441, 5456));
  EXPECT_THAT(Cards(), Each("Closed"));
  EXPECT_EQ(MarkupOf("MinedPanel/Label_MinedTime"), "[ff3000]Open daily 12:00-21:00[-]");
  EXPECT_THAT(TextsOf("MinedPanel/Label_Reward2"), ElementsAre("8/h", "6/h", "4/h", "3/h", "2/h", ""));

  // Carries the clock just past noon, where the panel asks for the area again by itself.
  Wait(1100ms);
  EXPECT_THAT(Sent(CMD::MINE_AREA_INFO), ElementsAre(Holds("")));
  Receive(CMD::MINE_AREA_INFO, kThreeHills);
  EXPECT_THAT(Sent(CMD::MINE_HILL_INFO), ElementsAre(Holds("id: 2")));
  Receive(CMD::MINE_HILL_INFO, kPoints);
  // Kinds 1 and 4 are vacant. Kind 6 is held by another player and can be occupied all the same,
  // while kinds without a point in the reply count as full.
  EXPECT_THAT(Cards(), ElementsAre("Occupy", "Full", "Full", "Occupy", "Full", "Occupy"));
  EXPECT_EQ(MarkupOf("MinedPanel/Label_MinedTime"), "[06ff00]Time left: 09:00:00[-]");

  // Moves the clock to one second before closing, so the next wait crosses the end of the window.
  Receive(CMD::SYSTEM_TIME_NOTIFY, concat("timeZone: 8 timeStamp: ", kMidnightInZone8 + 21 * 3600 - 1));
  WaitTicks(1);
  EXPECT_EQ(TextOf("MinedPanel/Label_MinedTime"), "Time left: 00:01");
  Wait(1100ms);
  EXPECT_THAT(Cards(), Each("Closed"));
  EXPECT_FALSE(Shown("MinedPanel/Button_StartMined"));
}

TEST_F(Mining, LosesAFightWinsOneAndAbandonsThePoint) {
  OpenOnFirstHill();
  TapCard(1);
  Receive(CMD::MINE_FIGHT, "result: 0");
  EXPECT_THAT(TextOf("FloatUI"), HasSubstr("Defeat"));
  TapCard(4);
  Receive(CMD::MINE_FIGHT, "result: 1");
  // Whoever holds a point can only abandon it, so the other cards lose their labels.
  EXPECT_THAT(Cards(), ElementsAre("", "", "", "Abandon", "", ""));
  EXPECT_THAT(Sent(CMD::MINE_FIGHT), ElementsAre(Holds("id: 1021001 uid: 42 kind: 1 auto: 1"),
                                                 Holds("id: 1021007 uid: 42 kind: 1 auto: 1")));
  TapCard(4);
  EXPECT_THAT(Sent(CMD::MINE_ABANDON), ElementsAre(Holds("uid: 42")));
  // Each answered fight, lost or won, is followed by 5456, the question for the attempts left.
  EXPECT_THAT(TakeSent(), ElementsAre(5444, 5456, 5444, 5456, 5445));
  PlayerModel::get().ChangeWealth(WealthConsts::ARTIFACT_MINED_COIN, 60);
  Succeed(CMD::MINE_ABANDON);
  EXPECT_EQ(Cards().at(3), "Occupy");
  EXPECT_EQ(TextOf("MinedPanel/Label_RCount1"), "60");
}

TEST_F(Mining, AFightAnsweredWithoutItsResultStillAsksForTheAttempts) {
  OpenOnFirstHill();
  TapCard(1);
  // A bare status says that the request succeeded but not who won, so no point is held and no
  // outcome is shown.
  Succeed(CMD::MINE_FIGHT);
  EXPECT_THAT(TakeSent(), ElementsAre(5444, 5456));
  EXPECT_EQ(Cards().at(0), "Occupy");
  EXPECT_FALSE(Shown("FloatUI"));
}

TEST_F(Mining, AHoldingLiesOnTheHillOfItsRequest) {
  OpenOnFirstHill();
  TapCard(1);
  // The refused fight must not stay waiting, or the next result would be credited to kind 1.
  Refuse(CMD::MINE_FIGHT, EC::PARAM_ERROR);
  for (const int kind : {4, 6}) {
    TapCard(kind);
    Page("Right");
    // The answer comes while another hill is on show. Its cards go blank because a point is held
    // elsewhere, and Abandon appears only on the page where the request was made.
    kind == 6 ? Succeed(CMD::MINE_SPECIAL) : Receive(CMD::MINE_FIGHT, "result: 1");
    EXPECT_THAT(Cards(), Each(""));
    Page("Left");
    EXPECT_EQ(Cards().at(kind - 1), "Abandon");
    // Giving the point up lets the next round start without a holding.
    TapCard(kind);
    Succeed(CMD::MINE_ABANDON);
  }
}

TEST_F(Mining, OnlyTheFreePointNeedsNoAttempt) {
  OpenOnFirstHill(/*grabs=*/0);
  // Without attempts left, kind 4 gives only the notice, and nothing is sent. Kind 6 goes out as a
  // request of its own kind, even though another player holds the point.
  TapCard(4);
  EXPECT_EQ(TextOf("FloatUI"), "You have no attempts left today.");
  TapCard(6);
  EXPECT_THAT(Sent(CMD::MINE_SPECIAL), ElementsAre(Holds("id: 1021013")));
  EXPECT_THAT(TakeSent(), ElementsAre(5455));
}

TEST_F(Mining, OpensOnThePlayersOwnHillAndPagesRound) {
  OpenAt(13h);
  // Hill 7 is marked as the player's own and comes last by id, so the panel opens on page 3
  // instead of page 1.
  Receive(CMD::MINE_AREA_INFO, "info { id: 7 my: 1 } info { id: 2 } info { id: 5 }");
  Receive(CMD::MINE_HILL_INFO, "info { id: 1071002 state: 1 player { id: 42 } }");
  EXPECT_EQ(Title(), "Hill 3");
  EXPECT_THAT(Cards(), ElementsAre("", "Abandon", "", "", "", ""));
  // Right from the last page leads to the first, and Left leads back. Each turn asks the server
  // again, even for a hill seen before.
  Page("Right");
  EXPECT_EQ(Title(), "Hill 1");
  Page("Left");
  EXPECT_THAT(Sent(CMD::MINE_HILL_INFO), ElementsAre(Holds("id: 7"), Holds("id: 2"), Holds("id: 7")));
}

TEST_F(Mining, APointOfTheHillJustLeftCannotBeTaken) {
  OpenOnFirstHill();
  Tap("MinedPanel/Button_Right");
  // The new page has no reply yet, so the tap must not send the point of the previous hill.
  TapCard(4);
  EXPECT_THAT(TakeSent(), ElementsAre(5442));
}

TEST_F(Mining, EachPageIsDrawnFromItsOwnReplyAndWaitsForItGreyedOut) {
  OpenOnFirstHill();
  Tap("MinedPanel/Button_Right");
  Tap("MinedPanel/Button_Right");
  EXPECT_EQ(Title(), "Hill 3");
  Receive(CMD::MINE_HILL_INFO, kPoints);  // the second hill's
  // The buttons stay visible while the page waits, but they are disabled and a tap sends nothing.
  EXPECT_EQ(Count("MinedPanel/Button_StartMined"), 6);
  for (int card = 0; card < 6; ++card)
    EXPECT_FALSE(Enabled(concat("MinedPanel/Item_MinedRender[", card, "]/Button_StartMined"))) << card;
  TapCard(1);
  EXPECT_THAT(TakeSent(), ElementsAre(5442, 5442));

  // Only this reply names hill 7, the one on show. Its two points belong to kinds 2 and 5.
  Receive(CMD::MINE_HILL_INFO, "info { id: 1071002 } info { id: 1071010 }");
  EXPECT_THAT(Cards(), ElementsAre("Full", "Occupy", "Full", "Full", "Occupy", "Full"));
  EXPECT_TRUE(Enabled("MinedPanel/Item_MinedRender[1]/Button_StartMined"));
  TapCard(2);
  EXPECT_THAT(Sent(CMD::MINE_FIGHT), ElementsAre(Holds("id: 1071002 uid: 42 kind: 1 auto: 1")));
  Receive(CMD::MINE_FIGHT, "result: 1");
  EXPECT_THAT(Cards(), ElementsAre("", "Abandon", "", "", "", ""));
  Page("Left");
  // The point is held on hill 7, so there is nothing to take on hill 5.
  EXPECT_THAT(Cards(), Each(""));
}

TEST_F(Mining, AWonFightHoldsTheKindThatItAskedFor) {
  OpenOnFirstHill();
  TapCard(1);
  TapCard(4);
  // Results carry no point, so they are matched in the order of asking: the win belongs to kind 1
  // and the loss to kind 4.
  Receive(CMD::MINE_FIGHT, "result: 1");
  Receive(CMD::MINE_FIGHT, "result: 0");
  EXPECT_THAT(Cards(), ElementsAre("Abandon", "", "", "", "", ""));
}

TEST_F(Mining, AnUnreadableFightAnswerEndsItsOwnFight) {
  OpenOnFirstHill();
  TapCard(1);
  // The bytes cannot be parsed, yet they use up the turn of the first fight. Otherwise the win
  // below would go to kind 1.
  Deliver(CMD::MINE_FIGHT.number, "\xff\xff not a message");
  TapCard(4);
  Receive(CMD::MINE_FIGHT, "result: 1");
  EXPECT_THAT(Cards(), ElementsAre("", "", "", "Abandon", "", ""));
}

TEST_F(Mining, WithoutAnAreaTheCardsStayLockedUntilAHillIsIn) {
  // No area fits level 64, but the hill is still asked for, and its reply unlocks the cards.
  OpenAt(13h, /*level=*/64);
  Receive(CMD::MINE_AREA_INFO, kThreeHills);
  EXPECT_THAT(Sent(CMD::MINE_HILL_INFO), ElementsAre(Holds("id: 2")));
  EXPECT_THAT(Cards(), Each("Locked"));
  Receive(CMD::MINE_HILL_INFO, kPoints);
  EXPECT_THAT(Cards(), ElementsAre("Occupy", "Full", "Full", "Occupy", "Full", "Occupy"));
}

TEST_F(Mining, StaysUsableWithoutAnAreaOrHills) {
  OpenAt(13h, /*level=*/64);
  TakeSent();
  // An empty reply is valid and lists no hills. Paging must then do nothing, as there is no page
  // to turn to.
  Receive(CMD::MINE_AREA_INFO, "");
  Tap("MinedPanel/Button_Left");
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_THAT(problems, Contains(HasSubstr("no hills")));
  EXPECT_EQ(Title(), "Your level is too low");
  EXPECT_THAT(Cards(), Each("Locked"));
  Tap("MinedPanel/Button_Close");
  EXPECT_FALSE(Shown("MinedPanel"));
}

TEST_F(Mining, ChinaShowsOneCurrency) {
  UseChinaEdition();
  OpenAt(13h);
  EXPECT_FALSE(Shown("MinedPanel/Sprite_RIcon2"));
  EXPECT_FALSE(Shown("MinedPanel/Label_RCount2"));
  // The label is looked up in the tree itself, as it is hidden and must nevertheless be empty.
  const auto* hidden = NodeAt("MinedPanel")->findChild<qthost::Node*>("Label_RCount2");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(drive::textOf(*hidden), "");
  EXPECT_EQ(Count("MinedPanel/Sprite_RewardIcon2"), 5);
}

// A hill reply belongs to the hill that its points name, whatever came before it.
struct HillStep {
  enum { Points, Unreadable, Right, Left } what;
  // Read only by the step Points, where an empty text means a reply without points.
  std::string_view points = {};
};
const HillStep kUnreadable{HillStep::Unreadable};
const HillStep kRight{HillStep::Right};
const HillStep kLeft{HillStep::Left};
constexpr std::string_view kHill2 = "info { id: 1021001 } info { id: 1021007 } info { id: 1021013 }";
constexpr std::string_view kHill5 = "info { id: 1051002 }";

struct HillCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  std::string_view name;
  std::vector<HillStep> steps;  // after the area reply, with the first hill asked for
  std::string_view title;
  std::vector<std::string> cards;
};

class HillReplies : public Mining, public testing::WithParamInterface<HillCase> {};

// The area reply has already asked for hill 2, so each case starts with that question open.
TEST_P(HillReplies, AreDrawnOnTheirOwnHillsPage) {
  OpenAt(13h);
  Receive(CMD::MINE_AREA_INFO, kThreeHills);
  for (const HillStep& step : GetParam().steps) {
    switch (step.what) {
      case HillStep::Points: Receive(CMD::MINE_HILL_INFO, step.points); break;
      case HillStep::Unreadable: Deliver(CMD::MINE_HILL_INFO.number, "\xff\xff not a message"); break;
      case HillStep::Right: Tap("MinedPanel/Button_Right"); break;
      case HillStep::Left: Tap("MinedPanel/Button_Left"); break;
    }
  }
  EXPECT_EQ(Title(), GetParam().title);
  EXPECT_EQ(Cards(), GetParam().cards);
}

const std::vector<std::string> kHill2Cards{"Occupy", "Full", "Full", "Occupy", "Full", "Occupy"};
// The single point of kHill5 is of kind 2, so one card is open and the rest are full.
const std::vector<std::string> kHill5Cards{"Full", "Occupy", "Full", "Full", "Full", "Full"};

// In the first case hill 5's reply meets the page of hill 2 and must not fill it; the second adds
// the right reply. In the third a repeated reply for hill 2 must not pass for that of hill 5. In
// the fourth an empty reply names no hill and is counted to the oldest question, hill 2's, so hill
// 5 still gets its own.
INSTANTIATE_TEST_SUITE_P(
    , HillReplies,
    testing::Values(
        HillCase{"AfterAnUnreadableOne",
                 {kUnreadable, kRight, kLeft, {HillStep::Points, kHill5}},
                 "Hill 1",
                 std::vector<std::string>(6, "Occupy")},
        HillCase{"AfterAnUnreadableOneAndTheirOwn",
                 {kUnreadable, kRight, kLeft, {HillStep::Points, kHill5}, {HillStep::Points, kHill2}},
                 "Hill 1",
                 kHill2Cards},
        HillCase{"WhenOneComesTwice",
                 {{HillStep::Points, kHill2}, kRight, {HillStep::Points, kHill2}, {HillStep::Points, kHill5}},
                 "Hill 2",
                 kHill5Cards},
        HillCase{"AnEmptyOneByTheOldestQuestion",
                 {kRight, {HillStep::Points, ""}, {HillStep::Points, kHill5}},
                 "Hill 2",
                 kHill5Cards}),
    [](const testing::TestParamInfo<HillCase>& info) { return std::string(info.param.name); });

// A status that cannot be read ends every wait, yet the answers after it name their hills, and the one on
// show is drawn on its page.
TEST_F(Mining, AnswersAfterAnUnreadableStatusStillFindTheirHills) {
  OpenAt(13h);
  Receive(CMD::MINE_AREA_INFO, kThreeHills);
  // The fight at the end needs an attempt, so the number left must be known.
  Receive(CMD::MINE_TIMES, "grab: 3");
  Tap("MinedPanel/Button_Right");
  Tap("MinedPanel/Button_Right");
  Deliver(wire::kStatusReply, "\xff\xff not a message");
  // Hill 5 was turned past, so its reply leaves the page of hill 7 waiting for the next one.
  Receive(CMD::MINE_HILL_INFO, kHill5);
  Receive(CMD::MINE_HILL_INFO, "info { id: 1071002 } info { id: 1071010 }");
  EXPECT_EQ(Title(), "Hill 3");
  EXPECT_THAT(Cards(), ElementsAre("Full", "Occupy", "Full", "Full", "Occupy", "Full"));
  TapCard(2);
  EXPECT_THAT(Sent(CMD::MINE_FIGHT), ElementsAre(Holds("id: 1071002 uid: 42 kind: 1 auto: 1")));
}

// Replies are matched to the screen that asked: the answers to an earlier opening's questions change
// nothing on the screen that is open now.
TEST_F(Mining, AnEarlierOpeningsAnswersChangeNothing) {
  OpenOnFirstHill();
  TapCard(1);
  Tap("MinedPanel/Button_Close");
  Open(CtrlNames::MinedPanel);
  // A win would show Abandon and a notice if it were taken for the new opening, which has asked
  // for no fight.
  Receive(CMD::MINE_FIGHT, "result: 1");  // the first opening's fight
  Receive(CMD::MINE_AREA_INFO, kThreeHills);
  Receive(CMD::MINE_HILL_INFO, kPoints);
  EXPECT_THAT(Cards(), ElementsAre("Occupy", "Full", "Full", "Occupy", "Full", "Occupy"));
  EXPECT_FALSE(Shown("FloatUI"));
}

}  // namespace
}  // namespace client
