/*
 * Steps a player through each fixed step of the match and draws it each frame. A step runs the
 * countdowns, settles possession, blends dash and walk inertia into one velocity, adds the jump
 * height, clamps the position into the player's half, then updates the movement state, the contact
 * areas and the state message, in that order. Collider triggers arrive between steps and turn into
 * pickups or deflections, which write the shared ball and notify the other client. Drawing reads
 * the simulated position, velocity and inertia to smooth, turn and animate the body. Awake has to
 * run before Initialize, and most ball and network work waits until Initialize has set the
 * manager.
 */
#include "match/simulation/player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "match/front_end/camera/cameraman_guide.h"
#include "match/simulation/ball.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_calibration.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/physics_utils.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace simulation {
namespace {

using engine::Vector3;

// Inertia and velocity below this length count as none.
constexpr float kStillInertia = 0.01f;
// Why 5: a walker this many steps of its speed from the target coasts to it.
constexpr float kCoastingSteps = 5.0f;
// A fetch with more dash inertia than this happened during a dash.
constexpr float kDashingInertia = 0.05f;
// Ten times finer than kStillInertia, so a quick kick outlasts the dashing state for a few steps
// while the inertia decays.
constexpr float kStillDash = 0.001f;
// Where a fetched ball rests: its radius below the player's ground point.
constexpr float kFetchedBallHeight = -0.18f;
// Local heights of the fetch area: upright, and at a full dive or in a jump.
constexpr float kFetchAreaHeight = 0.9f;
constexpr float kFetchAreaDiveHeight = 1.3f;
// The dive posture holds for all of a dash or jump cooldown but its last 10 steps.
constexpr int32_t kDivePostureCooldown = 11;
constexpr float kRadiansToDegrees = 57.29578f;
// The display: its catch-up per second, its turn per frame, the walking
// animation's scale and the dot below which a walk reads as backward.
constexpr float kViewLerpFactor = 15.0f;
constexpr float kViewTurnFactor = 0.25f;
constexpr float kAnimationScale = 8.0f;
// A dot of -0.3 is an angle of about 107 degrees, so walking straight sideways still reads as
// forward.
constexpr float kBackwardDot = -0.3f;

}  // namespace

// Order matters: the stamina object takes the tuning store by reference, and the hooks go in last
// so that a hook finds the player's parts already built.
void Player::Awake() {
  cheats_ = &tuning::CheatsMenuOf(GetWorld());
  stamina_ = std::make_unique<StaminaManagement>(*this, *cheats_);
  specialPowerStatus_ = std::make_unique<SpecialPowerStatus>(this);
  cheats_->InjectHooks(static_cast<tuning::IPlayerHooks&>(*this));
  hooked_ = true;
  if (refs_.forwardFetchDash) {
    fetch_subscription_ =
        refs_.forwardFetchDash->TriggerEnter().Subscribe([this](physics::Collider& c) { OnFetchRangeTriggered(c); });
  }
  if (refs_.forwarderPalm) {
    palm_subscription_ =
        refs_.forwarderPalm->TriggerEnter().Subscribe([this](physics::Collider& c) { OnPalmRangeTriggered(c); });
  }
}

// Only a node that has a parent is detached and remembered. A node without one is left as it is,
// and OnDestroy then does not destroy it.
void Player::Start() {
  UpdateCameraState();
  if (refs_.dashTransform && refs_.dashTransform->Parent()) {
    detachedDash_ = &refs_.dashTransform->GetGameObject();
    refs_.dashTransform->SetParent(nullptr);
  }
}

void Player::OnDestroy() {
  if (engine::GameObject* dash = detachedDash_.Get()) GetWorld().Destroy(dash);
  // hooked_ is true only after Awake, so a player destroyed without it does not touch the null
  // cheats_.
  if (hooked_) cheats_->RemoveHooks(static_cast<tuning::IPlayerHooks&>(*this));
  hooked_ = false;
  fetch_subscription_ = {};
  palm_subscription_ = {};
}

// _stats has to be stored before the range sizes are updated, because they multiply by its
// Defense. The target is set to the spawn position, since a leftover target would make the player
// walk off on its first step.
void Player::Initialize(KestrumManager& owner, const SoccerGameplayStats& stats) {
  GetWorld().GetConsole().Log("Initializing player");
  _stats = stats;
  stamina_->SetStaminaConsumptionReduction(stats.StaminaConsumptionReduction());
  UpdatePalmRangeSize();
  UpdateFetchRangeSize();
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
  if (refs_.cameraGuides && this != owner.LocalPlayer()) DeactivateCameraGuides(*refs_.cameraGuides);
  if (refs_.visualKickCountdown) refs_.visualKickCountdown->GetMaterial();
  SetAreas(true, false);
  _movementState = MovementState::Walking;
}

