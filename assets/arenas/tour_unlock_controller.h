#pragma once

// TourUnlockController runs the countdown of a tour's unlock cinematic: once
// started above 0, it raises EventTourTimerEnded once when the game time
// runs it down to 0 or below. A countdown started at 0 or below never ends.
// Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace assets {

class TourUnlockController : public engine::Component {
 public:
  explicit TourUnlockController(engine::GameObject* tour_unlock_text = nullptr) : tourUnlockText(tour_unlock_text) {}

  void StartCountdown(float time_seconds) { _timer = time_seconds; }
  void ShowTourUnlockText();
  void Update() override;

  engine::Event<> EventTourTimerEnded;
  engine::Weak<engine::GameObject> tourUnlockText;

 private:
  float _timer = 0.0f;
};

}  // namespace assets
