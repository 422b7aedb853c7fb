// Text ids of the timed events: the list, the detail panel, its layouts and the exchange popup.
#pragma once

namespace client::Text {

inline constexpr int EventsTitle = 9060500;
inline constexpr int EventClaimTime = 60500001;
inline constexpr int EventRunTime = 60500002;
inline constexpr int EventRules = 60500003;
inline constexpr int RewardClaim = 60500004;
inline constexpr int RewardNotYet = 60500005;
inline constexpr int ActivityExchange = 50200402;
inline constexpr int RewardDone = 41300087;
inline constexpr int RewardForEvery = 999902576;
inline constexpr int RechargedSoFar = 999902577;
inline constexpr int ClaimsLeft = 999902578;
inline constexpr int ClaimsDue = 999902579;
inline constexpr int DiamondsRecharged = 59050;
inline constexpr int DiamondsSpent = 59053;
inline constexpr int BoxRewards = 11200003;
inline constexpr int ConditionProgress = 999000187;
inline constexpr int SinceServerOpening = 999000188;
inline constexpr int NoEndDate = 999000189;

}  // namespace client::Text
