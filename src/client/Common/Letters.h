// Letters as a reader sees them: a code point and the marks, joiners and selectors that extend it.
#pragma once

#include <string_view>

namespace client::letters {

// Whether the code point is drawn as part of the letter before it.
bool extendsLetter(char32_t codePoint);

// The code point of one whole letter of valid UTF-8.
char32_t codePointOf(std::string_view letter);

}  // namespace client::letters
