/*
 * Turns one 64-bit state into bounded integers and floats. Every draw ends in NextBits, which
 * advances the state; Next maps its bits onto a range without bias, Value divides such an integer
 * by 2^24, and the float Range scales Value. An added or dropped draw therefore shifts all later
 * results.
 */
#include "platform/engine/random.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <random>

#include "platform/engine/world.h"

namespace engine {

namespace {

// Why 2^24: every k / 2^24 up to 1 is exact in single precision.
constexpr uint32_t kValueSteps = 1u << 24;

}  // namespace

void SeededRandom::Seed(int32_t seed) {
  state_ = 0;
  NextBits();
  state_ += static_cast<uint64_t>(static_cast<int64_t>(seed));
  NextBits();
}

uint32_t SeededRandom::NextBits() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t SeededRandom::Next(int32_t min, int32_t max) {
  const uint32_t x = NextBits();
  if (max <= min) return min;
  const auto range = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // For range 10 this is 2^32 mod 10 = 6: draws 0 to 5 are redrawn, which leaves a multiple of 10
  // equally likely values.
  const uint32_t threshold = (0u - range) % range;
  uint32_t bits = x;
  while (bits < threshold) bits = NextBits();
  return static_cast<int32_t>(static_cast<int64_t>(min) + bits % range);
}

Random& Random::Of(World& world) { return world.PerWorld<Random>(); }

Random::Random() : generator_(static_cast<int32_t>(std::random_device{}())) {}

float Random::Value() {
  // Next excludes its upper bound, so the + 1 is what lets Value reach 1.
  const int32_t k = generator_.Next(0, static_cast<int32_t>(kValueSteps) + 1);
  return static_cast<float>(k) / static_cast<float>(kValueSteps);
}

float Random::Range(float min, float max) {
  assert(std::isfinite(min) && std::isfinite(max));
  const float t = Value();
  if (t >= 1.0f) return max;
  // Rounding of the product may step past either bound.
  const float value = min + (max - min) * t;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
