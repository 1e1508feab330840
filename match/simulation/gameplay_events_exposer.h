#pragma once

// GameplayEventsExposer is the match's events facade: the one place where code
// outside the entities learns what happens in a match. Built by the manager
// once the players and the ball exist, it subscribes at once to the events of
// the manager, the ball and both players and re-raises each as its own; the
// shot, goal and out records are completed with the local player's last
// swipe, read from the input module at the moment of the relay. Subscribers
// are called in subscription order; a relay without subscribers does
// nothing. Destroy (or destruction) removes every relay, so no entity event
// reaches the facade's subscribers afterwards. Frame-loop only.

#include <cstdint>
#include <vector>

#include "core/event.h"
#include "match/simulation/soccer_input_module.h"
#include "platform/engine/vector.h"

namespace simulation {

class KestrumManager;
class Player;
struct PlayerShotBasicEvent;

struct PlayerShotCompleteEvent {
  Player* Source = nullptr;
  engine::Vector3 ShootVelocity;
  float Curve = 0.0f;
  KickInfo ShootMetrics;
};

// `Source` is the player whose goal the ball entered: the conceding player.
struct PlayerScoredGoalEvent {
  Player* Source = nullptr;
  KickInfo ShootMetrics;
};

// `Source` is the player charged with putting the ball out.
struct PlayerShotOutBallEvent {
  Player* Source = nullptr;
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

class GameplayEventsExposer {
 public:
  // REQUIRES: the manager holds both players and the ball; both arguments
  // outlive the facade.
  GameplayEventsExposer(KestrumManager& manager, const ISoccerInputModule& inputModule);
  ~GameplayEventsExposer() { Destroy(); }
  GameplayEventsExposer(const GameplayEventsExposer&) = delete;
  GameplayEventsExposer& operator=(const GameplayEventsExposer&) = delete;

  // Removes every relay; the facade's own subscribers stay.
  void Destroy() { UnregisterHooks(); }

  core::Event<> MatchStarted;
  // The manager never raises its event, so this one never fires.
  core::Event<> MatchEnded;
  core::Event<const PlayerShotCompleteEvent&> PlayerShot;
  core::Event<const PlayerScoredGoalEvent&> PlayerScored;
  core::Event<const PlayerScoredGoalEvent&> SyncPlayerScored;
  core::Event<const PlayerShotOutBallEvent&> PlayerShotOutBall;
  core::Event<Player&> PlayerDashed;
  core::Event<Player&> PlayerFetched;
  core::Event<Player&> SyncPlayerFetched;
  core::Event<Player&> PlayerPalmed;
  core::Event<Player&> PlayerMoved;
  core::Event<const TrajectoryPreviewIntersectedGoalEvent&> TrajectoryPreviewIntersectedGoal;
  core::Event<const TrajectoryPreviewIntersectedGroundEvent&> TrajectoryPreviewIntersectedGround;
  core::Event<> TrajectoryPreviewHidden;
  core::Event<> AfterReset;
  core::Event<> ApplicationQuit;

 private:
  void RegisterHooks();
  void UnregisterHooks() { hooks_.clear(); }
  void HookPlayer(Player& player);

  // Fixed after construction.
  KestrumManager& _manager;
  const ISoccerInputModule& _inputModule;

  // Frame-loop state.
  std::vector<core::Subscription> hooks_;
};

}  // namespace simulation
