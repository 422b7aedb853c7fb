/*
 * Drives the sign-in panel through simulated server messages and taps, then reads back its texts,
 * popups and sent commands. One fixture covers the daily sign-in: a calendar answer chooses the
 * cards for today and tomorrow, and a tap claims today's. The other covers missed rewards, which
 * are listed from an offer message and bought back with gold or diamonds, singly or all at once.
 * In both, a success shows a reward only if a request is still waiting for it.
 */
#include "client/Common/FeatureIds.h"
#include "client/Model/Models.h"
#include "rig/ClientTest.h"
#include "wire/EC.h"

namespace client {
namespace {

using rig::Holds;
using testing::ElementsAre;
using testing::IsEmpty;

class SignIn : public rig::ClientTest {
 protected:
  // Each opening asks for the calendar anew, and takes only the answer to its own question.
  void OpenWith(std::string_view calendar, int level = 64, int vip = 0) {
    // The level and VIP rank arrive before the calendar, since the level decides which reward rows
    // apply and the rank whether a reward is doubled.
    Receive(CMD::PLAYER_DATA_NOTIFY, concat("info { lv: ", level, " vip: ", vip, " }"));
    // A loop may call this with the panel still up from the case before. Closing it first makes
    // the next Open a real opening that asks for the calendar.
    if (Shown("SignPanel")) UIManager::CloseUI(CtrlNames::SignPanel);
    Settle();
    Open(CtrlNames::SignPanel, Feature::SignIn);
    Receive(CMD::GET_SIGN_IN_INFO, calendar);
  }
  // Gives the row ids for today and tomorrow, with 0 standing for a card that has no row.
  static std::pair<int64_t, int64_t> RowsShown() {
    const auto& calendar = SignAndRetrieveModel::get();
    return {calendar.todayReward ? calendar.todayReward->ID : 0,
            calendar.tomorrowReward ? calendar.tomorrowReward->ID : 0};
  }
};

TEST_F(SignIn, TodayIsClaimedOnceTheServerAgrees) {
  OpenWith("month: 1 nowOrder: 1 days: 31");
  EXPECT_THAT(TakeSent(), ElementsAre(CMD::GET_SIGN_IN_INFO.number));
  EXPECT_FALSE(Shown("SignPanel/Toggle_*"));
  EXPECT_THAT(TextsOf("SignPanel/Item_Sign"), ElementsAre("today\nV1 x2\n100000\nClaim", "tommorrow\n5"));

  Tap("SignPanel/Button_Show");
  EXPECT_THAT(TakeSent(), ElementsAre(CMD::SIGN_IN.number));
  // A plain no ends the wait, so the bare success after it finds nothing to reward. The button
  // stays, and the claim can be tried again.
  Receive(CMD::SIGN_IN, "success: false");
  Succeed(CMD::SIGN_IN);
  EXPECT_FALSE(Shown("BonusPop"));
  EXPECT_TRUE(Shown("SignPanel/Button_Show"));

  Tap("SignPanel/Button_Show");
  Receive(CMD::SIGN_IN, "success: true");
  EXPECT_EQ(TextOf("SignPanel/Item_Sign"), "today\nV1 x2\n100000\nSigned in");
}

// The server gave the reward once, however often it says so.
TEST_F(SignIn, ADoubledSuccessShowsTheRewardOnce) {
  OpenWith("month: 1 nowOrder: 1 days: 31");
  Tap("SignPanel/Button_Show");
  Receive(CMD::SIGN_IN, "success: true");
  EXPECT_EQ(TextOf("BonusPop/Label_num"), "100000");
  Tap("BonusPop/Button_OK");
  // The first success used up the only wait, so this one must not bring the closed popup back.
  Receive(CMD::SIGN_IN, "success: true");
  EXPECT_FALSE(Shown("BonusPop"));
}

// A sign-in waits for its answer from its tap until its answer, a refusal, an answer that cannot be read
// or the end of the connection; a success after the end of its wait shows nothing.
TEST_F(SignIn, ASuccessAfterTheWaitHasEndedShowsNothing) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"answered no", [this] { Receive(CMD::SIGN_IN, "success: false"); }},
      {"refused", [this] { Refuse(CMD::SIGN_IN, EC::PARAM_ERROR); }},
      {"unreadable", [this] { Deliver(CMD::SIGN_IN.number, "\xff\xff not a message"); }},
      {"lost", [this] { Deliver(host::kConnectionLost); }}};
  for (const auto& [ending, end] : endings) {
    // Each ending starts from a restarted client, so that no wait or popup of the one before
    // carries over.
    Restart();
    OpenWith("month: 1 nowOrder: 1 days: 31");
    Tap("SignPanel/Button_Show");
    end();
    Receive(CMD::SIGN_IN, "success: true");
    EXPECT_FALSE(Shown("BonusPop")) << ending;
    EXPECT_TRUE(Shown("SignPanel/Button_Show")) << ending;
    // A fresh tap must still work, which shows that the late success neither claimed the day nor
    // blocked the panel.
    Tap("SignPanel/Button_Show");
    Receive(CMD::SIGN_IN, "success: true");
    EXPECT_EQ(TextOf("BonusPop/Label_num"), "100000") << ending;
  }
}

