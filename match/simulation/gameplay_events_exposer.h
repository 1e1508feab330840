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
#include "match/front_end/input/in_match_events.h"
#include "match/front_end/input/soccer_input_module.h"
#include "platform/engine/vector.h"

namespace simulation {

class KestrumManager;
class Player;

using front_end::DiveInfo;
using front_end::IDiveListener;
using front_end::IKickListener;
using front_end::IMoveListener;
using front_end::ISoccerInputModule;
using front_end::KickInfo;
using front_end::MoveInfo;
using front_end::NullSoccerInputModule;
using front_end::PlayerScoredGoalEvent;
using front_end::PlayerShotBasicEvent;
using front_end::PlayerShotCompleteEvent;
using front_end::PlayerShotOutBallEvent;
using front_end::TrajectoryPreviewIntersectedGoalEvent;
using front_end::TrajectoryPreviewIntersectedGroundEvent;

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
