// Text ids of the popups that every screen shares: the alert, the rewards and the item tip.
#pragma once

namespace client::Text {

inline constexpr int AlertTitle = 9010102;
inline constexpr int Congratulations = 998000333;
inline constexpr int NotForSale = 10000002;
inline constexpr int UseLevel = 10000003;
inline constexpr int SourceTitle = 10220005;
inline constexpr int SalePriceTitle = 30610108;
inline constexpr int TipKindNameCN = 11001000;
inline constexpr int TipKindDescCN = 11002000;
inline constexpr int TipKindSourceCN = 11003000;

}  // namespace client::Text
