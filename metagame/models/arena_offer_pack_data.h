#pragma once

// ArenaOfferPackData is the tour (arena) offer: a pack for one tour, sent
// with the store payload or with the result of a match that opened a new
// tour, bought at most once before its expiry. Its dates may arrive wrapped
// in double quotes, which are dropped before reading. A tour the tours
// config lacks reads as the config's empty tour (number 0). Either the whole
// record is built or the core's JsonError is thrown. `Purchased` is set by
// the shop cache. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "match/networking/match_ended_message.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/purchase_pack_data.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

class ArenaOfferPackData final : public PurchasePackData, public OneTimeOffer {
 public:
  static constexpr const char* kKind = "ArenaOffer";
  static constexpr const char* kAssetBundle = "offertourassetbundle";
  static constexpr const char* kAssetName = "TourOfferAssets";

  // From the store payload's "tourPack": its "packInfo" (read as a
  // PurchasePackData, then "metadata" with "tour" and the required
  // "offerValue") and its "validUntil". Throws core::JsonError for a missing
  // or malformed member. REQUIRES: the references outlive the offer.
  ArenaOfferPackData(const core::IClock& clock, const IToursConfig& tours_config, const core::Json& pack_info,
                     std::string_view valid_until, IMetagameLocalization& texts);
  // From a match end's tour offer: its coins and gems as the reward, plus one
  // bag of ChestRewardType (when given) for the offer's tour. Throws
  // core::JsonFormatError for a malformed DateString.
  ArenaOfferPackData(const core::IClock& clock, const IToursConfig& tours_config,
                     const networking::MatchEndArenaOfferMessage& message, IMetagameLocalization& texts);

  const std::string& Id() const override { return PurchasePackData::Id(); }
  const metagame::BuyInfo& BuyInfo() const override { return PurchasePackData::BuyInfo(); }
  const PackReward& Reward() const override { return PurchasePackData::Reward(); }
  std::string Title() const override;
  std::string HomeTitle() const override;
  std::string StoreTitle() const override { return HomeTitle(); }
  std::string Description() const override;
  std::string PackId() const override { return TourId_; }
  // Id, "_" and the expiry second.
  std::string UniqueId() const override;
  std::string Kind() const override { return kKind; }
  int32_t Value() const override { return Value_; }
  Asset CustomizationAsset() const override { return Asset(kAssetName, kAssetBundle); }

  const std::string& TourId() const { return TourId_; }
  const TourConfig& Tour() const { return tour_; }

 private:
  // Every double quote dropped first.
  void SetUnquotedExpiry(std::string_view date_string);

  TourConfig tour_;
  std::string TourId_;
  int32_t Value_ = 0;
};

}  // namespace metagame
