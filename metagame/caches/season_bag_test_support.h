#pragma once

// Shared by the season and bag cache tests: one login's player cache, configs
// and remote switches on a clock the test moves, filled from the fixtures
// (the player holds Tour1 and Tour2; "now" is 2026-01-01T00:00:00Z).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/cache_test_support.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/clock_test_support.h"
#include "metagame/models/premium_config.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/reward_track_config.h"
#include "metagame/models/tours_configs.h"
#include "platform/native/protected_store.h"

namespace metagame::testing {

// 2026-01-01T00:00:00Z.
inline constexpr int64_t kNewYear = 1767225600;

// The two bag files' contents in one, as the config download merges them.
inline core::Json MergedBagsFile() {
  core::Json merged = ModelsFixture("bags_match.json");
  merged["content"].update(ModelsFixture("bags_rest.json")["content"]);
  return merged;
}

class SeasonWorld : public ::testing::Test {
 protected:
  SeasonWorld() {
    tours_.UpdateConfig(ModelsFixture("tours.json"));
    bags_.UpdateConfig(MergedBagsFile());
    quests_.UpdateConfig(ModelsFixture("quests.json"));
    reward_track_.UpdateConfig(ModelsFixture("reward_track.json"));
    player_cache_.UpdateCache(CacheFixture("player.json"));
  }

  // Sets the remote switches from a remote-config object.
  void SetRemote(const core::Json& remote) { runtime_.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(remote)); }
  void SetPremium(bool enabled) { SetRemote({{"Premium", {{"Enabled", enabled}}}}); }

  ManualClock clock_{kNewYear};
  engine::Preferences preferences_;
  native::FileProtectedStore protected_store_{std::filesystem::temp_directory_path() / "dp_season_bag_unused.json"};
  Player player_{{preferences_, protected_store_}, "prod", "token", "p1"};
  PlayerLifetimeEvents lifetime_events_{player_, preferences_};
  ToursConfigs tours_;
  BagsConfig bags_;
  QuestsConfig quests_;
  RewardTrackConfig reward_track_;
  core::ReleaseRuntimeConfiguration runtime_;
  PremiumConfig premium_config_{runtime_};
  OneKeyLocalization localization_;
  PlayerCache player_cache_{&player_, lifetime_events_, tours_, runtime_, localization_};
  PremiumCache premium_cache_{clock_, premium_config_};
  SeasonCache season_cache_{clock_, lifetime_events_, player_cache_, premium_cache_, reward_track_};
};

}  // namespace metagame::testing
