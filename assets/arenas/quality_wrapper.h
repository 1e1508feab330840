#pragma once

// QualityWrapper is the game's face of the graphics quality tier of one
// world: levels 0 "low", 1 "medium" and 2 "high", the remote switches that
// tie arena features to the tier, and the QualityChanged event. The level
// itself is the engine's; choosing it belongs to the quality module. The
// switches start as the configuration's defaults and are replaced, never
// merged, on every remote-configuration update. Per world; frame-loop only.

#include <cstdint>
#include <string>

#include "core/config/remote_config.h"
#include "platform/engine/event.h"

namespace engine {
class World;
}

namespace assets {

class QualityWrapper {
 public:
  static constexpr int32_t kNumberOfQualities = 3;

  static int32_t Level(engine::World& world);
  static constexpr int32_t NumberOfQualities() { return kNumberOfQualities; }
  // Clamped to the known tiers: never fails.
  static const std::string& QualityName(int32_t quality_number);
  static bool EnableVideo(engine::World& world);
  static bool ShouldDisableObject(engine::World& world, int32_t id);

  static const core::QualityConfiguration& QualitySettingsConfig(engine::World& world);
  static void SetQualitySettingsConfig(engine::World& world, core::QualityConfiguration config);

  // Stores and applies the level through the quality module, then raises
  // QualityChanged, also when the level was already in place.
  static void SetQuality(engine::World& world, int32_t quality_number);
  // Removes the quality module's industrial-design mappings and lets it
  // choose again; does nothing when it has none.
  static void DisableIndustrialDesign(engine::World& world);
  static engine::Event<>& QualityChanged(engine::World& world);
};

}  // namespace assets
