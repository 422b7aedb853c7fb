/*
 * Checks how the activity model lists events, orders rewards, lights red points, words progress
 * and matches server answers to claims. Most tests load events in protobuf text form through the
 * fixture, sometimes deliver server replies, and then compare what the model or the popups show.
 * The last two need no fixture and check the arithmetic of the recharge and milestone bars with
 * tables of rows.
 */
#include "client/Activity/EventsTest.h"
#include "client/EventTypes.h"
#include "client/Model/Activity/ActivityProgress.h"
#include "client/Model/Activity/ActivityUtil.h"
#include "proto/system.pb.h"
#include "wire/EC.h"

namespace client {
namespace {

using testing::ElementsAre;
using EventRules = EventsTest;

// Drives the arithmetic to the edge of int64, where a plain sum or difference would overflow.
constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();

// The expected list puts 4 and 9 first, which have no order and go by id rather than by load
// order, and then orders -3, 5 and 6. Event 10 starts and ends at 1000 and is listed, while 11
// ended at 999 and 12 starts at 1001, so both ends of the period count. An act_link of 'null' does
// not hide event 1, but a real text hides event 6.
TEST_F(EventRules, VisibleEventsAreListedWithOrderZeroFirst) {
  Load(Running(1, "order: 5 act_link: 'null'") + Running(9) + Running(2, "order: -3") + Running(4) +
       Running(5, "notice_position: 44") + Running(6, "act_link: 'see https://a.example'") +
       Running(7, "notice_position: 12 starttm: 1 endtm: 2000 ar { function { id: 26 } }") +
       "acs { id: 10 order: 6 notice_starttm: 1000 notice_endtm: 1000 } acs { id: 11 notice_endtm: 999 }" +
       Running(12, "notice_starttm: 1001"));
  EXPECT_THAT(TakeSent(), ElementsAre(CMD::ACTIVITY_GET_INFOS.number));
  std::vector<int64_t> ids;
  for (const auto& activity : model().filterStaticActivities()) ids.push_back(activity->id());
  EXPECT_THAT(ids, ElementsAre(4, 9, 2, 1, 10));
  // Event 7 is not kept as a static activity, yet its function 26 still counts as present.
  EXPECT_FALSE(model().getStaticActivity(7));
  EXPECT_TRUE(model().have(26));
}

// Status 2 comes first, then the open ones by falling id, then status 3. Reward 8 has no state
// from the server and sorts like those with status 1. Of the two rewards with function 1008, the
// one with para2 2 is missing from the result.
TEST_F(EventRules, RewardsRunFromClaimableToClaimedForThePlayersSex) {
  LoadOne(
      "ar { id: 5 } ar { id: 7 } ar { id: 2 function { id: 1008 para2: 1 } } "
      "ar { id: 9 function { id: 1007 } } ar { id: 8 } ar { id: 3 function { id: 1008 para2: 2 } }",
      "reward { id: 5 status: 3 } reward { id: 7 status: 1 } reward { id: 2 status: 2 } "
      "reward { id: 9 status: 1 }");
  std::vector<int64_t> ids;
  for (const auto& vo : model().getRewardVos(1)) ids.push_back(vo.staticActivityReward.id());
  EXPECT_THAT(ids, ElementsAre(2, 9, 8, 7, 5));
}

TEST_F(EventRules, RedPointsShowWhatCanBeHadNow) {
  struct Case {
    const char* reward;
    const char* state;
    bool onModule;
    bool onEntry;
  };
  // onModule is what the event reports on loading, and onEntry what hasRedPoint answers when
  // diamonds are checked. They differ in one row, where the price can be met with diamonds alone.
  const Case cases[] = {
      {"", "status: 2", true, true},
      {"", "status: 1", false, false},
      {"function { id: 1007 } pay: '1:0:100'", "status: 1 progress { kind: 1007 }", true, true},
      {"function { id: 1007 } pay: '1:0:101'", "status: 2 progress { kind: 1007 }", false, false},
      {"function { id: 1007 }", "status: 3 progress { kind: 1007 }", false, false},
      {"function { id: 1007 }", "status: 1", false, false},
      // The prices are 100 and 300; bound diamonds count.
      {"function { id: 1007 } pay: '3:0:10201'", "status: 2 progress { kind: 1007 }", false, true},
      {"function { id: 1007 } pay: '3:0:10202'", "status: 2 progress { kind: 1007 }", false, false},
      {"function { id: 1028 para1: 1 para2: 4 }", "progress { kind: 1028 para2: 4 }", true, true},
      {"function { id: 1028 para1: 1 para2: 5 }", "progress { kind: 1028 para2: 5 }", false, false},
      {"function { id: 1029 para1: 1 para2: 5 }", "progress { kind: 1029 para1: 1 para2: 5 }", false, false},
      {"function { id: 5007 para2: 5 }", "progress { kind: 5007 para2: 4 }", false, false},
      {"kind: 2 function { id: 11 para1: 5 }", "progress { kind: 11 para1: 4 }", false, false},
      {"kind: 2 function { id: 11 para1: 5 }", "progress { kind: 11 para1: 5 }", true, true},
      // The same id as the exchange before.
      {"kind: 1 function { id: 11 para1: 5 }", "progress { kind: 11 para1: 5 }", false, false},
  };
  // The amounts sit right on the limits of the rows: 100 gold pays '1:0:100' but not '1:0:101',
  // and vipNum 4 goes with the row whose para2 is 4 but not with 5.
  Own(WealthConsts::GOLD, 100);
  Own(WealthConsts::DIAMOND_BIND, 100);
  PlayerModel::get().vipNum = 4;
  std::optional<bool> lit;
  const Subscription listener = Event::AddListener("MSG_SWITCH_MODULE_REN_POINT", [&](const void* change) {
    lit = static_cast<const RedPointChange*>(change)->vis;
  });
  // The order of the rows counts: the last one reuses the id of the kind 2 rows before it.
  for (const Case& test : cases) {
    // An empty optional equals neither true nor false, so a load that sends no event fails the
    // check instead of passing on the previous row's value.
    lit.reset();
    LoadOne(concat("ar { id: 1 ", test.reward, " }"), concat("reward { id: 1 ", test.state, " }"));
    EXPECT_EQ(lit, test.onModule) << test.reward << test.state;
    EXPECT_EQ(model().hasRedPoint(1, CheckDiamond::Yes), test.onEntry) << test.reward << test.state;
  }
}

// Counts are capped at their goal: 12 of 10 reads 10/10, and 9 of 2 reads 2/2. Which number is
// compared depends on the reward: para1 for 1007 and 26, para2 for 43, and swapTimes in the kind 2
// row.
TEST_F(EventRules, ProgressTextsCountByTheirCheckPoint) {
  // With several functions each text starts on a new line and carries a label, and function 1022
  // adds none. The colours differ too: ff3000 marks the full count in the first row but the short
  // one in the third.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"function { id: 1007 para1: 10 }", "progress { kind: 1007 para1: 12 }", "[ff3000]10/10[-]"},
      {"kind: 2 swapTimes: 5 function { id: 1001 }", "swapTimes: 3 progress { kind: 1001 }",
       "[06ff00]3/5[-]"},
      {"function { id: 26 para1: 10 } function { id: 1022 } function { id: 43 para2: 2 }",
       "progress { kind: 26 para1: 7 } progress { kind: 1022 } progress { kind: 43 para2: 9 }",
       "\n[ff3000]Progress (7/10)[-]\n[06ff00]Progress (2/2)[-]"},
      {"", "progress { kind: 26 }", ""},
      // The server may count more than the reward lists.
      {"function { id: 1007 para1: 5 }", "progress { kind: 1007 para1: 1 } progress { kind: 1007 para1: 1 }",
       "[06ff00]1/5[-]"},
  };
  for (const auto& [reward, state, text] : cases) {
    LoadOne(concat("ar { id: 1 ", reward, " }"), concat("reward { id: 1 ", state, " }"));
    EXPECT_EQ(ActivityUtil::getProgressStr(model().getRewardVos(1).at(0)), text);
  }
}

TEST_F(EventRules, ANewExchangeIsPaidForWhicheverEventSharesItsId) {
  using namespace ActivityUtil;
  const auto exchange = rig::parsed<proto::StaticActivityReward>("id: 7 kind: 2 function { id: 1001 }");
  const auto plain = rig::parsed<proto::StaticActivityReward>("id: 7 kind: 1 function { id: 1001 }");
  const auto old = rig::parsed<proto::StaticActivityReward>("id: 8 kind: 2 function { id: 1007 }");
  // The order of these calls is the test. isNewExChangeEvent knows an id only after
  // isExChangeEvent has seen the exchange, so it is false here and true three lines on.
  EXPECT_FALSE(isNewExChangeEvent(exchange));
  EXPECT_TRUE(isExChangeEvent(exchange));
  // Asked twice on purpose: the list at the end must still hold the id 7 once.
  EXPECT_TRUE(isExChangeEvent(exchange));
  EXPECT_TRUE(isNewExChangeEvent(exchange));
  EXPECT_FALSE(isExChangeEvent(plain));
  // The id 7 is recorded by now, but a reward of kind 1 is still not taken for an exchange.
  EXPECT_FALSE(isNewExChangeEvent(plain));
  EXPECT_TRUE(isExChangeEvent(old));
  // An exchange with function 1007 is recognised but not recorded, so 8 is missing from the list
  // below.
  EXPECT_FALSE(isNewExChangeEvent(old));
  EXPECT_THAT(model().newExchangeArr, ElementsAre(7));
}

// All three rewards are claimable, so vos holds the ids 3, 2 and 1 in that order. Four claims go
// out, for 3, 2, 1 and 3 again. The refusal settles the first, the errCode reply the second and
// the unreadable body the third, so the final answer belongs to the second claim for reward 3.
TEST_F(EventRules, EachAnswerSettlesTheOldestClaim) {
  LoadOne(
      "ar { id: 3 reward: '1:0:3' } ar { id: 2 reward: '1:0:2' } "
      "ar { id: 1 reward: '1:0:1' reward3: '3:0:10201' }",
      "reward { id: 1 status: 2 } reward { id: 2 status: 2 } reward { id: 3 status: 2 }");
  Succeed(CMD::ACTIVITY_REWARD_FINISH);
  const auto vos = model().getRewardVos(1);
  model().getServerReward(vos[0], 1, 1);
  model().getServerReward(vos[1], 1, 1);
  model().getServerReward(vos[2], 2, 3);
  model().getServerReward(vos[0], 1, 1);

  // A refusal may come as a status frame or under the claim's own number; an answer may not be readable.
  Refuse(CMD::ACTIVITY_REWARD_FINISH, EC::SYSTEM_BUSY);
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number,
          rig::parsed<proto::ProtocolStatusRes>("errCode: 1").SerializeAsString());
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number, "\xff\xff not a message");
  // Three answers have come in by now, and none of them may have opened a popup.
  EXPECT_FALSE(Shown("BonusPop"));
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number);
  // The 3 is the amount in the reward of id 3, which shows that the answer went to the right
  // claim.
  EXPECT_THAT(TextsOf("BonusPop/Label_num"), ElementsAre("3"));
  std::vector<int> statuses;
  for (const auto& vo : vos) statuses.push_back(model().getReward(vo).status());
  // Only reward 3 turns to claimed; the two whose claims failed remain claimable.
  EXPECT_THAT(statuses, ElementsAre(3, 2, 2));
}

