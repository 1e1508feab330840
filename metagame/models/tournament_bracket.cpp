/*
 * Keeps the local player's bracket and replaces its contents with each backend answer. The
 * constructor and Update both go through UpdateData, which parses into locals, calls Reset, stores
 * the new values and then shifts the player's positions. Match and the positions read the player
 * through GetPlayer, whose cache must be emptied whenever players_ changes. The bracket id is read
 * once and no update touches it.
 */
#include "metagame/models/tournament_bracket.h"

#include <algorithm>

#include "metagame/models/json_reading.h"

namespace metagame {

TournamentPlayerEntry TournamentPlayerEntry::FromJson(const core::Json& player) {
  TournamentPlayerEntry entry;
  entry.Rank = core::GetWithDefault<int32_t>(player, "rank", 0);
  entry.Id = core::GetWithDefault<std::string>(player, "id", "");
  entry.Name = core::GetWithDefault<std::string>(player, "name", "");
  entry.Score = core::GetWithDefault<int32_t>(player, "score", 0);
  entry.Balance = core::GetWithDefault<int32_t>(player, "balance", 0);
  entry.TotalMatches = core::GetWithDefault<int32_t>(player, "totalMatches", 0);
  entry.PictureUrl = core::GetWithDefault<std::string>(player, "providerUserPicURL", "");
  return entry;
}

TournamentBracket::TournamentBracket(const core::Json& data, const Player* player, const TournamentRound& round)
    : player_(player), round_(&round), bracket_id_(core::GetWithDefault<std::string>(data, "bracketId", "")) {
  UpdateData(data);
}

void TournamentBracket::UpdateData(const core::Json& data) {
  // Everything is read before anything is replaced, so a malformed answer leaves the bracket as it was.
  const bool promoted = core::GetWithDefault<bool>(data, "promoted", false);
  const bool claimable = core::GetWithDefault<bool>(data, "claimable", false);
  const bool claimed = core::GetWithDefault<bool>(data, "claimed", false);
  const int32_t burned_matches = core::GetWithDefault<int32_t>(data, "burnedMatches", 0);
  const int32_t qualification_zone_size = core::GetWithDefault<int32_t>(data, "qualificationSize", 0);
  std::vector<TournamentPlayerEntry> players;
  if (FindOptional(data, "players") != nullptr) {
    const core::Json& list = RequireArray(data, "players");
    players.reserve(list.size());
    for (const core::Json& player : list) {
      players.push_back(TournamentPlayerEntry::FromJson(RequireObjectElement(player, "players")));
    }
  }
  TournamentRoundScoreCard score_card(data);

  // Has to come before PlayerEntry below, or the cache would answer with the rank from the
  // previous data.
  Reset();
  promoted_ = promoted;
  claimable_ = claimable;
  claimed_ = claimed;
  burned_matches_ = burned_matches;
  qualification_zone_size_ = qualification_zone_size;
  players_ = std::move(players);
  score_card_ = std::move(score_card);
  // Old rank first, then the new one: going from 7 to 4 leaves previous 7 and current 4. After the
  // first load previous is still -1.
  previous_player_position_ = current_player_position_;
  current_player_position_ = PlayerEntry().Rank;
}

void TournamentBracket::Update(const core::Json& data) {
  UpdateData(data);
  // Raised once the new data is in place; if UpdateData throws, no event goes out.
  updated_.Raise();
}

void TournamentBracket::Reset() {
  players_.clear();
  cached_player_profiles_.clear();
}

const TournamentPlayerEntry& TournamentBracket::GetPlayer(const std::string& id) const {
  if (const auto cached = cached_player_profiles_.find(id); cached != cached_player_profiles_.end()) {
    return cached->second;
  }
  const auto found = std::find_if(players_.begin(), players_.end(),
                                  [&id](const TournamentPlayerEntry& entry) { return entry.Id == id; });
  // Stores a copy, also for an unknown id. References to unordered_map elements survive later
  // insertions, so the result stays valid until Reset clears the map.
  return cached_player_profiles_.emplace(id, found == players_.end() ? TournamentPlayerEntry{} : *found).first->second;
}

std::pair<int32_t, int32_t> TournamentBracket::Match() const {
  const int32_t max_matches = MaxMatches();
  // Widened before adding 1 so the largest int32 cannot overflow. With 10 matches, 3 played gives
  // (4, 10) and 10 played gives (10, 10).
  const int64_t next = static_cast<int64_t>(PlayerEntry().TotalMatches) + 1;
  return {static_cast<int32_t>(std::min<int64_t>(next, max_matches)), max_matches};
}

// UpdateData already does this shift; calling it again on the same data makes previous equal to
// current.
void TournamentBracket::UpdatePlayerPosition() {
  previous_player_position_ = current_player_position_;
  current_player_position_ = PlayerEntry().Rank;
}

void TournamentBracket::ClaimedReward() {
  // Changes the local flags only; the next UpdateData overwrites both with what the backend sends.
  claimable_ = false;
  claimed_ = true;
}

const std::string& TournamentBracket::LocalId() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kNoId;
  return player_ == nullptr ? kNoId : player_->Id();
}

}  // namespace metagame
