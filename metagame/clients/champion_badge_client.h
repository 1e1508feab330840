#pragma once

// ChampionBadgeClient reports that the player used the champion badge's last
// chance (marked in the badge cache before the request is sent, and kept
// when it fails) and claims the free champion badge: on the answer the gems
// the badge held are credited, then the badge moves to its next level, then
// `success` runs. Callbacks may be empty, never run inside the call and
// never after the client is destroyed. Frame-loop only.

#include <functional>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/clients/shop_client.h"

namespace metagame {

class IChampionBadgeClient {
 public:
  virtual ~IChampionBadgeClient() = default;
  virtual void UseLastChance(std::function<void()> success, std::function<void()> failure) = 0;
  virtual void ClaimFreeChampionBadge(std::function<void()> success, std::function<void()> failure) = 0;
};

class ChampionBadgeClient final : public IChampionBadgeClient {
 public:
  static constexpr const char* kUseLastChanceRoute = "metagame.championBadgeHandler.useLastChance";
  static constexpr const char* kClaimFreeRoute = "metagame.championBadgeHandler.claimFreeChampionBadge";

  // REQUIRES: every reference outlives the client. The shop client is part of the factory's signature; neither
  // route's answer touches the shop, so it is not kept.
  ChampionBadgeClient(core::IMetagameClientQueue& queue, ChampionBadgeCache& champion_badge_cache,
                      PlayerCache& player_cache, IShopClient& shop_client);

  void UseLastChance(std::function<void()> success, std::function<void()> failure) override;
  void ClaimFreeChampionBadge(std::function<void()> success, std::function<void()> failure) override;

 private:
  void Queue(const char* route, core::QueueSuccess success, std::function<void()> failure);

  core::IMetagameClientQueue& _queue;
  ChampionBadgeCache& _championBadgeCache;
  PlayerCache& _playerCache;
  ClientLife life_;
};

}  // namespace metagame
