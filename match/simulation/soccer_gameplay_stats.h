#pragma once

// SoccerGameplayStats are one player's six soccer multipliers, converted from
// the shared item attributes at match start: the divisor of stamina
// expenses, the largest shot curve, the walking speed (units per fixed step),
// the shot speed factor, the reach factor and the dash and jump factor. A
// plain value record, always copied.

namespace simulation {

class SoccerGameplayStats {
 public:
  SoccerGameplayStats() = default;
  SoccerGameplayStats(float staminaConsumptionReduction, float maxCurve, float agility, float attack, float defense,
                      float dive)
      : staminaConsumptionReduction_(staminaConsumptionReduction),
        maxCurve_(maxCurve),
        agility_(agility),
        attack_(attack),
        defense_(defense),
        dive_(dive) {}
  bool operator==(const SoccerGameplayStats&) const = default;

  float StaminaConsumptionReduction() const { return staminaConsumptionReduction_; }
  float MaxCurve() const { return maxCurve_; }
  float Agility() const { return agility_; }
  float Attack() const { return attack_; }
  float Defense() const { return defense_; }
  float Dive() const { return dive_; }

 private:
  float staminaConsumptionReduction_ = 0;
  float maxCurve_ = 0;
  float agility_ = 0;
  float attack_ = 0;
  float defense_ = 0;
  float dive_ = 0;
};

}  // namespace simulation
