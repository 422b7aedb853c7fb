/*
 * Reads bracket markup into styled runs, keeps foreign text from being read as markup, and
 * rewrites HTML font tags as bracket tags. Parser and converter both eat their input from the
 * front: a tag they know is taken whole, and anything else passes as text, so malformed input
 * still comes to an end. Escaping swaps letters for twins, which the parser draws as those letters
 * without looking for a tag in them.
 */
#include "host/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "host/Controls.h"

namespace host {
namespace {

// Both escapeMarkup and letterOfTwin go by this list. Its letters must be ASCII for twinOf to
// hold.
constexpr std::string_view kMeaningfulLetters = "[]<$\\{";
constexpr std::size_t kColorDigits = 6;
// Keeps the search for a tag's end short, however many brackets a text opens.
constexpr std::size_t kLongestTag = 512;

// The twin of an ASCII letter is U+E000 plus its code: three bytes of UTF-8.
constexpr std::size_t kTwinSize = 3;

// For [ (0x5B) the bytes are EE 81 9B, which is U+E05B: the low six bits go into the third byte,
// what lies above them into the second.
std::string twinOf(char letter) {
  return {'\xEE', static_cast<char>(0x80 | (letter >> 6)), static_cast<char>(0x80 | (letter & 0x3F))};
}

std::optional<char> letterOfTwin(std::string_view text) {
  if (!text.starts_with('\xEE')) return std::nullopt;
  const auto found =
      std::ranges::find_if(kMeaningfulLetters, [&](char letter) { return text.starts_with(twinOf(letter)); });
  return found == kMeaningfulLetters.end() ? std::nullopt : std::optional(*found);
}

// Reading must stop exactly at the end: 12345g stops at the g and is refused.
std::optional<std::uint32_t> parseColor(std::string_view digits) {
  if (digits.size() != kColorDigits) return std::nullopt;
  std::uint32_t color = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), color, 16);
  return end == digits.end() ? std::optional(color) : std::nullopt;
}

bool isFaceNumber(std::string_view digits) {
  return digits.size() == kFaceDigits &&
         std::ranges::all_of(digits, [](unsigned char letter) { return std::isdigit(letter); });
}

// What stands between the first letter of `text` and `closer`.
std::optional<std::string_view> tagAtStart(std::string_view text, char closer) {
  // The opener differs from the closer, so end is at least 1 and end - 1 cannot wrap. A closer
  // past the 512th byte is not found, and the opener is then plain text.
  const auto end = text.substr(0, kLongestTag).find(closer);
  if (end == std::string_view::npos) return std::nullopt;
  return text.substr(1, end - 1);
}

class MarkupParser {
 public:
  explicit MarkupParser(Faces faces) : faces_(faces) {}

  std::vector<TextRun> parse(std::string_view markup) && {
    while (!markup.empty()) markup.remove_prefix(consume(markup));
    return std::move(runs_);
  }

 private:
  // Takes one tag, face or letter from the start of `text`, and tells its size.
  std::size_t consume(std::string_view text) {
    if (text.front() == '[') {
      // The 2 stands for the brackets: [ff0000] takes 8 bytes. When applyTag refuses, the bracket
      // is drawn as a letter.
      if (const auto tag = tagAtStart(text, ']'); tag && applyTag(*tag)) return tag->size() + 2;
    }
    if (text.front() == '$' && addFace(text.substr(1, kFaceDigits))) return 1 + kFaceDigits;
    const auto escaped = letterOfTwin(text);
    addLetter(escaped.value_or(text.front()));
    return escaped ? kTwinSize : 1;
  }

  bool applyTag(std::string_view tag) {
    constexpr std::string_view kImage = "img src='";
    if (tag.starts_with(kImage) && tag.ends_with('\'')) {
      // For the tag img src=' alone, the one quote passes both tests and the length wraps to a
      // huge size_t; substr then gives an empty number, which addFace refuses.
      return addFace(tag.substr(kImage.size(), tag.size() - kImage.size() - 1));
    }
    if (const auto color = parseColor(tag)) {
      // Keeps the colour being replaced, so [ff0000]a[00ff00]b[-]c draws c in ff0000 again.
      outerColors_.push_back(std::exchange(style_.color, color));
      return true;
    }
    if (tag == "-") {
      endColor();
      return true;
    }
    return applySwitch(tag);
  }

