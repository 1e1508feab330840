#pragma once

// The match descriptor together with both players' converted soccer
// profiles, as the host hands it to the match manager for the whole match.
// Player1 belongs to player 0 (team A), Player2 to player 1. Built once per
// match start; only the debug stat override changes a profile afterwards.
// Frame-loop only.

#include <memory>
#include <utility>

#include "gameplay_data/match_data.h"
#include "match/simulation/soccer_gameplay_stats.h"

namespace simulation {

class SoccerGameplayProfile {
 public:
  explicit SoccerGameplayProfile(SoccerGameplayStats stats) : stats_(stats) {}

  const SoccerGameplayStats& Stats() const { return stats_; }
  void SetStats(SoccerGameplayStats stats) { stats_ = stats; }
  void OverrideStats(SoccerGameplayStats stats) { stats_ = stats; }

 private:
  SoccerGameplayStats stats_;
};

class SoccerMatchData {
 public:
  SoccerMatchData(std::shared_ptr<SoccerGameplayProfile> player1, std::shared_ptr<SoccerGameplayProfile> player2)
      : player1_(std::move(player1)), player2_(std::move(player2)) {}

  SoccerGameplayProfile& Player1() const { return *player1_; }
  SoccerGameplayProfile& Player2() const { return *player2_; }

 private:
  std::shared_ptr<SoccerGameplayProfile> player1_;
  std::shared_ptr<SoccerGameplayProfile> player2_;
};

class MatchDataWrapper {
 public:
  // REQUIRES: both pointers set.
  MatchDataWrapper(std::shared_ptr<const gameplay_data::MatchData> legacyMatchData,
                   std::shared_ptr<SoccerMatchData> matchData)
      : legacy_(std::move(legacyMatchData)), match_data_(std::move(matchData)) {}

  const gameplay_data::MatchData& LegacyMatchData() const { return *legacy_; }
  SoccerMatchData& MatchData() const { return *match_data_; }

 private:
  std::shared_ptr<const gameplay_data::MatchData> legacy_;
  std::shared_ptr<SoccerMatchData> match_data_;
};

}  // namespace simulation
