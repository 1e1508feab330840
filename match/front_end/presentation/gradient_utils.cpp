/*
 * Blends two gradients into a destination by working on copies of its key lists. The lists are
 * first sized, then each key is filled from the matching keys of both sources, and both lists are
 * stored together at the end.
 */
#include "match/front_end/presentation/gradient_utils.h"

#include <algorithm>
#include <vector>

namespace front_end {
namespace {

// A t outside 0 to 1 extrapolates: from 0.2 to 0.6 at 1.5 gives 0.8.
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

// Key i of `keys`, or its last key past the end; null for no keys.
template <typename Key>
const Key* KeyAt(const std::vector<Key>& keys, size_t i) {
  if (keys.empty()) return nullptr;
  // With three keys, index 5 reads key 2. The empty check above must come first, since size() - 1
  // would wrap around.
  return &keys[std::min(i, keys.size() - 1)];
}

template <typename Key>
std::vector<Key> Sized(const std::vector<Key>& destination, const std::vector<Key>& g1) {
  // Working on a copy leaves the sources intact during the blend, even when the destination is one
  // of them.
  std::vector<Key> keys = destination;
  if (keys.size() < g1.size()) keys.resize(g1.size());
  return keys;
}

}  // namespace

void GradientUtils::Lerp(engine::Gradient& destination, const engine::Gradient& g1, const engine::Gradient& g2,
                         float t) {
  std::vector<engine::GradientColorKey> colors = Sized(destination.ColorKeys(), g1.ColorKeys());
  std::vector<engine::GradientAlphaKey> alphas = Sized(destination.AlphaKeys(), g1.AlphaKeys());
  for (size_t i = 0; i < colors.size(); ++i) {
    const auto* a = KeyAt(g1.ColorKeys(), i);
    const auto* b = KeyAt(g2.ColorKeys(), i);
    // If either source has no keys, the entry stays as it was.
    if (a && b) colors[i] = {LerpColor(a->color, b->color, t), a->time};
  }
  for (size_t i = 0; i < alphas.size(); ++i) {
    const auto* a = KeyAt(g1.AlphaKeys(), i);
    const auto* b = KeyAt(g2.AlphaKeys(), i);
    if (a && b) alphas[i] = {LerpUnclamped(a->alpha, b->alpha, t), a->time};
  }
  destination.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace front_end
