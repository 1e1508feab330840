#pragma once

// TournamentBracket is the local player's group in one tournament round: its
// players by rank, the qualification zone, the settled/claim flags and the
// player's score card, refreshed in place from the backend. A player lookup
// is cached until the next data update, the empty entry included. The local
// player's previous and current rank follow each update. Main thread only.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/event.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/player.h"
#include "metagame/models/tournament_round.h"
#include "metagame/models/tournament_score_card.h"

namespace metagame {

struct TournamentPlayerEntry {
  // Every member optional (0 or ""); throws core::JsonError for an ill-kinded one.
  static TournamentPlayerEntry FromJson(const core::Json& player);

  bool HasPicture() const { return !PictureUrl.empty(); }

  int32_t Rank = 0;
  std::string Id;
  std::string Name;
  int32_t Score = 0;
  int32_t Balance = 0;
  int32_t TotalMatches = 0;
  std::string PictureUrl;
};

class TournamentBracket {
 public:
  // Reads "bracketId" and the data. `player` is the local account (null
  // reads as the empty id). Throws core::JsonError for a malformed bracket.
  // REQUIRES: `player` and `round` outlive the bracket.
  TournamentBracket(const core::Json& data, const Player* player, const TournamentRound& round);
  TournamentBracket(const TournamentBracket&) = delete;
  TournamentBracket& operator=(const TournamentBracket&) = delete;

  // Replaces the players, flags and score card and moves the local player's
  // positions on. Throws core::JsonError for a malformed object, leaving the
  // bracket unchanged.
  void UpdateData(const core::Json& data);
  // UpdateData, then raises Updated.
  void Update(const core::Json& data);
  // Empties the players and the lookup cache.
  void Reset();

  const TournamentRound& Round() const { return *round_; }
  const TournamentRoundScoreCard& ScoreCard() const { return score_card_; }
  const std::string& BracketId() const { return bracket_id_; }
  bool Promoted() const { return promoted_; }
  bool Claimable() const { return claimable_; }
  bool Claimed() const { return claimed_; }
  int32_t BurnedMatches() const { return burned_matches_; }
  int32_t QualificationZoneSize() const { return qualification_zone_size_; }
  const std::vector<TournamentPlayerEntry>& Players() const { return players_; }
  int32_t CurrentPlayerPosition() const { return current_player_position_; }
  int32_t PreviousPlayerPosition() const { return previous_player_position_; }
  core::Event<>& Updated() { return updated_; }

  size_t Size() const { return players_.size(); }
  int32_t MaxMatches() const { return round_->MaxMatches(); }
  // The entry with that id (ordinal), else the empty entry; the answer is
  // kept until the next data update.
  const TournamentPlayerEntry& GetPlayer(const std::string& id) const;
  const TournamentPlayerEntry& PlayerEntry() const { return GetPlayer(LocalId()); }
  // (number of the next match capped at the last one, MaxMatches).
  std::pair<int32_t, int32_t> Match() const;
  bool PlayedAllMatches() const { return PlayerEntry().TotalMatches >= round_->MaxMatches(); }
  bool IsQualified(int32_t rank) const { return rank <= qualification_zone_size_; }
  bool IsDisqualified(int32_t rank) const { return rank > qualification_zone_size_; }
  void UpdatePlayerPosition();
  void ClaimedReward();

 private:
  const std::string& LocalId() const;

  // Fixed after construction.
  const Player* player_;
  const TournamentRound* round_;
  std::string bracket_id_;

  // Refreshed by each data update.
  TournamentRoundScoreCard score_card_ = TournamentRoundScoreCard::Null;
  bool promoted_ = false;
  bool claimable_ = false;
  bool claimed_ = false;
  int32_t burned_matches_ = 0;
  int32_t qualification_zone_size_ = 0;
  std::vector<TournamentPlayerEntry> players_;
  mutable std::unordered_map<std::string, TournamentPlayerEntry> cached_player_profiles_;
  int32_t current_player_position_ = -1;
  int32_t previous_player_position_ = -1;
  core::Event<> updated_;
};

}  // namespace metagame
