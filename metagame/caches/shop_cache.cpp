/*
 * Turns the store payload into deals, packs and offers, and answers what the shop shows, what it
 * costs and whether the player can pay. A load has two steps: ReadPayload parses into a separate
 * Payload, then Commit moves it in, so a payload that fails to read changes nothing held. Deals
 * and packs are replaced by each load, while offers carry over and are merged by id or kept. The
 * offer sequences walk the held offers through a cursor as they are read. Seen marks are kept in
 * the player's lifetime events, and the wallet in the player cache.
 */
#include "metagame/caches/shop_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

const core::Json& ArrayOrEmpty(const core::Json& object, std::string_view key) {
  // Static, because the function returns a reference that has to outlive the call. In the other
  // case the reference points into the caller's object.
  static const core::Json kEmpty = core::Json::array();
  return FindOptional(object, key) == nullptr ? kEmpty : RequireArray(object, key);
}

PackMap ReadPacks(const core::Json& entries, std::string_view what) {
  if (!entries.is_array()) throw core::JsonInvalidCastError("The packs of " + std::string(what) + " are no array");
  PackMap packs;
  for (const core::Json& entry : entries) {
    PurchasePackData pack(RequireObjectMember(RequireObjectElement(entry, what), "packInfo"));
    // A repeated id fails the whole payload; emplace alone would silently keep the first pack.
    if (packs.find(pack.Id()) != packs.end()) {
      throw core::JsonError("Pack " + pack.Id() + " is listed twice in " + std::string(what));
    }
    // The id is copied out first, so the key does not depend on a pack that is being moved from.
    std::string id = pack.Id();
    packs.emplace(std::move(id), std::move(pack));
  }
  return packs;
}

TourPackMap ReadTourPacks(const core::Json& data, std::string_view key) {
  TourPackMap tours;
  for (const auto& [tour, entries] : ObjectMemberOrEmpty(data, key).items()) {
    // The tour becomes part of the error text, for example "goldPacks.Tour1".
    tours.emplace(tour, ReadPacks(entries, std::string(key) + "." + tour));
  }
  return tours;
}

// The pack id and the gem price are read without a default, the other numbers fall back to 0. The
// purchase count sits on the entry itself and not in its packInfo, since it belongs to the player
// and not to the pack.
PlayerStoreDeal ReadDeal(const core::Json& entry) {
  const core::Json& pack_info = RequireObjectMember(RequireObjectElement(entry, "itemPacks"), "packInfo");
  return PlayerStoreDeal(core::Get<std::string>(pack_info, "packId"),
                         core::Get<int32_t>(RequireObjectMember(pack_info, "buyInfo"), "hardCurrency"),
                         core::GetWithDefault<int32_t>(pack_info, "initialPurchasePrice", 0),
                         core::GetWithDefault<int32_t>(pack_info, "priceDeltaPerPurchase", 0),
                         core::GetWithDefault<int32_t>(pack_info, "purchaseCountLimit", 0),
                         core::GetWithDefault<int32_t>(pack_info, "lockedMultiplier", 0),
                         core::GetWithDefault<int32_t>(entry, "purchaseCount", 0),
                         PackReward(ObjectMemberOrEmpty(pack_info, "reward")),
                         core::GetWithDefault<std::string>(pack_info, "minTour", ""));
}

// The lowest coins-per-gem of one tour's packs; NaN stays NaN, as a rate that cannot price.
double LowestRate(const PackMap& packs) {
  // Starting at infinity lets the first pack set the value. Packs of 1000 coins for 10 gems and
  // 2400 for 20 have rates 100 and 120, so the result is 100.
  double lowest = std::numeric_limits<double>::infinity();
  for (const auto& [id, pack] : packs) {
    const double rate =
        static_cast<double>(pack.Reward().SoftCurrency()) / static_cast<double>(pack.BuyInfo().HardCurrency());
    // std::min would drop a NaN in this position and keep the old value, so it has to be returned
    // explicitly. Zero coins for zero gems is such a case.
    if (std::isnan(rate)) return rate;
    lowest = std::min(lowest, rate);
  }
  return lowest;
}

