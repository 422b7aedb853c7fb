#include "host/Controls.h"

#include <algorithm>
#include <optional>

namespace host {
namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;
constexpr std::string_view kReplacement = "\uFFFD";

constexpr std::string_view kDirectionControls[] = {
    "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
    "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C",
};

struct Range {
  unsigned char low;
  unsigned char high;
};

constexpr Range kContinuation{0x80, 0xBF};

// The size of a UTF-8 letter that starts with `lead`, and the range that its second byte must lie in: those
// outside it make a letter written longer than it need be, a surrogate, or one above U+10FFFF.
struct Lead {
  std::size_t size;
  Range second;
};

std::optional<Lead> leadOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return Lead{2, kContinuation};
  if (lead == 0xE0) return Lead{3, {0xA0, 0xBF}};
  if (lead == 0xED) return Lead{3, {0x80, 0x9F}};
  if (lead >= 0xE1 && lead <= 0xEF) return Lead{3, kContinuation};
  if (lead == 0xF0) return Lead{4, {0x90, 0xBF}};
  if (lead == 0xF4) return Lead{4, {0x80, 0x8F}};
  if (lead >= 0xF1 && lead <= 0xF3) return Lead{4, kContinuation};
  return std::nullopt;
}

bool isWithin(char byte, Range range) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= range.low && value <= range.high;
}

// How many bytes at the start of `text` make one whole letter of UTF-8 (`isWhole`), or else the longest
// start of one that they make, at least 1: the part that stands for one U+FFFD.
struct Letter {
  std::size_t size;
  bool isWhole;
};

Letter letterAtStart(std::string_view text) {
  if (static_cast<unsigned char>(text[0]) < 0x80) return {1, true};
  const auto lead = leadOf(static_cast<unsigned char>(text[0]));
  if (!lead) return {1, false};
  std::size_t size = 1;
  while (size < lead->size && size < text.size() &&
         isWithin(text[size], size == 1 ? lead->second : kContinuation)) {
    ++size;
  }
  return {size, size == lead->size};
}

}  // namespace

std::size_t controlAtStart(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < ' ' || lead == kDelete) return 1;
  if (lead != kC1Lead || text.size() < 2) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  return second >= kC1First && second <= kC1Last ? 2 : 0;
}

std::size_t directionControlAtStart(std::string_view text) {
  for (const std::string_view control : kDirectionControls) {
    if (text.starts_with(control)) return control.size();
  }
  return 0;
}

std::string withoutControls(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    const Letter letter = letterAtStart(text);
    const std::string_view bytes = text.substr(0, letter.size);
    const bool isControl = std::max(controlAtStart(bytes), directionControlAtStart(bytes)) > 0;
    line += !letter.isWhole ? kReplacement : isControl ? std::string_view(" ") : bytes;
    text.remove_prefix(letter.size);
  }
  return line;
}

}  // namespace host
