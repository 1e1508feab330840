#pragma once

// PurchasePackData is the plain purchasable pack of the shop's catalogues
// (coins, bags, gems, skins, consumables) and the base of the tour offer: an
// id, a name key, a minimum tour, a price and a reward. A plain settable
// record; reading fails without "buyInfo" or "reward" and either builds the
// whole pack or throws the core's JsonError. Main thread only.

#include <string>

#include "metagame/models/offer.h"

namespace metagame {

class PurchasePackData : public IPurchasePackData {
 public:
  // Every field unset: no id, no price, an empty reward.
  PurchasePackData() : BuyInfo_(0, 0) {}
  // A "packInfo" object: "buyInfo" and "reward" (objects, required), "packId",
  // "name" (the name key), "minTour" (default empty). Throws core::JsonError.
  explicit PurchasePackData(const core::Json& pack_info);

  const std::string& Id() const override { return Id_; }
  const std::string& NameKey() const override { return NameKey_; }
  const std::string& MinTour() const override { return MinTour_; }
  const metagame::BuyInfo& BuyInfo() const override { return BuyInfo_; }
  const PackReward& Reward() const override { return Reward_; }

  void SetId(std::string value) { Id_ = std::move(value); }
  void SetNameKey(std::string value) { NameKey_ = std::move(value); }
  void SetMinTour(std::string value) { MinTour_ = std::move(value); }
  void SetBuyInfo(metagame::BuyInfo value) { BuyInfo_ = value; }
  void SetReward(PackReward value) { Reward_ = std::move(value); }

 private:
  std::string Id_;
  std::string NameKey_;
  std::string MinTour_;
  metagame::BuyInfo BuyInfo_;
  PackReward Reward_;
};

}  // namespace metagame
