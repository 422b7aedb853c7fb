/*
 * Checks how costs are charged and goods granted, by means of a command that the tests register
 * themselves. Costs, goods and holdings share one notation, kind:id:count joined by bars. A trade
 * runs in a real session, and its effects are read from the wallet, the bag and the pushed totals.
 */
#include "host/Concat.h"
#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using client::StcMgr;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr wire::Command<wire::None, wire::None> kTrade{9999};

class Trading : public SandboxTest {
 protected:
  // Empties the wallet so that the totals expected below are exact.
  Trading() { novice_.wallet = {}; }

  // Adds straight to the wallet, past any session, so the first push a test reads comes from the
  // trade.
  void own(std::string_view holdings) {
    for (const Amount& amount : parseCost(holdings, Diamonds::Plain)) novice_.wallet.add(amount);
  }

  int trade(std::string_view cost, std::string_view goods = "0") {
    // Registers the handler anew for each trade. It captures views, not copies, so the texts must
    // outlive the wait for the answer below.
    game().On(kTrade, [=](Session& session) {
      // A failed charge ends the trade before anything is granted or confirmed.
      if (!session.charge(parseCost(cost, Diamonds::Plain))) return;
      session.grant(parseCost(goods, Diamonds::Plain));
      session.confirm();
    });
    return player_.statusOf(kTrade);
  }

  std::map<int, int64_t> nextTotals() {
    const proto::PlayerDataNotify push = player_.next(CMD::PLAYER_DATA_NOTIFY);
    std::map<int, int64_t> totals;
    for (const proto::WealthTotal& total : push.source()) totals[total.kind()] = total.count();
    return totals;
  }

  Character& novice_ = character("novice");
  TestConnection& player_ = logIn("novice");
};

TEST_F(Trading, PushesTheNewTotalsAndSpendsBoundDiamondsFirst) {
  own("1:0:100|3:0:50|4:0:30|5:0:9");
  EXPECT_EQ(trade("3:0:40|4:0:10|1:0:100", "5:0:1|20:60111:2"), EC::OK);

  // Kind 4 pays first: 10 of its 30 for its own price, the other 20 towards the 40 of kind 3,
  // which leaves 50 - 20 = 30. The charge and the grant are pushed separately.
  EXPECT_THAT(nextTotals(), ElementsAre(Pair(1, 0), Pair(3, 30), Pair(4, 0)));
  EXPECT_THAT(nextTotals(), ElementsAre(Pair(5, 10)));
  const proto::NormalBagRes bag = player_.ask(CMD::NORMAL_BAG);
  ASSERT_EQ(bag.items_size(), 1);
  EXPECT_EQ(bag.items(0).itemid(), 60111);
  EXPECT_EQ(bag.items(0).count(), 2);
}

TEST_F(Trading, TakesNothingUnlessAllOfTheCostIsThere) {
  own("1:0:100|3:0:5|4:0:5|20:60111:1");
  const Amounts before = novice_.wallet.holdings();
  // Parts of the same kind count together: 60 and 60 exceed the 100 owned, and 11 of kind 3 exceed
  // 5 + 5. Kind 3 does not stand in for kind 4.
  const std::pair<const char*, int> cases[] = {
      {"1:0:60|1:0:60", EC::GOLD_NOT_ENOUGH},  {"1:0:1|3:0:11", EC::DIAMOND_NOT_ENOUGH},
      {"4:0:6", EC::DIAMOND_NOT_ENOUGH},       {"20:60111:2", EC::ITEM_COUNT_NOT_ENOUGH},
      {"1:0:1|12:0:1", EC::SOURCE_NOT_ENOUGH},
  };
  for (const auto& [cost, code] : cases) {
    EXPECT_EQ(trade(cost, "1:0:1"), code) << cost;
    EXPECT_EQ(novice_.wallet.holdings(), before) << cost;
  }
  // Paying a negative amount would add to the wallet.
  EXPECT_EQ(novice_.wallet.pay(multiplied(parseCost("1:0:5"), -1)), EC::PARAM_ERROR);
}

TEST_F(Trading, ExperienceRaisesTheLevelAndHeroesJoinTheBench) {
  const int64_t twoLevels = StcMgr::getLevelVo(103)->exp + StcMgr::getLevelVo(104)->exp;
  EXPECT_EQ(trade("0", host::concat("10:0:", twoLevels + 1, "|30:200:1")), EC::OK);

  // Skips the push for the charge, which comes even when the cost is empty.
  player_.next(CMD::PLAYER_DATA_NOTIFY);
  const proto::PlayerDataNotify push = player_.next(CMD::PLAYER_DATA_NOTIFY);
  // The experience for two levels lifts the novice from 4 to 6, and the one point above it
  // remains.
  EXPECT_EQ(push.info().lv(), 6);
  EXPECT_EQ(push.info().exp(), 1);
  ASSERT_EQ(push.add_heroes_size(), 1);
  EXPECT_EQ(push.add_heroes(0).baseinfo().baseid(), 200);
  EXPECT_EQ(push.add_heroes(0).baseinfo().position(), 0);
}

TEST_F(Trading, PricesAndDropsComeFromTheTables) {
  // Without Plain, 10001 of kind 3 reads as 100, while kind 1 keeps its number. The closing bar
  // adds no entry.
  EXPECT_THAT(parseCost("3:0:10001|1:0:10001|"), ElementsAre(Amount{3, 0, 100}, Amount{1, 0, 10001}));
  EXPECT_THAT(parseCost("0"), IsEmpty());

  // Group 100 always drops gold, and stamina every other time.
  int withStamina = 0;
  for (int roll = 0; roll < 100; ++roll) {
    const Amounts drop = rollDrop(100, game().random());
    EXPECT_THAT(drop, testing::Contains(Amount{wealth::kGold, 0, 500}));
    withStamina += std::ranges::count(drop, wealth::kStamina, &Amount::kind);
  }
  // For an even chance over 100 rolls the standard deviation is 5, so the margin is four times
  // that.
  EXPECT_NEAR(withStamina, 50, 20);
}

}  // namespace
}  // namespace sandbox
