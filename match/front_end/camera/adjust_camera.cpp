/*
 * Each frame centres the Cameraman's zoom limits on the current calibration value, so the default
 * of 45 gives 35 to 55.
 */
#include "match/front_end/camera/adjust_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"

namespace front_end {

void AdjustCamera::Start() { _camera = GetComponent<engine::Camera>(); }

void AdjustCamera::Update() {
  if (_cameraman == nullptr) return;
  const float cameraFov = cameraFov_ ? cameraFov_() : kDefaultCameraFov;
  _cameraman->baseFov = cameraFov;
  _cameraman->minFov = cameraFov - 10.0f;
  _cameraman->maxFov = cameraFov + 10.0f;
}

}  // namespace front_end
