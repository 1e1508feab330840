/*
 * Evaluates colour and alpha as two independent tracks through one shared Blend, then joins the
 * results. Blend relies on keys sorted by time, which SetKeys ensures before storing them.
 */
#include "platform/engine/gradient.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The keys around `time` and the blend factor between them; `value` reads a
// key's channel values as T.
template <typename T, typename Key, typename Value>
T Blend(const std::vector<Key>& keys, float time, T none, Value&& value) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return value(keys.front());
  if (time >= keys.back().time) return value(keys.back());
  // Strictly between the end keys, the first key later than `time` has a predecessor, and their
  // times differ, so the division below is by a positive number. Keys at 0.25 and 0.75 with time
  // 0.625 give t = 0.375 / 0.5 = 0.75.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float t = (time - a.time) / (b.time - a.time);
  return value(a) + (value(b) - value(a)) * t;
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : color_keys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alpha_keys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys) {
  SortByTime(color_keys);
  SortByTime(alpha_keys);
  color_keys_ = std::move(color_keys);
  alpha_keys_ = std::move(alpha_keys);
}

Color Gradient::Evaluate(float time) const {
  // Leaves out alpha, so an alpha stored in a colour key cannot reach the result.
  struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  };
  const Rgb rgb = Blend(color_keys_, time, Rgb{1, 1, 1}, [](const GradientColorKey& key) {
    return Rgb{key.color.r, key.color.g, key.color.b};
  });
  const float alpha = Blend(alpha_keys_, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