namespace {

// The ring material's swept angle: 360 is an empty ring.
constexpr const char* kRingArc = "_Arc1";

// The arc runs opposite to the fill: a fill of 0.25 gives t = 0.75, an arc of 270 degrees and the
// tint at 0.75. Only t is clamped; the fill comes back as given, so 1.5 draws a full ring but is
// reported as 1.5. The fill is reported even when there is no ring.
std::optional<float> ShowRing(engine::SpriteRenderer* ring, const engine::Gradient& tint, float fillAmount) {
  const float t = std::clamp(1.0f - fillAmount, 0.0f, 1.0f);
  if (ring) {
    ring->GetMaterial()->SetFloat(kRingArc, t * 360.0f);
    ring->SetColor(tint.Evaluate(t));
  }
  return fillAmount;
}

std::optional<float> HideRing(engine::SpriteRenderer* ring) {
  if (ring) ring->GetMaterial()->SetFloat(kRingArc, 360.0f);
  // No value means hidden, which callers can tell from a shown ring that has run down to 0.
  return std::nullopt;
}

}  // namespace

void Player::UpdateKickCountdown(const engine::Gradient& tint, float fillAmount) {
  kickCountdownFill_ = ShowRing(refs_.visualKickCountdown, tint, fillAmount);
}

void Player::HideKickCountdown() { kickCountdownFill_ = HideRing(refs_.visualKickCountdown); }

void Player::UpdateQuickShotCountdown(const engine::Gradient& tint, float fillAmount) {
  quickShotCountdownFill_ = ShowRing(refs_.visualQuickShotCountdown, tint, fillAmount);
}

void Player::HideQuickShotCountdown() { quickShotCountdownFill_ = HideRing(refs_.visualQuickShotCountdown); }

void Player::OnFixedUpdate() {
  ++tick;
  // Only the tick count goes on while frozen. Countdowns, stamina, inertia and the state message
  // all stop, so the countdowns resume where they stood.
  if (_movementState == MovementState::Frozen) return;
  const tuning::CheatsMenu& cheats = *cheats_;
  const float step_seconds = GetWorld().GetTime().FixedDeltaTime();

  if (dashCooldown >= 1) --dashCooldown;
  if (afterKickCountdown >= 1) --afterKickCountdown;
  // The kick countdown runs only once the holder's individual time is used up, and only when that
  // rule is on.
  if (cheats.UseIndividualDuration() && remainingIndividualTime <= 0.0f && kickCountdown >= 1) --kickCountdown;
  ForcedOut();
  // Counts down without a floor; saturating keeps a long match defined.
  if (ignoreBallCountdown > std::numeric_limits<int32_t>::min()) --ignoreBallCountdown;

  // While the dash still slides, the target is dragged along with the player; otherwise it would
  // walk back to the old target afterwards. Once the inertia is gone, the ratio is cleared, which
  // brings the areas upright.
  if (dashInertia.Magnitude() > kStillInertia) {
    placement = _position;
  } else {
    _dashJumpRatio = 0.0f;
    interceptionPoint = placement;
  }
  // The target stays pinned for the rest of the cooldown, even after the dash inertia has faded,
  // so a walk order given during it has no effect.
  if (dashCooldown >= 1) placement = _position;

  StepBallRules();

  // Decay comes after the checks above and before the velocity, so the first step of a dash
  // already moves by the decayed inertia.
  dashInertia *= KestrumCalibration::DashInertia;

  if (afterKickCountdown > 0) {
    moveInertia = Vector3::Zero();
  } else {
    const Vector3 to_target = placement - _position;
    // With an Agility of 0.1 the player starts coasting within 0.5 of the target. The same
    // constant works in two ways: here it is the share of inertia kept per step, below it is the
    // share of the gap to walking speed closed per step. Raising it therefore lengthens the glide
    // but quickens the start.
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
    // Counting down first makes t start at one step rather than zero. With a duration of 30 and
    // steps of 0.02 s, the first jump step has t = 0.02 × (30 - 29) = 0.02 and the last t = 0.6.
    --jumpDuration;
    const float t = step_seconds * static_cast<float>(cheats.JumpDuration() - jumpDuration);
    // This is the height on the parabola itself, not a change of height, which works because the
    // stored height returns to 0 every step. With gravity -10 and jump inertia 3, t = 0.2 gives
    // -0.2 + 0.6 = 0.4. The floor of 0 keeps the body above ground when the curve ends before the
    // duration does.
    _velocity.y = std::max(0.0f, 0.5f * cheats.Gravity() * t * t + jumpInertia.y * t);
  } else {
    jumpInertia = Vector3::Zero();
  }

  ConstrainVelocityForPlayersIfNeeded();
  LimitPosition();
  if (cheats.UseIndividualDuration() && _hasBall) remainingIndividualTime -= step_seconds;
  // The state comes before the posture, which reads it to pick the jump height of the fetch area.
  // The message goes last so that it carries the finished step.
  UpdateStateMachine();
  UpdateAreasPosture();
  if (HasLocalAuthority()) TrySyncPlayer();
}

