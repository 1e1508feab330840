#pragma once

// NetworkUtils gives the randomised exponential pause before a retry: for
// attempt n the pause lies in [d / 2, d] with d = min(delay x 2^(n-1),
// maxDelay). The exponent is clamped (attempts below 1 count as 1, above
// kMaxBackoffExponent + 1 as that), so any attempt number gives a pause in
// range instead of an overflow. Stateless apart from the default random
// source; thread-safe.

#include <cstdint>

namespace core {

class NetworkUtils {
 public:
  // Why 30: any 32-bit delay shifted by 30 bits still fits the 64-bit arithmetic; maxDelay caps the
  // pause long before.
  static constexpr int32_t kMaxBackoffExponent = 30;

  // Milliseconds: h + ceil(u x h) with h = d / 2 (truncated) and u uniform in [0, 1]. A delay or
  // maxDelay below 0 counts as 0.
  static int32_t CalculateRetryBackoffInMs(int32_t retry, int32_t delay_ms, int32_t max_delay_ms);
  // The same with the draw given; REQUIRES: 0 <= u <= 1.
  static int32_t CalculateRetryBackoffInMs(int32_t retry, int32_t delay_ms, int32_t max_delay_ms, float u);
  // Seconds: delay and maxDelay in seconds, each turned into whole milliseconds (nearest, halves to
  // even), the pause in milliseconds divided by 1000.
  static float CalculateRetryBackoff(int32_t retry, float delay_s, float max_delay_s);
  static float CalculateRetryBackoff(int32_t retry, float delay_s, float max_delay_s, float u);

  // A uniform draw in [0, 1] from a generator of the calling thread.
  static float RandomUnit();
};

}  // namespace core
