#pragma once

// ShopCache is one login's copy of the player's store: the daily deals (item
// cards for gems, maybe one free gift), the pack catalogues by section (coins
// and bags per tour, gems, gem promotions, skins, consumables, the skins
// picked for the shop front), the time-limited offers (remote, starter and
// tour offers), the coins-per-gem rate, the end of the daily deals and the
// player's seen marks for the shop and its offers. It also pays in-game
// prices from the player cache.
//
// A store payload is read whole into new state and committed only when every
// member has read: a failing load changes nothing. Remote and starter offers
// are kept across loads and never removed (a remote offer seen again keeps
// the higher purchase count), so references to them hold for the cache's
// life; the tour offer holds until it is replaced. Only RefreshCache
// notifies the shop's observers. Seen marks are stored per player through the
// player cache's seen-flag store. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "match/networking/match_ended_message.h"
#include "metagame/caches/offer_sequence.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/arena_offer_pack_data.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/piggy_bank_contextual_offer.h"
#include "metagame/models/player_store_deal.h"
#include "metagame/models/purchase_pack_data.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/special_offer_pack_data.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

// Packs by pack id, in payload order.
using PackMap = core::OrderedMap<std::string, PurchasePackData>;
// Pack maps by tour id, in payload order.
using TourPackMap = core::OrderedMap<std::string, PackMap>;

class IShopCacheReadonly : public core::IMetagameCacheDelegate<IShopCacheReadonly> {
 public:
  // The first gift deal; the empty deal when there is none.
  virtual PlayerStoreDeal FreeGift() const = 0;
  // Sorted by PriceDelta, ascending (stable).
  virtual const std::vector<PlayerStoreDeal>& ShopItems() const = 0;
  // The deals whose minimum tour is not above the player's highest unlocked
  // tour (no tour reached counts as number 0).
  virtual std::vector<PlayerStoreDeal> UnlockedShopItems() const = 0;
  // The packs of the player's highest unlocked tour; empty when no tour was
  // reached or the store gave none for it.
  virtual const PackMap& ShopCoins() const = 0;
  virtual const PackMap& ShopBags() const = 0;
  virtual const PackMap& ShopGems() const = 0;
  virtual const PackMap& ShopSkins() const = 0;
  virtual const PackMap& ShopConsumables() const = 0;
  virtual const PackMap& GemsPromotions() const = 0;
  virtual const PackMap& SelectedSkinPacks() const = 0;
  // The unexpired remote offers in list order; nothing while the player has
  // fewer matches than the remote setting MinimumMatchesToShowRemoteOffers.
  virtual OfferSequence<RemoteOffer> RemoteOffers() const = 0;
  virtual OfferSequence<SpecialOfferPackData> SpecialOffers() const = 0;
  virtual OfferSequence<ArenaOfferPackData> ArenaOffers() const = 0;
  // Coins one gem buys; 0 before any rate was known.
  virtual double CoinsPerGem() const = 0;
  virtual core::DateTime ExpirationDate() const = 0;
  // max(0, end of the deals - now).
  virtual int64_t TimeLeft() const = 0;
  virtual bool Expired() const = 0;
  // Marks every offer that the shop shows as seen, with one save.
  virtual void SeenShopOffers() = 0;
  // True when every offer the shop shows was seen (also when there is none).
  virtual bool HasSeenAllShopOffers() const = 0;
  virtual bool HasSeenAllAutomaticOfferPopups() const = 0;
  virtual bool HasSeenAllIntrusiveOfferPopups() const = 0;
  // `id` is an offer's UniqueId.
  virtual void SeenOffer(const std::string& id) = 0;
  virtual bool HasSeenOffer(const std::string& id) const = 0;
  virtual void SeenOfferPopup(const std::string& id) = 0;
  virtual bool HasSeenOfferPopup(const std::string& id) const = 0;
  // The piggy-bank offer a remote action asked the shop to show; none until one did.
  virtual const std::optional<metagame::PiggyBankContextualOffer>& PiggyBankContextualOffer() const = 0;
  // Whether the hub showed its popup for the offer marked last; each new mark clears it. In memory, as the mark.
  virtual void SeenPiggyBankContextualOfferPopup() = 0;
  virtual bool HasSeenPiggyBankContextualOfferPopup() const = 0;
  // Stores the end of the current deals as seen.
  virtual void SeenShop() = 0;
  virtual bool HasSeenShop() const = 0;
  // A gift deal that can still be bought.
  virtual bool HasPendingGift() const = 0;
  // The gems that `value` coins cost at the best rate of the coin packs of at
  // least `value` coins; `value` itself when no pack is that large.
  virtual int32_t GetSoftCurrencyCost(int32_t value) const = 0;
  // The id of the coin (gem) pack whose reward is nearest `value`, the later
  // on a tie; none when there are no packs.
  virtual std::optional<std::string> GetCoinsPackIdClosestTo(int64_t value) const = 0;
  virtual std::optional<std::string> GetGemsPackIdClosestTo(int64_t value) const = 0;
  // The first deal of that pack id. Throws std::out_of_range for an id no deal has.
  virtual const PlayerStoreDeal& GetStoreItem(const std::string& pack_info_pack_id) const = 0;
  // The first of the matching packs below, or null.
  virtual const PurchasePackData* GetBagPack(const std::string& bag_type) const = 0;
  virtual const PurchasePackData* GetConsumablePack(const std::string& item_id) const = 0;
  virtual const PurchasePackData* GetSkinPack(const std::string& item_id) const = 0;
  // The packs whose reward's first item (bag, skin) is the one named, by gem
  // price ascending (stable).
  virtual std::vector<const PurchasePackData*> GetConsumablePacks(const std::string& item_id) const = 0;
  virtual bool HasConsumablePack(const std::string& item_id) const = 0;
  virtual std::vector<const PurchasePackData*> GetSkinPacks(const std::string& item_id) const = 0;
  virtual std::vector<const PurchasePackData*> GetBagPacks(const std::string& bag_type) const = 0;
  // The tour offer and the starter offers that can be bought, whatever the
  // hooks, then the remote offers that can be bought and have every hook.
  virtual OfferSequence<IOffer> AvailableOffersWithHooks(std::vector<HookType> hooks) const = 0;
  virtual std::vector<std::string> AvailableOfferUniqueIdentifiersWithHooks(std::vector<HookType> hooks) const = 0;
};

