// Text ids of the alerts that end the game when the server turns the player away.
#pragma once

namespace client::Text {

inline constexpr int NetworkForbidden = 999000533;
inline constexpr int NetworkRelogin = 999000534;

}  // namespace client::Text
