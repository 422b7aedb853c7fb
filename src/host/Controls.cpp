#include "host/Controls.h"

#include <algorithm>

namespace host {
namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

constexpr std::string_view kDirectionControls[] = {
    "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
    "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C",
};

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
    const std::size_t control = std::max(controlAtStart(text), directionControlAtStart(text));
    line += control > 0 ? std::string_view(" ") : text.substr(0, 1);
    text.remove_prefix(control > 0 ? control : 1);
  }
  return line;
}

}  // namespace host
