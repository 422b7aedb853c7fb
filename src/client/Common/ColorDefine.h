// Colours for the colour property of labels. Colours inside a text are in ColorLib.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "host/Values.h"

namespace client::ColorDefine {

using host::Color;

// Also quality 1 below; ColorLib uses a duller white for that quality.
inline constexpr Color WHITE_WORD = Color::rgb(255, 255, 255);
inline constexpr Color COMMOM_TITLE = Color::rgb(139, 187, 242);  // small titles
inline constexpr Color IMPORTANT_WORD = Color::rgb(222, 214, 91);
inline constexpr Color RED_WARN = Color::rgb(222, 91, 91);
inline constexpr Color GREEN_GROW = Color::rgb(104, 222, 95);
inline constexpr Color GRAY = Color::rgb(185, 173, 172);  // locked or disabled
inline constexpr Color BLUE_ALLIANCE = Color::rgb(96, 178, 255);
// The same colour as GREEN_2 in ColorLib, which is quality 2 there too.
inline constexpr Color GREEN_HERO = Color::rgb(111, 213, 52);
// Equal to BLUE_ALLIANCE but separate: changing one leaves the other.
inline constexpr Color BLUE_HERO = Color::rgb(96, 178, 255);
inline constexpr Color PURPLE_HERO = Color::rgb(221, 61, 250);
inline constexpr Color ORANGE_HERO = Color::rgb(234, 130, 61);
inline constexpr Color GOLD_HERO = Color::rgb(244, 216, 32);
inline constexpr Color BLACK_WORD = Color::rgb(0, 0, 0);
// Doubles as quality 6, so a change here also recolours that quality.
inline constexpr Color RED_WORD = Color::rgb(255, 0, 0);
inline constexpr Color GREEN_WORD = Color::rgb(0, 255, 0);
inline constexpr Color MORMAL_WORD = Color::rgb(255, 224, 163);  // ordinary popup text

// By quality, from 1.
inline constexpr std::array qualityArr{WHITE_WORD,  GREEN_HERO, BLUE_HERO, PURPLE_HERO,
                                       ORANGE_HERO, RED_WORD,   GOLD_HERO};

// Nothing outside 1 to 7.
constexpr std::optional<Color> qualityColor(std::int64_t quality) {
  // `std::ssize` is signed, so the comparison with a signed quality mixes no signs.
  if (quality < 1 || quality > std::ssize(qualityArr)) return std::nullopt;
  // Quality counts from 1 and the array from 0: 1 reads entry 0, white, and 7 reads entry 6, gold.
  return qualityArr[quality - 1];
}

}  // namespace client::ColorDefine