// A status frame that cannot be read may have answered any claim, so none of the later answers can be
// told apart: each claim lets go, and no popup shows another claim's items.
TEST_F(EventRules, AStatusThatCannotBeReadLetsEveryClaimGo) {
  LoadOne("ar { id: 2 reward: '1:0:2' } ar { id: 1 reward: '1:0:1' }",
          "reward { id: 1 status: 2 } reward { id: 2 status: 2 }");
  const auto vos = model().getRewardVos(1);
  model().getServerReward(vos[0], 1, 1);
  model().getServerReward(vos[1], 1, 1);
  Deliver(wire::kStatusReply, "\xff\xff not a message");
  // The status frame has already released both claims, so these two answers find none waiting and
  // must show nothing.
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number);
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number);
  EXPECT_FALSE(Shown("BonusPop"));

  // A new claim has to work after that. vos[1] is the reward with id 1, so the popup shows its
  // amount of 1.
  model().getServerReward(vos[1], 1, 1);
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number);
  EXPECT_THAT(TextsOf("BonusPop/Label_num"), ElementsAre("1"));
}

TEST(RecurringRecharge, EveryFullBaseEarnsAClaimUpToTheLimit) {
  // Each row gives base, amount recharged, limit and claims made, then the claims due and the bar.
  // 250 at a base of 100 earns 2, less 1 made leaves 1, and the remaining 50 fills half the bar.
  // An exact multiple such as 300 shows a full bar, not an empty one. More claims than the limit
  // gives 0, a base of 0 gives 0 without dividing, and the last row is capped at the largest int.
  const std::tuple<RecurringRecharge, int, double> cases[] = {
      {{100, 250, 5, 1}, 1, 0.5}, {{100, 300, 5, 1}, 2, 1}, {{100, 0, 5, 0}, 0, 0},
      {{100, 1200, 5, 6}, 0, 1},  {{0, 300, 5, 0}, 0, 0},   {{1, kHuge, kHuge, -kHuge}, 2147483647, 1}};
  for (const auto& [recharge, due, bar] : cases) {
    EXPECT_EQ(recharge.due(), due) << recharge.recharged;
    EXPECT_DOUBLE_EQ(recharge.barValue(), bar) << recharge.recharged;
  }
}

