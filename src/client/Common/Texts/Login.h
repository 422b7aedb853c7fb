// Text ids of the login road: the first screen, the server list and the way into the game.
#pragma once

namespace client::Text {

inline constexpr int NoCharacterHere = 10602003;
inline constexpr int AskingForEntry = 999000005;
inline constexpr int AskingForLaunch = 999000006;
inline constexpr int Connecting = 999000007;
inline constexpr int LoadingPlayer = 999000008;

}  // namespace client::Text
