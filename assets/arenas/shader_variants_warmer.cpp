/*
 * Reads the level at each call and warms one collection; a later change of level warms nothing
 * until the next call.
 */
#include "assets/arenas/shader_variants_warmer.h"

#include "assets/arenas/quality_wrapper.h"

namespace assets {

void QualityShaderVariantCollection::WarmUp(engine::World& world) const {
  switch (QualityWrapper::Level(world)) {
    case 1:
      Medium.WarmUp(world);
      break;
    case 2:
      High.WarmUp(world);
      break;
    default:
      Low.WarmUp(world);
      break;
  }
}

}  // namespace assets
