#pragma once

// AnimationCurve is the engine's keyframed curve: it maps an input (a time,
// or any value) to an output through keyframes joined by cubic Hermite
// segments (value and in/out tangents per key). Outputs may leave the range
// of the key values between keys (overshoot). Inputs before the first key or
// after the last read that key's value; NaN reads the first key. An empty
// curve reads 0. Immutable after construction; safe to share between threads.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float in_tangent = 0.0f;
  float out_tangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time here; callers may pass them in any order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (time_start, value_start) to (time_end, value_end).
  static AnimationCurve Linear(float time_start, float value_start, float time_end, float value_end);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
