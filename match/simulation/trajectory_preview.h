#pragma once

// TrajectoryPreview draws, on the shooting player's own client, where the
// ball would fly: the best path and its shadow, sampled with the ball's own
// per-step curve decay, height and bounce and the quick shooter's time
// acceleration, until the path crosses the opponent's goal line or a sample
// limit (at most 150). On the way it reports every touch of the ground
// (numbered from 1) and the goal-line crossing through the manager. The
// ball's quick shooter and the match's time shrink are left exactly as they
// were. The samples follow the preview's own time factors, which differ from
// the real flight's (the displacement per sample is kick x step x shrink^2
// and the height advances with the match's time shrink): the preview is a
// hint of the shot, not its replay. Nothing of it is sent. Frame-loop only.

#include <vector>

#include "platform/engine/vector.h"

namespace engine {
class LineRenderer;
}

namespace simulation {

class KestrumManager;

class TrajectoryPreview {
 public:
  static constexpr int kMaxSamples = 150;
  static constexpr int kPointSlots = 180;

  // The polylines of the host's scene; each may be null.
  struct Lines {
    engine::LineRenderer* bestPath = nullptr;
    engine::LineRenderer* shadow = nullptr;
    engine::LineRenderer* bestPathDebug = nullptr;
  };

  void SetLines(const Lines& lines) { lines_ = lines; }

  // Simulates and draws the kick (units per second, `curve` in degrees) from
  // `start`. False, drawing nothing, when the local player does not hold the
  // ball or the preview is switched off.
  bool Show(KestrumManager& manager, engine::Vector3 kick, float curve, engine::Vector3 start);
  // The kick without curve or time shrink on the debug path; stops past
  // `redMax`.z (player 0) or below `blueMin`.z (player 1).
  bool ShowDebug(KestrumManager& manager, engine::Vector3 kick, engine::Vector3 start, engine::Vector3 blueMin,
                 engine::Vector3 redMax);
  // Empties every path.
  void Hide();

  const std::vector<engine::Vector3>& Path() const { return path_; }
  const std::vector<engine::Vector3>& Shadow() const { return shadow_; }
  const std::vector<engine::Vector3>& DebugPath() const { return debugPath_; }

 private:
  void Draw();

  Lines lines_;
  std::vector<engine::Vector3> path_;
  std::vector<engine::Vector3> shadow_;
  std::vector<engine::Vector3> debugPath_;
};

}  // namespace simulation
