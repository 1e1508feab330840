#pragma once

// ProfileClient gives the public profile of any player. The local player's
// own id is answered from the caches inside the call, before it returns, and
// sends nothing. Any other id goes off the queue (strategy None): the answer
// is read whole (the deck through a throw-away inventory cache over the
// login's item and skin configs) and handed to `success`; an answer that does
// not read, or a refusal, is logged as "{code} - {errorMessage}" (the code
// and the failure's "msg", never the rest of the answer) and hands `failure`
// the code ("ZET-500" for an answer that does not read). Nothing is cached.
// Callbacks may be empty and never run after the client is destroyed.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/player_profile.h"

namespace metagame {

class IProfileClient {
 public:
  using Success = std::function<void(const PlayerProfile& profile)>;
  using Failure = std::function<void(const std::string& code)>;
  virtual ~IProfileClient() = default;
  virtual void GetPlayerProfile(const std::string& playerId, Success success, Failure failure) = 0;
};

class ProfileClient final : public IProfileClient {
 public:
  static constexpr const char* kGetPublicProfileRoute = "metagame.playerHandler.getPublicProfile";

  // REQUIRES: every reference outlives the client; `itemConfigCollection` is not null.
  ProfileClient(core::IMetagameClientQueue& client, const PlayerCache& playerCache,
                const IInventoryCacheReadonly& inventoryCache, const ILeagueCacheReadonly& leagueCache,
                const ILeaguesConfig& leaguesConfig,
                std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigCollection,
                const ISkinConfigCollection& skinConfigCollection, const IPlayerConfig* playerConfig,
                const IPremiumConfig* premiumConfig);

  void GetPlayerProfile(const std::string& playerId, Success success, Failure failure) override;

  // Another player's profile from the route's answer. Throws core::JsonError
  // (and std::out_of_range for a league type the config lacks).
  PlayerProfile ReadProfile(const core::Json& answer) const;
  PlayerProfile LocalProfile() const;

 private:
  // Fixed after construction.
  core::IMetagameClientQueue& _client;
  const PlayerCache& _playerCache;
  const IInventoryCacheReadonly& _inventoryCache;
  const ILeagueCacheReadonly& _leagueCache;
  const ILeaguesConfig& _leaguesConfig;
  const std::shared_ptr<const gameplay_data::IItemConfigCollection> _itemConfigCollection;
  const ISkinConfigCollection& _skinConfigCollection;
  const IPlayerConfig* const _playerConfig;
  const IPremiumConfig* const _premiumConfig;
  ClientLife life_;
};

}  // namespace metagame
