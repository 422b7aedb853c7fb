// The texts that the role screen and its popups share.
#pragma once

namespace client::Text {

inline constexpr int Costume = 8010;
inline constexpr int Mount = 8011;
inline constexpr int Activated = 998000065;
inline constexpr int NotActivated = 998000066;

}  // namespace client::Text