TEST(CumulativeBar, FillsBoxByBoxAndStaysInItsTrack) {
  // Each box holds its goal, the amount reached and a status, and takes an equal share of the bar.
  // In the first row 150 has passed 10 and 100 and is halfway to 200, hence (2 + 50 / 100) / 3.
  // Two boxes with the same goal leave a gap of zero that must not be divided by, and the rows
  // with kHuge must end at exactly 1 and 0.
  const std::pair<std::vector<Milestone>, double> cases[] = {
      {{{10, 150, 3}, {100, 150, 2}, {200, 150, 1}}, 2.5 / 3},
      {{{10, 50, 3}, {100, 50, 1}, {200, 50, 1}}, (1 + 40.0 / 90) / 3},
      {{{10, 30, 1}, {100, 30, 1}, {200, 30, 1}}, 0.1},
      {{{10, 0, 3}, {100, 0, 3}}, 1},
      {{{10, 10, 2}, {10, 10, 1}}, 0.5},
      // A later box claimed first: the bar reaches it, and goes no further than the next.
      {{{500, 3000, 2}, {2000, 3000, 3}, {5000, 3000, 1}, {10000, 3000, 1}}, (2 + 1000.0 / 3000) / 4},
      {{{10, 99, 1}, {20, 99, 2}}, 1},
      {{{0, 0, 1}}, 0},
      {{{1, kHuge, 1}}, 1},
      {{{1, -kHuge, 1}}, 0}};
  for (const auto& [boxes, value] : cases) EXPECT_DOUBLE_EQ(cumulativeBarValue(boxes), value);
}

}  // namespace
}  // namespace client