  // Bold, italic and underline are plain flags without nesting: after [b][b]x[/b] the text is no
  // longer bold. Link tags are swallowed and their address dropped.
  bool applySwitch(std::string_view tag) {
    const bool on = !tag.starts_with('/');
    if (!on) tag.remove_prefix(1);
    if (tag == "b") style_.bold = on;
    if (tag == "i") style_.italic = on;
    if (tag == "u") style_.underline = on;
    return tag == "b" || tag == "i" || tag == "u" || (on ? tag.starts_with("url=") : tag == "url");
  }

  void endColor() {
    if (outerColors_.empty()) return;
    style_.color = outerColors_.back();
    outerColors_.pop_back();
  }

  bool addFace(std::string_view number) {
    if (faces_ == Faces::AsText || !isFaceNumber(number)) return false;
    runs_.push_back({std::string(number), style_, true});
    return true;
  }

  void addLetter(char letter) {
    if (runs_.empty() || runs_.back().isFace || runs_.back().style != style_) runs_.push_back({{}, style_});
    runs_.back().text += letter;
  }

  Faces faces_;
  TextStyle style_;
  std::vector<std::optional<std::uint32_t>> outerColors_;
  std::vector<TextRun> runs_;
};

class HtmlConverter {
 public:
  std::string convert(std::string_view html) && {
    while (!html.empty()) {
      const auto tag = html.front() == '<' ? tagAtStart(html, '>') : std::nullopt;
      if (tag && convertTag(lowerCase(*tag))) {
        html.remove_prefix(tag->size() + 2);
      } else {
        out_ += html.front();
        html.remove_prefix(1);
      }
    }
    return std::move(out_);
  }

 private:
  static std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
  }

  bool convertTag(std::string_view tag) {
    if (tag == "font" || tag.starts_with("font ")) {
      openFont(tag);
    } else if (tag == "/font") {
      closeFont();
    } else if (tag == "br" || tag == "br/" || tag == "br /") {
      out_ += '\n';
    } else if (const auto name = tag.substr(tag.starts_with('/'));
               name == "b" || name == "i" || name == "u") {
      // tag still has its slash while name does not, so </B> comes out as [/b].
      out_.append("[").append(tag).append("]");
    } else {
      return false;
    }
    return true;
  }

  // Of a font's attributes only the colour has a bracket form.
  void openFont(std::string_view tag) {
    const auto hash = tag.find('#', tag.find("color"));
    const auto digits = hash == std::string_view::npos ? "" : tag.substr(hash + 1, kColorDigits);
    // Noted for fonts without colour too, so that each closing tag meets its own opener and adds
    // [-] only where a colour was opened.
    fontHasColor_.push_back(parseColor(digits).has_value());
    if (fontHasColor_.back()) out_.append("[").append(digits).append("]");
  }

  void closeFont() {
    if (fontHasColor_.empty()) return;
    if (fontHasColor_.back()) out_ += "[-]";
    fontHasColor_.pop_back();
  }

  std::string out_;
  std::vector<bool> fontHasColor_;
};

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view markup, Faces faces) {
  return MarkupParser(faces).parse(markup);
}

std::string plainText(std::string_view markup, Faces faces) {
  std::string plain;
  for (const TextRun& run : parseMarkup(markup, faces)) {
    if (!run.isFace) plain += run.text;
  }
  return plain;
}

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  while (!text.empty()) {
    if (const std::size_t control = directionControlAtStart(text); control > 0) {
      text.remove_prefix(control);
      continue;
    }
    const char letter = text.front();
    // Going byte by byte is sound because the bytes of longer UTF-8 letters are all 0x80 or above
    // and match none of these.
    if (kMeaningfulLetters.find(letter) == std::string_view::npos) {
      escaped += letter;
    } else {
      escaped += twinOf(letter);
    }
    text.remove_prefix(1);
  }
  return escaped;
}

// Not a full inverse: the direction controls that escapeMarkup left out do not come back.
std::string unescapeMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto escaped = letterOfTwin(text);
    plain += escaped.value_or(text.front());
    text.remove_prefix(escaped ? kTwinSize : 1);
  }
  return plain;
}

std::string HtmlToUbb(std::string_view html) { return HtmlConverter().convert(html); }

}  // namespace host