// Each tap waits for an answer of its own: the refusal of one leaves the other's success to show.
TEST_F(SignIn, EachTapWaitsForItsOwnAnswer) {
  OpenWith("month: 1 nowOrder: 1 days: 31");
  Tap("SignPanel/Button_Show");
  Tap("SignPanel/Button_Show");
  // The refusal uses up one of the two waits. If it cleared both, the success below would show no
  // popup.
  Refuse(CMD::SIGN_IN, EC::SYSTEM_BUSY);
  Receive(CMD::SIGN_IN, "success: true");
  EXPECT_EQ(TextOf("BonusPop/Label_num"), "100000");
  EXPECT_EQ(TextOf("SignPanel/Item_Sign"), "today\nV1 x2\n100000\nSigned in");
}

TEST_F(SignIn, TheVipBonusShowsOnlyInThePopup) {
  // The columns are day, VIP rank, amount on the card and amount received. Day 1 doubles from VIP
  // 1, so 100000 becomes 200000, while day 20 doubles 15 to 30 even at VIP 0.
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {1, 0, "100000", "100000"}, {1, 1, "100000", "200000"}, {20, 0, "15", "30"}};
  for (const auto& [day, vip, onCard, received] : cases) {
    Restart();
    OpenWith(concat("month: 1 nowOrder: ", day), 64, vip);
    Tap("SignPanel/Button_Show");
    Receive(CMD::SIGN_IN, "success: true");
    EXPECT_EQ(TextOf("SignPanel/Label_snum"), onCard);
    EXPECT_EQ(TextOf("BonusPop/Label_num"), received);
  }
}

TEST_F(SignIn, TheCardsFollowTheCalendarToItsEnds) {
  // A row id is the month times 100 plus nowOrder less one, so day 28 of February is 227. Tomorrow
  // passes into the next month at 300, and from December back to January at 100. An order of 0 has
  // no today but a tomorrow, and the largest int must give neither instead of overflowing. Level
  // 121 has no rows.
  const std::tuple<const char*, int, std::pair<int64_t, int64_t>> cases[] = {
      {"month: 2 nowOrder: 28 days: 28", 64, {227, 300}},
      {"month: 12 nowOrder: 31", 64, {1230, 100}},
      {"month: 1 nowOrder: 0", 64, {0, 100}},
      {"month: 1 nowOrder: 2147483647", 64, {0, 0}},
      {"month: 1 nowOrder: 1", 121, {0, 0}},
      {"", 64, {0, 0}}};
  for (const auto& [calendar, level, rows] : cases) {
    OpenWith(calendar, level);
    EXPECT_EQ(RowsShown(), rows) << calendar;
    EXPECT_EQ(Count("SignPanel/Item_Sign"), (rows.first != 0) + (rows.second != 0)) << calendar;
  }
  // The last calendar was empty and nothing was tapped, so a success has no reward to show.
  Receive(CMD::SIGN_IN, "success: true");
  EXPECT_FALSE(Shown("BonusPop"));

  // The level range includes its first level, so 65 takes the row for 65 to 120 and not the one
  // that level 64 uses.
  OpenWith("month: 1 nowOrder: 1", 65);
  EXPECT_EQ(SignAndRetrieveModel::get().todayReward.value().levelPara, "65:120");
}

