/*
 * Loads the table of power-ups and decides when, where and which one appears. A shot first removes
 * the current power-up, then TrySpawnPowerUp rolls against _spawnProbability, and
 * DispatchPowerUpSpawn draws an entry and a place, applies the message here and sends it.
 * SpawnPowerUp builds the entity from a type and a position alone, which is all the message has to
 * carry. UpdateProbability raises the chance over time and a successful roll resets it. Initialize
 * has to run before the rest, which use the configuration, manager and stopwatch it sets.
 */
#include "match/simulation/power_up_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "match/simulation/power_up.h"
#include "match/simulation/power_ups_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

// The index in this list is cast to PowerUpType, so the order must follow the enum's values:
// "BigBodyBoost" at index 3 becomes type 3.
constexpr std::array<std::string_view, 4> kTypeNames{"StaminaBoost", "PrecisionBoost", "SpecialPowerBoost",
                                                     "BigBodyBoost"};

PowerUpType TypeByName(const std::string& name) {
  for (size_t i = 0; i < kTypeNames.size(); ++i) {
    if (kTypeNames[i] == name) return static_cast<PowerUpType>(i);
  }
  throw core::JsonError("Unknown power-up type " + name);
}

// The fallback serves only a missing key. A key that is present but malformed, such as [1, 2],
// throws instead of quietly using the default.
engine::Vector3 VectorAt(const core::Json& document, std::string_view key, engine::Vector3 fallback) {
  const core::Json* list = core::detail::FindMember(document, key);
  if (list == nullptr) return fallback;
  if (!list->is_array() || list->size() != 3 || !(*list)[0].is_number() || !(*list)[1].is_number() ||
      !(*list)[2].is_number()) {
    throw core::JsonError("Power-up " + std::string(key) + " is not three numbers");
  }
  return {(*list)[0].get<float>(), (*list)[1].get<float>(), (*list)[2].get<float>()};
}

}  // namespace

PowerUpConfig PowerUpConfig::FromJson(const core::Json& document) {
  PowerUpConfig config;
  config._basicProbability = core::GetWithDefault<float>(document, "basicProbability", config._basicProbability);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused along with
  // values such as 1.5.
  if (!(config._basicProbability >= 0.0f && config._basicProbability <= 1.0f)) {
    throw core::JsonError("Power-up basicProbability is not within [0, 1]");
  }
  config._spawnAreaMin = VectorAt(document, "spawnAreaMin", config._spawnAreaMin);
  config._spawnAreaMax = VectorAt(document, "spawnAreaMax", config._spawnAreaMax);
  for (const core::Json& entry : core::GetList<core::Json>(document, "powerUps")) {
    PowerUpData data;
    data.PowerUpType = TypeByName(core::Get<std::string>(entry, "type"));
    data.PowerUp = core::Get<std::string>(entry, "template");
    if (data.PowerUp.empty()) throw core::JsonError("Power-up entry without a template");
    // The values are optional whatever the entry's type: a key left out reads as 0 or false.
    data.values.recoveryPercent = core::GetWithDefault<float>(entry, "recoveryPercent", 0.0f);
    data.values.bigHead = core::GetWithDefault<bool>(entry, "bigHead", false);
    data.values.bigHands = core::GetWithDefault<bool>(entry, "bigHands", false);
    data.values.bigFoot = core::GetWithDefault<bool>(entry, "bigFoot", false);
    config._powerUps.push_back(std::move(data));
  }
  // A spawn needs an entry to draw from.
  if (config._powerUps.empty()) throw core::JsonError("Power-up configuration lists no power-ups");
  return config;
}

const PowerUpConfig& PowerUpConfig::Default() {
  // Parsed on the first call and kept until the program ends, so references and entry pointers
  // taken from it stay valid. If parsing throws, the next call tries again.
  static const PowerUpConfig shipped = FromJson(core::Json::parse(kPowerUpsJson));
  return shipped;
}

const PowerUpData* PowerUpConfig::GetRandomPowerUp(engine::World& world) const {
  if (_powerUps.empty()) return nullptr;
  // The upper bound is exclusive: four entries pass 0 and 4 and give indexes 0 to 3. Entries are
  // drawn, not types, so a type listed twice comes up twice as often as one listed once.
  const int32_t index = engine::Random::Of(world).Range(0, static_cast<int32_t>(_powerUps.size()));
  return &_powerUps[static_cast<size_t>(index)];
}

const PowerUpData* PowerUpConfig::GetPowerUp(PowerUpType type) const {
  for (const PowerUpData& data : _powerUps) {
    if (data.PowerUpType == type) return &data;
  }
  return nullptr;
}

void PowerUpManager::Initialize(const PowerUpConfig& config, KestrumManager& manager) {
  _powerUpConfig = &config;
  _manager = &manager;
  _spawnProbability = config.BasicProbability();
  _probabilityWacht =
      clock_ ? std::make_unique<engine::Stopwatch>(clock_) : std::make_unique<engine::Stopwatch>(manager.GetWorld());
  _probabilityWacht->Start();
  RegisterHooks();
}

