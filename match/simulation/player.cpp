#include "match/simulation/player.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_calibration.h"
#include "match/simulation/kestrum_manager.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace simulation {
namespace {

using engine::Vector3;

// Inertia and velocity below this length count as none.
constexpr float kStillInertia = 0.01f;
// Why 5: a walker this many steps of its speed from the target coasts to it.
constexpr float kCoastingSteps = 5.0f;

}  // namespace

void Player::Awake() {
  cheats_ = &tuning::CheatsMenuOf(GetWorld());
  stamina_ = std::make_unique<StaminaManagement>(*this, *cheats_);
  cheats_->InjectHooks(static_cast<tuning::IPlayerHooks&>(*this));
  hooked_ = true;
}

void Player::OnDestroy() {
  if (hooked_) cheats_->RemoveHooks(static_cast<tuning::IPlayerHooks&>(*this));
  hooked_ = false;
}

void Player::Initialize(KestrumManager& owner, const SoccerGameplayStats& stats) {
  GetWorld().GetConsole().Log("Initializing player");
  _stats = stats;
  stamina_->SetStaminaConsumptionReduction(stats.StaminaConsumptionReduction());
  for (engine::GameObject* detector : {refs_.palmDetector, refs_.fetchDetector}) {
    if (detector) detector->GetTransform().SetLocalScale(detector->GetTransform().LocalScale() * stats.Defense());
  }
  stamina_->Reset();
  remainingIndividualTime = static_cast<float>(cheats_->IndividualDuration());
  _boundingBlueMin = owner.Player0FieldMinBounds();
  _boundingBlueMax = owner.Player0FieldMaxBounds();
  _boundingRedMin = owner.Player1FieldMinBounds();
  _boundingRedMax = owner.Player1FieldMaxBounds();
  SetCharacterScale(cheats_->CharacterScale());
  SetFetchRangeShown(cheats_->ShowFetchRange());
  manager = &owner;
  Entity::Initialize(GameplayUtils::GetPlayerSpawnPointPosition(*this));
  placement = Position();
  if (refs_.playerTeamMarker) {
    refs_.playerTeamMarker->SetSharedMaterial(refs_.material.at(GameplayUtils::GetPlayerIdWithPlayerObject(*this)));
  }
  if (refs_.visualKickCountdown) refs_.visualKickCountdown->GetMaterial();
  SetAreas(true, false);
  _movementState = MovementState::Walking;
}

void Player::OnFixedUpdate() {
  if (_movementState == MovementState::Frozen) return;
  const tuning::CheatsMenu& cheats = *cheats_;
  const float step_seconds = GetWorld().GetTime().FixedDeltaTime();

  if (dashCooldown >= 1) --dashCooldown;
  if (afterKickCountdown >= 1) --afterKickCountdown;
  if (cheats.UseIndividualDuration() && remainingIndividualTime <= 0.0f && kickCountdown >= 1) --kickCountdown;
  // Counts down without a floor; saturating keeps a long match defined.
  if (ignoreBallCountdown > std::numeric_limits<int32_t>::min()) --ignoreBallCountdown;

  if (dashInertia.Magnitude() > kStillInertia) {
    placement = _position;
  } else {
    _dashJumpRatio = 0.0f;
    interceptionPoint = placement;
  }
  if (dashCooldown >= 1) placement = _position;

  // The ball contact rules of the step come with the ball; holding it pins
  // the target already.
  if (_hasBall && !cheats.FreeMove()) placement = _position;

  dashInertia *= KestrumCalibration::DashInertia;

  if (afterKickCountdown > 0) {
    moveInertia = Vector3::Zero();
  } else {
    const Vector3 to_target = placement - _position;
    if (to_target.Magnitude() < _stats.Agility() * kCoastingSteps) {
      moveInertia *= KestrumCalibration::MoveInertia;
    } else {
      const Vector3 walk = to_target.Normalized() * _stats.Agility() * WalkingSpeedFactor();
      moveInertia = Vector3::Lerp(moveInertia, walk, KestrumCalibration::MoveInertia);
    }
  }

  stamina_->Update(step_seconds);
  _velocity = stamina_->CalculateVelocity(dashInertia + moveInertia);

  if (jumpDuration >= 1) {
    --jumpDuration;
    const float t = step_seconds * static_cast<float>(cheats.JumpDuration() - jumpDuration);
    _velocity.y = std::max(0.0f, 0.5f * cheats.Gravity() * t * t + jumpInertia.y * t);
  } else {
    jumpInertia = Vector3::Zero();
  }

  ConstrainVelocityForPlayersIfNeeded();
  LimitPosition();
  if (cheats.UseIndividualDuration() && _hasBall) remainingIndividualTime -= step_seconds;
  UpdateStateMachine();
  // The state message of a locally owned player is sent here once built.
}

float Player::WalkingSpeedFactor() const {
  if (!cheats_->UseJoystick()) return 1.0f;
  const IJoystickController* joystick = manager ? manager->GetGameplay().joystick : nullptr;
  float s = std::max(cheats_->MinSpeedMagn(), joystick ? joystick->Magnitude() : 0.0f);
  if (s >= cheats_->BurstThreshold() && stamina_->Stamina() > cheats_->VolderStaminaThreshold()) {
    s += cheats_->MoveSpeedBurst();
  }
  return s;
}

