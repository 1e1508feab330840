/*
 * Swaps two buttons by switching their objects on and off, with a null reference simply skipped.
 */
#include "ui/framework/widgets/two_step_purchase_view_controller.h"

#include "platform/engine/game_object.h"

namespace framework::widgets {
namespace {

void SetActive(const engine::Weak<ui::RectTransform>& rect, bool active) {
  if (ui::RectTransform* r = rect.Get()) r->GetGameObject().SetActive(active);
}

}  // namespace

void TwoStepPurchaseViewController::Awake() {
  SetActive(_firstButton, true);
  SetActive(_confirmationButton, false);
}

void TwoStepPurchaseViewController::ShowConfirmationButton() {
  if (effects::FxActionPlayer* out = _outTransition.Get()) {
    // The callback captures a weak copy of the button, so it needs neither the controller nor the
    // button to be alive when the transition ends.
    engine::Weak<ui::RectTransform> first = _firstButton;
    out->Play(0.0, [first] { SetActive(first, false); });
  } else {
    SetActive(_firstButton, false);
  }
  // This does not wait for the out transition, so both buttons can be active for a while.
  if (effects::FxActionPlayer* in = _inTransition.Get()) {
    in->Play();
  } else {
    SetActive(_confirmationButton, false);  // activated just below
  }
  SetActive(_confirmationButton, true);
}

}  // namespace framework::widgets
