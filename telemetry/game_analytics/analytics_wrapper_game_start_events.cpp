/*
 * Builds and sends the session, tour and card events. Each method gathers values through the
 * wrapper's getters and parameter helpers and passes an ordered list to SendEvent. The upgrade
 * pair share one helper and one event name, then append the outcome and the card levels. Parameter
 * order is part of the result, because the tests compare whole lists.
 */
#include "metagame/models/int_range.h"
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Game start, tour and card events.

namespace telemetry {
namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

void AnalyticsWrapper::AllPlayerCards() {
  const engine::CultureInfo& culture = Culture();
  // Without a bag cache all slots count as empty and nothing is unlocking, so the ready count
  // below comes out as 0.
  const int32_t empty_slots = dependencies_.bagCache ? dependencies_.bagCache->EmptyMatchBagSlots() : kMatchBagSlots;
  const bool unlocking = dependencies_.bagCache && dependencies_.bagCache->IsAlreadyUnlocking();
  const std::string quest_status =
      dependencies_.questsCache ? AnalyticsEncodings::StringfyQuests(dependencies_.questsCache->AllQuests(), culture)
                                : "";
  AnalyticsObjectParameters parameters = {
      {"AllCards", AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), culture)},
  };
  // Appended here so that the deck entries come right after AllCards. With no deck, PlayerDeck and
  // PlayerSkin are left out altogether.
  AddDecksParameters(parameters);
  parameters.emplace_back("PlayerLeague", CurrentLeagueType());
  parameters.emplace_back("PlayerLeagueId", CurrentLeagueId());
  parameters.emplace_back("AvailableBagSlots", empty_slots);
  parameters.emplace_back("HasAnyBagBeingOpened", unlocking);
  // A slot is empty, unlocking or ready, so ready is what remains: with four slots, one empty and
  // one unlocking, 4 - 1 - 1 = 2.
  parameters.emplace_back("BagsReadyToBeOpened", kMatchBagSlots - (unlocking ? 1 : 0) - empty_slots);
  parameters.emplace_back("TotalTrophies", Trophies());
  parameters.emplace_back("HighestUnlockedTour", HighestUnlockedTourNumber());
  parameters.emplace_back("QuestStatus", quest_status);
  SendEvent("AllPlayerCards", parameters);
}

void AnalyticsWrapper::StartSession() {
  SendEvent("GameStartSession", {{"Locale", RegionId()}, {"Mu", RatingMean()}, {"Sigma", RatingDeviation()}});
}

void AnalyticsWrapper::AskedToUpdate() { SendEvent("AskedToUpdate", {{"Locale", RegionId()}}); }

void AnalyticsWrapper::RemoteConfigDownloaded() { SendEvent("RemoteConfigDownloaded", {}); }

void AnalyticsWrapper::TourUnlocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) {
  SendEvent("TourUnlocked", GetTourParameters(tour_number, trophies_required, total_trophies));
  // Both bounds count, so tours 1 and 6 send the analytics event alone. The token goes out after
  // that event.
  if (InRange(tour_number, 2, 5)) SendAdjustEvent(dependencies_.tourUnlockedAdjustToken);
}

void AnalyticsWrapper::TourLocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) {
  SendEvent("TourLocked", GetTourParameters(tour_number, trophies_required, total_trophies));
}

// Call this once the inventory already holds the upgraded card: the level read here is reported as
// the new one, and the old one is derived from it.
void AnalyticsWrapper::UpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost) {
  const int32_t level = OwnedItem(item_id).Level();
  AnalyticsObjectParameters parameters = GetUpgradeCardParameters(item_id, soft_currency_cost, hard_currency_cost);
  parameters.emplace_back("Successful", true);
  // The subtraction is done in 64 bits and then clamped, so the lowest level cannot overflow.
  // Level 4 gives 3, and an unowned card at level 0 gives -1.
  parameters.emplace_back("CardLevelOld", metagame::ClampToInt32(int64_t{level} - 1));
  parameters.emplace_back("CardLevelNew", level);
  SendEvent("UpgradeCard", parameters);
}

// Sends the same event name as a completed upgrade, told apart by Successful being false and by
// the added Reason. Nothing was raised, so both levels carry the current one.
void AnalyticsWrapper::CancelUpgradeCard(const std::string& item_id, int32_t soft_currency_cost,
                                         int32_t hard_currency_cost, const std::string& reason) {
  const int32_t level = OwnedItem(item_id).Level();
  AnalyticsObjectParameters parameters = GetUpgradeCardParameters(item_id, soft_currency_cost, hard_currency_cost);
  parameters.emplace_back("Successful", false);
  parameters.emplace_back("Reason", reason);
  parameters.emplace_back("CardLevelOld", level);
  parameters.emplace_back("CardLevelNew", level);
  SendEvent("UpgradeCard", parameters);
}

}  // namespace telemetry
