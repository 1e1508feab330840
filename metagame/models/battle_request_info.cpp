/*
 * Reads the two sides of a friendly match and keeps the list of players who joined. Which side is
 * the local player is settled once, when a side is built, and the team getters rely on that flag.
 */
#include "metagame/models/battle_request_info.h"

#include <algorithm>
#include <cassert>

#include "core/logging/logger.h"

namespace metagame {

// `is_player_` is computed from `id_`, so `id_` must stay declared before it.
BattleTeamMemberInfo::BattleTeamMemberInfo(const core::Json& data, const std::string& player_id)
    : id_(core::Get<std::string>(data, "id")),
      name_(core::Get<std::string>(data, "name")),
      image_url_(core::Get<std::optional<std::string>>(data, "providerUserPicURL")),
      is_player_(id_ == player_id) {}

BattleRequestInfo::BattleRequestInfo(std::string match_id, int32_t level_cap, std::string tour_id,
                                     bool allow_all_strings, BattleTeamMemberInfoPtr team_a,
                                     BattleTeamMemberInfoPtr team_b)
    : team_a_(std::move(team_a)),
      team_b_(std::move(team_b)),
      match_id_(std::move(match_id)),
      joined_(std::make_shared<std::vector<std::string>>()),
      level_cap_(level_cap),
      tour_id_(std::move(tour_id)),
      allow_all_strings_(allow_all_strings) {
  // The methods below dereference both sides without a null test.
  assert(team_a_ && team_b_);
}

// Both getters test team A only, so they give opposite sides even when neither or both are the
// local player.
const BattleTeamMemberInfoPtr& BattleRequestInfo::PlayerTeam() const { return team_a_->IsPlayer() ? team_a_ : team_b_; }

const BattleTeamMemberInfoPtr& BattleRequestInfo::OpponentTeam() const {
  return team_a_->IsPlayer() ? team_b_ : team_a_;
}

// The list is shared, so every copy of the request sees the change.
void BattleRequestInfo::AddPlayerOnBattle(const std::string& player_id) {
  if (std::find(joined_->begin(), joined_->end(), player_id) != joined_->end()) {
    core::Logger::LogError("Player already joined battle: {playerId}", player_id);
    return;
  }
  joined_->push_back(player_id);
}

void BattleRequestInfo::RemovePlayerFromBattle(const std::string& player_id) {
  auto it = std::find(joined_->begin(), joined_->end(), player_id);
  if (it == joined_->end()) {
    core::Logger::LogError("Player have not joined battle: {playerId}", player_id);
    return;
  }
  // Removes the first match only: after AppendJoined has doubled an id, {"A", "A"} becomes {"A"}.
  joined_->erase(it);
}

bool BattleRequestInfo::HasTeam(const BattleTeamMemberInfo& team) const {
  return &team == team_a_.get() || &team == team_b_.get();
}

bool BattleRequestInfo::HasMember(const std::string& player_id) const {
  return team_a_->Id() == player_id || team_b_->Id() == player_id;
}

}  // namespace metagame
