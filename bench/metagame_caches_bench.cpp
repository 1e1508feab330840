// Loading a realistic player payload into the player cache, and one
// notifying write reaching 100 observers.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "platform/engine/temp_folder.h"
#include "platform/native/protected_store.h"

namespace {

// Measures the player cache with real preferences and a file-backed store but a localization that
// only echoes keys. PlayerCacheWorld wires up what the cache depends on, and each benchmark makes
// its own. The load benchmark applies one prepared payload again and again, while the notify
// benchmark leaves the cache unloaded, registers its observers first and then times single
// currency writes.
class FixedLocalization final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

core::Json PlayerPayload() {
  core::Json payload = core::Json::parse(R"({"accounts": {"gamecenter": "G:1234", "googleplay": "gp-987"},
      "name": "Striker48213", "providerUserPicURL": "https://pictures.invalid/48213.png", "softCurrency": 12500,
      "hardCurrency": 340, "trophies": 2512, "maxTrophies": 2640, "numberOfWins": 310, "numberOfLosses": 170,
      "totalEarned": 980000, "winStreak": 2, "maxWinStreak": 17, "remainingAdVideos": 3, "mu": 27.5, "sigma": 6.25,
      "payer": true, "changeNameCount": 1, "createdAt": "2026-03-14T09:26:53Z"})");
  // The parsed text has no "tours" key, so the first indexing creates it. Trophies run from 100
  // for Tour1 to 1200 for Tour12.
  for (int i = 1; i <= 12; ++i) {
    payload["tours"]["Tour" + std::to_string(i)] = {{"trophies", 100 * i}, {"relocked", false}};
  }
  payload["slowdownFactorSlope"] = core::Json::array();
  for (int i = 0; i < 10; ++i) {
    // The bands join without gaps, and the slope carries each factor up to the next. Band 3 covers
    // 1200 to 1600 trophies from a factor of 1.15; 400 * 0.000125 adds 0.05, which is the 1.20
    // that band 4 starts from.
    payload["slowdownFactorSlope"].push_back({{"minTrophies", 400 * i},
                                              {"maxTrophies", 400 * (i + 1)},
                                              {"slowdownFactor", 1.0 + 0.05 * i},
                                              {"slowdownFactorSlope", 0.000125}});
  }
  return payload;
}

// The order of the members matters: each initializer uses members declared above it. The cache
// comes last, so it is built after everything it is given and destroyed before it.
struct PlayerCacheWorld {
  engine::Preferences preferences;
  native::FileProtectedStore protected_store{engine::TempFolder() / "dp_bench_unused.json"};
  metagame::Player player{{preferences, protected_store}, "prod", "token", "player-1"};
  metagame::PlayerLifetimeEvents lifetime_events{player, preferences};
  metagame::ToursConfigs tours;
  core::ReleaseRuntimeConfiguration runtime;
  FixedLocalization localization;
  metagame::PlayerCache cache{&player, lifetime_events, tours, runtime, localization};
};

void BM_PlayerCacheLoad(benchmark::State& state) {
  PlayerCacheWorld world;
  const core::Json payload = PlayerPayload();
  for (auto _ : state) {
    // The first iteration fills a new cache; later ones write the same values over a filled one.
    world.cache.UpdateCache(payload);
    benchmark::DoNotOptimize(world.cache.SoftCurrency());
  }
}
BENCHMARK(BM_PlayerCacheLoad);

void BM_PlayerCacheNotify100Observers(benchmark::State& state) {
  PlayerCacheWorld world;
  // Declared before the observers, whose callbacks hold a reference to it, so it outlives them.
  // Adding to it gives each callback work that depends on the cache it receives.
  int64_t seen = 0;
  std::vector<core::CacheObserver<metagame::IPlayerCacheReadonly>> observers;
  for (int i = 0; i < 100; ++i) {
    observers.push_back(core::MakeCacheObserver<metagame::IPlayerCacheReadonly>(
        [&seen](const metagame::IPlayerCacheReadonly& cache) { seen += cache.SoftCurrency(); }));
    world.cache.AddCacheObserverCallback(observers.back(), true);
  }
  for (auto _ : state) world.cache.AddSoftCurrency(1);
  benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_PlayerCacheNotify100Observers);

}  // namespace
