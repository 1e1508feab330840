#pragma once

// The full load of a login: the login and config clients over the
// connection, the player, shop, events, season, tickets and maxed-card
// trade clients over the connection and the queue, and a GameLoader over
// them. Each call builds everything anew. Frame-loop only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/startup/game_initializer.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/login_client.h"

namespace startup {

// What a load reads besides the initializer's context. Every pointer is set
// and outlives the loaders made over it.
struct GameLoaderEnvironment {
  // The caches and configs the player and shop clients of a load write
  // through until the load's own caches exist (the provisional ones).
  const metagame::CacheCollection* clientCaches = nullptr;
  const metagame::ConfigCollection* clientConfigs = nullptr;
  // Where the config client keeps the downloaded configs.
  std::filesystem::path configFolder;
  metagame::LoginEnvironment login;
  const assets::EditorAssetReaders* readers = nullptr;
  std::shared_ptr<const core::IDeviceClock> deviceClock;
  metagame::IMetagameLocalization* localization = nullptr;
  engine::Preferences* preferences = nullptr;
  engine::Random* random = nullptr;
  metagame::PiggyBankCache::DelayedDispatch dispatchAfter;
  std::string appVersion;
};

// REQUIRES: the context's account, connection, queue, analytics and services are set.
std::unique_ptr<IGameLoader> MakeGameLoader(const GameLoaderContext& context, const GameLoaderEnvironment& environment);

}  // namespace startup
