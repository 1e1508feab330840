#pragma once

// The rows of the global ranking. RankingViewCell is a player's row: place,
// picture, name and trophies ("{0:n0}"), the player's own row coloured
// apart; its button does nothing until it is given an action.
// RankingSkipViewCell stands between the top of the ranking and the part
// around the player and says how many places lie between. Recycled by the
// list; frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/progression/ranking_static_view_cell.h"

namespace progression {

class RankingViewCell : public ui::RecyclingListCell {
 public:
  virtual ~RankingViewCell() = default;

  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _profilePicture;
  engine::Weak<ui::Text> _placeLabel;
  engine::Weak<ui::Text> _usernameLabel;
  engine::Weak<ui::Text> _trophiesLabel;
  engine::Weak<ui::Image> _background;
  engine::Weak<framework::widgets::CustomRotatedGradient> _placeBackground;
  RankingPlaceStyle placeStyle;
  RankingRowColors rowColors;

  // The place's look, the picture hidden, the trophies, the button not
  // interactable, the name and the colours of `is_player`.
  void Setup(const std::string& name, int32_t place, int32_t trophies, bool is_player);
  // Keeps the row's action and makes the button interactable.
  void SetCallback(std::function<void()> action);
  void SetCurrentPlayer(bool is_player);
  // Sets and shows the picture.
  void SetPicture(const engine::Sprite& picture);
  // The name with rich text off (SetPlayerName).
  virtual void SetUsername(const std::string& name);
  int32_t GetRank() const { return _rank; }

  // The button's press: runs the action when there is one.
  void ButtonClicked();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  std::function<void()> _buttonCallback;
  int32_t _rank = 0;
};

class RankingSkipViewCell : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _positionsLabel;

  void Setup(const std::string& positions_text);
};

}  // namespace progression
