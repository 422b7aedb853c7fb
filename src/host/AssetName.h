// Sprite, sound and model names come from tables and peers, and end up in paths.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace host {

// True for a name such as "npc/3000_1", which cannot lead out of the folder that it is looked up in.
inline bool isAssetName(std::string_view name) {
  const auto allowed = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '/';
  };
  return !name.empty() && name.front() != '/' && std::ranges::all_of(name, allowed);
}

}  // namespace host
