#pragma once

// TwoStepPurchaseViewController is a purchase button that asks once more:
// it starts showing the first button; ShowConfirmationButton swaps it for
// the confirmation button, through the out and in transitions when the
// template has them. What the confirmation button does is wired in the
// template. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_action_player.h"

namespace framework::widgets {

class TwoStepPurchaseViewController : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _firstButton;
  engine::Weak<ui::RectTransform> _confirmationButton;
  engine::Weak<effects::FxActionPlayer> _outTransition;
  engine::Weak<effects::FxActionPlayer> _inTransition;

  void ShowConfirmationButton();

 protected:
  void Awake() override;
};

}  // namespace framework::widgets
