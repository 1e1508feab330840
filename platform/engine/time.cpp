/*
 * Holds the checked setters of Time and Screen; their preconditions are asserts, so builds with
 * NDEBUG store any value unchecked.
 */
#include "platform/engine/time.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "platform/engine/screen.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  assert(scale >= 0.0f && std::isfinite(scale));
  time_scale_ = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  assert(seconds > 0.0f && std::isfinite(seconds));
  fixed_delta_ = seconds;
}

void Screen::SetSize(int width, int height) {
  assert(width > 0 && height > 0);
  width_ = width;
  height_ = height;
}

void Screen::SetOrientation(DeviceOrientation orientation) {
  auto landscape = [](DeviceOrientation o) { return o != DeviceOrientation::kPortrait; };
  // Swaps only between portrait and the rest: 1080x1920 turns into 1920x1080, while one landscape
  // to another keeps the size.
  if (landscape(orientation) != landscape(orientation_)) std::swap(width_, height_);
  orientation_ = orientation;
}

}  // namespace engine
