/*
 * Claims daily rewards from the sandbox's server and checks that each is given once, moving the
 * server's clock and setting the wallet directly.
 */
#include "proto/sign.pb.h"
#include "sandbox/SandboxTest.h"

namespace sandbox {

using DailyRewards = SandboxTest;

TEST_F(DailyRewards, EachDayIsClaimedOnce) {
  TestConnection& player = logIn();
  EXPECT_TRUE(player.ask(CMD::SIGN_IN).success());
  EXPECT_TRUE(player.ask(CMD::GET_SIGN_IN_INFO).signin());
  EXPECT_FALSE(player.ask(CMD::SIGN_IN).success());
  // A new day opens the next claim without any waiting.
  game().clock().advance(std::chrono::days(1));
  EXPECT_TRUE(player.ask(CMD::SIGN_IN).success());
  EXPECT_EQ(logIn("novice").statusOf(CMD::SIGN_IN), EC::FUNCTION_NOT_OPEN);
}

TEST_F(DailyRewards, ARetrievalIsPaidForAndMadeOnce) {
  TestConnection& player = logIn();
  const auto retrieve = [&](const char* request) {
    return player.statusOf(CMD::RETRIVAL_REWARD, message<proto::RetrivalRewardReq>(request));
  };
  // A reference, so it shows what the server does to the wallet later.
  Wallet& wallet = character().wallet;
  // Emptied first, so that the 2000 gold are all there is.
  wallet = {};
  wallet.add({wealth::kGold, 0, 2000});
  EXPECT_EQ(retrieve("id: 0 kind: 1"), EC::GOLD_NOT_ENOUGH);
  EXPECT_EQ(retrieve("id: 41700 kind: 3"), EC::PARAM_ERROR);
  EXPECT_EQ(retrieve("id: 41700 kind: 1"), EC::OK);
  // The 2000 less the price plus the reward: a gain of 52,000 in all.
  EXPECT_EQ(wallet.count(wealth::kGold), 54'000);
  // There is now plenty of gold, so this refusal is not about the price.
  EXPECT_EQ(retrieve("id: 41700 kind: 1"), EC::PARAM_ERROR);
}

}  // namespace sandbox
