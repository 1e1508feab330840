/*
 * Turns the safe area, real or simulated, into a pixel rectangle, a height fraction and edge
 * insets. The simulated device is kept per world and read afresh on each call, so a change shows
 * in the next result. The offsets build on GetSafeArea, while GetNormalizedHeight switches on the
 * device by itself, so a new special case has to go into both.
 */
#include "ui/framework/safe_area_utils.h"

#include <array>

namespace framework {
namespace {

struct SimulatedDeviceState {
  SimulatedDeviceType device = SimulatedDeviceType::kNone;
};

// Safe areas of the simulated devices in fractions of the screen (y from the
// bottom), measured on those devices.
struct NormalizedSafeArea {
  SimulatedDeviceType device;
  engine::Rect area;
};
constexpr std::array<NormalizedSafeArea, 4> kNormalizedSafeAreas = {{
    {SimulatedDeviceType::kIPhoneX, {0.0f, 0.04187192f, 1.0f, 0.9039409f}},
    {SimulatedDeviceType::kIPhoneXsMax, {0.0f, 0.03794643f, 1.0f, 0.9129464f}},
    {SimulatedDeviceType::kPixel3XL, {0.0f, 0.0f, 1.0f, 0.94222975f}},
    {SimulatedDeviceType::kOneVision, {0.0f, 0.0f, 1.0f, 0.9337302f}},
}};

// A device missing from the table gets the full screen. kNone and kNotchless are not listed
// either, but the callers handle them before coming here.
engine::Rect NormalizedArea(SimulatedDeviceType device) {
  for (const NormalizedSafeArea& entry : kNormalizedSafeAreas) {
    if (entry.device == device) return entry.area;
  }
  return {0.0f, 0.0f, 1.0f, 1.0f};
}

}  // namespace

SimulatedDeviceType SafeAreaUtils::SimulatedDevice(engine::World& world) {
  return world.PerWorld<SimulatedDeviceState>().device;
}

void SafeAreaUtils::SetSimulatedDevice(engine::World& world, SimulatedDeviceType device) {
  world.PerWorld<SimulatedDeviceState>().device = device;
}

engine::Rect SafeAreaUtils::GetSafeArea(engine::World& world) {
  const engine::Screen& screen = world.GetScreen();
  const float width = static_cast<float>(screen.Width());
  const float height = static_cast<float>(screen.Height());
  switch (SimulatedDevice(world)) {
    case SimulatedDeviceType::kNone:
      return screen.SafeArea();
    case SimulatedDeviceType::kNotchless:
      return {0.0f, 0.0f, width, height};
    default: {
      const engine::Rect n = NormalizedArea(SimulatedDevice(world));
      return {n.x * width, n.y * height, n.width * width, n.height * height};
    }
  }
}

float SafeAreaUtils::GetNormalizedHeight(engine::World& world) {
  switch (SimulatedDevice(world)) {
    case SimulatedDeviceType::kNone:
      return world.GetScreen().SafeArea().height / static_cast<float>(world.GetScreen().Height());
    case SimulatedDeviceType::kNotchless:
      return 1.0f;
    default:
      return NormalizedArea(SimulatedDevice(world)).height;
  }
}

// y runs up from the bottom, so the top inset is what remains above the area. For kIPhoneX on 1125
// x 2436, y is about 102 and the height about 2202, giving (2436 - 2304, 102) = (132, 102).
std::pair<float, float> SafeAreaUtils::VerticalOffset(engine::World& world) {
  const engine::Rect safe = GetSafeArea(world);
  return {static_cast<float>(world.GetScreen().Height()) - (safe.y + safe.height), safe.y};
}

// The table's areas span the full width, so both insets are 0 for its devices.
std::pair<float, float> SafeAreaUtils::HorizontalOffset(engine::World& world) {
  const engine::Rect safe = GetSafeArea(world);
  return {static_cast<float>(world.GetScreen().Width()) - (safe.x + safe.width), safe.x};
}

}  // namespace framework
