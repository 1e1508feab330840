/*
 * Applies one boolean to the wall's shader and to both fences in a single pass; an unset material
 * or fence is skipped.
 */
#include "assets/effects/update_behind_the_wall.h"

#include "platform/engine/transform.h"

namespace effects {

void UpdateBehindTheWall::UpdateState(bool useFence) {
  enabled_ = useFence;
  if (backWallMaterial) backWallMaterial->SetShader(useFence ? collapseShader : wallShader);
  const float y = useFence ? settings.yPosition.y : settings.yPosition.x;
  const float scale = useFence ? settings.yScale.y : settings.yScale.x;
  for (engine::Transform* fence : {fenceLeft, fenceRight}) {
    if (!fence) continue;
    // Read, change y, write back: x and z survive.
    engine::Vector3 p = fence->LocalPosition();
    p.y = y;
    fence->SetLocalPosition(p);
    engine::Vector3 s = fence->LocalScale();
    s.y = scale;
    fence->SetLocalScale(s);
  }
}

}  // namespace effects
