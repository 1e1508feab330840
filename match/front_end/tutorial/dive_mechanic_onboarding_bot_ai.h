#pragma once

// The shooter bot of the defending step: match player 1 holds the ball for
// 2.5 s of fixed steps and shoots at the local player's goal, alternately
// beside its left and its right post (1.75 from the goal's centre). The
// first side is the opposite of a pick of the world's random source at
// construction; the side of each coming shot is raised once, before its
// holding time. A shot is applied as player 1's kick message at latency 0,
// like a remote opponent's, with the bot's quick-shot trigger and spread, no
// curve and no special power. Nothing happens until Enabled is set.
// Frame-loop only.

#include <array>

#include "core/event.h"
#include "match/simulation/bot_ai.h"
#include "platform/engine/vector.h"

namespace simulation {
class KestrumManager;
class Player;
}  // namespace simulation

namespace front_end {

class DiveMechanicOnboardingBotAI final : public simulation::IBotAI {
 public:
  static constexpr std::array<float, 2> kShootDirections{-1.0f, 1.0f};
  static constexpr float kDistanceFromCenter = 1.75f;
  // Metres per second along the aim.
  static constexpr float kShootVelocityInDefaultArena = 22.0f;
  static constexpr float kShootVelocityInReducedArena = 14.0f;
  static constexpr float kDelayBeforeShooting = 2.5f;  // seconds holding the ball

  // REQUIRES: the manager holds both players and outlives the bot.
  explicit DiveMechanicOnboardingBotAI(simulation::KestrumManager& manager);

  // ---- simulation::IBotAI.
  void UpdateAI() override;
  float GetDashSphereRadius() const override { return 0.0f; }

  // The side (-1 or 1) of the coming shot, or of the last one.
  float ShotHorizontalDirection() const { return _shotHorizontalDirection; }
  // The kick of a shot to `side` from where the bot stands.
  engine::Vector3 ShotVelocity(float side) const;

  bool Enabled = false;
  core::Event<float> ShotDirectionChanged;

 private:
  void Shoot();

  // Fixed after construction.
  simulation::KestrumManager& _manager;
  simulation::Player* _bot = nullptr;
  engine::Vector3 _playerGoalPosition;

  // Frame-loop state.
  float _delayBeforeShooting = kDelayBeforeShooting;
  float _shotHorizontalDirection = 1.0f;
  bool _directionDrawn = false;
};

}  // namespace front_end
