/*
 * Reports shop activity and card handling as events. Purchases pass through three layers: a public
 * call for each kind of goods fixes the kind, BuySucceeded or BuyCancelled adds the outcome, and
 * BuyItem appends the common keys and sends. Cards and consumables send a second event about the
 * change in the collection. The store events share one snapshot of balances, offers, cards and
 * league, built by GetStoreParameters, which also works without a shop or inventory cache.
 */
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Shop and card events: purchases with coins and gems and their cancellations, free gifts, the store's
// contents, and the cards the player looks at and equips. Stateless: every value is read at the call.

namespace telemetry {
namespace {

using Items = std::vector<gameplay_data::PlayerItemInfo>;

}  // namespace

// Final step for successful and cancelled purchases alike: both go out as "BuyItem", and only the
// Kind and Successful keys added earlier tell them apart. The list is taken by value because this
// method extends it. The costs arrive soft first but are written hard first; both are int32_t, so
// a swapped pair would compile.
void AnalyticsWrapper::BuyItem(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                               const std::string& source_location, AnalyticsObjectParameters parameters) {
  parameters.emplace_back("ItemId", item_id);
  parameters.emplace_back("PriceHard", hard_currency_cost);
  parameters.emplace_back("PriceSoft", soft_currency_cost);
  parameters.emplace_back("Location", source_location);
  parameters.emplace_back("HighestUnlockedTour", HighestUnlockedTourNumber());
  parameters.emplace_back("PlayerLeague", CurrentLeagueType());
  parameters.emplace_back("PlayerLeagueId", CurrentLeagueId());
  SendEvent("BuyItem", parameters);
}

// The presence of is_new_card, not its value, chooses the layout. With it the order is IsNewCard,
// Kind, currency changes, Successful; without it Kind, Successful, currency changes. A card the
// player already has must therefore be passed as false, not as nullopt, or the key is lost and the
// order changes.
void AnalyticsWrapper::BuySucceeded(const char* kind, const std::string& item_id, int32_t soft_currency_cost,
                                    int32_t hard_currency_cost, const std::string& source_location,
                                    std::optional<bool> is_new_card) {
  AnalyticsObjectParameters parameters;
  // Cards and consumables name the flag first and report success after the balances.
  if (is_new_card) parameters.emplace_back("IsNewCard", *is_new_card);
  parameters.emplace_back("Kind", kind);
  if (!is_new_card) parameters.emplace_back("Successful", true);
  AddCurrencyChangeParameters(soft_currency_cost, hard_currency_cost, parameters);
  if (is_new_card) parameters.emplace_back("Successful", true);
  BuyItem(item_id, soft_currency_cost, hard_currency_cost, source_location, std::move(parameters));
}

// The flag only decides whether the IsNewCard key is present; its value is fixed at false. Unlike
// a success, a cancellation adds no currency changes and gives a reason instead.
void AnalyticsWrapper::BuyCancelled(const char* kind, const std::string& item_id, int32_t soft_currency_cost,
                                    int32_t hard_currency_cost, const std::string& reason,
                                    const std::string& source_location, bool with_new_card_flag) {
  AnalyticsObjectParameters parameters;
  if (with_new_card_flag) parameters.emplace_back("IsNewCard", false);
  parameters.emplace_back("Kind", kind);
  parameters.emplace_back("Successful", false);
  parameters.emplace_back("Reason", reason);
  BuyItem(item_id, soft_currency_cost, hard_currency_cost, source_location, std::move(parameters));
}

// Upgrades, bought or cancelled, are the only purchases here that can have a soft currency cost;
// the other kinds pass 0 for it.
void AnalyticsWrapper::BuyUpgrade(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                                  const std::string& source_location) {
  BuySucceeded("Upgrade", item_id, soft_currency_cost, hard_currency_cost, source_location, std::nullopt);
}

// Sends two events, the purchase first and then the card change with an amount of 1. The inventory
// is read between them, so it is the state at this call that the card change works from.
void AnalyticsWrapper::BuyCard(const std::string& item_id, int32_t hard_currency_cost,
                               const std::string& source_location, bool is_new_card) {
  BuySucceeded("Card", item_id, 0, hard_currency_cost, source_location, is_new_card);
  SendCardChange("BuyOnShop", source_location, InventoryItems(), item_id, 1);
}

void AnalyticsWrapper::BuyConsumable(const std::string& item_id, int32_t amount, int32_t hard_currency_cost,
                                     const std::string& source_location, bool is_new_card) {
  BuySucceeded("Consumable", item_id, 0, hard_currency_cost, source_location, is_new_card);
  // The amount goes only to the card change and is not passed to the purchase event, which carries
  // the total price of the order.
  SendCardChange("BuyOnShop", source_location, InventoryItems(), item_id, amount);
}

void AnalyticsWrapper::BuyBag(const std::string& item_id, int32_t hard_currency_cost,
                              const std::string& source_location) {
  BuySucceeded("Bag", item_id, 0, hard_currency_cost, source_location, std::nullopt);
}

void AnalyticsWrapper::BuyBagForcedOpen(const std::string& item_id, int32_t hard_currency_cost,
                                        const std::string& source_location) {
  // Uses its own kind, so opening a bag early can be told apart from buying one, which is sent as
  // "Bag". The cancelling counterpart must use the same text.
  BuySucceeded("ForceOpenBag", item_id, 0, hard_currency_cost, source_location, std::nullopt);
}

void AnalyticsWrapper::BuyCoins(const std::string& item_id, int32_t hard_currency_cost,
                                const std::string& source_location) {
  // Coins are reported under the kind "Gold", here and on cancelling. The cost is in hard
  // currency; the coins gained are not an argument.
  BuySucceeded("Gold", item_id, 0, hard_currency_cost, source_location, std::nullopt);
}

void AnalyticsWrapper::CancelBuyUpgrade(const std::string& item_id, int32_t soft_currency_cost,
                                        int32_t hard_currency_cost, const std::string& reason,
                                        const std::string& source_location) {
  BuyCancelled("Upgrade", item_id, soft_currency_cost, hard_currency_cost, reason, source_location, false);
}

void AnalyticsWrapper::CancelBuyCard(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                                     const std::string& source_location) {
  // Passing true keeps the IsNewCard key in the event, as in a successful card purchase. No card
  // change is sent, since nothing was added to the collection.
  BuyCancelled("Card", item_id, 0, hard_currency_cost, reason, source_location, true);
}

void AnalyticsWrapper::CancelBuyConsumable(const std::string& item_id, int32_t hard_currency_cost,
                                           const std::string& reason, const std::string& source_location) {
  BuyCancelled("Consumable", item_id, 0, hard_currency_cost, reason, source_location, true);
}

void AnalyticsWrapper::CancelBuyBag(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                                    const std::string& source_location) {
  BuyCancelled("Bag", item_id, 0, hard_currency_cost, reason, source_location, false);
}

void AnalyticsWrapper::CancelBuyBagForcedOpen(const std::string& item_id, int32_t hard_currency_cost,
                                              const std::string& reason, const std::string& source_location) {
  BuyCancelled("ForceOpenBag", item_id, 0, hard_currency_cost, reason, source_location, false);
}

void AnalyticsWrapper::CancelBuyCoins(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                                      const std::string& source_location) {
  BuyCancelled("Gold", item_id, 0, hard_currency_cost, reason, source_location, false);
}

// A gift is not a purchase, so it has its own event and skips BuyItem: no price, tour or league
// keys. The change to the player's cards is a separate call, GiftCardVar.
void AnalyticsWrapper::ClaimFreeGift(int32_t soft_currency, int32_t hard_currency, const std::string& item_id,
                                     const std::string& chest_key) {
  SendEvent("ClaimFreeGift", {
                                 {"SoftCurrency", soft_currency},
                                 {"HardCurrency", hard_currency},
                                 {"ItemId", item_id},
                                 {"Chest", chest_key},
                                 {"Kind", std::string("ShopFreeGift")},
                             });
}

// Takes the item list from the caller, whereas the purchase calls read the inventory themselves.
// The caller must therefore pass the list that matches the gift being reported.
void AnalyticsWrapper::GiftCardVar(const Items& player_items_after, const std::string& item_id, int32_t amount) {
  SendCardChange("ShopFreeGift", std::string("ShopFreeGift"), player_items_after, item_id, amount);
}

// Snapshot shared by StoreContents and EnteredStore. Without a shop cache the gift is sent as
// "None" and the cards as "{}", so the keys are present in either case.
AnalyticsObjectParameters AnalyticsWrapper::GetStoreParameters() const {
  const engine::CultureInfo& culture = Culture();
  std::string gift;
  std::string cards = "{}";
  if (dependencies_.shopCache != nullptr) {
    gift = AnalyticsEncodings::StringfyRewards(dependencies_.shopCache->FreeGift().Reward(), culture);
    // A named empty map stands in for a missing inventory, so the shop's cards can still be
    // listed. It has to outlive the reference below, which is used until the cards are encoded.
    const metagame::InventoryMap no_items;
    const metagame::InventoryMap& owned =
        dependencies_.inventoryCache ? dependencies_.inventoryCache->Inventory() : no_items;
    cards = AnalyticsEncodings::StringfyShopCards(dependencies_.shopCache->UnlockedShopItems(), owned, Catalogue(),
                                                  culture);
  }
  return {
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
      {"AvailableGiftInStore", gift.empty() ? std::string("None") : gift},
      {"AvailableCardsInStore", cards},
      {"PlayerCards", AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), culture)},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"TotalTrophies", Trophies()},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
  };
}

