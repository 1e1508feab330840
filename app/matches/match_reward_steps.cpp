/*
 * Applies single parts of a match's end to the caches and reports them to analytics, keeping no
 * state of its own. A caller first looks up the results, whose pointers lead into the message and
 * must not outlive it, then passes on the score, items or prize. A failed lookup returns null, so
 * callers have to test for it.
 */
#include "app/matches/match_reward_steps.h"

#include <exception>

#include "core/logging/logger.h"

namespace matches::reward_steps {

using core::Logger;
using networking::EndMatchPlayerResult;
using networking::MatchEndedMessage;

const EndMatchPlayerResult* LocalResult(const MatchEndedMessage& message, const std::string& player_id) {
  const EndMatchPlayerResult* result = message.Result.Find(player_id);
  if (result == nullptr) Logger::LogError("Match end without the result of player {playerId}", player_id);
  return result;
}

const EndMatchPlayerResult* OpponentResult(const MatchEndedMessage& message, const std::string& player_id) {
  for (const auto& [id, result] : message.Result) {
    if (id != player_id) return &result;
  }
  Logger::LogError("Match end without an opponent result");
  return nullptr;
}

Profiles PlayerProfiles(const gameplay_data::MatchData& match_data, const std::string& player_id) {
  const auto* p1 = match_data.P1().get();
  const auto* p2 = match_data.P2().get();
  // P1 may be null, so that is tested before its id is read; the pair is swapped when P1 is not
  // the local player.
  if (p1 != nullptr && p1->PlayerId() == player_id) return {p1, p2};
  return {p2, p1};
}

void AddVictoryPoints(int32_t score, metagame::BagCache& bags, const metagame::IToursConfig& tours,
                      int32_t points_to_unlock, telemetry::IAnalytics& analytics) {
  // Zero and negative scores stop here, before the bags are touched.
  if (score < 1) return;
  const metagame::VictoryBag* bag = bags.IncrementPoints(score);
  if (bag == nullptr) return;
  // With 10 points to unlock and the bag now at 9, the report says 1 remaining.
  analytics.IncrementVictoryBag(tours.GetTourById(bag->TourId()).TourNumber(), points_to_unlock - bag->Points());
}

void ApplyConsumedItems(const std::vector<networking::EndMatchConsumedItem>& items, metagame::InventoryCache& inventory,
                        telemetry::IAnalytics& analytics, const std::string& location) {
  for (const networking::EndMatchConsumedItem& item : items) {
    if (!inventory.HasItem(item.ItemId)) {
      Logger::LogError("Consumed item {itemId} is not owned", item.ItemId);
      // Skips this item only; later ones are still applied.
      continue;
    }
    inventory.EquipItem(item.ItemId);
    // The report uses the info returned by the update, so it shows the amount left.
    const gameplay_data::PlayerItemInfoPtr info = inventory.UpdateItemAmount(item.ItemId, item.ItemAmount);
    analytics.ConsumedItem(*info, location);
  }
}

void AddBagWon(const networking::EndMatchPrize& prize, metagame::BagCache& bags, telemetry::IAnalytics& analytics) {
  if (prize.IsEmpty()) {
    analytics.BagSlotsAreFull();
    return;
  }
  bags.AddBagAtIndex(prize.BagSlot, prize.BagType, prize.TourId, std::string(), 0);
  analytics.NewBag(prize.BagType, prize.TourId);
}

void UpdateChampionBadge(int32_t score, metagame::ChampionBadgeCache& badge, engine::Preferences& preferences,
                         telemetry::IAnalytics& analytics, const std::string& location) {
  // Read before the update changes it; the gem report and the milestone test need both values.
  const int32_t gems_before = badge.HardCurrency();
  try {
    badge.UpdateAfterMatch(score);
  } catch (const std::exception& error) {
    Logger::LogError(error, "Champion badge not updated after the match");
    // The exception ends here instead of reaching the caller, and no badge event is sent.
    return;
  }
  if (!badge.HasBadge() || badge.CurrentBadge() == nullptr) return;
  const int32_t gems_after = badge.HardCurrency();
  if (badge.HasJustUnlocked()) {
    preferences.SetInt(kChampionBadgeHasBadgeKey, 1);
    preferences.SetInt(kChampionBadgeLevelKey, badge.Level());
    preferences.SetInt(kChampionBadgeRefuseCountKey, badge.RefuseCount());
    // Saved once, after all three keys are set.
    preferences.Save();
    analytics.ChampionBadgeReceived(badge.Level(), badge.Group(), badge.TourId(), location);
  }
  const metagame::ChampionBadge& current = *badge.CurrentBadge();
  analytics.ChampionBadgeGemsReceived(badge.Level(), badge.Group(), badge.TourId(), gems_before, gems_after,
                                      score * current.HardCurrencyPerPoint(), gems_after - gems_before, location);
  // Only the match that crosses the minimum reports it: with a minimum of 6, going from 4 to 7
  // does, from 7 to 10 does not.
  if (gems_before < current.MinHardCurrency() && current.MinHardCurrency() <= gems_after) {
    analytics.ChampionBadgeHalfMilestoneReached(badge.Level(), badge.Group(), badge.TourId(), location);
  }
  if (badge.JustBecameFull()) analytics.ChampionBadgeFilled(badge.Level(), badge.Group(), badge.TourId(), location);
}

}  // namespace matches::reward_steps
