#pragma once

// The reward handlers of the onboarding matches. OnboardFullMatchRewardHandler (the onboarding and coach match)
// reports the match and the trophies, runs the base handler, then puts the bag won into its slot marked with
// "gameplay_match_tutorial". OnboardShortMatchRewardHandler (the short start-up tutorial, built by nothing yet)
// reports the win screen, the coins ("MatchWon" / "MatchLost") and the trophies, runs the base handler, and marks the
// bag with "gameplay_startup_tutorial". Neither counts wins or losses. A message without the local player's result
// changes nothing (logged); one without the bot's result skips the match report. Frame-loop only.

#include "app/matches/match_reward_handler.h"

namespace matches {

class OnboardFullMatchRewardHandler final : public IMatchRewardHandler {
 public:
  OnboardFullMatchRewardHandler(const gameplay_data::MatchData& match_data, metagame::PlayerCache& player_cache,
                                metagame::BagCache& bag_cache, IMatchRewardHandler& reward_handler,
                                telemetry::IAnalytics& analytics);

  void HandleReward(const networking::MatchEndedMessage& message) override;

 private:
  const gameplay_data::MatchData& match_data_;
  metagame::PlayerCache& player_cache_;
  metagame::BagCache& bag_cache_;
  IMatchRewardHandler& reward_handler_;
  telemetry::IAnalytics& analytics_;
};

class OnboardShortMatchRewardHandler final : public IMatchRewardHandler {
 public:
  OnboardShortMatchRewardHandler(metagame::PlayerCache& player_cache, metagame::BagCache& bag_cache,
                                 IMatchRewardHandler& reward_handler, telemetry::IAnalytics& analytics);

  void HandleReward(const networking::MatchEndedMessage& message) override;

 private:
  metagame::PlayerCache& player_cache_;
  metagame::BagCache& bag_cache_;
  IMatchRewardHandler& reward_handler_;
  telemetry::IAnalytics& analytics_;
};

}  // namespace matches
