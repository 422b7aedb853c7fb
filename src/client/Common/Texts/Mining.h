// Text ids of the Resource War mining screen.
#pragma once

namespace client::Text {
inline constexpr int MiningTitle = 9050800;
inline constexpr int MiningTimeLeft = 999000444;
inline constexpr int MiningHours = 33001021;
inline constexpr int MiningLevelTooLow = 11700021;
// Kind 2 gives 33001010. The ids behind the base are not all free: kind 7 would give 33001015,
// which is MineHill in Shared.h, and kind 13 would give 33001021, which is MiningHours, so kinds
// have to stay below 7.
inline constexpr int MineKindBase = 33001008;  // add the kind
inline constexpr int FreeMine = 33001039;
inline constexpr int MiningPerHour = 999000568;
inline constexpr int MiningLocked = 41210135;
inline constexpr int MiningNotOpenYet = 300004300;
inline constexpr int MineNotOpen = 999901304;
inline constexpr int MineAbandon = 999901305;
inline constexpr int MineOccupy = 999901306;
inline constexpr int MineFull = 999901307;
inline constexpr int MineFightWon = 999901308;
inline constexpr int MineFightLost = 999901309;
inline constexpr int NoGrabsLeft = 33001093;
inline constexpr int MineAbandoned = 33002029;
}  // namespace client::Text
