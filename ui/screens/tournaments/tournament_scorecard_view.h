#pragma once

// The round card of a tournament scorecard: its title and dates, a tag (qualified, disqualified, soon), a fade when
// it is not the current round, and a grid of cells in rows of at most _maxCellsPerRow: a header, one cell per match
// (both scores when played, "-" when still to play) and the totals. On the current card the next match is
// highlighted and a match about to be replaced has its own cell. A bracket whose results are final tags the viewed
// player by rank, and gives no tag when the player is not in it; a card shorter than the round shows the missing
// matches still to play. ScorecardCellView is one cell. Frame-loop only.

#include <cstdint>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_round.h"
#include "metagame/models/tournament_score_card.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tournaments {

class ScorecardCellView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _topLabel;
  engine::Weak<ui::Image> _cellBackground;
  float _lightAlpha = 0.5f;
  engine::Weak<engine::GameObject> _doubleLabelHolder;
  engine::Weak<ui::Text> _bottomSingleLabel;
  engine::Weak<ui::Text> _scoreTopLabel;
  engine::Weak<ui::Text> _scoreBottomLabel;

  void SetupSingleLabel(const std::string& topLabel, const std::string& bottomLabel, bool isLighter);
  void SetupDoubleLabel(const std::string& topLabel, const std::string& topScore, const std::string& bottomScore,
                        bool isLighter);

 private:
  void SetupBase();
  void SetupBackground(bool isLighter);
};

class TournamentScorecardView : public engine::Component {
 public:
  enum class ScoreCardState : int32_t { Notag = 0, Qualified = 1, Disqualified = 2, Soon = 3, Unknown = 4 };

  // ---- Template fields ----
  engine::Weak<ui::Text> _cardTitle;
  engine::Weak<engine::GameObject> _qualifiedTag;
  engine::Weak<engine::GameObject> _disqualifiedTag;
  engine::Weak<engine::GameObject> _soonTag;
  engine::Weak<engine::GameObject> _cardCenter;
  engine::Weak<ui::Text> _cardRoudDatesLabel;
  engine::Weak<engine::GameObject> _fade;
  // The builders of the cells, of a row and of a row divider.
  std::string _headerCellTemplate;
  std::string _cellTemplate;
  std::string _replacedCellTemplate;
  std::string _highlightedCellTemplate;
  std::string _totalCellTemplate;
  std::string _rowTemplate;
  std::string _rowDividerTemplate;
  float _maxCellsPerRow = 10.0f;

  // REQUIRES: outlives the card.
  void SetTexts(metagame::IMetagameLocalization& texts) { _texts = &texts; }
  void SetupQualifyingRound(const std::string& dates);
  void SetupIntermediateRound(const std::string& dates);
  void SetupTournamentRound(const std::string& dates);
  // The title by the round's type (qualifying, intermediate or final), with its dates from start to end with the
  // year; a round of another type leaves the card untitled.
  void SetupRound(const metagame::TournamentRound& round);
  void UpdateState(const metagame::TournamentBracket& bracket, const std::string& playerId, bool active);
  void SetSoon();
  // Adds the grid under the card's centre (again at each call). `scoreReplacement`: a match index, -1 for none.
  void UpdateRound(const metagame::TournamentRoundScoreCard& roundScoreCard, const metagame::TournamentRound& round,
                   int32_t scoreReplacement);
  static ScoreCardState GetScoreCardTag(const metagame::TournamentBracket& bracket, const std::string& playerId);

  ScoreCardState State() const { return _scoreCardState; }
  bool IsActive() const { return _isActive; }

 private:
  void SetTitle(const char* key, const std::string& dates);
  void AddCell(engine::GameObject& row, int32_t index, int32_t playerScore, int32_t opponentScore,
               int32_t scoreHighlight, int32_t scoreReplacement);
  void AddCell(engine::GameObject& row, int32_t index, int32_t scoreHighlight, int32_t scoreReplacement);
  // The match cell's template and whether it is lighter.
  std::pair<const std::string*, bool> MatchCellTemplate(int32_t index, int32_t scoreHighlight,
                                                        int32_t scoreReplacement) const;
  ScorecardCellView* MakeCell(const std::string& cellTemplate, engine::GameObject& row);
  std::string Localized(const char* key) const;

  metagame::IMetagameLocalization* _texts = nullptr;
  bool _isActive = false;
  ScoreCardState _scoreCardState = ScoreCardState::Unknown;
};

}  // namespace tournaments
