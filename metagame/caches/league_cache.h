#pragma once

// LeagueCache holds the player's weekly league: the current league with its
// end time, the highest league type reached and the player's current and
// previous ranking positions. A load reads aside and commits only once the
// whole object has read (a failing load changes nothing and notifies nobody);
// a null load changes nothing and still notifies. Frame-loop only.

#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/player_league_info.h"
#include "metagame/models/tournament.h"

namespace metagame {

class ILeagueCacheReadonly : public core::IMetagameCacheDelegate<ILeagueCacheReadonly> {
 public:
  virtual const std::string& Type() const = 0;
  virtual const std::string& NameKey() const = 0;
  virtual PlayerLeagueInfo GetCurrentLeague() const = 0;
  virtual bool LeagueExpired() const = 0;
  virtual int32_t LeagueSecondsLeft() const = 0;
  virtual int32_t PlayerPreviousPosition() const = 0;
  virtual int32_t PlayerCurrentPosition() const = 0;
  virtual void UpdatePreviousPosition() = 0;
};

class LeagueCache final : public core::MetagameCache<ILeagueCacheReadonly>, public ITournamentLeagueCache {
 public:
  // REQUIRES: both outlive the cache.
  LeagueCache(const ILeaguesConfig& leagues_config, const core::IClock& clock)
      : leagues_config_(leagues_config), clock_(clock) {}

  // Throws core::JsonError on a malformed object (and what the leagues
  // config throws for an unknown type), leaving the cache unchanged.
  void UpdateCache(const core::Json& data) override;

  const std::string& Type() const override { return state_.info.Type(); }
  const std::string& NameKey() const override { return state_.info.NameKey(); }
  PlayerLeagueInfo GetCurrentLeague() const override { return state_.info; }
  bool LeagueExpired() const override { return LeagueSecondsLeft() < 0; }
  int32_t LeagueSecondsLeft() const override;
  int32_t PlayerPreviousPosition() const override { return state_.previous_position; }
  int32_t PlayerCurrentPosition() const override { return state_.current_position; }
  void UpdatePreviousPosition() override { state_.previous_position = state_.current_position; }

  void UpdatePlayerPosition(int32_t current_position, int32_t previous_position);
  void UpdatePlayerPosition(int32_t new_position);
  bool HasReachedLeague(const std::string& league_type) const;
  const std::string& MaxLeagueType() const override { return state_.max_league_type; }
  void SetMaxLeagueType(std::string value) { state_.max_league_type = std::move(value); }

 private:
  struct State {
    PlayerLeagueInfo info{"", "", "", 0};
    int32_t current_position = 0;
    int32_t previous_position = 0;
    std::string max_league_type;
  };

  const ILeaguesConfig& leagues_config_;
  const core::IClock& clock_;
  State state_;
};

}  // namespace metagame
