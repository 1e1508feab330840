/*
 * Applies the result of a finished match to the local player's caches and reports it to analytics.
 * One handler does the basic part: victory points, offer, trophies, currencies, skill values,
 * tours and consumed items. The other wraps an IMatchRewardHandler, runs it first and then adds
 * the win or loss, the match report, season points, the bag and the champion badge. Both look up
 * the local player's result by id and change nothing when the message has none. They keep
 * references to the caches, which must outlive them.
 */
#include "app/matches/match_reward_handler.h"

#include <algorithm>

#include "app/matches/match_reward_steps.h"
#include "core/logging/logger.h"

namespace matches {

using core::Logger;
using networking::EndMatchPlayerResult;
using networking::MatchEndedMessage;

MatchRewardHandler::MatchRewardHandler(metagame::PlayerCache& player_cache,
                                       metagame::OneTimeOfferCache& one_time_offer_cache, metagame::BagCache& bag_cache,
                                       metagame::InventoryCache& inventory_cache,
                                       const metagame::IToursConfig& tours_config,
                                       metagame::VictoryBagConfig victory_bag_config, telemetry::IAnalytics& analytics)
    : player_cache_(player_cache),
      one_time_offer_cache_(one_time_offer_cache),
      bag_cache_(bag_cache),
      inventory_cache_(inventory_cache),
      tours_config_(tours_config),
      victory_bag_config_(std::move(victory_bag_config)),
      analytics_(analytics) {}

void MatchRewardHandler::HandleReward(const MatchEndedMessage& message) {
  const EndMatchPlayerResult* result = reward_steps::LocalResult(message, player_cache_.PlayerId());
  if (result == nullptr) return;
  reward_steps::AddVictoryPoints(result->Score, bag_cache_, tours_config_, victory_bag_config_.PointsToUnlock,
                                 analytics_);
  // Two checks are needed, as an offer can be present in the message and still hold nothing to
  // offer.
  if (result->Offer && result->Offer->HasOffer())
    one_time_offer_cache_.AddOneTimeOffer(result->TourId, &*result->Offer);
  UpdatePlayerRecord(*result);
  reward_steps::ApplyConsumedItems(result->ConsumedItems, inventory_cache_, analytics_, "EndMatch");
}

// An unknown tour has a negative index and counts as not practice. That check must come first:
// cast to size_t, a negative index would become a huge one.
bool MatchRewardHandler::IsPracticeTour(const std::string& tour_id) const {
  const int32_t index = tours_config_.GetTourIndex(tour_id);
  return index >= 0 && tours_config_.GetTours()[static_cast<size_t>(index)].IsPractice();
}

void MatchRewardHandler::UpdatePlayerRecord(const EndMatchPlayerResult& result) {
  // Looks at the entries before this match's tour information is merged below, so a tour that only
  // arrives with this message still counts as missing here.
  if (player_cache_.InfoPerTour().count(result.TourId) == 0) {
    // The practice tour, where the tutorial's matches play, never has an entry and moves no trophies. Any other
    // tour must be unlocked to be played; the next refresh brings the server's trophies.
    if (!IsPracticeTour(result.TourId)) {
      Logger::LogError("Match end for tour {tourId} without a tour entry: trophies left as they are", result.TourId);
    }
  } else {
    // A loss cannot take a tour below zero: 10 trophies and a change of -25 give 0, not -15.
    const int32_t tour_trophies = std::max(0, result.TrophiesDelta + player_cache_.TrophiesInTour(result.TourId));
    player_cache_.UpdatePlayerTrophies(result.TourId, result.Trophies, tour_trophies, tours_config_);
  }
  // Takes the totals from the message rather than adding differences, so handling it again would
  // not count the coins twice.
  player_cache_.UpdatePlayerCurrencies(result.SoftCurrency, result.HardCurrency);
  player_cache_.UpdateMuAndSigma(static_cast<float>(result.Mu), static_cast<float>(result.Sigma));
  metagame::TourInfoMap tour_info;
  for (const auto& [tour_id, info] : result.TourInfo) tour_info[tour_id] = info;
  // The update returns the ids to report as unlocked, so it runs exactly once, as the source of
  // the loop.
  for (const std::string& tour_id : player_cache_.UpdateInfoPerTour(tour_info)) {
    const metagame::TourConfig tour = tours_config_.GetTourById(tour_id);
    analytics_.TourUnlocked(tour.TourNumber(), tour.MinTrophies(), result.Trophies);
  }
}

TourMatchRewardHandler::TourMatchRewardHandler(const gameplay_data::MatchData& match_data,
                                               metagame::PlayerCache& player_cache, metagame::SeasonCache& season_cache,
                                               metagame::BagCache& bag_cache,
                                               metagame::ChampionBadgeCache& champion_badge_cache,
                                               IMatchRewardHandler& reward_handler, telemetry::IAnalytics& analytics,
                                               engine::Preferences& preferences)
    : match_data_(match_data),
      player_cache_(player_cache),
      season_cache_(season_cache),
      bag_cache_(bag_cache),
      champion_badge_cache_(champion_badge_cache),
      reward_handler_(reward_handler),
      analytics_(analytics),
      preferences_(preferences) {}

void TourMatchRewardHandler::HandleReward(const MatchEndedMessage& message) {
  const std::string player_id = player_cache_.PlayerId();
  const EndMatchPlayerResult* result = reward_steps::LocalResult(message, player_id);
  // Checked before the wrapped handler is called, so a message without the local player has no
  // effect at all.
  if (result == nullptr) return;
  reward_handler_.HandleReward(message);

  const EndMatchPlayerResult* opponent = reward_steps::OpponentResult(message, player_id);
  // Without an opponent there is no winner, so the record and the match report are left out; the
  // steps after this block still run.
  if (opponent != nullptr) {
    const bool won = result->WonAgainst(*opponent);
    if (won) {
      player_cache_.IncreaseWins(1);
    } else {
      player_cache_.IncreaseLosses(1);
    }
    const reward_steps::Profiles profiles = reward_steps::PlayerProfiles(match_data_, player_id);
    // By now the win or loss is already counted, so missing profiles cost only the analytics
    // report.
    if (profiles.player == nullptr || profiles.opponent == nullptr) {
      Logger::LogError("Match descriptor without both profiles: no match report");
    } else if (won) {
      // Both reports carry the loser's score and forfeit flag: the opponent's here, the player's
      // own below. The coins of a win are the sum of both changes, so +100 and -50 are reported as
      // 50, while a loss reports the player's change alone.
      analytics_.WonMatch(*profiles.player, *profiles.opponent, static_cast<float>(opponent->Score),
                          opponent->Forfeited, result->SoftCurrencyDelta + opponent->SoftCurrencyDelta,
                          result->HardCurrencyDelta, opponent->Mu, opponent->Sigma);
    } else {
      analytics_.LostMatch(*profiles.player, *profiles.opponent, static_cast<float>(result->Score), result->Forfeited,
                           result->SoftCurrencyDelta, result->HardCurrencyDelta, opponent->Mu, opponent->Sigma);
    }
  }
  analytics_.TrophiesVariation(result->Trophies, result->TrophiesDelta);
  // The season cache passes the progress to this callback, which captures the handler and forwards
  // it to analytics as match points.
  season_cache_.GiveMatchPoints(*result, [this](const metagame::RewardsTrack::Progress& progress) {
    analytics_.BattlePassProgress(telemetry::SeasonPointsSource::MatchPoints, progress);
  });
  reward_steps::AddBagWon(result->Prize, bag_cache_, analytics_);
  reward_steps::UpdateChampionBadge(result->Score, champion_badge_cache_, preferences_, analytics_,
                                    kChampionBadgeLocation);
}

}  // namespace matches