// Places the contact areas for this step. Everything is first set upright from the display's
// rotation and the dive is then applied on top, so the tilt starts afresh each step instead of
// adding up.
void Player::UpdateAreasPosture() {
  engine::Transform* anchor = refs_.fetchPalmRotationAnchor;
  if (!anchor || !refs_.displayNode) return;
  // One walk up the display's parents for both directions.
  const engine::Quaternion display = refs_.displayNode->Rotation();
  anchor->SetRotation(engine::Quaternion::LookRotation(display * Vector3::Forward(), display * Vector3::Up()));
  anchor->SetLocalPosition(Vector3::Zero());
  engine::Transform* fetch = refs_.fetchDetector ? &refs_.fetchDetector->GetTransform() : nullptr;
  const bool player0 = GameplayUtils::GetPlayerIdWithPlayerObject(*this) == 0;
  if (fetch) fetch->SetLocalPosition({0.0f, kFetchAreaHeight, player0 ? 0.15f : -0.1f});
  if (dashCooldown < kDivePostureCooldown) return;
  // A peer's ratio outside [-1, 1] would make the tilt NaN.
  const float r = std::clamp(_dashJumpRatio, -1.0f, 1.0f);
  // The side of the dive: -1 for a dash towards negative x, 1 otherwise.
  const float sg = dashInertia.x < 0.0f ? -1.0f : 1.0f;
  // The ratio is read as the sine of the tilt: 0.5 leans the areas by 30 degrees and 1 lays them
  // flat at 90. Multiplying on the left tilts about the player's own forward axis, not the
  // display's, which may be turned towards the ball.
  anchor->SetRotation(engine::Quaternion::AngleAxis(-std::asin(r) * kRadiansToDegrees * sg, GetTransform().Forward()) *
                      anchor->Rotation());
  anchor->SetLocalPosition({engine::mathf::Lerp(0.0f, -1.062f * sg, r), engine::mathf::Lerp(0.0f, 0.5f, r), 0.0f});
  if (refs_.palmDetector && refs_.palmDetector->GetTransform().Parent()) {
    engine::Transform& palm_parent = *refs_.palmDetector->GetTransform().Parent();
    const Vector3 p = palm_parent.LocalPosition();
    palm_parent.SetLocalPosition({p.x, engine::mathf::Lerp(0.4f, 0.0f, r), p.z});
  }
  if (fetch) {
    const Vector3 p = fetch->LocalPosition();
    // A jump takes the full height outright, because the ratio is cleared once the dash inertia is
    // gone and the interpolation would give the upright height.
    const float y = _movementState == MovementState::Jumping
                        ? kFetchAreaDiveHeight
                        : engine::mathf::Lerp(kFetchAreaHeight, kFetchAreaDiveHeight, r);
    fetch->SetLocalPosition({p.x, y, p.z});
  }
}

// Fires on the last step of each period: with 600 ticks, at counts 599, 1199 and so on, unless the
// count is reset. The count goes on while ignorePossessionForceOut is set; only the outcome is
// held back. When nobody holds the ball, player 1 receives it.
void Player::ForcedOut() {
  if (lastKickCount < std::numeric_limits<int32_t>::max()) ++lastKickCount;
  const int32_t ticks = cheats_->TicksBeforeForceOut();
  // No period, no forced out.
  if (ignorePossessionForceOut || ticks <= 0 || lastKickCount % ticks < ticks - 1 || !manager) return;
  // The ball goes to the player not holding it; that player's client alone
  // sends, so the out is sent once and counted by both clients.
  const uint8_t receiver = manager->player1->hasBall() ? 0 : 1;
  if (GameplayUtils::GetPlayerIdWithPlayerObject(*this) != receiver || !HasLocalAuthority()) return;
  const netcode::SyncGoal out(receiver, false);
  manager->SendSync(out, true);
  if (manager->IsSinglePlayer()) manager->ApplyLocally(out, receiver);
}

