// The small values that pass between the client and its host.
#pragma once

#include <cstdint>

namespace host {

// A position, a scale or Euler angles in degrees. On the canvas y runs up and z is the screen axis.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  static constexpr Vec3 all(double value) { return {value, value, value}; }
  bool operator==(const Vec3&) const = default;
};

// Each part runs from 0 to 1.
struct Color {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  static constexpr Color rgb(int red, int green, int blue) {
    return {red / 255.0, green / 255.0, blue / 255.0};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr double kCanvasWidth = 640;
inline constexpr double kCanvasHeight = 1136;

}  // namespace host
