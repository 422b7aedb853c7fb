// One reward of one event, as it is passed between the model, the rules and the screens.
#pragma once

#include "proto/activity.pb.h"

namespace client {

// Holds a copy, so that a screen can keep it while the model loads anew.
struct ActivityInfoVo {
  int64_t activityId = 0;
  proto::StaticActivityReward staticActivityReward;
  // The option of a claim travels with the claim itself; this stays 0.
  int activityRewardPos = 0;
};

}  // namespace client
