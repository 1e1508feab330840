#pragma once

// RewardClaimer applies one reward to the three caches that hold what a
// reward can give, in this order: currencies to the player cache, bags to the
// bag cache, cards and skins to the inventory cache. It checks no purchase
// limit (the callers do). Frame-loop only.

#include <string>
#include <vector>

#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/remote_offer.h"

namespace metagame {

struct ClaimedReward {
  metagame::PackReward PackReward;
  // The skins the reward owned for the first time; empty, never absent.
  std::vector<std::string> NewSkins;
};

class RewardClaimer {
 public:
  // REQUIRES: the caches outlive the claimer.
  RewardClaimer(PlayerCache& player_cache, BagCache& bag_cache, InventoryCache& inventory_cache)
      : _bagCache(bag_cache), _inventoryCache(inventory_cache), _playerCache(player_cache) {}

  ClaimedReward ClaimReward(const PackReward& reward);
  // Raises the offer's purchase count by one, then claims its pack's reward.
  ClaimedReward ClaimOfferReward(RemoteOffer& offer);

 private:
  BagCache& _bagCache;
  InventoryCache& _inventoryCache;
  PlayerCache& _playerCache;
};

}  // namespace metagame
