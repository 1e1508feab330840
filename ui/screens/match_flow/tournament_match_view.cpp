/*
 * Fills the header's title, counter and logo, skipping each widget whose weak reference is empty.
 */
#include "ui/screens/match_flow/tournament_match_view.h"

namespace match_flow {

void TournamentMatchView::SetTitle(const std::string& title) {
  if (ui::Text* text = _logoText.Get()) text->SetText(title);
}

void TournamentMatchView::SetMatch(std::pair<int32_t, int32_t> match) {
  if (ui::Text* text = _matchCounter.Get())
    text->SetText(std::to_string(match.first) + "/" + std::to_string(match.second));
}

void TournamentMatchView::SetCustomization(const assets::TournamentAssets& tournament) {
  if (ui::Image* image = _logoImage.Get()) image->SetSprite(tournament.LogoImage());
  // Toggles the counter's object rather than its text, so SetMatch may come before or after; a
  // later tournament without the flag shows it again.
  if (ui::Text* text = _matchCounter.Get()) text->GetGameObject().SetActive(!tournament.HideMatchesCount());
}

}  // namespace match_flow
