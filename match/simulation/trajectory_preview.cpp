/*
 * Simulates a kick sample by sample and hands the resulting points to line renderers. Show borrows
 * the ball's quick shooter and the match's time shrink for the simulation, so it saves the shooter
 * first, runs the samples with their ground and goal events, and restores it before drawing.
 * ShowDebug is a simpler run with a fixed step that touches neither and raises no events. Both
 * take their sample limit and height step from the same helpers.
 */
#include "match/simulation/trajectory_preview.h"

#include <algorithm>
#include <cmath>

#include "match/simulation/ball.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "match/simulation/quick_shot.h"
#include "match/simulation/special_power_shot.h"
#include "platform/engine/line_renderer.h"

namespace simulation {
namespace {

using engine::Vector3;

constexpr float kDegreesToRadians = 0.017453292f;
// Share of the start curve below which the curve ends, as in the ball.
constexpr float kCurveEndShare = 0.2f;
// A fall faster than 0.05 rebounds at half its speed, so -2 becomes 1; a slower one, such as
// -0.04, ends at 0 and the ball stops bouncing.
constexpr float kMinBounceSpeed = -0.05f;
constexpr float kBounceKeep = -0.5f;

// min(150, trunc(distance / |step|)); 150 without forward motion.
int SampleLimit(float maxDistance, float forwardPerSample) {
  const float along = std::fabs(forwardPerSample);
  if (along == 0.0f) return TrajectoryPreview::kMaxSamples;
  const float samples = maxDistance / along;
  // Written as a negation so that NaN also ends in the maximum. Large values leave here too,
  // before the cast to int, which is undefined for a float that does not fit.
  if (!(samples < static_cast<float>(TrajectoryPreview::kMaxSamples))) return TrajectoryPreview::kMaxSamples;
  return std::max(0, static_cast<int>(samples));
}

// Semi-implicit height step with the ball's bounce; true on a ground touch.
bool StepHeight(float& z, float& w, float g, float dt) {
  // The speed changes first and the height then uses the new speed; swapping the two lines would
  // give a different arc.
  w += g * dt;
  z += w * dt;
  if (z >= 0.0f) return false;
  z = 0.0f;
  w = w < kMinBounceSpeed ? kBounceKeep * w : 0.0f;
  return true;
}

void Fill(engine::LineRenderer* line, const std::vector<Vector3>& points) {
  if (line) line->SetPositions(points);
}

}  // namespace

bool TrajectoryPreview::Show(KestrumManager& manager, Vector3 kick, float curve, Vector3 start) {
  Player& local = *manager.LocalPlayer();
  const tuning::CheatsMenu& cheats = manager.Cheats();
  // A refusal leaves the points of an earlier preview in place; Hide is what clears them.
  if (!local.hasBall() || !cheats.TrajectoryPreview()) return false;
  MatchContext& context = manager.Context();
  Ball& ball = *manager.ball;
  QuickShooter& shooter = *ball.GetQuickShooter();
  const float attack = GameplayUtils::GetGameplayStatsForLocalPlayer(manager.GetWorld(), manager.MatchData()).Attack();

  float maxCurve = cheats.MaxCurvature();
  float multiplier = 1.0f;
  float spTimeShrink = context.TimeShrink;
  const ISpecialPowerShot& power = manager.GetSpecialPowerShot();
  const bool powered = power.IsActivatedForLocalPlayer();
  if (powered) {
    spTimeShrink = power.GetLocalPlayerTimeShrink();
    maxCurve = power.GetLocalPlayerMaxCurvature();
    multiplier = power.GetLocalPlayerCurveMultiplier();
  }

  // Has to come before the bonus is overwritten and the shooter started, or the state of a running
  // quick shot would be lost.
  shooter.SaveState();
  shooter.TimeShrinkBonus = GameplayUtils::GetQuickShotTimeShrinkBonus(
      manager.LocalPlayerQuickShotTriggerAggregator().GetActiveTrigger(local));
  shooter.Start(attack);
  // Written after Start, so that the power shot's own shrink is in force when the displacement is
  // computed below.
  if (powered) context.TimeShrink = spTimeShrink;

  // A displacement per sample, not a speed. Its y takes no part in the height, which w and z carry
  // separately.
  Vector3 u = kick * (context.InflatedStepDuration() * context.TimeShrink);
  // The multiplier acts before the clamp, so a power shot cannot bend beyond its own maximum. With
  // a maximum of 0.25, 30 degrees (about 0.524) becomes 0.25 and the curve ends below 0.05.
  const float c0 = std::clamp(curve * kDegreesToRadians * multiplier, -maxCurve, maxCurve);
  const float threshold = std::fabs(kCurveEndShare * c0);
  const int limit = SampleLimit(cheats.MaxTrajectoryDistance(), u.z);
  const bool attacksPlusZ = &local == manager.player0;
  const float goalLine = attacksPlusZ ? manager.Player1FieldSafeMaxBounds().z : manager.Player0FieldSafeMinBounds().z;

  // More slots than the largest sample limit, so the indexed writes in the loop stay in range; the
  // unused tail is cut off afterwards.
  path_.assign(kPointSlots, Vector3::Zero());
  shadow_.assign(kPointSlots, Vector3::Zero());
  Vector3 p = start;
  float c = c0;
  float w = kick.y;
  float z = 0.0f;
  int32_t touches = 0;
  const float g = cheats.BallGravity();
  int drawn = limit;
  for (int i = 0; i < limit; ++i) {
    // Read again for each sample, because the shooter's update in the loop can change the time
    // factor.
    const float dt = context.InflatedStepDuration();
    path_[i] = p;
    shadow_[i] = {p.x, 0.0f, p.z};
    const float turn = c * dt;
    const float next = std::fabs(c) < threshold ? 0.0f : c - turn;
    const float cos_t = std::cos(turn);
    const float sin_t = std::sin(turn);
    // Turns the displacement around the vertical axis without changing its length; a positive turn
    // bends a +z shot towards +x.
    u = {u.x * cos_t + u.z * sin_t, u.y, u.z * cos_t - u.x * sin_t};
    p.x += u.x;
    p.z += u.z;
    p.y = z + Ball::Radius();
    if (StepHeight(z, w, g, dt)) {
      manager.OnTrajectoryPreviewReachedGround(TrajectoryPreviewIntersectedGroundEvent{p, ++touches, kick, c0});
    }
    if (ball.QuickShotActive) shooter.Update();
    if (attacksPlusZ ? p.z > goalLine : p.z < goalLine) {
      manager.OnTrajectoryPreviewReachedGoal(TrajectoryPreviewIntersectedGoalEvent{p, kick, c0});
      // Keeps points 0 to i - 1; the position past the line goes into the event and is not drawn.
      drawn = i;
      break;
    }
    c = next;
  }
  path_.resize(drawn);
  shadow_.resize(drawn);
  shooter.Reset();
  // Comes after Reset, so that the saved state is the one that remains.
  shooter.RestoreState();
  Draw();
  return true;
}

bool TrajectoryPreview::ShowDebug(KestrumManager& manager, Vector3 kick, Vector3 start, Vector3 blueMin,
                                  Vector3 redMax) {
  Player& local = *manager.LocalPlayer();
  const tuning::CheatsMenu& cheats = manager.Cheats();
  if (!local.hasBall() || !cheats.TrajectoryPreview()) return false;
  const float dt = cheats.StepDurationConfig();
  const int limit = SampleLimit(cheats.MaxTrajectoryDistance(), dt * kick.z);
  const bool attacksPlusZ = &local == manager.player0;
  Vector3 p = start;
  p.y = Ball::Radius();
  float w = kick.y;
  float z = 0.0f;
  debugPath_.clear();
  for (int i = 0; i < limit; ++i) {
    p.x += dt * kick.x;
    p.z += dt * kick.z;
    p.y = z;
    StepHeight(z, w, cheats.BallGravity(), dt);
    // Tested before the point is stored, so nothing past the line is drawn. The start is not
    // stored either: the first point is one step along.
    if (attacksPlusZ ? p.z > redMax.z : p.z < blueMin.z) break;
    debugPath_.push_back(p);
  }
  Fill(lines_.bestPathDebug, debugPath_);
  return true;
}

void TrajectoryPreview::Hide() {
  path_.clear();
  shadow_.clear();
  debugPath_.clear();
  Draw();
  Fill(lines_.bestPathDebug, debugPath_);
}

void TrajectoryPreview::Draw() {
  Fill(lines_.bestPath, path_);
  Fill(lines_.shadow, shadow_);
}

}  // namespace simulation
