// Fills the placeholders of a stored text: "@param0", and tokens such as "@{value}" or "@{1|item|style:2}".
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "client/Common/TextParam.h"

namespace client {

struct TextToken {
  std::string key;
  std::string argument;  // what follows the key and a colon
  std::string style;
};

// What a token shows for its parameter; nothing leaves the token in the text.
using TokenExpander = std::function<std::optional<std::string>(const TextToken&, const TextParam&)>;

// One pass from left to right, so that what a parameter brings is never taken for a placeholder.
std::string fillTemplate(std::string_view text, const TextParams& params, const TokenExpander& expand);

}  // namespace client
