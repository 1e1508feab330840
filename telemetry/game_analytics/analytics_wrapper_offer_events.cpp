/*
 * Sends the offer lifecycle, purchase and bag reward events. The offer events share one parameter
 * list from CreateOfferParameters, and some append a few keys of their own. Purchases and opened
 * bags first report the currency and card changes as separate variation events, then send the
 * event that sums up the action.
 */
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Offer and bag reward events. The offer parameters are rebuilt from the live caches for every event, so the
// balances are those at the moment of the event.

namespace telemetry {
namespace {

// A segmentation value as the dictionary text writes it: scalars as themselves, anything else as compact JSON.
AnalyticsValue SegmentationValue(const core::Json& value) {
  // A null segment becomes an empty value, not the text "null".
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  // Integers are kept apart from floating point numbers, so 3 is carried as a whole number.
  if (value.is_number_unsigned() || value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) return value.get<double>();
  // Arrays and objects have no scalar form, so a list such as [1,2] is carried as JSON text.
  return AnalyticsEncodings::WriteCompactJson(value);
}

}  // namespace

// Builds the common part of every offer event from the offer, the player's balances and the
// inventory. It changes no state and returns a fresh list, to which callers may append.
AnalyticsObjectParameters AnalyticsWrapper::CreateOfferParameters(const metagame::IOffer& offer,
                                                                  const std::string& location) const {
  const engine::CultureInfo& culture = Culture();
  const metagame::OfferSegmentation* segmentation = offer.Segmentation();
  std::string metadata;
  std::vector<std::pair<std::string, AnalyticsValue>> segments;
  // The same segments are collected in two forms: a JSON object for OfferMetadata and key-value
  // pairs for Segmentation. With no segmentation the metadata stays empty text and the dictionary
  // encoder gets null, which keeps "none" distinct from an empty set.
  if (segmentation != nullptr) {
    core::Json object = core::Json::object();
    for (const auto& [key, value] : *segmentation) {
      object[key] = value;
      segments.emplace_back(key, SegmentationValue(value));
    }
    metadata = AnalyticsEncodings::WriteCompactJson(object);
  }
  AnalyticsObjectParameters parameters;
  // Takes key and value by copy and moves them on, so large texts such as the card list are not
  // copied again.
  const auto set = [&parameters](std::string key, AnalyticsValue value) {
    SetParameter(parameters, std::move(key), std::move(value));
  };
  set("PlayerHardCurrency", Gems());
  set("PlayerSoftCurrency", Coins());
  set("HighestUnlockedTour", HighestUnlockedTourNumber());
  set("PlayerCards", AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), culture));
  set("Location", location);
  set("OfferId", offer.Id());
  set("OfferName", offer.UniqueId());
  set("OfferPackId", offer.PackId());
  set("OfferContents", AnalyticsEncodings::StringfyRewards(offer.Reward(), culture));
  set("OfferMetadata", std::move(metadata));
  set("SecondsRemaining", offer.RemainingTime());
  set("GemsCost", offer.BuyInfo().HardCurrency());
  set("SoftCost", offer.BuyInfo().SoftCurrency());
  set("Segmentation", AnalyticsEncodings::StringfyDictionary(segmentation ? &segments : nullptr, culture));
  set("Value", offer.Value());
  set("PurchaseNumber", offer.PurchaseCount());
  set("Kind", offer.Kind());
  return parameters;
}

void AnalyticsWrapper::ShownOffer(const metagame::IOffer& offer, const std::string& location) {
  SendEvent("OfferShow", CreateOfferParameters(offer, location));
}

// The button forms are sent under Banner names: this one as OfferBannerShow, its click as
// OfferBannerClick.
void AnalyticsWrapper::ShownOfferButton(const metagame::IOffer& offer, const std::string& location) {
  SendEvent("OfferBannerShow", CreateOfferParameters(offer, location));
}

void AnalyticsWrapper::ClickedOffer(const metagame::IOffer& offer, const std::string& location) {
  SendEvent("OfferClick", CreateOfferParameters(offer, location));
}

