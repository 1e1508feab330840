#pragma once

// ColorCorrector sets the arena's global light values: the height-fog
// factor and the adjusted light direction (the direction towards the main
// light turned by the left-right and up-down angles in the light's own
// frame, its depth mirrored for a flipped arena), and the quality keywords.
// Enabling it writes the unflipped direction; the arena loader then sets
// the flipped one. CharacterLightToggle switches the character lights
// between the menus and the match (the match one when created).
// Frame-loop only.

#include "assets/arenas/arena_scene_collection.h"
#include "platform/engine/component.h"

namespace engine {
class Light;
}

namespace front_end {

class ColorCorrector final : public engine::Component, public assets::IColorCorrector {
 public:
  void UpdateLightSettings();
  void SetupAdjustedLightDirection(bool flippedArena) override;
  void SetQualityHigh();
  void SetQualityMedium();
  void SetQualityLow();
  void QualityChanged() {}

  engine::Light* directionalLight = nullptr;
  float rotationLeftRight = 0.0f;
  float rotationUpDown = 0.0f;
  float heightFogFactor = 0.0f;

 protected:
  void OnEnable() override { UpdateLightSettings(); }
};

class CharacterLightToggle final : public engine::Component, public assets::IArenaLightResource {
 public:
  void ToggleToGameplayLight() override;
  void ToggleToMenuLight() override;

  engine::Light* characterMenuLight = nullptr;
  engine::Light* characterGameplayLight = nullptr;

 protected:
  void Awake() override { ToggleToGameplayLight(); }
};

}  // namespace front_end
