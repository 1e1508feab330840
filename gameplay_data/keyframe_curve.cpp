/*
 * Sorts the keys once at construction, then evaluates by finding the two keys around the input and
 * blending their values and tangents with the cubic Hermite basis.
 */
#include "gameplay_data/keyframe_curve.h"

#include <algorithm>

namespace gameplay_data {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Negated so a NaN input reads the first key instead of running past the end.
  if (!(time > keys_.front().Time)) return keys_.front().Value;
  if (time >= keys_.back().Time) return keys_.back().Value;
  // The clamps above leave time strictly between the first and last key, so next is neither
  // begin() nor end() and next - 1 is valid.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.Time - a.Time;
  if (span <= 0) return b.Value;
  const float t = (time - a.Time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are slopes per unit of time, so span scales them to the 0..1 segment. Keys (0, 0) and
  // (2, 4) with flat tangents give 0.5 * 4 = 2 at time 1.
  return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace gameplay_data
