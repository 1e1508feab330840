#include "match/simulation/kestrum_manager.h"

#include <cassert>
#include <stdexcept>

#include "match/simulation/gameplay_utils.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace simulation {

using engine::Vector3;

tuning::CheatsMenu& KestrumManager::Cheats() const { return tuning::CheatsMenuOf(GetWorld()); }

void KestrumManager::Initialize(gameplay_data::Team localTeam, const Gameplay& gameplay, bool singlePlayer,
                                MatchContext& matchContext, std::shared_ptr<MatchDataWrapper> matchDataWrapper,
                                const core::IRuntimeConfiguration& runtimeConfiguration) {
  assert(localTeam == gameplay_data::Team::A || localTeam == gameplay_data::Team::B);
  assert(matchDataWrapper);
  tuning::CheatsMenu& cheats = Cheats();
  isBotMatch_ = singlePlayer;
  configuration_ = &runtimeConfiguration;
  matchData_ = std::move(matchDataWrapper);
  matchContext_ = &matchContext;
  GameplayUtils::Initialize(*this);
  _matchEnded = false;
  remainingTime = static_cast<float>(cheats.MatchDuration());
  _localTeam = localTeam;
  isSinglePlayer_ = singlePlayer;
  _localPlayerId = static_cast<uint8_t>(static_cast<uint8_t>(localTeam) - 1);
  _gameplay = gameplay;

  player0 = CreatePlayer();
  player1 = CreatePlayer();

  if (cheats.OverrideGameplayStats()) {
    GameplayUtils::OverrideGameplayStatsForLocalPlayer(
        GetWorld(), *matchData_,
        SoccerGameplayStats(cheats.StaminaStatOverride(), cheats.CurveStatOverride(), cheats.AgilityStatOverride(),
                            cheats.AttackStatOverride(), cheats.DefenseStatOverride(), cheats.DiveStatOverride()));
  }
  player0->Initialize(*this, matchData_->MatchData().Player1().Stats());
  player1->Initialize(*this, matchData_->MatchData().Player2().Stats());
}

Player* KestrumManager::CreatePlayer() {
  Player* player = GetWorld().Instantiate<Player>(_gameplay.playerTemplate, &GetGameObject());
  if (!player) throw std::logic_error("player template '" + _gameplay.playerTemplate + "' builds no Player");
  return player;
}

void KestrumManager::FixedUpdate() {
  if (_matchEnded) return;
  remainingTime -= GetWorld().GetTime().FixedDeltaTime();
}

Vector3 KestrumManager::Player0FieldMinBounds() const { return Cheats().Preferences().Player0FieldMinBounds(); }
Vector3 KestrumManager::Player0FieldMaxBounds() const { return Cheats().Preferences().Player0FieldMaxBounds(); }
Vector3 KestrumManager::Player1FieldMinBounds() const { return Cheats().Preferences().Player1FieldMinBounds(); }
Vector3 KestrumManager::Player1FieldMaxBounds() const { return Cheats().Preferences().Player1FieldMaxBounds(); }
Vector3 KestrumManager::Player0FieldSafeMinBounds() const { return Cheats().Preferences().Player0FieldSafeMinBounds(); }
Vector3 KestrumManager::Player1FieldSafeMaxBounds() const { return Cheats().Preferences().Player1FieldSafeMaxBounds(); }

Player* KestrumManager::LocalPlayer() const { return _localTeam == gameplay_data::Team::A ? player0 : player1; }

Player* KestrumManager::OpponentPlayer() const { return _localTeam == gameplay_data::Team::A ? player1 : player0; }

Player* KestrumManager::GetPlayerById(int32_t playerId) const { return (playerId & 0xFF) != 0 ? player1 : player0; }

uint8_t KestrumManager::GetPlayerIdByPlayerObject(const Player& player) const { return &player == player0 ? 0 : 1; }

Player* KestrumManager::GetOpponentOfPlayerByPlayerId(int32_t playerId) const {
  return playerId == 0 ? player1 : player0;
}

bool KestrumManager::IsSyncingBall(const Player& player, bool allowSingleplayer) const {
  if (allowSingleplayer && isSinglePlayer_) return true;
  return (_ballSyncer == 0 && &player == player0) || (_ballSyncer == 1 && &player == player1);
}

void KestrumManager::FreezePlayers() {
  // Switching the input off comes with the input layer.
  player0->FreezePlayer();
  player1->FreezePlayer();
}

void KestrumManager::UnFreezePlayers() {
  player0->UnFreezePlayer();
  player1->UnFreezePlayer();
}

}  // namespace simulation
