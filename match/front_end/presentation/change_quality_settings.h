#pragma once

// ChangeQualitySettings is a debug quality switch with a frame-rate
// readout: created, it asks for 60 frames per second and quality level 1 and
// names the level in `qualityText`; each frame it smooths the frame time
// and shows the rounded-up frames per second in `fpsText`; ChangeQuality
// toggles between levels 0 and 1 (any other level only rewrites the text).
// Frame-loop only.

#include <cstdint>

#include "platform/engine/component.h"

namespace ui {
class Text;
}

namespace front_end {

class ChangeQualitySettings final : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;

  void ChangeQuality();

  ui::Text* qualityText = nullptr;
  ui::Text* fpsText = nullptr;
  float deltaTime = 0.0f;
  int32_t qualityLevel = 1;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void WriteQualityText();
};

// The start-up quality by Android version: API level 27 or more gets
// level 5 at 60 frames per second, anything lower (a desktop reads 0) level 1.
class Quality {
 public:
  static void Setup(engine::World& world);
};

}  // namespace front_end
