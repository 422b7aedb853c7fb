// Text ids of the home screens: the tab bar, the modes grid, the header and the settings popup.
#pragma once

namespace client::Text {

inline constexpr int ChatTab = 9110500;
inline constexpr int ModesTab = 41600020;
inline constexpr int RoleTab = 30100002;
inline constexpr int EventsTab = 999900066;
inline constexpr int MallTab = 999900005;
inline constexpr int MallNotOpen = 350000153;
inline constexpr int ModeOpensAtLevel = 41400007;
inline constexpr int DataSite = 9090002;
inline constexpr int TotalPower = 11800205;
inline constexpr int SettingsTitle = 9010900;
inline constexpr int Music = 10900038;
inline constexpr int SoundEffects = 9796020;

}  // namespace client::Text
