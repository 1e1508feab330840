/*
 * Reads match scores from JSON and derives a round's sums and its worst match in one pass. Parsing
 * comes first and fixes each match's index; the second loop then ranks the finished list with
 * CompareTo. The tournament card only gathers the cards its brackets already hold.
 */
#include "metagame/models/tournament_score_card.h"

#include "metagame/models/json_reading.h"
#include "metagame/models/tournament_bracket.h"

namespace metagame {
namespace {

// The kind is checked first so that a non-number fails with a message about scores. The value is
// then wrapped in an object because Get reads a member by key.
int32_t ScoreAt(const core::Json& match, size_t position) {
  const core::Json& value = match[position];
  if (!value.is_number()) throw core::JsonInvalidCastError("A tournament match score is not a number");
  return core::Get<int32_t>(core::Json{{"score", value}}, "score");
}

}  // namespace

const TournamentRoundScoreCard TournamentRoundScoreCard::Null{std::vector<TournamentMatchScore>{}};

// Compares instead of subtracting, which could overflow. 3:6 sorts before 3:5, and both before
// 4:9.
int32_t TournamentMatchScore::CompareTo(const TournamentMatchScore& other) const {
  if (player_score_ != other.player_score_) return player_score_ < other.player_score_ ? -1 : 1;
  if (opponent_score_ != other.opponent_score_) return opponent_score_ > other.opponent_score_ ? -1 : 1;
  if (index_ != other.index_) return index_ < other.index_ ? -1 : 1;
  return 0;
}

TournamentRoundScoreCard::TournamentRoundScoreCard(const core::Json& data) {
  if (FindOptional(data, "scoreByMatch") == nullptr) return;
  const core::Json& matches = RequireArray(data, "scoreByMatch");
  scores_.reserve(matches.size());
  // The size before the push is the match's position in the array, so indexes run from 0 without
  // gaps.
  for (const core::Json& match : matches) scores_.push_back(ParseTournamentMatchScore(match, int32_t(scores_.size())));
  const TournamentMatchScore* lowest = nullptr;
  for (const TournamentMatchScore& score : scores_) {
    total_score_ += score.PlayerScore();
    opponent_total_score_ += score.OpponentScore();
    // The pointer into scores_ stays valid because the list no longer grows here.
    if (lowest == nullptr || score.CompareTo(*lowest) < 0) lowest = &score;
  }
  if (lowest != nullptr) lowest_score_ = lowest->Index();
}

TournamentMatchScore TournamentRoundScoreCard::ParseTournamentMatchScore(const core::Json& value, int32_t index) {
  if (!value.is_array() || value.size() < 2) {
    throw core::JsonInvalidCastError("A tournament match score is not an array of two numbers");
  }
  return TournamentMatchScore(index, ScoreAt(value, 0), ScoreAt(value, 1));
}

// Each pointer is dereferenced unchecked, so the list must hold no null.
TournamentScoreCard::TournamentScoreCard(const std::vector<const TournamentBracket*>& brackets) {
  rounds_.reserve(brackets.size());
  for (const TournamentBracket* bracket : brackets) rounds_.push_back(bracket->ScoreCard());
}

}  // namespace metagame
