// The one number by which the server names a Resource War mine point.
#pragma once

#include <cstdint>

namespace client {

struct MinePointId {
  static constexpr std::int64_t kRowsPerHill = 10'000;
  static constexpr std::int64_t kHillsPerArea = 100;

  std::int64_t value = 0;

  constexpr std::int64_t area() const { return value / kRowsPerHill / kHillsPerArea; }
  constexpr std::int64_t hill() const { return value / kRowsPerHill % kHillsPerArea; }
  // The id of its row in static_mine_public.
  constexpr std::int64_t row() const { return value % kRowsPerHill; }
};

}  // namespace client
