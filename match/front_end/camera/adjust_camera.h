#pragma once

// AdjustCamera ties a Cameraman's field-of-view limits to the calibration
// field of view each frame: base = CameraFOV, limits CameraFOV ± 10. The
// calibration value comes from an injected source (45 without one), as the
// calibration lives in the simulation, which the front end does not
// include. Frame-loop only.

#include <functional>

#include "match/front_end/camera/cameraman.h"

namespace front_end {

class AdjustCamera final : public engine::Component {
 public:
  static constexpr float kDefaultCameraFov = 45.0f;

  void SetCameraFovSource(std::function<float()> source) { cameraFov_ = std::move(source); }

  engine::Camera* _camera = nullptr;
  Cameraman* _cameraman = nullptr;
  float fov = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::function<float()> cameraFov_;
};

}  // namespace front_end
