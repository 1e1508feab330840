#pragma once

// PowerUpConfig is the power-up mode's configuration: the chance of a spawn
// after a shot at the start and after each spawn, the spawn area in player
// 0's half (mirrored for player 1) and the power-ups that can appear, each a
// type with the world template of its entity and the values that template
// carries. The shipped one is a data file (power_ups.json) built in at
// configure time; FromJson refuses a malformed file with a clear error.
//
// PowerUpManager runs the mode on one client for one match. Only the
// shooter's client rolls after its local player's kicks: with the current
// chance it spawns a random power-up at a random place of the shooter's
// half, applies the spawn at once and sends it, so both clients show it at
// the same place. Every kick, goal or out first removes the current
// power-up. The chance starts at BasicProbability, grows by 0.05 every 10
// whole seconds of real time up to 0.5 and falls back at each spawn.
// Pick-ups are each client's own. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/json/json_object_extensions.h"
#include "match/front_end/input/in_match_events.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "platform/engine/stopwatch.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace engine {
class World;
}

namespace simulation {

using front_end::PlayerScoredGoalEvent;
using front_end::PlayerShotCompleteEvent;

class KestrumManager;
class Player;
class PowerUp;

using netcode::PowerUpType;

// The values of a power-up template, by kind; the others are unused.
struct PowerUpTemplateValues {
  float recoveryPercent = 0.0f;  // StaminaBoost
  bool bigHead = false;          // BigBodyBoost, the three switches
  bool bigHands = false;
  bool bigFoot = false;
};

struct PowerUpData {
  netcode::PowerUpType PowerUpType = netcode::PowerUpType::StaminaBoost;
  // The world template of the entity shown for the type.
  std::string PowerUp;
  PowerUpTemplateValues values;
};

class PowerUpConfig {
 public:
  PowerUpConfig() = default;
  explicit PowerUpConfig(std::vector<PowerUpData> powerUps) : _powerUps(std::move(powerUps)) {}

  // Throws core::JsonError on an unknown type, a spawn area that is not three
  // numbers, a probability outside [0, 1], an entry without a template, or
  // no entries.
  static PowerUpConfig FromJson(const core::Json& document);
  // The shipped configuration.
  static const PowerUpConfig& Default();

  float BasicProbability() const { return _basicProbability; }
  void SetBasicProbability(float probability) { _basicProbability = probability; }
  engine::Vector3 SpawnAreaMin() const { return _spawnAreaMin; }
  engine::Vector3 SpawnAreaMax() const { return _spawnAreaMax; }
  void SetSpawnArea(engine::Vector3 min, engine::Vector3 max) {
    _spawnAreaMin = min;
    _spawnAreaMax = max;
  }
  const std::vector<PowerUpData>& PowerUps() const { return _powerUps; }

  // A uniformly chosen entry; null when there are none.
  const PowerUpData* GetRandomPowerUp(engine::World& world) const;
  // The first entry of `type`; null when there is none.
  const PowerUpData* GetPowerUp(PowerUpType type) const;

 private:
  float _basicProbability = 0.1f;
  engine::Vector3 _spawnAreaMin{-5.0f, 0.0f, -12.0f};
  engine::Vector3 _spawnAreaMax{5.0f, 0.0f, -6.0f};
  std::vector<PowerUpData> _powerUps;
};

class PowerUpManager {
 public:
  static constexpr float kProbabilityMaxPercentage = 0.5f;
  static constexpr float kIncreaseProbabilityInSeconds = 10.0f;
  static constexpr float kIncreaseProbabilityPercentage = 0.05f;

  // The stopwatch reads the world's unscaled time unless a clock is given.
  explicit PowerUpManager(engine::Stopwatch::Clock clock = nullptr) : clock_(std::move(clock)) {}
  ~PowerUpManager() { UnregisterHooks(); }
  PowerUpManager(const PowerUpManager&) = delete;
  PowerUpManager& operator=(const PowerUpManager&) = delete;

  // REQUIRES: the manager holds its events facade; both outlive this object.
  void Initialize(const PowerUpConfig& config, KestrumManager& manager);
  // Every fixed step.
  void UpdateProbability();
  void IncreaseProbability();
  void RestoreProbability();
  void RegisterHooks();
  void UnregisterHooks();
  void Destroy() { UnregisterHooks(); }

  void PlayerShotHandler(const PlayerShotCompleteEvent& shot);
  void PlayerScoredHandler(const PlayerScoredGoalEvent& goal);
  void UnspawnCurrentPowerUp();
  void TrySpawnPowerUp(Player& source);
  void DispatchPowerUpSpawn(Player& source);
  engine::Vector3 GetRandomSpawnPosition(const Player& player) const;
  // Shows a power-up of `type` at `position`; a type the configuration lacks
  // is logged and shows nothing. The result is null then.
  PowerUp* SpawnPowerUp(PowerUpType type, engine::Vector3 position);

  float SpawnProbability() const { return _spawnProbability; }
  // The power-up last spawned here, while it exists.
  PowerUp* CurrentPowerUp() const { return _currentPowerUp.Get(); }

 private:
  // Fixed after Initialize.
  const PowerUpConfig* _powerUpConfig = nullptr;
  KestrumManager* _manager = nullptr;
  engine::Stopwatch::Clock clock_;

  // Frame-loop state.
  engine::Weak<PowerUp> _currentPowerUp;
  std::unique_ptr<engine::Stopwatch> _probabilityWacht;
  float _spawnProbability = 0.0f;
  core::Subscription shot_;
  core::Subscription scored_;
};

}  // namespace simulation