void PowerUpManager::UpdateProbability() {
  // The division drops the part second, so 9999 ms counts as 9 s. One call adds at most one
  // increase, and the restart discards the excess: 12.7 s gives a single step and counting begins
  // again from 0.
  const auto seconds = static_cast<float>(_probabilityWacht->ElapsedMilliseconds() / 1000);
  if (seconds >= kIncreaseProbabilityInSeconds) {
    _probabilityWacht->Restart();
    IncreaseProbability();
  }
}

void PowerUpManager::IncreaseProbability() {
  // A configured chance above the cap, such as 1.0, is left alone; without this test the min would
  // pull it down to 0.5. Below the cap, 0.48 becomes 0.5 rather than 0.53.
  if (_spawnProbability < kProbabilityMaxPercentage) {
    _spawnProbability = std::min(_spawnProbability + kIncreaseProbabilityPercentage, kProbabilityMaxPercentage);
  }
}

void PowerUpManager::RestoreProbability() { _spawnProbability = _powerUpConfig->BasicProbability(); }

void PowerUpManager::RegisterHooks() {
  GameplayEventsExposer* events = _manager->GetGameplayEventsExposer();
  if (!events) return;
  shot_ = events->PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& shot) { PlayerShotHandler(shot); });
  scored_ =
      events->SyncPlayerScored.Subscribe([this](const PlayerScoredGoalEvent& goal) { PlayerScoredHandler(goal); });
}

void PowerUpManager::UnregisterHooks() {
  shot_.Reset();
  scored_.Reset();
}

void PowerUpManager::PlayerShotHandler(const PlayerShotCompleteEvent& shot) {
  // Removal comes first because a spawn overwrites _currentPowerUp, after which the old power-up
  // could no longer be reached from here.
  UnspawnCurrentPowerUp();
  if (shot.Source) TrySpawnPowerUp(*shot.Source);
}

void PowerUpManager::PlayerScoredHandler(const PlayerScoredGoalEvent&) { UnspawnCurrentPowerUp(); }

void PowerUpManager::UnspawnCurrentPowerUp() {
  // The weak reference yields null once the power-up is destroyed, so a late call does nothing.
  if (PowerUp* current = _currentPowerUp.Get()) current->UnSpawn();
}

void PowerUpManager::TrySpawnPowerUp(Player& source) {
  // Without this check both clients would roll for the same kick and each could send a spawn of
  // its own.
  if (&source != _manager->LocalPlayer() || !source.HasLocalAuthority()) return;
  const float r = engine::Random::Of(_manager->GetWorld()).Range(0.0f, 1.0f);
  // With a chance of 0.1, a draw of 0.07 spawns and one of 0.4 does not. A failed roll keeps the
  // chance it has grown to.
  if (r > _spawnProbability) return;
  _spawnProbability = _powerUpConfig->BasicProbability();
  DispatchPowerUpSpawn(source);
}

void PowerUpManager::DispatchPowerUpSpawn(Player& source) {
  const PowerUpData* data = _powerUpConfig->GetRandomPowerUp(_manager->GetWorld());
  if (!data) {
    _manager->GetWorld().GetConsole().LogError("The power-up configuration lists no power-ups");
    return;
  }
  const uint8_t id = GameplayUtils::GetPlayerIdWithPlayerObject(source);
  const netcode::SyncPowerUpSpawn message(data->PowerUpType, GetRandomSpawnPosition(source));
  // The place is drawn once, above, and travels in the message, so neither client draws its own.
  // The false asks for no echo, since the spawn has already been applied here.
  _manager->ApplyLocally(message, id);
  _manager->SendSync(message, false);
}

engine::Vector3 PowerUpManager::GetRandomSpawnPosition(const Player& player) const {
  engine::Random& random = engine::Random::Of(_manager->GetWorld());
  const engine::Vector3 min = _powerUpConfig->SpawnAreaMin();
  const engine::Vector3 max = _powerUpConfig->SpawnAreaMax();
  const float x = random.Range(min.x, max.x);
  float z = random.Range(min.z, max.z);
  // The area is given for player 0, so a drawn z of -8 becomes 8 for the other player. The x is
  // not mirrored, and the area's y is not used.
  if (&player != _manager->player0) z = -z;
  return {x, 0.0f, z};
}

PowerUp* PowerUpManager::SpawnPowerUp(PowerUpType type, engine::Vector3 position) {
  const PowerUpData* data = _powerUpConfig->GetPowerUp(type);
  engine::World& world = _manager->GetWorld();
  if (!data) {
    world.GetConsole().LogError("No power-up of type " + std::to_string(static_cast<int32_t>(type)) +
                                " in the configuration");
    return nullptr;
  }
  PowerUp* powerUp = world.Instantiate<PowerUp>(data->PowerUp, &_manager->GetGameObject());
  if (!powerUp) {
    world.GetConsole().LogError("Power-up template '" + data->PowerUp + "' builds no power-up");
    return nullptr;
  }
  // Set only after both checks, so a failed spawn leaves the earlier reference as it was.
  _currentPowerUp = powerUp;
  powerUp->Initialize(position);
  return powerUp;
}

}  // namespace simulation
