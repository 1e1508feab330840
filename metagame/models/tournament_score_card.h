#pragma once

// The match scores of a tournament: TournamentMatchScore is one match
// (ordered worst first by CompareTo), TournamentRoundScoreCard one round's
// matches with their sums and the worst match, TournamentScoreCard one card
// per round. Immutable values. Main thread only.

#include <cstdint>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace metagame {

class TournamentMatchScore {
 public:
  TournamentMatchScore(int32_t index, int32_t player_score, int32_t opponent_score)
      : index_(index), player_score_(player_score), opponent_score_(opponent_score) {}

  int32_t Index() const { return index_; }
  int32_t PlayerScore() const { return player_score_; }
  int32_t OpponentScore() const { return opponent_score_; }
  int64_t Difference() const { return static_cast<int64_t>(player_score_) - opponent_score_; }

  // Negative, 0 or positive: fewer own points first, then more opponent
  // points, then the earlier match.
  int32_t CompareTo(const TournamentMatchScore& other) const;
  friend bool operator==(const TournamentMatchScore&, const TournamentMatchScore&) = default;

 private:
  int32_t index_;
  int32_t player_score_;
  int32_t opponent_score_;
};

class TournamentRoundScoreCard {
 public:
  // The empty card.
  static const TournamentRoundScoreCard Null;

  // From the object's "scoreByMatch" (optional): each element an array of
  // the player's and the opponent's score. Throws core::JsonError for an
  // element that is no array of at least two numbers.
  explicit TournamentRoundScoreCard(const core::Json& data);
  // Keeps the list; the three numbers stay 0.
  explicit TournamentRoundScoreCard(std::vector<TournamentMatchScore> scores) : scores_(std::move(scores)) {}

  static TournamentMatchScore ParseTournamentMatchScore(const core::Json& value, int32_t index);

  const std::vector<TournamentMatchScore>& Scores() const { return scores_; }
  // The Index of the worst match by CompareTo; 0 without scores.
  int32_t LowestScore() const { return lowest_score_; }
  int64_t TotalScore() const { return total_score_; }
  int64_t OpponentTotalScore() const { return opponent_total_score_; }

 private:
  std::vector<TournamentMatchScore> scores_;
  int32_t lowest_score_ = 0;
  int64_t total_score_ = 0;
  int64_t opponent_total_score_ = 0;
};

class TournamentBracket;

class TournamentScoreCard {
 public:
  explicit TournamentScoreCard(std::vector<TournamentRoundScoreCard> rounds) : rounds_(std::move(rounds)) {}
  // Each bracket's ScoreCard, in order.
  explicit TournamentScoreCard(const std::vector<const TournamentBracket*>& brackets);

  const std::vector<TournamentRoundScoreCard>& Rounds() const { return rounds_; }

 private:
  std::vector<TournamentRoundScoreCard> rounds_;
};

}  // namespace metagame
