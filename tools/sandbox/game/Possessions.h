// What a character starts the run with, growing with its level and VIP level.
#pragma once

#include "sandbox/game/Character.h"

namespace sandbox {

// The `place` of a piece of the wardrobe.
inline constexpr int kNotActivated = 0;
inline constexpr int kActivated = 1;

inline constexpr int kClothKind = 10;
inline constexpr int kWingKind = 12;

// Currencies, bag items, costumes, wings, mounts and a military rank.
void addPossessions(Character& character);

}  // namespace sandbox
