#include "ui/screens/tournaments/tournament_transition_view.h"

#include <utility>

namespace tournaments {

void TournamentTransitionView::SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& customization) {
  if (!customization) return;
  if (ui::Image* background = _background.Get()) background->SetColor(customization->BackgroundColor());
}

void TournamentTransitionView::TransitionEnter(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_headerTransition, false, delay, std::move(onComplete));
}

void TournamentTransitionView::TransitionExit(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_headerTransition, true, delay, std::move(onComplete));
}

}  // namespace tournaments
