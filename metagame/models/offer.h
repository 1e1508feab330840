#pragma once

// The shared face of the shop's time-limited offers (remote, starter and tour
// offers): IOffer, the small IPurchasePackData of every purchasable pack, the
// placements of a remote offer (HookType, Hook) and OfferExtensions, the rules
// every offer shares (remaining time, expiry, remaining purchases, whether it
// can be bought). Offers are read-only records apart from their purchase
// marks; their texts are localized at each read and their times compared with
// the injected clock. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/asset.h"
#include "metagame/models/buy_info.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/pack_reward.h"

namespace metagame {

using OfferSegmentation = core::OrderedMap<std::string, core::Json>;

class IPurchasePackData {
 public:
  virtual ~IPurchasePackData() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::string& NameKey() const = 0;
  // The id of the pack's minimum tour; empty counts as the lowest tour.
  virtual const std::string& MinTour() const = 0;
  virtual const metagame::BuyInfo& BuyInfo() const = 0;
  virtual const PackReward& Reward() const = 0;
};

enum class HookType : int32_t { None = 0, Home = 1, Store = 2, Automatic = 3, Intrusive = 4 };

// One placement of a remote offer.
class Hook {
 public:
  explicit Hook(HookType type) : type_(type) {}
  // "type" as the enumerator is written (case-sensitive) or its decimal value;
  // any other text is None. Throws core::JsonError for a "type" that is no text or number.
  explicit Hook(const core::Json& data);

  HookType Type() const { return type_; }
  // The enumerator named by `text` or by its decimal value; None otherwise.
  static HookType ParseType(std::string_view text);

 private:
  HookType type_;
};

class IOffer {
 public:
  virtual ~IOffer() = default;
  virtual const std::string& Id() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string HomeTitle() const = 0;
  virtual std::string StoreTitle() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string Footnote() const = 0;
  virtual std::string PackId() const = 0;
  // The key of the offer's seen marks.
  virtual std::string UniqueId() const = 0;
  virtual std::string Kind() const = 0;
  // The advertised value on the offer's badge.
  virtual int32_t Value() const = 0;
  // max(0, ExpirationTime - now).
  virtual int64_t RemainingTime() const = 0;
  // Unix seconds.
  virtual int64_t ExpirationTime() const = 0;
  virtual core::DateTime ExpirationDate() const = 0;
  virtual int32_t PurchaseLimit() const = 0;
  virtual Asset CustomizationAsset() const = 0;
  virtual const metagame::BuyInfo& BuyInfo() const = 0;
  virtual const PackReward& Reward() const = 0;
  // Null for the offers that have none.
  virtual const OfferSegmentation* Segmentation() const = 0;
  virtual int32_t PurchaseCount() const = 0;
};

// An offer's expiry read from a backend date ("yyyy-MM-ddTHH:mm:ssK").
struct OfferExpiry {
  int64_t Time = 0;
  core::DateTime Date{};

  // Throws core::JsonFormatError for an empty or malformed date.
  static OfferExpiry FromDateString(std::string_view text);
};

class OfferExtensions {
 public:
  // max(0, ExpirationTime - now).
  static int64_t RemainingTime(const IOffer& offer, const core::IClock& clock);
  static bool Expired(const IOffer& offer) { return offer.RemainingTime() <= 0; }
  static bool Valid(const IOffer& offer) { return !Expired(offer); }
  // Never negative, also when more were bought than the limit allows.
  static int32_t RemainingPurchases(const IOffer& offer);
  static bool SoldOut(const IOffer& offer) { return RemainingPurchases(offer) < 1; }
  static bool CanPurchase(const IOffer& offer) { return !Expired(offer) && RemainingPurchases(offer) > 0; }
  static bool OneTime(const IOffer& offer) { return offer.PurchaseLimit() == 1; }
  static bool HasFootnote(const IOffer& offer) { return !offer.Footnote().empty(); }
  static bool HasDescription(const IOffer& offer) { return !offer.Description().empty(); }
};

// The shared part of the offers bought at most once (starter and tour
// offers): an expiry, a purchased mark, no segmentation and no footnote.
class OneTimeOffer : public IOffer {
 public:
  std::string Footnote() const override { return ""; }
  int64_t RemainingTime() const override { return OfferExtensions::RemainingTime(*this, *clock_); }
  int64_t ExpirationTime() const override { return expiry_.Time; }
  core::DateTime ExpirationDate() const override { return expiry_.Date; }
  int32_t PurchaseLimit() const override { return 1; }
  const OfferSegmentation* Segmentation() const override { return nullptr; }
  int32_t PurchaseCount() const override { return purchased_ ? 1 : 0; }

  bool Purchased() const { return purchased_; }
  void SetPurchased(bool value) { purchased_ = value; }

 protected:
  // REQUIRES: `clock` and `texts` outlive the offer.
  OneTimeOffer(const core::IClock& clock, IMetagameLocalization& texts) : clock_(&clock), texts_(&texts) {}
  void SetExpiry(OfferExpiry expiry) { expiry_ = expiry; }
  IMetagameLocalization& Texts() const { return *texts_; }

 private:
  const core::IClock* clock_;
  IMetagameLocalization* texts_;
  bool purchased_ = false;
  OfferExpiry expiry_;
};

}  // namespace metagame
