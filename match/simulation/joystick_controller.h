#pragma once

// IJoystickController is what the match reads of the on-screen joystick of
// the match scene; the front end implements it. Frame-loop only.

#include "platform/engine/vector.h"

namespace simulation {

class IJoystickController {
 public:
  virtual ~IJoystickController() = default;
  // While dragged, the handle's distance from the centre over its limit;
  // 1 while pressed and after release.
  virtual float Magnitude() const = 0;
  // The handle's direction, and whether the stick is being dragged.
  virtual engine::Vector2 Direction() const { return {}; }
  virtual bool Moving() const { return false; }
};

}  // namespace simulation
