#pragma once

// NullGameplayClient is the do-nothing IGameplayClient: no transport client,
// never connected, no retries; its events accept subscribers and are never
// raised, and every call returns at once without effect and without calling
// any callback. Test fakes derive from it and override what they watch.

#include "match/networking/gameplay_client.h"

namespace networking {

class NullGameplayClient : public IGameplayClient {
 public:
  IClient* Client() override { return nullptr; }
  int32_t JoinMatchConnectionRetries() const override { return 0; }
  bool Connected() const override { return false; }

  core::Event<>& OnDisconnectedHandler() override { return on_disconnected_; }
  core::Event<>& OnErrorHandler() override { return on_error_; }
  core::Event<>& OnReconnectedHandler() override { return on_reconnected_; }
  core::Event<>& OnUnableToReconnectHandler() override { return on_unable_to_reconnect_; }
  core::Event<>& OnCancelledHandler() override { return on_cancelled_; }
  core::Event<>& OnConnectErrorHandler() override { return on_connect_error_; }

  void ResetHandlers() override {}
  void ResetLeftMatchHandler() override {}
  void Connect(const std::string&, std::function<void()>, PrepareCallback, FailureCallback, bool) override {}
  void Reconnect() override {}
  void Disconnect() override {}
  void ForceDisconnect() override {}
  void Dispose() override {}
  void StartLatencyMonitor(int32_t, std::function<void(std::vector<int16_t>)>) override {}
  void StopLatencyMonitor() override {}
  void Equipped(const EquippingMessage&) override {}
  void OnEquipped(std::function<void(const OrderedMap<int32_t, std::string>&)>) override {}
  void SendReadyForMatch() override {}
  void SendInputs(const InputMessage&) override {}
  void SendInput(std::vector<InputEntry>) override {}
  void SendEndMatch(int32_t, int32_t, const std::string&) override {}
  void SendCheat(const GameplayCheatFeatures&) override {}
  void SendHealthCheck(std::function<void()>) override {}
  void OnMatchStarted(std::function<void(const StartGameMessage&)>) override {}
  void OnMatchEnded(std::function<void(const MatchEndedMessage&)>) override {}
  void OnReplayMatchEnded(std::function<void(const ReplayMatchEndedMessage&)>) override {}
  void OnMatchCancelled(std::function<void(const NullMessage&)>) override {}
  void OnJoinedMatch(std::function<void(const NullMessage&)>) override {}
  void OnLeftMatch(std::function<void(const LeftMatchMessage&)>) override {}
  void OnLatencyLevelReceived(std::function<void(const LatencyLevelMessage&)>) override {}

 private:
  core::Event<> on_disconnected_;
  core::Event<> on_error_;
  core::Event<> on_reconnected_;
  core::Event<> on_unable_to_reconnect_;
  core::Event<> on_cancelled_;
  core::Event<> on_connect_error_;
};

}  // namespace networking
