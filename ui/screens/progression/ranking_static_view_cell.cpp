/*
 * Dresses a ranking row by place and decides when the pinned copy of the player's row is seen.
 * Setup fills the copy and leaves it hidden; from then on PinnedPlayerRow shows or hides it,
 * either from the list's events as cells come and go or from PlaceForWindow, which compares
 * indices directly. Both ways rest on the player row index, which has to be set first: while it is
 * negative nothing is pinned and no jump is made.
 */
#include "ui/screens/progression/ranking_static_view_cell.h"

#include <utility>

#include "services/localization_format.h"

namespace progression {

namespace {

// Top places are 1 to 3.
constexpr int32_t kTopPlaces = 3;

void Rebind(ui::Button* button, std::function<void()> action) {
  if (!button) return;
  // Old listeners go first, so a repeated setup does not stack actions on one press. An empty
  // action leaves the button with none.
  button->RemoveAllListeners();
  if (action) button->AddListener(std::move(action));
}

}  // namespace

const engine::Gradient& RankingPlaceStyle::PlaceGradient(int32_t place) const {
  switch (place) {
    case 1:
      return firstPlaceBackgroundColor;
    case 2:
      return secondPlaceBackgroundColor;
    case 3:
      return thirdPlaceBackgroundColor;
    default:
      return normalPlaceBackgroundColor;
  }
}

void RankingPlaceStyle::Apply(int32_t place, framework::widgets::CustomRotatedGradient* background,
                              ui::Text* label) const {
  if (background) background->SetGradient(PlaceGradient(place));
  if (label) {
    label->SetText(std::to_string(place));
    // Place 3 still takes the top colour, place 4 the normal one.
    label->SetColor(place <= kTopPlaces ? topPlacesTextColor : normalPlaceTextColor);
  }
}

void RankingRowColors::Apply(bool is_player, ui::Image* background, ui::Text* value, ui::Text* name) const {
  if (background) background->SetColor(is_player ? playerBackgroundColor : normalBackgroundColor);
  const engine::Color text = is_player ? playerTextColor : normalTextColor;
  if (value) value->SetColor(text);
  // Only the name is made translucent; the value keeps the colour's own alpha.
  if (name) name->SetColor(text.WithAlpha(is_player ? 0.8f : 0.7f));
}

std::string RankingValueText(int64_t value) { return services::FormatLocalizedText("{0:n0}", {value}); }

void ShowPicture(ui::Image* image, const engine::Sprite& picture) {
  if (!image) return;
  image->SetSprite(picture);
  image->GetGameObject().SetActive(true);
}

void SetPlayerName(ui::Text* label, const std::string& name) {
  if (!label) return;
  // Turned off before the text is set, so that a name holding tags is shown literally.
  label->SetSupportRichText(false);
  label->SetText(name);
}

void RankingStaticViewCell::Setup(const std::string& name, int32_t place, int64_t value,
                                  std::function<void()> press_action) {
  placeStyle.Apply(place, _placeBackground.Get(), _placeLabel.Get());
  // The strip is a plain image with a single colour, so it takes the gradient's start.
  if (ui::Image* strip = _placeBackgroundFullWidth.Get()) strip->SetColor(placeStyle.PlaceGradient(place).Evaluate(0));
  SetPlayerName(_usernameLabel.Get(), name);
  if (ui::Text* label = _trophiesLabel.Get()) label->SetText(RankingValueText(value));
  Rebind(_button.Get(), std::move(press_action));
  SetHidden();
}

void RankingStaticViewCell::SetVisible(bool at_top) {
  if (ui::RectTransform* rect = _rectTransform.Get()) {
    const float y = at_top ? 1.0f : 0.0f;
    // Pivot and both anchors share the same y, so a zero offset lays the row flush with that edge:
    // y = 1 for the top, 0 for the bottom. Anchors from x = 0 to 1 tie it to both sides of the
    // parent.
    rect->SetPivot({0.5f, y});
    rect->SetAnchors({0.0f, y}, {1.0f, y});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  GetGameObject().SetActive(true);
}

void RankingStaticViewCell::SetHidden() { GetGameObject().SetActive(false); }

void RankingStaticViewCell::SetPicture(const engine::Sprite& picture) { ShowPicture(_profilePicture.Get(), picture); }

void LeagueRankingStaticViewCell::SetupBag(std::optional<engine::Sprite> sprite, std::function<void()> action) {
  Rebind(_bagButton.Get(), std::move(action));
  if (ui::Image* image = _bagImage.Get()) {
    // `has_value` has to be read before the sprite is moved from on the next line.
    image->GetGameObject().SetActive(sprite.has_value());
    image->SetSprite(std::move(sprite));
  }
}

void LeagueRankingStaticViewCell::HideBag() {
  // Hides the image only; the bag button keeps its action.
  if (ui::Image* image = _bagImage.Get()) image->GetGameObject().SetActive(false);
}

PinnedPlayerRow::PinnedPlayerRow(ui::RecyclingList* list, RankingStaticViewCell* cell,
                                 std::function<bool(ui::RecyclingListCell&)> is_player_row)
    : list_(list), cell_(cell), is_player_row_(std::move(is_player_row)) {
  if (!list) return;
  // The handlers capture `this`; the subscriptions are held as members so that they last as long
  // as the object.
  recycled_ = list->CellWillRecycle.Subscribe([this](ui::RecyclingListCell& c) { OnCellWillRecycle(c); });
  visibility_ = list->CellVisibilityChanged.Subscribe([this](ui::RecyclingListCell& c) { OnCellVisibilityChanged(c); });
}

void PinnedPlayerRow::JumpToPlayer(bool animated) {
  ui::RecyclingList* list = list_.Get();
  if (!list || player_row_ < 0) return;
  // A duration of zero stands for the jump without animation.
  list->JumpToIndex(player_row_, 0.5f, 0.5f, true, kJumpEase, animated ? kJumpSeconds : 0.0f);
}

void PinnedPlayerRow::PlaceForWindow() {
  RankingStaticViewCell* cell = cell_.Get();
  ui::RecyclingList* list = list_.Get();
  if (!cell || !list || player_row_ < 0) return;
  // With rows 10 to 18 in the window, player row 25 pins to the bottom, row 4 to the top, and row
  // 12 hides the copy.
  if (player_row_ > list->LastVisibleIndex()) {
    cell->SetVisible(false);
  } else if (player_row_ < list->FirstVisibleIndex()) {
    cell->SetVisible(true);
  } else {
    cell->SetHidden();
  }
}

void PinnedPlayerRow::OnCellWillRecycle(ui::RecyclingListCell& cell) {
  RankingStaticViewCell* pinned = cell_.Get();
  ui::RecyclingList* list = list_.Get();
  if (!pinned || !list || !ShowsPlayer(cell)) return;
  // The edge follows from where the window stands as the cell leaves: for row 4, a first visible
  // index of 4 or more means it left by the top, a lower one by the bottom.
  pinned->SetVisible(list->FirstVisibleIndex() >= cell.DataIndex());
}

void PinnedPlayerRow::OnCellVisibilityChanged(ui::RecyclingListCell& cell) {
  RankingStaticViewCell* pinned = cell_.Get();
  // The real row is on screen again, so the copy would show the player twice.
  if (pinned && cell.Active() && ShowsPlayer(cell)) pinned->SetHidden();
}

bool PinnedPlayerRow::ShowsPlayer(ui::RecyclingListCell& cell) const {
  // The index test runs before the predicate, which is asked only about the cell at the player's
  // index. An empty predicate counts as no match.
  return player_row_ >= 0 && cell.DataIndex() == player_row_ && is_player_row_ && is_player_row_(cell);
}

}  // namespace progression
