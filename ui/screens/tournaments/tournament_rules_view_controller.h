#pragma once

// The tournament rules popup: the number of rounds, a row per round with its most matches, the qualification rule of
// the last qualification round and a link to the tournament FAQ. Close and the back key play the exit, then run the
// opener's action. TournamentRulesView is its full-screen view; a tournament's own rules template may bring a
// specialised view. Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_round.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/tournaments/tournament_ranking_view_cell.h"
#include "ui/screens/tournaments/tournament_view.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

class TournamentRulesView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _roundDescriptionLabel;
  engine::Weak<engine::GameObject> _tableLeftCollum;
  engine::Weak<engine::GameObject> _tableRightCollum;
  // The builders of a description cell and of a value cell (each a TournamentTableCellView).
  std::string _tableDescriptionCell;
  std::string _tableValueCell;
  engine::Weak<TournamentQualificationZoneCellView> _qualificationZoneCell;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // REQUIRES: `texts` outlives the view.
  void SetTexts(metagame::IMetagameLocalization& texts) { _texts = &texts; }
  // The count, a row per round in order, and the rule of the last qualification round (none without one).
  virtual void Setup(const std::vector<metagame::TournamentRound>& rounds);
  void SetupCallbacks(Action openFaq, Action close);
  void OnOpenFAQClick() { Run(_openFAQCallback); }
  void OnClose() { Run(_closeCallback); }
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 private:
  static void Run(const Action& action) {
    if (action) action();
  }

  metagame::IMetagameLocalization* _texts = nullptr;
  Action _closeCallback;
  Action _openFAQCallback;
};

class TournamentRulesViewController final : public framework::ViewControllerImplementation<TournamentRulesView>,
                                            public ITournamentRulesViewController {
 public:
  using Action = std::function<void()>;

  // Builds the view (throws as the screen base does). REQUIRES: both references outlive the popup.
  TournamentRulesViewController(const core::IRuntimeConfiguration& configuration, engine::World& world,
                                const std::string& viewTemplate, metagame::IMetagameLocalization& texts);

  void Setup(const metagame::Tournament& tournament, Action closeCallback) override;
  void Present() override;
  void Dismiss() override {}
  void Back() override { Close(); }
  void Close();
  void OpenFAQTournamentRules();

 private:
  const core::IRuntimeConfiguration& _configuration;
  Action _closeCallback;
};

}  // namespace tournaments
