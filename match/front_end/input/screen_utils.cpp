/*
 * Averages the display's two densities and keeps the result in a record of the world, which the
 * getters fill on first use and a refresh reads anew.
 */
#include "match/front_end/input/screen_utils.h"

#include "platform/engine/world.h"
#include "platform/native/display_metrics.h"

namespace front_end {
namespace {

// A separate flag marks the cache as filled, so a density of 0 from the platform also counts as
// cached and is not asked for again.
struct DpiCache {
  bool _hasCachedScreenDpi = false;
  float _screenDpi = 0.0f;
};

DpiCache& CacheOf(engine::World& world) { return world.PerWorld<DpiCache>(); }

}  // namespace

float ScreenUtils::GetScreenDpi(engine::World& world) {
  if (!CacheOf(world)._hasCachedScreenDpi) CacheScreenDpi(world);
  return CacheOf(world)._screenDpi;
}

void ScreenUtils::CacheScreenDpi(engine::World& world) {
  const native::DisplayMetrics& metrics = native::DisplayMetrics::Of(world);
  DpiCache& cache = CacheOf(world);
  cache._screenDpi = (metrics.XDpi() + metrics.YDpi()) / 2.0f;
  cache._hasCachedScreenDpi = true;
}

void ScreenUtils::RefreshScreenDpiCache(engine::World& world) {
  CacheOf(world)._hasCachedScreenDpi = false;
  CacheScreenDpi(world);
}

// A 163-dpi screen gives 0.5.
float ScreenUtils::GetNormalizedScreenDpi(engine::World& world) { return GetScreenDpi(world) / ReferenceDpi; }

}  // namespace front_end
