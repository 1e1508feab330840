#pragma once

// Layers names the 32 physics layers of one world and holds its collision
// matrix: which pairs of layers may touch. A GameObject's layer is its
// engine layer number (GameObject::Layer); LayerMask selects layers for the
// queries. Layer 0 is named "Default"; every pair of layers collides until
// told otherwise. Frame-loop only.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace physics {

// A set of layers, one bit per layer number.
struct LayerMask {
  uint32_t value = ~uint32_t{0};

  static constexpr LayerMask All() { return {~uint32_t{0}}; }
  static constexpr LayerMask None() { return {0}; }
  // REQUIRES: 0 <= layer < Layers::kCount.
  static constexpr LayerMask Of(int layer) { return {uint32_t{1} << layer}; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }
  constexpr LayerMask operator|(LayerMask o) const { return {value | o.value}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
 public:
  static constexpr int kCount = 32;

  Layers();

  // Names layer `layer`; an empty name unnames it.
  // REQUIRES: 0 <= layer < kCount.
  void SetLayerName(int layer, std::string name);
  // The layer's name, empty when unnamed or out of range.
  const std::string& LayerToName(int layer) const;
  // The number of the first layer with that name, or -1 when none has it.
  int NameToLayer(std::string_view name) const;
  // The mask of the named layers; unknown names add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  // Whether colliders on layers a and b touch (symmetric).
  // REQUIRES: 0 <= a, b < kCount.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // Layers that collide with `layer`. Out of range: none.
  LayerMask CollisionMask(int layer) const;

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> collides_;
};

}  // namespace physics
