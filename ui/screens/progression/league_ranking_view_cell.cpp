/*
 * Fills one recycled player row and routes its two presses to whatever actions it holds at that
 * moment. Setup comes first for each new player, because it clears the row's action, picture and
 * colours; the current-player colours, the cell action and the picture are then added on top. The
 * bag is separate and is set or hidden by its own calls.
 */
#include "ui/screens/progression/league_ranking_view_cell.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

void LeagueRankingViewCell::Awake() {
  shared::BindPress(_button.Get(), this, &LeagueRankingViewCell::CellButtonClicked);
  shared::BindPress(_bagButton.Get(), this, &LeagueRankingViewCell::BagButtonClicked);
}

void LeagueRankingViewCell::Setup(const std::string& name, int32_t place, int32_t earnings) {
  _place = place;
  placeStyle.Apply(place, _placeBackground.Get(), _placeLabel.Get());
  // Hidden until SetPicture runs, so a recycled row does not show the previous player's picture.
  if (ui::Image* picture = _profilePicture.Get()) picture->GetGameObject().SetActive(false);
  SetPlayerName(_usernameLabel.Get(), name);
  if (ui::Text* label = _softCurrencyLabel.Get()) label->SetText(RankingValueText(earnings));
  // The old action would act on the player who had this row before, so it goes together with the
  // button's interactability.
  _cellButtonCallback = nullptr;
  if (ui::Button* button = _button.Get()) button->SetInteractable(false);
  SetCurrentPlayer(false);
}

void LeagueRankingViewCell::SetupBag(std::optional<engine::Sprite> sprite, std::function<void()> action) {
  // The action is tested before the move below, as a moved-from std::function has no specified
  // content. The sprite further down is tested before its move too.
  if (ui::Button* button = _bagButton.Get()) button->SetInteractable(static_cast<bool>(action));
  _bagButtonCallback = std::move(action);
  if (ui::Image* image = _bagImage.Get()) {
    image->GetGameObject().SetActive(sprite.has_value());
    image->SetSprite(std::move(sprite));
  }
}

void LeagueRankingViewCell::HideBag() {
  // Dropping the action as well as the image means a direct BagButtonClicked does nothing.
  _bagButtonCallback = nullptr;
  if (ui::Image* image = _bagImage.Get()) image->GetGameObject().SetActive(false);
}

void LeagueRankingViewCell::SetCurrentPlayer(bool is_player) {
  rowColors.Apply(is_player, _background.Get(), _softCurrencyLabel.Get(), _usernameLabel.Get());
}

void LeagueRankingViewCell::SetupCellClickedCallback(std::function<void()> action) {
  _cellButtonCallback = std::move(action);
  if (ui::Button* button = _button.Get()) button->SetInteractable(true);
}

void LeagueRankingViewCell::SetPicture(const engine::Sprite& picture) { ShowPicture(_profilePicture.Get(), picture); }

void LeagueRankingViewCell::CellButtonClicked() {
  if (_cellButtonCallback) _cellButtonCallback();
}

void LeagueRankingViewCell::BagButtonClicked() {
  if (_bagButtonCallback) _bagButtonCallback();
}

}  // namespace progression
