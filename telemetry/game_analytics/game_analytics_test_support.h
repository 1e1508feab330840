#pragma once

// Fixtures for the game analytics tests: a world whose analytics module is
// started over a recording native-SDK binding, a protected store kept in
// memory (the service never reads it), and a small item catalogue:
// itemA and itemC coaches of rarity rare and common, itemB a common
// character, itemS an epic string.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "gameplay_data/item_config_collection.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "platform/native/monitoring_library.h"
#include "platform/native/protected_store.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace telemetry::testing {

using MemoryProtectedStore = native::MemoryProtectedStore;

// A world with its analytics module started; the events the native SDK received are in sedrin->events.
struct AnalyticsWorld {
  AnalyticsWorld() {
    engine::CultureInfo::SetCurrent(world, engine::CultureInfo::Invariant());
    native::InstallMonitoringLibrary(world, monitoring);
    Analytics::Initialize(world);
  }
  engine::World world;
  std::shared_ptr<SedrinRecord> sedrin = InstallRecordingSedrin(world);
  std::shared_ptr<native::DesktopMonitoringLibrary> monitoring = std::make_shared<native::DesktopMonitoringLibrary>();
};

inline std::shared_ptr<gameplay_data::ItemConfigCollection> SmallCatalogue() {
  auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
  catalogue->UpdateConfig(core::Json::parse(R"({
    "hash": "h-analytics",
    "content": {
      "itemA": {"metagame": {"rarity": 1, "type": 1, "category": 3, "upgrades": []}, "physics": [{}]},
      "itemB": {"metagame": {"rarity": 0, "type": 0, "category": 3, "upgrades": []}, "physics": [{}]},
      "itemC": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": []}, "physics": [{}]},
      "itemS": {"metagame": {"rarity": 2, "type": 7, "category": 4, "upgrades": []}, "physics": [{}]}
    }
  })"));
  return catalogue;
}

}  // namespace telemetry::testing
