#pragma once

// BlurSettings are the quality switches of the interface blurs and the
// tilt-shift effect: each is on exactly at the high quality tier (level 2)
// of the world's QualityWrapper, and off at "low" and "medium". Read anew at
// every call. Frame-loop only.

#include <cstdint>

namespace engine {
class World;
}

namespace framework::image_effects {

class BlurSettings {
 public:
  // The tier at which the switches are on.
  static constexpr int32_t kHighQualityLevel = 2;

  static bool IsTiltShiftEnabled(engine::World& world);
  static bool IsUiDynamicBlurEnabled(engine::World& world);
  static bool IsUiStaticBlurEnabled(engine::World& world);
};

}  // namespace framework::image_effects
