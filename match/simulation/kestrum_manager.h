#pragma once

// KestrumManager is the state of one running match: the two players, who is
// local, who simulates the ball, the scores and the clock, the match data and
// the look-ups every mechanic reaches the match through. The host creates it
// at match start and calls Initialize once; each player then advances itself
// on the engine's fixed step.
//
// This is the skeleton the player entities need: Initialize builds the two
// players from the player template with their soccer stats (after the debug
// stat override) and the fixed step counts the clock down. Not built yet:
// the ball, barriers, power-ups, bot, quick-shot and imprecision objects, the
// events facade, the tutorial driver, the HUD, kick-offs, scoring and end
// conditions, input switching, and the state-sync messages. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/player_profiles.h"
#include "match/simulation/joystick_controller.h"
#include "match/simulation/match_context.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/tuning/cheats_menu.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace simulation {

class Player;

class KestrumManager final : public engine::Component {
 public:
  // The scene wiring of the host that the match reads.
  struct Gameplay {
    // The world template of one player; its hierarchy holds a Player.
    std::string playerTemplate;
    // The on-screen joystick; null where the scene has none.
    IJoystickController* joystick = nullptr;
  };

  // REQUIRES: `localTeam` is A or B; `matchContext` and `runtimeConfiguration`
  // outlive the manager; `matchDataWrapper` is set. Throws std::logic_error
  // when the player template is unknown or holds no Player.
  void Initialize(gameplay_data::Team localTeam, const Gameplay& gameplay, bool singlePlayer,
                  MatchContext& matchContext, std::shared_ptr<MatchDataWrapper> matchDataWrapper,
                  const core::IRuntimeConfiguration& runtimeConfiguration);

  // ---- The halves of the pitch, read from the tuning store on every access.
  engine::Vector3 Player0FieldMinBounds() const;
  engine::Vector3 Player0FieldMaxBounds() const;
  engine::Vector3 Player1FieldMinBounds() const;
  engine::Vector3 Player1FieldMaxBounds() const;
  engine::Vector3 Player0FieldSafeMinBounds() const;
  engine::Vector3 Player1FieldSafeMaxBounds() const;

  // ---- Look-ups.
  gameplay_data::Team LocalTeam() const { return _localTeam; }
  uint8_t LocalPlayerId() const { return _localPlayerId; }
  bool Ended() const { return _matchEnded; }
  // Player 0 when the local team is A, else player 1.
  Player* LocalPlayer() const;
  Player* OpponentPlayer() const;
  // Player 1 when the low byte of `playerId` is not 0, else player 0.
  Player* GetPlayerById(int32_t playerId) const;
  // 0 for player 0, 1 for any other player.
  uint8_t GetPlayerIdByPlayerObject(const Player& player) const;
  Player* GetOpponentOfPlayerByPlayerId(int32_t playerId) const;
  // True for both players in a single-player match when allowed; otherwise
  // only for the player named by the ball syncer.
  bool IsSyncingBall(const Player& player, bool allowSingleplayer) const;

  // Freezes or unfreezes both players.
  void FreezePlayers();
  void UnFreezePlayers();

  // ---- State.
  uint8_t BallSyncer() const { return _ballSyncer; }
  void SetBallSyncer(uint8_t syncer) { _ballSyncer = syncer; }
  bool IsSinglePlayer() const { return isSinglePlayer_; }
  void SetIsSinglePlayer(bool singlePlayer) { isSinglePlayer_ = singlePlayer; }
  bool IsBotMatch() const { return isBotMatch_; }
  bool IsSandbox() const { return false; }
  float RemainingTime() const { return remainingTime; }
  const Gameplay& GetGameplay() const { return _gameplay; }
  MatchContext& Context() const { return *matchContext_; }
  MatchDataWrapper& MatchData() const { return *matchData_; }
  const core::IRuntimeConfiguration& Configuration() const { return *configuration_; }
  tuning::CheatsMenu& Cheats() const;

  Player* player0 = nullptr;
  Player* player1 = nullptr;
  int32_t score0 = 0;
  int32_t score1 = 0;

 protected:
  void FixedUpdate() override;

 private:
  Player* CreatePlayer();

  // Fixed after Initialize.
  gameplay_data::Team _localTeam = gameplay_data::Team::None;
  uint8_t _localPlayerId = 0;
  Gameplay _gameplay;
  MatchContext* matchContext_ = nullptr;
  std::shared_ptr<MatchDataWrapper> matchData_;
  const core::IRuntimeConfiguration* configuration_ = nullptr;
  bool isBotMatch_ = false;

  // Frame-loop state.
  bool _matchEnded = false;
  bool isSinglePlayer_ = false;
  uint8_t _ballSyncer = 0;
  float remainingTime = 0.0f;  // seconds; may go below 0
};

}  // namespace simulation
