#pragma once

// ScreenUtils reads the screen's density and size for density-aware layout:
// the mean of the display's horizontal and vertical densities, the diagonal in
// inches and the normalisation factor of the UI. Every call asks the platform
// again; nothing is cached. Frame-loop only.

namespace engine {
class World;
}  // namespace engine

namespace assets {

class ScreenUtils {
 public:
  // Dots per inch: the mean of the display metrics' two densities.
  static float GetScreenDpi(engine::World& world);
  // The diagonal in inches from the screen's pixel size.
  static float GetScreenSize(engine::World& world);
  // 326 / dpi below one inch of diagonal, else 191.7647 / dpi.
  static float GetNormalizationFromDpi(engine::World& world);
};

}  // namespace assets
