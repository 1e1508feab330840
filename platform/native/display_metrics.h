#pragma once

// DisplayMetrics is the default display's density as the phone's native
// bridge reports it: dots per inch along the width and along the height. The
// desktop build has no such display, so the densities are a setting, read from
// the world's screen until a test or program sets them. Per world; frame-loop
// only.

#include <optional>

namespace engine {
class World;
}  // namespace engine

namespace native {

class DisplayMetrics {
 public:
  // The world's display metrics, made on first use.
  static DisplayMetrics& Of(engine::World& world);

  explicit DisplayMetrics(engine::World& world) : world_(world) {}

  // The set densities; the screen's density for both until then.
  float XDpi() const;
  float YDpi() const;
  void SetDensities(float x_dpi, float y_dpi) {
    x_dpi_ = x_dpi;
    y_dpi_ = y_dpi;
  }

 private:
  engine::World& world_;
  std::optional<float> x_dpi_;
  std::optional<float> y_dpi_;
};

}  // namespace native
