#pragma once

// Shot imprecision: fast, far and strongly curved shots are less precise.
// At every kick the kicker's client draws a spread point inside a disc whose
// radius grows with the shot's effective horizontal speed, the ball's
// distance from the opponent's far bound and the curve (ShootPositionSpreader,
// one per player). The point travels in the kick message, so both clients
// apply the same offset: ShootTrajectoryInterpolator (one per ball) pushes
// the ball sideways and upwards during the first part of the flight until the
// whole offset is applied; a kick without horizontal speed or distance
// applies nothing rather than dividing by zero. ShootImprecisionVisualCue
// shows the local player, after each shot, a ring on the goal plane sized to
// the disc. All of it is switched by CheatsMenu.ImprecisionEnabled.
// Frame-loop only.

#include <string>

#include "core/event.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace simulation {

class Ball;
class KestrumManager;
class MatchContext;
class Player;
class QuickShotTriggerAggregator;

class ShootPositionSpreader {
 public:
  struct ShootSpread {
    float Radius = 0.0f;
    engine::Vector3 SpreadPoint;  // an offset, not a position
  };

  static constexpr float kSpreadAngleInDegrees = 360.0f;

  // All must outlive the spreader.
  ShootPositionSpreader(Player& source, Ball& ball, MatchContext& matchContext,
                        QuickShotTriggerAggregator& quickShotTriggerAggregator);

  // Radius 0 and no offset with imprecision off (the debug record is then
  // left as it was); otherwise draws the point and records the values.
  ShootSpread SpreadShot(engine::Vector3 velocity, float curve);
  ShootSpread FastSpreadShot(engine::Vector3 velocity, float distanceFromGoal, float curve);
  float CalculateMaxSpreadDistance(engine::Vector3 effectiveVelocity, float distance, float curve);
  float CalculateSizeIncrementByVelocity(engine::Vector3 effectiveVelocity) const;
  float CalculateSizeIncrementByDistance(float distance) const;
  float CalculateSizeIncrementByCurve(float curve) const;
  engine::Vector3 CalculateSpreadPoint(engine::Vector3 effectiveVelocity, float radius);

  // ---- The last spread, for the debug labels.
  ShootSpread LastSpread;
  float LastHorizontalVelocity = 0.0f;
  float LastEffectiveHorizontalVelocity = 0.0f;
  float LastAngle = 0.0f;  // degrees
  float LastIntersectionDistance = 0.0f;
  float LastDistanceContribution = 0.0f;
  float LastVelocityContribution = 0.0f;
  float LastSpreadDistribution = 0.0f;

 private:
  ShootSpread Spread(engine::Vector3 velocity, float distance, float curve);

  Player& _source;
  Ball& _ball;
  MatchContext& _matchContext;
  QuickShotTriggerAggregator& _quickShotTriggerAggregator;
};

class ShootTrajectoryInterpolator {
 public:
  // Both must outlive the interpolator.
  ShootTrajectoryInterpolator(MatchContext& matchContext, Ball& ball) : _matchContext(matchContext), _ball(ball) {}

  // After the ball's velocity became its displacement per step: spreads
  // (s.x, s.y) over 0.9 (QuickShotTrajectoryInterpolation) of the way to the
  // far bound. A ball without horizontal displacement (the kicker's own
  // client of a two-player match holds it still) or at distance 0 gets none.
  void Setup(const Player& source, engine::Vector3 spreadPoint);
  // One fixed step: moves the ball and raises its height by its share.
  void Update();

  float RemainingInterpolation() const { return _remainingInterpolation; }

 private:
  MatchContext& _matchContext;
  Ball& _ball;
  float _remainingInterpolation = 0.0f;  // inflated seconds
  engine::Vector3 _positionIncrementPerUpdate;
};

// The ring object: its local scale is (2r, 2r, 1).
class GameplayShootImprecisionCue final : public engine::Component {
 public:
  void SetRadius(float radius);
  void PlaceImprecisionCue(float radius) { SetRadius(radius); }
};

// The local player's ring after a shot: it remembers the last preview event
// (the goal-line crossing with the normal towards the opponent's field, or a
// bounce with the normal up) and, at the local player's shot, shows the ring
// at the goal plane unless the last event was a bounce. Hidden when the
// preview hides. Registers on the events facade at construction; CleanUp (or
// destruction) destroys the ring and unregisters.
class ShootImprecisionVisualCue {
 public:
  // `cueTemplate` names the world template of the ring (its hierarchy holds a
  // GameplayShootImprecisionCue); empty or unknown: no ring is drawn, the
  // radius is still computed. The manager and spreader must outlive it.
  ShootImprecisionVisualCue(KestrumManager& manager, const std::string& cueTemplate, ShootPositionSpreader& spreader);
  ~ShootImprecisionVisualCue();

  void ShowAt(engine::Vector3 point, engine::Vector3 normal);
  void Hide();
  engine::Vector3 CalculateCuePosition(engine::Vector3 point) const;
  void CacheIntersection(engine::Vector3 point, engine::Vector3 normal);
  void CleanUp();

  // Null without a ring.
  GameplayShootImprecisionCue* Cue() const { return _visualCue.Get(); }
  bool Shown() const { return shown_; }
  engine::Vector3 ShownAt() const { return shownAt_; }

  float LastRadius = 0.0f;

 private:
  void RegisterHooks();

  // Weak: the world may destroy either before this object goes.
  engine::Weak<KestrumManager> _manager;
  engine::Weak<GameplayShootImprecisionCue> _visualCue;
  ShootPositionSpreader& _spreader;
  engine::Vector3 _intersectionPosition;
  engine::Vector3 _intersectionNormal;
  bool shown_ = false;
  engine::Vector3 shownAt_;
  core::Subscription hidden_;
  core::Subscription goal_;
  core::Subscription ground_;
  core::Subscription shot_;
};

}  // namespace simulation