void AnalyticsWrapper::ClickedOfferButton(const metagame::IOffer& offer, const std::string& location) {
  SendEvent("OfferBannerClick", CreateOfferParameters(offer, location));
}

void AnalyticsWrapper::ClosedOffer(const metagame::IOffer& offer, const std::string& location) {
  SendEvent("OfferClose", CreateOfferParameters(offer, location));
}

// Reports a purchase in order: what was paid, what was received, then OfferBuy. The offer
// parameters are built after the variations have been sent.
void AnalyticsWrapper::PurchasedOfferWithCurrency(const metagame::IOffer& offer, int32_t hard_cost, int32_t soft_cost,
                                                  bool forced_gems, const std::string& location) {
  // Costs arrive as positive amounts and are sent as negative changes, so 50 gems become -50. A
  // cost of zero sends no variation.
  if (hard_cost > 0) GemsVariation(-hard_cost, "OfferPurchase");
  // Widened before the sign is changed, so the negation happens in 64 bits.
  if (soft_cost > 0) CoinsVariation(-int64_t{soft_cost}, "OfferPurchase");
  ReceivedRewards(offer.Reward());
  AnalyticsObjectParameters parameters = CreateOfferParameters(offer, location);
  parameters.emplace_back("ForcedGems", forced_gems);
  SendEvent("OfferBuy", parameters);
}

// Each part of the reward is reported on its own and skipped when the pack lacks it, so a pack of
// items alone sends no currency variation.
void AnalyticsWrapper::ReceivedRewards(const metagame::PackReward& reward) {
  if (reward.HasSoftCurrency()) CoinsVariation(reward.SoftCurrency(), "OfferReward");
  if (reward.HasHardCurrency()) GemsVariation(reward.HardCurrency(), "OfferReward");
  if (reward.HasItems()) SendBagOpeningCardVar(InventoryItems(), reward.AsItemsPrize(), "OfferReward");
}

void AnalyticsWrapper::ContextualOfferCreated(const metagame::IOffer& offer, int32_t action_id,
                                              const std::string& location) {
  AnalyticsObjectParameters parameters = CreateOfferParameters(offer, location);
  parameters.emplace_back("ActionId", action_id);
  SendEvent("ContextualOfferCreated", parameters);
}

// The prefix builds the source names: "OfferBag" gives "OfferBagRewardOnChest" for currencies and
// "OfferBagBag" for cards. Unlike ReceivedRewards, it passes on both currency amounts without
// checking whether the bag holds any.
void AnalyticsWrapper::OpenPendingBag(const metagame::BagPrize& prize, const std::string& analytics_prefix) {
  GemsVariation(prize.HardCurrency(), analytics_prefix + "RewardOnChest");
  CoinsVariation(prize.SoftCurrency(), analytics_prefix + "RewardOnChest");
  SendBagOpeningCardVar(InventoryItems(), prize.Items(), analytics_prefix + "Bag");
}

void AnalyticsWrapper::OpenOfferBagRewards(const metagame::IOffer& offer, const metagame::BagPrize& prize,
                                           const std::string& location) {
  // The bag's variations are reported before the summary event below.
  OpenPendingBag(prize, "OfferBag");
  AnalyticsObjectParameters parameters = CreateOfferParameters(offer, location);
  // The league is added here because the common offer parameters do not include it.
  parameters.emplace_back("PlayerLeague", CurrentLeagueType());
  parameters.emplace_back("PlayerLeagueId", CurrentLeagueId());
  // SoftCurrency and HardCurrency are the bag's contents, while PlayerSoftCurrency and
  // PlayerHardCurrency in the same event are the player's balances.
  parameters.emplace_back("SoftCurrency", prize.SoftCurrency());
  parameters.emplace_back("HardCurrency", prize.HardCurrency());
  // Lists the cards won from this bag, in contrast to PlayerCards, which covers the whole
  // inventory.
  parameters.emplace_back("Cards", AnalyticsEncodings::StringfyCards(prize.Items(), Culture()));
  SendEvent("OpenOfferBagReward", parameters);
}

}  // namespace telemetry
