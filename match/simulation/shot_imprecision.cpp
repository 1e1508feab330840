/*
 * Turns a shot's velocity, distance and curve into a random offset, feeds that offset into the
 * ball's flight and shows its possible extent as a ring. The spreader computes the radius first,
 * then draws a point within it and keeps both in LastSpread. The interpolator takes such a point
 * in Setup, once the ball's velocity is a displacement per step, and Update then hands it out step
 * by step. The cue caches preview intersections and reads LastSpread.Radius at the local player's
 * shot event, so the spread has to be recorded before that event.
 */
#include "match/simulation/shot_imprecision.h"

#include <algorithm>
#include <cmath>

#include "match/simulation/ball.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/match_context.h"
#include "match/simulation/player.h"
#include "match/simulation/quick_shot.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

using engine::Vector3;

// Below this a horizontal displacement per step counts as none.
constexpr float kMinHorizontalDisplacement = 0.00001f;

float Horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Reads the tuning through the player's manager at each use, so changed values apply to the next
// calculation. The player must have a manager.
const tuning::CheatsMenu& CheatsOf(const Player& player) { return player.Manager()->Cheats(); }

}  // namespace

// ---- Spreader.

ShootPositionSpreader::ShootPositionSpreader(Player& source, Ball& ball, MatchContext& matchContext,
                                             QuickShotTriggerAggregator& quickShotTriggerAggregator)
    : _source(source),
      _ball(ball),
      _matchContext(matchContext),
      _quickShotTriggerAggregator(quickShotTriggerAggregator) {}

// The distance is taken from the ball's view position, as in the interpolator's Setup.
ShootPositionSpreader::ShootSpread ShootPositionSpreader::SpreadShot(Vector3 velocity, float curve) {
  if (!CheatsOf(_source).ImprecisionEnabled()) return {};
  return Spread(velocity, GameplayUtils::FindDistanceFromGoal(_source, _ball.viewPosition), curve);
}

// For callers that already know the distance. The ImprecisionEnabled switch is not consulted on
// this path.
ShootPositionSpreader::ShootSpread ShootPositionSpreader::FastSpreadShot(Vector3 velocity, float distanceFromGoal,
                                                                         float curve) {
  return Spread(velocity, distanceFromGoal, curve);
}

ShootPositionSpreader::ShootSpread ShootPositionSpreader::Spread(Vector3 velocity, float distance, float curve) {
  LastIntersectionDistance = distance;
  LastHorizontalVelocity = Horizontal(velocity);
  // The effective velocity depends on the match context and the player's active quick-shot
  // trigger. With a time shrink of 1.5, for example, 30 becomes 45, and the radius is based on
  // that value.
  const Vector3 effective = GameplayUtils::GetEffectiveVelocity(velocity, _matchContext,
                                                                _quickShotTriggerAggregator.GetActiveTrigger(_source));
  LastEffectiveHorizontalVelocity = Horizontal(effective);
  const float radius = CalculateMaxSpreadDistance(effective, distance, curve);
  LastSpread = {radius, CalculateSpreadPoint(effective, radius)};
  return LastSpread;
}

// Adds three independent parts. With production tuning, speed 32, distance 25 and curve 0.2 give
// 0.375 + 0.1 + 0.4 = 0.875. The first two are also recorded for display.
float ShootPositionSpreader::CalculateMaxSpreadDistance(Vector3 effectiveVelocity, float distance, float curve) {
  LastVelocityContribution = CalculateSizeIncrementByVelocity(effectiveVelocity);
  LastDistanceContribution = CalculateSizeIncrementByDistance(distance);
  return LastVelocityContribution + LastDistanceContribution + CalculateSizeIncrementByCurve(curve);
}

float ShootPositionSpreader::CalculateSizeIncrementByVelocity(Vector3 effectiveVelocity) const {
  const tuning::CheatsMenu& cheats = CheatsOf(_source);
  // Speed below the threshold counts as 0 instead of shrinking the disc. The 0.5 makes the
  // increment one of radius: with threshold 27 and 0.15 per unit, 30 gives 3 x 0.15 x 0.5 = 0.225.
  return std::max(0.0f, Horizontal(effectiveVelocity) - cheats.ImprecisionMinVelocity()) *
         cheats.ImprecisionSizeIncrementPerVelocityUnit() * 0.5f;
}

