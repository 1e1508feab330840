#pragma once

// Two random sources.
//
// SeededRandom is a deterministic generator: equal seeds give equal sequences
// on every run, build and machine, because it uses only 64-bit unsigned
// integer arithmetic. Algorithm (fixed; changing it changes every seeded
// layout, such as the barriers both match clients build from one seed):
//   PCG-XSH-RR 64/32. The state s starts at 0; seeding with `seed` runs
//   s = s * kMultiplier + kIncrement, adds the seed (sign-extended to 64
//   bits), and runs the step again. Each draw of 32 bits x: old = s;
//   s = old * kMultiplier + kIncrement (mod 2^64); x = rotr32(uint32((old ^
//   (old >> 18)) >> 27), old >> 59).
//   Next(min, max) with r = max - min > 0 draws x until x >= (2^32 - r) mod r
//   (rejecting the biased tail) and answers min + x mod r.
// A value type; one generator belongs to one thread at a time.
//
// Random is a world's process random source: uniform float ranges with both
// ends included, integer ranges with the upper end excluded, a value in
// [0, 1]. A world's source starts from a seed of the operating system's
// entropy and is independent of every other world's; InitState makes it
// repeatable for tests. Frame-loop only.

#include <cstdint>

namespace engine {

class World;

class SeededRandom {
 public:
  static constexpr uint64_t kMultiplier = 6364136223846793005ull;
  static constexpr uint64_t kIncrement = 1442695040888963407ull;

  explicit SeededRandom(int32_t seed = 0) { Seed(seed); }

  // Restarts the sequence of `seed`.
  void Seed(int32_t seed);
  // A value in [min, max); min when max <= min (one draw is still taken, so
  // the sequence does not depend on the bounds).
  int32_t Next(int32_t min, int32_t max);
  // Next(0, max).
  int32_t Next(int32_t max) { return Next(0, max); }
  // The next 32 raw bits.
  uint32_t NextBits();

  bool operator==(const SeededRandom&) const = default;

 private:
  uint64_t state_ = 0;
};

class Random {
 public:
  // The world's source, made on first use.
  static Random& Of(World& world);

  // Seeded from the operating system's entropy.
  Random();

  // Restarts the source from `seed`: the same seed gives the same draws.
  void InitState(int32_t seed) { generator_.Seed(seed); }
  // The whole generator state, to put back with SetState so that a seeded
  // pass leaves the world's own sequence where it was.
  SeededRandom State() const { return generator_; }
  void SetState(const SeededRandom& state) { generator_ = state; }

  // A value in [0, 1], both ends included: k / 2^24 for k drawn from 0 to 2^24.
  float Value();
  // A value between min and max, both included (min when they are equal; the
  // bounds may come in either order). REQUIRES: both finite.
  float Range(float min, float max);
  // A value in [min, max); min when max <= min.
  int32_t Range(int32_t min, int32_t max) { return generator_.Next(min, max); }

 private:
  SeededRandom generator_;
};

}  // namespace engine
