#pragma once

// Shared by the wrappers' tests: a player cache over an account of its own
// (player "player-1", token "secret-token") with its runtime configuration
// and tours config, both empty until a test fills them.

#include "core/config/runtime_configuration.h"
#include "metagame/caches/cache_test_support.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"
#include "platform/native/protected_store.h"

namespace services::testing {

struct PlayerCacheFixture {
  engine::Preferences preferences;
  native::MemoryProtectedStore protected_store;
  metagame::Player player{{preferences, protected_store}, "prod", "secret-token", "player-1"};
  metagame::PlayerLifetimeEvents lifetime_events{player, preferences};
  metagame::ToursConfigs tours;
  core::ReleaseRuntimeConfiguration runtime;
  metagame::testing::OneKeyLocalization localization;
  metagame::PlayerCache player_cache{&player, lifetime_events, tours, runtime, localization};
};

}  // namespace services::testing
