#pragma once

// The collectables of the match. A PowerUp is left on the pitch by the
// power-up manager after a shot; its volume switches on 1 s after it
// appears, and the first player whose volume enters it collects it once on
// this client: its volume goes off at once, its kind's effect applies to the
// player (stamina, a full special-power charge, three more precise shots, a
// bigger body) with the player's power-up effect in the kind's colour, and
// the object goes 1 s later. A power-up removed before that vanishes: its
// volume off at once, gone 1 s later; removing it twice, or after it was
// collected, does nothing more. A Star is placed by a state-sync message and
// goes when its player comes within both radii. Frame-loop only.
//
// Lifecycle of a PowerUp: made from its template (volume and clips set by
// the template), enabled (hears its volume, Spawn), Initialize at its place,
// Collect or UnSpawn, destroyed 1 s later (routines stopped).

#include <cstdint>
#include <functional>
#include <string>

#include "core/event.h"
#include "match/front_end/input/in_match_events.h"
#include "match/simulation/entity.h"
#include "match/simulation/physics_forwarder.h"

namespace physics {
class Collider;
class SphereCollider;
}  // namespace physics

namespace simulation {

using front_end::PlayerScoredGoalEvent;
using front_end::PlayerShotCompleteEvent;

class KestrumManager;
class Player;

class PowerUp : public Entity {
 public:
  static constexpr const char* kSpawnClip = "PowerUp_Spawn";
  static constexpr const char* kVanishClip = "PowerUp_Vanish";
  static constexpr const char* kCollectClip = "PowerUp_Collect";
  // Seconds before the volume switches on, and before a collected or
  // vanished power-up is destroyed.
  static constexpr float kEnableCollisionsDelaySeconds = 1.0f;
  static constexpr float kDestroyDelaySeconds = 1.0f;

  // What the view template sets.
  struct TemplateReferences {
    // The pick-up volume; the template decides whether it starts off.
    physics::Collider* collider = nullptr;
    // The volume's forwarder; without one nothing is ever collected.
    PhysicsForwarder* physicsForwarder = nullptr;
    // Plays a clip by name; may be empty.
    std::function<void(const std::string& clip)> animation;
  };
  void SetTemplateReferences(TemplateReferences references) { refs_ = std::move(references); }

  // Places the power-up, still.
  void Initialize(Vector3 position);
  void Spawn();
  // Vanishes (see above); nothing once collected or already going.
  void UnSpawn();
  void Collect(Player& player);
  void DisableCollisions();
  void EnableCollisions();
  bool Collected() const { return _collected; }

  // The kind's effect on `player`; nothing in the base.
  virtual void Apply(Player& player);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFixedUpdate() override {}

 private:
  void OnTrigger(physics::Collider& other);
  void Play(const char* clip) const;

  TemplateReferences refs_;
  core::Subscription trigger_;
  bool _collected = false;
  bool going_ = false;  // collected or vanishing: the destroy is scheduled
};

// Adds `_recoveryPercent` to the player's stamina, at most 1.
class StaminaPowerUp final : public PowerUp {
 public:
  static constexpr int32_t kEffectColor = 0;
  float _recoveryPercent = 0.0f;
  void Apply(Player& player) override;
};

// Fills the player's special-power charge at once.
class SkillChargePowerUp final : public PowerUp {
 public:
  static constexpr int32_t kEffectColor = 1;
  void Apply(Player& player) override;
};

// Gives the player a PrecisionModifier unless it already has one; then
// nothing at all happens, not even the effect.
class PrecisionPowerUp final : public PowerUp {
 public:
  static constexpr int32_t kEffectColor = 2;
  void Apply(Player& player) override;
};

// Sets the player's big head, hands and feet to the template's switches.
class BigBodyPowerUp final : public PowerUp {
 public:
  static constexpr int32_t kEffectColor = 3;
  bool _bigHead = false;
  bool _bigHands = false;
  bool _bigFoot = false;
  void Apply(Player& player) override;
};

// Halves the six stored imprecision values while it lives on a player's
// object: until that player's third shot (which is still spread with the
// halved values), a goal or out charged to the other player, or the object
// going, and then writes the production values back and removes itself.
// The values are shared by every shot this client spreads, so the local
// player's shots are the ones it changes, whoever carries it.
class PrecisionModifier final : public engine::Component {
 public:
  static constexpr int32_t NUMBER_OF_SHOTS_TO_DISSAPEAR = 3;
  static constexpr float IMPROVE_PRECISION_PERCENTAGE = 0.5f;

  // REQUIRES: the player is initialized and its manager has its facade.
  void Initilize(Player& player);
  void ApplyModifier();
  // Restores the production values and removes the component; once.
  void RemoveModifier();
  int32_t ShotsDone() const { return _shotsDone; }

 protected:
  void OnDestroy() override;

 private:
  void RegisterHooks();
  void UnregisterHooks();
  void PlayerShotHandler(const PlayerShotCompleteEvent& shot);
  void PlayerScoredHandler(const PlayerScoredGoalEvent& goal);

  KestrumManager* _manager = nullptr;
  Player* _player = nullptr;
  int32_t _shotsDone = 0;
  bool active_ = false;
  core::Subscription shot_;
  core::Subscription scored_;
};

// A collectable of one player; the template gives its sphere volume.
class Star final : public Entity {
 public:
  // REQUIRES: the object carries a body and a sphere volume.
  void Initialize(KestrumManager& manager, Vector3 position, Player& player);
  // The radius of the star's sphere volume; 0 without one.
  float Radius() const;
  Player* GetPlayer() const { return player; }

 protected:
  void OnFixedUpdate() override;

 private:
  KestrumManager* manager = nullptr;
  Player* player = nullptr;
  physics::SphereCollider* sphere_ = nullptr;
};

}  // namespace simulation
