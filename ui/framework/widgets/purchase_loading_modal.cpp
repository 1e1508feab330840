/*
 * Turns the ball by each frame's share of a full turn, so its speed does not depend on the frame
 * rate.
 */
#include "ui/framework/widgets/purchase_loading_modal.h"

#include "platform/engine/world.h"

namespace framework::widgets {

void PurchaseLoadingModal::SetActive(bool active) {
  // Set even without a panel, because Update relies on this flag alone.
  active_ = active;
  if (engine::GameObject* panel = _loadingPanel.Get()) panel->SetActive(active);
}

void PurchaseLoadingModal::Update() {
  engine::GameObject* ball = _ball.Get();
  if (!active_ || !ball) return;
  // Clockwise, as a loading indicator turns on screen.
  const float degrees = -360.0f * GetWorld().GetTime().DeltaTime() / kTurnSeconds;
  ball->GetTransform().Rotate(engine::Vector3{0.0f, 0.0f, 1.0f}, degrees);
}

}  // namespace framework::widgets
