/*
 * Drives the ActivityPanel screen with server messages and taps, then checks what is drawn, what
 * the model holds and what is sent back. A test first loads the clock, the events and their states
 * and then opens the page, which draws its entries from them. Tapping an entry unfolds its
 * ActivityProgressPanel inside the list, so the checks turn to that panel's rows, its place among
 * the entries and its claims. A claim is a request that the test must answer itself before the row
 * changes.
 */
#include "client/Activity/EventsTest.h"
#include "client/Controller/Activity/ActivityPanelCtrl.h"
#include "client/Model/Activity/ActivityPool.h"
#include "qt/widgets/Node.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using rig::Holds;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class EventsPage : public EventsTest {
 protected:
  // Positions count from 0 while the events loaded here are numbered from 1, so TapEntry(1) lands
  // on event 2. It does not wait, which lets a test tap again in the middle of a tween.
  void TapEntry(int index) { Tap(concat("ActivityPanel/Sprite_RenderBg[", index, "]")); }
  void OpenEntry(int index) {
    TapEntry(index);
    Wait(1s);
  }
  // Closing the page first lets one test call this repeatedly, each time with a page drawn from
  // the event just loaded. LoadOne fills event 1 alone, hence position 0.
  void OpenOne(std::string_view rewards, std::string_view states) {
    UIManager::CloseUI(CtrlNames::ActivityPanel);
    LoadOne(rewards, states);
    Open(CtrlNames::ActivityPanel);
    OpenEntry(0);
  }
  void ConfirmClaim() {
    Succeed(CMD::ACTIVITY_REWARD_FINISH);
    Tap("BonusPop/Button_OK");
  }

  // Ids run from 1 to `count`. The doubled backslash leaves a backslash and an n in the message
  // text, so the condition becomes two lines when that text is parsed.
  static std::string PlainRewards(int count) {
    std::string rewards;
    for (int id = 1; id <= count; ++id)
      rewards += concat("ar { id: ", id, " reward: '1:0:5' reward_condition: 'a\\nb' } ");
    return rewards;
  }
};

TEST_F(EventsPage, OneEntryIsOpenAtATimeAndTapsWaitForItsTween) {
  Load(Running(1, "notice: 'first' endtm: 86400") + Running(2, "notice: 'second'"));
  Open(CtrlNames::ActivityPanel);
  TapEntry(0);
  // Entry 0 is still unfolding, so this tap must be dropped and not queued: a second later the
  // rule of event 1 is on show.
  TapEntry(1);
  Wait(1s);
  EXPECT_THAT(TextsOf("ActivityPanel/Label_Rule"), ElementsAre("Rules: first"));
  EXPECT_EQ(TextOf("ActivityPanel/Label_StartTm"), "Event: Server opening—01/02/1970 00:00");

  OpenEntry(1);
  EXPECT_THAT(TextsOf("ActivityPanel/Label_Rule"), ElementsAre("Rules: second"));
  EXPECT_EQ(Count("ActivityPanel/Sprite_SelectBg"), 1);
  EXPECT_EQ(model().nowShowActivity->id(), 2);

  Tap("ActivityProgressPanel/Button_Close");
  // The closing has a tween too. A tap during it neither stops the closing nor opens entry 0, so
  // the panel is there at first and gone a second later.
  TapEntry(0);
  EXPECT_TRUE(Shown("ActivityProgressPanel"));
  Wait(1s);
  EXPECT_FALSE(Shown("ActivityProgressPanel"));
  EXPECT_FALSE(model().nowShowActivity);
}

TEST_F(EventsPage, TheFirstEntryCanOpenByItselfFromAFilledPool) {
  Load(Running(1, PlainRewards(2)) + Running(2));
  Open(CtrlNames::ActivityPanel);
  auto& page = *UIManager::GetUI<ActivityPanelCtrl>(CtrlNames::ActivityPanel);
  page.PreloadPool();
  Settle();
  const auto [rows, hiddenRows] = ActivityPool::get().GetPool("ActivityProgressPanel", "Item_Render");
  EXPECT_THAT(rows, IsEmpty());
  EXPECT_EQ(hiddenRows.size(), 10);
  EXPECT_FALSE(Shown("ActivityProgressPanel"));

  page.ShowFirstActivityLater();
  // The panel turns up on the second tick, not the first. Event 1 has two rewards, so two of the
  // ten pooled rows come into use and eight stay hidden.
  WaitTicks(1);
  EXPECT_FALSE(Shown("ActivityProgressPanel"));
  WaitTicks(1);
  EXPECT_EQ(Count("ActivityProgressPanel/Item_Render"), 2);
  EXPECT_EQ(ActivityPool::get().GetPool("ActivityProgressPanel", "Item_Render").second.size(), 8);
  // No tween to wait for: the next tap is taken at once.
  TapEntry(1);
  Wait(1s);
  EXPECT_EQ(model().nowShowActivity->id(), 2);
}

