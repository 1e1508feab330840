#pragma once

// The interchangeable stamina rules: consumption (the speed penalty, one
// step of running, the handicapped displacement) and the kick-off recovery.
// Per-second rates become per-step rates by dividing by 50, as the tuned
// values expect, not by the real number of steps per second. Stamina runs
// from 0 (exhausted) to 1 (full). Plain values, single precision.

#include <algorithm>

#include "platform/engine/mathf.h"
#include "platform/engine/vector.h"

namespace simulation {

// Why 50: the tuned per-second rates were made for this divisor.
inline constexpr float kStaminaStepsPerSecond = 50.0f;

class IStaminaAlgorithm {
 public:
  virtual ~IStaminaAlgorithm() = default;
  virtual float GetPenalty(float stamina) const = 0;
  // The stamina after one step of consumption.
  virtual float CalculateStamina(float stamina) const = 0;
  virtual engine::Vector3 CalculateVelocity(engine::Vector3 velocity, float stamina) const = 0;
};

class IStaminaRecoveryAlgorithm {
 public:
  virtual ~IStaminaRecoveryAlgorithm() = default;
  virtual float Recover(float initialStamina, float stamina) const = 0;
};

// Full speed above the threshold; below it the penalty rises linearly to 1 at
// an empty bar and the displacement shrinks by handicap x penalty.
class VolderStaminaAlgorithm final : public IStaminaAlgorithm {
 public:
  VolderStaminaAlgorithm(float staminaThreshold, float velocityHandicap, float decrementPerSecond)
      : _staminaThreshold(staminaThreshold),
        _velocityHandicap(velocityHandicap),
        _decrementPerStep(decrementPerSecond / kStaminaStepsPerSecond) {}

  // A threshold of 0 or less has no penalty zone: it never divides by it.
  float GetPenalty(float stamina) const override {
    if (stamina > _staminaThreshold || _staminaThreshold <= 0.0f) return 0.0f;
    return (_staminaThreshold - stamina) / _staminaThreshold;
  }
  float CalculateStamina(float stamina) const override { return std::max(stamina - _decrementPerStep, 0.0f); }
  engine::Vector3 CalculateVelocity(engine::Vector3 velocity, float stamina) const override {
    return velocity * (1.0f - _velocityHandicap * engine::mathf::Clamp01(GetPenalty(stamina)));
  }

 private:
  float _staminaThreshold;
  float _velocityHandicap;
  float _decrementPerStep;
};

// The penalty is a speed factor here: the stamina, but at least the minimum.
class LinearStaminaAlgorithm final : public IStaminaAlgorithm {
 public:
  LinearStaminaAlgorithm(float minStamina, float decrementPerSecond)
      : _minStamina(minStamina), _decrementPerStep(decrementPerSecond / kStaminaStepsPerSecond) {}

  float GetPenalty(float stamina) const override { return std::max(_minStamina, stamina); }
  float CalculateStamina(float stamina) const override { return std::max(stamina - _decrementPerStep, 0.0f); }
  engine::Vector3 CalculateVelocity(engine::Vector3 velocity, float stamina) const override {
    return velocity * GetPenalty(stamina);
  }

 private:
  float _minStamina;
  float _decrementPerStep;
};

// Gives back the share `recoveryPercentage` of what was spent since the
// previous kick-off.
class VolderStaminaRecoveryAlgorithm final : public IStaminaRecoveryAlgorithm {
 public:
  explicit VolderStaminaRecoveryAlgorithm(float recoveryPercentage) : _recoveryPercentage(recoveryPercentage) {}
  float Recover(float initialStamina, float stamina) const override {
    return stamina + (initialStamina - stamina) * _recoveryPercentage;
  }

 private:
  float _recoveryPercentage;
};

class FlatStaminaRecoveryAlgorithm final : public IStaminaRecoveryAlgorithm {
 public:
  explicit FlatStaminaRecoveryAlgorithm(float amount) : _amount(amount) {}
  float Recover(float /*initialStamina*/, float stamina) const override { return stamina + _amount; }

 private:
  float _amount;
};

class FullStaminaRecoveryAlgorithm final : public IStaminaRecoveryAlgorithm {
 public:
  float Recover(float /*initialStamina*/, float /*stamina*/) const override { return 1.0f; }
};

}  // namespace simulation
