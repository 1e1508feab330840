/*
 * Serves display sizes from two sources: index 0 reads the world's screen afresh on each call,
 * higher indices read the sizes stored by Connect.
 */
#include "platform/engine/display.h"

#include <cassert>

namespace engine {

Displays& Displays::Of(World& world) {
  Displays& displays = world.PerWorld<Displays>();
  displays.screen_ = &world.GetScreen();
  return displays;
}

DisplaySize Displays::RenderingSize(int index) const {
  assert(index >= 0 && index < Count());
  if (index == 0) return screen_ ? DisplaySize{screen_->Width(), screen_->Height()} : DisplaySize{};
  // Display 0 has no entry here, so display 1 is extra_[0].
  return extra_[static_cast<size_t>(index - 1)];
}

int Displays::Connect(int width, int height) {
  assert(width > 0 && height > 0);
  extra_.push_back({width, height});
  return Count() - 1;
}

}  // namespace engine