void Player::ConstrainVelocityForPlayersIfNeeded() {
  if (!manager) return;
  const Player* local = manager->LocalPlayer();
  if (!local || !local->hasBall()) return;
  // Backward is towards the local player's own goal line.
  const bool backward = manager->LocalPlayerId() == 0 ? _velocity.z < 0.0f : _velocity.z > 0.0f;
  if (backward) {
    _velocity.z *= cheats_->BackwardVelocityRatio();
  } else {
    _velocity *= cheats_->PlayerWithBallVelocityRatio();
  }
}

void Player::Dash(float dashJumpRatio, float dashInertiaX, float jumpInertiaY) {
  _dashJumpRatio = dashJumpRatio;
  dashInertia.x = dashInertiaX;
  dashCooldown = StepsFromSeconds(cheats_->DashCooldown());
  stamina_->ConsumeStamina(cheats_->StaminaSpentPerDash());
  const float round = cheats_->DashJumpRound();
  float r = dashJumpRatio;
  if (dashJumpRatio <= round) {
    r = 0.0f;
  } else if (dashJumpRatio >= 1.0f - round) {
    r = 1.0f;
  }
  jumpDuration = cheats_->JumpDuration();
  jumpInertia = Vector3::Up() * (1.0f - r) * jumpInertiaY;
  dashed_.Raise(*this);
}

Vector3 Player::Bound(Vector3 position) const {
  const bool blue = GameplayUtils::GetPlayerIdWithPlayerObject(*this) == 0;
  const Vector3 lo = blue ? _boundingBlueMin : _boundingRedMin;
  const Vector3 hi = blue ? _boundingBlueMax : _boundingRedMax;
  const float radius = Radius();
  auto clamp = [](float v, float min, float max) { return v < min ? min : (v > max ? max : v); };
  return {clamp(position.x, lo.x + radius, hi.x - radius), 0.0f, clamp(position.z, lo.z + radius, hi.z - radius)};
}

float Player::Radius() const {
  if (!refs_.fetchDetector) return 0.0f;
  const Vector3 scale = refs_.fetchDetector->GetTransform().LocalScale();
  return std::min(scale.x, scale.z) * 0.5f;
}

void Player::FreezePlayer() {
  _frozen = true;
  moveInertia = dashInertia = jumpInertia = _velocity = Vector3::Zero();
  UpdateStateMachine();
}

void Player::UnFreezePlayer() {
  _frozen = false;
  UpdateStateMachine();
}

void Player::ForcePosition(Vector3 position) {
  SetPosition(position);
  placement = position;
}

void Player::SetTriggersWalking() {
  SetAreas(true, false);
  _movementState = MovementState::Walking;
}

bool Player::IsDashing() const { return dashCooldown >= 1 && dashInertia.Magnitude() > kStillInertia; }

bool Player::IsJumping() const {
  return dashCooldown > 0 && dashInertia.Magnitude() <= kStillInertia && jumpInertia.Magnitude() > kStillInertia;
}

bool Player::IsIdle() const { return _velocity.Magnitude() <= kStillInertia; }

bool Player::IsMovingFast() const {
  return (dashInertia + moveInertia).Magnitude() > cheats_->MinVelocityToSpendStamina();
}

bool Player::HasLocalAuthority() const {
  return manager && (manager->LocalPlayer() == this || manager->IsSinglePlayer());
}

void Player::SetCharacterScale(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

void Player::SetFetchRangeShown(bool shown) {
  for (const BallPhysicsInteractiveBox* area : {&refs_.fetchArea, &refs_.palmArea}) {
    if (area->debug) area->debug->SetActive(shown);
  }
}

bool Player::FetchAreaOn() const { return refs_.fetchArea.collider && refs_.fetchArea.collider->Enabled(); }

bool Player::PalmAreaOn() const { return refs_.palmArea.collider && refs_.palmArea.collider->Enabled(); }

void Player::SetArea(const BallPhysicsInteractiveBox& area, bool on) {
  if (area.collider) area.collider->SetEnabled(on);
}

void Player::SetAreas(bool fetchOn, bool palmOn) {
  SetArea(refs_.fetchArea, fetchOn);
  SetArea(refs_.palmArea, palmOn);
}

void Player::UpdateStateMachine() {
  const bool dashing = IsDashing();
  const bool jumping = IsJumping();
  if (_frozen) {
    if (_movementState != MovementState::Frozen) {
      SetAreas(false, false);
      StopAllRoutines();
      _movementState = MovementState::Frozen;
    }
  } else if (dashing) {
    if (_movementState != MovementState::Dashing) {
      SetAreas(true, true);
      _movementState = MovementState::Dashing;
    }
  } else if (jumping) {
    if (_movementState != MovementState::Dashing && _movementState != MovementState::Jumping) {
      SetAreas(true, true);
      _movementState = MovementState::Jumping;
    }
  } else if (_movementState != MovementState::Walking) {
    SetAreas(true, false);
    _movementState = MovementState::Walking;
  }
  // The kick animation of didKick is presentation.
  didKick = false;
}

}  // namespace simulation