TEST_F(EventsPage, APanelThatIsStillLoadingEndsWithThePage) {
  Load(Running(1));
  Open(CtrlNames::ActivityPanel);
  // No wait separates the two taps from the closing, so the panel is still loading when its page
  // goes. Whatever arrives afterwards must neither be shown nor become the current event.
  NodeAt("ActivityPanel/Sprite_RenderBg")->tapAt({});
  NodeAt("ActivityPanel/Sprite_RenderBg")->tapAt({});
  UIManager::CloseUI(CtrlNames::ActivityPanel);
  Wait(1s);
  EXPECT_FALSE(Shown("ActivityProgressPanel"));
  EXPECT_FALSE(model().nowShowActivity);
}

TEST_F(EventsPage, RedPointsFollowThePushes) {
  LoadOne("ar { id: 1 }", "reward { id: 1 status: 1 }");
  Open(CtrlNames::ActivityPanel);
  // The reward ids are equal, but this push is for event 2 and must not light the point of event
  // 1.
  Receive(CMD::ACTIVITY_REWARD_NOTIFY, "aid: 2 reward { id: 1 status: 2 }");
  EXPECT_FALSE(Shown("ActivityPanel/Sprite_RedPoint"));
  Receive(CMD::ACTIVITY_REWARD_NOTIFY, "aid: 1 reward { id: 1 status: 2 }");
  EXPECT_TRUE(Shown("ActivityPanel/Sprite_RedPoint"));
  // An info push replaces the event's whole state. This one lists no reward, so the claimable one
  // is forgotten.
  Receive(CMD::ACTIVITY_INFO_NOTIFY, "info { id: 1 }");
  EXPECT_FALSE(Shown("ActivityPanel/Sprite_RedPoint"));
}

TEST_F(EventsPage, LongRulesAndManyRowsStackWithoutOverlap) {
  std::string rules;
  for (int line = 0; line < 12; ++line) rules += "A rule that goes on and on. ";
  std::string events = Running(1, concat("notice: '", rules, "' ", PlainRewards(8)));
  for (int id = 2; id < 30; ++id) events += Running(id);
  Load(events);
  Open(CtrlNames::ActivityPanel);
  OpenEntry(0);

  // The expected order from top to bottom ends with the next entry, which makes 19 widgets and 18
  // neighbouring pairs. In each pair the upper one may touch the lower one but not reach into it.
  std::vector<std::string> stack = {"ActivityPanel/Sprite_RenderBg", "ActivityPanel/Label_Rule"};
  for (int row = 0; row < 8; ++row) {
    stack.push_back(concat("ActivityPanel/Label_Cond[", row, "]"));
    stack.push_back(concat("ActivityPanel/Sprite_Icon[", row, "]"));
  }
  stack.push_back("ActivityPanel/Sprite_RenderBg[1]");
  for (size_t index = 1; index < stack.size(); ++index)
    EXPECT_LE(RectOf(stack[index - 1]).bottom(), RectOf(stack[index]).top()) << stack[index];
  EXPECT_TRUE(
      RectOf("ActivityProgressPanel/Sprite_Bg").contains(RectOf("ActivityPanel/Button_GetReward[7]")));

  // Far down the list, the tapped entry stays where it is although the panel above it goes.
  for (int drags = 0; drags < 5; ++drags) Drag("ActivityPanel/ScrollView_Events", 0, -500);
  const double top = RectOf("ActivityPanel/Sprite_RenderBg[10]").top();
  OpenEntry(10);
  EXPECT_NEAR(RectOf("ActivityPanel/Sprite_RenderBg[10]").top(), top, 0.5);
}

