// Text ids of the units that shorten large amounts of wealth.
#pragma once

namespace client::Text {

inline constexpr int WealthThousands = 999000113;  // "K"; in Chinese, ten thousands
inline constexpr int WealthMillions = 999000114;   // "M"; in Chinese, hundred millions

}  // namespace client::Text