// The first element from `index` on that `admit` takes, moving `index` to it; null when none.
template <typename List, typename Admit>
auto SeekIn(const List& list, size_t& index, Admit admit) -> decltype(list[0].get()) {
  // The index stays on the element found; stepping past it is left to the caller. After a miss it
  // equals the list's size, so another call finds nothing either.
  for (; index < list.size(); ++index) {
    if (admit(*list[index])) return list[index].get();
  }
  return nullptr;
}

// The pointers refer to elements of the given map, so they are good only until that map is
// replaced, which Commit does on each load.
std::vector<const PurchasePackData*> PacksByGemPrice(const PackMap& packs, auto&& matches) {
  std::vector<const PurchasePackData*> found;
  for (const auto& [id, pack] : packs) {
    if (matches(pack.Reward())) found.push_back(&pack);
  }
  // Stable, so packs with the same gem price keep the map's order and the first one is
  // predictable.
  std::stable_sort(found.begin(), found.end(), [](const PurchasePackData* x, const PurchasePackData* y) {
    return x->BuyInfo().HardCurrency() < y->BuyInfo().HardCurrency();
  });
  return found;
}

std::optional<std::string> ClosestPack(const PackMap& packs, int64_t value, int32_t (PackReward::*amount)() const) {
  std::optional<std::string> closest;
  int64_t best = 0;
  for (const auto& [id, pack] : packs) {
    const int64_t distance = std::abs(static_cast<int64_t>((pack.Reward().*amount)()) - value);
    // The first pack is taken whatever its distance. On a tie the later pack in the map's order
    // wins: for a value of 150, packs of 100 and 200 are both 50 away and the second one visited
    // is returned. An empty map gives no id.
    if (!closest || distance <= best) {
      closest = id;
      best = distance;
    }
  }
  return closest;
}

const PurchasePackData* FirstOf(const std::vector<const PurchasePackData*>& packs) {
  return packs.empty() ? nullptr : packs.front();
}

}  // namespace

// Everything one load has read but not yet applied. The state replaces the held one outright; the
// other members are merged or may be empty, and an empty one leaves what the cache holds.
struct ShopCache::Payload {
  State state;
  std::vector<std::unique_ptr<RemoteOffer>> remote_offers;
  std::vector<std::unique_ptr<SpecialOfferPackData>> special_packs;
  std::unique_ptr<ArenaOfferPackData> tour_offer;
  std::optional<double> coins_per_gem;
};

ShopCache::ShopCache(PlayerCache& player_cache, const IToursConfig& tours_config, const core::IClock& clock,
                     const core::IRuntimeConfiguration& configuration, IMetagameLocalization& texts)
    : player_cache_(player_cache),
      tours_config_(tours_config),
      clock_(clock),
      configuration_(configuration),
      texts_(texts) {}

void ShopCache::UpdateCache(const core::Json& data) {
  if (data.is_null()) return;
  // ReadPayload finishes before Commit starts, so an exception passes through with the cache
  // untouched. Observers are not notified here; RefreshCache does that.
  Commit(ReadPayload(data));
}