float ShootPositionSpreader::CalculateSizeIncrementByDistance(float distance) const {
  const tuning::CheatsMenu& cheats = CheatsOf(_source);
  // With threshold 21 and 0.05 per unit, 25 gives 4 x 0.05 x 0.5 = 0.1, and 20.9 gives 0.
  return std::max(0.0f, distance - cheats.ImprecisionMinDistance()) * cheats.ImprecisionSizeIncrementPerDistanceUnit() *
         0.5f;
}

float ShootPositionSpreader::CalculateSizeIncrementByCurve(float curve) const {
  const tuning::CheatsMenu& cheats = CheatsOf(_source);
  // The absolute value makes left and right curves equal: -0.5 with threshold 0 and 4 per unit
  // gives 1.
  return std::max(0.0f, std::fabs(curve) - cheats.ImprecisionMinCurve()) *
         cheats.ImprecisionSizeIncrementPerCurveUnit() * 0.5f;
}

Vector3 ShootPositionSpreader::CalculateSpreadPoint(Vector3 effectiveVelocity, float radius) {
  engine::Random& random = engine::Random::Of(_source.GetWorld());
  // Drawn along the radius, not by area: an even draw puts half the points inside half the radius,
  // a quarter of the disc. Distance comes before angle, and swapping the draws would change the
  // results of a given random sequence.
  const float r = random.Range(0.0f, radius);
  LastSpreadDistribution = r / radius;  // only displayed; not a number at radius 0
  const float angle = random.Range(0.0f, kSpreadAngleInDegrees);
  LastAngle = angle;
  const Vector3 up = Vector3::Up();
  const float squared = Vector3::Dot(effectiveVelocity, effectiveVelocity);
  // Removes from up its part along the shot, leaving a vector perpendicular to it: (0, 3, 4) gives
  // (0, 0.64, -0.48). A zero velocity uses plain up, which avoids dividing by zero.
  Vector3 n = squared > 0.0f ? up - effectiveVelocity * (Vector3::Dot(up, effectiveVelocity) / squared) : up;
  // The turn is about the world's z axis, so a shot along z keeps its offset at z 0.
  n = engine::Quaternion::AngleAxis(angle, Vector3::Forward()) * n;
  // A vertical shot has no plane to spread in.
  if (n.Magnitude() <= 0.0f) return Vector3::Zero();
  // The projection is shorter than 1 for a rising shot (0.8 in the example above), so it is
  // normalized to make the offset's length exactly r.
  return n.Normalized() * r;
}

// ---- Interpolator.

void ShootTrajectoryInterpolator::Setup(const Player& source, Vector3 spreadPoint) {
  // Cleared before the early returns, so that a kick without an offset does not continue the
  // previous one.
  _remainingInterpolation = 0.0f;
  _positionIncrementPerUpdate = Vector3::Zero();
  const float displacement = Horizontal(_ball.Velocity());
  if (displacement <= kMinHorizontalDisplacement) return;
  const float distance = GameplayUtils::FindDistanceFromGoal(source, _ball.viewPosition);
  // Distance / displacement is the number of steps to the far bound. At distance 30, displacement
  // 0.5 and factor 0.9 that is 54 steps' worth of inflated time.
  const float t = _ball.Manager()->Cheats().QuickShotTrajectoryInterpolation() * _matchContext.InflatedStepDuration() *
                  distance / displacement;
  // Written as a negation so that NaN is rejected too; a distance of 0 gives t = 0 and also stops
  // here, before the division.
  if (!(t > 0.0f) || !std::isfinite(t)) return;
  _remainingInterpolation = t;
  // A rate per inflated second, which Update multiplies by its step. The z part is dropped, so the
  // offset does not change the ball's progress along the pitch.
  _positionIncrementPerUpdate = Vector3(spreadPoint.x, spreadPoint.y, 0.0f) / t;
}

void ShootTrajectoryInterpolator::Update() {
  if (!_ball.Manager()->Cheats().ImprecisionEnabled() || _remainingInterpolation <= 0.0f) return;
  const float step = _matchContext.InflatedStepDuration();
  // The last step takes only what remains, so the shares add up to the whole offset and the
  // remainder ends at exactly 0.
  const float a = step > _remainingInterpolation ? _remainingInterpolation : step;
  const Vector3 delta = _positionIncrementPerUpdate * a;
  _ball.SetPosition(_ball.Position() + delta);
  // Height is kept in h as well as in the position, so both must receive the same share.
  _ball.h += delta.y;
  _remainingInterpolation -= a;
}

// ---- Visual cue.

void GameplayShootImprecisionCue::SetRadius(float radius) {
  GetTransform().SetLocalScale({2.0f * radius, 2.0f * radius, 1.0f});
}

