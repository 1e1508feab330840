/*
 * Runs the ball's flight, from a kick through curve, bounces and wall contacts to a goal or an
 * out. Kick sets the motion, OnFixedUpdate changes it at each step, and LateUpdate shows the
 * result at viewPosition. Contacts reported by the visual ball reflect the velocity, and CheckGoal
 * decides whether they end the play. SendSync then locks the ball, which keeps it still until the
 * lock is released, as ApplyState does. Awake and then Initialize must run before a kick or a
 * step, because both use the settings, manager and match context stored there.
 */
#include "match/simulation/ball.h"

#include <algorithm>
#include <cmath>

#include "match/simulation/barrier.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/physics_utils.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/world.h"
#include "platform/native/vibration.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/animation_player.h"

namespace simulation {
namespace {

using engine::Vector3;

// A curve below this share of the kick's curve ends.
constexpr float kCurveEndShare = 0.2f;
// A landing slower than this stays on the ground.
constexpr float kMinBounceSpeed = -0.05f;
// Negative to turn the fall into a rise, and half the speed is lost: -4 becomes 2.
constexpr float kBounceKeep = -0.5f;
// Half the goal mouth's width: there the ball may go one unit deeper.
constexpr float kGoalMouthHalfWidth = 3.0f;
constexpr float kGoalMouthDepth = 1.0f;
// A wall whose average normal is this close to the long axis is a back wall.
constexpr float kBackWallTolerance = 0.1f;

// Zero has a sign of its own here, so it matches neither direction.
float Sign(float v) { return v < 0.0f ? -1.0f : (v > 0.0f ? 1.0f : 0.0f); }

}  // namespace

void Ball::Awake() {
  cheats_ = &tuning::CheatsMenuOf(GetWorld());
  // The settings now refer to this ball, so OnDestroy has to remove the hook; hooked_ records that
  // there is one to remove.
  cheats_->InjectHooks(static_cast<tuning::IBallHooks&>(*this));
  hooked_ = true;
  if (refs_.visualBallCollider) _ballVisualLayer = refs_.visualBallCollider->GetGameObject().Layer();
  if (refs_.visualBallPhysics) {
    // The handler captures this, so the subscription is kept in a member and dropped in OnDestroy.
    collision_subscription_ = refs_.visualBallPhysics->CollisionEnter().Subscribe(
        [this](const physics::Collision& collision) { OnVisualBallCollision(collision); });
    trigger_subscription_ = refs_.visualBallPhysics->TriggerEnter().Subscribe(
        [this](physics::Collider& other) { OnVisualBallTrigger(other); });
  }
}

void Ball::Start() {
  goalVfx_ = refs_.vfxGoal;
  if (refs_.vfxGoal && refs_.vfxGoal->GetTransform().Parent()) {
    refs_.vfxGoal->GetTransform().SetParent(nullptr);
    // Without a parent the effect no longer goes away together with one, so this flag makes
    // OnDestroy remove it.
    goalVfxDetached_ = true;
  }
}

void Ball::OnDestroy() {
  if (ui::ParticleSystem* vfx = goalVfx_.Get(); vfx && goalVfxDetached_) GetWorld().Destroy(&vfx->GetGameObject());
  if (hooked_) cheats_->RemoveHooks(static_cast<tuning::IBallHooks&>(*this));
  hooked_ = false;
  collision_subscription_ = {};
  trigger_subscription_ = {};
}

void Ball::Initialize(KestrumManager& manager, MatchContext& matchContext) {
  _manager = &manager;
  _matchContext = &matchContext;
  Entity::Initialize(Vector3::Zero());
  gravity = cheats_->BallGravity();
  quickShooter_ =
      std::make_unique<QuickShooter>(matchContext, *cheats_, refs_.trail, GetWorld().GetTime().FixedDeltaTime());
  quickShooter_->DefaultTrailTint = refs_.defaultTrailTint;
  quickShooter_->QuickShotTrailTint = refs_.quickShotTrailTint;
  interpolator_ = std::make_unique<ShootTrajectoryInterpolator>(matchContext, *this);
}

void Ball::Kick(Vector3 position, Vector3 kick, float kickCurve, float vertical, bool apply, Player& source,
                bool quickShot, float quickShotTimeShrinkBonus, Vector3 shootSpread, float maxCurve,
                float curveMultiplier, float timeShrink, float wallReflectionBoost, bool isSpecialPowerActive) {
  isSpecialPowerShot_ = isSpecialPowerActive;
  // A kick by anyone but the local player counts as the opponent's.
  if (&source != _manager->LocalPlayer()) _manager->GetSpecialPowerShot().NotifyOpponentShooting();
  lastKick = &source;
  _wallReflectionBoost = wallReflectionBoost;
  const SoccerGameplayStats stats = GameplayUtils::GetGameplayStatsForPlayer(_manager->MatchData(), source);
  // The wider limit wins and applies to both directions. With limits 4 and 5, a kick curve of 3
  // and a multiplier of 2, the result 6 is cut to 5, and -6 to -5. The bound must not be negative,
  // since std::clamp needs its low end below its high end.
  const float bound = std::max(stats.MaxCurve(), maxCurve);
  curve = _curveNew = debugOriginalCurve = std::clamp(kickCurve * curveMultiplier, -bound, bound);
  if (refs_.trail) refs_.trail->SetColorGradient(refs_.defaultTrailTint);
  // Set before the velocity is scaled further down, which uses this value.
  _matchContext->TimeShrink = std::max(stats.Attack(), timeShrink);
  if (quickShot && QuickShotActive && quickShooter_) {
    quickShooter_->TimeShrinkBonus = quickShotTimeShrinkBonus;
    quickShooter_->Start(stats.Attack());
  }
  _flightInteractions = None;
  SetPosition(position);
  h = 0.0f;
  // In a networked match a kick that is not applied leaves the ball at rest; a velocity can then
  // arrive through ApplyState.
  if (apply || _manager->IsSinglePlayer()) {
    _velocity = kick;
    verticalVelocity = vertical;
  } else {
    _velocity = Vector3::Zero();
    verticalVelocity = 0.0f;
  }
  // Makes _velocity a distance per step, which is why viewPosition can add it directly.
  // verticalVelocity is not scaled here; StepHeight multiplies it by the step itself.
  _velocity *= _matchContext->NonInflatedStepDuration() * _matchContext->TimeShrink;
  gravity = cheats_->BallGravity();
  // Holds back the handing over of control until a contact turns the ball along z or a received
  // state clears the flag.
  forceZSign = true;
  // Flight time and peak height are measured for the local player's own kicks; clearing the two
  // flags lets StepHeight store a new landing and a new peak.
  if (&source == _manager->LocalPlayer()) {
    _storedCollisionTime = false;
    startCollisionTime = endCollisionTime = GetWorld().GetTime().GameTime();
    maxHReached = 0.0f;
    _storedMaxH = false;
  }
  if (interpolator_) interpolator_->Setup(source, shootSpread);
  // The event carries the kick and curve as passed in, before scaling and clamping.
  player_shot_.Raise(PlayerShotBasicEvent{&source, kick, kickCurve});
}

void Ball::Reset() {
  // Resets the marks of the last shot but leaves position, velocity and lock alone.
  _flightInteractions = None;
  _matchContext->TimeShrink = cheats_->TimeShrink();
  if (refs_.trail) refs_.trail->SetColorGradient(refs_.defaultTrailTint);
  isSpecialPowerShot_ = false;
}

void Ball::OnFixedUpdate() {
  const float d = cheats_->InflatedStepDuration();
  if (cheats_->EnableBallConstrain()) SetPosition(Bound(_position));
  // Returning here also skips the line that allows contacts again and leaves viewPosition where it
  // was.
  if (locked_) {
    verticalVelocity = 0.0f;
    _velocity = Vector3::Zero();
    return;
  }

  // The turn uses the curve from before its decay.
  const float c = curve;
  // Shrinks the curve in proportion to itself: 1 with a step of 0.02 becomes 0.98. Below a fifth
  // of the value at the kick it is set to 0, as the decay alone would only approach it.
  curve = std::fabs(curve) >= std::fabs(kCurveEndShare * _curveNew) ? curve - c * d : 0.0f;
  if (c != 0.0f) {
    const float theta = c * d;  // radians
    const float cos_t = std::cos(theta);
    const float sin_t = std::sin(theta);
    const Vector3 v = _velocity;
    // Rotates around the vertical axis and keeps the speed. With theta 0.02, a velocity of (0, 0,
    // 1) becomes about (0.02, 0, 1), so a positive curve bends a ball flying towards positive z to
    // positive x.
    _velocity = {v.x * cos_t + v.z * sin_t, v.y, -v.x * sin_t + v.z * cos_t};
  }

  HandOverIfCrossing();
  StepHeight(d);
  // Allows contacts again once per step, so a corner touched twice within one step does not
  // reflect the ball twice.
  canCollide = true;
  if (QuickShotActive && quickShooter_) quickShooter_->Update();
  if (interpolator_) interpolator_->Update();
  // The radius keeps the ball resting on the ground at height 0, and adding _velocity places the
  // view one step ahead.
  viewPosition = _position + Vector3(0.0f, h + Radius(), 0.0f) + _velocity;
  StuckRule();
}

void Ball::HandOverIfCrossing() {
  // A ball almost at rest has no usable direction. The zero vector used instead passes both
  // direction tests below, so such a ball can still be handed over.
  const Vector3 u = _velocity.Magnitude() > 0.00001f ? _velocity.Normalized() : Vector3::Zero();
  const uint8_t local = _manager->LocalPlayerId();
  bool hand_over;
  if (_manager->IsSyncingBall(*_manager->player1, false)) {
    // Player 1 gives up control once the ball is in the negative half and not moving back. At z
    // -0.5 with a direction of z -1 it does; at z 0.5 it keeps control. The other branch mirrors
    // this for player 0.
    hand_over = u.z <= 0.0f && _position.z < 0.0f && !forceZSign && local == 1;
  } else {
    hand_over = u.z >= 0.0f && _position.z > 0.0f && !forceZSign && local == 0;
  }
  if (!hand_over) return;
  // Ends the local sending of ball states before control is given away.
  _manager->LocalPlayer()->SendSyncBall(false);
  _manager->SendSync(netcode::SyncGiveBallControl(), true);
}

void Ball::StepHeight(float d) {
  // The speed is updated first and the height then uses the new speed. From height 1 at rest, with
  // gravity -10 and a step of 0.02, the speed becomes -0.2 and the height 0.996.
  verticalVelocity += gravity * d;
  h += verticalVelocity * d;
  // Stores the height at the first falling step above the ground, so it can lie slightly below the
  // true peak.
  if (verticalVelocity < 0.0f && h > 0.0f && !_storedMaxH) {
    maxHReached = h;
    _storedMaxH = true;
  }
  if (h < 0.0f) {
    // Times the first landing after the flag was cleared; later bounces leave it alone.
    if (!_storedCollisionTime) {
      endCollisionTime = GetWorld().GetTime().GameTime();
      _storedCollisionTime = true;
    }
    h = 0.0f;
    // A landing at -2 rebounds at 1, while one at -0.04 stops, which ends the series of ever
    // smaller bounces.
    verticalVelocity = verticalVelocity < kMinBounceSpeed ? kBounceKeep * verticalVelocity : 0.0f;
    // Ends any other gravity set for the flight at its first landing.
    gravity = cheats_->BallGravity();
  }
}

void Ball::StuckRule() {
  if (!CheckForBallStuck) return;
  if (_manager->player0->hasBall() || _manager->player1->hasBall()) {
    ResetStuckTicks();
    return;
  }
  Vector3 s = GetTransform().Position();
  if (refs_.visualBallCollider) s += refs_.visualBallCollider->GetTransform().Position();
  if (EqualsRegardingThreshold(s, _previousPosition) && ++_stuckTicks >= kStuckTicksForOut) {
    const float z = GetTransform().Position().z;
    ResetStuckTicks();
    const uint8_t id = z < 0.0f ? 1 : 0;
    // Just the side with authority over that player reports the out, so that the two ends do not
    // both send it.
    if (_manager->GetPlayerById(id)->HasLocalAuthority()) SendOut(id);
  }
  _previousPosition = s;
}

Vector3 Ball::Bound(Vector3 position) const {
  const Vector3 lo = _manager->Player0FieldMinBounds();
  const Vector3 hi = _manager->Player1FieldMaxBounds();
  const bool mouth = position.x >= -kGoalMouthHalfWidth && position.x <= kGoalMouthHalfWidth;
  const float depth = mouth ? kGoalMouthDepth : 0.0f;
  // With an upper z limit of 10, x 2 allows z up to 11 and x 5 up to 10. Height is not limited.
  return {std::clamp(position.x, lo.x, hi.x), position.y, std::clamp(position.z, lo.z - depth, hi.z + depth)};
}

void Ball::ApplyState(const netcode::SyncBall& state) {
  _velocity = state.velocity;
  verticalVelocity = state.verticalVelocity;
  SetPosition(state.position);
  curve = state.curve;
  forceZSign = state.forceZSign;
  h = state.height;
  // Releases the lock, so the next step moves the ball again from the received state.
  locked_ = false;
  canCollide = state.canCollide;
}

void Ball::NotifySyncScoredGoal(uint8_t playerId, bool countedGoal) {
  // Both values are stored before the event is raised, so its handlers can read them.
  lastSyncGoalCounted_ = countedGoal;
  lastSyncGoalDefender_ = _manager->GetPlayerById(playerId);
  sync_player_scored_goal_.Raise(*_manager->GetPlayerById(playerId));
  locked_ = true;
}

bool Ball::CountsSyncGoal(const netcode::SyncGoal& message, uint8_t senderId) {
  // Counts a goal when the sender names itself, which fits CheckGoal, where the defender's side
  // decides. Sender 1 with playerId 1 counts, sender 0 with playerId 1 does not. Any sender other
  // than 0 is treated as 1.
  return (senderId == 0 ? 0 : 1) == message.playerId;
}

// ---- Contacts.

void Ball::OnVisualBallCollision(const physics::Collision& collision) {
  if (!canCollide) return;
  canCollide = false;
  if (locked_) {
    verticalVelocity = 0.0f;
    _velocity = Vector3::Zero();
    return;
  }
  engine::GameObject& other = collision.GetGameObject();
  other.SendMessage("VisualFeedback_BallCollided");
  const Vector3 n = PhysicsUtils::CalculateAverageContactNormal(collision);
  const float z_before = _velocity.z;
  // Mirrors the velocity at the wall and needs a normal of length 1: (1, 0, 2) against (0, 0, -1)
  // becomes (1, 0, -2).
  _velocity = _velocity - n * (2.0f * Vector3::Dot(_velocity, n));
  // A goal or an out may set the velocity to zero here; the damping below then leaves it at zero.
  CheckGoal(collision.GetCollider());
  curve = 0.0f;
  if (other.CompareTag("Goal")) {
    _velocity *= cheats_->BallGoalCollisionDamp();
    if (cheats_->BallGoalCollisionVibrationEnabled()) native::Vibration::Of(GetWorld()).Vibrate();
  } else if (!other.CompareTag("NoVelocityDamp")) {
    // Allows normals up to about 26 degrees from the long axis, on either end of the field.
    const bool back_wall = 1.0f - std::fabs(Vector3::Dot(n, Vector3::Forward())) <= kBackWallTolerance;
    const float penalty =
        back_wall ? cheats_->BackWallReflectionVelocityPenalty() : cheats_->SideWallReflectionVelocityPenalty();
    _velocity *= penalty * _wallReflectionBoost;
  }
  ClearForceZSignIfTurned(z_before);
}

void Ball::OnVisualBallTrigger(physics::Collider& other) {
  if (!canCollide) return;
  if (locked_) {
    verticalVelocity = 0.0f;
    _velocity = Vector3::Zero();
    return;
  }
  if (other.GetGameObject().Layer() != _ballVisualLayer) return;
  if (other.CompareTag("Barrier")) {
    const BarrierForwarder* forwarder = other.GetGameObject().GetComponent<BarrierForwarder>();
    if (forwarder && forwarder->GetBarrier()) ReflectFromBarrier(*forwarder->GetBarrier());
    // Returns without clearing canCollide, so a wall or goal touched in the same step still
    // counts.
    return;
  }
  canCollide = false;
  CheckGoal(other);
}

void Ball::ReflectFromBarrier(const Barrier& barrier) {
  const Vector3 f = barrier.Forward();
  const float along = Vector3::Dot(_velocity, f);
  // The ball is already moving away on the front side, so it passes unchanged and is not turned
  // back.
  if (along > 0.0f) return;
  const float z_before = _velocity.z;
  _velocity = (_velocity - f * (2.0f * along)) * barrier.Reflection();
  curve = 0.0f;
  ClearForceZSignIfTurned(z_before);
}

void Ball::ClearForceZSignIfTurned(float zBefore) {
  // A z speed of zero counts as turned as well.
  if (_velocity.z == 0.0f || Sign(_velocity.z) != Sign(zBefore)) forceZSign = false;
}

// ---- Goal and out decisions.

void Ball::CheckGoal(const physics::Collider& volume) {
  if (!CheckForGoals) return;
  const KestrumManager::DynamicGameplay& arena = _manager->GetDynamicGameplay();
  // Compares addresses, so a detector that is not set matches nothing.
  auto is = [&volume](const physics::Collider* candidate) { return candidate == &volume; };
  if (is(arena.LeftOutDetector0Collider) || is(arena.RightOutDetector0Collider) || is(arena.TopOutDetector0Collider)) {
    _flightInteractions |= Wall;
    SendOut(0);
    return;
  }
  if (is(arena.LeftOutDetector1Collider) || is(arena.RightOutDetector1Collider) || is(arena.TopOutDetector1Collider)) {
    _flightInteractions |= Wall;
    SendOut(1);
    return;
  }
  if (is(arena.FenceLeft) || is(arena.FenceRight)) {
    _flightInteractions |= Wall;
    // A fence belongs to neither side, so the last shooter decides: a kick by player 0 sends the
    // out for player 1 and the reverse. Without a known shooter nothing is sent.
    if (lastKick == _manager->player0) {
      SendOut(1);
    } else if (lastKick == _manager->player1) {
      SendOut(0);
    }
    return;
  }
  const bool goal0 = is(_manager->Goal0());
  if (goal0 || is(_manager->Goal1())) {
    const uint8_t n = goal0 ? 0 : 1;
    _flightInteractions |= Goal;
    Player& defender = *PlayerByIndex(n);
    // The defender's side decides; the other side locks the ball and waits for the message.
    if (defender.HasLocalAuthority()) {
      // A defender who already holds the ball cannot concede by carrying it into the goal.
      if (defender.hasBall()) return;
      // The top of the ball has to be below the limit. At height 1.5 with diameter 0.5 and a limit
      // of 2 the sum is not below it, so this is an out.
      if (h + Diameter() < MaxBallHeightToConsiderGoal()) {
        SendGoal(n);
      } else {
        _flightInteractions |= Wall;
        SendOut(n);
      }
      _velocity = Vector3::Zero();
    } else {
      locked_ = true;
      _velocity = Vector3::Zero();
    }
    return;
  }
  const int ground = physics::Physics::Of(GetWorld()).GetLayers().NameToLayer("Ground");
  _flightInteractions |= volume.GetGameObject().Layer() == ground ? Ground : Wall;
  Splash();
}

void Ball::SendOut(uint8_t playerId) {
  SendSync(playerId, false);
  // The event names the other player: an out for player 0 is raised with player 1.
  player_shot_out_ball_.Raise(*_manager->GetOpponentOfPlayerByPlayerId(playerId));
}

void Ball::SendGoal(uint8_t playerId) {
  Player& conceding = *PlayerByIndex(playerId);
  // Added before the event is raised, so its handlers see the new time.
  conceding.remainingIndividualTime += static_cast<float>(cheats_->BonusTimePerGoal());
  SendSync(playerId, true);
  player_scored_goal_.Raise(conceding);
}

void Ball::SendSync(uint8_t playerId, bool score) {
  // Locks first, so steps and contacts that follow cannot report the same ball again.
  locked_ = true;
  PlayerByIndex(playerId)->SendSyncBall(false);
  const netcode::SyncGoal message(playerId, score);
  _manager->SendSync(message, true);
  // In single player no other end answers, so the message is applied here directly.
  if (_manager->IsSinglePlayer()) _manager->ApplyLocally(message, playerId);
}

Player* Ball::PlayerByIndex(uint8_t index) const { return index == 0 ? _manager->player0 : _manager->player1; }

// ---- Small operations.

void Ball::FreezeMovement() {
  if (_body) _body->SetConstraints(physics::RigidbodyConstraints::kFreezeAll);
}

void Ball::RestartMovement() {
  if (_body) {
    // Height stays frozen in the physics body because StepHeight computes it separately.
    _body->SetConstraints(physics::RigidbodyConstraints::kFreezeRotation |
                          physics::RigidbodyConstraints::kFreezePositionY);
  }
}

void Ball::SwitchSpecialPowerFx(bool enable) {
  if (refs_.trail) refs_.trail->SetEmitting(!enable);
  if (refs_.specialShotTrail) refs_.specialShotTrail->SetEmitting(enable);
  if (ui::ParticleSystem* particles = refs_.specialShotParticles) enable ? particles->Play() : particles->Stop();
}

void Ball::EnableTrail() {
  // During a special shot the normal trail is left to SwitchSpecialPowerFx.
  if (!isSpecialPowerShot_ && refs_.trail) refs_.trail->SetEmitting(true);
}

void Ball::DisableTrail() {
  if (!isSpecialPowerShot_ && refs_.trail) refs_.trail->SetEmitting(false);
}

void Ball::NotifyPlayerPickedUpBall(bool isGrounded, bool isDiving) {
  // A catch in the air counts as PlayerFetchDiving even without a dive.
  _flightInteractions |= isGrounded && !isDiving ? PlayerFetchOnGround : PlayerFetchDiving;
}

void Ball::ResetVisualColliderAfterOut() { StartRoutine(WaitToResetVisualCollider()); }

engine::Routine Ball::WaitToResetVisualCollider() {
  // Leaves two fixed steps before the collider comes back on.
  co_await engine::WaitFixedSteps{2};
  if (refs_.visualBallCollider) refs_.visualBallCollider->SetEnabled(true);
}

void Ball::Splash() {
  if (refs_.splashTemplate.empty()) return;
  if (engine::GameObject* splash = GetWorld().Instantiate(refs_.splashTemplate)) {
    splash->GetTransform().SetPosition(viewPosition);
    splash->SetActive(true);
  }
}

void Ball::PlayGoalVFX() {
  ui::ParticleSystem* vfx = goalVfx_.Get();
  if (!vfx) return;
  vfx->GetTransform().SetPosition(viewPosition);
  vfx->Play();
}

void Ball::SetPhysicalDebuggerEnabled(bool enabled) {
  if (refs_.physicalDebugger) refs_.physicalDebugger->SetActive(enabled);
}

void Ball::ResetStuckTicks() {
  _stuckTicks = 0;
  const float inf = std::numeric_limits<float>::infinity();
  // No finite position is within the threshold of infinity, so the first comparison after a reset
  // finds no standstill.
  _previousPosition = {-inf, -inf, -inf};
}

bool Ball::EqualsRegardingThreshold(Vector3 a, Vector3 b) {
  // Tests each axis separately, so the distance between equal points can slightly exceed 0.01.
  return EqualsRegardingThreshold(a.x, b.x) && EqualsRegardingThreshold(a.y, b.y) && EqualsRegardingThreshold(a.z, b.z);
}

bool Ball::EqualsRegardingThreshold(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool Ball::PointToSameDirection(Vector3 a, Vector3 b) { return Vector3::Dot(a, b) > 0.0f; }

void Ball::LateUpdate() {
  if (!refs_.ballView) return;
  engine::Transform& view = refs_.ballView->GetTransform();
  view.SetPosition(viewPosition);
  // Lies level and at a right angle to the movement, so the ball appears to roll: movement along z
  // turns it around x.
  const Vector3 axis{_velocity.z, 0.0f, -_velocity.x};
  engine::Quaternion rotation = view.Rotation();
  // A zero axis has no direction to turn around, so a ball at rest skips the roll.
  if (axis.Magnitude() > 0.0f)
    rotation = engine::Quaternion::AngleAxis(_velocity.Magnitude() * 120.0f, axis) * rotation;
  rotation = engine::Quaternion::AngleAxis(curve * 15.0f, Vector3::Up()) * rotation;
  view.SetRotation(rotation);
}

}  // namespace simulation
