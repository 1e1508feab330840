/*
 * Turns a touch on a pick-up's volume into a one-time effect on the player who touched it. Control
 * runs from the forwarder's trigger event through OnTrigger and Collect to the kind's Apply;
 * UnSpawn is the other way out, and the shared going_ flag lets only the first of the two take
 * effect. The precision effect lives on as a component of the player's object that listens for
 * shots and goals and undoes itself. Star uses no trigger event and tests its distance to one
 * player each fixed step.
 */
#include "match/simulation/power_up.h"

#include <cassert>

#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace simulation {

// ---- PowerUp.

void PowerUp::OnEnable() {
  if (refs_.physicsForwarder) {
    trigger_ = refs_.physicsForwarder->TriggerEnter().Subscribe([this](physics::Collider& other) { OnTrigger(other); });
  }
  Spawn();
}

void PowerUp::OnDisable() {
  trigger_.Reset();
  // Being disabled counts as removal. After a Collect or an earlier UnSpawn, going_ is already set
  // and this call returns at once.
  UnSpawn();
}

void PowerUp::OnDestroy() { StopAllRoutines(); }

void PowerUp::Initialize(Vector3 position) {
  GetTransform().SetPosition(position);
  Entity::Initialize(position, Vector3::Zero());
}

void PowerUp::Spawn() {
  Invoke("EnableCollisions", kEnableCollisionsDelaySeconds, [this] { EnableCollisions(); });
  Play(kSpawnClip);
}

void PowerUp::UnSpawn() {
  if (_collected || going_) return;
  going_ = true;
  DisableCollisions();
  Play(kVanishClip);
  GetWorld().Destroy(&GetGameObject(), kDestroyDelaySeconds);
}

void PowerUp::Collect(Player& player) {
  if (_collected || going_) return;
  DisableCollisions();
  // Both flags are set before Apply, so a Collect or UnSpawn reached from within the effect
  // returns early and the effect cannot run twice.
  _collected = true;
  going_ = true;
  Apply(player);
  Play(kCollectClip);
  GetWorld().Destroy(&GetGameObject(), kDestroyDelaySeconds);
}

void PowerUp::OnTrigger(physics::Collider& other) {
  // The volume may still report in the step it was switched off.
  if (!refs_.collider || !refs_.collider->Enabled()) return;
  // The touching collider may sit on a child of the player's object, so the search goes up the
  // hierarchy. Colliders with no Player above them are ignored.
  if (Player* player = other.GetGameObject().GetComponentInParent<Player>()) Collect(*player);
}

void PowerUp::DisableCollisions() {
  // When DisableCollisions is called on its own, going_ stays false, so only this cancel keeps a
  // pending enable from switching the volume on again.
  CancelInvoke("EnableCollisions");
  if (refs_.collider) refs_.collider->SetEnabled(false);
}

void PowerUp::EnableCollisions() {
  if (refs_.collider && !going_) refs_.collider->SetEnabled(true);
}

void PowerUp::Apply(Player&) {}

void PowerUp::Play(const char* clip) const {
  if (refs_.animation) refs_.animation(clip);
}

// ---- The four kinds.

void StaminaPowerUp::Apply(Player& player) {
  player.GetStaminaManagement().RecoverStamina(_recoveryPercent);
  player.PlayPowerUpVFX(kEffectColor);
}

void SkillChargePowerUp::Apply(Player& player) {
  player.GetSpecialPowerStatus().Cooldown().FullRestorePowerShot();
  player.PlayPowerUpVFX(kEffectColor);
}

void PrecisionPowerUp::Apply(Player& player) {
  // Two modifiers on one player would share the same stored values, and the first to end would
  // restore them under the other.
  if (player.GetGameObject().GetComponent<PrecisionModifier>()) return;
  player.GetGameObject().AddComponent<PrecisionModifier>()->Initilize(player);
  player.PlayPowerUpVFX(kEffectColor);
}

void BigBodyPowerUp::Apply(Player& player) {
  player.SetBigHeadEnabled(_bigHead);
  player.SetBigHandsEnabled(_bigHands);
  player.SetBigFootEnabled(_bigFoot);
  player.PlayPowerUpVFX(kEffectColor);
}

// ---- PrecisionModifier.

void PrecisionModifier::Initilize(Player& player) {
  assert(player.Manager());
  _player = &player;
  _manager = player.Manager();
  ApplyModifier();
  RegisterHooks();
}

void PrecisionModifier::ApplyModifier() {
  _manager->Cheats().ReduceImprecisionByPercentage(IMPROVE_PRECISION_PERCENTAGE);
  active_ = true;
}

void PrecisionModifier::RegisterHooks() {
  GameplayEventsExposer* events = _manager->GetGameplayEventsExposer();
  if (!events) return;
  shot_ = events->PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& shot) { PlayerShotHandler(shot); });
  scored_ = events->PlayerScored.Subscribe([this](const PlayerScoredGoalEvent& goal) { PlayerScoredHandler(goal); });
}

void PrecisionModifier::UnregisterHooks() {
  shot_.Reset();
  scored_.Reset();
}

void PrecisionModifier::PlayerShotHandler(const PlayerShotCompleteEvent& shot) {
  if (shot.Source != _player) return;
  // The count goes up before the test, so shots one and two leave it at 1 and 2, and the third
  // reaches 3 and ends the modifier.
  if (++_shotsDone >= NUMBER_OF_SHOTS_TO_DISSAPEAR) RemoveModifier();
}

void PrecisionModifier::PlayerScoredHandler(const PlayerScoredGoalEvent& goal) {
  if (goal.Source != _player) RemoveModifier();
}

void PrecisionModifier::RemoveModifier() {
  if (!active_) return;
  // Cleared before the destroy, so the OnDestroy that follows does not write the values back a
  // second time.
  active_ = false;
  _manager->Cheats().SetupImprecision();
  UnregisterHooks();
  GetWorld().Destroy(this);
}

// The tuning store is stored: halved values left behind would outlive the
// match.
void PrecisionModifier::OnDestroy() {
  if (active_) {
    active_ = false;
    _manager->Cheats().SetupImprecision();
  }
  UnregisterHooks();
}

// ---- Star.

void Star::Initialize(KestrumManager& owner, Vector3 position, Player& collector) {
  manager = &owner;
  player = &collector;
  sphere_ = GetGameObject().GetComponentInChildren<physics::SphereCollider>(true);
  GetTransform().SetPosition(position);
  Entity::Initialize(position, Vector3::Zero());
}

float Star::Radius() const { return sphere_ ? sphere_->Radius() : 0.0f; }

void Star::OnFixedUpdate() {
  if (!player) return;
  const Vector3 d = Position() - player->Position();
  const float reach = Radius() + player->Radius();
  // Squares are compared, which needs no root: radii 0.5 and 0.4 reach 0.9, so a distance of 0.8
  // counts because 0.64 is below 0.81.
  if (d.x * d.x + d.y * d.y + d.z * d.z < reach * reach) GetWorld().Destroy(&GetGameObject());
}

}  // namespace simulation
