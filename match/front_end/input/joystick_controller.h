#pragma once

// IJoystickController is what the match reads of the on-screen joystick
// (JoystickControllerComponent): while dragged, the handle's distance over
// its allowed radius, 1 while pressed and after release; the handle's unit
// direction; whether the stick is being dragged. The tuning store scales it.
// Frame-loop only.

#include "match/tuning/debug_hooks.h"
#include "platform/engine/vector.h"

namespace front_end {

class IJoystickController : public tuning::IJoystickHooks {
 public:
  virtual float Magnitude() const = 0;
  virtual engine::Vector2 Direction() const { return {}; }
  virtual bool Moving() const { return false; }
  // Releases the stick, as the tutorial does when it shows it.
  virtual void ForceResetJoystick() {}
  void SetScale(engine::Vector2) override {}
};

}  // namespace front_end
