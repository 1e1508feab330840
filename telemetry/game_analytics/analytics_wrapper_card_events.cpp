/*
 * Builds the CardVar event for single-item changes and the events around running out of strings.
 * Callers pass the inventory as it is after the change, and the list before it is worked out by
 * taking the signed change off again. Grants and consumptions meet in SendCardChange, which
 * differs for them only in kind, location and sign. The strings events start from one base list of
 * balances, tour and optional location, then append their own keys in a fixed order. Nothing here
 * alters the inventory or decides whether an event is due; that is up to the caller.
 */
#include "metagame/models/int_range.h"
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Item card and strings events: card changes outside bag openings (a video's grant, a consumable used up) and
// the strings funnel (the out-of-strings popup, the free-strings banner, the low-stock markers).

namespace telemetry {
namespace {

using Items = std::vector<gameplay_data::PlayerItemInfo>;

// Used where the key should carry a text value even without an id. OrNull below sends a null value
// instead.
std::string OrEmpty(const std::optional<std::string>& id) { return id.value_or(""); }

AnalyticsValue OrNull(const std::optional<std::string>& id) { return id ? AnalyticsValue(*id) : AnalyticsValue(); }

}  // namespace

// The change is signed: positive for cards gained, negative for cards used. With 5 copies after a
// change of 2, PlayerCards shows 3; with 5 after a change of -1, it shows 6.
void AnalyticsWrapper::SendCardChange(const std::string& kind, const std::optional<std::string>& location,
                                      const Items& player_items_after, const std::string& item_id, int32_t change) {
  const engine::CultureInfo& culture = Culture();
  AnalyticsObjectParameters parameters = {
      {"HighestUnlockedTour", HighestUnlockedTourId()},
      {"PlayerTrophies", Trophies()},
      {"Kind", kind},
  };
  // Left out only when there is no location at all. An empty one is still added, unlike in
  // CreateStringsBaseEventParameters.
  if (location) parameters.emplace_back("Location", *location);
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(
                              InventoryBeforeItemId(player_items_after, item_id, change), Catalogue(), culture));
  parameters.emplace_back("PlayerCardsAfter",
                          AnalyticsEncodings::StringfyInventoryCards(player_items_after, Catalogue(), culture));
  parameters.emplace_back("Delta", AnalyticsEncodings::StringfyShopCardsInfo({{item_id, change}}, culture));
  SendEvent("CardVar", parameters);
}

// Sends no Location key, which is one way to tell this event from a consumption.
void AnalyticsWrapper::SendCardVar(const Items& player_items_after, const std::string& item_id, int32_t amount,
                                   const std::string& kind) {
  SendCardChange(kind, std::nullopt, player_items_after, item_id, amount);
}

void AnalyticsWrapper::ConsumedItem(const gameplay_data::PlayerItemInfo& item, const std::string& source_location) {
  // Reads the inventory at this moment, so the item must already have been used up. Reporting it
  // earlier would put both lists one copy too high.
  SendConsumptionCardVar(InventoryItems(), item.ItemId().value_or(""), 1, source_location);
}

// The sign is flipped in 64 bits because the lowest 32-bit value has no positive counterpart:
// -2147483648 becomes 2147483648, which the clamp brings down to 2147483647. An ordinary amount of
// 1 becomes -1.
void AnalyticsWrapper::SendConsumptionCardVar(const Items& player_items_after, const std::string& item_id,
                                              int32_t amount, const std::string& location) {
  // A consumption is a negative change: the inventory before holds `amount` more copies.
  SendCardChange("Consumption", location, player_items_after, item_id, metagame::ClampToInt32(-int64_t{amount}));
}

// Gems and coins are the balances at the time of the call, so an event sent after a purchase shows
// what is left. A missing location and an empty one are treated alike and add no key.
AnalyticsObjectParameters AnalyticsWrapper::CreateStringsBaseEventParameters(
    const std::optional<std::string>& location) const {
  AnalyticsObjectParameters parameters = {
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
      {"HighestUnlockedTour", HighestUnlockedTourId()},
  };
  if (location && !location->empty()) parameters.emplace_back("Location", *location);
  return parameters;
}

// Show and Close share this body, so their events differ in name only and can be compared key by
// key. The inventory is listed once because neither step changes it.
void AnalyticsWrapper::SendNoStringsPopUp(const char* event_name, const std::string& location,
                                          const Items& player_items, const std::optional<std::string>& ran_out_id,
                                          const std::optional<std::string>& recommended_id) {
  AnalyticsObjectParameters parameters = CreateStringsBaseEventParameters(location);
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(player_items, Catalogue(), Culture()));
  parameters.emplace_back("RanOutString", OrEmpty(ran_out_id));
  parameters.emplace_back("RecommendedString", OrEmpty(recommended_id));
  SendEvent(event_name, parameters);
}

