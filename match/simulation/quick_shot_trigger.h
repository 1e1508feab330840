#pragma once

// IQuickShotTrigger watches one situation that earns a player a faster shot
// (a counter attack, a run towards the opponent's goal). The triggers
// themselves come with the quick-shot mechanic; the gameplay utilities read
// the bonus of the active one. Frame-loop only.

namespace simulation {

class Player;

class IQuickShotTrigger {
 public:
  virtual ~IQuickShotTrigger() = default;
  // One fixed step of `step` seconds.
  virtual void Update(float step) = 0;
  virtual bool CanPerformAction(const Player& source) = 0;
  // 0 to 1.
  virtual float GetFillAmount() const = 0;
  // Added to the match's time shrink while the quick shot flies.
  virtual float GetTimeShrinkBonus() const = 0;
};

}  // namespace simulation
