// Cutting numbers short for display.
#pragma once

#include <algorithm>
#include <cmath>

namespace client::MathUtil {

// Towards minus infinity: 2.789 gives 2.78 at two decimals, and -2.781 gives -2.79.
inline double floor(double number, int decimals) {
  const double factor = std::pow(10.0, std::max(decimals, 0));
  const double nearest = std::round(number * factor);
  // 1.15 * 100 comes out just below 115, so flooring the product would lose a digit that is there.
  return (nearest / factor <= number ? nearest : nearest - 1) / factor;
}

}  // namespace client::MathUtil
