#pragma once

// The keeper bot of the fast-and-slow step: match player 1 walks between
// three spots in front of its goal (centre, right, left, by goals seen
// modulo 3). Every 0.5 s of fixed steps it orders a move to its spot when it
// is farther than 0.2 from it on the ground plane, applied as a player-state message of player 1
// at latency 0 like a remote update. It counts goals through its own
// subscription, which ends with the bot. Frame-loop only.

#include <cstdint>

#include "core/event.h"
#include "match/simulation/bot_ai.h"
#include "platform/engine/vector.h"

namespace simulation {
class KestrumManager;
class Player;
}  // namespace simulation

namespace front_end {

class BotAIOnboardingBehaviour final : public simulation::IBotAI {
 public:
  static constexpr float kMoveInterval = 0.5f;
  static constexpr float kSpotTolerance = 0.2f;

  // REQUIRES: the manager outlives the bot.
  explicit BotAIOnboardingBehaviour(simulation::KestrumManager& manager);

  void UpdateAI() override;
  float GetDashSphereRadius() const override { return _dashSphereRadius; }

  engine::Vector3 CurrentPosition() const { return _currentPos; }

 private:
  void ChooseSpot();

  simulation::KestrumManager& _manager;
  simulation::Player* _bot = nullptr;
  engine::Vector3 _botGoalPosOffset{0.0f, 0.0f, -4.0f};
  engine::Vector3 _botGoalPosCenter;
  engine::Vector3 _botGoalPosRight;
  engine::Vector3 _botGoalPosLeft;
  engine::Vector3 _currentPos;
  float _dashSphereRadius = 8.0f;
  float time = 0.0f;
  float actionTime = 0.0f;
  int32_t _playerGoalsScored = 0;
  core::Subscription playerScored_;
};

}  // namespace front_end
