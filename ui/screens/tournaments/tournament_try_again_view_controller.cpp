/*
 * Carries a press from the button to the opener's action and fills the popup from the tournament
 * and its bracket. A press raises an event on the view; the controller, subscribed in its
 * constructor, plays the exit and runs the stored action after it. The constructor also sets the
 * price and texts and requests the score card, while Setup stores the actions and Present plays
 * the entrance.
 */
#include "ui/screens/tournaments/tournament_try_again_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "services/localization_format.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

void TournamentTryAgainView::Awake() {
  MainCanvasView::Awake();
  shared::BindPress(_closeButton.Get(), this, &TournamentTryAgainView::ClickedClose);
  shared::BindPress(_tryAgainButton.Get(), this, &TournamentTryAgainView::ClickedTryAgain);
}

void TournamentTryAgainView::SetCost(const std::string& cost) {
  if (ui::Text* text = _cost.Get()) text->SetText(cost);
}

void TournamentTryAgainView::SetTexts(metagame::IMetagameLocalization& texts) {
  if (TournamentScorecardView* card = _scorecardView.Get()) card->SetTexts(texts);
}

void TournamentTryAgainView::SetupScoreCard(const metagame::TournamentBracket& bracket) {
  TournamentScorecardView* card = _scorecardView.Get();
  if (!card) return;
  SetupRound(bracket);
  card->UpdateState(bracket, bracket.PlayerEntry().Id, true);
  card->UpdateRound(bracket.ScoreCard(), bracket.Round(), bracket.ScoreCard().LowestScore());
}

void TournamentTryAgainView::SetupRound(const metagame::TournamentBracket& bracket) {
  if (TournamentScorecardView* card = _scorecardView.Get()) card->SetupRound(bracket.Round());
}

void TournamentTryAgainView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void TournamentTryAgainView::TransitionExit(double delay, Action completion) {
  // The exit shares the entrance's player; the flag, false there and true here, sets the
  // direction.
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

TournamentTryAgainViewController::TournamentTryAgainViewController(
    engine::World& world, const std::string& viewTemplate, std::shared_ptr<const metagame::PlayerTournament> tournament,
    const metagame::TournamentBracket& bracket, std::shared_ptr<metagame::IEventsClient> eventsClient,
    metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation<TournamentTryAgainView>(world, viewTemplate),
      _eventsClient(std::move(eventsClient)),
      _tournament(std::move(tournament)),
      _tournamentBracket(bracket) {
  TournamentTryAgainView* view = TView();
  if (!view) return;
  _closed = view->CloseClicked.Subscribe([this] { Closed(); });
  _triedAgain = view->TryAgainClicked.Subscribe([this] { TryAgain(); });
  // A price that cannot be computed costs the popup only its label: the error is logged, then the
  // texts are set and the card is requested as usual.
  try {
    view->SetCost(services::FormatLocalizedText("{0:N0}", {_tournament->CalculateNextMatchCost(_tournamentBracket)}));
  } catch (const std::logic_error& error) {
    core::Logger::LogError("Try-again popup without a price: {error}", std::string(error.what()));
  }
  view->SetTexts(texts);
  if (!_eventsClient) return;
  // The card shows the bracket itself; the answer only says the player's card is there.
  _eventsClient->GetTournamentScoreCard(
      _tournamentBracket.PlayerEntry().Id, _tournament->Id(),
      [this, alive = std::weak_ptr<bool>(_alive)](const metagame::TournamentScoreCard&) {
        // The lambda holds a raw `this`, so this check must come before any use of a member.
        // `_alive` is built before the constructor body runs, so an answer given inside the
        // request call passes it.
        if (alive.expired()) return;
        if (TournamentTryAgainView* shown = TView()) shown->SetupScoreCard(_tournamentBracket);
      },
      [] {});
}

void TournamentTryAgainViewController::Setup(Action closeCallback, Action tryAgainCallback) {
  _closeCallback = std::move(closeCallback);
  _tryAgainCallback = std::move(tryAgainCallback);
}

void TournamentTryAgainViewController::Present() {
  if (TournamentTryAgainView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void TournamentTryAgainViewController::Closed() { ExitThen(_closeCallback); }

void TournamentTryAgainViewController::TryAgain() { ExitThen(_tryAgainCallback); }

void TournamentTryAgainViewController::ExitThen(const Action& callback) {
  TournamentTryAgainView* view = TView();
  // Holds the popup weakly, so a pending exit does not keep it alive, and copies the action,
  // because the opener may destroy the popup and its stored actions while the action runs.
  // weak_from_this() is empty unless a shared_ptr owns the popup, and then no action would run.
  auto run = [weak = weak_from_this(), callback] {
    if (weak.lock() && callback) callback();
  };
  if (view) {
    view->TransitionExit(0.0, std::move(run));
  } else {
    run();
  }
}

}  // namespace tournaments