// At the list's end, the panel that goes makes the list shorter than where it is scrolled to, until the
// tapped entry's own panel has opened.
TEST_F(EventsPage, ASwitchAtTheListsEndKeepsTheTappedEntryUnderTheFinger) {
  std::string events;
  for (int id = 1; id <= 4; ++id) events += Running(id);
  // The last entry, with one row, is opened first, and the one above it, with twelve, is tapped.
  // The panel that goes thus lies below the tapped entry and its going pulls in the list's end.
  Load(events + Running(5, PlainRewards(12)) + Running(6, PlainRewards(1)));
  Open(CtrlNames::ActivityPanel);
  OpenEntry(5);
  for (int drags = 0; drags < 5; ++drags) Drag("ActivityPanel/ScrollView_Events", 0, -500);
  Wait(1s);
  const double top = RectOf("ActivityPanel/Sprite_RenderBg[4]").top();
  OpenEntry(4);
  EXPECT_NEAR(RectOf("ActivityPanel/Sprite_RenderBg[4]").top(), top, 0.5);
}

// Nine entries make the shortest list that, with its open panel gone, still reaches past the view's height,
// so that it can stay scrolled to where the tapped entry was. Every frame of the switch is looked at.
TEST_F(EventsPage, ASwitchOnAShortListKeepsTheTappedEntryStillInEveryFrame) {
  struct Switch {
    int open, openRows, tapped, tappedRows;
  };
  constexpr int kEntries = 9;
  constexpr auto kSwitch = 500ms;
  // The first case removes a tall panel from above the tapped entry, which would shift everything
  // under it. The second removes a short one from below, at the list's end.
  for (const auto [open, openRows, tapped, tappedRows] :
       {Switch{0, 12, kEntries - 1, 1}, Switch{kEntries - 1, 1, kEntries - 2, 12}}) {
    SCOPED_TRACE(concat("from entry ", open, " to entry ", tapped));
    UIManager::CloseUI(CtrlNames::ActivityPanel);
    std::string events;
    for (int index = 0; index < kEntries; ++index) {
      const int rows = index == open ? openRows : index == tapped ? tappedRows : 1;
      events += Running(index + 1, PlainRewards(rows));
    }
    Load(events);
    Open(CtrlNames::ActivityPanel);
    OpenEntry(open);
    for (int drags = 0; drags < 10; ++drags) Drag("ActivityPanel/ScrollView_Events", 0, -500);
    Wait(1s);

    const std::string entry = concat("ActivityPanel/Sprite_RenderBg[", tapped, "]");
    const double top = RectOf(entry).top();
    TapEntry(tapped);
    // This first sample is taken before a tick has passed, so a jump made by the tap itself is
    // caught as well as one during the tween.
    std::vector<double> tops = {RectOf(entry).top()};
    for (int tick = 0; tick < kSwitch / host::kTickInterval; ++tick) {
      WaitTicks(1);
      tops.push_back(RectOf(entry).top());
    }
    EXPECT_THAT(tops, Each(DoubleNear(top, 0.5)));
  }
}

TEST_F(EventsPage, RowsAreReusedWithNothingOfTheirLastEvent) {
  Load(Running(1, "ar { id: 1 kind: 2 pay: '1:0:1|2:0:1' reward: '5:0:1' }") +
           Running(2, "ar { id: 7 reward: '1:0:9' }"),
       "info { id: 1 reward { id: 1 progress {} } } info { id: 2 reward { id: 7 status: 2 } }");
  Open(CtrlNames::ActivityPanel);
  OpenEntry(0);
  const host::Widget row = WidgetAt("ActivityProgressPanel/Item_Render");
  OpenEntry(1);
  // One widget serves both events, so a cost, a count or an id left over from event 1 would show
  // in the text or in the request below.
  EXPECT_TRUE(WidgetAt("ActivityProgressPanel/Item_Render") == row);
  EXPECT_EQ(TextOf("ActivityProgressPanel/Item_Render"), "9\nClaim");
  Tap("ActivityProgressPanel/Button_GetReward");
  EXPECT_THAT(Sent(CMD::ACTIVITY_REWARD_FINISH), ElementsAre(Holds("aid: 2 rid: 7 count: 1 pos: 1")));
}

