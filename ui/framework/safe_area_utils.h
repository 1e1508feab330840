#pragma once

// SafeAreaUtils tells the screens the part of the display free of notches
// and rounded corners, in screen pixels, and can simulate known devices for
// layout tests. The simulated device belongs to the world and is None until
// set: the platform's own safe area is then used. Frame-loop only.

#include <cstdint>
#include <utility>

#include "platform/engine/rect.h"
#include "platform/engine/world.h"

namespace framework {

enum class SimulatedDeviceType : int32_t {
  kNone = 0,
  kIPhoneX = 1,
  kIPhoneXsMax = 2,
  kPixel3XL = 3,
  kOneVision = 4,
  kNotchless = 5,
};

class SafeAreaUtils {
 public:
  static SimulatedDeviceType SimulatedDevice(engine::World& world);
  static void SetSimulatedDevice(engine::World& world, SimulatedDeviceType device);

  // In pixels: the platform's safe area (None), the whole screen
  // (Notchless), or the device's fractions times the screen size.
  static engine::Rect GetSafeArea(engine::World& world);
  // The safe area's height as a fraction of the screen's.
  static float GetNormalizedHeight(engine::World& world);
  // (top inset, bottom inset) in pixels.
  static std::pair<float, float> VerticalOffset(engine::World& world);
  // (right inset, left inset) in pixels.
  static std::pair<float, float> HorizontalOffset(engine::World& world);
};

}  // namespace framework
