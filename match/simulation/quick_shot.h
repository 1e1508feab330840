#pragma once

// The quick shot: a faster shot earned by play. Two triggers watch the
// situations that earn it (shooting within a second of cleanly taking a
// flying ball, and running with the ball straight at the opponent's goal for
// long enough); each player has an aggregator holding both, counter attack
// first. A kick marked as a quick shot starts the ball's QuickShooter, which
// raises the match's time shrink by the trigger's bonus, holds it for a
// number of fixed steps and fades it out linearly, blending the ball's trail
// meanwhile. QuickShotVisualCueDisplayer shows the local player's ring while
// a quick shot is available. Times are the world's game time in seconds.
// Frame-loop only.

#include <limits>
#include <memory>
#include <vector>

#include "match/simulation/quick_shot_trigger.h"
#include "platform/engine/gradient.h"

namespace engine {
class TrailRenderer;
}
namespace tuning {
class CheatsMenu;
}

namespace simulation {

class Ball;
class KestrumManager;
class MatchContext;
class Player;

class CounterAttackQuickShotTrigger final : public IQuickShotTrigger {
 public:
  // `ball` must outlive the trigger.
  explicit CounterAttackQuickShotTrigger(Ball& ball) : _ball(ball) {}

  void Update(float) override {}
  // True within CounterAttackMaxTimeToQuickShot of the source's pick-up when
  // the ball was taken cleanly: straight from the air or after touching only
  // the ground. Refreshes the fill ratio.
  bool CanPerformAction(const Player& source) override;
  float GetFillAmount() const override { return _remainingCounterAttackRatio; }
  float GetTimeShrinkBonus() const override;

  static bool DidPlayerFetchBallOnGround(int32_t flags);
  static bool DidPlayerFetchBallInTheAir(int32_t flags);

 private:
  Ball& _ball;
  float _remainingCounterAttackRatio = 0.0f;
};

class MoveForwardQuickShotTrigger final : public IQuickShotTrigger {
 public:
  // Both must outlive the trigger.
  MoveForwardQuickShotTrigger(KestrumManager& manager, Player& targetPlayer)
      : _manager(manager), _targetPlayer(targetPlayer) {}

  void Update(float step) override;
  // The argument is not read: the trigger watches its own player.
  bool CanPerformAction(const Player& source) override;
  float GetFillAmount() const override { return 1.0f; }
  float GetTimeShrinkBonus() const override;

  bool IsMovingForward() const;

 private:
  KestrumManager& _manager;
  Player& _targetPlayer;
  bool _isMovingForward = false;
  float _forwardMoveStartTime = std::numeric_limits<float>::max();
};

class QuickShotTriggerAggregator {
 public:
  void Add(std::unique_ptr<IQuickShotTrigger> trigger) { _triggers.push_back(std::move(trigger)); }
  // Every trigger's step, in list order.
  void Update(float step);
  // The first trigger that can act for `source`, or null.
  IQuickShotTrigger* GetActiveTrigger(const Player& source);

 private:
  std::vector<std::unique_ptr<IQuickShotTrigger>> _triggers;
};

// The local player's quick-shot ring: shown, filled to the active trigger's
// fill, while the player holds the ball and a trigger can act.
class QuickShotVisualCueDisplayer {
 public:
  // Both must outlive the displayer.
  QuickShotVisualCueDisplayer(QuickShotTriggerAggregator& triggers, Player& targetPlayer)
      : _triggers(triggers), _targetPlayer(targetPlayer) {}
  void Update(float step);

  engine::Gradient QuickShotTint;

 private:
  QuickShotTriggerAggregator& _triggers;
  Player& _targetPlayer;
};

// One per ball. Start raises the context's TimeShrink to base + bonus; each
// Update (one fixed step) first counts down the hold, then fades the bonus by
// the fixed step length times the decay rate; CompleteQuickShot puts the
// base back. SaveState/RestoreState bracket a preview so that a running
// quick shot is left exactly where it was.
class QuickShooter {
 public:
  struct State {
    float VelocityDecayStartDelay = 0.0f;
    float VelocityDecay = 1.0f;
    bool IsQuickShooting = false;
    float TimeShrinkBonus = 0.0f;
    float OriginalTimeShrink = 1.0f;
    // The base the bonus is added to: a preview's Start replaces it.
    float BaseTimeShrink = 1.0f;
  };

  // All must outlive the shooter; `trail` may be null.
  QuickShooter(MatchContext& matchContext, const tuning::CheatsMenu& cheats, engine::TrailRenderer* trail,
               float fixedStepSeconds);

  void Start(float timeShrink);
  void Update();
  void CompleteQuickShot();
  void Reset();
  void SaveState();
  void RestoreState();
  void StartFakeSimulation(float timeShrink, float bonus);
  void StopFakeSimulation();

  bool IsQuickShooting() const { return _isQuickShooting; }
  float VelocityDecay() const { return _velocityDecay; }
  const engine::Gradient& CurrentTrailTint() const { return _currentTrailTint; }

  engine::Gradient DefaultTrailTint;
  engine::Gradient QuickShotTrailTint;
  float TimeShrinkBonus = 0.0f;

 private:
  void ShowTint(const engine::Gradient& tint);

  MatchContext& _matchContext;
  const tuning::CheatsMenu& cheats_;
  engine::TrailRenderer* _trail;
  float fixedStepSeconds_;
  engine::Gradient _currentTrailTint;
  float _velocityDecayStartDelay = 0.0f;
  float _velocityDecay = 1.0f;
  bool _isQuickShooting = false;
  float _timeShrink = 1.0f;
  State _state;
};

}  // namespace simulation
