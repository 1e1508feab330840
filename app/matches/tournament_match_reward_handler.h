#pragma once

// TournamentMatchRewardHandler applies a tournament match's end to the caches without the base handler: trophies,
// per-tour entries, rating values and the one-time offer stay as they are. It counts the win or loss, sets the coin
// and gem balances, reports the tournament's own match event (a won match's coin figure is the player's change minus
// the opponent's), then the bag won and victory-bag points, the consumed items ("TournamentEndMatch"), the season
// reward track and the champion badge ("TournamentMatch"). The same mends as the tour handler: a missing local
// result changes nothing, a missing opponent result skips the outcome and its report. Frame-loop only.

#include "app/matches/match_reward_handler.h"
#include "metagame/models/player_tournament.h"

namespace matches {

class TournamentMatchRewardHandler final : public IMatchRewardHandler {
 public:
  static constexpr const char* kChampionBadgeLocation = "TournamentMatch";

  TournamentMatchRewardHandler(const gameplay_data::MatchData& match_data, const metagame::PlayerTournament& tournament,
                               metagame::PlayerCache& player_cache, metagame::BagCache& bag_cache,
                               metagame::InventoryCache& inventory_cache, metagame::SeasonCache& season_cache,
                               metagame::ChampionBadgeCache& champion_badge_cache,
                               const metagame::IToursConfig& tours_config,
                               metagame::VictoryBagConfig victory_bag_config, telemetry::IAnalytics& analytics,
                               engine::Preferences& preferences);

  void HandleReward(const networking::MatchEndedMessage& message) override;

 private:
  const gameplay_data::MatchData& match_data_;
  const metagame::PlayerTournament& tournament_;
  metagame::PlayerCache& player_cache_;
  metagame::BagCache& bag_cache_;
  metagame::InventoryCache& inventory_cache_;
  metagame::SeasonCache& season_cache_;
  metagame::ChampionBadgeCache& champion_badge_cache_;
  const metagame::IToursConfig& tours_config_;
  const metagame::VictoryBagConfig victory_bag_config_;
  telemetry::IAnalytics& analytics_;
  engine::Preferences& preferences_;
};

}  // namespace matches
