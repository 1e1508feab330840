#pragma once

// A friendly-match request between two players: BattleTeamMemberInfo is one
// side, BattleRequestInfo the request with the players who joined. Copies of a
// request share one joined list and the two side records, so `HasTeam` can
// tell a side by identity. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace metagame {

class BattleTeamMemberInfo {
 public:
  BattleTeamMemberInfo(std::string id, std::string name, std::optional<std::string> image_url, bool is_player)
      : id_(std::move(id)), name_(std::move(name)), image_url_(std::move(image_url)), is_player_(is_player) {}
  // "id", "name", "providerUserPicURL"; `IsPlayer` when "id" equals
  // `player_id` exactly. Throws core::JsonError for a non-object `data` or a
  // member that is no text.
  BattleTeamMemberInfo(const core::Json& data, const std::string& player_id);

  const std::string& Id() const { return id_; }
  const std::string& Name() const { return name_; }
  // The sign-in provider's picture; none when absent.
  const std::optional<std::string>& ImageUrl() const { return image_url_; }
  bool IsPlayer() const { return is_player_; }

 private:
  std::string id_;
  std::string name_;
  std::optional<std::string> image_url_;
  bool is_player_;
};

using BattleTeamMemberInfoPtr = std::shared_ptr<const BattleTeamMemberInfo>;

class BattleRequestInfo {
 public:
  // REQUIRES: both teams are set.
  BattleRequestInfo(std::string match_id, int32_t level_cap, std::string tour_id, bool allow_all_strings,
                    BattleTeamMemberInfoPtr team_a, BattleTeamMemberInfoPtr team_b);

  const std::string& MatchId() const { return match_id_; }
  const std::vector<std::string>& Joined() const { return *joined_; }
  int32_t LevelCap() const { return level_cap_; }
  const std::string& TourId() const { return tour_id_; }
  bool AllowAllStrings() const { return allow_all_strings_; }

  // Team A when it is the local player, otherwise team B.
  const BattleTeamMemberInfoPtr& PlayerTeam() const;
  const BattleTeamMemberInfoPtr& OpponentTeam() const;
  // Adds the id once; a second add logs an error and changes nothing.
  void AddPlayerOnBattle(const std::string& player_id);
  // Appends the id even when it is there already.
  void AppendJoined(const std::string& player_id) { joined_->push_back(player_id); }
  // Removes the id; an absent id logs an error and changes nothing.
  void RemovePlayerFromBattle(const std::string& player_id);
  // Whether `team` is the very record of team A or team B.
  bool HasTeam(const BattleTeamMemberInfo& team) const;
  bool HasMember(const std::string& player_id) const;

 private:
  BattleTeamMemberInfoPtr team_a_;
  BattleTeamMemberInfoPtr team_b_;
  std::string match_id_;
  std::shared_ptr<std::vector<std::string>> joined_;
  int32_t level_cap_;
  std::string tour_id_;
  bool allow_all_strings_;
};

}  // namespace metagame
