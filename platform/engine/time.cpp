#include "platform/engine/time.h"

#include <cassert>
#include <cmath>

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

}  // namespace engine
