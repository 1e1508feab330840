#include "match/simulation/kestrum_manager.h"

#include <cassert>
#include <stdexcept>

#include "match/simulation/ball.h"
#include "match/simulation/barrier.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

using engine::Vector3;

// Fold errors of outgoing messages go to the world's console.
class ConsoleLog final : public netcode::ILog {
 public:
  explicit ConsoleLog(engine::Console& console) : console_(console) {}
  void Write(netcode::LogLevel level, std::string_view text) override {
    const engine::LogType type = level == netcode::LogLevel::kError     ? engine::LogType::kError
                                 : level == netcode::LogLevel::kWarning ? engine::LogType::kWarning
                                                                        : engine::LogType::kLog;
    console_.Write(type, std::string(text));
  }

 private:
  engine::Console& console_;
};

const NullSoccerInputModule kNoInput;

}  // namespace

KestrumManager::KestrumManager() = default;
KestrumManager::~KestrumManager() = default;

tuning::CheatsMenu& KestrumManager::Cheats() const { return tuning::CheatsMenuOf(GetWorld()); }

void KestrumManager::Initialize(gameplay_data::Team localTeam, const Gameplay& gameplay, physics::Collider* goal0,
                                physics::Collider* goal1, const DynamicGameplay& dynamicGameplay, bool singlePlayer,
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
  _dynamicGameplay = dynamicGameplay;
  _matchEnded = false;
  remainingTime = static_cast<float>(cheats.MatchDuration());
  _localTeam = localTeam;
  isSinglePlayer_ = singlePlayer;
  _localPlayerId = static_cast<uint8_t>(static_cast<uint8_t>(localTeam) - 1);
  _gameplay = gameplay;

  player0 = Create<Player>(_gameplay.playerTemplate);
  player1 = Create<Player>(_gameplay.playerTemplate);
  ball = Create<Ball>(_gameplay.ballTemplate);

  if (cheats.OverrideGameplayStats()) {
    GameplayUtils::OverrideGameplayStatsForLocalPlayer(
        GetWorld(), *matchData_,
        SoccerGameplayStats(cheats.StaminaStatOverride(), cheats.CurveStatOverride(), cheats.AgilityStatOverride(),
                            cheats.AttackStatOverride(), cheats.DefenseStatOverride(), cheats.DiveStatOverride()));
  }
  player0->Initialize(*this, matchData_->MatchData().Player1().Stats());
  player1->Initialize(*this, matchData_->MatchData().Player2().Stats());
  ball->Initialize(*this, matchContext);
  _goal0 = goal0;
  _goal1 = goal1;

  events_ = std::make_unique<GameplayEventsExposer>(
      *this, _gameplay.soccerInputModule ? *_gameplay.soccerInputModule : kNoInput);
  // The tutorial's part in enabling them comes with the tutorial driver.
  if (configuration_->RemoteConfig()->Gameplay().Barriers().UseBarriers()) SpawnBarriers();
}

template <class T>
T* KestrumManager::Create(const std::string& templateName) {
  T* entity = GetWorld().Instantiate<T>(templateName, &GetGameObject());
  if (!entity) throw std::logic_error("template '" + templateName + "' builds no match entity");
  return entity;
}

void KestrumManager::SpawnBarriers() {
  const auto& config = configuration_->RemoteConfig()->Gameplay().Barriers();
  engine::Console& console = GetWorld().GetConsole();
  const std::vector<BarrierSpawn> layout = CalculateBarrierLayout(
      config, matchData_->LegacyMatchData().Seed, [&console](const std::string& text) { console.LogWarning(text); });
  for (const BarrierSpawn& spawn : layout) {
    Barrier* barrier = Create<Barrier>(_gameplay.barrierTemplate);
    barriers.push_back(barrier);
    barrier->Initialize(*this, spawn.placement, spawn.quantity, spawn.rotation, spawn.reflection);
  }
}

void KestrumManager::Dispose() { events_.reset(); }

void KestrumManager::SetStateSync(PacketSender sender, netcode::ISyncTarget* target) {
  sender_ = std::move(sender);
  sync_target_ = target;
}

void KestrumManager::SendSync(const netcode::KestrumSync& message, bool echo) {
  if (isSinglePlayer_ || !sender_) return;
  ConsoleLog log(GetWorld().GetConsole());
  const std::optional<std::vector<uint8_t>> folded = netcode::FoldSync(message, log);
  if (folded) sender_(*folded, true, echo);
}

void KestrumManager::ApplyLocally(const netcode::KestrumSync& message, uint8_t playerId) {
  if (sync_target_) message.Apply(*sync_target_, playerId, 0);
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