void AnalyticsWrapper::SendNoStringsPopUpShow(const std::string& location, const Items& player_items,
                                              const std::optional<std::string>& ran_out_id,
                                              const std::optional<std::string>& recommended_id) {
  SendNoStringsPopUp("NoStringsPopUpShow", location, player_items, ran_out_id, recommended_id);
}

void AnalyticsWrapper::SendNoStringsPopUpClose(const std::string& location, const Items& player_items,
                                               const std::optional<std::string>& ran_out_id,
                                               const std::optional<std::string>& recommended_id) {
  SendNoStringsPopUp("NoStringsPopUpClose", location, player_items, ran_out_id, recommended_id);
}

// Sent after the purchase: the inventory passed in must already hold the bought pack, whose
// quantity is taken off to get PlayerCards. If 4 copies are held after buying a pack of 3, the
// event shows 1 before, the pack as Delta and 4 after.
void AnalyticsWrapper::SendNoStringsPopUpClick(const std::string& location, const Items& player_items_after,
                                               int32_t hard_currency_cost, const std::string& purchased_id,
                                               int32_t purchased_pack_quantity,
                                               const std::optional<std::string>& ran_out_id,
                                               const std::optional<std::string>& recommended_id) {
  const engine::CultureInfo& culture = Culture();
  AnalyticsObjectParameters parameters = CreateStringsBaseEventParameters(location);
  parameters.emplace_back("PriceHard", hard_currency_cost);
  parameters.emplace_back(
      "PlayerCards",
      AnalyticsEncodings::StringfyInventoryCards(
          InventoryBeforeItemId(player_items_after, purchased_id, purchased_pack_quantity), Catalogue(), culture));
  parameters.emplace_back(
      "Delta", AnalyticsEncodings::StringfyShopCardsInfo({{purchased_id, purchased_pack_quantity}}, culture));
  parameters.emplace_back("PlayerCardsAfter",
                          AnalyticsEncodings::StringfyInventoryCards(player_items_after, Catalogue(), culture));
  // Passed on as they are: a null id drops out of the delivered event.
  parameters.emplace_back("RanOutString", OrNull(ran_out_id));
  parameters.emplace_back("RecommendedString", OrNull(recommended_id));
  SendEvent("NoStringsPopUpClick", parameters);
}

// The strings are only on offer at this point, so they go under Content, with no Delta and no
// second inventory list.
void AnalyticsWrapper::SendFreeStringsBannerShow(const std::string& location, const Items& player_items,
                                                 const std::string& item_id, int32_t item_quantity) {
  const engine::CultureInfo& culture = Culture();
  AnalyticsObjectParameters parameters = CreateStringsBaseEventParameters(location);
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(player_items, Catalogue(), culture));
  parameters.emplace_back("Content", AnalyticsEncodings::StringfyShopCardsInfo({{item_id, item_quantity}}, culture));
  SendEvent("FreeStringsBannerShow", parameters);
}

void AnalyticsWrapper::SendFreeStringsBannerClick(const std::string& location, const Items& player_items_after,
                                                  const std::string& item_id, int32_t item_quantity) {
  const engine::CultureInfo& culture = Culture();
  // Encoded once and sent under both Delta and Content. Content lines the click up with the
  // banner's show event, while Delta follows the naming of the other card changes.
  const std::string change = AnalyticsEncodings::StringfyShopCardsInfo({{item_id, item_quantity}}, culture);
  AnalyticsObjectParameters parameters = CreateStringsBaseEventParameters(location);
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(
                              InventoryBeforeItemId(player_items_after, item_id, item_quantity), Catalogue(), culture));
  parameters.emplace_back("Delta", change);
  parameters.emplace_back("PlayerCardsAfter",
                          AnalyticsEncodings::StringfyInventoryCards(player_items_after, Catalogue(), culture));
  parameters.emplace_back("Content", change);
  SendEvent("FreeStringsBannerClick", parameters);
}

// Shared by the three low-stock markers, which have no location to report. It tests no threshold:
// calling it sends the event, so the caller must decide when the stock is low enough and how often
// to say so.
void AnalyticsWrapper::SendStringsMarker(const char* event_name, const Items& player_items) {
  AnalyticsObjectParameters parameters = CreateStringsBaseEventParameters(std::nullopt);
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(player_items, Catalogue(), Culture()));
  SendEvent(event_name, parameters);
}

void AnalyticsWrapper::SendNylonStringsThreshold(const Items& player_items) {
  SendStringsMarker("NylonStringsThreshold", player_items);
}

void AnalyticsWrapper::SendTotalStringsThreshold(const Items& player_items) {
  SendStringsMarker("TotalStringsThreshold", player_items);
}

// Sends whatever inventory it is given and does not check that the strings are really gone.
void AnalyticsWrapper::SendPlayerHasNoStrings(const Items& player_items) {
  SendStringsMarker("PlayerHasNoStrings", player_items);
}

}  // namespace telemetry
