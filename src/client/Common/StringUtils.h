// Splitting and joining texts, and the colour and link markup that names are shown in.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::strings {

// Empty pieces are kept, so n delimiters give n + 1 pieces. An empty delimiter gives none.
std::vector<std::string> split(std::string_view input, std::string_view delimiter);
std::string join(const std::vector<std::string>& pieces, std::string_view separator,
                 std::string_view prefix = "");

// The whole text as a whole number, or nothing.
std::optional<std::int64_t> toNumber(std::string_view text);

// Without a colour the text is returned as it is.
std::string colorText(std::string_view text, std::optional<std::uint32_t> color);
// Without an event (a null-like one) the content is only underlined.
std::string linkHtmlText(std::string_view content, std::optional<std::uint32_t> color,
                         std::string_view event);

// The ways in which tables and messages say "no value".
bool isNull(std::string_view text);

// A whole number's every digit, rounded to the nearest, never with an exponent or a fraction.
std::string int64ToString(double number);
// A 64-bit id stays exact, as it would not through a double.
std::string int64ToString(std::integral auto number) { return std::to_string(number); }

// Fills up to `width` with zeros in front ("Zeor" is how the whole game spells it).
std::string addZeorFront(std::string_view text, std::size_t width);

}  // namespace client::strings
