// Text ids that several features show.
#pragma once

namespace client::Text {

inline constexpr int Confirm = 10000012;

}  // namespace client::Text
