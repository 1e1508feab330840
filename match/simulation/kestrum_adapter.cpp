#include "match/simulation/kestrum_adapter.h"

#include <cassert>

#include "match/simulation/ball.h"
#include "match/simulation/volder_match_data_to_soccer_transformer.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

// The match client's log lines go to the world's console.
class ConsoleLog final : public netcode::ILog {
 public:
  explicit ConsoleLog(engine::Console& console) : console_(console) {}
  void Write(netcode::LogLevel level, std::string_view text) override {
    if (level == netcode::LogLevel::kError) {
      console_.LogError(std::string(text));
    } else if (level == netcode::LogLevel::kWarning) {
      console_.LogWarning(std::string(text));
    } else {
      console_.Log(std::string(text));
    }
  }

 private:
  engine::Console& console_;
};

netcode::MatchProfile ProfileOf(const gameplay_data::IPlayerGameplayProfile& profile) {
  return {profile.PlayerId(), profile.Team(), profile.IsBot()};
}

}  // namespace

KestrumAdapter::KestrumAdapter() = default;

KestrumAdapter::~KestrumAdapter() = default;

void KestrumAdapter::Awake() {
  log_ = std::make_unique<ConsoleLog>(GetWorld().GetConsole());
  client_ = std::make_unique<netcode::PrototypeLinkClient>(slot_, *log_);
  client_->SetListener(this);
  matchContext_ = std::make_unique<MatchContext>(tuning::CheatsMenuOf(GetWorld()));
}

void KestrumAdapter::Play(const core::IRuntimeConfiguration& configuration,
                          std::shared_ptr<gameplay_data::MatchData> data,
                          std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId) {
  assert(data && client_);
  // The earlier manager would otherwise keep playing beside the new one.
  if (manager_) Cleanup();
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  configuration_ = &configuration;
  matchData_ = std::make_shared<MatchDataWrapper>(
      data, VolderMatchDataToSoccerTransformer::Transform(cheats, configuration, *data));
  const auto& gameplay = configuration.RemoteConfig()->Gameplay();
  const auto& input = gameplay.InputConfiguration();
  cheats.SetModeD_Length_InMin(input.LengthInMin());
  cheats.SetModeD_Length_InMax(input.LengthInMax());
  cheats.SetModeD_Duration_InMax(input.DurationInMax());
  cheats.SetModeD_KT(input.KT());
  cheats.SetModeD_KL(input.KL());
  cheats.SetUseJoystick(gameplay.UseJoystick());
  client_->StartGame(std::move(gameplayClient), {ProfileOf(*data->P1()), ProfileOf(*data->P2())}, playerId);
}

void KestrumAdapter::OnMatchStart(bool singlePlayer) {
  matchContext_->TimeShrink = tuning::CheatsMenuOf(GetWorld()).TimeShrink();
  manager_ = GetWorld().CreateGameObject("KestrumManager", &GetGameObject())->AddComponent<KestrumManager>();
  manager_->SetHud(hud_);
  manager_->SetMatchClient(&slot_);
  target_ = std::make_unique<KestrumSyncTarget>(*manager_);
  manager_->SetStateSync(
      [this](std::span<const uint8_t> data, bool reliable, bool echo) { slot_.SendPacket(data, reliable, echo); },
      target_.get());
  manager_->Initialize(client_->LocalPlayerTeam(), scene_.gameplay, scene_.goal0, scene_.goal1, scene_.dynamicGameplay,
                       singlePlayer, *matchContext_, matchData_, *configuration_);
  manager_->ball->CheckForGoals = true;
  manager_->MatchStarted.Raise();
}

void KestrumAdapter::OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) {
  if (!manager_ || !target_) return;
  const std::unique_ptr<netcode::KestrumSync> message = netcode::UnfoldSync(data, *log_);
  if (!message) return;  // UnfoldSync logged why
  message->Apply(*target_, id, latency);
}

void KestrumAdapter::OnMatchOpponentLeave() {
  if (manager_) manager_->SetOpponentForfeit();
}

void KestrumAdapter::Cleanup() {
  if (!manager_) return;
  manager_->SetStateSync({}, nullptr);
  manager_->Dispose();
  GetWorld().Destroy(&manager_->GetGameObject());
  manager_ = nullptr;
  target_.reset();
}

}  // namespace simulation
