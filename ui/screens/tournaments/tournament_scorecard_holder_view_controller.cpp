/*
 * Builds the list of round cards and fills it from the signed tournament. SetupTabItemView stores
 * the viewed player's id and makes one card per round; UpdateRounds later matches brackets, score
 * cards and cards by position, so it fills only cards that already exist. OnEnable and
 * TransitionEntered both lead to UpdateScroller, which resets the position at once and decides at
 * the end of the frame whether the list may scroll.
 */
#include "ui/screens/tournaments/tournament_scorecard_holder_view_controller.h"

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace tournaments {

using metagame::TournamentRoundType;

void TournamentScorecardHolderView::Awake() {
  RegularView::Awake();
  if (ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVertical(false);
}

void TournamentScorecardHolderView::OnEnable() {
  RegularView::OnEnable();
  UpdateScroller();
}

// Destroys the card objects and drops their references together, so that AddCell starts again from
// position 0.
void TournamentScorecardHolderView::ClearCells() {
  if (engine::GameObject* holder = _cellsHolder.Get()) economy::DestroyChildren(*holder);
  cells.clear();
}

void TournamentScorecardHolderView::AddCell(const metagame::TournamentRound& round) {
  engine::GameObject* holder = _cellsHolder.Get();
  engine::GameObject* object = holder ? GetWorld().Instantiate(_cellTemplate, holder) : nullptr;
  auto* card = object ? object->GetComponent<TournamentScorecardView>() : nullptr;
  if (!card) return;
  // The texts go in before SetupRound, because a card without them shows the bare keys as its
  // title.
  if (_texts) card->SetTexts(*_texts);
  card->SetupRound(round);
  cells.emplace_back(card);
}

void TournamentScorecardHolderView::UpdateCells(
    const std::vector<metagame::TournamentRoundScoreCard>& rounds,
    const std::vector<metagame::TournamentRound>& tournamentRounds,
    const std::vector<const metagame::TournamentBracket*>& tournamentBrackets, const std::string& playerId) {
  const size_t brackets = tournamentBrackets.size();
  // The last bracket is the current one. With two brackets and three rounds, card 0 is faded, card
  // 1 is active and card 2 is left to the second loop. A null bracket leaves its card as it was.
  for (size_t j = 0; j < brackets && j < cells.size(); ++j) {
    TournamentScorecardView* card = cells[j].Get();
    if (!card || !tournamentBrackets[j]) continue;
    // Must run before UpdateRound, which reads the active flag set here when it picks the
    // highlighted and replaced cells.
    card->UpdateState(*tournamentBrackets[j], playerId, j + 1 == brackets);
    // A viewed player out before this round has no score card for it: its matches show as still to play.
    const metagame::TournamentRoundScoreCard& scores =
        j < rounds.size() ? rounds[j] : metagame::TournamentRoundScoreCard::Null;
    card->UpdateRound(scores, tournamentBrackets[j]->Round(), -1);
  }
  for (size_t i = brackets; i < tournamentRounds.size() && i < cells.size(); ++i) {
    TournamentScorecardView* card = cells[i].Get();
    if (!card) continue;
    card->SetSoon();
    // The replacement index -1 matches no cell, as match indices start at 0.
    card->UpdateRound(metagame::TournamentRoundScoreCard::Null, tournamentRounds[i], -1);
  }
}

void TournamentScorecardHolderView::UpdateScroller() {
  // An inactive view is skipped here; OnEnable makes the call again when the view is enabled.
  if (!GetGameObject().ActiveInHierarchy()) return;
  ui::ScrollRect* scroll = _scrollRect.Get();
  if (ui::RectTransform* content = scroll ? scroll->Content() : nullptr) content->SetAnchoredPosition({0.0f, 0.0f});
  StartRoutine(EnableScrollingAtEndOfFrame());
}

engine::Routine TournamentScorecardHolderView::EnableScrollingAtEndOfFrame() {
  // The height is read only after the frame's changes to the content. The references are fetched
  // after the wait, since the objects may be gone by then.
  co_await engine::WaitEndOfFrame{};
  ui::ScrollRect* scroll = _scrollRect.Get();
  ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) co_return;
  const ui::RectTransform* reference = _referenceSize.Get();
  const float visible = reference ? reference->SizeDelta().y : 0.0f;
  // With a visible height of 600, content of 615 stays fixed (15 is within the tolerance of 20)
  // and content of 630 scrolls. Without a reference the visible height counts as 0.
  scroll->SetVertical(content->SizeDelta().y - visible > _scrollSizeTolerance);
  scroll->SetVerticalNormalizedPosition(1.0f);
  content->SetAnchoredPosition({0.0f, 0.0f});
}

TournamentScorecardHolderViewController::TournamentScorecardHolderViewController(
    engine::World& world, const std::string& viewTemplate, const metagame::ITournamentCacheReadonly& eventsCache,
    metagame::IMetagameLocalization& texts)
    : TabBarItemViewController(world, viewTemplate), _eventsCache(eventsCache), _texts(texts) {
  if (TournamentScorecardHolderView* view = TView()) view->SetTexts(texts);
}

void TournamentScorecardHolderViewController::SetupTabItemView(const std::string& playerId) {
  _playerId = playerId;
  TournamentScorecardHolderView* view = TView();
  if (!view) return;
  view->ClearCells();
  const std::shared_ptr<const metagame::PlayerTournament> signedTournament = _eventsCache.SignedTournament();
  if (!signedTournament) return;
  for (const metagame::TournamentRound& round : signedTournament->GetTournament().Rounds()) view->AddCell(round);
}

void TournamentScorecardHolderViewController::TransitionEntered() {
  if (TournamentScorecardHolderView* view = TView()) view->UpdateScroller();
}

void TournamentScorecardHolderViewController::UpdateRounds(
    const std::vector<metagame::TournamentRoundScoreCard>& rounds) {
  TournamentScorecardHolderView* view = TView();
  const std::shared_ptr<const metagame::PlayerTournament> signedTournament = _eventsCache.SignedTournament();
  if (!view || !signedTournament) return;
  std::vector<const metagame::TournamentBracket*> brackets;
  // The raw pointers last for this call because signedTournament holds the tournament that owns
  // the brackets.
  for (const auto& bracket : signedTournament->Brackets()) brackets.push_back(bracket.get());
  view->UpdateCells(rounds, signedTournament->GetTournament().Rounds(), brackets, _playerId);
}

}  // namespace tournaments
