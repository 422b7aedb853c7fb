/*
 * Claims rewards of timed events one after another on a single login and compares the status of
 * each claim with the table. The rows cover unknown offers, counts out of range, unmet conditions
 * and a price that cannot be paid.
 */
#include "proto/activity.pb.h"
#include "sandbox/SandboxTest.h"

namespace sandbox {

using TimedEvents = SandboxTest;

TEST_F(TimedEvents, OnlyWhatIsEarnedAndPaidForIsGiven) {
  // The order matters: the repeated claim fails because the one before it succeeded, and the
  // refused count of 4 must leave all three due rewards for the next row.
  const std::pair<const char*, int> claims[] = {
      {"aid: 1 rid: 99 count: 1 pos: 2", EC::PARAM_ERROR},  // no such option
      {"aid: 1 rid: 99 count: 0 pos: 1", EC::PARAM_ERROR},
      {"aid: 1 rid: 99 count: 1 pos: 1", EC::OK},
      {"aid: 1 rid: 99 count: 1 pos: 1", EC::PARAM_ERROR},  // a second time
      {"aid: 1 rid: 92 count: 1 pos: 1", EC::PARAM_ERROR},  // level 120
      {"aid: 2 rid: 99 count: 11 pos: 1", EC::PARAM_ERROR},
      {"aid: 2 rid: 96 count: 1 pos: 1", EC::PARAM_ERROR},  // for the other sex
      {"aid: 2 rid: 95 count: 1 pos: 1", EC::ITEM_COUNT_NOT_ENOUGH},
      {"aid: 3 rid: 98 count: 1 pos: 1", EC::PARAM_ERROR},  // VIP 15
      {"aid: 5 rid: 99 count: 4 pos: 1", EC::PARAM_ERROR},  // three are due
      {"aid: 5 rid: 99 count: 3 pos: 1", EC::OK},
      {"aid: 77 rid: 99 count: 1 pos: 1", EC::PARAM_ERROR},
  };
  TestConnection& player = logIn();
  for (const auto& [claim, status] : claims)
    EXPECT_EQ(player.statusOf(CMD::ACTIVITY_REWARD_FINISH, message<proto::ActivityRewardFinishReq>(claim)),
              status)
        << claim;
}

}  // namespace sandbox
