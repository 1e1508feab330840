#pragma once

// TournamentTryAgainViewController is the popup shown before an extra tournament match bought with gems: the match's
// price in gems and the buttons to close or to play. Both play the enter effect in reverse, then run the opener's
// action (the back key closes). TournamentTryAgainView is its full-screen view. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/event.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"

namespace tournaments {

class TournamentTryAgainView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _cost;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _tryAgainButton;

  void SetCost(const std::string& cost);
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

  // Builds the view (throws as the screen base does) and shows the price of the bracket's next extra match; a
  // tournament without a league is logged and shows none. REQUIRES: `tournament` is not null and `bracket` is one of
  // its brackets; both outlive the popup.
  TournamentTryAgainViewController(engine::World& world, const std::string& viewTemplate,
                                   std::shared_ptr<const metagame::PlayerTournament> tournament,
                                   const metagame::TournamentBracket& bracket);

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

  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const metagame::TournamentBracket& _tournamentBracket;
  Action _closeCallback;
  Action _tryAgainCallback;
  core::Subscription _closed;
  core::Subscription _triedAgain;
};

}  // namespace tournaments