void Player::StepBallRules() {
  Ball* ball = manager ? manager->ball : nullptr;
  if (ball && manager->IsSyncingBall(*this, true) && !HasLocalAuthority() && !_hasBall && ball->h == 0.0f &&
      Vector3::Distance(_position, ball->Position()) < Radius() + Ball::Radius()) {
    // The other client's fetch, predicted instead of waiting for its messages.
    SetHasBall(true);
  }
  // A quick kick lives only as long as the dash it belongs to.
  if (quickKick && dashInertia.Magnitude() < kStillDash) quickKick = false;
  // Runs after the prediction above, so a ball fetched by prediction is pinned to the player in
  // the same step.
  if (_hasBall) HoldBall();
}

void Player::HoldBall() {
  // Moving the target onto the player is what stops a holder from walking: the distance is 0, so
  // the remaining inertia only coasts out.
  if (!cheats_->FreeMove()) placement = _position;
  Ball* ball = manager ? manager->ball : nullptr;
  if (!ball) return;
  ball->SetPosition(_position);
  ball->SetVelocity(Vector3::Zero());
  ball->curve = 0.0f;
}

void Player::SetHasBall(bool hasBall) {
  if (hasBall == _hasBall) return;
  // Has to change before UpdateCameraState, which picks the camera state from it.
  _hasBall = hasBall;
  UpdateCameraState();
  Ball* ball = manager ? manager->ball : nullptr;
  if (!ball) return;
  if (hasBall) {
    ball->DisableTrail();
  } else {
    ball->EnableTrail();
  }
}

// Other colliders also enter the area, so only the ball's own one counts. This check also
// guarantees the manager and ball that TryPickupBall uses without testing.
void Player::OnFetchRangeTriggered(physics::Collider& other) {
  if (manager && manager->ball && &other == manager->ball->VisualBallCollider()) TryPickupBall();
}

void Player::OnPalmRangeTriggered(physics::Collider& other) {
  if (manager && manager->ball && &other == manager->ball->VisualBallCollider()) TryPalmBall();
}

// The conditions shared by pickup and deflection. REQUIRES: manager and its ball are set; both are
// used unchecked. An ignoreBallCountdown of 0 or below permits the touch, which is why it may keep
// counting below zero.
bool Player::MayTouchBall() const {
  const Ball& ball = *manager->ball;
  return manager->IsSyncingBall(*this, true) && HasLocalAuthority() && !ball.Locked() && ignoreBallCountdown <= 0 &&
         !_hasBall;
}

void Player::TryPickupBall() {
  Ball& ball = *manager->ball;
  if (!ball.canCollide || !MayTouchBall()) return;
  // Cleared first, because the palm handler tests the same flag: when both areas meet the ball,
  // only the first to run acts on it.
  ball.canCollide = false;
  ball.NotifyPlayerPickedUpBall(dashCooldown <= 0 && jumpDuration <= 0, false);
  // The duration is cut to whole seconds before it is multiplied: 2.9 gives 2 × 60 = 120, not 174.
  kickCountdown = static_cast<int32_t>(std::trunc(cheats_->KickDuration())) * 60;
  SetHasBall(true);
  ballPossessionStartTime = GetWorld().GetTime().GameTime();
  if (dashInertia.Magnitude() > kDashingInertia) ball.gravity = cheats_->BallGravity();
  // Possession and its start time are set by now, so this message already carries them. The ball's
  // own message waits until its position and motion have been reset below.
  TrySyncPlayer();
  ball.SetPosition({_position.x, kFetchedBallHeight, _position.z});
  ball.SetVelocity(Vector3::Zero());
  ball.verticalVelocity = 0.0f;
  ball.curve = 0.0f;
  ball.forceZSign = false;
  TrySyncBall();
  fetched_ball_.Raise(*this);
  SendSyncFetchedBallMessage(*this, true, false);
}

void Player::TryPalmBall() {
  Ball& ball = *manager->ball;
  if (!ball.canCollide) return;
  // Switched off even when this client may not touch the ball, so each dive or jump gets one palm
  // contact. Entering the dashing or jumping state switches it on again.
  SetPalmColliderEnabled(false);
  // The player's own motion adds to the rebound. At z = -8 a result of -3 along z has a product of
  // 24 with the position and is turned to +3, while a result of +3 is kept.
  Vector3 v = (ball.Velocity() + _velocity) * cheats_->ReflectionVelocityPalm();
  // Never towards the palming player's own goal line.
  if (GetTransform().Position().z * v.z > 0.0f) v.z = -v.z;
  if (!MayTouchBall()) return;
  ball.canCollide = false;
  ball.NotifyPlayerPalmedBall();
  TrySyncPlayer();
  ball.SetVelocity(v);
  ball.verticalVelocity = cheats_->ReflectionVerticalVelocityPalm();
  ball.curve = 0.0f;
  ball.forceZSign = false;
  StartRoutine(DelayedBallSync());
  palmed_ball_.Raise(*this);
  SendSyncFetchedBallMessage(*this, false, true);
}

