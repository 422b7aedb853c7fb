/*
 * Rounds a double to 14 significant digits, so 0.1 + 0.2 gives "0.3".
 */
#include "host/Concat.h"

#include <charconv>

namespace host {

std::string decimalText(double value) {
  constexpr int kSignificantDigits = 14;
  char digits[32];
  const auto end =
      std::to_chars(digits, std::end(digits), value, std::chars_format::general, kSignificantDigits);
  return {digits, end.ptr};
}

}  // namespace host
