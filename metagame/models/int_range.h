#pragma once

// Saturating conversions of the metagame's arithmetic: sums of 32-bit counts
// are taken in 64 bits and held to the 32-bit range, and single-precision
// steps are truncated into 64 bits without undefined behaviour, so backend
// numbers never wrap a total. Stateless.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace metagame {

// Truncated toward zero; beyond the int64 range (and NaN) the nearest end, NaN the top.
inline int64_t TruncateToInt64(float value) {
  constexpr float kLimit = 9.2e18f;  // just inside the int64 range
  if (!(value < kLimit)) return std::numeric_limits<int64_t>::max();
  if (!(value > -kLimit)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// `value` held to the int32 range.
inline int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace metagame
