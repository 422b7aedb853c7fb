/*
 * Stateless helpers that cut, join and parse texts and wrap them in bracket markup for colours and
 * links. The markup is built in layers: linkHtmlText wraps its content and passes it to colorText,
 * which pads its hex digits with addZeorFront.
 */
#include "client/Common/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "host/Log.h"

namespace client::strings {

std::vector<std::string> split(std::string_view input, std::string_view delimiter) {
  // An empty delimiter would be found at 0 again and again without using up any input, so the loop
  // would never end.
  if (delimiter.empty()) return {};
  std::vector<std::string> pieces;
  for (auto end = input.find(delimiter); end != std::string_view::npos; end = input.find(delimiter)) {
    pieces.emplace_back(input.substr(0, end));
    input.remove_prefix(end + delimiter.size());
  }
  // What is left always makes a piece, even an empty one: "a," gives "a" and "", and an empty
  // input gives one empty piece.
  pieces.emplace_back(input);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator,
                 std::string_view prefix) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not texts, so a later piece that equals the first still gets its
    // separator.
    if (&piece != &pieces.front()) joined += separator;
    joined.append(prefix).append(piece);
  }
  return joined;
}

std::optional<std::int64_t> toNumber(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number that fits: "", "12a", "+5" and " 5" all give nothing.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string colorText(std::string_view text, std::optional<std::uint32_t> color) {
  if (!color) return std::string(text);
  constexpr std::size_t kColorDigits = 6;
  // Eight hex digits hold any 32-bit value. 0xFF is written as "ff" and padded to "0000ff".
  char digits[8];
  const auto end = std::to_chars(digits, std::end(digits), *color, 16);
  return concat('[', addZeorFront({digits, end.ptr}, kColorDigits), ']', text, "[-]");
}

std::string linkHtmlText(std::string_view content, std::optional<std::uint32_t> color,
                         std::string_view event) {
  if (isNull(event)) return colorText(concat("[u]", content, "[/u]"), color);
  return colorText(concat("[u][url=\"event:", event, "\"]", content, "[/url][/u]"), color);
}

bool isNull(std::string_view text) {
  return text.empty() || text == "0" || text == "null" || text == "undefined";
}

std::string int64ToString(double number) {
  // The largest double has 309 digits before the point, so even that fits with its sign.
  char digits[400];
  const int length = std::snprintf(digits, sizeof digits, "%.0f", number);
  return {digits, static_cast<std::size_t>(std::max(length, 0))};
}

std::string addZeorFront(std::string_view text, std::size_t width) {
  // The min keeps the unsigned subtraction from wrapping when the text is wider than `width`; such
  // a text is returned whole.
  return std::string(width - std::min(width, text.size()), '0').append(text);
}

}  // namespace client::strings
