/*
 * Builds the rules table of a tournament, one row per round, and runs the popup around it. The
 * controller's constructor hands the texts to the view, its Setup fills the table and connects the
 * buttons, and Close plays the exit effect before telling the owner. That order matters, since the
 * view builds nothing until it has its texts.
 */
#include "ui/screens/tournaments/tournament_rules_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/faq_utils.h"

namespace tournaments {

using metagame::TournamentRoundType;

void TournamentRulesView::Setup(const std::vector<metagame::TournamentRound>& rounds) {
  if (!_texts) return;
  economy::SetText(_roundDescriptionLabel,
                   _texts->GetLocalizedString("tournaments_rules_round", {static_cast<int32_t>(rounds.size())}));
  engine::World& world = GetWorld();
  // Ends up at the last qualification round in list order. With two qualification rounds followed
  // by a round of another type, the table gets three rows and the zone cell describes the second
  // round. The pointer refers into the caller's vector, so it is used only within this call.
  const metagame::TournamentRound* lastQualification = nullptr;
  for (const metagame::TournamentRound& round : rounds) {
    // The two columns are separate parents, so a round's name and its match count line up only
    // because both cells are added in the same pass. Cells are appended to whatever the columns
    // already hold.
    if (engine::GameObject* cell = world.Instantiate(_tableDescriptionCell, _tableLeftCollum.Get())) {
      if (auto* view = cell->GetComponent<TournamentTableCellView>()) {
        view->SetCellText(metagame::TournamentRoundExtensions::GetRoundName(round.RoundType(), *_texts));
      }
    }
    if (engine::GameObject* cell = world.Instantiate(_tableValueCell, _tableRightCollum.Get())) {
      if (auto* view = cell->GetComponent<TournamentTableCellView>()) {
        view->SetCellText(std::to_string(round.MaxMatches()));
      }
    }
    if (round.RoundType() == TournamentRoundType::Qualification) lastQualification = &round;
  }
  TournamentQualificationZoneCellView* zone = _qualificationZoneCell.Get();
  // With no qualification round the zone cell keeps its template content.
  if (zone && lastQualification) {
    zone->Setup(*_texts, lastQualification->DefaultQualifiedPercentage(), lastQualification->MinMatches());
  }
}

void TournamentRulesView::SetupCallbacks(Action openFaq, Action close) {
  _openFAQCallback = std::move(openFaq);
  _closeCallback = std::move(close);
}

void TournamentRulesView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void TournamentRulesView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

TournamentRulesViewController::TournamentRulesViewController(const core::IRuntimeConfiguration& configuration,
                                                             engine::World& world, const std::string& viewTemplate,
                                                             metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation<TournamentRulesView>(world, viewTemplate), _configuration(configuration) {
  if (TournamentRulesView* view = TView()) view->SetTexts(texts);
}

void TournamentRulesViewController::Setup(const metagame::Tournament& tournament, Action closeCallback) {
  // Stored before the view check, so that Close can still notify the owner when there is no view.
  _closeCallback = std::move(closeCallback);
  TournamentRulesView* view = TView();
  if (!view) return;
  view->Setup(tournament.Rounds());
  view->SetupCallbacks([this] { OpenFAQTournamentRules(); }, [this] { Close(); });
}

void TournamentRulesViewController::Present() {
  if (TournamentRulesView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void TournamentRulesViewController::Close() {
  // May run after the effect, when the controller could be gone. The weak pointer is tested first,
  // and the short circuit keeps the member from being read if the lock fails; an empty callback is
  // skipped too.
  auto run = [weak = weak_from_this(), this] {
    if (weak.lock() && _closeCallback) _closeCallback();
  };
  if (TournamentRulesView* view = TView()) {
    view->TransitionExit(0.0, std::move(run));
  } else {
    // No view means no effect to wait for, so the owner is told immediately.
    run();
  }
}

void TournamentRulesViewController::OpenFAQTournamentRules() {
  if (TournamentRulesView* view = TView()) shared::FAQUtils::ShowTournamentFaqSection(view->GetWorld(), _configuration);
}

}  // namespace tournaments
