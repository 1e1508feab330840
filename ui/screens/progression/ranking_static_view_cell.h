#pragma once

// The pieces both ranking lists share: the look of a place (RankingPlaceStyle:
// the first three places' gradients and text colour, the normal ones), the
// pinned copy of the player's row (RankingStaticViewCell, with a bag in the
// league list: LeagueRankingStaticViewCell) and the rules that pin it
// (PinnedPlayerRow): while the player's row is out of the list's window the
// copy lies full width along the edge it left by, and pressing the copy
// brings the row back to the centre. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace progression {

// A picture request of a row: the URL ("" for the placeholder) and the
// action that takes the picture.
using PictureAction = std::function<void(const engine::Sprite& picture)>;
using PictureCallback = std::function<void(const std::string& url, PictureAction on_picture)>;

struct RankingPlaceStyle {
  engine::Gradient firstPlaceBackgroundColor;
  engine::Gradient secondPlaceBackgroundColor;
  engine::Gradient thirdPlaceBackgroundColor;
  engine::Gradient normalPlaceBackgroundColor;
  engine::Color topPlacesTextColor = engine::Color::White();
  engine::Color normalPlaceTextColor = engine::Color::White();

  // Places 1 to 3 take their own gradient, every other the normal one.
  const engine::Gradient& PlaceGradient(int32_t place) const;
  // The gradient on `background`, the place in decimal on `label`, coloured
  // with the top-places colour below place 4. Either may be null.
  void Apply(int32_t place, framework::widgets::CustomRotatedGradient* background, ui::Text* label) const;
};

// A row's colours for the player and for the others.
struct RankingRowColors {
  engine::Color normalBackgroundColor = engine::Color::White();
  engine::Color playerBackgroundColor = engine::Color::White();
  engine::Color normalTextColor = engine::Color::White();
  engine::Color playerTextColor = engine::Color::White();

  // The background and value colours of the player or the others; the name
  // takes the value's red, green and blue with alpha 0.8 for the player, 0.7 else.
  void Apply(bool is_player, ui::Image* background, ui::Text* value, ui::Text* name) const;
};

// "{0:n0}": grouped thousands, no decimals.
std::string RankingValueText(int64_t value);
// A player's name on `label` (may be null) with rich text off: a name is
// never read as markup.
void SetPlayerName(ui::Text* label, const std::string& name);
// Sets and shows the picture on `image` (may be null).
void ShowPicture(ui::Image* image, const engine::Sprite& picture);

// Asks `callback` (when set) for the picture of `url` ("" without one: the
// placeholder) for a recycled `row` showing `place`; the picture is applied
// only while the row still shows that place.
template <typename Row>
void RequestRowPicture(const PictureCallback& callback, const std::optional<std::string>& url, Row& row,
                       int32_t place) {
  if (!callback) return;
  callback(url.value_or(""), [cell = engine::Weak<Row>(&row), place](const engine::Sprite& picture) {
    Row* live = cell.Get();
    if (live && live->Active() && live->GetRank() == place) live->SetPicture(picture);
  });
}

class RankingStaticViewCell : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _rectTransform;
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _profilePicture;
  engine::Weak<ui::Text> _placeLabel;
  engine::Weak<ui::Text> _usernameLabel;
  engine::Weak<ui::Text> _trophiesLabel;
  engine::Weak<framework::widgets::CustomRotatedGradient> _placeBackground;
  engine::Weak<ui::Image> _placeBackgroundFullWidth;
  RankingPlaceStyle placeStyle;

  // The place's look (the full-width strip takes the gradient's colour at
  // 0), the name and the value "{0:n0}"; `press_action` becomes the
  // button's one action; the row is hidden.
  void Setup(const std::string& name, int32_t place, int64_t value, std::function<void()> press_action);
  // Full width along the top (or bottom) edge, then shown.
  void SetVisible(bool at_top);
  void SetHidden();
  void SetPicture(const engine::Sprite& picture);
  bool IsShown() const { return GetGameObject().ActiveSelf(); }
};

class LeagueRankingStaticViewCell : public RankingStaticViewCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _bagButton;
  engine::Weak<ui::Image> _bagImage;

  // `action` becomes the bag button's one action; the bag image shows
  // `sprite` when there is one.
  void SetupBag(std::optional<engine::Sprite> sprite, std::function<void()> action);
  void HideBag();
};

// The pinned row's rules over one list, for the row index `PlayerRow`
// (negative: no player row). Keeps its two list subscriptions for its life.
class PinnedPlayerRow {
 public:
  // Why these: the row comes back centred, quickly but visibly.
  static constexpr float kJumpSeconds = 0.75f;
  static constexpr ui::Ease kJumpEase = ui::Ease::kOutQuart;

  // `is_player_row` tells whether a list cell is a player row (not a line
  // or a skip row). REQUIRES: the list and the cell outlive this object or
  // are destroyed with its owner.
  PinnedPlayerRow(ui::RecyclingList* list, RankingStaticViewCell* cell,
                  std::function<bool(ui::RecyclingListCell&)> is_player_row);

  int32_t PlayerRow() const { return player_row_; }
  void SetPlayerRow(int32_t row) { player_row_ = row; }
  // Centres the player's row, over 0.75 s out-quart when animated.
  void JumpToPlayer(bool animated);
  // Shown at the bottom when the player's row lies after the window, at the
  // top when before it, hidden otherwise.
  void PlaceForWindow();

 private:
  void OnCellWillRecycle(ui::RecyclingListCell& cell);
  void OnCellVisibilityChanged(ui::RecyclingListCell& cell);
  bool ShowsPlayer(ui::RecyclingListCell& cell) const;

  // Fixed after construction.
  engine::Weak<ui::RecyclingList> list_;
  engine::Weak<RankingStaticViewCell> cell_;
  const std::function<bool(ui::RecyclingListCell&)> is_player_row_;
  engine::Subscription recycled_;
  engine::Subscription visibility_;
  // Frame-loop state.
  int32_t player_row_ = -1;
};

}  // namespace progression
