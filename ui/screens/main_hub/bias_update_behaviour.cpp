/*
 * Each frame either waits out a pause or moves the camera's heading bias one step along the
 * current direction.
 */
#include "ui/screens/main_hub/bias_update_behaviour.h"

#include "platform/engine/world.h"

namespace main_hub {

void BiasUpdateBehaviour::Update() {
  const float dt = GetWorld().GetTime().DeltaTime();
  if (_pause) {
    _pauseCount += dt;
    if (_pauseCount > _pauseTime) {
      _pauseCount = 0.0f;
      _pause = false;
    }
    return;
  }
  ui::VirtualCamera* camera = _virtualCamera.Get();
  if (!camera) return;
  float bias = camera->HeadingBias();
  // Checking the direction too stops a bias still past the limit from turning again on its way
  // back.
  if (bias > _maxBias && _lastIncr > 0.0f) {
    _pause = true;
    _lastIncr = -kIncrement;
  } else if (bias < -_maxBias && _lastIncr < 0.0f) {
    _pause = true;
    _lastIncr = kIncrement;
  }
  bias += _lastIncr * dt * _curve.Evaluate(bias / kCurveScaleDegrees);
  camera->SetHeadingBias(bias);
}

}  // namespace main_hub