class ShopCache final : public core::MetagameCache<IShopCacheReadonly> {
 public:
  static constexpr const char* kLastShopSeen = "LastSeenShop";
  static constexpr const char* kOfferSeenPreffix = "SeenOffer";
  static constexpr const char* kOfferSeenPopupPreffix = "SeenOfferPopup";
  static constexpr const char* kShopSkinsPacks = "shopSkinsPacks";

  // What Pay charged.
  struct Payment {
    int64_t SoftCurrency = 0;
    int32_t HardCurrency = 0;
    friend bool operator==(const Payment&, const Payment&) = default;
  };

  // REQUIRES: every reference outlives the cache.
  ShopCache(PlayerCache& player_cache, const IToursConfig& tours_config, const core::IClock& clock,
            const core::IRuntimeConfiguration& configuration, IMetagameLocalization& texts);

  // Reads a store payload; nothing for null. Throws core::JsonError for a
  // malformed payload (no "itemPacksValidUntil" date, a deal without
  // "packInfo" or its gem price, a pack id twice in one list, an empty coin
  // list without "goldPerGem", a member of the wrong kind), leaving the cache
  // unchanged. Does not notify.
  void UpdateCache(const core::Json& data) override;

  PlayerStoreDeal FreeGift() const override;
  const std::vector<PlayerStoreDeal>& ShopItems() const override { return state_.shop_items; }
  std::vector<PlayerStoreDeal> UnlockedShopItems() const override;
  const PackMap& ShopCoins() const override { return PacksOfHighestTour(state_.shop_coins); }
  const PackMap& ShopBags() const override { return PacksOfHighestTour(state_.shop_bags); }
  const PackMap& ShopGems() const override { return state_.shop_gems; }
  const PackMap& ShopSkins() const override { return state_.shop_skins; }
  const PackMap& ShopConsumables() const override { return state_.shop_consumables; }
  const PackMap& GemsPromotions() const override { return state_.gems_promotions; }
  const PackMap& SelectedSkinPacks() const override { return state_.selected_skin_packs; }
  OfferSequence<RemoteOffer> RemoteOffers() const override;
  OfferSequence<SpecialOfferPackData> SpecialOffers() const override;
  OfferSequence<ArenaOfferPackData> ArenaOffers() const override;
  double CoinsPerGem() const override { return coins_per_gem_; }
  core::DateTime ExpirationDate() const override { return state_.expiration_date; }
  int64_t TimeLeft() const override;
  bool Expired() const override { return clock_.Now() > state_.expiration_time; }
  void SeenShopOffers() override;
  bool HasSeenAllShopOffers() const override { return HasSeenAll(kOfferSeenPreffix, HookType::Store); }
  bool HasSeenAllAutomaticOfferPopups() const override {
    return HasSeenAll(kOfferSeenPopupPreffix, HookType::Automatic);
  }
  bool HasSeenAllIntrusiveOfferPopups() const override {
    return HasSeenAll(kOfferSeenPopupPreffix, HookType::Intrusive);
  }
  void SeenOffer(const std::string& id) override;
  bool HasSeenOffer(const std::string& id) const override;
  void SeenOfferPopup(const std::string& id) override;
  bool HasSeenOfferPopup(const std::string& id) const override;
  void SeenPiggyBankContextualOfferPopup() override { piggy_bank_contextual_offer_popup_seen_ = true; }
  bool HasSeenPiggyBankContextualOfferPopup() const override { return piggy_bank_contextual_offer_popup_seen_; }
  void SeenShop() override;
  bool HasSeenShop() const override;
  bool HasPendingGift() const override;
  int32_t GetSoftCurrencyCost(int32_t value) const override;
  std::optional<std::string> GetCoinsPackIdClosestTo(int64_t value) const override;
  std::optional<std::string> GetGemsPackIdClosestTo(int64_t value) const override;
  const PlayerStoreDeal& GetStoreItem(const std::string& pack_info_pack_id) const override;
  const PurchasePackData* GetBagPack(const std::string& bag_type) const override;
  const PurchasePackData* GetConsumablePack(const std::string& item_id) const override;
  const PurchasePackData* GetSkinPack(const std::string& item_id) const override;
  std::vector<const PurchasePackData*> GetConsumablePacks(const std::string& item_id) const override;
  bool HasConsumablePack(const std::string& item_id) const override { return GetConsumablePack(item_id) != nullptr; }
  std::vector<const PurchasePackData*> GetSkinPacks(const std::string& item_id) const override;
  std::vector<const PurchasePackData*> GetBagPacks(const std::string& bag_type) const override;
  OfferSequence<IOffer> AvailableOffersWithHooks(std::vector<HookType> hooks) const override;
  std::vector<std::string> AvailableOfferUniqueIdentifiersWithHooks(std::vector<HookType> hooks) const override;

