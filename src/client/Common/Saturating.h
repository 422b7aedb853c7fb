// Arithmetic on the server's numbers, which may be anything: results stop at the ends of the range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace client::saturating {

inline constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();

constexpr int64_t add(int64_t a, int64_t b) {
  int64_t sum = 0;
  return !__builtin_add_overflow(a, b, &sum) ? sum : a < 0 ? kLeast : kMost;
}

constexpr int64_t subtract(int64_t a, int64_t b) {
  int64_t difference = 0;
  return !__builtin_sub_overflow(a, b, &difference) ? difference : a < 0 ? kLeast : kMost;
}

constexpr int64_t multiply(int64_t a, int64_t b) {
  int64_t product = 0;
  return !__builtin_mul_overflow(a, b, &product) ? product : (a < 0) != (b < 0) ? kLeast : kMost;
}

// Drops the fraction.
inline int64_t toWhole(double number) {
  if (std::abs(number) < static_cast<double>(kMost)) return static_cast<int64_t>(number);
  return number < 0 ? kLeast : kMost;
}

}  // namespace client::saturating
