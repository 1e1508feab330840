/*
 * Keeps one DisplayMetrics per world; until densities are set, each query asks the world's screen
 * again, so a change in the screen's density shows through.
 */
#include "platform/native/display_metrics.h"

#include "platform/engine/world.h"

namespace native {

namespace {

struct HeldMetrics {
  std::optional<DisplayMetrics> metrics;
};

}  // namespace

DisplayMetrics& DisplayMetrics::Of(engine::World& world) {
  auto& held = world.PerWorld<HeldMetrics>().metrics;
  if (!held) held.emplace(world);
  return *held;
}

float DisplayMetrics::XDpi() const { return x_dpi_.value_or(world_.GetScreen().Dpi()); }
float DisplayMetrics::YDpi() const { return y_dpi_.value_or(world_.GetScreen().Dpi()); }

}  // namespace native
