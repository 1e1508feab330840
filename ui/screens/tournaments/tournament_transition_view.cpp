/*
 * Paints the backdrop and leaves the rest to the header, which receives the same customization and
 * plays both transitions.
 */
#include "ui/screens/tournaments/tournament_transition_view.h"

#include <utility>

namespace tournaments {

void TournamentTransitionView::SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& customization) {
  // A null customization leaves the present colours alone.
  if (!customization) return;
  if (TournamentHeaderView* header = _headerView.Get()) header->SetCustomization(customization);
  if (ui::Image* background = _background.Get()) background->SetColor(customization->BackgroundColor());
}

void TournamentTransitionView::TransitionEnter(double delay, Action onComplete) {
  if (TournamentHeaderView* header = _headerView.Get()) {
    header->TransitionEnter(delay, std::move(onComplete));
  } else if (onComplete) {
    // With no header to report the end, the action runs here, before the call returns.
    onComplete();
  }
}

void TournamentTransitionView::TransitionExit(double delay, Action onComplete) {
  if (TournamentHeaderView* header = _headerView.Get()) {
    header->TransitionExit(delay, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

}  // namespace tournaments