// The contents event goes out even without a shop cache, because the snapshot copes with that; the
// check is needed only before reading the offers. Attribution events follow in the order of the
// offers.
void AnalyticsWrapper::StoreContents() {
  SendEvent("StoreContents", GetStoreParameters());
  if (dependencies_.shopCache == nullptr) return;
  for (const metagame::RemoteOffer& offer : dependencies_.shopCache->RemoteOffers()) AttributeOffer(offer);
}

// An offer whose pack has no group is not part of a test and sends nothing. For the others the
// offer's id serves as the test name, and the version is the constant "1".
void AnalyticsWrapper::AttributeOffer(const metagame::RemoteOffer& offer) {
  const std::string& group = offer.Pack().Group();
  if (group.empty()) return;
  SendEvent("ABTestAttribution", {{"name", offer.Id()}, {"version", std::string("1")}, {"group", group}});
}

// Sends the same snapshot with the entry point added at the end. It does not send the offer
// attributions; those come only from StoreContents.
void AnalyticsWrapper::EnteredStore(const std::string& source_location) {
  AnalyticsObjectParameters parameters = GetStoreParameters();
  parameters.emplace_back("Location", source_location);
  SendEvent("EnteredStore", parameters);
}

// Adds the card's keys to a list the caller may already have filled, then sends it. The list is
// taken by reference, so the caller's own copy is the one being changed.
void AnalyticsWrapper::ShowCardInfo(const std::string& item_id, AnalyticsObjectParameters& parameters) {
  const gameplay_data::PlayerItemInfo item = OwnedItem(item_id);
  SetParameter(parameters, "CardName", item_id);
  SetParameter(parameters, "Quantity", item.CopiesOwned());
  SetParameter(parameters, "CardLevel", item.Level());
  SendEvent("ShowCardInfo", parameters);
}