TEST_F(EventsPage, AClaimedRowKeepsItsPlace) {
  OpenOne(PlainRewards(3), "reward { id: 1 status: 2 } reward { id: 3 status: 1 }");
  Tap("ActivityProgressPanel/Button_GetReward");
  ConfirmClaim();
  EXPECT_THAT(TextsOf("ActivityProgressPanel/Label_GetReward"), ElementsAre("Done", "Not yet", "Not yet"));
  EXPECT_FALSE(Enabled("ActivityProgressPanel/Button_GetReward"));
}

TEST_F(EventsPage, AnExchangeRowIsJudgedByItsConditionAndItsCosts) {
  // Each case holds the reward, its state and the text drawn. Status alone does not settle the
  // label: with status 2 a row still reads Not yet when 100 diamonds face a price of 10201 or
  // progress is 4 of 9, while status 1 with everything met reads Exchange. Progress beyond the
  // goal is cut to it, so 8 of 3 becomes 3/3.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // Diamonds are plain here: 10201 is not the price 100.
      {"function { id: 1007 para1: 5 } pay: '3:0:10201'", "status: 2 progress { kind: 1007 }",
       "100/10201\n0/5\nNot yet"},
      {"function { id: 1007 para1: 5 } pay: '3:0:100'", "status: 1 progress { kind: 1007 }",
       "100/100\n0/5\nExchange"},
      {"function { id: 1007 para1: 5 }", "status: 3 progress { kind: 1007 para1: 5 }", "5/5\nDone"},
      {"function { id: 5007 para1: 1 para2: 9 }", "status: 2 progress { kind: 5007 para2: 4 }",
       "\nProgress (4/9)\n0/1\nNot yet"},
      {"kind: 2 swapTimes: 2 function { id: 11 para1: 3 }", "status: 1 progress { kind: 11 para1: 8 }",
       "\nProgress (3/3)\n0/2\nExchange"},
      {"kind: 2 swapTimes: 2 function { id: 11 } pay: '1:0:1'", "status: 2 progress { kind: 11 }",
       "0/1\n0/2\nNot yet"},
  };
  Own(WealthConsts::DIAMOND, 100);
  for (const auto& [reward, state, drawn] : cases) {
    OpenOne(concat("ar { id: 1 ", reward, " }"), concat("reward { id: 1 ", state, " }"));
    EXPECT_EQ(TextOf("ActivityProgressPanel/Item_Render"), drawn);
  }
}

TEST_F(EventsPage, AnExchangeGoesUpToWhatIsLeftAndAffordable) {
  Own(WealthConsts::GOLD, 70);
  // One of five exchanges is used, which leaves four, but 70 gold at 20 each pays for three, so
  // the limit is 3. The second cost is 0 and must not restrict the count.
  OpenOne("ar { id: 1 function { id: 1007 para1: 5 } pay: '1:0:20|2:0:0' reward: '20:41000:2' }",
          "reward { id: 1 status: 2 progress { kind: 1007 para1: 1 } }");
  Tap("ActivityProgressPanel/Button_GetReward");
  EXPECT_FALSE(Enabled("ActivityExchangePop/Button_Left"));
  // The count starts at 1, so two taps reach 3 and the third changes nothing. Cost and reward are
  // drawn for all three: 3 x 20 = 60 and 3 x 2 = 6.
  for (int taps = 0; taps < 3; ++taps) Tap("ActivityExchangePop/Button_Right");
  EXPECT_THAT(TextsOf("ActivityExchangePop/Label_Count"), ElementsAre("3/3", "70/60", "0/0", "6"));
  Tap("ActivityExchangePop/Button_Close");
  EXPECT_THAT(Sent(CMD::ACTIVITY_REWARD_FINISH), IsEmpty());

  Tap("ActivityProgressPanel/Button_GetReward");
  Tap("ActivityExchangePop/Button_Right");
  Tap("ActivityExchangePop/Button_OK");
  EXPECT_THAT(Sent(CMD::ACTIVITY_REWARD_FINISH), ElementsAre(Holds("aid: 1 rid: 1 count: 2 pos: 1")));
  ConfirmClaim();
  EXPECT_EQ(TextOf("ActivityProgressPanel/Label_GetReward"), "Exchange");

  Tap("ActivityProgressPanel/Button_GetReward");
  Tap("ActivityExchangePop/Button_OK");
  // The push that says all five are used comes before the answer to the claim, and that answer
  // must not undo it.
  Receive(CMD::ACTIVITY_REWARD_NOTIFY, "aid: 1 reward { id: 1 status: 2 progress { kind: 1007 para1: 5 } }");
  ConfirmClaim();
  EXPECT_EQ(TextOf("ActivityProgressPanel/Label_GetReward"), "Done");
}

