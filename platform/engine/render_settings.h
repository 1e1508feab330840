#pragma once

// RenderSettings is one world's scene-wide drawing state: the fog (on or off,
// colour, mode, density, linear start and end distances). Plain state for the
// scene's code to set and tests to read. Frame-loop only.

#include "platform/engine/color.h"

namespace engine {

class World;

enum class FogMode { kLinear = 1, kExponential = 2, kExponentialSquared = 3 };

class RenderSettings {
 public:
  // The world's settings, made on first use.
  static RenderSettings& Of(World& world);

  bool Fog() const { return fog_; }
  void SetFog(bool on) { fog_ = on; }
  Color FogColor() const { return fog_color_; }
  void SetFogColor(Color color) { fog_color_ = color; }
  FogMode GetFogMode() const { return fog_mode_; }
  void SetFogMode(FogMode mode) { fog_mode_ = mode; }
  float FogDensity() const { return fog_density_; }
  void SetFogDensity(float density) { fog_density_ = density; }
  float FogStartDistance() const { return fog_start_; }
  void SetFogStartDistance(float distance) { fog_start_ = distance; }
  float FogEndDistance() const { return fog_end_; }
  void SetFogEndDistance(float distance) { fog_end_ = distance; }

 private:
  // The engine's defaults for a new scene.
  bool fog_ = false;
  Color fog_color_{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fog_mode_ = FogMode::kExponentialSquared;
  float fog_density_ = 0.01f;
  float fog_start_ = 0.0f;
  float fog_end_ = 300.0f;
};

}  // namespace engine
