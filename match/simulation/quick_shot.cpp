/*
 * Decides whether a player's shot counts as quick and, once one flies, drives the match's time
 * shrink from step to step. The two triggers keep their state differently: the counter attack
 * works everything out when asked, while the forward run is tracked in Update and only read when
 * asked. A trigger's fill is therefore current only after GetActiveTrigger has asked it.
 * QuickShooter always writes TimeShrink as base plus a share of the bonus and never adds to the
 * old value, so steps cannot accumulate error in it.
 */
#include "match/simulation/quick_shot.h"

#include <algorithm>
#include <cmath>

#include "match/front_end/presentation/gradient_utils.h"
#include "match/simulation/ball.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/match_context.h"
#include "match/simulation/player.h"
#include "match/tuning/cheats_menu.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

float Now(const engine::Component& component) { return component.GetWorld().GetTime().GameTime(); }

}  // namespace

// ---- Counter attack.

bool CounterAttackQuickShotTrigger::CanPerformAction(const Player& source) {
  const float limit = source.Manager()->Cheats().CounterAttackMaxTimeToQuickShot();
  const float elapsed = Now(_ball) - source.ballPossessionStartTime;
  // Falls from 1 to 0 over the limit: with a limit of 1 s, 0.25 s after the pick-up gives 0.75. A
  // limit of zero or less gives 0 without dividing. The ratio is refreshed even when the answer
  // below is false.
  _remainingCounterAttackRatio = limit > 0.0f ? 1.0f - std::clamp(elapsed / limit, 0.0f, 1.0f) : 0.0f;
  const int32_t flags = _ball.FlightInteractions();
  return elapsed <= limit && (DidPlayerFetchBallInTheAir(flags) || DidPlayerFetchBallOnGround(flags));
}

float CounterAttackQuickShotTrigger::GetTimeShrinkBonus() const {
  return _ball.Manager()->Cheats().CounterAttackQuickShotTimeShrinkBonus();
}

bool CounterAttackQuickShotTrigger::DidPlayerFetchBallOnGround(int32_t flags) {
  // Compares the whole set instead of testing bits, so one extra contact, such as a wall, makes it
  // false.
  return flags == (Ball::Ground | Ball::PlayerFetchOnGround);
}

bool CounterAttackQuickShotTrigger::DidPlayerFetchBallInTheAir(int32_t flags) {
  return flags == Ball::PlayerFetchOnGround;
}

// ---- Move forward.

bool MoveForwardQuickShotTrigger::IsMovingForward() const {
  if (_targetPlayer.IsIdle()) return false;
  const engine::Vector3 v = _targetPlayer.Velocity();
  // A zero velocity has no direction to normalize.
  if (v.Magnitude() <= 0.0f) return false;
  return engine::Vector3::Dot(GameplayUtils::GetOpponentFieldDirection(_targetPlayer), v.Normalized()) >
         _manager.Cheats().MoveForwardQuickShotMinDotToConsiderForward();
}

void MoveForwardQuickShotTrigger::Update(float) {
  if (_targetPlayer.hasBall() && IsMovingForward()) {
    // Stamped only on the first step of a run; stamping every step would keep the elapsed time at
    // zero. A single step without the ball or off course restarts the whole wait.
    if (!_isMovingForward) _forwardMoveStartTime = Now(_manager);
    _isMovingForward = true;
    return;
  }
  _isMovingForward = false;
  _forwardMoveStartTime = std::numeric_limits<float>::max();
}

bool MoveForwardQuickShotTrigger::CanPerformAction(const Player&) {
  return _isMovingForward &&
         Now(_manager) - _forwardMoveStartTime >= _manager.Cheats().MoveForwardQuickShotMinMovementTime();
}

float MoveForwardQuickShotTrigger::GetTimeShrinkBonus() const {
  return _manager.Cheats().MoveForwardQuickShotTimeShrinkBonus();
}

// ---- Aggregator and ring.

void QuickShotTriggerAggregator::Update(float step) {
  for (const auto& trigger : _triggers) trigger->Update(step);
}

