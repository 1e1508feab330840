#pragma once

// The events config: the tour from which tournaments are offered and, per
// tournament league, its item-level cap, difficulty, match slowdown factor
// and the player leagues (sub-leagues) that belong to it, in file order.
// Built empty and filled by UpdateConfig; a failed update keeps what the
// config had. A league the file does not name reads as all zero (cap level 0,
// slowdown factor 0), unlike an empty league entry (cap 1, factor 1). Main
// thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace metagame {

class LeagueInfo {
 public:
  // The all-zero value of a league not in the file.
  LeagueInfo() = default;
  // Every member optional: "capLevel" 1, "difficulty" 0, "type" "", "subLeagues" [] (elements
  // strings; null reads as ""), "slowdownFactor" 1. Throws core::JsonError otherwise.
  explicit LeagueInfo(const core::Json& league);

  int32_t CapLevel() const { return cap_level_; }
  int32_t Difficulty() const { return difficulty_; }
  const std::string& LeagueType() const { return league_type_; }
  const std::vector<std::string>& SubLeagues() const { return sub_leagues_; }
  float SlowdownFactor() const { return slowdown_factor_; }
  bool Contains(const std::string& league_type) const;

 private:
  int32_t cap_level_ = 0;
  int32_t difficulty_ = 0;
  std::string league_type_;
  std::vector<std::string> sub_leagues_;
  float slowdown_factor_ = 0.0f;
};

class IEventsConfig {
 public:
  virtual ~IEventsConfig() = default;
  virtual const std::string& MinTournamentTourId() const = 0;
  // The league stored under that name; the all-zero value for a name not in the file.
  virtual LeagueInfo GetLeagueInfo(const std::string& league) const = 0;
  // The first league in file order listing `league` as sub-league. Throws std::out_of_range when none does.
  virtual const LeagueInfo& GetLeagueInfoBySubleague(const std::string& league) const = 0;
  // The league holding `current_league_type` is at least as difficult as `requested_type`.
  // Throws as GetLeagueInfoBySubleague.
  virtual bool CanEnrollToLeague(const std::string& requested_type, const std::string& current_league_type) const = 0;
  virtual int32_t GetCapLevel(const std::string& league_type) const = 0;
  virtual float GetSlowdownFactor(const std::string& league_type) const = 0;
  virtual bool LeagueExists(const std::string& league) const = 0;
};

class EventsConfig final : public IEventsConfig, public core::MetagameConfig {
 public:
  EventsConfig() = default;

  // Throws core::JsonError for a missing "tournaments" or an ill-kinded value; the config then
  // keeps what it had. A file without "content" changes nothing but the hash; one without
  // "leagues" empties the leagues.
  void UpdateConfig(const core::Json& data) override;

  const std::string& MinTournamentTourId() const override { return MinTournamentTourId_; }
  LeagueInfo GetLeagueInfo(const std::string& league) const override;
  const LeagueInfo& GetLeagueInfoBySubleague(const std::string& league) const override;
  bool CanEnrollToLeague(const std::string& requested_type, const std::string& current_league_type) const override;
  int32_t GetCapLevel(const std::string& league_type) const override { return GetLeagueInfo(league_type).CapLevel(); }
  float GetSlowdownFactor(const std::string& league_type) const override {
    return GetLeagueInfo(league_type).SlowdownFactor();
  }
  bool LeagueExists(const std::string& league) const override { return _leagueInfos.count(league) != 0; }

 private:
  core::OrderedMap<std::string, LeagueInfo> _leagueInfos;
  std::string MinTournamentTourId_;
};

}  // namespace metagame
