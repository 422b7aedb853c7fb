// The sign-in calendar: where the player stands in it, and the rewards of today and tomorrow.
#pragma once

#include <optional>

#include "client/Stc/Records.h"
#include "host/Single.h"

namespace proto {
class GetSignInInfoRes;
}

namespace client {

struct SignAndRetrieveModel : Single<SignAndRetrieveModel> {
  void init(const proto::GetSignInInfoRes& info);

  int month = 1;
  int turn = 1;              // the reward cycle, which the China edition has in place of months
  int nowOrder = 0;          // today's position among the calendar's rows, from 1
  bool signInState = false;  // today is claimed
  // Nothing when the table has no row for the day.
  std::optional<StcSigninRewardVo> todayReward;
  std::optional<StcSigninRewardVo> tomorrowReward;
};

}  // namespace client
