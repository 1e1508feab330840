#pragma once

// Coord is one cell of the lockstep kit's square grid: column p (along x) and
// row q (along y). Its hash is the cell's bucket number in the intersection
// map, so distinct cells may share one. A plain value.

#include <cstdint>

namespace lockstep {

struct Coord {
  constexpr Coord() = default;
  constexpr Coord(int32_t p_value, int32_t q_value) : p(p_value), q(q_value) {}

  friend constexpr bool operator==(Coord a, Coord b) = default;
  constexpr bool Equals(Coord other) const { return *this == other; }
  // p + q x 10007, wrapping.
  constexpr int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(p) + static_cast<uint32_t>(q) * 10007u);
  }

  int32_t p = 0;
  int32_t q = 0;
};

}  // namespace lockstep