ShopCache::Payload ShopCache::ReadPayload(const core::Json& data) const {
  if (!data.is_object()) throw core::JsonInvalidCastError("store: not an object");
  Payload payload;
  State& next = payload.state;
  for (const core::Json& entry : ArrayOrEmpty(data, "itemPacks")) next.shop_items.push_back(ReadDeal(entry));
  // Lowest price delta first; deals with equal deltas keep the payload's order.
  std::stable_sort(next.shop_items.begin(), next.shop_items.end(),
                   [](const PlayerStoreDeal& x, const PlayerStoreDeal& y) { return x.PriceDelta() < y.PriceDelta(); });
  next.shop_coins = ReadTourPacks(data, "goldPacks");
  next.shop_bags = ReadTourPacks(data, "chestPacks");
  next.shop_gems = ReadPacks(ArrayOrEmpty(data, "gemPacks"), "gemPacks");
  next.gems_promotions = ReadPacks(ArrayOrEmpty(data, "gemPromotionPacks"), "gemPromotionPacks");
  for (const core::Json& entry : ArrayOrEmpty(data, "segmentedPacks")) {
    payload.remote_offers.push_back(
        std::make_unique<RemoteOffer>(RequireObjectElement(entry, "segmentedPacks"), clock_, texts_));
  }
  for (const core::Json& entry : ArrayOrEmpty(data, "specialPacks")) {
    payload.special_packs.push_back(
        std::make_unique<SpecialOfferPackData>(RequireObjectElement(entry, "specialPacks"), clock_, texts_));
  }
  // Without this member the pointer stays null, and Commit then keeps the offer already held.
  if (FindOptional(data, "tourPack") != nullptr) {
    const core::Json& tour_pack = RequireObjectMember(data, "tourPack");
    payload.tour_offer =
        std::make_unique<ArenaOfferPackData>(clock_, tours_config_, RequireObjectMember(tour_pack, "packInfo"),
                                             core::Get<std::string>(tour_pack, "validUntil"), texts_);
  }
  next.shop_skins = ReadPacks(ArrayOrEmpty(data, "skinPacks"), "skinPacks");
  next.shop_consumables = ReadPacks(ArrayOrEmpty(data, "consumablePacks"), "consumablePacks");
  const OfferExpiry expiry = OfferExpiry::FromDateString(core::Get<std::string>(data, "itemPacksValidUntil"));
  next.expiration_time = expiry.Time;
  next.expiration_date = expiry.Date;
  // A rate in the payload takes precedence, and the coin packs are consulted only without one. If
  // there are no coin tours either, the optional stays empty and Commit keeps the earlier rate.
  if (FindOptional(data, "goldPerGem") != nullptr) {
    payload.coins_per_gem = core::Get<double>(data, "goldPerGem");
  } else {
    for (const auto& [tour, packs] : next.shop_coins) {
      // LowestRate would return infinity for a tour without packs, so such a payload is refused.
      if (packs.empty()) throw core::JsonError("No coin packs for " + tour + " and no goldPerGem");
      payload.coins_per_gem = LowestRate(packs);
    }
  }
  for (const core::Json& id : ArrayOrEmpty(data, kShopSkinsPacks)) {
    if (!id.is_string()) throw core::JsonInvalidCastError("A selected skin pack id is no text");
    const auto skin = next.shop_skins.find(id.get<std::string>());
    if (skin == next.shop_skins.end()) {
      // An unknown id is logged and skipped, while an id that is not text fails the whole payload.
      core::Logger::LogError("We have a selected skin pack for a non existent skin purchase pack.");
    } else {
      // The selection holds its own copy of the pack.
      InsertOrAssign(next.selected_skin_packs, skin->first, PurchasePackData(skin->second));
    }
  }
  return payload;
}

void ShopCache::Commit(Payload payload) {
  // Ends the life of the previous deals and packs, so references and pointers to them from earlier
  // calls must not be used afterwards.
  state_ = std::move(payload.state);
  for (std::unique_ptr<RemoteOffer>& offer : payload.remote_offers) MergeRemoteOffer(std::move(offer));
  SortRemoteOffers();
  for (std::unique_ptr<SpecialOfferPackData>& offer : payload.special_packs) {
    // A special offer already held stays as it is and the incoming one with the same id is
    // dropped, so pointers to the held object remain valid.
    const bool held = std::any_of(special_packs_.begin(), special_packs_.end(),
                                  [&offer](const auto& kept) { return kept->Id() == offer->Id(); });
    if (!held) special_packs_.push_back(std::move(offer));
  }
  if (payload.tour_offer != nullptr) arena_offer_ = std::move(payload.tour_offer);
  if (payload.coins_per_gem) coins_per_gem_ = *payload.coins_per_gem;
}

