// Small functions that any part of the client may need.
#pragma once

#include <string_view>

#include "host/Objects.h"

namespace client {

namespace SoundConst {
inline constexpr std::string_view BG = "bg";
inline constexpr std::string_view BUTTON_CLICK = "button_click";
inline constexpr std::string_view CALL_HORSE = "call_horse";
inline constexpr std::string_view CHANGE_TAB = "change_tab";
inline constexpr std::string_view CLICK_STAR = "click_star";
inline constexpr std::string_view CLOSE_UI = "close_ui";
}  // namespace SoundConst

// Silent while the player has switched the sound effects off.
void PlaySound(std::string_view name);
void PlayMusic(bool on);

// Set the value on the object and on all its descendants.
void LayerFunc(const host::Object& object, int layer);
void TagFunc(const host::Object& object, const std::string& tag);

namespace math {
// Halves go down: 2.5 gives 2, and -2.5 gives -3.
double round(double number);
}  // namespace math

}  // namespace client
