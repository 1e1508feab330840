/*
 * Takes each frame's time off the countdown and raises the end event in the frame that reaches 0.
 */
#include "assets/arenas/tour_unlock_controller.h"

#include "platform/engine/world.h"

namespace assets {

void TourUnlockController::ShowTourUnlockText() {
  if (tourUnlockText) tourUnlockText->SetActive(true);
}

void TourUnlockController::Update() {
  // Keeps a finished countdown from raising again.
  if (_timer <= 0.0f) return;
  _timer -= GetWorld().GetTime().DeltaTime();
  if (_timer <= 0.0f) EventTourTimerEnded.Raise();
}

}  // namespace assets
