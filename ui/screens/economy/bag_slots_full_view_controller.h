#pragma once

// The warning the home tab shows at Play while every match-bag slot is
// taken, so that a bag won in the next match would find no slot: its
// confirm button runs the confirm actions, its close button the cancel
// actions (the opener dismisses and destroys it in both). It plays its
// entry effect when presented and the effect in reverse when dismissed.
// Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"

namespace economy {

class BagSlotsFullView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // Run in order by the buttons.
  std::vector<Action> OnCancel;
  std::vector<Action> OnConfirm;

  void OnYesClicked();
  void OnCloseClicked();
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);
};

class BagSlotsFullViewController final : public framework::ViewControllerImplementation<BagSlotsFullView>,
                                         public main_hub::IBagSlotsFullViewController {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  BagSlotsFullViewController(engine::World& world, const std::string& viewTemplate)
      : ViewControllerImplementation(world, viewTemplate) {}

  // Adds the two actions to the view's confirm and cancel actions.
  void Setup(Action confirm, Action close) override;
  void Present() override;
  void Dismiss() override;
};

}  // namespace economy
