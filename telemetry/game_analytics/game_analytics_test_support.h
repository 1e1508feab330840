#pragma once

// Fixtures for the game analytics tests: a world whose analytics module is
// started over a recording native-SDK binding, a protected store kept in
// memory (the service never reads it), a small item catalogue (itemA and
// itemC coaches of rarity rare and common, itemB a common character, itemS an
// epic string) and an inventory cache loaded from a payload built here.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/models/skin_config_collection.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "platform/native/monitoring_library.h"
#include "platform/native/protected_store.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace telemetry::testing {

// Installs a logger over a recording sink (Warning and above) for its life.
class RecordingLog {
 public:
  RecordingLog() {
    auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning);
    core::Logger::Install(core::LoggerConfiguration(level).WriteTo(sink_).CreateLogger());
  }
  ~RecordingLog() { core::Logger::Install(nullptr); }
  RecordingLog(const RecordingLog&) = delete;
  RecordingLog& operator=(const RecordingLog&) = delete;
  std::vector<std::string> Lines() const { return sink_->Lines(); }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

using MemoryProtectedStore = native::MemoryProtectedStore;

// A world with its analytics module started; the events the native SDK received are in sedrin->events.
struct AnalyticsWorld {
  explicit AnalyticsWorld(engine::WorldOptions options = {}) : world(std::move(options)) {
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

struct OwnedCard {
  std::string id;
  int32_t copies = 0;
  int32_t level = 0;
};

// One deck of an inventory payload: its slot members ("character", "coach", "string", ...) that hold an item;
// the others are empty.
struct DeckPayload {
  std::map<std::string, std::string> slots;
  std::string skin = metagame::InventoryCache::kEmptyId;
  bool equipped = false;
};

inline core::Json InventoryPayload(const std::vector<OwnedCard>& cards, const std::vector<DeckPayload>& decks) {
  core::Json items = core::Json::object();
  for (const OwnedCard& card : cards) {
    items[card.id] = {
        {"id", card.id}, {"quantity", card.copies}, {"level", card.level}, {"equipped", false}, {"new", false}};
  }
  core::Json deck_list = core::Json::array();
  for (size_t position = 0; position < decks.size(); ++position) {
    core::Json deck = {{"position", position}, {"equipped", decks[position].equipped}};
    for (const char* member :
         {"character", "coach", "sunglasses", "knee_pad", "wristband", "diet", "workout", "string"}) {
      auto slot = decks[position].slots.find(member);
      deck[member] = slot == decks[position].slots.end() ? metagame::InventoryCache::kEmptyId : slot->second;
    }
    deck["skin"] = decks[position].skin;
    deck["locked"] = false;
    deck_list.push_back(std::move(deck));
  }
  return {{"items", items}, {"skins", core::Json::array()}, {"lastSkins", core::Json::object()}, {"decks", deck_list}};
}

// A real inventory cache over the small catalogue, without skins or deck configs.
struct InventoryFixture {
  explicit InventoryFixture(const core::Json& payload) { cache.UpdateCache(payload); }
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue = SmallCatalogue();
  metagame::SkinConfigCollection skins;
  metagame::InventoryCache cache{catalogue, skins, nullptr, nullptr};
};

}  // namespace telemetry::testing