// Sends the ball as it stands two fixed steps after the deflection, not as it was at the contact.
// Freezing the player stops its routines, so a freeze within those steps cancels the send.
engine::Routine Player::DelayedBallSync() {
  co_await engine::WaitFixedSteps{2};
  TrySyncBall();
}

void Player::SetFetchColliderEnabled(bool enabled) { SetArea(refs_.fetchArea, enabled); }

void Player::SetPalmColliderEnabled(bool enabled) { SetArea(refs_.palmArea, enabled); }

void Player::UpdateDetectorRangeSize(engine::GameObject* detector) {
  if (detector) detector->GetTransform().SetLocalScale(detector->GetTransform().LocalScale() * _stats.Defense());
}

void Player::TrySyncPlayer() {
  if (manager) manager->SendSync(MakeSyncPlayer(), false);
}

// Has to stay in step with ApplyState, which reads back every field filled here. Walking inertia,
// the kick and ignore countdowns and the dash ratio are not carried; the receiver keeps its own.
netcode::SyncPlayer Player::MakeSyncPlayer() const {
  netcode::SyncPlayer message;
  message.hasBall = _hasBall;
  message.position = _position;
  message.dashInertia = dashInertia;
  message.velocity = _velocity;
  message.placement = placement;
  message.dashCooldown = dashCooldown;
  message.afterKickCountdown = afterKickCountdown;
  message.stamina = stamina_->Stamina();
  message.initialStamina = stamina_->RoundInitialStamina();
  message.remainingIndividualTime = remainingIndividualTime;
  message.jumpCooldown = jumpCooldown;
  message.jumpDuration = jumpDuration;
  message.ballPossessionStartTime = ballPossessionStartTime;
  message.specialPowerCooldown = specialPowerStatus_->Cooldown().ElapsedTime();
  message.jumpInertia = jumpInertia;
  return message;
}

void Player::ApplyState(const netcode::SyncPlayer& state, int32_t latency) {
  SetHasBall(state.hasBall);
  SetPosition(state.position);
  _velocity = state.velocity;
  placement = state.placement;
  dashInertia = state.dashInertia;
  dashCooldown = state.dashCooldown;
  afterKickCountdown = state.afterKickCountdown;
  stamina_->SetStamina(state.stamina);
  stamina_->SetRoundInitialStamina(state.initialStamina);
  remainingIndividualTime = state.remainingIndividualTime;
  jumpDuration = state.jumpDuration;
  jumpCooldown = state.jumpCooldown;
  jumpInertia = state.jumpInertia;
  ballPossessionStartTime = state.ballPossessionStartTime;
  specialPowerStatus_->Cooldown().SetElapsedTime(state.specialPowerCooldown);
  // Every field has to be written before this, so that the catch-up starts from the sender's
  // state. The ball is placed after it, so that it lands on the caught-up position and not on the
  // one sent.
  Simulate(CatchUpTicks(latency));
  if (state.hasBall && manager && manager->ball) {
    Ball& ball = *manager->ball;
    ball.SetPosition(_position);
    ball.SetVelocity(Vector3::Zero());
    ball.SetLocked(false);
  }
}

void Player::SendSyncBall(bool /*reliable*/) {
  if (!manager || !manager->ball) return;
  const Ball& ball = *manager->ball;
  const netcode::SyncBall message(ball.Position(), ball.Velocity(), ball.verticalVelocity, ball.curve, ball.forceZSign,
                                  ball.h, ball.canCollide);
  manager->SendSync(message, manager->IsSinglePlayer());
}

void Player::TrySyncBall() {
  if (manager && HasLocalAuthority() && manager->IsSyncingBall(*this, true)) SendSyncBall(false);
}

// REQUIRES: manager is set; it is used unchecked. The pickup and palm handlers have tested it
// before they get here.
void Player::SendSyncFetchedBallMessage(Player& source, bool fetched, bool palmed) {
  const netcode::SyncFetchedBall message(fetched, palmed);
  manager->SendSync(message, manager->IsSinglePlayer());
  manager->ApplyLocally(message, GameplayUtils::GetPlayerIdWithPlayerObject(source));
}

