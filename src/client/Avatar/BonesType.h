// The bones to which other models are attached.
#pragma once

#include <string_view>

namespace client::BonesType {

inline constexpr std::string_view WING_TYPE = "Bip01 Spine";
inline constexpr std::string_view HORSE_TYPE = WING_TYPE;

}  // namespace client::BonesType
