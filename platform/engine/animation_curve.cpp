/*
 * Sorts keyframes once at construction, so that Evaluate can find the segment around an input by
 * binary search and blend its two keys.
 */
#include "platform/engine/animation_curve.h"

#include <algorithm>

namespace engine {

// A stable sort keeps keys of equal time in the order given, which decides the value on each side
// of a step.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float time_start, float value_start, float time_end, float value_end) {
  const float span = time_end - time_start;
  const float slope = span != 0.0f ? (value_end - value_start) / span : 0.0f;
  return AnimationCurve({{time_start, value_start, 0.0f, slope}, {time_end, value_end, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Negated so a NaN input reads the first key instead of running past the end.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two returns above leave an input strictly between the first and last key, so next is
  // neither begin nor end.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor span.
  // Linear(0, 10, 2, 14) at 1: 5 + 0.5 + 7 - 0.5 = 12.
  return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

}  // namespace engine
