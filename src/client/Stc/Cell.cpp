/*
 * Converts a table cell to the kind of value that the reader asks for, without ever failing.
 * Numbers pass straight through, while texts are parsed and fall back to 0.
 */
#include "client/Stc/Cell.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace client {
namespace {

constexpr double kBeyondWholeNumbers = 0x1p63;

template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12a" and "" are refused, not read in part.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int64_t Cell::number() const {
  if (!isText_) return number_;
  // Whole numbers are tried first because a double cannot hold all of them above 2^53. Then "2.7"
  // gives 2 by way of the double, and "1e30" gives 0, since casting it to int64_t would be
  // undefined.
  if (const auto whole = parseWhole<int64_t>(text_)) return *whole;
  const double value = decimal();
  return std::abs(value) < kBeyondWholeNumbers ? static_cast<int64_t>(value) : 0;
}

double Cell::decimal() const {
  if (!isText_) return static_cast<double>(number_);
  const double value = parseWhole<double>(text_).value_or(0);
  // from_chars also accepts "inf" and "nan", which must not reach calculations.
  return std::isfinite(value) ? value : 0;
}

std::string Cell::text() const { return isText_ ? text_ : std::to_string(number_); }

}  // namespace client
