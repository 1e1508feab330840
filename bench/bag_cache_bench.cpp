// Loading a "chests" object of six slots with every queue filled into the bag
// cache, and the slot queries a bag screen asks on every frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/bag_cache.h"
#include "platform/engine/temp_folder.h"
#include "platform/native/protected_store.h"

namespace {

// Times filling the bag cache from a full payload, and one frame's worth of queries on a cache
// filled beforehand. BagsFile supplies the configuration, ChestsPayload the player's chests, and
// BagCacheWorld builds the cache with the other caches and configs it takes. Localization and time
// are replaced by fixed answers, so each iteration sees the same state.
class KeyLocalization final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

// 2026-01-01T00:00:00Z.
constexpr int64_t kNow = 1767225600;

// Time stands still at kNow, so the dates in the payload keep their meaning however long the
// benchmark runs. A slot locked until 01:00 that day stays 3600 seconds ahead, where a real clock
// would sooner or later pass it.
class FixedClock final : public core::IClock {
 public:
  int64_t Now() const override { return kNow; }
};

// The payload refers to keys defined here: its slots use the subtype "gold" and its quest chest
// the type "q_small". Renaming one of them means changing ChestsPayload as well.
core::Json BagsFile() {
  return core::Json::parse(R"({"hash": "b", "content": {
    "match": {"subType": {"silver": {"unlockTime": 10800, "itemProbabilities": {"common": 1}},
                          "gold": {"unlockTime": 28800, "itemProbabilities": {"common": 1}}},
              "accelerationCost": [{"hoursRemaining": 0, "secondsPerGem": 60}]},
    "victory": {"pointsToUnlock": 10, "questChestPointsDifficulty": "medium", "rewardTrackClaimScore": 4},
    "free": {"claimInterval": 14400, "tourTrophiesThreshold": 0.5, "itemProbabilities": {"common": 1}, "tours": {}},
    "quest": {"types": {"q_small": {"pointsToClaim": 50}}, "cycle": ["q_small"]},
    "maxRerollsPerTour": {}}})");
}

// Builds an occupied gold slot in which only the lock time varies, so the caller picks the slot's
// state relative to kNow.
core::Json Slot(const char* locked_until) {
  return {{"occupied", true},
          {"tour", "Tour3"},
          {"lockedUntil", locked_until},
          {"subType", "gold"},
          {"isNew", false},
          {"speedUpCount", 1},
          {"todaySpeedUpCount", 1},
          {"speedUpRefreshTime", "2026-01-02T00:00:00Z"}};
}

core::Json ChestsPayload() {
  core::Json chests;
  // Six slots in a mix of states: two with the year 1 date, one locked for another hour, one whose
  // lock ended an hour ago, and two empty ones that differ in todaySpeedUpCount (0 and 2). The
  // queries thus meet locked, expired and empty slots in one pass.
  chests["matchChests"] = {Slot("0001-01-01T00:00:00Z"), Slot("2026-01-01T01:00:00Z"),
                           Slot("2025-12-31T23:00:00Z"), {{"occupied", false}, {"todaySpeedUpCount", 0}},
                           Slot("0001-01-01T00:00:00Z"), {{"occupied", false}, {"todaySpeedUpCount", 2}}};
  const core::Json free = {{"tour", "Tour3"}, {"unavailableUntil", "2026-01-01T02:00:00Z"}, {"isNew", false}};
  // Copies the free chest and adds the tours to the copy, so the entries in freeChests stay
  // without them.
  core::Json victory = free;
  victory["tours"] = {{"Tour2", 3}, {"Tour3", 4}};
  chests["victoryChests"] = {victory, victory};
  chests["freeChests"] = {free, free};
  chests["pendingChests"] = {Slot("0001-01-01T00:00:00Z"), Slot("0001-01-01T00:00:00Z"), Slot("0001-01-01T00:00:00Z")};
  // The chest is partly filled: 20 points, against the 50 that BagsFile sets as pointsToClaim for
  // q_small.
  chests["questChests"] = {{{"tour", "Tour3"}, {"pointsFilled", 20}, {"subType", "q_small"}, {"positionInCycle", 0}}};
  const core::Json opening = {{"openingChestId", "op"},
                              {"tour", "Tour3"},
                              {"contentType", "victory"},
                              {"rerollsLeft", 1},
                              {"reward", {{"softCurrency", 20}, {"hardCurrency", 0}, {"items", core::Json::array()}}}};
  chests["openingChestQueue"] = {opening, opening};
  return chests;
}

// The order of the members matters. They are constructed from top to bottom and later ones take
// earlier ones as arguments, so cache must stay below the player, premium and season caches, and
// those below the clock, configs and events they use. Destruction runs in reverse, which keeps
// each dependency alive longer than its user.
struct BagCacheWorld {
  // Runs after all members are constructed, so the bags configuration is in place before a
  // benchmark first calls UpdateCache.
  BagCacheWorld() { bags.UpdateConfig(BagsFile()); }

  FixedClock clock;
  engine::Preferences preferences;
  native::FileProtectedStore protected_store{engine::TempFolder() / "dp_bag_bench_unused.json"};
  metagame::Player player{{preferences, protected_store}, "prod", "token", "player-1"};
  metagame::PlayerLifetimeEvents lifetime_events{player, preferences};
  metagame::ToursConfigs tours;
  metagame::BagsConfig bags;
  metagame::QuestsConfig quests;
  metagame::RewardTrackConfig reward_track;
  core::ReleaseRuntimeConfiguration runtime;
  metagame::PremiumConfig premium_config{runtime};
  KeyLocalization localization;
  metagame::PlayerCache player_cache{&player, lifetime_events, tours, runtime, localization};
  metagame::PremiumCache premium_cache{clock, premium_config};
  metagame::SeasonCache season_cache{clock, lifetime_events, player_cache, premium_cache, reward_track};
  metagame::BagCache cache{player_cache, premium_cache, season_cache, bags, runtime, quests, tours, clock};
};

void BM_BagCacheLoad(benchmark::State& state) {
  BagCacheWorld world;
  const core::Json chests = ChestsPayload();
  for (auto _ : state) {
    // The same payload is loaded each time, so from the second iteration on this measures
    // replacing the contents of a filled cache, not filling a new one.
    world.cache.UpdateCache(chests);
    benchmark::DoNotOptimize(world.cache.MatchBags().data());
  }
}
BENCHMARK(BM_BagCacheLoad);

// What the bag slots and the hub read each frame.
void BM_BagCacheFrameQueries(benchmark::State& state) {
  BagCacheWorld world;
  // Loaded once, outside the loop, so the figure holds queries alone. The reported time is the sum
  // of the seven calls below.
  world.cache.UpdateCache(ChestsPayload());
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.cache.AvailableMatchBags());
    benchmark::DoNotOptimize(world.cache.OpenMatchBags());
    benchmark::DoNotOptimize(world.cache.SecondsToNextMatchBagUnlock());
    benchmark::DoNotOptimize(world.cache.IsAlreadyUnlocking());
    benchmark::DoNotOptimize(world.cache.EmptyMatchBagSlots());
    benchmark::DoNotOptimize(world.cache.AvailableVictoryChests());
    benchmark::DoNotOptimize(world.cache.AvailableFreeChests());
  }
}
BENCHMARK(BM_BagCacheFrameQueries);

}  // namespace