IQuickShotTrigger* QuickShotTriggerAggregator::GetActiveTrigger(const Player& source) {
  for (const auto& trigger : _triggers) {
    // List order is precedence. Later triggers are not asked, and the returned pointer stays owned
    // by the list.
    if (trigger->CanPerformAction(source)) return trigger.get();
  }
  return nullptr;
}

void QuickShotVisualCueDisplayer::Update(float) {
  IQuickShotTrigger* trigger = _targetPlayer.hasBall() ? _triggers.GetActiveTrigger(_targetPlayer) : nullptr;
  if (trigger) {
    _targetPlayer.UpdateQuickShotCountdown(QuickShotTint, trigger->GetFillAmount());
  } else {
    _targetPlayer.HideQuickShotCountdown();
  }
}

// ---- Quick shooter.

QuickShooter::QuickShooter(MatchContext& matchContext, const tuning::CheatsMenu& cheats, engine::TrailRenderer* trail,
                           float fixedStepSeconds)
    : _matchContext(matchContext), cheats_(cheats), _trail(trail), fixedStepSeconds_(fixedStepSeconds) {}

void QuickShooter::ShowTint(const engine::Gradient& tint) {
  if (_trail) _trail->SetColorGradient(tint);
}

void QuickShooter::Reset() {
  _velocityDecay = 1.0f;
  _isQuickShooting = false;
  // Counted in steps, not seconds. TimeShrink is left alone here, so callers have to set it
  // themselves.
  _velocityDecayStartDelay = static_cast<float>(cheats_.CounterAttackQuickShotDecayStartDelayTicks());
  ShowTint(DefaultTrailTint);
}

void QuickShooter::Start(float timeShrink) {
  Reset();
  _isQuickShooting = true;
  _timeShrink = timeShrink;
  _matchContext.TimeShrink = timeShrink + TimeShrinkBonus;
}

void QuickShooter::Update() {
  if (!_isQuickShooting) return;
  _velocityDecayStartDelay -= 1.0f;
  // With a delay of 15, the 15th update brings it to 0 and still holds; the 16th makes it -1 and
  // takes off the first share.
  const float d = _velocityDecayStartDelay < 0.0f
                      ? _velocityDecay - fixedStepSeconds_ * cheats_.CounterAttackQuickShotTimeShrinkDecay()
                      : _velocityDecay;
  if (d <= 0.0f) {
    CompleteQuickShot();
    return;
  }
  _velocityDecay = d;
  _matchContext.TimeShrink = _timeShrink + d * TimeShrinkBonus;
  // The blend runs opposite to the bonus: at d = 0.25 the trail is three quarters of the way to
  // the default tint.
  front_end::GradientUtils::Lerp(_currentTrailTint, QuickShotTrailTint, DefaultTrailTint, 1.0f - d);
  ShowTint(_currentTrailTint);
}

void QuickShooter::CompleteQuickShot() {
  _matchContext.TimeShrink = _timeShrink;
  _isQuickShooting = false;
  ShowTint(DefaultTrailTint);
}

void QuickShooter::SaveState() {
  // Filled by position, so the order must follow the fields of State.
  _state = {_velocityDecayStartDelay, _velocityDecay,           _isQuickShooting,
            TimeShrinkBonus,          _matchContext.TimeShrink, _timeShrink};
}

void QuickShooter::RestoreState() {
  _velocityDecayStartDelay = _state.VelocityDecayStartDelay;
  _velocityDecay = _state.VelocityDecay;
  _isQuickShooting = _state.IsQuickShooting;
  TimeShrinkBonus = _state.TimeShrinkBonus;
  _matchContext.TimeShrink = _state.OriginalTimeShrink;
  _timeShrink = _state.BaseTimeShrink;
}

void QuickShooter::StartFakeSimulation(float timeShrink, float bonus) {
  // Must come first, since the next two lines overwrite saved values. There is one slot, so
  // previews cannot be nested.
  SaveState();
  TimeShrinkBonus = bonus;
  Start(timeShrink);
}

void QuickShooter::StopFakeSimulation() {
  // Reset before RestoreState; the other way round it would wipe the restored hold, decay and
  // running flag.
  Reset();
  RestoreState();
}

}  // namespace simulation
