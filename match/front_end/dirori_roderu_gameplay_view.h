#pragma once

// DiroriRoderuGameplayView is the match screen's own view: a full-screen
// canvas view with one background image, shown once the match has ended
// (its state before that comes from the view template), and the match's
// on-screen joystick. Frame-loop only.

#include "match/front_end/input/joystick_controller_component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/view.h"

namespace front_end {

class DiroriRoderuGameplayView final : public framework::CanvasView {
 public:
  // The template's background image object; null: none.
  void SetBackground(engine::GameObject* background) { _background = background; }
  engine::GameObject* Background() const { return _background.Get(); }
  // Activates or deactivates the background's object.
  void SetBackgroundEnabled(bool enabled) {
    if (engine::GameObject* background = _background.Get()) background->SetActive(enabled);
  }
  // The on-screen joystick on the view's canvas, which the match shows when its setting is on; null: none.
  void SetJoystick(JoystickControllerComponent* joystick) { _joystick = joystick; }
  JoystickControllerComponent* Joystick() const { return _joystick.Get(); }

 private:
  engine::Weak<engine::GameObject> _background;
  engine::Weak<JoystickControllerComponent> _joystick;
};

}  // namespace front_end
