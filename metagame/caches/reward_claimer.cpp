/*
 * Hands one reward to the player, bag and inventory caches and reports which skins were new; an
 * offer claim counts the purchase first and then takes the same path.
 */
#include "metagame/caches/reward_claimer.h"

#include "metagame/models/int_range.h"

namespace metagame {

ClaimedReward RewardClaimer::ClaimReward(const PackReward& reward) {
  _playerCache.AddReward(reward);
  _bagCache.AddReward(reward);
  std::vector<std::string> new_skins = _inventoryCache.AddReward(reward);
  return ClaimedReward{reward, std::move(new_skins)};
}

ClaimedReward RewardClaimer::ClaimOfferReward(RemoteOffer& offer) {
  // Widened to 64 bits before adding, so a count at the int32 maximum is clamped there instead of
  // overflowing.
  offer.SetPurchaseCount(ClampToInt32(static_cast<int64_t>(offer.PurchaseCount()) + 1));
  return ClaimReward(offer.Pack().Reward());
}

}  // namespace metagame
