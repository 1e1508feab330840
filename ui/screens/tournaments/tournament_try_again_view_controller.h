#pragma once

// TournamentTryAgainViewController is the popup shown before an extra tournament match bought with gems: the match's
// price in gems, the player's score card of the bracket's round (its lowest-scoring match marked as the one the new
// match replaces) and the buttons to close or to play. Both play the enter effect in reverse, then run the opener's
// action (the back key closes). The card is filled once the events client answers the player's score card; a failed
// request leaves it empty. TournamentTryAgainView is its full-screen view. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/event.h"
#include "metagame/clients/events_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/tournaments/tournament_scorecard_view.h"

namespace tournaments {

class TournamentTryAgainView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _cost;
  engine::Weak<TournamentScorecardView> _scorecardView;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _tryAgainButton;

  void SetCost(const std::string& cost);
  // REQUIRES: outlives the view.
  void SetTexts(metagame::IMetagameLocalization& texts);
  // The bracket's round on the card: its title and dates, the tag for the bracket's player, and its grid with the
  // lowest-scoring match as the one to replace.
  void SetupScoreCard(const metagame::TournamentBracket& bracket);
  // The card's title and dates by the bracket's round type.
  void SetupRound(const metagame::TournamentBracket& bracket);
  void ClickedClose() { CloseClicked.Raise(); }
  void ClickedTryAgain() { TryAgainClicked.Raise(); }
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

  core::Event<> CloseClicked;
  core::Event<> TryAgainClicked;

 protected:
  void Awake() override;
};

class TournamentTryAgainViewController final : public framework::ViewControllerImplementation<TournamentTryAgainView> {
 public:
  using Action = std::function<void()>;

  // Builds the view (throws as the screen base does), shows the price of the bracket's next extra match (a
  // tournament without a league is logged and shows none) and asks `eventsClient` for the score card of the
  // bracket's player. REQUIRES: `tournament` is not null and `bracket` is one of its brackets; both and `texts`
  // outlive the popup.
  TournamentTryAgainViewController(engine::World& world, const std::string& viewTemplate,
                                   std::shared_ptr<const metagame::PlayerTournament> tournament,
                                   const metagame::TournamentBracket& bracket,
                                   std::shared_ptr<metagame::IEventsClient> eventsClient,
                                   metagame::IMetagameLocalization& texts);

  // The opener's actions, run once the exit has played; either may be empty.
  void Setup(Action closeCallback, Action tryAgainCallback);
  void Present() override;
  void Dismiss() override {}
  void Back() override { Closed(); }
  void Closed();
  void TryAgain();

 private:
  // The exit, then `callback` while the popup exists (the opener may destroy it inside).
  void ExitThen(const Action& callback);

  const std::shared_ptr<metagame::IEventsClient> _eventsClient;
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const metagame::TournamentBracket& _tournamentBracket;
  Action _closeCallback;
  Action _tryAgainCallback;
  core::Subscription _closed;
  core::Subscription _triedAgain;
  // Answers arriving after the popup is gone find this expired (the first may come during construction).
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tournaments
