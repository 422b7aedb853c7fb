// Text ids that more than one feature shows.
#pragma once

namespace client::Text {

inline constexpr int OK = 998000893;
inline constexpr int Confirm = 10000012;
inline constexpr int EquipmentSetPrefix = 10220006;  // "Set ", before a set item's kind
inline constexpr int MineAreaBase = 33001001;        // add the area
inline constexpr int MineHill = 33001015;            // a hill's label; parameter 0 is its number

}  // namespace client::Text
