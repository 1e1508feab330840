#include "services/quality_settings.h"

#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "platform/native/os_build.h"
#include "services/remote_config.h"

namespace services {

namespace {

struct QualityStatics {
  engine::Subscription changed;
};

std::vector<QualitySettings::QualityMap> ReadMapping(const core::Json& member, std::string_view key,
                                                     const std::vector<QualitySettings::QualityMap>& fallback) {
  const core::Json list = core::Get<core::Json>(member, key);
  if (list.is_null()) return fallback;
  if (!list.is_array()) throw core::JsonError(std::string(key) + " is not an array");
  std::vector<QualitySettings::QualityMap> mapping;
  for (const core::Json& entry : list) {
    if (!entry.is_object()) throw core::JsonError(std::string(key) + " holds a non-object");
    mapping.push_back({core::Get<std::string>(entry, "Id"), core::GetWithDefault<int32_t>(entry, "Quality", 0)});
  }
  return mapping;
}

const QualitySettings::QualityMap* Lookup(const std::vector<QualitySettings::QualityMap>& mapping,
                                          const std::string& id) {
  if (id.empty()) return nullptr;
  for (const auto& entry : mapping) {
    if (entry.Id == id) return &entry;
  }
  return nullptr;
}

QualitySettings::Config AssetConfig(engine::World& world) {
  if (const QualitySettingsData* data = ModuleSettings<QualitySettingsData>::Data(world)) return data->GetConfig();
  QualitySettings::Config fallback;
  fallback.defaultQuality = engine::QualitySettings::kDefaultLevel;
  return fallback;
}

}  // namespace

QualitySettings::Config QualitySettings::Config::FromJson(const core::Json& member, const Config& fallback) {
  if (!member.is_object()) throw core::JsonError("quality config is not an object");
  Config config;
  config.defaultQuality = core::GetWithDefault<int32_t>(member, "defaultQuality", fallback.defaultQuality);
  config.deviceModelMapping = ReadMapping(member, "deviceModelMapping", fallback.deviceModelMapping);
  config.deviceIndustrialDesignMapping =
      ReadMapping(member, "deviceIndustrialDesignMapping", fallback.deviceIndustrialDesignMapping);
  config.graphicDeviceMapping = ReadMapping(member, "graphicDeviceMapping", fallback.graphicDeviceMapping);
  return config;
}

QualitySettingsData QualitySettingsData::FromJson(const core::Json& object) {
  QualitySettingsData data;
  const core::Json ios = core::Get<core::Json>(object, "m_iOSConfig");
  if (!ios.is_null()) data.m_iOSConfig = QualitySettings::Config::FromJson(ios, {});
  const core::Json android = core::Get<core::Json>(object, "m_AndroidConfig");
  if (!android.is_null()) data.m_AndroidConfig = QualitySettings::Config::FromJson(android, {});
  return data;
}

void QualitySettings::Initialize(engine::World& world) {
  world.GetConsole().Log("Initializing quality module.");
  auto& statics = world.PerWorld<QualityStatics>();
  if (!statics.changed.Active()) {
    statics.changed = RemoteConfig::Changed(world).Subscribe([&world] {
      bool from_document = false;
      const Config config = RemoteConfig::Get<Config>(world, kRemoteConfigRoot, AssetConfig(world), &from_document);
      if (!from_document) return;
      world.GetConsole().Log("Quality changed via remote config.");
      UpdateQuality(world, config);
    });
  }
  UpdateQuality(world);
}

QualitySettings::Config QualitySettings::QualityConfig(engine::World& world) {
  return RemoteConfig::Get<Config>(world, kRemoteConfigRoot, AssetConfig(world));
}

int32_t QualitySettings::QualityLevel(engine::World& world) {
  const engine::Preferences& preferences = world.GetPreferences();
  if (preferences.HasKey(kQualityLevelKey)) return preferences.GetInt(kQualityLevelKey);
  return QualityConfig(world).defaultQuality;
}

void QualitySettings::SetQualityLevel(engine::World& world, int32_t level) {
  engine::Preferences& preferences = world.GetPreferences();
  preferences.SetInt(kQualityLevelKey, level);
  preferences.Save();
  UpdateQuality(world);
}

void QualitySettings::AutoDetectQualityLevel(engine::World& world) {
  engine::Preferences& preferences = world.GetPreferences();
  preferences.DeleteKey(kQualityLevelKey);
  preferences.Save();
  UpdateQuality(world);
}

void QualitySettings::UpdateQuality(engine::World& world) { UpdateQuality(world, QualityConfig(world)); }

void QualitySettings::UpdateQuality(engine::World& world, const Config& config) {
  engine::Console& console = world.GetConsole();
  const engine::Preferences& preferences = world.GetPreferences();
  int32_t level = config.defaultQuality;
  if (preferences.HasKey(kQualityLevelKey)) {
    level = preferences.GetInt(kQualityLevelKey);
  } else {
    const native::OsBuildFacts& facts = native::OsBuildFactsOf(world);
    const std::string design = facts.brand.empty() ? facts.device : facts.brand + " " + facts.device;
    if (const QualityMap* hit = Lookup(config.deviceIndustrialDesignMapping, design)) {
      console.Log("Found mapping for industrial design " + design);
      level = hit->Quality;
    } else if (const QualityMap* model_hit = Lookup(config.deviceModelMapping, facts.model)) {
      console.Log("Found mapping for model " + facts.model);
      level = model_hit->Quality;
    } else if (const QualityMap* graphics_hit = Lookup(config.graphicDeviceMapping, facts.graphics_device_name)) {
      console.Log("Found mapping for graphics " + facts.graphics_device_name);
      level = graphics_hit->Quality;
    }
  }
  engine::QualitySettings& engine_quality = engine::QualitySettings::Of(world);
  if (level == engine_quality.GetQualityLevel()) return;
  console.Log("Quality set to: " + std::to_string(level));
  engine_quality.SetQualityLevel(level, true);
}

}  // namespace services
