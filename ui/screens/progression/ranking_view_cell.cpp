/*
 * Fills recycled ranking cells. A player cell is set up in two steps: Setup clears what the
 * previous row left behind, then SetCallback arms the button, so the two must run in that order.
 */
#include "ui/screens/progression/ranking_view_cell.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

// Bound once per cell: ButtonClicked reads the current _buttonCallback, so reusing the cell needs
// no new binding.
void RankingViewCell::Awake() { shared::BindPress(_button.Get(), this, &RankingViewCell::ButtonClicked); }

void RankingViewCell::Setup(const std::string& name, int32_t place, int32_t trophies, bool is_player) {
  _rank = place;
  placeStyle.Apply(place, _placeBackground.Get(), _placeLabel.Get());
  // Hidden until SetPicture delivers this row's picture; otherwise a reused cell would show the
  // previous player's.
  if (ui::Image* picture = _profilePicture.Get()) picture->GetGameObject().SetActive(false);
  if (ui::Text* label = _trophiesLabel.Get()) label->SetText(RankingValueText(trophies));
  // Drops the previous row's action, so a press cannot open another player's profile.
  _buttonCallback = nullptr;
  if (ui::Button* button = _button.Get()) button->SetInteractable(false);
  SetUsername(name);
  SetCurrentPlayer(is_player);
}

void RankingViewCell::SetCallback(std::function<void()> action) {
  _buttonCallback = std::move(action);
  if (ui::Button* button = _button.Get()) button->SetInteractable(true);
}

void RankingViewCell::SetCurrentPlayer(bool is_player) {
  rowColors.Apply(is_player, _background.Get(), _trophiesLabel.Get(), _usernameLabel.Get());
}

void RankingViewCell::SetPicture(const engine::Sprite& picture) { ShowPicture(_profilePicture.Get(), picture); }

void RankingViewCell::SetUsername(const std::string& name) { SetPlayerName(_usernameLabel.Get(), name); }

void RankingViewCell::ButtonClicked() {
  if (_buttonCallback) _buttonCallback();
}

void RankingSkipViewCell::Setup(const std::string& positions_text) {
  if (ui::Text* label = _positionsLabel.Get()) label->SetText(positions_text);
}

}  // namespace progression
