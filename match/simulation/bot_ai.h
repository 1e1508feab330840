#pragma once

// The bot of a single-player match: it drives match player 1 the way a
// remote opponent's messages would. The manager asks it for one decision on
// every fixed step while the match runs; it decides only when its action
// cooldown has run out, then carries the ball and shoots at goal 0 after
// holding it long enough, chases, lines up with and dives at a ball on its
// half, or walks back to its guard point in front of goal 1. Moves and dives
// are applied as a SyncPlayer of the bot, shots as a SyncKick, both at once
// as from player 1 with latency 0. Every strength value is looked up anew
// in the bot's level, so a goal changes the bot from its next decision on.
// The carrying time is wall-clock time from an injected device clock.
// Frame-loop only.

#include <array>
#include <cstdint>
#include <memory>

#include "core/clock.h"
#include "match/simulation/bot_level.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "platform/engine/vector.h"

namespace physics {
class Collider;
}

namespace simulation {

class Ball;
class KestrumManager;
class Player;

class IBotAI {
 public:
  virtual ~IBotAI() = default;
  virtual void UpdateAI() = 0;
  // The radius of the last ball search (debug drawing only).
  virtual float GetDashSphereRadius() const = 0;
};

// The bot of a match that is not single-player.
class NullBotAI final : public IBotAI {
 public:
  void UpdateAI() override {}
  float GetDashSphereRadius() const override { return 0.0f; }
};

class BotAIBehaviour1 final : public IBotAI {
 public:
  // REQUIRES: the manager holds both players and the ball; all outlive the
  // bot. `clock` null: the system clock.
  BotAIBehaviour1(KestrumManager& manager, Player& bot, Ball& ball, const BotLevel& botLevel,
                  std::shared_ptr<const core::IDeviceClock> clock = nullptr);

  void UpdateAI() override;
  float GetDashSphereRadius() const override { return _dashSphereRadius; }

  float Get(BotParameter parameter) const;
  bool isBotLoosing() const;
  int32_t GoalDifference() const;

  void MoveTo(engine::Vector3 position);
  bool IsBallReachable() const;
  void TryToDash();
  void Dash(engine::Vector3 direction, engine::Vector3 distance);
  void GoToGoal();
  void DoKickD(const KickInfo& swipe);
  // No decision uses these: a swipe shot as DoKickD; a shot of this kick
  // vector, curve (radians) and aerial as it stands, spending no stamina; a
  // jump straight up (logged "JUMP").
  void Shoot(const KickInfo& swipe) { DoKickD(swipe); }
  void Shoot(engine::Vector3 kick, float curve, float aerial);
  void Jump();

  engine::Vector3 GuardPosition() const { return _botGoalPos; }
  engine::Vector3 NextPosition() const { return _nextPosition; }

 private:
  // Builds and applies the kick message a remote bot would send.
  void ApplyKick(engine::Vector3 kick, float curve, float aerial);
  // Whole seconds the bot has carried the ball; starts the watch.
  int64_t CarriedSeconds();
  float Uniform(float min, float max) const;

  static constexpr int kColliderSlots = 20;

  KestrumManager& _manager;
  Player& _bot;
  Ball& _ball;
  const BotLevel& _botLevel;
  std::shared_ptr<const core::IDeviceClock> clock_;
  engine::Vector3 _botGoalPosOffset{0.0f, 0.0f, -4.0f};
  engine::Vector3 _botGoalPos;
  engine::Vector3 _playerGoalPos;
  std::array<engine::Vector3, 3> _posiblePositions{engine::Vector3(0.0f, 0.0f, 2.0f), engine::Vector3(5.0f, 0.0f, 2.0f),
                                                   engine::Vector3(-5.0f, 0.0f, 2.0f)};
  engine::Vector3 _nextPosition{0.0f, 0.0f, 2.0f};
  float _dashSphereRadius = 8.0f;
  float time = 0.0f;
  float actionTime = 0.0f;
  std::array<physics::Collider*, kColliderSlots> _colliders{};
  // Stopwatch: start time while running, else none.
  bool stopwatchRunning_ = false;
  int64_t stopwatchStart_ = 0;
};

}  // namespace simulation
