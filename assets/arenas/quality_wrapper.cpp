/*
 * Joins the engine's quality level with a configuration and a change event kept per world. Queries
 * read the level and the configuration afresh at each call, so a new value counts from the next
 * query on. Changes of level made through SetQuality also tell the subscribers.
 */
#include "assets/arenas/quality_wrapper.h"

#include <algorithm>
#include <array>

#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "services/quality_settings.h"

namespace assets {

namespace {

struct QualityState {
  core::QualityConfiguration config;
  engine::Event<> changed;
};

// Configuration and event share one record per world, so two worlds do not affect each other.
QualityState& State(engine::World& world) { return world.PerWorld<QualityState>(); }

}  // namespace

int32_t QualityWrapper::Level(engine::World& world) { return engine::QualitySettings::Of(world).GetQualityLevel(); }

const std::string& QualityWrapper::QualityName(int32_t quality_number) {
  static const std::array<std::string, kNumberOfQualities> kNames = {"low", "medium", "high"};
  // Clamping keeps the index inside the array: -1 gives 0, "low", and 7 gives 2, "high".
  return kNames[static_cast<size_t>(std::clamp(quality_number, 0, kNumberOfQualities - 1))];
}

bool QualityWrapper::EnableVideo(engine::World& world) {
  return Level(world) >= QualitySettingsConfig(world).EnableArenaVideoQualityRequirement();
}

bool QualityWrapper::ShouldDisableObject(engine::World& world, int32_t id) {
  const auto& list = QualitySettingsConfig(world).DisableArenaObjectsList();
  return std::find(list.begin(), list.end(), id) != list.end();
}

const core::QualityConfiguration& QualityWrapper::QualitySettingsConfig(engine::World& world) {
  return State(world).config;
}

void QualityWrapper::SetQualitySettingsConfig(engine::World& world, core::QualityConfiguration config) {
  // Does not raise the change event; code that has already acted on the old configuration is not
  // told.
  State(world).config = std::move(config);
}

void QualityWrapper::SetQuality(engine::World& world, int32_t quality_number) {
  services::QualitySettings::SetQualityLevel(world, quality_number);
  // Raised after the level is set, because subscribers such as QualityLOD read the level again in
  // their callback.
  State(world).changed.Raise();
}

void QualityWrapper::DisableIndustrialDesign(engine::World& world) {
  auto* data = services::ModuleSettings<services::QualitySettingsData>::MutableData(world);
  // Without this return, Initialize would choose again and could replace a level set in the
  // meantime.
  if (!data || data->m_AndroidConfig.deviceIndustrialDesignMapping.empty()) return;
  data->m_AndroidConfig.deviceIndustrialDesignMapping.clear();
  services::QualitySettings::Initialize(world);
}

engine::Event<>& QualityWrapper::QualityChanged(engine::World& world) { return State(world).changed; }

}  // namespace assets
