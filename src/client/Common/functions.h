// Small functions that any part of the client may need.
#pragma once

#include <algorithm>
#include <string_view>

#include "host/Objects.h"

namespace client {

// The names of the sound effects, under "sound/".
struct SoundConsts {
  static constexpr std::string_view BG = "bg";
  static constexpr std::string_view BUTTON_CLICK = "button_click";
  static constexpr std::string_view CALL_HORSE = "call_horse";
  static constexpr std::string_view CHANGE_TAB = "change_tab";
  static constexpr std::string_view CLICK_STAR = "click_star";
  static constexpr std::string_view CLOSE_UI = "close_ui";
};
using SoundConst = SoundConsts;

// Silent while the player has switched the sound effects off.
void PlaySound(std::string_view name);
void PlayMusic(bool on);

// Set the value on the object and on all its descendants.
void LayerFunc(const host::Object& object, int layer);
void TagFunc(const host::Object& object, const std::string& tag);

// The first descendant of that name, depth first; the root itself is never compared. Empty when there is
// none.
inline host::Object FindInAllChildByName(const host::Object& root, std::string_view name) {
  return root.find(name);
}

// Whether some element equals the value; a missing list holds nothing.
template <class List, class Value>
bool in_array(const Value& value, const List* list) {
  return list && std::ranges::find(*list, value) != std::ranges::end(*list);
}
template <class List, class Value>
bool in_array(const Value& value, const List& list) {
  return in_array(value, &list);
}

namespace math {
// Halves go down: 2.5 gives 2, and -2.5 gives -3.
double round(double number);
}  // namespace math

}  // namespace client
