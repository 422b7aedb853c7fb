// Text ids of the world chat: the window, its channels and their groups.
#pragma once

namespace client::Text {
inline constexpr int ChatShortcut = 11500003;
inline constexpr int ChatSend = 998000520;

inline constexpr int ChannelWorld = 999000201;
inline constexpr int ChannelSystem = 999000202;
inline constexpr int ChannelNotice = 999000203;
inline constexpr int ChannelGm = 999000204;
inline constexpr int ChannelGuild = 999000205;
inline constexpr int ChannelTeam = 999000206;
inline constexpr int ChannelCrossServer = 999000207;
inline constexpr int ChannelPrivate = 999000208;
inline constexpr int ChannelCrossServerBattle = 999000209;  // the battlefield and the arena alike
inline constexpr int ChannelCountryWarLegion = 50391001;    // also its group
inline constexpr int ChannelCountryWar = 999980000;         // also its group
inline constexpr int ChannelDiscussion = 999980001;

inline constexpr int ChatGroupAll = 999000210;
inline constexpr int ChatGroupWorld = 999000211;
inline constexpr int ChatGroupSystem = 999000212;
inline constexpr int ChatGroupGuild = 999000213;
inline constexpr int ChatGroupTeam = 999000214;
inline constexpr int ChatGroupCrossServer = 999000215;
inline constexpr int ChatGroupPrivate = 999000216;
inline constexpr int ChatGroupBattlefield = 999000217;
}  // namespace client::Text
