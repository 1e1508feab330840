#pragma once

// RemoteOffer is an offer that the server configures and targets at segments
// of players: the only kind with placements (hooks) and a display priority.
// Its pack, RemoteOfferPackData, is read-only after reading; the offer's
// purchase count is raised by the shop cache. Reading never fails on a
// missing member except "validUntil" (a "packInfo" without "buyInfo",
// "reward" or "metadata" is a free pack with an empty reward and the default
// keys); a member of the wrong kind fails. Either the whole record is built
// or the core's JsonError is thrown. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"

namespace metagame {

class RemoteOfferPackData final : public IPurchasePackData {
 public:
  static constexpr const char* kDefaultNameKey = "segmented_offer_default_name";
  static constexpr const char* kDefaultHomeTitleKey = "segmented_offer_default_short_name";
  static constexpr const char* kDefaultStoreTitleKey = "arena_offer_section_title";
  static constexpr const char* kDefaultKind = "SegmentedOffer";
  static constexpr const char* kDefaultBundle = "viewsassetbundle";

  // A "packInfo" object. REQUIRES: `texts` outlives the pack.
  RemoteOfferPackData(const core::Json& pack_info, IMetagameLocalization& texts);

  const std::string& Id() const override { return Id_; }
  const std::string& NameKey() const override { return NameKey_; }
  const std::string& MinTour() const override;
  const metagame::BuyInfo& BuyInfo() const override { return BuyInfo_; }
  const PackReward& Reward() const override { return Reward_; }

  int32_t Value() const { return Value_; }
  int32_t PurchaseLimit() const { return PurchaseLimit_; }
  const Asset& CustomizationAsset() const { return CustomizationAsset_; }
  int32_t Priority() const { return Priority_; }
  const std::string& HomeTitleKey() const { return HomeTitleKey_; }
  const std::string& StoreTitleKey() const { return StoreTitleKey_; }
  const std::string& FootnoteKey() const { return FootnoteKey_; }
  const std::string& Kind() const { return Kind_; }
  const std::string& Group() const { return Group_; }
  const OfferSegmentation& Segmentation() const { return Segmentation_; }
  const std::vector<Hook>& Hooks() const { return Hooks_; }

  std::string Name() const;
  std::string HomeTitle() const;
  std::string StoreTitle() const;
  std::string Footnote() const;
  // The first hook of that type in list order, or null.
  const Hook* FindHook(HookType type) const;
  bool HasHook(HookType type) const { return FindHook(type) != nullptr; }

 private:
  IMetagameLocalization* texts_;
  int32_t Value_;
  int32_t PurchaseLimit_;
  Asset CustomizationAsset_;
  int32_t Priority_;
  std::string HomeTitleKey_;
  std::string StoreTitleKey_;
  std::string FootnoteKey_;
  std::string Kind_;
  std::string Group_;
  OfferSegmentation Segmentation_;
  std::vector<Hook> Hooks_;
  std::string Id_;
  metagame::BuyInfo BuyInfo_;
  PackReward Reward_;
  std::string NameKey_;
};

class RemoteOffer final : public IOffer {
 public:
  // One element of the store payload's remote offers. Throws core::JsonError
  // without "validUntil" or with a malformed one, and for a member of the
  // wrong kind. REQUIRES: `clock` and `texts` outlive the offer.
  RemoteOffer(const core::Json& data, const core::IClock& clock, IMetagameLocalization& texts);

  const std::string& Id() const override { return Id_; }
  std::string Title() const override { return Pack_.Name(); }
  std::string HomeTitle() const override { return Pack_.HomeTitle(); }
  std::string StoreTitle() const override { return Pack_.StoreTitle(); }
  std::string Description() const override { return ""; }
  std::string Footnote() const override { return Pack_.Footnote(); }
  std::string PackId() const override { return Pack_.Id(); }
  std::string UniqueId() const override { return Id_; }
  std::string Kind() const override { return Pack_.Kind(); }
  int32_t Value() const override { return Pack_.Value(); }
  int64_t RemainingTime() const override { return OfferExtensions::RemainingTime(*this, *clock_); }
  int64_t ExpirationTime() const override { return Expiry_.Time; }
  core::DateTime ExpirationDate() const override { return Expiry_.Date; }
  int32_t PurchaseLimit() const override { return Pack_.PurchaseLimit(); }
  Asset CustomizationAsset() const override { return Pack_.CustomizationAsset(); }
  const metagame::BuyInfo& BuyInfo() const override { return Pack_.BuyInfo(); }
  const PackReward& Reward() const override { return Pack_.Reward(); }
  const OfferSegmentation* Segmentation() const override { return &Pack_.Segmentation(); }
  int32_t PurchaseCount() const override { return PurchaseCount_; }

  const RemoteOfferPackData& Pack() const { return Pack_; }
  void SetPurchaseCount(int32_t value) { PurchaseCount_ = value; }

 private:
  const core::IClock* clock_;
  RemoteOfferPackData Pack_;
  OfferExpiry Expiry_;
  int32_t PurchaseCount_;
  std::string Id_;
};

}  // namespace metagame
