#include "metagame/models/player_store_deal.h"

#include <algorithm>
#include <limits>

namespace metagame {

PlayerStoreDeal::PlayerStoreDeal(std::string pack_id, int32_t cost, int32_t initial_price, int32_t price_delta,
                                 int32_t purchase_limit, int32_t locked_multiplier, int32_t purchase_count,
                                 PackReward reward, std::string min_tour)
    : Reward_(std::move(reward)),
      PackId_(std::move(pack_id)),
      Cost_(cost),
      MinTour_(std::move(min_tour)),
      PriceDelta_(price_delta),
      PurchaseInitialPrice_(initial_price),
      PurchaseLimit_(purchase_limit),
      LockedMultiplier_(locked_multiplier),
      PurchaseCount_(purchase_count),
      IsGift_(cost == 0) {}

int32_t PlayerStoreDeal::ItemCost(bool unlocked) const {
  if (IsGift_) return Cost_;
  const int64_t cost = unlocked ? int64_t{PurchaseInitialPrice_} + int64_t{PriceDelta_} * PurchaseCount_
                                : int64_t{PurchaseInitialPrice_} * LockedMultiplier_;
  return static_cast<int32_t>(
      std::clamp<int64_t>(cost, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

PlayerStoreDeal PlayerStoreDeal::UpdateBoughtItem() {
  if (PurchaseCount_ < std::numeric_limits<int32_t>::max()) ++PurchaseCount_;
  return *this;
}

}  // namespace metagame
