#pragma once

// Light is a light source on its object: its kind, colour and intensity; it
// shines along its object's forward direction (directional and spot lights).
// Plain state for the scene's code to read and switch; nothing is lit by the
// headless engine. Frame-loop only.

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace engine {

enum class LightType { kSpot = 0, kDirectional = 1, kPoint = 2 };

class Light final : public Component {
 public:
  LightType Type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

 private:
  LightType type_ = LightType::kPoint;
  Color color_ = Color::White();
  float intensity_ = 1.0f;
};

}  // namespace engine
