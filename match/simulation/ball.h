#pragma once

// Ball is the match's ball entity, one per match, made and initialized by the
// manager. Its flight has two parts: a displacement per step in the pitch
// plane, turned every step by the shot's decaying curve and reflected by
// walls, goals and barriers, and a height `h` with its own vertical speed,
// gravity and bounce that the body never carries (the view is raised by it).
// Both clients step it; the client named by the manager's ball syncer sends
// its state at events (kicks, fetches, palms, the half-line hand-over, goals
// and outs) and the other overwrites its copy from each state it receives.
// At most one contact is handled per step. A contact with a goal, an out
// detector or a fence is decided on the spot: a goal or an out over the bar
// only by the defender's client, which locks the ball and sends the result
// with echo; the other client only locks and waits.
//
// Lifecycle: created (Awake: hooks on the tuning store and the visual ball's
// forwarder), Initialize once by the manager, fixed steps, destroyed (hooks
// removed). Each kick may start the quick shooter and sets up the
// imprecision correction; both step with the ball. Frame-loop only.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "core/event.h"
#include "match/front_end/input/in_match_events.h"
#include "match/simulation/entity.h"
#include "match/simulation/match_context.h"
#include "match/simulation/physics_forwarder.h"
#include "match/simulation/quick_shot.h"
#include "match/simulation/shot_imprecision.h"
#include "match/tuning/cheats_menu.h"
#include "match/tuning/debug_hooks.h"
#include "platform/engine/gradient.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
class TrailRenderer;
}  // namespace engine
namespace front_end {
class BoneCollider;
}  // namespace front_end
namespace netcode {
class SyncBall;
class SyncGoal;
}  // namespace netcode
namespace physics {
class Collider;
class Collision;
}  // namespace physics
namespace ui {
class ParticleSystem;
}  // namespace ui

namespace simulation {

class Barrier;
class KestrumManager;
class Player;

using front_end::PlayerShotBasicEvent;

class Ball final : public Entity, public tuning::IBallHooks {
 public:
  enum FlightInteractionFlags : int32_t {
    None = 0,
    Ground = 1,
    Wall = 2,
    Goal = 4,
    PlayerFetchOnGround = 8,
    PlayerFetchDiving = 16,
    PlayerPalm = 32,
  };

  static constexpr float kBallDiameterInMeters = 0.36f;
  static constexpr float Diameter() { return kBallDiameterInMeters; }
  static constexpr float Radius() { return kBallDiameterInMeters / 2.0f; }
  // A goal counts while the top of the ball stays strictly below this.
  static constexpr float MaxBallHeightToConsiderGoal() { return 2.12f; }
  // Why 300: five seconds without moving and nobody holding the ball.
  static constexpr int32_t kStuckTicksForOut = 300;

  // What the view template sets; every field may be left empty.
  struct TemplateReferences {
    engine::Gradient defaultTrailTint;
    engine::Gradient quickShotTrailTint;
    PhysicsForwarder* visualBallPhysics = nullptr;
    physics::Collider* visualBallCollider = nullptr;
    engine::TrailRenderer* trail = nullptr;
    engine::TrailRenderer* specialShotTrail = nullptr;
    engine::GameObject* physicalDebugger = nullptr;
    engine::GameObject* ballView = nullptr;
    // What the goal nets' bones keep out of; handed to both nets at match
    // start.
    front_end::BoneCollider* dynamicBoneCollider = nullptr;
    // The world template copied at the ball's view for each splash.
    std::string splashTemplate;
    // The goal effect, detached at start so that it stays where it is played.
    ui::ParticleSystem* vfxGoal = nullptr;
    // Played while a special-power shot flies.
    ui::ParticleSystem* specialShotParticles = nullptr;
  };

