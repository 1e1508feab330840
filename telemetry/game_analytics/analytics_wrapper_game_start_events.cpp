#include <stdexcept>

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
  const metagame::IInventoryCacheReadonly* inventory = dependencies_.inventoryCache;
  const gameplay_data::Deck* active_deck = nullptr;
  if (inventory != nullptr) {
    try {
      active_deck = &inventory->ActiveDeck();
    } catch (const std::out_of_range&) {
      // No deck is active: the deck and its skin are left out.
    }
  }
  const int32_t empty_slots = dependencies_.bagCache ? dependencies_.bagCache->EmptyMatchBagSlots() : kMatchBagSlots;
  const bool unlocking = dependencies_.bagCache && dependencies_.bagCache->IsAlreadyUnlocking();
  const std::string quest_status =
      dependencies_.questsCache ? AnalyticsEncodings::StringfyQuests(dependencies_.questsCache->AllQuests(), culture)
                                : "";
  SendEvent("AllPlayerCards",
            {
                {"AllCards", AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), culture)},
                {"PlayerDeck", active_deck ? AnalyticsValue(AnalyticsEncodings::StringfyDeckCards(active_deck->Items(),
                                                                                                  Catalogue(), culture))
                                           : AnalyticsValue()},
                {"PlayerSkin", active_deck ? AnalyticsValue(AnalyticsEncodings::FormatEmptyId(active_deck->Skin()))
                                           : AnalyticsValue()},
                {"PlayerOtherDecks",
                 inventory ? AnalyticsEncodings::GetPlayerOtherDecksString(*inventory, Catalogue(), culture) : ""},
                {"PlayerLeague", CurrentLeagueType()},
                {"PlayerLeagueId", CurrentLeagueId()},
                {"AvailableBagSlots", empty_slots},
                {"HasAnyBagBeingOpened", unlocking},
                {"BagsReadyToBeOpened", kMatchBagSlots - (unlocking ? 1 : 0) - empty_slots},
                {"TotalTrophies", Trophies()},
                {"HighestUnlockedTour", HighestUnlockedTourNumber()},
                {"QuestStatus", quest_status},
            });
}

void AnalyticsWrapper::StartSession() {
  SendEvent("GameStartSession", {{"Locale", RegionId()}, {"Mu", RatingMean()}, {"Sigma", RatingDeviation()}});
}

void AnalyticsWrapper::AskedToUpdate() { SendEvent("AskedToUpdate", {{"Locale", RegionId()}}); }

void AnalyticsWrapper::RemoteConfigDownloaded() { SendEvent("RemoteConfigDownloaded", {}); }

void AnalyticsWrapper::TourUnlocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) {
  SendEvent("TourUnlocked", GetTourParameters(tour_number, trophies_required, total_trophies));
  if (InRange(tour_number, 2, 5)) SendAdjustEvent(dependencies_.tourUnlockedAdjustToken);
}

void AnalyticsWrapper::TourLocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) {
  SendEvent("TourLocked", GetTourParameters(tour_number, trophies_required, total_trophies));
}

int32_t AnalyticsWrapper::OwnedLevel(const std::string& item_id) const {
  if (dependencies_.inventoryCache == nullptr) return 0;
  const gameplay_data::PlayerItemInfoPtr item = dependencies_.inventoryCache->GetPlayerItemInfo(item_id);
  return item ? item->Level() : 0;
}

void AnalyticsWrapper::UpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost) {
  const int32_t level = OwnedLevel(item_id);
  AnalyticsObjectParameters parameters = GetUpgradeCardParameters(item_id, soft_currency_cost, hard_currency_cost);
  parameters.emplace_back("Successful", true);
  parameters.emplace_back("CardLevelOld", metagame::ClampToInt32(int64_t{level} - 1));
  parameters.emplace_back("CardLevelNew", level);
  SendEvent("UpgradeCard", parameters);
}

void AnalyticsWrapper::CancelUpgradeCard(const std::string& item_id, int32_t soft_currency_cost,
                                         int32_t hard_currency_cost, const std::string& reason) {
  const int32_t level = OwnedLevel(item_id);
  AnalyticsObjectParameters parameters = GetUpgradeCardParameters(item_id, soft_currency_cost, hard_currency_cost);
  parameters.emplace_back("Successful", false);
  parameters.emplace_back("Reason", reason);
  parameters.emplace_back("CardLevelOld", level);
  parameters.emplace_back("CardLevelNew", level);
  SendEvent("UpgradeCard", parameters);
}

}  // namespace telemetry
