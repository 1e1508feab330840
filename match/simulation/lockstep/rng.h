#pragma once

// Rng is the lockstep kit's deterministic random generator: a 64-bit state
// advanced by a fixed integer recurrence, so peers seeded alike draw the same
// numbers in the same order. Ranges include both ends and every draw advances
// the state once. Single-threaded: two threads must not draw from one
// generator.

#include <cstdint>

#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/shape.h"
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

class Rng {
 public:
  static constexpr uint64_t LcgMultiplier = 1500450271;
  static constexpr uint64_t LcgIncrement = 5915587277;
  // The two shifts do not add up to 64: the state step is not a rotation.
  static constexpr int LShift = 3;
  static constexpr int RShift = 29;

  // The seed becomes the state unchanged.
  explicit Rng(uint64_t seed = 0) : state_(seed) {}
  void Seed(uint64_t seed) { state_ = seed; }
  uint64_t State() const { return state_; }

  void Next() {
    const uint64_t x = (state_ + LcgIncrement) * LcgMultiplier;
    state_ = (x << LShift) | (x >> RShift);
  }

  // A value in [min, max] (swapped when max < min): min + state modulo the
  // width. A range of all 2^64 values answers min + state.
  int64_t Get(int64_t min, int64_t max);
  int64_t Get(int64_t max) { return Get(int64_t{0}, max); }
  int32_t Get(int32_t min, int32_t max) {
    return static_cast<int32_t>(Get(static_cast<int64_t>(min), static_cast<int64_t>(max)));
  }
  int32_t Get(int32_t max) { return Get(0, max); }
  // Uniform over the raw values of the closed range.
  Fixp Get(Fixp min, Fixp max) { return Fixp::FromRawData(Get(min.RawData(), max.RawData())); }
  Fixp Get(Fixp max) { return Get(Fixp::Zero, max); }

  // A point strictly inside shape, by rejection sampling in its bounding box
  // (x drawn before y, the bounds read again on every attempt). A shape
  // without extent answers its centre and draws nothing.
  // Throws std::invalid_argument, drawing nothing, for a shape whose bounding
  // box is empty or inverted on one axis: no point of it could ever pass.
  Vec2 Get(const Shape& shape);

  // True when Get(0, max) <= chance.
  bool Toss(int64_t chance, int64_t max) { return Get(int64_t{0}, max) <= chance; }

 private:
  uint64_t state_;
};

}  // namespace lockstep
