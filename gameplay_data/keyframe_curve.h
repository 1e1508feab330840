#pragma once

// KeyframeCurve maps an input value to an output through keyframes joined by
// cubic Hermite segments (value and in/out tangents per key). Inputs before
// the first key or after the last read that key's value; NaN reads the
// first key. An empty curve reads 0. Immutable after construction; safe to share between threads.

#include <vector>

namespace gameplay_data {

struct Keyframe {
  float Time = 0;
  float Value = 0;
  float InTangent = 0;
  float OutTangent = 0;
};

class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  // Keys are sorted by time here; callers may pass them in any order.
  explicit KeyframeCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace gameplay_data
