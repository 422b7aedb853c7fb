// Text ids of the role screen, the gear popup and the costume and mount popups.
#pragma once

namespace client::Text {

inline constexpr int Costume = 8010;
inline constexpr int Mount = 8011;
inline constexpr int CharacterActivated = 998000065;
inline constexpr int CharacterNotActivated = 998000066;
inline constexpr int MountRiding = 30300029;

inline constexpr int GearBasicAttributes = 998000158;
inline constexpr int GearRefining = 999001011;
inline constexpr int GearStars = 999001013;
inline constexpr int GearRandomAttributes = 999000182;
inline constexpr int GearEngraving = 999001105;
inline constexpr int GearFightValue = 10601002;
inline constexpr int GearStrengthLevel = 10220002;
inline constexpr int GearRefiningLevel = 10220003;
inline constexpr int GearBonus = 10220007;

}  // namespace client::Text