  // Before the object is created and started (the template's builder).
  void SetTemplateReferences(const TemplateReferences& references) { refs_ = references; }
  const TemplateReferences& GetTemplateReferences() const { return refs_; }
  // Null when the template has none.
  front_end::BoneCollider* DynamicBoneCollider() const { return refs_.dynamicBoneCollider; }

  // Once, by the manager: at the origin, still. Both must outlive the ball.
  void Initialize(KestrumManager& manager, MatchContext& matchContext);

  // Starts a flight on both clients; `kick` and `vertical` are per second.
  // On the kicker's own client of a two-player match (`apply` false) the
  // ball waits at `position` for the receiving client's state.
  void Kick(engine::Vector3 position, engine::Vector3 kick, float curve, float vertical, bool apply, Player& source,
            bool quickShot, float quickShotTimeShrinkBonus, engine::Vector3 shootSpread, float maxCurve,
            float curveMultiplier, float timeShrink, float wallReflectionBoost, bool isSpecialPowerActive);
  // Flags, time shrink, trail tint and the special-power flag of a kick-off.
  void Reset();

  // ---- The state a received SyncBall overwrites (its apply calls this).
  void ApplyState(const netcode::SyncBall& state);
  // The first step of a received goal or out: raises SyncPlayerScoredGoal
  // with the sender's player and locks the ball. `countedGoal`: the message
  // is a goal that counts (kept for LastSyncGoalCounted).
  void NotifySyncScoredGoal(uint8_t playerId, bool countedGoal);
  // True when a received goal or out message may take effect: only the
  // client of the player at whose end it happened decides it, so a peer
  // cannot score for itself or take the ball by an out it reports.
  static bool CountsSyncGoal(const netcode::SyncGoal& message, uint8_t senderId);

  // ---- Goal and out decisions.
  void CheckGoal(const physics::Collider& volume);
  void SendOut(uint8_t playerId);
  void SendGoal(uint8_t playerId);
  void SendSync(uint8_t playerId, bool score);

  // ---- Small operations of the view, the tutorial and the mechanics.
  void FreezeMovement();
  void RestartMovement();
  void SwitchSpecialPowerFx(bool enable);
  void ChangeWallReflectionBoost(float boost) { _wallReflectionBoost = boost; }
  void SetTimeShrink(float timeShrink) { _matchContext->TimeShrink = timeShrink; }
  void EnableTrail();
  void DisableTrail();
  void NotifyPlayerPickedUpBall(bool isGrounded, bool isDiving);
  void NotifyPlayerPalmedBall() { _flightInteractions |= PlayerFetchDiving; }
  void LockCollisionsThisFrame() { canCollide = false; }
  // Enables the visual ball's volume after two fixed steps.
  void ResetVisualColliderAfterOut();
  void Splash();
  // Moves the goal effect to the ball's view and plays it.
  void PlayGoalVFX();
  void SetPhysicalDebuggerEnabled(bool enabled);
  // Only kept: no rule of the ball reads it.
  void SetBallVirtualRadius(float radius) override { virtualRadius_ = radius; }
  float VirtualRadius() const { return virtualRadius_; }
  // Inside the pitch, with the goal mouths one unit deeper.
  engine::Vector3 Bound(engine::Vector3 position) const;
  void ResetStuckTicks();
  static bool EqualsRegardingThreshold(engine::Vector3 a, engine::Vector3 b);
  static bool EqualsRegardingThreshold(float a, float b);
  static bool PointToSameDirection(engine::Vector3 a, engine::Vector3 b);

  // ---- Contacts of the visual ball (subscribed to its forwarder).
  void OnVisualBallCollision(const physics::Collision& collision);
  void OnVisualBallTrigger(physics::Collider& other);
  void ReflectFromBarrier(const Barrier& barrier);