void ShopCache::MergeRemoteOffer(std::unique_ptr<RemoteOffer> offer) {
  for (const std::unique_ptr<RemoteOffer>& held : remote_offers_) {
    if (held->Id() == offer->Id()) {
      // Only the purchase count is taken from the incoming offer, and it can only rise: with 2
      // held and 1 sent it stays 2. A claim counted locally is thus not undone by a payload that
      // does not know of it yet.
      held->SetPurchaseCount(std::max(held->PurchaseCount(), offer->PurchaseCount()));
      return;
    }
  }
  remote_offers_.push_back(std::move(offer));
}

void ShopCache::SortRemoteOffers() {
  // Read once, so the comparison gives consistent answers for the whole sort even if the clock
  // moves on.
  const int64_t now = clock_.Now();
  const auto remaining = [now](const RemoteOffer& offer) {
    return offer.ExpirationTime() > now ? offer.ExpirationTime() - now : 0;
  };
  std::stable_sort(remote_offers_.begin(), remote_offers_.end(), [&remaining](const auto& x, const auto& y) {
    // Higher priority first, then the offer that ends sooner: at equal priority, one with 60
    // seconds left precedes one with 600. Expired offers count as 0 seconds left and so lead their
    // priority.
    if (x->Pack().Priority() != y->Pack().Priority()) return x->Pack().Priority() > y->Pack().Priority();
    return remaining(*x) < remaining(*y);
  });
}

// Notifies even when the data is null and nothing was loaded; if the load throws, the notification
// is not reached.
void ShopCache::RefreshCache(const core::Json& data) {
  UpdateCache(data);
  NotifyObservers();
}

// Returns a copy of the first gift in the sorted order, or a default deal when there is none.
PlayerStoreDeal ShopCache::FreeGift() const {
  for (const PlayerStoreDeal& deal : state_.shop_items) {
    if (deal.IsGift()) return deal;
  }
  return PlayerStoreDeal();
}

std::vector<PlayerStoreDeal> ShopCache::UnlockedShopItems() const {
  const std::optional<TourConfig> highest = player_cache_.HighestUnlockedTour();
  // A player without a tour counts as number 0. With tour 2 as the highest, deals whose minimum
  // tour has number 2 or lower are kept.
  const int32_t highest_number = highest ? highest->TourNumber() : 0;
  std::vector<PlayerStoreDeal> unlocked;
  for (const PlayerStoreDeal& deal : state_.shop_items) {
    if (tours_config_.GetTourById(deal.MinTour()).TourNumber() <= highest_number) unlocked.push_back(deal);
  }
  return unlocked;
}

const PackMap& ShopCache::PacksOfHighestTour(const TourPackMap& packs) const {
  // Returned by reference both for a player without a tour and for a tour that has no packs, so
  // callers can iterate without a check.
  static const PackMap kNone;
  const std::optional<TourConfig> highest = player_cache_.HighestUnlockedTour();
  if (!highest) return kNone;
  const auto found = packs.find(highest->TourId());
  return found == packs.end() ? kNone : found->second;
}

bool ShopCache::ShowsRemoteOffers() const {
  // The minimum itself is enough: with a minimum of 5, offers are hidden at 4 matches and shown at
  // 5.
  return player_cache_.TotalMatches() >= configuration_.RemoteConfig()->MinimumMatchesToShowRemoteOffers();
}

OfferSequence<RemoteOffer> ShopCache::RemoteOffers() const {
  return OfferSequence<RemoteOffer>([this](OfferCursor& cursor) -> const RemoteOffer* {
    // Evaluated at each step and not when the sequence is made. The function captures this cache,
    // so a sequence must not outlive it.
    if (!ShowsRemoteOffers()) return nullptr;
    return SeekIn(remote_offers_, cursor.index, OfferExtensions::Valid);
  });
}

OfferSequence<SpecialOfferPackData> ShopCache::SpecialOffers() const {
  return OfferSequence<SpecialOfferPackData>(
      [this](OfferCursor& cursor) { return SeekIn(special_packs_, cursor.index, OfferExtensions::Valid); });
}