TEST_F(SignIn, TheChinaEditionCountsInCyclesAtAnyLevel) {
  UseChinaEdition();
  // Here the id comes from the turn and not the month: turn 2 with order 1 gives 200. The calendar
  // already reports today as signed, so there is no button.
  OpenWith("month: 5 turn: 2 nowOrder: 1 signIn: true", 100);
  EXPECT_THAT(RowsShown(), testing::Pair(200, 201));
  EXPECT_THAT(TextsOf("SignPanel/Label_on"), ElementsAre("今天", "明天"));
  EXPECT_FALSE(Shown("SignPanel/Button_Show"));
}

class MissedRewards : public rig::ClientTest {
 protected:
  // The daily quests have no entry among the retrievals made.
  static constexpr std::string_view kTwoOffers = R"(
      res { key: 41500 value { dropType: 20 dropId: 41000 count: 5 } value { dropType: 1 count: 50000 }
            value { dropType: 12 count: 4 } }
      res { key: 13001 value { dropType: 20 dropId: 41000 count: 3 } }
      nowNum { key: 41500 value: 0 } num { key: 41500 value: 2 } num { key: 13001 value: 1 })";

  MissedRewards() { OpenWith(kTwoOffers); }
  void OpenWith(std::string_view offers) {
    if (Shown("SignPanel")) UIManager::CloseUI(CtrlNames::SignPanel);
    Settle();
    Open(CtrlNames::SignPanel);
    Receive(CMD::RETRIVAL_INFO, offers);
  }
  static void Own(int kind, int64_t total) { PlayerModel::get().ChangeWealth(kind, total); }
};