float Player::WalkingSpeedFactor() const {
  if (!cheats_->UseJoystick()) return 1.0f;
  const front_end::IJoystickController* joystick = manager ? manager->GetGameplay().joystick : nullptr;
  // A missing joystick counts as 0 and so gives the minimum. The burst is tested on the raised
  // value: with a minimum of 0.3, a threshold of 0.8 and a burst of 0.2, a magnitude of 0.1 gives
  // 0.3, and 0.9 gives 1.1 if there is stamina enough.
  float s = std::max(cheats_->MinSpeedMagn(), joystick ? joystick->Magnitude() : 0.0f);
  if (s >= cheats_->BurstThreshold() && stamina_->Stamina() > cheats_->VolderStaminaThreshold()) {
    s += cheats_->MoveSpeedBurst();
  }
  return s;
}

// Does nothing unless the local player holds the ball. Moving backward scales z alone and leaves
// sideways speed as it was; any other movement is scaled on all three axes, the jump height
// included.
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
  // The ratio is kept as given for the tilt of the areas; only the jump below uses the snapped
  // one.
  _dashJumpRatio = dashJumpRatio;
  dashInertia.x = dashInertiaX;
  dashCooldown = StepsFromSeconds(cheats_->DashCooldown());
  stamina_->ConsumeStamina(cheats_->StaminaSpentPerDash());
  const float round = cheats_->DashJumpRound();
  // With a rounding of 0.1, a ratio of 0.05 becomes 0 and jumps with the full jumpInertiaY, 0.93
  // becomes 1 and does not rise, and 0.5 stays and gets half. The sideways inertia is not scaled
  // by the ratio.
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
  // Unlike std::clamp, this stays defined when the lower limit passes the upper one, which happens
  // when the radius is more than half the field's width.
  auto clamp = [](float v, float min, float max) { return v < min ? min : (v > max ? max : v); };
  return {clamp(position.x, lo.x + radius, hi.x - radius), 0.0f, clamp(position.z, lo.z + radius, hi.z - radius)};
}

// Without a fetch detector the radius is 0, and the player may stand right on the edge of its
// half.
float Player::Radius() const {
  if (!refs_.fetchDetector) return 0.0f;
  const Vector3 scale = refs_.fetchDetector->GetTransform().LocalScale();
  return std::min(scale.x, scale.z) * 0.5f;
}

void Player::FreezePlayer() {
  _frozen = true;
  // The inertia is cleared as well as the velocity, so the player does not slide on after the
  // freeze. The message below is sent from here because a frozen step returns before it would send
  // one.
  moveInertia = dashInertia = jumpInertia = _velocity = Vector3::Zero();
  UpdateStateMachine();
  if (HasLocalAuthority()) TrySyncPlayer();
}

// The freeze cleared the dash and jump inertia, so unless something set them meanwhile the state
// machine goes to Walking, with the fetch area on and the palm area off, even if the dash cooldown
// is still running.
void Player::UnFreezePlayer() {
  _frozen = false;
  UpdateStateMachine();
  if (HasLocalAuthority()) TrySyncPlayer();
}

void Player::ForcePosition(Vector3 position) {
  SetPosition(position);
  // Without this the player would walk back towards its old target.
  placement = position;
}

void Player::SetTriggersWalking() {
  SetAreas(true, false);
  _movementState = MovementState::Walking;
}

bool Player::IsDashing() const { return dashCooldown >= 1 && dashInertia.Magnitude() > kStillInertia; }

// Split from IsDashing by the dash inertia, so both cannot hold at once. A slanted dash counts as
// dashing first and can turn into a jump here once its sideways inertia has faded.
bool Player::IsJumping() const {
  return dashCooldown > 0 && dashInertia.Magnitude() <= kStillInertia && jumpInertia.Magnitude() > kStillInertia;
}

bool Player::IsIdle() const { return _velocity.Magnitude() <= kStillInertia; }

// Judged on the inertia before stamina slows it, so a tired player still counts as fast.
bool Player::IsMovingFast() const {
  return (dashInertia + moveInertia).Magnitude() > cheats_->MinVelocityToSpendStamina();
}

// False until Initialize has set the manager, and for spectators. In single-player it holds for
// both players, so both run the ball rules and send state here.
bool Player::HasLocalAuthority() const {
  return manager && !manager->IsSpectator() && (manager->LocalPlayer() == this || manager->IsSinglePlayer());
}