TEST_F(EventsPage, ARecurringRechargeIsClaimedAllAtOnce) {
  // 300 recharged at 100 a claim earn three. One is taken, so 2 are ready and 4 of the 5 allowed
  // are left, and a single tap asks for both ready ones.
  OpenOne("ar { id: 4 function { id: 1015 para1: 100 para2: 5 } reward: '3:0:10201' }",
          "reward { id: 4 status: 2 progress { kind: 1015 para1: 300 para2: 1 } }");
  EXPECT_EQ(TextOf("ActivityProgressPanel/Trans_Repeat"),
            "A reward for every 100 diamonds recharged\nRecharged: 300\nClaims left: 4/5\n100/100\n"
            "Ready to claim: 2\n200\nClaim");
  Tap("ActivityProgressPanel/Button_GetRepeatReward");
  EXPECT_THAT(Sent(CMD::ACTIVITY_REWARD_FINISH), ElementsAre(Holds("aid: 1 rid: 4 count: 2 pos: 1")));

  // A new login takes the event away while its claim is under way.
  Load("");
  ConfirmClaim();
  Tap("ActivityProgressPanel/Button_GetRepeatReward");
  EXPECT_EQ(Sent(CMD::ACTIVITY_REWARD_FINISH).size(), 1);
}

TEST_F(EventsPage, ATreasureBoxGivesOneOfItsOptions) {
  // Boxes are drawn by rising threshold, 10, 100, 200, so position 0 is reward 2 and position 1 is
  // reward 1. An option of '0' counts as none, and reward 3 has no options.
  OpenOne(
      "ar { id: 1 function { id: 22 para1: 100 } reward: '1:0:1' reward2: '0' reward3: '1:0:3' } "
      "ar { id: 2 function { id: 22 para1: 10 } reward: '1:0:1' reward2: '1:0:2' reward3: '1:0:3' } "
      "ar { id: 3 function { id: 22 para1: 200 } }",
      "reward { id: 1 status: 2 } reward { id: 2 status: 3 }");
  EXPECT_EQ(TextOf("ActivityProgressPanel/Label_RechargeProgress"), "Diamonds spent");
  EXPECT_THAT(TextsOf("ActivityProgressPanel/Item_TBox"), ElementsAre("10", "100", "200"));
  EXPECT_EQ(WidgetAt("ActivityProgressPanel/Grid_TreasureBox").x(), -90);
  EXPECT_THAT(TextsOf("ActivityProgressPanel/Item_ProgressReward"),
              ElementsAre("1\nDone", "2\nDone", "3\nDone"));
  Tap("ActivityProgressPanel/Button_TBox[2]");
  EXPECT_FALSE(Shown("ActivityProgressPanel/Item_ProgressReward"));

  Tap("ActivityProgressPanel/Button_TBox[1]");
  EXPECT_TRUE(Shown("ActivityProgressPanel/Item_TBox[1]/Sprite_Light"));
  // This box draws options 1 and 3, and the tap is on the second one drawn. The pos sent is 3
  // because it numbers the reward fields, not the buttons.
  Tap("ActivityProgressPanel/Button_GetProgressReward[1]");
  EXPECT_THAT(Sent(CMD::ACTIVITY_REWARD_FINISH), ElementsAre(Holds("aid: 1 rid: 1 count: 1 pos: 3")));
  ConfirmClaim();
  EXPECT_EQ(SpriteOf("ActivityProgressPanel/Button_TBox[1]"), "TBoxOpen");
  EXPECT_THAT(TextsOf("ActivityProgressPanel/Item_ProgressReward"), ElementsAre("1\nDone", "3\nDone"));
}

}  // namespace
}  // namespace client
