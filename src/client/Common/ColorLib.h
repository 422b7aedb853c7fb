// 24-bit colours for colour markup in texts. Colours of whole widgets are in ColorDefine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "host/Values.h"

namespace client::ColorLib {

using Rgb = std::uint32_t;

inline constexpr Rgb WHITE = 0xd8d6af;
inline constexpr Rgb WHITE_2 = 0xdcdcdc;
inline constexpr Rgb GREEN = 0x06ff00;
inline constexpr Rgb GREEN_2 = 0x6fd534;
inline constexpr Rgb BLUE = 0x49a7ff;
inline constexpr Rgb PURPLE = 0xc348f1;
inline constexpr Rgb ORANGE = 0xfc6c00;
inline constexpr Rgb WARN_RED = 0xff3000;
inline constexpr Rgb RED = 0xff3000;
inline constexpr Rgb RED2 = 0xef4040;
inline constexpr Rgb RED_1 = 0xc02c00;
inline constexpr Rgb GOLD = 0xf4d820;
inline constexpr Rgb GOLD2 = 0xffe0a3;
inline constexpr Rgb YELLOW = 0xfff300;
inline constexpr Rgb GOLD_BLACK = 0xcb9351;
inline constexpr Rgb GOLD_BLACK2 = 0xdaa261;
inline constexpr Rgb GOLD_BLACK3 = 0xff8400;
inline constexpr Rgb GOLD_LIGHT = 0xffe1a2;
inline constexpr Rgb GRAY = 0x737373;
inline constexpr Rgb BRICK_RED = 0xc96565;
inline constexpr Rgb COFEEE = 0x3d1700;
inline constexpr Rgb RED_FORBIDON = 0xff3000;

// Widget colours of an enabled and a disabled entry.
inline constexpr host::Color C_WHITE{1, 1, 1};
inline constexpr host::Color C_GRAY{0.7, 0.7, 0.7};

// By quality, from 0.
inline constexpr Rgb quality0 = YELLOW;
inline constexpr Rgb quality1 = WHITE;
inline constexpr Rgb quality2 = GREEN_2;
inline constexpr Rgb quality3 = BLUE;
inline constexpr Rgb quality4 = PURPLE;
inline constexpr Rgb quality5 = ORANGE;
inline constexpr Rgb quality6 = RED2;
inline constexpr Rgb quality7 = GOLD;
inline constexpr std::array qualityArr{quality0, quality1, quality2, quality3,
                                       quality4, quality5, quality6, quality7};

// Nothing outside 0 to 7.
std::optional<Rgb> qualityColor(std::int64_t quality);

// The colour of a player's name: that of the best quality which the rank has earned.
std::optional<Rgb> getMilitaryColor(std::int64_t rankId);

}  // namespace client::ColorLib
