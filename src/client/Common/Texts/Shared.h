// Text ids that several features use.
#pragma once

namespace client::Text {
inline constexpr int MineAreaBase = 33001001;  // add the area
inline constexpr int MineHill = 33001015;
}  // namespace client::Text
