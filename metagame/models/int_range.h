#pragma once

// Sums of the metagame's 32-bit counts are taken in 64 bits and held to the
// 32-bit range, so backend numbers never wrap a total. Stateless.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace metagame {

// `value` held to the int32 range.
inline int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace metagame
