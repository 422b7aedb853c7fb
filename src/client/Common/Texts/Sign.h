// Text ids of the daily sign-in and of the retrieval of missed rewards.
#pragma once

namespace client::Text {

inline constexpr int SignInTitle = 999900011;
inline constexpr int SignInClaim = 10700007;
inline constexpr int SignedIn = 11500004;
inline constexpr int VipDoubles = 11500000;
inline constexpr int RetrievalTitle = 109000001;
inline constexpr int RetrieveAllWithGold = 109000017;
inline constexpr int RetrieveAllWithDiamonds = 109000018;
inline constexpr int NothingToRetrieve = 50700017;

}  // namespace client::Text
