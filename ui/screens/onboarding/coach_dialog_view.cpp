/*
 * Places the speech bubble in two passes: first from the target point and the anchor, then by a
 * horizontal shift measured on the bubble's new position. GetCorrection reads the live transform,
 * so it gives the right shift only after the anchor pass. It takes world x = 0 as the middle of
 * the screen and the bubble's position as its centre.
 */
#include "ui/screens/onboarding/coach_dialog_view.h"

#include <cassert>
#include <cmath>

#include "platform/engine/world.h"

namespace onboarding {

void CoachDialogView::SetMessage(const std::string& message) {
  if (ui::Text* text = _message.Get()) text->SetText(message);
}

void CoachDialogView::Setup(engine::Vector3 position, DialogAnchorType anchorType, float canvasScaleFactor) {
  assert(canvasScaleFactor > 0.0f);
  ui::RectTransform* box = _messageBox.Get();
  // Without the bubble the setup-complete flag keeps its earlier value.
  if (!box) return;
  engine::Transform& bubble = box->GetTransform();
  ui::RectTransform* tip = _tip.Get();
  // Replaces x alone, so the tip keeps its height and depth.
  auto placeTip = [tip](float x) {
    if (!tip) return;
    engine::Vector3 local = tip->GetTransform().LocalPosition();
    local.x = x;
    tip->GetTransform().SetLocalPosition(local);
  };
  switch (anchorType) {
    case DialogAnchorType::Left:
      placeTip(-AnchorOffset);
      bubble.SetPosition(position + engine::Vector3{AnchorOffset, 0.0f, 0.0f});
      break;
    case DialogAnchorType::Center:
      placeTip(0.0f);
      bubble.SetPosition(position);
      break;
    case DialogAnchorType::Right:
      placeTip(AnchorOffset);
      bubble.SetPosition(position - engine::Vector3{AnchorOffset, 0.0f, 0.0f});
      break;
  }
  // Both edges whatever the anchor: a bubble wider than the screen gets both shifts.
  const engine::Vector3 correction = GetCorrection(DialogAnchorType::Left, canvasScaleFactor) +
                                     GetCorrection(DialogAnchorType::Right, canvasScaleFactor);
  // Both shifts were measured before this move. Example at scale 1, screen 1125, bubble 620 wide:
  // target -300 with the Right anchor puts the bubble at -610 and its left edge at -920, 357.5
  // past -562.5. The bubble moves to -252.5 and the tip from 310 to -47.5, which is again x =
  // -300.
  bubble.SetPosition(bubble.Position() + correction);
  if (tip) tip->GetTransform().SetLocalPosition(tip->GetTransform().LocalPosition() - correction);
  _setupComplete = true;
}

engine::Vector3 CoachDialogView::GetCorrection(DialogAnchorType anchorType, float canvasScaleFactor) const {
  const ui::RectTransform* box = _messageBox.Get();
  if (!box) return {};
  // Rounding up widens the canvas by less than one unit, so each limit moves out by less than half
  // a unit.
  const float width = std::ceil(static_cast<float>(GetWorld().GetScreen().Width()) / canvasScaleFactor);
  const float x = box->GetTransform().Position().x;
  const float half = box->GetRect().width * 0.5f;
  if (anchorType == DialogAnchorType::Right) {
    const float edge = x + half;
    const float limit = width * 0.5f;
    if (edge > limit) return {limit - edge, 0.0f, 0.0f};
  } else if (anchorType == DialogAnchorType::Left) {
    const float edge = x - half;
    const float limit = -width * 0.5f;
    if (edge < limit) return {limit - edge, 0.0f, 0.0f};
  }
  return {};
}

// Switches the bubble's own object, not the view's.
void CoachDialogView::Show() {
  if (ui::RectTransform* box = _messageBox.Get()) box->GetGameObject().SetActive(true);
}

void CoachDialogView::Hide() {
  if (ui::RectTransform* box = _messageBox.Get()) box->GetGameObject().SetActive(false);
}

}  // namespace onboarding