void AnalyticsWrapper::ShowCardInfo(const std::string& item_id) {
  AnalyticsObjectParameters parameters;
  ShowCardInfo(item_id, parameters);
}

// Puts the card in use first and leaves the rest to ShowCardInfo. The event is therefore also
// named "ShowCardInfo", and a comparison is recognised by its CurrentCard keys.
void AnalyticsWrapper::ShowCompareCardInfo(const std::string& item_id, const std::string& current_item_id) {
  const gameplay_data::PlayerItemInfo current = OwnedItem(current_item_id);
  AnalyticsObjectParameters parameters = {
      {"CurrentCardName", current_item_id},
      {"CurrentCardQuantity", current.CopiesOwned()},
      {"CurrentCardLevel", current.Level()},
  };
  ShowCardInfo(item_id, parameters);
}

// Quantity and level of both cards are looked up now, from their ids. The deck keys sit between
// the new card and the old one, and appending in another order would change the event's layout.
void AnalyticsWrapper::EquippedNewCard(const std::string& item_id, const std::string& old_item_id,
                                       const std::string& location, bool is_auto) {
  const gameplay_data::PlayerItemInfo item = OwnedItem(item_id);
  const gameplay_data::PlayerItemInfo old_item = OwnedItem(old_item_id);
  AnalyticsObjectParameters parameters = {
      {"EquippedCardName", item_id},
      {"EquippedCardQuantity", item.CopiesOwned()},
      {"EquippedCardLevel", item.Level()},
  };
  // Receives only the list, not the two card ids, so whether the decks already show the new card
  // depends on when the caller reports the swap.
  AddDecksParameters(parameters);
  parameters.emplace_back("OldCardName", old_item_id);
  parameters.emplace_back("OldCardQuantity", old_item.CopiesOwned());
  parameters.emplace_back("OldCardLevel", old_item.Level());
  parameters.emplace_back("Location", location);
  parameters.emplace_back("Auto", is_auto);
  SendEvent("EquippedNewCard", parameters);
}

// Both skin events pass the id through FormatEmptyId, so the same skin is written the same way in
// each, although the key is PlayerSkin here and SkinId in the other.
void AnalyticsWrapper::EquippedNewSkin(const std::string& skin_id, const std::string& location) {
  SendEvent("EquippedNewSkin", {{"PlayerSkin", AnalyticsEncodings::FormatEmptyId(skin_id)}, {"Location", location}});
}

void AnalyticsWrapper::ClickedSkinExtraButton(const std::string& skin_id) {
  SendEvent("ClickedSkinExtraButton", {{"SkinId", AnalyticsEncodings::FormatEmptyId(skin_id)}});
}

}  // namespace telemetry
