#pragma once

// The records the match's events carry to their listeners: a kick as the
// ball saw it, the kick completed with the swipe that made it, a goal, a ball
// shot out, and where the aiming preview met the goal or the ground. Plain
// values; `Source` points at the match's player entity (a type of the match
// simulation, only named here), which outlives the event.

#include <cstdint>

#include "match/front_end/input/soccer_input_module.h"
#include "platform/engine/vector.h"

namespace simulation {
class Player;
}

namespace front_end {

// What the ball raises at the end of every kick: the kick as passed in.
struct PlayerShotBasicEvent {
  simulation::Player* Source = nullptr;
  engine::Vector3 ShootVelocity;
  float Curve = 0.0f;
};

struct PlayerShotCompleteEvent {
  simulation::Player* Source = nullptr;
  engine::Vector3 ShootVelocity;
  float Curve = 0.0f;
  KickInfo ShootMetrics;
};

// `Source` is the player whose goal the ball entered: the conceding player.
struct PlayerScoredGoalEvent {
  simulation::Player* Source = nullptr;
  KickInfo ShootMetrics;
};

// `Source` is the player charged with putting the ball out.
struct PlayerShotOutBallEvent {
  simulation::Player* Source = nullptr;
  KickInfo ShootMetrics;
};

struct TrajectoryPreviewIntersectedGoalEvent {
  engine::Vector3 IntersectionPoint;
  engine::Vector3 ShootVelocity;
  float Curve = 0.0f;
};

struct TrajectoryPreviewIntersectedGroundEvent {
  engine::Vector3 IntersectionPoint;
  int32_t IntersectionCount = 0;  // from 1 along the preview
  engine::Vector3 ShootVelocity;
  float Curve = 0.0f;
};

}  // namespace front_end
