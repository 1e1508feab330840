#pragma once

// The reward handlers apply a match's end, as the match server sent it, to the player-state caches at once (the
// later refreshes replace these values) and report the matching analytics events. MatchRewardHandler is the part
// every rewarded match runs: victory-bag points, the one-time offer, trophies, currencies, rating values, per-tour
// entries and consumed items. TourMatchRewardHandler wraps it for tour matches and adds wins and losses, the match
// report, the season reward track, the bag won and the champion badge. NullMatchRewardHandler does nothing.
//
// A message without the local player's result is logged and changes nothing; one without an opponent result skips
// wins, losses and the match report and applies the rest; a match tour the player holds no entry for keeps the
// trophies as they are (logged); a consumed item the player does not own is logged and skipped. Nothing throws.
// Frame-loop only; the handlers keep no state between calls.

#include <string>

#include "gameplay_data/match_data.h"
#include "match/networking/match_ended_message.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/one_time_offer_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace matches {

class IMatchRewardHandler {
 public:
  virtual ~IMatchRewardHandler() = default;
  virtual void HandleReward(const networking::MatchEndedMessage& message) = 0;
};

class NullMatchRewardHandler final : public IMatchRewardHandler {
 public:
  void HandleReward(const networking::MatchEndedMessage&) override {}
};

class MatchRewardHandler final : public IMatchRewardHandler {
 public:
  MatchRewardHandler(metagame::PlayerCache& player_cache, metagame::OneTimeOfferCache& one_time_offer_cache,
                     metagame::BagCache& bag_cache, metagame::InventoryCache& inventory_cache,
                     const metagame::IToursConfig& tours_config, metagame::VictoryBagConfig victory_bag_config,
                     telemetry::IAnalytics& analytics);

  void HandleReward(const networking::MatchEndedMessage& message) override;

 private:
  void UpdatePlayerRecord(const networking::EndMatchPlayerResult& result);
  bool IsPracticeTour(const std::string& tour_id) const;

  metagame::PlayerCache& player_cache_;
  metagame::OneTimeOfferCache& one_time_offer_cache_;
  metagame::BagCache& bag_cache_;
  metagame::InventoryCache& inventory_cache_;
  const metagame::IToursConfig& tours_config_;
  const metagame::VictoryBagConfig victory_bag_config_;
  telemetry::IAnalytics& analytics_;
};

class TourMatchRewardHandler final : public IMatchRewardHandler {
 public:
  static constexpr const char* kChampionBadgeLocation = "TourMatch";

  // `preferences` receive the champion-badge keys when the badge has just been unlocked.
  TourMatchRewardHandler(const gameplay_data::MatchData& match_data, metagame::PlayerCache& player_cache,
                         metagame::SeasonCache& season_cache, metagame::BagCache& bag_cache,
                         metagame::ChampionBadgeCache& champion_badge_cache, IMatchRewardHandler& reward_handler,
                         telemetry::IAnalytics& analytics, engine::Preferences& preferences);

  void HandleReward(const networking::MatchEndedMessage& message) override;

 private:
  const gameplay_data::MatchData& match_data_;
  metagame::PlayerCache& player_cache_;
  metagame::SeasonCache& season_cache_;
  metagame::BagCache& bag_cache_;
  metagame::ChampionBadgeCache& champion_badge_cache_;
  IMatchRewardHandler& reward_handler_;
  telemetry::IAnalytics& analytics_;
  engine::Preferences& preferences_;
};

}  // namespace matches