  int32_t FlightInteractions() const { return _flightInteractions; }
  physics::Collider* VisualBallCollider() const { return refs_.visualBallCollider; }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsSpecialPowerShot() const { return isSpecialPowerShot_; }
  void SetSpecialPowerShot(bool special) { isSpecialPowerShot_ = special; }
  // The last received goal or out message: whether it was a goal that counts,
  // and the sender's (the defender's) player.
  bool LastSyncGoalCounted() const { return lastSyncGoalCounted_; }
  const Player* LastSyncGoalDefender() const { return lastSyncGoalDefender_; }
  // Made by Initialize.
  QuickShooter* GetQuickShooter() const { return quickShooter_.get(); }
  ShootTrajectoryInterpolator* GetShootTrajectoryInterpolator() const { return interpolator_.get(); }
  float CurveNew() const { return _curveNew; }
  int32_t StuckTicks() const { return _stuckTicks; }
  float WallReflectionBoost() const { return _wallReflectionBoost; }
  KestrumManager* Manager() const { return _manager; }

  core::Event<const PlayerShotBasicEvent&>& PlayerShot() { return player_shot_; }
  core::Event<Player&>& PlayerScoredGoal() { return player_scored_goal_; }
  core::Event<Player&>& SyncPlayerScoredGoal() { return sync_player_scored_goal_; }
  core::Event<Player&>& PlayerShotOutBall() { return player_shot_out_ball_; }

  // ---- Flight state, read and written by the players, the messages and the
  // mechanics.
  Player* lastKick = nullptr;
  // Set by every kick; while set the simulating client does not hand over.
  bool forceZSign = false;
  bool canCollide = false;
  float debugOriginalCurve = 0.0f;
  float startCollisionTime = 0.0f;  // seconds of game time
  float endCollisionTime = 0.0f;
  float maxHReached = 0.0f;
  float curve = 0.0f;             // radians per second
  float h = 0.0f;                 // height of the ball's bottom above ground
  float verticalVelocity = 0.0f;  // per second
  float gravity = 0.0f;           // per second squared
  engine::Vector3 viewPosition;
  bool CheckForBallStuck = true;
  bool CheckForGoals = true;
  bool QuickShotActive = true;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // Also destroys the detached goal effect.
  void OnDestroy() override;
  void OnFixedUpdate() override;

 private:
  void HandOverIfCrossing();
  void StepHeight(float d);
  void StuckRule();
  Player* PlayerByIndex(uint8_t index) const;
  void ClearForceZSignIfTurned(float zBefore);
  engine::Routine WaitToResetVisualCollider();

  // Fixed after Awake / Initialize.
  tuning::CheatsMenu* cheats_ = nullptr;
  TemplateReferences refs_;
  KestrumManager* _manager = nullptr;
  MatchContext* _matchContext = nullptr;
  int32_t _ballVisualLayer = 0;
  bool hooked_ = false;
  std::unique_ptr<QuickShooter> quickShooter_;
  std::unique_ptr<ShootTrajectoryInterpolator> interpolator_;
  core::Subscription collision_subscription_;
  core::Subscription trigger_subscription_;
  // The goal effect from the start on; detached, it is no longer destroyed with the ball.
  engine::Weak<ui::ParticleSystem> goalVfx_;
  bool goalVfxDetached_ = false;

  // Frame-loop state.
  bool _storedCollisionTime = false;
  bool _storedMaxH = false;
  int32_t _stuckTicks = 0;
  float virtualRadius_ = 0.0f;
  float _curveNew = 0.0f;
  engine::Vector3 _previousPosition{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
  int32_t _flightInteractions = None;
  float _wallReflectionBoost = 1.0f;
  bool locked_ = false;
  bool isSpecialPowerShot_ = false;
  bool lastSyncGoalCounted_ = false;
  const Player* lastSyncGoalDefender_ = nullptr;
  core::Event<const PlayerShotBasicEvent&> player_shot_;
  core::Event<Player&> player_scored_goal_;
  core::Event<Player&> sync_player_scored_goal_;
  core::Event<Player&> player_shot_out_ball_;
};

}  // namespace simulation
