/*
 * Times and fires a bot's shots for as long as it has the ball. UpdateAI announces a side, counts
 * down the holding time and calls Shoot, which turns the side into a velocity and applies it as a
 * kick message. The announced side stays unchanged until the shot is fired, so listeners and the
 * kick agree.
 */
#include "match/front_end/tutorial/dive_mechanic_onboarding_bot_ai.h"

#include <optional>

#include "match/simulation/kestrum_manager.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/player.h"
#include "match/simulation/special_power_shot.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace front_end {

using engine::Vector3;

DiveMechanicOnboardingBotAI::DiveMechanicOnboardingBotAI(simulation::KestrumManager& manager)
    : _manager(manager), _bot(manager.player1) {
  physics::Collider* goal = manager.Goal0();
  _playerGoalPosition = goal ? goal->GetGameObject().GetTransform().Position() : Vector3::Zero();
  // The result indexes a two-entry array, so this relies on Range excluding its upper bound.
  const int32_t pick = engine::Random::Of(manager.GetWorld()).Range(0, static_cast<int32_t>(kShootDirections.size()));
  _shotHorizontalDirection = kShootDirections[static_cast<size_t>(pick)];
}

Vector3 DiveMechanicOnboardingBotAI::ShotVelocity(float side) const {
  // Aimed from the pitch's origin, not from the bot.
  const Vector3 aim(_playerGoalPosition.x + side * kDistanceFromCenter, 0.0f, _playerGoalPosition.z);
  const bool reduced = _manager.Configuration().RemoteConfig()->Gameplay().Onboarding().ReducedArenaSize();
  // With the goal at (0, 0, -15) and side 1, the aim (1.75, 0, -15) has length 15.1, which at
  // speed 22 gives about (2.55, 0, -21.85). Normalising keeps the speed the same for both sides.
  return aim.Normalized() * (reduced ? kShootVelocityInReducedArena : kShootVelocityInDefaultArena);
}

void DiveMechanicOnboardingBotAI::UpdateAI() {
  // Losing the ball pauses the countdown without resetting it: after 1 s of holding, 1.5 s remain,
  // and the side is not announced again.
  if (!Enabled || !_bot || !_bot->hasBall()) return;
  if (!_directionDrawn) {
    // Flipping before the raise makes the sides alternate. A pick of -1 announces 1 for the first
    // shot and -1 for the second.
    _shotHorizontalDirection = -_shotHorizontalDirection;
    _directionDrawn = true;
    ShotDirectionChanged.Raise(_shotHorizontalDirection);
  }
  _delayBeforeShooting -= _manager.GetWorld().GetTime().FixedDeltaTime();
  if (_delayBeforeShooting > 0.0f) return;
  Shoot();
  // Lets the next call with the ball draw and announce a new side, with the full delay ahead of
  // it.
  _directionDrawn = false;
  _delayBeforeShooting = kDelayBeforeShooting;
}

void DiveMechanicOnboardingBotAI::Shoot() {
  const Vector3 velocity = ShotVelocity(_shotHorizontalDirection);
  const simulation::IQuickShotTrigger* trigger = _manager.OpponentQuickShotTriggerAggregator().GetActiveTrigger(*_bot);
  const simulation::ShootPositionSpreader::ShootSpread spread =
      _manager.OpponentShootPositionSpreader().SpreadShot(velocity, 0.0f);
  const netcode::SyncKick message(_bot->Position(), velocity, 0.0f, velocity.y,
                                  trigger ? std::optional<float>(trigger->GetTimeShrinkBonus()) : std::nullopt,
                                  spread.SpreadPoint,
                                  simulation::DisabledSpecialPowerShot::KickStateOf(_manager.Cheats()));
  _manager.ApplyLocally(message, 1);
}

}  // namespace front_end
