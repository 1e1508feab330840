#pragma once

// QualitySettings picks the engine's graphics quality level for the device:
// the player's stored choice ("QualitySettings.Level") when there is one,
// else the level mapped to the device's identity (industrial design, then
// model, then graphics device; exact, case-sensitive), else the
// configuration's default level. The mapping tables come from the settings
// asset "QualitySettingsData" and can be replaced by the remote-config
// member "OrvoQualitySettings". The level is set only when it differs from
// the engine's current one. Static operations over per-world state;
// frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "services/framework/module_data.h"

namespace engine {
class World;
}

namespace services {

class QualitySettings {
 public:
  static constexpr const char* kRemoteConfigRoot = "OrvoQualitySettings";
  static constexpr const char* kQualityLevelKey = "QualitySettings.Level";

  struct QualityMap {
    std::string Id;
    int32_t Quality = 0;
    friend bool operator==(const QualityMap&, const QualityMap&) = default;
  };
  struct Config {
    int32_t defaultQuality = 0;
    std::vector<QualityMap> deviceModelMapping;
    std::vector<QualityMap> deviceIndustrialDesignMapping;
    std::vector<QualityMap> graphicDeviceMapping;
    // Throws core::JsonError when the member is not an object or a field does not convert.
    static Config FromJson(const core::Json& member, const Config& fallback);
    friend bool operator==(const Config&, const Config&) = default;
  };

  // Logs, subscribes once to the remote-config Changed event, applies.
  static void Initialize(engine::World& world);
  // The remote-config record, or the settings asset's own when the document carries none.
  static Config QualityConfig(engine::World& world);
  // The stored choice, else the configuration's default level.
  static int32_t QualityLevel(engine::World& world);
  // Stores the choice, saves the preferences, applies.
  static void SetQualityLevel(engine::World& world, int32_t level);
  // Deletes the stored choice, saves, applies.
  static void AutoDetectQualityLevel(engine::World& world);
  static void UpdateQuality(engine::World& world);
  static void UpdateQuality(engine::World& world, const Config& config);
};

struct QualitySettingsData : ModuleData {
  static constexpr const char* kTypeName = "QualitySettingsData";
  QualitySettings::Config m_iOSConfig;
  QualitySettings::Config m_AndroidConfig;
  // The Android record: this build's.
  const QualitySettings::Config& GetConfig() const { return m_AndroidConfig; }
  static QualitySettingsData FromJson(const core::Json& object);
};

}  // namespace services
