// Text ids of the links that name players, invitations and mines in texts.
#pragma once

namespace client::Text {

inline constexpr int LinkJoin = 41210095;
inline constexpr int LinkIdleTeamInvitation = 41210093;
inline constexpr int LinkBattlefieldInvitation = 50500140;
inline constexpr int LinkMineSteal = 33002040;
inline constexpr int LinkMineStealAction = 41700902;
inline constexpr int LinkMineHelp = 33002081;
inline constexpr int LinkMineHelpAction = 33002082;

}  // namespace client::Text