  // UpdateCache, then notifies (also for null). Throws as UpdateCache, and
  // then notifies nobody.
  void RefreshCache(const core::Json& data);
  // Replaces the deal of that pack id by a copy bought once more. Throws
  // std::out_of_range for an id no deal has.
  void UpdateBoughtStoreItem(const std::string& id);
  // Takes one purchase back from the deal of that pack id, as when a
  // purchase is refused; nothing for an id no deal has (the store was
  // reloaded meanwhile) or a deal never bought.
  void TakeBackBoughtStoreItem(const std::string& id);
  // Pays a price from the player cache. With `use_gems`, coins the player
  // lacks are bought with gems at CoinsPerGem and all the coins held are
  // spent. The player cache's observers hear of each write. Answers what was
  // charged; none, charging nothing, when the price is negative, when the
  // coins do not suffice without `use_gems`, when the missing coins cannot
  // be priced (no usable rate), or when the gems held do not cover the gems
  // to pay.
  std::optional<Payment> Pay(const BuyInfo& buy_info, bool use_gems);
  std::optional<Payment> Pay(int64_t soft_currency, int32_t hard_currency, bool use_gems);
  // Appends a remote offer read from `data` (no re-sorting) and answers it;
  // logs "Tried to add an already existing Remote Offer" and answers null when
  // one of that id is held. Throws core::JsonError for a malformed offer.
  const RemoteOffer* AddRemotePack(const core::Json& data);
  // The offer becomes the one tour offer.
  void AddArenaOffer(std::unique_ptr<ArenaOfferPackData> offer);
  // Store loads keep the piggy-bank offer; setting it (a new mark) notifies.
  const std::optional<metagame::PiggyBankContextualOffer>& PiggyBankContextualOffer() const override {
    return piggy_bank_contextual_offer_;
  }
  void SetPiggyBankContextualOffer(std::optional<metagame::PiggyBankContextualOffer> offer) {
    piggy_bank_contextual_offer_ = std::move(offer);
    piggy_bank_contextual_offer_popup_seen_ = false;
    NotifyObservers();
  }
  // From a match end's tour offer. Throws core::JsonFormatError for a
  // malformed date, keeping the held tour offer.
  void AddArenaOffer(const networking::MatchEndArenaOfferMessage& data);

 private:
  // What a store payload replaces.
  struct State {
    std::vector<PlayerStoreDeal> shop_items;
    TourPackMap shop_coins;
    TourPackMap shop_bags;
    PackMap shop_gems;
    PackMap gems_promotions;
    PackMap shop_skins;
    PackMap shop_consumables;
    PackMap selected_skin_packs;
    int64_t expiration_time = 0;
    core::DateTime expiration_date{};
  };
  struct Payload;

  Payload ReadPayload(const core::Json& data) const;
  void Commit(Payload payload);
  void MergeRemoteOffer(std::unique_ptr<RemoteOffer> offer);
  void SortRemoteOffers();
  const PackMap& PacksOfHighestTour(const TourPackMap& packs) const;
  bool ShowsRemoteOffers() const;
  bool HasSeenAll(const std::string& prefix, HookType hook) const;
  PlayerStoreDeal& FindDeal(const std::string& pack_id);

  // Fixed after construction.
  PlayerCache& player_cache_;
  const IToursConfig& tours_config_;
  const core::IClock& clock_;
  const core::IRuntimeConfiguration& configuration_;
  IMetagameLocalization& texts_;

  // Frame-loop state.
  State state_;
  std::unique_ptr<ArenaOfferPackData> arena_offer_;
  std::vector<std::unique_ptr<RemoteOffer>> remote_offers_;
  std::vector<std::unique_ptr<SpecialOfferPackData>> special_packs_;
  double coins_per_gem_ = 0.0;
  std::optional<metagame::PiggyBankContextualOffer> piggy_bank_contextual_offer_;
  bool piggy_bank_contextual_offer_popup_seen_ = false;
};

}  // namespace metagame
