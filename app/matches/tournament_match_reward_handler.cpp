/*
 * Applies one finished tournament match to the local player's cached state and reports it to
 * analytics. The local player's result is looked up first, and without it nothing changes. Win and
 * loss counters and the match report also need an opponent's result, while currencies, the bag,
 * victory points, consumed items, season points and the champion badge depend on the local result
 * alone.
 */
#include "app/matches/tournament_match_reward_handler.h"

#include "app/matches/match_reward_steps.h"
#include "core/logging/logger.h"

namespace matches {

using networking::EndMatchPlayerResult;

TournamentMatchRewardHandler::TournamentMatchRewardHandler(
    const gameplay_data::MatchData& match_data, const metagame::PlayerTournament& tournament,
    metagame::PlayerCache& player_cache, metagame::BagCache& bag_cache, metagame::InventoryCache& inventory_cache,
    metagame::SeasonCache& season_cache, metagame::ChampionBadgeCache& champion_badge_cache,
    const metagame::IToursConfig& tours_config, metagame::VictoryBagConfig victory_bag_config,
    telemetry::IAnalytics& analytics, engine::Preferences& preferences)
    : match_data_(match_data),
      tournament_(tournament),
      player_cache_(player_cache),
      bag_cache_(bag_cache),
      inventory_cache_(inventory_cache),
      season_cache_(season_cache),
      champion_badge_cache_(champion_badge_cache),
      tours_config_(tours_config),
      victory_bag_config_(std::move(victory_bag_config)),
      analytics_(analytics),
      preferences_(preferences) {}

void TournamentMatchRewardHandler::HandleReward(const networking::MatchEndedMessage& message) {
  const std::string player_id = player_cache_.PlayerId();
  const EndMatchPlayerResult* result = reward_steps::LocalResult(message, player_id);
  if (result == nullptr) return;
  const EndMatchPlayerResult* opponent = reward_steps::OpponentResult(message, player_id);
  // A missing opponent also gives false here, so false alone does not mean a loss; the code below
  // tests opponent separately.
  const bool won = opponent != nullptr && result->WonAgainst(*opponent);
  if (opponent != nullptr) {
    if (won) {
      player_cache_.IncreaseWins(1);
    } else {
      player_cache_.IncreaseLosses(1);
    }
  }
  player_cache_.UpdatePlayerCurrencies(result->SoftCurrency, result->HardCurrency);
  const reward_steps::Profiles profiles = reward_steps::PlayerProfiles(match_data_, player_id);
  // This empty branch must stay first: without it, a match with no opponent result would fall
  // through to the profile error or be reported as lost.
  if (opponent == nullptr) {
    // Logged where the result was looked up.
  } else if (profiles.player == nullptr || profiles.opponent == nullptr) {
    core::Logger::LogError("Match descriptor without both profiles: no match report");
  } else if (won) {
    // Both reports carry the loser's score and forfeit flag, so a win passes the opponent's. The
    // soft currency sent is the difference between the two deltas: 50 for the player and -50 for
    // the opponent gives 100. Hard currency is the player's own delta.
    analytics_.WonTournamentMatch(tournament_, *profiles.player, *profiles.opponent,
                                  static_cast<float>(opponent->Score), opponent->Forfeited,
                                  result->SoftCurrencyDelta - opponent->SoftCurrencyDelta, result->HardCurrencyDelta);
  } else {
    analytics_.LostTournamentMatch(tournament_, *profiles.player, *profiles.opponent, static_cast<float>(result->Score),
                                   result->Forfeited, result->SoftCurrencyDelta, result->HardCurrencyDelta);
  }
  reward_steps::AddBagWon(result->Prize, bag_cache_, analytics_);
  reward_steps::AddVictoryPoints(result->Score, bag_cache_, tours_config_, victory_bag_config_.PointsToUnlock,
                                 analytics_);
  reward_steps::ApplyConsumedItems(result->ConsumedItems, inventory_cache_, analytics_, "TournamentEndMatch");
  // The callback captures this, so the handler must still exist whenever it runs.
  season_cache_.GiveMatchPoints(*result, [this](const metagame::RewardsTrack::Progress& progress) {
    analytics_.BattlePassProgress(telemetry::SeasonPointsSource::TournamentMatchPoints, progress);
  });
  reward_steps::UpdateChampionBadge(result->Score, champion_badge_cache_, preferences_, analytics_,
                                    kChampionBadgeLocation);
}

}  // namespace matches
