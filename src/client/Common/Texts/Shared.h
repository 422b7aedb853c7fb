// Text ids that more than one feature shows.
#pragma once

namespace client::Text {

inline constexpr int OK = 998000893;
inline constexpr int EquipmentKindPrefix = 10220006;
inline constexpr int MineHill = 33001015;  // a hill's label; parameter 0 is its number

}  // namespace client::Text
