#pragma once

// Gradient: a colour that varies over time 0 .. 1, given by colour keys and
// alpha keys kept separately and blended linearly between neighbouring keys.
// Before the first key a channel holds the first key's value, after the last
// the last's. A new gradient is opaque white throughout. Value type.

#include <vector>

#include "platform/engine/color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // alpha ignored: the alpha keys decide it
  float time = 0.0f;
  constexpr bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
  constexpr bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
 public:
  Gradient();

  // Replaces both key lists; each is kept ordered by time (keys of equal time
  // in the given order). An empty list blends as opaque white.
  void SetKeys(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys);
  const std::vector<GradientColorKey>& ColorKeys() const { return color_keys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alpha_keys_; }

  // The colour at `time`, its alpha from the alpha keys.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> color_keys_;
  std::vector<GradientAlphaKey> alpha_keys_;
};

}  // namespace engine
