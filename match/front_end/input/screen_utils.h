#pragma once

// ScreenUtils gives the screen's pixel density for the tap test of the touch
// tracker: the mean of the display's horizontal and vertical densities, read
// from the platform once and then kept until RefreshScreenDpiCache. The cache
// belongs to the world. Frame-loop only.

namespace engine {
class World;
}

namespace front_end {

class ScreenUtils {
 public:
  // The density the touch offsets are compared at (a 326-dpi phone).
  static constexpr float ReferenceDpi = 326.0f;

  // The cached density, filling the cache first when it is empty.
  static float GetScreenDpi(engine::World& world);
  // Asks the platform for (xdpi + ydpi) / 2 and fills the cache.
  static void CacheScreenDpi(engine::World& world);
  // Empties the cache and fills it again.
  static void RefreshScreenDpiCache(engine::World& world);
  // GetScreenDpi / 326.
  static float GetNormalizedScreenDpi(engine::World& world);
};

}  // namespace front_end
