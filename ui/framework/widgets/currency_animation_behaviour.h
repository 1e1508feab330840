#pragma once

// CurrencyAnimationBehaviour is one burst of earned currency: up to
// kMaxAmount icons (Currency3D) spring out of the place where the reward was
// shown, scatter around it and fly one after another into the counter that
// receives them. Each arrival reports the whole units it crossed to the
// increment callback and destroys its icon; the completion action runs with
// the arrival that brings the delivered amount within one unit of the
// burst's amount. An amount of 0 or less shows no icon and completes at the
// next frame, so a screen's set of running bursts never keeps it.
//
// A screen instantiates a fresh copy from its template per burst, calls
// Setup, SetDepth, SetCompletionCallback and SetDelay, then one Run*; the
// motion is one tween sequence that advances in the world's frame loop. The
// scatter angles and radii come from the world's seedable random source
// (engine::Random::Of). Cleanup, and destroying the component, stop the
// sequence where it stands: no further callback runs. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/random.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/tween_sequence.h"

namespace framework::widgets {

class Currency3D;

class CurrencyAnimationBehaviour : public engine::Component {
 public:
  using IncrementCallback = std::function<void(int32_t increment, engine::Vector2 position)>;
  using CompletionCallback = std::function<void()>;

  // A uniform draw between two fixed bounds.
  class Distribution {
   public:
    Distribution(float min, float max) : min_(min), max_(max) {}
    float Min() const { return min_; }
    float Max() const { return max_; }
    // Between Min and Max, both included.
    float Next(engine::Random& random) const { return random.Range(min_, max_); }

   private:
    float min_;
    float max_;
  };

  // Seconds of the scatter move and of the flight to the destination.
  static constexpr float kFirstAnimationTime = 0.5f;
  static constexpr float kSecondAnimationTime = 1.0f;
  // Most icons per burst, whatever the amount.
  static constexpr int32_t kMaxAmount = 20;
  // Radius of the scatter, in world units.
  static constexpr float kSpawnDistanceMin = 30.0f;
  static constexpr float kSpawnDistanceMax = 100.0f;
  static constexpr float kTwoPi = 6.2831855f;

  // ---- Template fields ----
  // The camera that renders the icons.
  engine::Weak<engine::Camera> camera;
  // Template names of the four icons (each with a Currency3D on its root).
  std::string gemPrefab;
  std::string coinPrefab;
  std::string questPointPrefab;
  std::string rewardTrackPointPrefab;

  // ---- Operations ----
  // Stores the amount and the callback; origin and destination take the z of
  // the component's own local position.
  void Setup(int32_t amount, engine::Vector2 origin, engine::Vector2 destination, IncrementCallback callback);
  void SetCompletionCallback(CompletionCallback action) { completionCallback_ = std::move(action); }
  // The camera's depth (nothing without a camera).
  void SetDepth(float depth);
  // Seconds before the first icon shows.
  void SetDelay(float delay) { animationDelay_ = delay; }
  void RunCoins() { Run(coinPrefab); }
  void RunGems() { Run(gemPrefab); }
  void RunQuestPoint() { Run(questPointPrefab); }
  void RunRewardTrackPoints() { Run(rewardTrackPointPrefab); }
  // Kills the sequence without completing it: icons in flight stay where
  // they are and no further callback runs.
  void Cleanup();
  // The sequence's full duration minus its elapsed time; 0 before a run.
  float GetAnimationTimeLeft() const;

  // ---- Test hooks ----
  float StepSize() const { return stepSize_; }
  float Accumulator() const { return accumulator_; }

 protected:
  void OnDestroy() override { Cleanup(); }

 private:
  void Run(const std::string& prefab);
  // The icon's own sequence: scatter to `spawn`, fly to the destination,
  // growing to full scale over both.
  ui::Sequence BuildIconSequence(Currency3D& icon, engine::Vector3 spawn);
  void FinishSprite(Currency3D& icon);

  // Fixed after construction.
  const Distribution spawnDistribution_{kSpawnDistanceMin, kSpawnDistanceMax};

  // Set up by the screen.
  int32_t amount_ = 0;
  engine::Vector3 origin_;
  engine::Vector3 destination_;
  IncrementCallback callback_;
  CompletionCallback completionCallback_;
  float animationDelay_ = 0.0f;

  // Frame-loop state.
  float stepSize_ = 0.0f;
  float accumulator_ = 0.0f;
  ui::Sequence fullSequence_;
};

}  // namespace framework::widgets
