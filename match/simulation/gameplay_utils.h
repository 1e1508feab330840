#pragma once

// GameplayUtils is the match's toolbox over the current match of a world:
// which player is player 0 or 1, where each half and each kick-off position
// lies, how far the ball is from the far end, the effective speed under the
// time shrink, and which soccer stats belong to a player. The current manager
// is kept per world (set by the manager's Initialize) and read through a weak
// handle, so a destroyed manager answers none instead of dangling; without a
// manager every player counts as player 1. Bounds are read from the tuning
// store at every call. Frame-loop only.

#include <cstdint>

#include "match/simulation/match_context.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/simulation/quick_shot_trigger.h"
#include "match/simulation/soccer_gameplay_stats.h"
#include "match/tuning/cheats_menu.h"
#include "platform/engine/vector.h"

namespace engine {
class World;
}

namespace simulation {

class KestrumManager;
class Player;

class GameplayUtils {
 public:
  // The depth ratio of a player's kick-off position in its half.
  static constexpr float kPlayerSpawnPoint = 0.2f;

  static void Initialize(KestrumManager& manager);
  // The world's current manager, or null.
  static KestrumManager* Manager(engine::World& world);

  static uint8_t GetPlayerIdWithPlayerObject(const Player& player);
  // Null when the match has no such player.
  static Player* GetOpponentOfPlayer(const Player& player);
  // (0, 0, 1) for player 0, (0, 0, -1) otherwise.
  static engine::Vector3 GetOpponentFieldDirection(const Player& player);
  static engine::Vector3 GetOpponentFieldFarthestBounds(const Player& player);
  // From the ball's display position on the ground to the far corner of the
  // opponent's half (x and y included, so not symmetric in x).
  static float FindDistanceFromGoal(const Player& player, engine::Vector3 ballDisplayPosition);
  // (0, 0, z): `depthRatio` of the half's depth from the player's end line.
  static engine::Vector3 GetPositionInFieldFromDepthRatio(const Player& player, float depthRatio);
  static engine::Vector3 GetPlayerSpawnPointPosition(const Player& player);
  static engine::Vector3 GetPlayer0SpawnPointPosition(engine::World& world);
  static engine::Vector3 GetPlayer1SpawnPointPosition(engine::World& world);
  // Each component clamped to the whole pitch, respectively its safe area.
  static engine::Vector3 ConstrainPositionWithinField(engine::World& world, engine::Vector3 position);
  static engine::Vector3 ConstrainPositionWithinFieldSafeArea(engine::World& world, engine::Vector3 position);

  static engine::Vector3 GetEffectiveVelocity(engine::Vector3 velocity, float timeShrink) {
    return velocity * timeShrink;
  }
  // 0 without a trigger.
  static float GetQuickShotTimeShrinkBonus(const IQuickShotTrigger* trigger) {
    return trigger ? trigger->GetTimeShrinkBonus() : 0.0f;
  }
  static engine::Vector3 GetEffectiveVelocity(engine::Vector3 velocity, const MatchContext& matchContext,
                                              const IQuickShotTrigger* activeQuickShot) {
    return velocity * (GetQuickShotTimeShrinkBonus(activeQuickShot) + matchContext.TimeShrink);
  }
  // True up to DashJumpRound, bound included; false for NaN.
  static bool IsJump(const tuning::CheatsMenu& cheats, float dashJumpRatio) {
    return dashJumpRatio <= cheats.DashJumpRound();
  }

  // A copy of Player1's stats for player 0, of Player2's otherwise.
  static SoccerGameplayStats GetGameplayStatsForPlayer(const MatchDataWrapper& matchData, const Player& player);
  // REQUIRES: the world has a current manager.
  static SoccerGameplayStats GetGameplayStatsForLocalPlayer(engine::World& world, const MatchDataWrapper& matchData);
  static void OverrideGameplayStatsForLocalPlayer(engine::World& world, const MatchDataWrapper& matchData,
                                                  SoccerGameplayStats newStats);
};

}  // namespace simulation
