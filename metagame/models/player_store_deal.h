#pragma once

// PlayerStoreDeal is one deal of the daily shop: an item card sold for gems,
// whose price grows with each purchase of the day, or a free gift (cost 0).
// A plain value; main thread only.

#include <cstdint>
#include <string>

#include "metagame/models/pack_reward.h"

namespace metagame {

class PlayerStoreDeal {
 public:
  // The empty deal: every number 0, no pack, an empty reward (a gift by its cost).
  PlayerStoreDeal() = default;
  PlayerStoreDeal(std::string pack_id, int32_t cost, int32_t initial_price, int32_t price_delta, int32_t purchase_limit,
                  int32_t locked_multiplier, int32_t purchase_count, PackReward reward, std::string min_tour);

  const PackReward& Reward() const { return Reward_; }
  const std::string& PackId() const { return PackId_; }
  int32_t Cost() const { return Cost_; }
  void SetCost(int32_t value) { Cost_ = value; }
  const std::string& MinTour() const { return MinTour_; }
  void SetMinTour(std::string value) { MinTour_ = std::move(value); }
  int32_t PriceDelta() const { return PriceDelta_; }
  int32_t PurchaseInitialPrice() const { return PurchaseInitialPrice_; }
  int32_t PurchaseLimit() const { return PurchaseLimit_; }
  int32_t LockedMultiplier() const { return LockedMultiplier_; }
  void SetLockedMultiplier(int32_t value) { LockedMultiplier_ = value; }
  int32_t PurchaseCount() const { return PurchaseCount_; }
  void SetPurchaseCount(int32_t value) { PurchaseCount_ = value; }
  bool IsGift() const { return IsGift_; }

  bool IsAvailable() const { return PurchaseCount_ < PurchaseLimit_; }
  // A gift costs Cost; an unlocked item the initial price plus the delta per
  // purchase made; a locked one the initial price times the multiplier.
  // Computed in 64 bits and held to the int32 range.
  int32_t ItemCost(bool unlocked) const;
  // Adds one purchase and returns a copy with the new count.
  PlayerStoreDeal UpdateBoughtItem();

 private:
  PackReward Reward_;
  std::string PackId_;
  int32_t Cost_ = 0;
  std::string MinTour_;
  int32_t PriceDelta_ = 0;
  int32_t PurchaseInitialPrice_ = 0;
  int32_t PurchaseLimit_ = 0;
  int32_t LockedMultiplier_ = 0;
  int32_t PurchaseCount_ = 0;
  bool IsGift_ = true;
};

}  // namespace metagame