ShootImprecisionVisualCue::ShootImprecisionVisualCue(KestrumManager& manager, const std::string& cueTemplate,
                                                     ShootPositionSpreader& spreader)
    : _manager(&manager), _spreader(spreader) {
  if (!cueTemplate.empty()) {
    _visualCue = manager.GetWorld().Instantiate<GameplayShootImprecisionCue>(cueTemplate, &manager.GetGameObject());
  }
  // Hidden before the hooks exist, so the ring stays inactive until a shot shows it.
  Hide();
  RegisterHooks();
}

ShootImprecisionVisualCue::~ShootImprecisionVisualCue() { CleanUp(); }

void ShootImprecisionVisualCue::RegisterHooks() {
  GameplayEventsExposer* events = _manager ? _manager->GetGameplayEventsExposer() : nullptr;
  if (!events) return;
  // The callbacks capture `this`, so the subscriptions are kept as members and released in
  // CleanUp.
  hidden_ = events->TrajectoryPreviewHidden.Subscribe([this] { Hide(); });
  goal_ = events->TrajectoryPreviewIntersectedGoal.Subscribe([this](const TrajectoryPreviewIntersectedGoalEvent& e) {
    CacheIntersection(e.IntersectionPoint, GameplayUtils::GetOpponentFieldDirection(*_manager->LocalPlayer()));
  });
  ground_ =
      events->TrajectoryPreviewIntersectedGround.Subscribe([this](const TrajectoryPreviewIntersectedGroundEvent& e) {
        // The upward normal marks a bounce; ShowAt recognises it and hides the ring.
        CacheIntersection(e.IntersectionPoint, Vector3::Up());
      });
  shot_ = events->PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& e) {
    // Uses whichever intersection was cached last. Neither hiding nor a shot clears it.
    if (_manager && e.Source == _manager->LocalPlayer()) ShowAt(_intersectionPosition, _intersectionNormal);
  });
}

void ShootImprecisionVisualCue::ShowAt(Vector3 point, Vector3 normal) {
  if (!_manager) return;
  const tuning::CheatsMenu& cheats = _manager->Cheats();
  if (!cheats.ImprecisionEnabled()) return;
  // A unit normal pointing up gives 1 and hides; a horizontal goal normal gives 0 and shows.
  if (std::fabs(Vector3::Dot(normal, Vector3::Up()) - 1.0f) < 0.00001f) {
    Hide();
    return;
  }
  float radius = _spreader.LastSpread.Radius;
  // The spread describes the ball's centre, so adding its radius covers the ball's edge too.
  if (cheats.EnableImprecisionVirtualRadius()) radius += Ball::Radius();
  LastRadius = radius;
  shownAt_ = CalculateCuePosition(point);
  shown_ = true;
  GameplayShootImprecisionCue* cue = _visualCue.Get();
  // LastRadius and the shown state are set above this check, so they hold even without a ring
  // object.
  if (!cue) return;
  engine::Transform& transform = cue->GetTransform();
  transform.SetPosition(shownAt_);
  transform.SetRotation(engine::Quaternion::LookRotation(normal));
  cue->SetRadius(radius);
  // Activated last, when position, rotation and size already belong to this shot.
  cue->GetGameObject().SetActive(true);
}

void ShootImprecisionVisualCue::Hide() {
  shown_ = false;
  if (GameplayShootImprecisionCue* cue = _visualCue.Get()) cue->GetGameObject().SetActive(false);
}

Vector3 ShootImprecisionVisualCue::CalculateCuePosition(Vector3 point) const {
  const Vector3 far = GameplayUtils::GetOpponentFieldFarthestBounds(*_manager->LocalPlayer());
  // Keeps the crossing's x, lifts y by the ball's radius and replaces z with the far bound,
  // whatever z the preview reported.
  return {point.x, point.y + Ball::Radius(), far.z};
}

void ShootImprecisionVisualCue::CacheIntersection(Vector3 point, Vector3 normal) {
  _intersectionPosition = point;
  _intersectionNormal = normal;
}

// May run more than once, as the destructor calls it again: the ring reference is empty by then
// and the subscriptions are already released.
void ShootImprecisionVisualCue::CleanUp() {
  if (GameplayShootImprecisionCue* cue = _visualCue.Get()) cue->GetWorld().Destroy(&cue->GetGameObject());
  _visualCue.Reset();
  hidden_ = {};
  goal_ = {};
  ground_ = {};
  shot_ = {};
}

}  // namespace simulation
