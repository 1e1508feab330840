/*
 * Presents the outcome of a round by passing data on to the template's objects and turning row
 * taps and the continue button into events. Awake connects the input; Setup then supplies the
 * lookups, after which the league, title, state and ranking can be set in any order. Most of the
 * list work is delegated to the ranking scroll view, and without one those calls do nothing.
 */
#include "ui/screens/tournaments/tournament_round_end_view.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace tournaments {

void TournamentRoundEndView::Awake() {
  framework::MainCanvasView::Awake();
  shared::BindPress(_continueButton.Get(), this, &TournamentRoundEndView::ClickedContinue);
  if (TournamentRankingScrollView* list = _rankingScroll.Get()) {
    list->HighlightPlayerCell = true;
    // The subscription is kept in a member so that it lasts as long as the view, and the handler
    // holds the view weakly, so a tap delivered after the view is gone is ignored.
    _cellClicks = list->CellClicked.Subscribe(
        [self = engine::Weak<TournamentRoundEndView>(this)](const metagame::TournamentPlayerEntry& entry) {
          if (TournamentRoundEndView* view = self.Get()) view->SelectedPlayer(entry);
        });
  }
}

void TournamentRoundEndView::Setup(LeagueSpriteLookup getLeagueSprite, GetPicture getPicture, Action onTiedClicked,
                                   metagame::IMetagameLocalization& texts) {
  // Only the league lookup is stored here; the picture getter and the tie action belong to the
  // list and are dropped when there is none.
  _getLeagueSprite = std::move(getLeagueSprite);
  if (TournamentRankingScrollView* list = _rankingScroll.Get()) {
    list->Setup(texts, std::move(getPicture), std::move(onTiedClicked));
  }
}

void TournamentRoundEndView::SetState(RoundEndState state) {
  _state = state;
  // Each object is compared with the same state, so at most one is on: Final switches the first
  // two off and the third on, whatever was shown before.
  if (engine::GameObject* object = _qualified.Get()) object->SetActive(state == RoundEndState::Qualified);
  if (engine::GameObject* object = _disqualified.Get()) object->SetActive(state == RoundEndState::Disqualified);
  if (engine::GameObject* object = _final.Get()) object->SetActive(state == RoundEndState::Final);
}

void TournamentRoundEndView::SetLeague(const std::string& leagueType) {
  ui::Image* icon = _leagueIcon.Get();
  // Before Setup there is no lookup, and the icon keeps its template sprite.
  if (icon && _getLeagueSprite) icon->SetSprite(_getLeagueSprite(leagueType));
}

void TournamentRoundEndView::SetTitle(const std::string& title) {
  if (ui::Text* text = _leagueName.Get()) text->SetText(title);
}

void TournamentRoundEndView::SetRanking(TournamentRanking ranking) {
  if (TournamentRankingScrollView* list = _rankingScroll.Get()) list->SetRanking(std::move(ranking));
}

void TournamentRoundEndView::AnimateScrollToPlayer() {
  if (TournamentRankingScrollView* list = _rankingScroll.Get()) list->ScrollToPlayer(true);
}

void TournamentRoundEndView::TransitionEnter(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(onComplete));
}

void TournamentRoundEndView::TransitionExit(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(onComplete));
}

}  // namespace tournaments
