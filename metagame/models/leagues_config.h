#pragma once

// The leagues config: the leagues (divisions) of the league feature with
// their size, difficulty, reward multiplier, name key and rewards by final
// position, sorted by rising difficulty and found by their "type", and the
// length of a league period. Built empty and filled by UpdateConfig; a
// failed update keeps what the config had. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "metagame/models/league_info_holder.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

class ILeaguesConfig {
 public:
  virtual ~ILeaguesConfig() = default;
  virtual TimeSpan Duration() const = 0;
  virtual void SetDuration(TimeSpan value) = 0;
  // Rising difficulty; none before the first update with content.
  virtual const std::optional<std::vector<LeagueInfoHolder>>& LeaguesInfo() const = 0;
  virtual void SetLeaguesInfo(std::optional<std::vector<LeagueInfoHolder>> value) = 0;
  // The league of that "type". Throws std::out_of_range for a type no league has.
  virtual const LeagueInfoHolder& GetLeagueInfo(const std::string& type) const = 0;
};

class LeaguesConfig final : public ILeaguesConfig, public core::MetagameConfig {
 public:
  LeaguesConfig() = default;

  // Throws core::JsonError for a missing or ill-kinded required member, a "duration" that is no
  // time span or an unconvertible value; the config then keeps what it had. A file without
  // "content" empties the type lookup and keeps the list and duration.
  void UpdateConfig(const core::Json& data) override;

  TimeSpan Duration() const override { return Duration_; }
  void SetDuration(TimeSpan value) override { Duration_ = value; }
  const std::optional<std::vector<LeagueInfoHolder>>& LeaguesInfo() const override { return LeaguesInfo_; }
  void SetLeaguesInfo(std::optional<std::vector<LeagueInfoHolder>> value) override { LeaguesInfo_ = std::move(value); }
  const LeagueInfoHolder& GetLeagueInfo(const std::string& type) const override;

 private:
  // A later league of one type replaces the earlier here; both stay in the list.
  core::OrderedMap<std::string, LeagueInfoHolder> _leaguesInfoByType;
  TimeSpan Duration_{0};
  std::optional<std::vector<LeagueInfoHolder>> LeaguesInfo_;
};

}  // namespace metagame
