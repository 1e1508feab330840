/*
 * Start records the rest rotation, and Tremble runs a punch whose completion callback starts the
 * turn back to it.
 */
#include "match/front_end/presentation/wall_tremble.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_shortcuts.h"

namespace front_end {

void WallTremble::Start() { originalRotation = GetTransform().LocalEulerAngles(); }

// Must follow Start, or the return goes to the zero rotation. The callbacks capture the transform
// by reference, so the punch is linked to the wall's object.
void WallTremble::Tremble() {
  engine::Transform& t = GetTransform();
  ui::TweenPunch(
      GetWorld(), [&t] { return t.LocalEulerAngles(); }, [&t](engine::Vector3 v) { t.SetLocalEulerAngles(v); },
      trembleForce, trembleDuration, kVibrato, 1.0f)
      .SetTarget(&t)
      .SetLink(GetGameObject())
      .OnComplete([this, &t] { ui::TweenLocalRotation(t, originalRotation, kReturnSeconds, ui::RotateMode::kFast); });
}

}  // namespace front_end
