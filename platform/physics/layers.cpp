/*
 * Keeps layer names and a collision matrix of one 32-bit row per layer, where a set bit means the
 * two layers collide. Names are found by linear search, so the lowest number wins for duplicates.
 */
#include "platform/physics/layers.h"

#include <cassert>
#include <utility>

namespace physics {

Layers::Layers() {
  names_[0] = "Default";
  collides_.fill(~uint32_t{0});
}

void Layers::SetLayerName(int layer, std::string name) {
  assert(layer >= 0 && layer < kCount);
  names_[layer] = std::move(name);
}

const std::string& Layers::LayerToName(int layer) const {
  static const std::string kNone;
  return layer >= 0 && layer < kCount ? names_[layer] : kNone;
}

int Layers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = LayerMask::None();
  for (std::string_view name : names) {
    if (int layer = NameToLayer(name); layer >= 0) mask = mask | LayerMask::Of(layer);
  }
  return mask;
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
  assert(a >= 0 && a < kCount && b >= 0 && b < kCount);
  if (ignore) {
    // Both rows change together to keep the matrix symmetric: ignoring 2 and 5 clears bit 5 of row
    // 2 and bit 2 of row 5.
    collides_[a] &= ~(uint32_t{1} << b);
    collides_[b] &= ~(uint32_t{1} << a);
  } else {
    collides_[a] |= uint32_t{1} << b;
    collides_[b] |= uint32_t{1} << a;
  }
}

bool Layers::GetIgnoreLayerCollision(int a, int b) const {
  assert(a >= 0 && a < kCount && b >= 0 && b < kCount);
  return ((collides_[a] >> b) & 1u) == 0;
}

LayerMask Layers::CollisionMask(int layer) const {
  return layer >= 0 && layer < kCount ? LayerMask{collides_[layer]} : LayerMask::None();
}

}  // namespace physics
