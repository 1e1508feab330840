/*
 * Answers which side a player is on, where places on the pitch lie and whose stats apply. Most
 * lookups first ask IsPlayer0, which compares the player with the world's current manager, and
 * then pick one of two mirrored answers from the tuning bounds or the match data. Player 0's half
 * lies at negative z and player 1's at positive z. Initialize must have run for the world before
 * answers about player 0 can be right.
 */
#include "match/simulation/gameplay_utils.h"

#include <cassert>

#include "match/simulation/kestrum_manager.h"
#include "match/simulation/physics_utils.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

using engine::Vector3;

struct CurrentManager {
  engine::Weak<KestrumManager> manager;
};

// Compares addresses, so a player that belongs to no match also counts as player 1.
bool IsPlayer0(const Player& player) {
  KestrumManager* manager = GameplayUtils::Manager(player.GetWorld());
  return manager && manager->player0 == &player;
}

const tuning::CheatsPreferences& Prefs(engine::World& world) { return tuning::CheatsMenuOf(world).Preferences(); }

// Expects lo <= hi in each component. Height is clamped as well: with bounds at y = 0, (9, 2, -30)
// becomes (7, 0, -20.3).
Vector3 Clamp(Vector3 v, Vector3 lo, Vector3 hi) { return Vector3::Min(Vector3::Max(v, lo), hi); }

// With player 0's half from -20.3 to -0.5 the depth is 19.8, so a ratio of 0.2 gives 3.96: z =
// -16.34 for player 0 and 20.3 - 3.96 = 16.34 for player 1. The ratio is not clamped, so values
// outside 0 to 1 leave the half.
float DepthZ(engine::World& world, bool player0, float depthRatio) {
  const auto& prefs = Prefs(world);
  // Both halves are taken to be as deep as player 0's.
  const float depth = (prefs.Player0FieldMaxBounds().z - prefs.Player0FieldMinBounds().z) * depthRatio;
  return player0 ? prefs.Player0FieldMinBounds().z + depth : prefs.Player1FieldMaxBounds().z - depth;
}

}  // namespace

void GameplayUtils::Initialize(KestrumManager& manager) {
  // A later manager in the same world replaces the earlier one.
  manager.GetWorld().PerWorld<CurrentManager>().manager = &manager;
}

KestrumManager* GameplayUtils::Manager(engine::World& world) { return world.PerWorld<CurrentManager>().manager.Get(); }

uint8_t GameplayUtils::GetPlayerIdWithPlayerObject(const Player& player) { return IsPlayer0(player) ? 0 : 1; }

Player* GameplayUtils::GetOpponentOfPlayer(const Player& player) {
  KestrumManager* manager = Manager(player.GetWorld());
  if (!manager) return nullptr;
  return IsPlayer0(player) ? manager->player1 : manager->player0;
}

Vector3 GameplayUtils::GetOpponentFieldDirection(const Player& player) {
  return IsPlayer0(player) ? Vector3::Forward() : Vector3Extensions::Back;
}

Vector3 GameplayUtils::GetOpponentFieldFarthestBounds(const Player& player) {
  const auto& prefs = Prefs(player.GetWorld());
  return IsPlayer0(player) ? prefs.Player1FieldSafeMaxBounds() : prefs.Player0FieldSafeMinBounds();
}

float GameplayUtils::FindDistanceFromGoal(const Player& player, Vector3 ballDisplayPosition) {
  const auto& prefs = Prefs(player.GetWorld());
  const Vector3 far_corner = IsPlayer0(player) ? prefs.Player1FieldMaxBounds() : prefs.Player0FieldMinBounds();
  // Only the ball is flattened to the ground; the corner keeps its own y. For player 0, a ball at
  // (0, 3, 0) and a corner at (7, 0, 20.3) are about 21.47 apart.
  return Vector3::Distance(Vector3Extensions::Vec3XZ(ballDisplayPosition), far_corner);
}

Vector3 GameplayUtils::GetPositionInFieldFromDepthRatio(const Player& player, float depthRatio) {
  return {0.0f, 0.0f, DepthZ(player.GetWorld(), IsPlayer0(player), depthRatio)};
}

Vector3 GameplayUtils::GetPlayerSpawnPointPosition(const Player& player) {
  return GetPositionInFieldFromDepthRatio(player, kPlayerSpawnPoint);
}

// Takes the side as given and reads only the tuning, so unlike the lookup by player it gives the
// right answer without a current manager.
Vector3 GameplayUtils::GetPlayer0SpawnPointPosition(engine::World& world) {
  return {0.0f, 0.0f, DepthZ(world, true, kPlayerSpawnPoint)};
}

Vector3 GameplayUtils::GetPlayer1SpawnPointPosition(engine::World& world) {
  return {0.0f, 0.0f, DepthZ(world, false, kPlayerSpawnPoint)};
}

Vector3 GameplayUtils::ConstrainPositionWithinField(engine::World& world, Vector3 position) {
  const auto& prefs = Prefs(world);
  // Player 0's minimum and player 1's maximum span the whole pitch, including the strip between
  // the two halves.
  return Clamp(position, prefs.Player0FieldMinBounds(), prefs.Player1FieldMaxBounds());
}

Vector3 GameplayUtils::ConstrainPositionWithinFieldSafeArea(engine::World& world, Vector3 position) {
  const auto& prefs = Prefs(world);
  return Clamp(position, prefs.Player0FieldSafeMinBounds(), prefs.Player1FieldSafeMaxBounds());
}

SoccerGameplayStats GameplayUtils::GetGameplayStatsForPlayer(const MatchDataWrapper& matchData, const Player& player) {
  // The match data counts its players from 1 and the match from 0, so player 0 is Player1 here.
  return IsPlayer0(player) ? matchData.MatchData().Player1().Stats() : matchData.MatchData().Player2().Stats();
}

SoccerGameplayStats GameplayUtils::GetGameplayStatsForLocalPlayer(engine::World& world,
                                                                  const MatchDataWrapper& matchData) {
  // The local id is known only to the manager, so there is no fallback side as in the lookups by
  // player.
  KestrumManager* manager = Manager(world);
  assert(manager);
  return manager->LocalPlayerId() == 0 ? matchData.MatchData().Player1().Stats()
                                       : matchData.MatchData().Player2().Stats();
}

void GameplayUtils::OverrideGameplayStatsForLocalPlayer(engine::World& world, const MatchDataWrapper& matchData,
                                                        SoccerGameplayStats newStats) {
  KestrumManager* manager = Manager(world);
  assert(manager);
  // Held by reference, so the override is written into the match data itself and later stat
  // lookups return it, although the wrapper is passed as const.
  SoccerGameplayProfile& profile =
      manager->LocalPlayerId() == 0 ? matchData.MatchData().Player1() : matchData.MatchData().Player2();
  profile.OverrideStats(newStats);
}

}  // namespace simulation
