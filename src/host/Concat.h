// Joins texts and numbers into one string.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace host {

// The shortest decimal form with at most 14 significant digits; a whole value has no decimal point.
std::string decimalText(double value);

namespace detail {
inline void append(std::string& out, std::string_view text) { out += text; }
inline void append(std::string& out, char letter) { out += letter; }
void append(std::string& out, std::integral auto number) { out += std::to_string(number); }
void append(std::string& out, std::floating_point auto number) { out += decimalText(number); }
}  // namespace detail

// concat("Lv.", 7) is "Lv.7". Whole numbers keep every digit.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string out;
  (detail::append(out, pieces), ...);
  return out;
}

}  // namespace host