void Player::SetCharacterScale(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

// Sets an absolute scale, so enabling twice does not triple twice. Disabling sets 1, whatever
// scale the joint had in the template.
void Player::ScaleJoints(std::initializer_list<std::string_view> names, bool enabled) {
  const float scale = enabled ? 3.0f : 1.0f;
  TransformExtensions::VisitHierarchy(GetTransform(), [&](engine::Transform& node) {
    const std::string& name = node.GetGameObject().Name();
    for (std::string_view joint : names) {
      if (name == joint) node.SetLocalScale({scale, scale, scale});
    }
  });
}

void Player::SetBigHeadEnabled(bool enabled) { ScaleJoints({"Head_JNT"}, enabled); }
void Player::SetBigFootEnabled(bool enabled) { ScaleJoints({"L_Foot_JNT", "R_Foot_JNT"}, enabled); }
void Player::SetBigHandsEnabled(bool enabled) { ScaleJoints({"L_Hand_JNT", "R_Hand_JNT"}, enabled); }

// ---- Presentation.

void Player::Animate(const char* trigger) const {
  if (refs_.animator) refs_.animator->SetTrigger(trigger);
}

// The side is taken from the player's half: at z = 0 it is zero, so the
// dash reads as one to the right.
void Player::OnEnterDashing() {
  const Vector3 d = Vector3(0.0f, 0.0f, GetTransform().Position().z).Normalized();
  // At z = -8 the direction is (0, 0, -1) and the side comes out as (1, 0, 0), so a dash inertia
  // of -0.4 along x has a negative dot and plays the left dash. On the other half the side flips.
  const Vector3 side = Vector3::Cross(d, Vector3::Up());
  const bool left = Vector3::Dot(side, dashInertia) < 0.0f;
  Animate(left ? "Dash_L" : "Dash_R");
  const Vector3 direction = left ? -GetTransform().Right() : GetTransform().Right();
  if (refs_.dashTransform) {
    const Vector3 at = GetTransform().Position();
    refs_.dashTransform->SetPosition(at);
    refs_.dashTransform->LookAt(at + direction, Vector3::Up());
  }
  if (refs_.playDashEffect) refs_.playDashEffect();
}

void Player::LateUpdate() {
  if (!manager || !refs_.displayNode) return;
  // The stored position has no height, so adding the velocity is what lifts the drawn body in a
  // jump.
  const Vector3 target = cheats_->EnableJump() ? _position + _velocity : _position;
  // The first frame is placed directly; smoothing would slide the body in from the default
  // position.
  if (!viewPlaced_) {
    _viewPosition = target;
    viewPlaced_ = true;
  }
  _viewPosition = Vector3::Lerp(_viewPosition, target, kViewLerpFactor * GetWorld().GetTime().DeltaTime());
  refs_.displayNode->SetPosition(_viewPosition);
  if (afterKickCountdown <= 0) UpdateDisplayRotation();
  UpdateAnimationDirection();
  if (refs_.playerTeamMarker && manager->ball) {
    refs_.playerTeamMarker->GetTransform().LookAt(manager->ball->Position(), Vector3::Up());
  }
}

void Player::UpdateDisplayRotation() {
  const Vector3 ballPosition = manager->ball ? manager->ball->Position() : _position;
  const bool dashing = IsDashing();
  engine::Quaternion target;
  // A dash takes precedence over holding the ball. A holder faces the centre of the opposite half,
  // found as the middle of that half's bounds. The inequality test below keeps a zero direction
  // out of LookRotation; a missing ball ends up there too and leaves the body at the player's own
  // rotation.
  if (_hasBall && !dashing) {
    const bool inHalf0 = _position.z < 0.0f;
    const Vector3 lo = inHalf0 ? manager->Player1FieldMinBounds() : manager->Player0FieldMinBounds();
    const Vector3 hi = inHalf0 ? manager->Player1FieldMaxBounds() : manager->Player0FieldMaxBounds();
    target = engine::Quaternion::LookRotation((lo + hi) * 0.5f - _position, Vector3::Up());
  } else if (ballPosition != _position) {
    target = dashing ? engine::Quaternion::LookRotation(dashInertia, Vector3::Up())
                     : engine::Quaternion::LookRotation(ballPosition - _position, Vector3::Up());
  } else {
    target = GetTransform().Rotation();
  }
  refs_.displayNode->SetRotation(engine::Quaternion::Lerp(refs_.displayNode->Rotation(), target, kViewTurnFactor));
}

void Player::UpdateAnimationDirection() {
  if (!refs_.animator) return;
  if (IsDashing()) {
    refs_.animator->SetFloat("Right", 0.0f);
    refs_.animator->SetFloat("Forward", 0.0f);
    return;
  }
  const Vector3 n = moveInertia.Normalized();
  const float m = moveInertia.Magnitude();
  const engine::Quaternion display = refs_.displayNode->Rotation();
  const Vector3 f = display * Vector3::Forward();
  Vector3 r = display * Vector3::Right();
  if (Vector3::Dot(f, n) <= kBackwardDot) r = -r;  // walking backward
  // Direction times length gives back the inertia's share along each axis: an inertia of 0.1
  // straight ahead sets Forward to 0.8 and Right to 0.
  refs_.animator->SetFloat("Right", Vector3::Dot(r, n) * m * kAnimationScale);
  refs_.animator->SetFloat("Forward", Vector3::Dot(f, n) * m * kAnimationScale);
}

void Player::DeactivateCameraGuides(engine::GameObject& guides) {
  // Guides placed elsewhere in the scene keep framing; only this player's go.
  for (auto* anchor : guides.GetComponentsInChildren<front_end::CameramanAnchor>(true)) {
    anchor->GetGameObject().SetActive(false);
  }
  for (auto* target : guides.GetComponentsInChildren<front_end::CameramanTarget>(true)) {
    target->GetGameObject().SetActive(false);
  }
}

void Player::UpdateCameraState() {
  ICameraman* camera = manager ? manager->Cameraman() : nullptr;
  if (!camera || this != manager->LocalPlayer()) return;
  const std::string id = std::to_string(manager->LocalPlayerId());
  camera->SetState(_hasBall ? "Player" + id : "Player" + id + "Defense");
}

void Player::PlayPowerUpVFX(int32_t colorIndex) {
  const std::vector<engine::Color>& colors = refs_.powerUpColors;
  // The empty case has to leave before the clamp: the last index would be -1, and std::clamp is
  // undefined when its upper bound is below its lower one. With three colours, an index of -1
  // plays the first and 7 the last.
  if (colors.empty() || !refs_.playPowerUpEffect) return;
  const auto last = static_cast<int32_t>(colors.size()) - 1;
  refs_.playPowerUpEffect(colors[static_cast<size_t>(std::clamp(colorIndex, 0, last))]);
}

// Shows both volumes at once, even for an area that is off. The next SetArea call ties each one to
// its area's state again.
void Player::SetFetchRangeShown(bool shown) {
  for (const BallPhysicsInteractiveBox* area : {&refs_.fetchArea, &refs_.palmArea}) {
    if (area->debug) area->debug->SetActive(shown);
  }
}

bool Player::FetchAreaOn() const { return refs_.fetchArea.collider && refs_.fetchArea.collider->Enabled(); }

bool Player::PalmAreaOn() const { return refs_.palmArea.collider && refs_.palmArea.collider->Enabled(); }

void Player::SetArea(const BallPhysicsInteractiveBox& area, bool on) {
  if (area.collider) area.collider->SetEnabled(on);
  if (area.debug) area.debug->SetActive(on && cheats_->ShowFetchRange());
}

void Player::SetAreas(bool fetchOn, bool palmOn) {
  SetArea(refs_.fetchArea, fetchOn);
  SetArea(refs_.palmArea, palmOn);
}

// The order of the branches is the priority: frozen, dashing, jumping, walking. Each branch acts
// only when the state changes, so a trigger plays once per entry and a palm area switched off by a
// contact stays off for the rest of the dive.
void Player::UpdateStateMachine() {
  const bool dashing = IsDashing();
  const bool jumping = IsJumping();
  if (_frozen) {
    if (_movementState != MovementState::Frozen) {
      SetAreas(false, false);
      StopAllRoutines();
      _movementState = MovementState::Frozen;
      if (refs_.animator) {
        refs_.animator->SetFloat("Right", 0.0f);
        refs_.animator->SetFloat("Forward", 0.0f);
        refs_.animator->SetFloat("MovementSpeed", 1.0f);
      }
    }
  } else if (dashing) {
    if (_movementState != MovementState::Dashing) {
      SetAreas(true, true);
      _movementState = MovementState::Dashing;
      OnEnterDashing();
    }
  } else if (jumping) {
    // A dash whose sideways inertia has faded in the air stays Dashing. Entering Jumping from
    // there would play the jump animation in mid-dive and switch the palm area on a second time.
    if (_movementState != MovementState::Dashing && _movementState != MovementState::Jumping) {
      SetAreas(true, true);
      _movementState = MovementState::Jumping;
      Animate("Jump");
    }
  } else if (_movementState != MovementState::Walking) {
    SetAreas(true, false);
    _movementState = MovementState::Walking;
  }
  if (didKick) Animate("Kick");
  // Cleared on every run, so one kick plays its animation once.
  didKick = false;
}

}  // namespace simulation
