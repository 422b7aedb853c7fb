// Bracket markup: [rrggbb]…[-], [b], [i], [u], [url=…] and the inline faces [img src='NN'] and $NN.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A face is named by its number in two digits, "05", both in the markup and in its sprite's name.
inline constexpr std::size_t kFaceDigits = 2;

struct TextStyle {
  std::optional<std::uint32_t> color;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style, or one face, whose text is then its two digits.
struct TextRun {
  std::string text;
  TextStyle style;
  bool isFace = false;
};

enum class Faces { AsText, AsImages };

// Brackets that form no known tag are ordinary text.
std::vector<TextRun> parseMarkup(std::string_view markup, Faces faces = Faces::AsText);

// The letters that a label draws for this markup.
std::string plainText(std::string_view markup, Faces faces = Faces::AsText);

// Makes a stranger's text safe to put anywhere in markup or in a text template: it is drawn letter for
// letter. The few letters that could mean something are swapped for private-use twins, which no parser
// knows and labels swap back. The controls of writing direction are left out, so that nothing in the text
// can reorder the words around it. Any other text is returned as it came.
std::string escapeMarkup(std::string_view text);
std::string unescapeMarkup(std::string_view text);

// Turns the HTML font markup of the language tables into bracket markup.
std::string HtmlToUbb(std::string_view html);

}  // namespace host
