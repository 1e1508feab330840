#pragma once

// TouchScreenKeyboard is one world's on-screen keyboard as the screens see
// it: the height of the area it covers at the bottom of the screen, in
// pixels, 0 while it is hidden. The platform (or a test) sets it as the
// keyboard opens and closes. Frame-loop only.

#include "platform/engine/world.h"

namespace engine {

class TouchScreenKeyboard {
 public:
  static TouchScreenKeyboard& Of(World& world) { return world.PerWorld<TouchScreenKeyboard>(); }

  float AreaHeight() const { return area_height_; }
  // A negative height counts as hidden.
  void SetAreaHeight(float height) { area_height_ = height > 0.0f ? height : 0.0f; }

 private:
  float area_height_ = 0.0f;
};

}  // namespace engine
