#pragma once

// GameplayClientThrottle is a debugging IGameplayClient around another one
// (which it owns) that simulates latency on the client alone: what the game
// sends leaves late (departures), and what the server's notices deliver
// reaches the game late (arrivals), each delay half of a simulated round trip
// drawn between latency and latency + variance. Departures keep their order
// at least 0.02 s apart; arrivals keep theirs. The connect's success and
// failure callbacks, OnEquipped's callback and the six events are not
// delayed. A scheduled action is never cancelled by Disconnect or Dispose,
// only by the throttle's own end. Delays run on the frame clock (game time)
// through the routine host. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "match/networking/gameplay_client.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace engine {
class Time;
}  // namespace engine

namespace networking {

class GameplayClientThrottle final : public GameplayClientEvents {
 public:
  // Draws uniformly from [0, 1).
  using Random = std::function<float()>;
  static constexpr float kMinDepartureGap = 0.02f;

  // Latency and variance in seconds. REQUIRES: `client` is set; `time` and
  // `host` outlive the throttle.
  GameplayClientThrottle(std::unique_ptr<IGameplayClient> client, float latency, float variance,
                         const engine::Time& time, core::CoroutineWrapper& host, Random random = nullptr);
  ~GameplayClientThrottle() override = default;
  GameplayClientThrottle(const GameplayClientThrottle&) = delete;
  GameplayClientThrottle& operator=(const GameplayClientThrottle&) = delete;

  IClient* Client() override { return client_->Client(); }
  int32_t JoinMatchConnectionRetries() const override { return client_->JoinMatchConnectionRetries(); }
  bool Connected() const override { return client_->Connected(); }

  void ResetHandlers() override;
  void ResetLeftMatchHandler() override { client_->ResetLeftMatchHandler(); }
  void Connect(const std::string& accessToken, std::function<void()> beforeJoinMatch, PrepareCallback success,
               FailureCallback failure, bool consumableSuggestionEnabled) override;
  void Reconnect() override;
  void Disconnect() override;
  void ForceDisconnect() override { client_->ForceDisconnect(); }
  void Dispose() override { client_->Dispose(); }
  void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) override {
    client_->StartLatencyMonitor(period, std::move(onComplete));
  }
  void StopLatencyMonitor() override { client_->StopLatencyMonitor(); }

  void Equipped(const EquippingMessage& message) override;
  void OnEquipped(std::function<void(const OrderedMap<int32_t, std::string>&)> callback) override;
  void SendReadyForMatch() override;
  void SendInputs(const InputMessage& inputs) override;
  void SendInput(std::vector<InputEntry> inputList) override;
  void SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeited) override;
  void SendCheat(const GameplayCheatFeatures& cheat) override;
  void SendHealthCheck(std::function<void()> response) override;

  void OnMatchStarted(std::function<void(const StartGameMessage&)> callback) override;
  void OnMatchEnded(std::function<void(const MatchEndedMessage&)> callback) override;
  void OnReplayMatchEnded(std::function<void(const ReplayMatchEndedMessage&)> callback) override;
  void OnMatchCancelled(std::function<void(const NullMessage&)> callback) override;
  void OnJoinedMatch(std::function<void(const NullMessage&)> callback) override;
  void OnLeftMatch(std::function<void(const LeftMatchMessage&)> callback) override;
  void OnLatencyLevelReceived(std::function<void(const LatencyLevelMessage&)> callback) override;

 private:
  // Runs `action` on the inner client late, after the earlier departures.
  void ScheduleDeparture(std::function<void(IGameplayClient&)> action);
  // Runs `action` late, after the earlier arrivals.
  void ScheduleArrival(std::function<void()> action);
  float Sample();
  void RunAfter(float delay, std::function<void()> action);
  // A callback that hands its message to the caller's callback as an arrival.
  template <typename T>
  std::function<void(const T&)> Arriving(std::function<void(const T&)> callback);
  void Forward(core::Event<>& from, core::Event<>& to, std::vector<core::Subscription>& into);

  // Fixed after construction.
  std::unique_ptr<IGameplayClient> client_;
  float latency_;
  float variance_;
  const engine::Time& time_;
  core::CoroutineWrapper& host_;
  Random random_;
  // Expires with the throttle: pending actions check it before they run.
  const std::shared_ptr<const int> life_ = std::make_shared<const int>(0);

  // Frame-loop state.
  double last_arrival_timestamp_;
  double last_departure_timestamp_;
  std::vector<core::Subscription> construction_forwarders_;
  std::vector<core::Subscription> connect_forwarders_;
};

}  // namespace networking
