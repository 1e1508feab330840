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

class SpecialOfferPackData final : public IPurchasePackData, public OneTimeOffer {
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

  std::string Title() const override { return Texts().GetLocalizedString(NameKey_, {}); }
  std::string HomeTitle() const override { return Texts().GetLocalizedString(HomeTitleKey_, {}); }
  std::string StoreTitle() const override { return Texts().GetLocalizedString(StoreTitleKey_, {}); }
  std::string Description() const override { return ""; }
  std::string PackId() const override { return Id_; }
  std::string UniqueId() const override { return Id_; }
  std::string Kind() const override { return kKind; }
  int32_t Value() const override { return Value_; }
  Asset CustomizationAsset() const override { return CustomizationAsset_; }

  const std::string& HomeTitleKey() const { return HomeTitleKey_; }
  const std::string& StoreTitleKey() const { return StoreTitleKey_; }

 private:
  std::string HomeTitleKey_;
  std::string StoreTitleKey_;
  int32_t Value_;
  Asset CustomizationAsset_;
  std::string Id_;
  std::string NameKey_;
  metagame::BuyInfo BuyInfo_;
  PackReward Reward_;
};

}  // namespace metagame
