#pragma once

// KestrumManager is the state of one running match: the two players, who is
// local, who simulates the ball, the scores and the clock, the match data and
// the look-ups every mechanic reaches the match through. The host creates it
// at match start and calls Initialize once; each player then advances itself
// on the engine's fixed step.
//
// Initialize builds the two players and the ball from their templates, gives
// the players their soccer stats (after the debug stat override), lays out
// the barriers when the remote configuration enables them and creates the
// events facade; the fixed step counts the clock down. State-sync messages
// leave through SendSync (folded, reliable, to the packet sender the host
// sets; nothing in a single-player match) and a sender that needs a message's
// effect at once hands it to ApplyLocally (the host's sync target). Not built
// yet: power-ups, bot, quick-shot and imprecision objects, the tutorial
// driver, the HUD, kick-offs, scoring and end conditions, input switching.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "gameplay_data/player_profiles.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/joystick_controller.h"
#include "match/simulation/match_context.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/tuning/cheats_menu.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace netcode {
class ISyncTarget;
class KestrumSync;
}  // namespace netcode
namespace physics {
class Collider;
}

namespace simulation {

class Ball;
class Barrier;
class Player;

class KestrumManager final : public engine::Component {
 public:
  // The scene wiring of the host that the match reads.
  struct Gameplay {
    // The world template of one player; its hierarchy holds a Player.
    std::string playerTemplate;
    // The world template of the ball; its hierarchy holds a Ball.
    std::string ballTemplate;
    // The world template of one barrier; its hierarchy holds a Barrier.
    std::string barrierTemplate;
    // The on-screen joystick; null where the scene has none.
    IJoystickController* joystick = nullptr;
    // The swipe recognizer; null reads an empty swipe.
    const ISoccerInputModule* soccerInputModule = nullptr;
  };

  // The arena volumes the goal and out decisions compare against (by
  // identity); null where the arena has none.
  struct DynamicGameplay {
    physics::Collider* LeftOutDetector0Collider = nullptr;
    physics::Collider* RightOutDetector0Collider = nullptr;
    physics::Collider* TopOutDetector0Collider = nullptr;
    physics::Collider* LeftOutDetector1Collider = nullptr;
    physics::Collider* RightOutDetector1Collider = nullptr;
    physics::Collider* TopOutDetector1Collider = nullptr;
    physics::Collider* FenceLeft = nullptr;
    physics::Collider* FenceRight = nullptr;
  };

  // Hands a folded message to the match client (data, reliable, echo).
  using PacketSender = std::function<void(std::span<const uint8_t> data, bool reliable, bool echo)>;

  KestrumManager();
  ~KestrumManager() override;

  // REQUIRES: `localTeam` is A or B; `matchContext` and `runtimeConfiguration`
  // outlive the manager; `matchDataWrapper` is set. Throws std::logic_error
  // when the player or ball template is unknown or holds no Player or Ball.
  void Initialize(gameplay_data::Team localTeam, const Gameplay& gameplay, physics::Collider* goal0,
                  physics::Collider* goal1, const DynamicGameplay& dynamicGameplay, bool singlePlayer,
                  MatchContext& matchContext, std::shared_ptr<MatchDataWrapper> matchDataWrapper,
                  const core::IRuntimeConfiguration& runtimeConfiguration);
  // Destroys the events facade.
  void Dispose();

  // ---- State sync. `sender` may be empty (nothing leaves); `target` is not
  // owned and may be null (local application does nothing).
  void SetStateSync(PacketSender sender, netcode::ISyncTarget* target);
  // Folds `message` and sends it reliably; nothing in a single-player match
  // or without a sender. A message that cannot be folded is logged.
  void SendSync(const netcode::KestrumSync& message, bool echo);
  // Applies `message` at once as if `playerId` had sent it, latency 0.
  void ApplyLocally(const netcode::KestrumSync& message, uint8_t playerId);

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

  physics::Collider* Goal0() const { return _goal0; }
  physics::Collider* Goal1() const { return _goal1; }
  const DynamicGameplay& GetDynamicGameplay() const { return _dynamicGameplay; }
  // Null before Initialize and after Dispose.
  GameplayEventsExposer* GetGameplayEventsExposer() const { return events_.get(); }

  // ---- Events (the facade relays them).
  core::Event<> MatchStarted;
  core::Event<> MatchEnded;
  core::Event<const TrajectoryPreviewIntersectedGoalEvent&> TrajectoryPreviewIntersectedGoal;
  core::Event<const TrajectoryPreviewIntersectedGroundEvent&> TrajectoryPreviewIntersectedGround;
  core::Event<> TrajectoryPreviewHidden;
  core::Event<> AfterReset;
  core::Event<Player&> PlayerMoved;
  core::Event<> ApplicationQuit;

  Player* player0 = nullptr;
  Player* player1 = nullptr;
  Ball* ball = nullptr;
  std::vector<Barrier*> barriers;
  int32_t score0 = 0;
  int32_t score1 = 0;

 protected:
  void FixedUpdate() override;

 private:
  template <class T>
  T* Create(const std::string& templateName);
  void SpawnBarriers();

  // Fixed after Initialize.
  gameplay_data::Team _localTeam = gameplay_data::Team::None;
  uint8_t _localPlayerId = 0;
  Gameplay _gameplay;
  DynamicGameplay _dynamicGameplay;
  physics::Collider* _goal0 = nullptr;
  physics::Collider* _goal1 = nullptr;
  PacketSender sender_;
  netcode::ISyncTarget* sync_target_ = nullptr;
  std::unique_ptr<GameplayEventsExposer> events_;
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
