/*
 * Finds the guide beside it once in Start, then rewrites the object's local position from the
 * matching pair of tuning values in each Update.
 */
#include "match/front_end/camera/kestrum_camera_guide.h"

#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace front_end {

void KestrumCameraGuide::Start() {
  // The lookup happens once, so an anchor or target added to the object after Start is not
  // noticed.
  anchor = engine::Weak<CameramanAnchor>(GetComponent<CameramanAnchor>());
  target = engine::Weak<CameramanTarget>(GetComponent<CameramanTarget>());
}

void KestrumCameraGuide::Update() {
  const tuning::CheatsPreferences& prefs = tuning::CheatsMenuOf(GetWorld()).Preferences();
  float height = 0.0f;
  float offset = 0.0f;
  if (anchor) {
    height = isAttack ? prefs.CameraPositionHeightAttack() : prefs.CameraPositionHeightDefense();
    offset = isAttack ? prefs.CameraPositionOffsetAttack() : prefs.CameraPositionOffsetDefense();
  } else if (target) {
    height = isAttack ? prefs.CameraTargetHeightAttack() : prefs.CameraTargetHeightDefense();
    offset = isAttack ? prefs.CameraTargetOffsetAttack() : prefs.CameraTargetOffsetDefense();
  } else {
    return;
  }
  const float d = invertZ ? -1.0f : 1.0f;
  // x is written as 0 every time, so a sideways shift has to come from the parent.
  GetTransform().SetLocalPosition({0.0f, height, offset * d});
}

}  // namespace front_end