OfferSequence<ArenaOfferPackData> ShopCache::ArenaOffers() const {
  return OfferSequence<ArenaOfferPackData>([this](OfferCursor& cursor) -> const ArenaOfferPackData* {
    // There is at most one such offer, so only index 0 can yield it.
    const bool shown = cursor.index == 0 && arena_offer_ != nullptr && OfferExtensions::Valid(*arena_offer_);
    return shown ? arena_offer_.get() : nullptr;
  });
}

// Walks three segments in order: the arena offer, the special offers, then the remote offers. The
// cursor stores the segment and the index, so each call resumes where the last one stopped, and an
// exhausted segment falls through to the next within the same call. The hooks are moved into the
// function because it runs after this method has returned.
OfferSequence<IOffer> ShopCache::AvailableOffersWithHooks(std::vector<HookType> hooks) const {
  enum Segment : size_t { kTour = 0, kStarter = 1, kRemote = 2 };
  return OfferSequence<IOffer>([this, hooks = std::move(hooks)](OfferCursor& cursor) -> const IOffer* {
    if (cursor.segment == kTour) {
      if (cursor.index == 0 && arena_offer_ != nullptr && OfferExtensions::CanPurchase(*arena_offer_)) {
        return arena_offer_.get();
      }
      cursor = {kStarter, 0};
    }
    if (cursor.segment == kStarter) {
      if (const IOffer* offer = SeekIn(special_packs_, cursor.index, OfferExtensions::CanPurchase)) return offer;
      cursor = {kRemote, 0};
    }
    if (!ShowsRemoteOffers()) return nullptr;
    // The hooks filter remote offers only; the two segments before ignore them. An offer must have
    // each hook given, and an empty list lets every purchasable remote offer through.
    return SeekIn(remote_offers_, cursor.index, [&hooks](const RemoteOffer& offer) {
      return OfferExtensions::CanPurchase(offer) &&
             std::all_of(hooks.begin(), hooks.end(), [&offer](HookType hook) { return offer.Pack().HasHook(hook); });
    });
  });
}

std::vector<std::string> ShopCache::AvailableOfferUniqueIdentifiersWithHooks(std::vector<HookType> hooks) const {
  std::vector<std::string> ids;
  for (const IOffer& offer : AvailableOffersWithHooks(std::move(hooks))) ids.push_back(offer.UniqueId());
  return ids;
}

int64_t ShopCache::TimeLeft() const {
  // Past the expiration the result is 0, not a negative number.
  const int64_t now = clock_.Now();
  return state_.expiration_time > now ? state_.expiration_time - now : 0;
}

bool ShopCache::HasSeenAll(const std::string& prefix, HookType hook) const {
  // The arena and special offers are included whatever the hook is, because the hook filters only
  // the remote ones.
  std::vector<std::string> marks = AvailableOfferUniqueIdentifiersWithHooks({hook});
  for (std::string& mark : marks) mark.insert(0, prefix);
  return player_cache_.LifetimeEvents().HasSeen(marks);
}

void ShopCache::SeenShopOffers() {
  std::vector<std::string> marks = AvailableOfferUniqueIdentifiersWithHooks({HookType::Store});
  for (std::string& mark : marks) mark.insert(0, kOfferSeenPreffix);
  player_cache_.LifetimeEvents().MarkSeen(marks, true);
}

void ShopCache::SeenOffer(const std::string& id) {
  player_cache_.LifetimeEvents().MarkSeen(kOfferSeenPreffix + id, true);
}

bool ShopCache::HasSeenOffer(const std::string& id) const {
  return player_cache_.LifetimeEvents().HasSeen(kOfferSeenPreffix + id);
}

void ShopCache::SeenOfferPopup(const std::string& id) {
  player_cache_.LifetimeEvents().MarkSeen(kOfferSeenPopupPreffix + id, true);
}

