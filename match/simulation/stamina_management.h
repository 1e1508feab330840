#pragma once

// StaminaManagement is one player's stamina: the current value and the value
// at the last kick-off, both within 0..1. Running fast spends a little every
// step and each dash, jump and kick a fixed amount, every expense divided by
// the player's StaminaConsumptionReduction; while consumption is switched off
// nothing is spent, but recovery and the speed handicap still apply. Part of
// what was spent comes back at kick-offs; a slow recovery while resting is
// tuned off in production. Created with the player, which owns it; the
// tuning values of its algorithms are read once, at construction.
// Frame-loop only.

#include <memory>

#include "match/simulation/stamina_algorithms.h"
#include "match/tuning/cheats_menu.h"
#include "platform/engine/vector.h"

namespace simulation {

class Player;

// Creeps the stamina back, after the player rested for the tuned delay, up
// to the tuned cap and never beyond it.
class GradualStaminaRecovery {
 public:
  GradualStaminaRecovery(const Player& player, const tuning::CheatsMenu& cheats) : _player(player), cheats_(cheats) {}

  // The new stamina after one step of `stepDuration` seconds.
  float UpdateStamina(float stamina, float stepDuration);
  float Cooldown() const { return _staminaRecoveryCooldown; }

 private:
  const Player& _player;
  const tuning::CheatsMenu& cheats_;
  float _staminaRecoveryCooldown = 0.0f;  // steps
};

class StaminaManagement {
 public:
  static constexpr float kInitialStamina = 1.0f;
  static constexpr float kDefaultStaminaConsumptionReduction = 0.9f;

  // Both must outlive this object.
  StaminaManagement(const Player& player, const tuning::CheatsMenu& cheats);

  float Stamina() const { return stamina_; }
  void SetStaminaValue(float value) { stamina_ = value; }
  float RoundInitialStamina() const { return round_initial_stamina_; }
  void SetRoundInitialStaminaValue(float value) { round_initial_stamina_ = value; }
  float StaminaConsumptionReduction() const { return consumption_reduction_; }
  // REQUIRES: reduction > 0.
  void SetStaminaConsumptionReduction(float reduction) { consumption_reduction_ = reduction; }
  bool IsStaminaConsumptionActive() const { return _isStaminaConsumptionActive; }

  // Clamped to 0..1 (values from peers included).
  void SetStamina(float value);
  void SetStaminaEmpty() { SetStamina(0.0f); }
  void SetStaminaFull() { SetStamina(1.0f); }
  void SetRoundInitialStamina(float value);
  // Both values to full.
  void Reset();

  // One step: gradual recovery, then the running expense while moving fast.
  void Update(float stepDuration);
  // The displacement with the low-stamina handicap applied.
  engine::Vector3 CalculateVelocity(engine::Vector3 velocity) const;
  float GetPenalty() const;
  // One fixed expense, divided by the reduction; nothing while switched off.
  void ConsumeStamina(float amount);
  // Adds up to full.
  void RecoverStamina(float amount);
  // The kick-off recovery: both values become the recovered stamina.
  void RecoverSpentStaminaInRound();
  void DisableStaminaConsumption() { _isStaminaConsumptionActive = false; }
  void EnableStaminaConsumption() { _isStaminaConsumptionActive = true; }
  bool ShouldConsumeStamina() const;

  const GradualStaminaRecovery& Gradual() const { return _gradualStaminaRecovery; }

 private:
  // Fixed after construction.
  const Player& _player;
  GradualStaminaRecovery _gradualStaminaRecovery;
  std::unique_ptr<IStaminaAlgorithm> _staminaConsumption;
  std::unique_ptr<IStaminaRecoveryAlgorithm> _staminaRecovery;

  // Frame-loop state.
  bool _isStaminaConsumptionActive = true;
  float round_initial_stamina_ = 0.0f;
  float stamina_ = 0.0f;
  float consumption_reduction_ = kDefaultStaminaConsumptionReduction;
};

}  // namespace simulation
