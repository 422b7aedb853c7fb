// The timed events ("activities"): what each offers, how far the player has come, and claiming.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "client/Logic/PendingRequests.h"
#include "client/Model/Activity/ActivityInfoVo.h"
#include "client/Model/Wealth/WealthVo.h"

namespace client {

// Shared, since a screen goes on showing an event that a new login has replaced.
using StaticActivityPtr = std::shared_ptr<proto::StaticActivity>;

// Whether a reward that costs diamonds may count as claimable.
enum class CheckDiamond { No, Yes };

class ActivityModel : public Single<ActivityModel>, public Subscriber {
 public:
  ActivityModel();

  // Asks for the events; the player's state of them follows.
  static void getStaticData();

  // The events to list now, in order.
  std::vector<StaticActivityPtr> filterStaticActivities() const;
  static bool activityNeedShow(const proto::StaticActivity& activity);
  static bool isJumpActivity(const proto::StaticActivity& activity);
  // Null for an unknown event.
  StaticActivityPtr getStaticActivity(int64_t aid) const;
  // Whether an event with a condition on this check point is running.
  bool have(int checkPointId) const;

  // The rewards for the player's sex: claimable ones first, claimed ones last, each group by falling id.
  std::vector<ActivityInfoVo> getRewardVos(int64_t aid) const;
  // A reward that the server has said nothing about is not claimable.
  const proto::ActivityReward& getReward(int64_t aid, int64_t rid) const;
  const proto::ActivityReward& getReward(const ActivityInfoVo& vo) const;
  // Holds until the server's next record of the reward.
  void setStatus(int64_t aid, int64_t rid, int status);

  // First takes back the claimable status of every reward that the player cannot pay for.
  bool activityHasCanReward(int64_t aid, CheckDiamond checkDiamond = CheckDiamond::No);
  // A reward to claim, or an exchange to make.
  bool hasRedPoint(int64_t aid, CheckDiamond checkDiamond);

  // Claims option `pos` (1 to 3) of the reward `num` times.
  void getServerReward(const ActivityInfoVo& vo, int num, int pos);

  // The event whose detail panel is open, or null.
  StaticActivityPtr nowShowActivity;

  // The ids of the rewards found to be new exchanges: paid for, on a condition that is not an old exchange's.
  // It only grows, and outlives a reload of the events.
  std::set<int64_t> newExchangeArr;

 private:
  using StaticRewards = std::map<int64_t, proto::StaticActivityReward>;
  using RewardStates = std::map<int64_t, proto::ActivityReward>;

  struct RunTime {
    int64_t start;
    int64_t end;
  };
  struct Claim {
    ActivityInfoVo rewardVo;
    std::vector<WealthVo> curGetRewards;
  };

  static void getInfo();
  void serverCpl_staticData(const proto::StaticActivitysRes& reply);
  void serverCpl_getInfo(const proto::ActivityGetInfosRes& reply);
  void serverCpl_activityInfoNotify(const proto::ActivityInfoNotify& push);
  void serverCpl_activityRewardNotify(const proto::ActivityRewardNotify& push);
  void serverCpl_getRewardFinish();

  void storeInfo(const proto::ActivityInfo& info);
  void announceIfClaimable(const proto::ActivityReward& reward) const;
  void setExchange(int64_t aid, const StaticRewards& rewards, CheckDiamond checkDiamond);
  void checkHasCanReward();

  // By event id.
  std::map<int64_t, StaticActivityPtr> staticActivityMainInfoDict_;
  std::map<int64_t, StaticRewards> staticActivityDict_;
  std::map<int64_t, RewardStates> activityInfoDict_;
  std::map<int, RunTime> haveIdLib_;  // by check point
  PendingRequests<Claim> claiming_{CMD::ACTIVITY_REWARD_FINISH};
};

}  // namespace client