bool ShopCache::HasSeenOfferPopup(const std::string& id) const {
  return player_cache_.LifetimeEvents().HasSeen(kOfferSeenPopupPreffix + id);
}

// Stores the expiration of the current stock as the mark, not the time of the visit. After seeing
// stock that ends at 1000, HasSeenShop holds until a load brings a later end such as 2000.
void ShopCache::SeenShop() { player_cache_.LifetimeEvents().SetLongData(kLastShopSeen, state_.expiration_time); }

bool ShopCache::HasSeenShop() const {
  return player_cache_.LifetimeEvents().GetLongData(kLastShopSeen) >= state_.expiration_time;
}

bool ShopCache::HasPendingGift() const {
  return std::any_of(state_.shop_items.begin(), state_.shop_items.end(),
                     [](const PlayerStoreDeal& deal) { return deal.IsGift() && deal.IsAvailable(); });
}

// Prices a coin amount in gems at the rate of the pack with the lowest gem price among those that
// cover it. For 100 coins, with packs of 200 coins for 100 gems and 400 for 150, the first is
// used: 100 / 200 * 100 = 50. The result is rounded down, and without a covering pack the value
// itself comes back.
int32_t ShopCache::GetSoftCurrencyCost(int32_t value) const {
  const PurchasePackData* best = nullptr;
  for (const auto& [id, pack] : ShopCoins()) {
    const int32_t coins = pack.Reward().SoftCurrency();
    // A pack of no coins has no rate to price by.
    if (coins <= 0 || coins < value) continue;
    if (best == nullptr || pack.BuyInfo().HardCurrency() < best->BuyInfo().HardCurrency()) best = &pack;
  }
  if (best == nullptr) return value;
  const float cost = std::floor(static_cast<float>(best->BuyInfo().HardCurrency()) /
                                static_cast<float>(best->Reward().SoftCurrency()) * static_cast<float>(value));
  // Converting a float outside the int32 range is undefined, so both ends are clamped first. The
  // negated comparison also catches NaN.
  if (!(cost > static_cast<float>(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
  if (cost >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(cost);
}

std::optional<std::string> ShopCache::GetCoinsPackIdClosestTo(int64_t value) const {
  return ClosestPack(ShopCoins(), value, &PackReward::SoftCurrency);
}

std::optional<std::string> ShopCache::GetGemsPackIdClosestTo(int64_t value) const {
  return ClosestPack(ShopGems(), value, &PackReward::HardCurrency);
}

const PlayerStoreDeal& ShopCache::GetStoreItem(const std::string& pack_info_pack_id) const {
  // The cast only shares the search with FindDeal, which modifies nothing itself, and the result
  // is const again. An unknown id throws, and the reference lasts until the next load.
  return const_cast<ShopCache*>(this)->FindDeal(pack_info_pack_id);
}

PlayerStoreDeal& ShopCache::FindDeal(const std::string& pack_id) {
  for (PlayerStoreDeal& deal : state_.shop_items) {
    if (deal.PackId() == pack_id) return deal;
  }
  throw std::out_of_range("No deal of pack id " + pack_id);
}

void ShopCache::UpdateBoughtStoreItem(const std::string& id) { FindDeal(id).UpdateBoughtItem(); }

// Unlike UpdateBoughtStoreItem it ignores an unknown id, as a load in between may have replaced
// the deals, and it does not take the count below 0.
void ShopCache::TakeBackBoughtStoreItem(const std::string& id) {
  for (PlayerStoreDeal& deal : state_.shop_items) {
    if (deal.PackId() != id) continue;
    if (deal.PurchaseCount() > 0) deal.SetPurchaseCount(deal.PurchaseCount() - 1);
    return;
  }
}

std::vector<const PurchasePackData*> ShopCache::GetConsumablePacks(const std::string& item_id) const {
  return PacksByGemPrice(state_.shop_consumables,
                         [&item_id](const PackReward& reward) { return reward.ItemReward().first == item_id; });
}

std::vector<const PurchasePackData*> ShopCache::GetSkinPacks(const std::string& item_id) const {
  return PacksByGemPrice(state_.shop_skins,
                         [&item_id](const PackReward& reward) { return reward.SkinReward() == item_id; });
}

std::vector<const PurchasePackData*> ShopCache::GetBagPacks(const std::string& bag_type) const {
  return PacksByGemPrice(ShopBags(),
                         [&bag_type](const PackReward& reward) { return reward.ChestReward().first == bag_type; });
}

const PurchasePackData* ShopCache::GetBagPack(const std::string& bag_type) const {
  // The list is sorted by gem price, so its front is the cheapest pack; null when nothing matches.
  return FirstOf(GetBagPacks(bag_type));
}

const PurchasePackData* ShopCache::GetConsumablePack(const std::string& item_id) const {
  return FirstOf(GetConsumablePacks(item_id));
}

const PurchasePackData* ShopCache::GetSkinPack(const std::string& item_id) const {
  return FirstOf(GetSkinPacks(item_id));
}

std::optional<ShopCache::Payment> ShopCache::Pay(const BuyInfo& buy_info, bool use_gems) {
  return Pay(buy_info.SoftCurrency(), buy_info.HardCurrency(), use_gems);
}

std::optional<ShopCache::Payment> ShopCache::Pay(int64_t soft_currency, int32_t hard_currency, bool use_gems) {
  // A negative price is refused, as removing a negative amount would not be a charge.
  if (soft_currency < 0 || hard_currency < 0) return std::nullopt;
  const int64_t coins = player_cache_.SoftCurrency();
  // Held in 64 bits so that adding the converted coins cannot overflow before the range check
  // below.
  int64_t gems = hard_currency;
  if (soft_currency > coins) {
    // Never an underpaid success: without gems, or without a rate to price the rest, nothing is charged.
    if (!use_gems) return std::nullopt;
    const std::optional<int32_t> missing =
        MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(*this, soft_currency - coins);
    if (!missing) return std::nullopt;
    // With 300 coins held and a price of 500 coins and 10 gems, the missing 200 coins are
    // converted. If they cost 2 gems, the charge becomes 300 coins and 12 gems.
    gems += *missing;
    soft_currency = coins;
  }
  // The wallet must cover the gems as it must the coins: gems below zero were spent twice.
  if (gems > std::numeric_limits<int32_t>::max() || (gems > 0 && gems > player_cache_.HardCurrency())) {
    return std::nullopt;
  }
  // The refusals all come before this point, so a refused payment has removed neither currency.
  // The returned Payment holds the amounts actually charged, which differ from the price when
  // coins were converted.
  if (soft_currency != 0) player_cache_.RemoveSoftCurrency(soft_currency);
  if (gems != 0) player_cache_.RemoveHardCurrency(static_cast<int32_t>(gems));
  return Payment{soft_currency, static_cast<int32_t>(gems)};
}

const RemoteOffer* ShopCache::AddRemotePack(const core::Json& data) {
  auto offer = std::make_unique<RemoteOffer>(data, clock_, texts_);
  for (const std::unique_ptr<RemoteOffer>& held : remote_offers_) {
    if (held->Id() == offer->Id()) {
      core::Logger::LogError("Tried to add an already existing Remote Offer");
      return nullptr;
    }
  }
  // Appended without sorting, so it stays last until the next load sorts the list. The cache owns
  // the offer, and the returned pointer survives growth and sorting because the list holds
  // pointers, not offers.
  remote_offers_.push_back(std::move(offer));
  return remote_offers_.back().get();
}

// Replaces and destroys the offer held before; passing null leaves none.
void ShopCache::AddArenaOffer(std::unique_ptr<ArenaOfferPackData> offer) { arena_offer_ = std::move(offer); }

void ShopCache::AddArenaOffer(const networking::MatchEndArenaOfferMessage& data) {
  AddArenaOffer(std::make_unique<ArenaOfferPackData>(clock_, tours_config_, data, texts_));
}

}  // namespace metagame
