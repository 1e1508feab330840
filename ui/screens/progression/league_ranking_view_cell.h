#pragma once

// The rows of the league standings. LeagueRankingViewCell is a player's
// row: place, picture, name, the coins earned this week ("{0:n0}") and the
// reward bag of the place; the player's own row is coloured apart. Its
// button does nothing until it is given an action. LeagueRankingLineViewCell
// is the promotion or the demotion line, a row without data. Recycled by
// the list; frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/progression/ranking_static_view_cell.h"

namespace progression {

class LeagueRankingViewCell : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _profilePicture;
  engine::Weak<ui::Image> _bagImage;
  engine::Weak<ui::Button> _bagButton;
  engine::Weak<ui::Text> _placeLabel;
  engine::Weak<ui::Text> _usernameLabel;
  engine::Weak<ui::Text> _softCurrencyLabel;
  engine::Weak<ui::Image> _background;
  engine::Weak<framework::widgets::CustomRotatedGradient> _placeBackground;
  RankingPlaceStyle placeStyle;
  RankingRowColors rowColors;

  // The place's look, the picture hidden, the name, the earnings, the row
  // button not interactable, and the others' colours.
  void Setup(const std::string& name, int32_t place, int32_t earnings);
  // The bag button is interactable with an action; the image shows only
  // with a sprite.
  void SetupBag(std::optional<engine::Sprite> sprite, std::function<void()> action);
  void HideBag();
  void SetCurrentPlayer(bool is_player);
  // Keeps the row's action and makes the button interactable.
  void SetupCellClickedCallback(std::function<void()> action);
  // Sets and shows the picture.
  void SetPicture(const engine::Sprite& picture);
  int32_t GetRank() const { return _place; }
  ui::RectTransform* GetRectTransform() const { return ui::RectTransform::Of(GetGameObject()); }

  // The buttons' presses: each runs its action when there is one.
  void CellButtonClicked();
  void BagButtonClicked();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  std::function<void()> _bagButtonCallback;
  std::function<void()> _cellButtonCallback;
  int32_t _place = 0;
};

class LeagueRankingLineViewCell : public ui::RecyclingListCell {};

}  // namespace progression
