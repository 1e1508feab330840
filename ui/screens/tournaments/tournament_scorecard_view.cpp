/*
 * Fills one round card and the cells of its grid. A caller gives the card its texts, then
 * SetupRound for the title, then UpdateState or SetSoon for the tag and fade, and last UpdateRound
 * for the grid. The order of the last two matters, because UpdateRound reads the active flag that
 * UpdateState stores. UpdateRound lays out the rows first and then adds header, matches and total,
 * each cell built from a template and showing either one bottom label or a pair of scores.
 */
#include "ui/screens/tournaments/tournament_scorecard_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"

namespace tournaments {

using economy::SetText;
using economy::SetVisible;

// Hides both bottom layouts; each caller then shows its own, so a cell set up twice never shows
// the two at once.
void ScorecardCellView::SetupBase() {
  SetVisible(_doubleLabelHolder, false);
  SetVisible(_bottomSingleLabel, false);
}

void ScorecardCellView::SetupBackground(bool isLighter) {
  if (ui::Image* background = _cellBackground.Get()) {
    engine::Color color = background->Color();
    // Only the alpha changes, so the template's colour is kept. Writing 1 in the other case undoes
    // an earlier lighter setup.
    color.a = isLighter ? _lightAlpha : 1.0f;
    background->SetColor(color);
  }
}

void ScorecardCellView::SetupSingleLabel(const std::string& topLabel, const std::string& bottomLabel, bool isLighter) {
  SetupBase();
  SetText(_topLabel, topLabel);
  SetText(_bottomSingleLabel, bottomLabel);
  SetVisible(_bottomSingleLabel, true);
  SetupBackground(isLighter);
}

void ScorecardCellView::SetupDoubleLabel(const std::string& topLabel, const std::string& topScore,
                                         const std::string& bottomScore, bool isLighter) {
  SetupBase();
  SetText(_topLabel, topLabel);
  SetText(_scoreTopLabel, topScore);
  SetText(_scoreBottomLabel, bottomScore);
  SetVisible(_doubleLabelHolder, true);
  SetupBackground(isLighter);
}

// Without texts the key itself is returned, so the label is never left empty.
std::string TournamentScorecardView::Localized(const char* key) const {
  return _texts ? _texts->GetLocalizedString(key, {}) : std::string(key);
}

void TournamentScorecardView::SetTitle(const char* key, const std::string& dates) {
  SetText(_cardTitle, Localized(key));
  SetText(_cardRoudDatesLabel,
          _texts ? _texts->GetLocalizedString("tournaments_round_dates", {dates}) : "tournaments_round_dates");
}

void TournamentScorecardView::SetupQualifyingRound(const std::string& dates) {
  SetTitle("tournaments_qualifying_round", dates);
}

void TournamentScorecardView::SetupIntermediateRound(const std::string& dates) {
  SetTitle("tournaments_qualifying2_round", dates);
}

void TournamentScorecardView::SetupTournamentRound(const std::string& dates) {
  SetTitle("tournaments_tournament_round", dates);
}

void TournamentScorecardView::SetupRound(const metagame::TournamentRound& round) {
  // A lambda, so the dates are formatted only for a round type that shows them.
  const auto dates = [&] {
    return _texts ? metagame::MetagameUtils::TournamentDateFormat(*_texts, round.StartDate(), round.EndDate(), true)
                  : std::string();
  };
  switch (round.RoundType()) {
    case metagame::TournamentRoundType::Qualification:
      SetupQualifyingRound(dates());
      break;
    case metagame::TournamentRoundType::Intermediate:
      SetupIntermediateRound(dates());
      break;
    case metagame::TournamentRoundType::Final:
      SetupTournamentRound(dates());
      break;
    case metagame::TournamentRoundType::None:
      break;
  }
}

// Until the bracket is promoted the rank is not looked at: only the round's start decides between
// Soon and Notag. After that the rank decides, but only for a player found in the bracket.
TournamentScorecardView::ScoreCardState TournamentScorecardView::GetScoreCardTag(
    const metagame::TournamentBracket& bracket, const std::string& playerId) {
  if (!bracket.Promoted()) return bracket.Round().Started() ? ScoreCardState::Notag : ScoreCardState::Soon;
  const metagame::TournamentPlayerEntry& entry = bracket.GetPlayer(playerId);
  // Not in the bracket: its empty entry's rank 0 would read as inside the zone.
  if (entry.Id.empty() || entry.Id != playerId) return ScoreCardState::Notag;
  return bracket.IsQualified(entry.Rank) ? ScoreCardState::Qualified : ScoreCardState::Disqualified;
}

void TournamentScorecardView::UpdateState(const metagame::TournamentBracket& bracket, const std::string& playerId,
                                          bool active) {
  _scoreCardState = GetScoreCardTag(bracket, playerId);
  // All three tags are hidden first, because the card may still show the one from an earlier
  // state.
  SetVisible(_qualifiedTag, false);
  SetVisible(_disqualifiedTag, false);
  SetVisible(_soonTag, false);
  SetVisible(_fade, !active);
  _isActive = active;
  switch (_scoreCardState) {
    case ScoreCardState::Qualified:
      SetVisible(_qualifiedTag, true);
      break;
    case ScoreCardState::Disqualified:
      SetVisible(_disqualifiedTag, true);
      break;
    case ScoreCardState::Soon:
      SetVisible(_soonTag, true);
      break;
    case ScoreCardState::Notag:
    case ScoreCardState::Unknown:
      break;
  }
}

// Leaves _isActive alone. A card that never went through UpdateState keeps the default false, so
// its grid marks no match.
void TournamentScorecardView::SetSoon() {
  _scoreCardState = ScoreCardState::Soon;
  SetVisible(_qualifiedTag, false);
  SetVisible(_disqualifiedTag, false);
  SetVisible(_soonTag, true);
  SetVisible(_fade, true);
}

// Returns null when the object cannot be built or has no ScorecardCellView; the callers then leave
// the cell unfilled.
ScorecardCellView* TournamentScorecardView::MakeCell(const std::string& cellTemplate, engine::GameObject& row) {
  engine::GameObject* object = GetWorld().Instantiate(cellTemplate, &row);
  return object ? object->GetComponent<ScorecardCellView>() : nullptr;
}

// The highlight is tested first, so it wins when both indices name the same match. Plain cells
// alternate: index 0 (shown as match 1) is lighter, index 1 is not. The pointer refers to a member
// string of this card, so it is valid only as long as the card.
std::pair<const std::string*, bool> TournamentScorecardView::MatchCellTemplate(int32_t index, int32_t scoreHighlight,
                                                                               int32_t scoreReplacement) const {
  if (index == scoreHighlight && _isActive) return {&_highlightedCellTemplate, false};
  if (index == scoreReplacement && _isActive) return {&_replacedCellTemplate, false};
  return {&_cellTemplate, index % 2 == 0};
}

void TournamentScorecardView::AddCell(engine::GameObject& row, int32_t index, int32_t playerScore,
                                      int32_t opponentScore, int32_t scoreHighlight, int32_t scoreReplacement) {
  const auto [cellTemplate, lighter] = MatchCellTemplate(index, scoreHighlight, scoreReplacement);
  if (ScorecardCellView* cell = MakeCell(*cellTemplate, row)) {
    cell->SetupDoubleLabel(std::to_string(index + 1), std::to_string(playerScore), std::to_string(opponentScore),
                           lighter);
  }
}

void TournamentScorecardView::AddCell(engine::GameObject& row, int32_t index, int32_t scoreHighlight,
                                      int32_t scoreReplacement) {
  const auto [cellTemplate, lighter] = MatchCellTemplate(index, scoreHighlight, scoreReplacement);
  if (ScorecardCellView* cell = MakeCell(*cellTemplate, row)) {
    cell->SetupSingleLabel(std::to_string(index + 1), "-", lighter);
  }
}

// Every cell has a slot: the header takes slot 0, match k slot k + 1, and the total ends the last
// row. The rows are all made before any cell, since the total needs the last one.
void TournamentScorecardView::UpdateRound(const metagame::TournamentRoundScoreCard& roundScoreCard,
                                          const metagame::TournamentRound& round, int32_t scoreReplacement) {
  engine::GameObject* center = _cardCenter.Get();
  if (!center) return;
  const std::vector<metagame::TournamentMatchScore>& scores = roundScoreCard.Scores();
  const auto played = static_cast<int32_t>(std::min<size_t>(scores.size(), INT32_MAX));
  const int32_t max = std::max(round.MaxMatches(), 0);
  // The 2 stands for the header and the total. The sum is made in double so that a very large
  // match count cannot overflow int32_t.
  const double cells = static_cast<double>(max) + 2.0;
  // The lower bound of 1 keeps a zero or negative row limit from breaking the division.
  const auto rowCount = static_cast<int32_t>(std::ceil(cells / std::max(_maxCellsPerRow, 1.0f)));
  if (rowCount < 1) return;
  // Spreads the cells evenly instead of filling each row to the limit. For 20 matches and a limit
  // of 10 there are 22 cells, so 3 rows of up to 8: the rows hold 8, 8 and 6.
  const auto perRow = static_cast<int32_t>(std::ceil(cells / rowCount));
  engine::World& world = GetWorld();
  std::vector<engine::GameObject*> rows;
  for (int32_t r = 0; r < rowCount; ++r) {
    // Dividers go between rows only, so none stands before the first.
    if (r > 0) world.Instantiate(_rowDividerTemplate, center);
    engine::GameObject* row = world.Instantiate(_rowTemplate, center);
    if (!row) return;
    rows.push_back(row);
  }
  auto rowOf = [&](int32_t k) -> engine::GameObject& {
    // With 8 cells per row, match index 6 is in slot 7 and stays in row 0, while index 7 is in
    // slot 8 and opens row 1.
    return *rows[static_cast<size_t>(std::min((k + 1) / perRow, rowCount - 1))];
  };
  if (ScorecardCellView* header = MakeCell(_headerCellTemplate, *rows.front())) {
    header->SetupSingleLabel(Localized("tournament_game"), Localized("tournaments_points"), false);
  }
  // Scores beyond the round's matches get no cell, and missing ones leave the rest to the second
  // loop.
  const int32_t shownPlayed = std::min(max, played);
  for (int32_t k = 0; k < shownPlayed; ++k) {
    const metagame::TournamentMatchScore& score = scores[static_cast<size_t>(k)];
    // The played count doubles as the highlight index: after 3 played matches, index 3 is the next
    // one, shown as match 4. It can only match in the loop below, and not at all once every match
    // is played.
    AddCell(rowOf(k), k, score.PlayerScore(), score.OpponentScore(), played, scoreReplacement);
  }
  for (int32_t k = shownPlayed; k < max; ++k) AddCell(rowOf(k), k, played, scoreReplacement);
  if (ScorecardCellView* total = MakeCell(_totalCellTemplate, *rows.back())) {
    // Shows the full played count, not shownPlayed: 4 scores in a round of 2 matches read 4/2.
    total->SetupDoubleLabel(services::FormatLocalizedText("<size=28>{0}</size><size=24>/{1}</size>", {played, max}),
                            std::to_string(roundScoreCard.TotalScore()),
                            std::to_string(roundScoreCard.OpponentTotalScore()), false);
  }
}

}  // namespace tournaments
