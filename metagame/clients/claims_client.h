#pragma once

// ClaimsClient claims a reward offered to the player by id and credits it to
// the player, inventory and bag caches, in that order, once the answer has
// read whole and every item it names is in the catalogue. A code equal to VeskelCodes::AlreadyClaimed calls
// `alreadyClaimed`, any other failure (an answer that does not read too)
// `failure`; neither changes a cache. Callbacks may be empty, never run
// inside the call and never after the client is destroyed. Frame-loop only.

#include <functional>
#include <string>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/pack_reward.h"

namespace metagame {

class IClaimsClient {
 public:
  virtual ~IClaimsClient() = default;
  virtual void ClaimRewards(const std::string& id, std::function<void(const PackReward&)> success,
                            std::function<void()> failure, std::function<void()> already_claimed) = 0;
};

class ClaimsClient final : public IClaimsClient {
 public:
  static constexpr const char* kClaimRewardRoute = "metagame.claimsHandler.claimReward";

  // REQUIRES: every reference outlives the client.
  ClaimsClient(core::IMetagameClientQueue& queue, PlayerCache& player_cache, BagCache& bag_cache,
               InventoryCache& inventory_cache);

  void ClaimRewards(const std::string& id, std::function<void(const PackReward&)> success,
                    std::function<void()> failure, std::function<void()> already_claimed) override;

  // A claim answer as a reward. Throws core::JsonError when it does not read.
  static PackReward ReadReward(const core::Json& answer);

 private:
  // Logs the first item the catalogue lacks.
  bool KnowsEveryItem(const PackReward& reward) const;

  core::IMetagameClientQueue& _queue;
  PlayerCache& _playerCache;
  BagCache& _bagCache;
  InventoryCache& _inventoryCache;
  ClientLife life_;
};

}  // namespace metagame
