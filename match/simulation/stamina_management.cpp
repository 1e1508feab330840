/*
 * Moves one player's stamina up and down, step by step and on single events, and turns it into a
 * speed handicap. Update runs the gradual recovery first and takes the running expense from its
 * result. Fast movement decides between them, as it holds back the recovery and is what the
 * expense requires. The kick-off recovery also needs the second stored value, the stamina at the
 * last kick-off.
 */
#include "match/simulation/stamina_management.h"

#include <algorithm>

#include "match/simulation/player.h"
#include "platform/engine/mathf.h"

namespace simulation {

float GradualStaminaRecovery::UpdateStamina(float stamina, float stepDuration) {
  const float cap = cheats_.MaxGradualStaminaRecover();
  if (stamina >= cap || _player.IsMovingFast()) {
    _staminaRecoveryCooldown = static_cast<float>(cheats_.DelayBeforeGradualStaminaRecover());
    return stamina;
  }
  // Counts steps, not seconds. With a delay of 3, two resting steps only count down; the third
  // reaches 0 and already recovers.
  if (_staminaRecoveryCooldown > 0.0f) {
    _staminaRecoveryCooldown -= 1.0f;
    if (_staminaRecoveryCooldown > 0.0f) return stamina;
  }
  return std::min(stamina + cheats_.GradualStaminaRecover() * stepDuration, cap);
}

StaminaManagement::StaminaManagement(const Player& player, const tuning::CheatsMenu& cheats)
    : _player(player),
      _gradualStaminaRecovery(player, cheats),
      _staminaConsumption(std::make_unique<VolderStaminaAlgorithm>(cheats.VolderStaminaThreshold(),
                                                                   cheats.VolderStaminaVelocityHandicap(),
                                                                   cheats.VolderStaminaPercentualDecrementPerSecond())),
      _staminaRecovery(std::make_unique<VolderStaminaRecoveryAlgorithm>(cheats.VolderStaminaRecoveryPercentage())) {}

void StaminaManagement::SetStamina(float value) { stamina_ = engine::mathf::Clamp01(value); }

void StaminaManagement::SetRoundInitialStamina(float value) { round_initial_stamina_ = engine::mathf::Clamp01(value); }

void StaminaManagement::Reset() {
  round_initial_stamina_ = kInitialStamina;
  stamina_ = kInitialStamina;
}

void StaminaManagement::Update(float stepDuration) {
  stamina_ = _gradualStaminaRecovery.UpdateStamina(stamina_, stepDuration);
  if (_isStaminaConsumptionActive && _player.IsMovingFast()) {
    // The division comes after the rule's own stop at 0, so a reduction below 1 can ask for more
    // than is left: 0.0002 / 0.9 is about 0.00022. The clamp on the next line turns that into 0.
    const float spent = (stamina_ - _staminaConsumption->CalculateStamina(stamina_)) / consumption_reduction_;
    stamina_ = std::max(0.0f, stamina_ - spent);
  }
}

engine::Vector3 StaminaManagement::CalculateVelocity(engine::Vector3 velocity) const {
  return _staminaConsumption->CalculateVelocity(velocity, stamina_);
}

float StaminaManagement::GetPenalty() const { return _staminaConsumption->GetPenalty(stamina_); }

void StaminaManagement::ConsumeStamina(float amount) {
  if (!_isStaminaConsumptionActive) return;
  stamina_ = std::max(0.0f, stamina_ - amount / consumption_reduction_);
}

void StaminaManagement::RecoverStamina(float amount) { stamina_ = std::min(stamina_ + amount, 1.0f); }

void StaminaManagement::RecoverSpentStaminaInRound() {
  // Uses the old kick-off value before it is replaced. Storing the result in both makes the next
  // kick-off count only what is spent from here on.
  const float recovered = _staminaRecovery->Recover(round_initial_stamina_, stamina_);
  round_initial_stamina_ = recovered;
  stamina_ = recovered;
}

bool StaminaManagement::ShouldConsumeStamina() const { return _player.IsMovingFast(); }

}  // namespace simulation
