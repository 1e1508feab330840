/*
 * Answers the three switches from one shared comparison, so they agree with each other as long as
 * the level stays the same.
 */
#include "ui/framework/image_effects/blur_settings.h"

#include "assets/arenas/quality_wrapper.h"

namespace framework::image_effects {

namespace {
// Tests for equality, so a level above kHighQualityLevel would also count as off.
bool AtHighQuality(engine::World& world) {
  return assets::QualityWrapper::Level(world) == BlurSettings::kHighQualityLevel;
}
}  // namespace

bool BlurSettings::IsTiltShiftEnabled(engine::World& world) { return AtHighQuality(world); }
bool BlurSettings::IsUiDynamicBlurEnabled(engine::World& world) { return AtHighQuality(world); }
bool BlurSettings::IsUiStaticBlurEnabled(engine::World& world) { return AtHighQuality(world); }

}  // namespace framework::image_effects
