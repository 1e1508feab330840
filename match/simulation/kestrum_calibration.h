#pragma once

// The input constants of the calibration panel that player movement, the
// dash command and the match camera read; nothing changes them during a run.

namespace simulation {

class KestrumCalibration {
 public:
  static constexpr float MoveSpeed = 0.114f;
  // Per-step decay of the walking displacement near the target, and the
  // blend factor towards the new walking displacement.
  static constexpr float MoveInertia = 0.8f;
  // Per-step decay of the dash displacement.
  static constexpr float DashInertia = 0.92f;
  static constexpr float AutoMoveRatio = 1.8f;
  static constexpr float SmartDashRatio = 0.5f;
  static constexpr float CameraFOV = 45.0f;
};

}  // namespace simulation
