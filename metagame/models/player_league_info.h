#pragma once

// PlayerLeagueInfo is the player's current league: its id, type, the key of
// its name and when its period ends. An immutable value the league cache hands
// out as copies.

#include <cstdint>
#include <string>

namespace metagame {

class PlayerLeagueInfo {
 public:
  PlayerLeagueInfo(std::string league_id, std::string type, std::string name_key, int64_t valid_until_unix_time_seconds)
      : league_id_(std::move(league_id)),
        type_(std::move(type)),
        name_key_(std::move(name_key)),
        valid_until_unix_time_seconds_(valid_until_unix_time_seconds) {}

  const std::string& LeagueId() const { return league_id_; }
  const std::string& Type() const { return type_; }
  const std::string& NameKey() const { return name_key_; }
  int64_t ValidUntilUnixTimeSeconds() const { return valid_until_unix_time_seconds_; }

 private:
  std::string league_id_;
  std::string type_;
  std::string name_key_;
  int64_t valid_until_unix_time_seconds_;
};

}  // namespace metagame