TEST_F(MissedRewards, OnlyWhatCanBeRetrievedIsListedAndEachListReplacesTheRows) {
  // None of the three added offers gets a row: 41700 has used its one retrieval, 40720 comes
  // without a num entry, and the last has the key 7.
  OpenWith(concat(kTwoOffers, R"(
      res { key: 41700 } nowNum { key: 41700 value: 1 } num { key: 41700 value: 1 }
      res { key: 40720 } nowNum { key: 40720 value: 0 }
      res { key: 7 } num { key: 7 value: 1 })"));
  // A row shows what gold buys, then its prices in gold and diamonds. Gold returns three fifths:
  // the Abyss item has 5 * 2 = 10 to retrieve and shows 6. The daily quests come first although
  // the message lists them second.
  EXPECT_THAT(TextsOf("SignPanel/Item_Retrieve*"),
              ElementsAre("Daily Quests\n2\n3000\n10", "Abyss\n6\n60000\n100000\n100"));

  // A retrieval asks for the list again, which replaces the rows.
  Own(WealthConsts::GOLD, 100'000);
  Tap("SignPanel/Item_Retrieve2/Button_ItemGold");
  Succeed(CMD::RETRIVAL_REWARD);
  Tap("BonusPop/Button_OK");
  // An empty list leaves no rows, so the buttons for retrieving everything go and the panel offers
  // only to close.
  Receive(CMD::RETRIVAL_INFO, "");
  EXPECT_FALSE(Shown("SignPanel/Button_Gold"));
  Tap("SignPanel/Sprite_None/Button_OK");
  EXPECT_FALSE(Shown("SignPanel"));
}

TEST_F(MissedRewards, ARowIsSentOnlyWhenThePlayerCanPay) {
  // One gold short of the price of 100000. The 500 bound diamonds do not count towards the diamond
  // price either.
  Own(WealthConsts::GOLD, 99'999);
  Own(WealthConsts::DIAMOND_BIND, 500);
  Tap("SignPanel/Item_Retrieve2/Button_ItemGold");
  Tap("SignPanel/Item_Retrieve2/Button_ItemDiamond");
  EXPECT_THAT(TextsOf("FloatUI/Label_tips"), ElementsAre("Not enough gold.", "Not enough diamonds."));

  // Empties the record of sent commands, so the single list request expected below is the one that
  // follows the success.
  TakeSent();
  Own(WealthConsts::GOLD, 100'000);
  Tap("SignPanel/Item_Retrieve2/Button_ItemGold");
  EXPECT_THAT(Sent(CMD::RETRIVAL_REWARD), ElementsAre(Holds("id: 41500 kind: 1")));
  Succeed(CMD::RETRIVAL_REWARD);
  // Two retrievals of 50000 gold give 100000, of which gold returns 60000. Two of 4 give 8, whose
  // three fifths, 4.8, come out as 5.
  EXPECT_THAT(TextsOf("BonusPop/Label_num"), ElementsAre("6", "60000", "5"));
  EXPECT_EQ(Sent(CMD::RETRIVAL_INFO).size(), 1);
}

TEST_F(MissedRewards, RetrievingAllAsksFirstAndPricesOnlyTheCountedRows) {
  Tap("SignPanel/Button_Diamond");
  // Only the row with a nowNum entry is priced, hence 100 and not 110. The daily quests are still
  // among the rewards received below.
  EXPECT_EQ(TextOf("AlertPanel/Label_Content"), "是否花费100钻石一键挽回？");
  Tap("AlertPanel/Button_OK");
  // The balance is checked after the confirmation, not before the question.
  EXPECT_EQ(TextOf("FloatUI/Label_tips"), "钻石不足！");
  Own(WealthConsts::DIAMOND, 100);
  Tap("SignPanel/Button_Diamond");
  Tap("AlertPanel/Button_Close");
  EXPECT_THAT(Sent(CMD::RETRIVAL_REWARD), IsEmpty());

  Tap("SignPanel/Button_Diamond");
  Tap("AlertPanel/Button_OK");
  // An id of 0 stands for all rows and kind 2 for diamonds, which return the full amounts.
  EXPECT_THAT(Sent(CMD::RETRIVAL_REWARD), ElementsAre(Holds("id: 0 kind: 2")));
  Succeed(CMD::RETRIVAL_REWARD);
  EXPECT_THAT(TextsOf("BonusPop/Label_num"), ElementsAre("3", "10", "100000", "8"));
}

TEST_F(MissedRewards, EachAnswerBelongsToTheOldestRequest) {
  Succeed(CMD::RETRIVAL_REWARD);
  EXPECT_FALSE(Shown("BonusPop"));

  Own(WealthConsts::GOLD, 1'000'000);
  Own(WealthConsts::DIAMOND, 1000);
  Tap("SignPanel/Item_Retrieve2/Button_ItemGold");
  Tap("SignPanel/Item_Retrieve1/Button_ItemDiamond");
  Tap("SignPanel/Item_Retrieve2/Button_ItemDiamond");
  // Requests are matched in the order they were sent: the refusal takes the Abyss for gold, and
  // the success takes the daily quests for diamonds, whose full count is 3.
  Refuse(CMD::RETRIVAL_REWARD, EC::SYSTEM_BUSY);
  Succeed(CMD::RETRIVAL_REWARD);
  EXPECT_THAT(TextsOf("BonusPop/Label_num"), ElementsAre("3"));
}

}  // namespace
}  // namespace client
