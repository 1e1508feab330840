#pragma once

// Player is the match's player entity: one per side, both built by the match
// manager from the same template and initialized with that side's soccer
// stats. On every fixed step it walks towards its target point with inertia
// at the speed of its Agility, dashes sideways and jumps on a parabola after
// Dash, spends stamina (which slows it when low), keeps inside its own half
// at least Radius() from each edge, and runs its movement state machine. The
// velocity it hands the entity base is a displacement per step; the stored
// height is 0 after every step and the body's height is the jump height.
// Both clients step both players; freezing stops a player's step entirely.
//
// The ball side: the fetch area catches the ball and the palm area (on while
// dashing or jumping) deflects it, only on the client that simulates the
// ball and has authority over the player, which then tells the other client.
// A player with local authority sends its state every step. After
// TicksBeforeForceOut steps without a kick the ball is given to the player
// not holding it by a forced out, sent once, by that player's client.
//
// Lifecycle: created (Awake: stamina, debug hooks, the areas' trigger
// handlers), Initialize once by the manager, fixed steps, destroyed (hooks
// removed). Each player owns its special-power status, made in Awake. The
// presentation is drawn here every frame after all other frame work: the
// display node follows the simulated position smoothly and turns toward the
// ball (or the dash, or the other half while holding the ball) except right
// after a kick, the animation parameters and triggers, the dash and
// power-up effects, the two countdown rings, the body-size effects, the team
// marker facing the ball and the camera state. None of it feeds back into
// the simulation but the contact areas, which turn with the display node.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "match/simulation/entity.h"
#include "match/simulation/physics_forwarder.h"
#include "match/simulation/soccer_gameplay_stats.h"
#include "match/simulation/special_power_shot.h"
#include "match/simulation/stamina_management.h"
#include "match/tuning/cheats_menu.h"
#include "match/tuning/debug_hooks.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
class Transform;
class Renderer;
class SpriteRenderer;
}  // namespace engine
namespace netcode {
class SyncPlayer;
}
namespace physics {
class Collider;
}

namespace simulation {

class KestrumManager;

// The player model's animation controller: float parameters ("Right",
// "Forward", "MovementSpeed") and triggers ("Kick", "Jump", "Dash_L", "Dash_R").
class IPlayerAnimator {
 public:
  virtual ~IPlayerAnimator() = default;
  virtual void SetFloat(const std::string& name, float value) = 0;
  virtual void SetTrigger(const std::string& name) = 0;
};

// The match camera's framing by state name ("Player0", "Player1Defense").
class ICameraman {
 public:
  virtual ~ICameraman() = default;
  virtual void SetState(const std::string& state) = 0;
};

class Player final : public Entity, public tuning::IPlayerHooks {
 public:
  enum class MovementState : int32_t { Frozen = 0, Walking = 1, Dashing = 2, Jumping = 3 };

  // A contact area: the debug object that draws it and its volume.
  struct BallPhysicsInteractiveBox {
    engine::GameObject* debug = nullptr;
    physics::Collider* collider = nullptr;
  };

  // What the view template sets; every reference must be set.
  struct TemplateReferences {
    PhysicsForwarder* forwarderPalm = nullptr;
    PhysicsForwarder* forwardFetchDash = nullptr;
    // The areas' objects; scaled by Defense at initialization.
    engine::GameObject* fetchDetector = nullptr;
    engine::GameObject* palmDetector = nullptr;
    BallPhysicsInteractiveBox fetchArea;
    BallPhysicsInteractiveBox palmArea;
    // Shows the team colour; takes the entry of `material` at the player id.
    engine::Renderer* playerTeamMarker = nullptr;
    // Team-marker materials by player id: at least two.
    std::vector<engine::MaterialPtr> material;
    // The kick-countdown ring, tinted for this player alone, and the
    // quick-shot ring; either may be null.
    engine::SpriteRenderer* visualKickCountdown = nullptr;
    engine::SpriteRenderer* visualQuickShotCountdown = nullptr;
    // The areas' common parent, turned with the displayed body and tilted in
    // a dive, and the displayed body; without both the areas keep their
    // template posture.
    engine::Transform* fetchPalmRotationAnchor = nullptr;
    engine::Transform* displayNode = nullptr;
    // The power-up effect: restarts both its particle effects with one start
    // colour; may be empty. Its colours, by effect index.
    std::function<void(engine::Color)> playPowerUpEffect;
    std::vector<engine::Color> powerUpColors;
    // The model's animation controller; null animates nothing.
    IPlayerAnimator* animator = nullptr;
    // The dash effect's node, detached at start so that the effect stays
    // where a dash began, and the effect; either may be null.
    engine::Transform* dashTransform = nullptr;
    std::function<void()> playDashEffect;
    // The camera's anchors and targets of this player; switched off at
    // initialization unless this is the local player. May be null.
    engine::GameObject* cameraGuides = nullptr;
  };

