#pragma once

// NullGameplayClient is the do-nothing IGameplayClient: no transport client,
// never connected, no retries; its events accept subscribers and are never
// raised, and every call returns at once without effect and without calling
// any callback. Test fakes derive from it and override what they watch.

#include "match/networking/gameplay_client.h"

namespace networking {

class NullGameplayClient : public GameplayClientEvents {
 public:
  IClient* Client() override { return nullptr; }
  int32_t JoinMatchConnectionRetries() const override { return 0; }
  bool Connected() const override { return false; }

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
};

}  // namespace networking
