#include "match/simulation/shoot_utils.h"

#include <algorithm>
#include <cmath>

#include "match/tuning/cheats_menu.h"

namespace simulation {
namespace {

using engine::Vector3;

constexpr float kDegreesToRadians = 0.017453292f;
// The bot's highest launch angle, radians.
constexpr float kMaxBotLaunchAngle = 0.8f;

// Launch speeds of a ballistic flight over `range` lasting `flightTime`.
struct Launch {
  float speed = 0.0f;       // total
  float horizontal = 0.0f;  // v cos(theta)
  float vertical = 0.0f;    // v sin(theta)
  float angle = 0.0f;       // radians
};

Launch Ballistic(float range, float flightTime, float g) {
  Launch launch;
  if (flightTime <= 0.0f) return launch;  // no flight: no speed
  if (range <= 0.0f) {
    // Straight up and back down in flightTime.
    launch.vertical = launch.speed = g * flightTime / 2.0f;
    launch.angle = 1.5707964f;
    return launch;
  }
  launch.angle = std::atan(g * flightTime * flightTime / (2.0f * range));
  launch.speed = range / (flightTime * std::cos(launch.angle));
  launch.horizontal = launch.speed * std::cos(launch.angle);
  launch.vertical = launch.speed * std::sin(launch.angle);
  return launch;
}

// The horizontal speed that makes the total speed `cap` with `vertical`
// kept; 0 when the vertical speed alone exceeds the cap.
float HorizontalUnderCap(float cap, float vertical) {
  return std::sqrt(std::max(0.0f, cap * cap - vertical * vertical));
}

}  // namespace

Vector3 ShootUtils::CalculateKickVectorD(const tuning::CheatsMenu& cheats, float length, float time, Vector3 direction,
                                         float curve, float& h, KickReadout* readout) {
  const float range = length * cheats.ModeD_KL();
  const float flight_time = time * cheats.ModeD_KT();
  const Launch launch = Ballistic(range, flight_time, std::fabs(cheats.BallGravity()));
  const float cap = cheats.ModeD_Velocity_OutMax();
  float s = launch.horizontal;
  float vy = launch.vertical;
  switch (cheats.InputDMode()) {
    case tuning::InputDType::Version2:
      // The horizontal speed is capped; s x vy, and so the range, stays.
      if (launch.horizontal > cap && cap > 0.0f) {
        vy = launch.vertical * launch.horizontal / cap;
        s = cap;
      }
      break;
    case tuning::InputDType::Version1:
      if (launch.speed > cap) s = HorizontalUnderCap(cap, vy);
      break;
    default:
      break;
  }
  const float phi = -(curve * cheats.CurveInputModifier()) * kDegreesToRadians;
  const float cos_p = std::cos(phi);
  const float sin_p = std::sin(phi);
  const float dx = direction.x * cos_p + direction.z * sin_p;
  const float dz = direction.z * cos_p - direction.x * sin_p;
  h = vy;
  if (readout) *readout = {launch.speed, s, vy, range, flight_time};
  return {s * dx, vy, s * dz};
}

Vector3 ShootUtils::CalculateShootFromInput(const tuning::CheatsMenu& cheats, const KickInfo& info) {
  const Launch launch =
      Ballistic(info.length * cheats.ModeD_KL(), info.time * cheats.ModeD_KT(), std::fabs(cheats.BallGravity()));
  const float cap = cheats.ModeD_Velocity_OutMax();
  const float angle = std::min(launch.angle, kMaxBotLaunchAngle);
  const float vy = launch.speed * std::sin(angle);
  const float s = launch.speed > cap ? HorizontalUnderCap(cap, vy) : launch.speed * std::cos(angle);
  return {s * info.direction.x, vy, s * info.direction.z};
}

bool ShootUtils::IsSwipingBackwards(const tuning::CheatsMenu& cheats, const KickInfo& info, bool isPlayer0) {
  const float along = isPlayer0 ? info.direction.z : -info.direction.z;
  return along < cheats.MinDotToAllowKick();
}

}  // namespace simulation