  void SetTemplateReferences(const TemplateReferences& references) { refs_ = references; }
  const TemplateReferences& GetTemplateReferences() const { return refs_; }

  // Once, by the manager. REQUIRES: the manager has already named this object
  // as its player 0 or 1. Throws std::out_of_range when the template gives
  // fewer team-marker materials than the player id needs.
  void Initialize(KestrumManager& manager, const SoccerGameplayStats& stats);

  // Starts a dash and/or jump: the dash moves along x only; the ratio, snapped
  // to 0 or 1 near its ends, splits sideways (1) from upward (0).
  void Dash(float dashJumpRatio, float dashInertiaX, float jumpInertiaY);
  // `position` clamped into this player's half, at height 0.
  engine::Vector3 Bound(engine::Vector3 position) const;
  void LimitPosition() { _position = Bound(_position); }
  // Half the smaller horizontal scale of the fetch area.
  float Radius() const;
  void FreezePlayer();
  void UnFreezePlayer();
  // Places the player and makes the point its target.
  void ForcePosition(engine::Vector3 position);
  // The kick-off recovery of spent stamina.
  void Reset() { stamina_->RecoverSpentStaminaInRound(); }
  void SetTriggersWalking();

  bool IsDashing() const;
  bool IsJumping() const;
  bool IsIdle() const;
  bool IsMovingFast() const;
  // This is the manager's local player, or the match is single-player.
  bool HasLocalAuthority() const;

  // ---- Debug hooks of the tuning store.
  void SetCharacterScale(float scale) override;
  void SetFetchRangeShown(bool shown) override;
  void EnableBigHead() override { SetBigHeadEnabled(true); }
  void DisableBigHead() override { SetBigHeadEnabled(false); }
  void EnableBigHands() override { SetBigHandsEnabled(true); }
  void DisableBigHands() override { SetBigHandsEnabled(false); }
  void EnableBigFoot() override { SetBigFootEnabled(true); }
  void DisableBigFoot() override { SetBigFootEnabled(false); }

  // ---- Presentation of the power-ups.
  // Scales the joints of the player's tree named "Head_JNT" (head), "L_Foot_JNT"
  // and "R_Foot_JNT" (feet) or "L_Hand_JNT" and "R_Hand_JNT" (hands) to 3 when
  // enabled, 1 when not.
  void SetBigHeadEnabled(bool enabled);
  void SetBigFootEnabled(bool enabled);
  void SetBigHandsEnabled(bool enabled);
  // Plays the power-up effect in colour `colorIndex`, clamped into the
  // template's colours; nothing without colours or an effect.
  void PlayPowerUpVFX(int32_t colorIndex);
  // The local player tells the manager's camera "Player<id>" while it holds
  // the ball and "Player<id>Defense" otherwise; others tell nothing. Also
  // when the player starts.
  void UpdateCameraState();
  // Where the display node is drawn (it follows the simulation each frame).
  engine::Vector3 ViewPosition() const { return _viewPosition; }

  StaminaManagement& GetStaminaManagement() const { return *stamina_; }
  SpecialPowerStatus& GetSpecialPowerStatus() const { return *specialPowerStatus_; }

  // ---- Countdown rings: the ring's "_Arc1" = (1 - fill) x 360 and its colour
  // the tint at 1 - fill; hiding sets 360. Fill of the shown ring, or none.
  void UpdateKickCountdown(const engine::Gradient& tint, float fillAmount);
  void HideKickCountdown();
  void UpdateQuickShotCountdown(const engine::Gradient& tint, float fillAmount);
  void HideQuickShotCountdown();
  std::optional<float> KickCountdownFill() const { return kickCountdownFill_; }
  std::optional<float> QuickShotCountdownFill() const { return quickShotCountdownFill_; }
  const SoccerGameplayStats& Stats() const { return _stats; }
  MovementState GetMovementState() const { return _movementState; }
  bool IsFrozen() const { return _frozen; }
  bool hasBall() const { return _hasBall; }
  // Acts only on a change: switches the ball's trail off while held.
  void SetHasBall(bool hasBall);
  float DashJumpRatio() const { return _dashJumpRatio; }
  KestrumManager* Manager() const { return manager; }
  bool FetchAreaOn() const;
  bool PalmAreaOn() const;

