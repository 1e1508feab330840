#pragma once

// ProfileTooltipView is the small bubble a player list opens beside a
// tapped row: a view-profile button and a play button, each live or greyed.
// The list calls Setup and then CellClicked with the row; a second tap on
// the same row answers false (the list then hides the bubble), another row
// moves the bubble there. While it is open the bubble follows nothing: once
// its row has moved more than 5 units from where it was when the bubble
// opened (the list scrolled under it), the bubble hides itself. Hidden means
// no row. Frame-loop only.

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"

namespace shared {

class ProfileTooltipView : public engine::Component {
 public:
  // Why 5 units: a row that moved this far no longer stands beside the bubble.
  static constexpr float kMaxCellDrift = 5.0f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> dialog;
  engine::Weak<ui::Button> playButton;
  engine::Weak<ui::Button> viewProfileButton;
  engine::Weak<engine::GameObject> disabledViewProfileButton;
  engine::Weak<engine::GameObject> disabledPlayButton;

  // The view-profile button shows when there is a profile action, its
  // greyed twin when there is none; with a play action the play button
  // shows when `can_play`, its greyed twin otherwise; without one neither.
  void Setup(bool can_play, std::function<void()> play_action, std::function<void()> view_profile_action);
  // `cell` again: hides the bubble and answers false. Another row: the bubble
  // opens beside it (its position plus the bubble's width along x), the row
  // is remembered with its position, true.
  bool CellClicked(engine::Transform& cell);
  // Forgets the row and hides the bubble.
  void Hide();
  // The buttons' presses: each runs its action when there is one.
  void ViewProfileClicked();
  void PlayClicked();

  // ---- Test hooks ----
  bool IsOpen() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetDialogActive(bool active);

  // Frame-loop state.
  // The row's object: transforms have no weak handles of their own.
  engine::Weak<engine::GameObject> parent_cell_;
  engine::Vector3 cell_position_;
  std::function<void()> play_action_;
  std::function<void()> view_profile_action_;
};

// Builds a closed tooltip under `parent`: "ProfileTooltip" with the bubble
// "ProfileTooltipDialog" holding the buttons "ProfileTooltipViewProfile",
// "ProfileTooltipViewProfileDisabled", "ProfileTooltipPlay" and
// "ProfileTooltipPlayDisabled".
ProfileTooltipView* BuildProfileTooltipView(engine::GameObject& parent);

}  // namespace shared
