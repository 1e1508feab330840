#pragma once

// Screen is one world's display: size in pixels, density, the safe area free
// of notches and rounded corners, whether it may dim, and how the device is
// held. Tests and programs set these; the engine never changes them itself,
// except that turning the device between portrait and landscape swaps the
// width and the height, as the display turns with it. Frame-loop only.

#include <optional>

#include "platform/engine/rect.h"

namespace engine {

enum class DeviceOrientation { kPortrait, kLandscapeLeft, kLandscapeRight };

class Screen {
 public:
  // Why -1: the platform's "never dim" value for the sleep timeout.
  static constexpr int kSleepTimeoutNeverSleep = -1;
  static constexpr int kSleepTimeoutSystemSetting = -2;

  int Width() const { return width_; }
  int Height() const { return height_; }
  float Dpi() const { return dpi_; }
  // The whole screen unless a safe area was set.
  Rect SafeArea() const {
    return safe_area_.value_or(Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
  }
  int SleepTimeout() const { return sleep_timeout_; }
  DeviceOrientation Orientation() const { return orientation_; }

  // REQUIRES: width > 0 and height > 0.
  void SetSize(int width, int height);
  void SetDpi(float dpi) { dpi_ = dpi; }
  void SetSafeArea(Rect area) { safe_area_ = area; }
  void ClearSafeArea() { safe_area_.reset(); }
  void SetSleepTimeout(int timeout) { sleep_timeout_ = timeout; }
  // The device turned; between portrait and landscape the width and height
  // swap (the safe area is kept as set).
  void SetOrientation(DeviceOrientation orientation);

 private:
  // A common phone portrait size.
  int width_ = 1080;
  int height_ = 1920;
  float dpi_ = 440.0f;
  std::optional<Rect> safe_area_;
  int sleep_timeout_ = kSleepTimeoutSystemSetting;
  DeviceOrientation orientation_ = DeviceOrientation::kPortrait;
};

}  // namespace engine