  // ---- The ball.
  void OnFetchRangeTriggered(physics::Collider& other);
  void OnPalmRangeTriggered(physics::Collider& other);
  void TryPickupBall();
  void TryPalmBall();
  void SetFetchColliderEnabled(bool enabled);
  void SetPalmColliderEnabled(bool enabled);
  void UpdatePalmRangeSize() { UpdateDetectorRangeSize(refs_.palmDetector); }
  void UpdateFetchRangeSize() { UpdateDetectorRangeSize(refs_.fetchDetector); }
  void UpdateDetectorRangeSize(engine::GameObject* detector);
  // ---- State messages.
  void TrySyncPlayer();
  // The same send as TrySyncPlayer; nothing in the match calls it.
  void SyncRoutine() { TrySyncPlayer(); }
  // This player's state as a SyncPlayer carries it.
  netcode::SyncPlayer MakeSyncPlayer() const;
  // Sends the manager's ball as it is now; always reliable, whatever the flag.
  void SendSyncBall(bool reliable);
  // SendSyncBall when this player has local authority and simulates the ball.
  void TrySyncBall();
  // Sends a fetch notice and applies it at once as sent by `source`.
  void SendSyncFetchedBallMessage(Player& source, bool fetched, bool palmed);
  void NotifySyncFetched() { sync_fetched_ball_.Raise(*this); }
  // The other client's state for this player: overwrites it, catches up the
  // relay latency, and when it holds the ball puts the ball on it, still and
  // unlocked. Stamina values are clamped to 0..1.
  void ApplyState(const netcode::SyncPlayer& state, int32_t latency);

  core::Event<Player&>& Dashed() { return dashed_; }
  core::Event<Player&>& FetchedBall() { return fetched_ball_; }
  core::Event<Player&>& SyncFetchedBall() { return sync_fetched_ball_; }
  core::Event<Player&>& PalmedBall() { return palmed_ball_; }

  // ---- Movement state, read and written by the input, the bot, kick-offs
  // and the state messages.
  engine::Vector3 dashInertia;  // per step; decays every step
  engine::Vector3 moveInertia;  // per step
  engine::Vector3 placement;    // the target point
  engine::Vector3 interceptionPoint;
  bool quickKick = false;
  int32_t dashCooldown = 0;  // steps
  int32_t kickCountdown = 0;
  int32_t afterKickCountdown = 0;
  int32_t ignoreBallCountdown = 0;
  int32_t jumpDuration = 0;
  int32_t jumpCooldown = 0;
  int32_t lastKickCount = 0;
  bool didKick = false;
  float remainingIndividualTime = 0.0f;  // seconds
  engine::Vector3 jumpInertia;           // units per second, along world up
  bool autoChase = false;
  float ballPossessionStartTime = 0.0f;  // seconds of game time
  bool ignorePossessionForceOut = false;
  uint32_t tick = 0;  // this player's fixed steps so far

 protected:
  void Awake() override;
  // The camera state, and the dash effect detached so that it stays where a dash was played.
  void Start() override;
  // Also destroys the detached dash effect.
  void OnDestroy() override;
  void OnFixedUpdate() override;
  // The display: position, turn, animation direction and team marker.
  void LateUpdate() override;

 private:
  // The walking speed factor: 1 with touch input, the joystick's magnitude
  // (with its burst) otherwise.
  float WalkingSpeedFactor() const;
  void ConstrainVelocityForPlayersIfNeeded();
  void UpdateStateMachine();
  void SetAreas(bool fetchOn, bool palmOn);
  static void DeactivateCameraGuides(engine::GameObject& guides);
  void SetArea(const BallPhysicsInteractiveBox& area, bool on);
  void StepBallRules();
  void UpdateAreasPosture();
  void HoldBall();
  void ForcedOut();
  bool MayTouchBall() const;
  void ScaleJoints(std::initializer_list<std::string_view> names, bool enabled);
  void UpdateDisplayRotation();
  void UpdateAnimationDirection();
  void OnEnterDashing();
  void Animate(const char* trigger) const;
  engine::Routine DelayedBallSync();

  // Fixed after Awake / Initialize.
  tuning::CheatsMenu* cheats_ = nullptr;
  std::unique_ptr<StaminaManagement> stamina_;
  std::unique_ptr<SpecialPowerStatus> specialPowerStatus_;
  TemplateReferences refs_;
  KestrumManager* manager = nullptr;
  SoccerGameplayStats _stats;
  engine::Vector3 _boundingBlueMin, _boundingBlueMax;
  engine::Vector3 _boundingRedMin, _boundingRedMax;
  bool hooked_ = false;
  core::Subscription fetch_subscription_;
  core::Subscription palm_subscription_;
  // The dash effect's object once detached: no longer destroyed with the player.
  engine::Weak<engine::GameObject> detachedDash_;

  // Frame-loop state.
  bool _hasBall = false;
  bool _frozen = false;
  MovementState _movementState = MovementState::Walking;
  float _dashJumpRatio = 0.0f;
  std::optional<float> kickCountdownFill_;
  engine::Vector3 _viewPosition;
  bool viewPlaced_ = false;
  std::optional<float> quickShotCountdownFill_;
  core::Event<Player&> dashed_;
  core::Event<Player&> fetched_ball_;
  core::Event<Player&> sync_fetched_ball_;
  core::Event<Player&> palmed_ball_;
};

}  // namespace simulation
