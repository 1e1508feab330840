/*
 * Computes retry pauses in whole milliseconds. The overloads in seconds convert their limits, call
 * the millisecond version and divide its result by 1000. Those without a draw take one from
 * RandomUnit and hand it on, so a given u makes the result repeatable.
 */
#include "core/connection/network_utils.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <random>

namespace core {

namespace {

int32_t ToWholeMilliseconds(float seconds) {
  // A single-precision product, as the pauses are defined; the default mode rounds halves to even.
  const float product = seconds * 1000.0f;
  const double ms = std::nearbyint(static_cast<double>(product));
  // NaN is replaced first because clamp would let it through, and converting it to an integer is
  // undefined.
  return static_cast<int32_t>(std::clamp(std::isnan(ms) ? 0.0 : ms, 0.0, 2147483647.0));
}

}  // namespace

float NetworkUtils::RandomUnit() {
  thread_local std::mt19937 generator(std::random_device{}());
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

int32_t NetworkUtils::CalculateRetryBackoffInMs(int32_t retry, int32_t delay_ms, int32_t max_delay_ms) {
  return CalculateRetryBackoffInMs(retry, delay_ms, max_delay_ms, RandomUnit());
}

int32_t NetworkUtils::CalculateRetryBackoffInMs(int32_t retry, int32_t delay_ms, int32_t max_delay_ms, float u) {
  assert(u >= 0.0f && u <= 1.0f);
  const int32_t exponent = std::clamp(retry - 1, 0, kMaxBackoffExponent);
  const int64_t scaled = static_cast<int64_t>(std::max(delay_ms, 0)) << exponent;
  const int32_t d = static_cast<int32_t>(std::min<int64_t>(scaled, std::max(max_delay_ms, 0)));
  const int32_t h = d / 2;
  // For retry 3, delay 1000, maximum 3000 and u = 0.5: scaled is 4000, d is 3000, h is 1500, and
  // the pause is 1500 + 750 = 2250.
  return h + static_cast<int32_t>(std::ceil(u * static_cast<float>(h)));
}

float NetworkUtils::CalculateRetryBackoff(int32_t retry, float delay_s, float max_delay_s) {
  return CalculateRetryBackoff(retry, delay_s, max_delay_s, RandomUnit());
}

float NetworkUtils::CalculateRetryBackoff(int32_t retry, float delay_s, float max_delay_s, float u) {
  return static_cast<float>(
             CalculateRetryBackoffInMs(retry, ToWholeMilliseconds(delay_s), ToWholeMilliseconds(max_delay_s), u)) /
         1000.0f;
}

}  // namespace core
