// Text ids that several features show.
#pragma once

namespace client::Text {

inline constexpr int Confirm = 10000012;
inline constexpr int MineAreaBase = 33001001;  // add the area
inline constexpr int MineHill = 33001015;

}  // namespace client::Text
