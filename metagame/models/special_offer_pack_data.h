#pragma once

// SpecialOfferPackData is the one-time starter offer of the store payload:
// bought at most once, shown until its expiry. Reading fails without
// "validUntil", "packInfo", its "buyInfo", "reward" or "metadata", or the
// metadata's "offerValue"; either the whole record is built or the core's
// JsonError is thrown. `Purchased` is set by the shop cache. Main thread only.

#include <cstdint>
#include <string>

#include "core/clock.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"

namespace metagame {

class SpecialOfferPackData final : public IPurchasePackData, public IOffer {
 public:
  static constexpr const char* kDefaultNameKey = "shop_starter_offer_single_line";
  static constexpr const char* kDefaultHomeTitleKey = "shop_starter_offer";
  static constexpr const char* kDefaultStoreTitleKey = "arena_offer_section_title";
  static constexpr const char* kDefaultAssetName = "WelcomeOfferAssets";
  static constexpr const char* kKind = "SpecialOffer";

  // The store payload's starter-offer object. Throws core::JsonError as above.
  // REQUIRES: `clock` and `texts` outlive the offer.
  SpecialOfferPackData(const core::Json& data, const core::IClock& clock, IMetagameLocalization& texts);

  const std::string& Id() const override { return Id_; }
  const std::string& NameKey() const override { return NameKey_; }
  const std::string& MinTour() const override;
  const metagame::BuyInfo& BuyInfo() const override { return BuyInfo_; }
  const PackReward& Reward() const override { return Reward_; }

  std::string Title() const override { return texts_->GetLocalizedString(NameKey_, {}); }
  std::string HomeTitle() const override { return texts_->GetLocalizedString(HomeTitleKey_, {}); }
  std::string StoreTitle() const override { return texts_->GetLocalizedString(StoreTitleKey_, {}); }
  std::string Description() const override { return ""; }
  std::string Footnote() const override { return ""; }
  std::string PackId() const override { return Id_; }
  std::string UniqueId() const override { return Id_; }
  std::string Kind() const override { return kKind; }
  int32_t Value() const override { return Value_; }
  int64_t RemainingTime() const override { return OfferExtensions::RemainingTime(*this, *clock_); }
  int64_t ExpirationTime() const override { return ExpirationTime_; }
  core::DateTime ExpirationDate() const override { return ExpirationDate_; }
  int32_t PurchaseLimit() const override { return 1; }
  Asset CustomizationAsset() const override { return CustomizationAsset_; }
  const OfferSegmentation* Segmentation() const override { return nullptr; }
  int32_t PurchaseCount() const override { return Purchased_ ? 1 : 0; }

  const std::string& HomeTitleKey() const { return HomeTitleKey_; }
  const std::string& StoreTitleKey() const { return StoreTitleKey_; }
  bool Purchased() const { return Purchased_; }
  void SetPurchased(bool value) { Purchased_ = value; }

 private:
  const core::IClock* clock_;
  IMetagameLocalization* texts_;
  std::string HomeTitleKey_;
  std::string StoreTitleKey_;
  bool Purchased_ = false;
  int32_t Value_;
  Asset CustomizationAsset_;
  int64_t ExpirationTime_;
  core::DateTime ExpirationDate_{};
  std::string Id_;
  std::string NameKey_;
  metagame::BuyInfo BuyInfo_;
  PackReward Reward_;
};

}  // namespace metagame
