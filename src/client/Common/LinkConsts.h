// Link kinds: the first field of the event text of a link.
#pragma once

namespace client::LinkConsts {

inline constexpr int KIND_NONE = 0;
inline constexpr int KIND_PLAYER = 1;
inline constexpr int KIND_STC_HERO = 2;
inline constexpr int KIND_ITEM = 3;
inline constexpr int KIND_STC_ITEM = 4;
inline constexpr int KIND_STC_HORSE = 5;
inline constexpr int KIND_GUAJI_TEAM_INVITE = 7;  // `GuaJi` is idle play
inline constexpr int KIND_GUILD_INVITE = 8;
inline constexpr int KIND_WEALTHVO = 9;
inline constexpr int KIND_BATTLEFIELD_TEAM_INVITE = 10;
inline constexpr int KIND_FANG_CHEN_MI = 11;  // the play-time limit
inline constexpr int KIND_CHARGE = 12;
inline constexpr int KIND_AM_STEAL = 13;               // a Resource War mine
inline constexpr int KIND_CW_GUILD_INVITE_ENTER = 14;  // `CW` is the nation war
inline constexpr int KIND_CW_GUILD_CITY_GIVE = 15;
inline constexpr int KIND_CW_LOCALE_CITY = 16;
inline constexpr int KIND_ONE_YUAN_BUY_ENTER = 26;
inline constexpr int KIND_TREASURE = 99;
inline constexpr int KIND_OPEN_POP_MODULE_ABOVE = 531;
inline constexpr int KIND_HERO_SHARD_DONATE = 1000;

}  // namespace client::LinkConsts
