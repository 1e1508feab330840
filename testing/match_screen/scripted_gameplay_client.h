#pragma once

// ScriptedGameplayClient is a gameplay client whose server the test plays: it records what the screens and the
// match handlers send (connects with their token, equip messages, readiness, latency monitoring, disconnects) and
// keeps the handlers they register, which the test then fires as the match server would. The one-shot handlers
// (prepare or join error of a connect, equipped, started, ended, cancelled) remove themselves before running, as
// the real client's do; firing one that nobody registered throws std::bad_function_call, so the test fails. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/networking/null_gameplay_client.h"

namespace testing_support {

class ScriptedGameplayClient final : public networking::NullGameplayClient {
 public:
  // ---- What was sent ----
  int32_t retries = 0;
  int force_disconnects = 0;
  int disconnects = 0;
  int disposals = 0;
  int latency_stops = 0;
  int readies = 0;
  // The access token of every Connect, in order.
  std::vector<std::string> connects;
  bool consumable_suggestion = false;
  std::vector<networking::EquippingMessage> equips;
  // The period of the last StartLatencyMonitor; -1 before.
  int32_t latency_period = -1;
  // When set, "Disconnect" and "Destroyed" are written here too, for a client the test does not own; shared, as
  // such a client may end after the test's own objects.
  std::shared_ptr<std::vector<std::string>> lifeLog;

  ~ScriptedGameplayClient() override {
    if (lifeLog) lifeLog->push_back("Destroyed");
  }

  // ---- The handlers registered ----
  std::function<void()> before_join;
  PrepareCallback prepared;
  FailureCallback join_failed;
  std::function<void(const networking::OrderedMap<int32_t, std::string>&)> equipped;
  std::function<void(const networking::StartGameMessage&)> started;
  std::function<void(const networking::MatchEndedMessage&)> ended;
  std::function<void(const networking::NullMessage&)> cancelled;
  std::function<void(const networking::ReplayMatchEndedMessage&)> replay_ended;
  std::function<void(const networking::LeftMatchMessage&)> left;
  std::function<void(std::vector<int16_t>)> latency;

  int32_t JoinMatchConnectionRetries() const override { return retries; }
  void Connect(const std::string& accessToken, std::function<void()> beforeJoinMatch, PrepareCallback success,
               FailureCallback failure, bool consumableSuggestionEnabled) override {
    connects.push_back(accessToken);
    before_join = std::move(beforeJoinMatch);
    prepared = std::move(success);
    join_failed = std::move(failure);
    consumable_suggestion = consumableSuggestionEnabled;
  }
  void Disconnect() override {
    ++disconnects;
    if (lifeLog) lifeLog->push_back("Disconnect");
  }
  void ForceDisconnect() override { ++force_disconnects; }
  void Dispose() override { ++disposals; }
  void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) override {
    latency_period = period;
    latency = std::move(onComplete);
  }
  void StopLatencyMonitor() override { ++latency_stops; }
  void Equipped(const networking::EquippingMessage& message) override { equips.push_back(message); }
  void OnEquipped(std::function<void(const networking::OrderedMap<int32_t, std::string>&)> callback) override {
    equipped = std::move(callback);
  }
  void SendReadyForMatch() override { ++readies; }
  void OnMatchStarted(std::function<void(const networking::StartGameMessage&)> callback) override {
    started = std::move(callback);
  }
  void OnMatchEnded(std::function<void(const networking::MatchEndedMessage&)> callback) override {
    ended = std::move(callback);
  }
  void OnReplayMatchEnded(std::function<void(const networking::ReplayMatchEndedMessage&)> callback) override {
    replay_ended = std::move(callback);
  }
  void OnMatchCancelled(std::function<void(const networking::NullMessage&)> callback) override {
    cancelled = std::move(callback);
  }
  void OnLeftMatch(std::function<void(const networking::LeftMatchMessage&)> callback) override {
    left = std::move(callback);
  }

  // ---- The server's side ----
  // The transport is up and the join accepted: the before-join action, then the prepare-match handler.
  void Prepare(const networking::PrepareMatchMessage& message) {
    join_failed = nullptr;
    std::exchange(before_join, nullptr)();
    std::exchange(prepared, nullptr)(message);
  }
  void FailJoin(int32_t code, const std::string& message) {
    before_join = nullptr;
    prepared = nullptr;
    std::exchange(join_failed, nullptr)(networking::GameplayErrorMessage(code, message));
  }
  void BroadcastEquipped(const networking::OrderedMap<int32_t, std::string>& items) {
    std::exchange(equipped, nullptr)(items);
  }
  void Start() { std::exchange(started, nullptr)(networking::StartGameMessage()); }
  void End(const networking::MatchEndedMessage& message) { std::exchange(ended, nullptr)(message); }
  void EndReplay(const networking::ReplayMatchEndedMessage& message) { std::exchange(replay_ended, nullptr)(message); }
  void CancelMatch() { std::exchange(cancelled, nullptr)(networking::NullMessage()); }
  void RaiseDisconnected() { on_disconnected_.Raise(); }
  void RaiseConnectError() { on_connect_error_.Raise(); }
  void RaiseReconnected() { on_reconnected_.Raise(); }
  void RaiseUnableToReconnect() { on_unable_to_reconnect_.Raise(); }
  void RaiseCancelled() { on_cancelled_.Raise(); }
  size_t EventSubscribers() const {
    return on_disconnected_.Count() + on_error_.Count() + on_reconnected_.Count() + on_unable_to_reconnect_.Count() +
           on_cancelled_.Count() + on_connect_error_.Count();
  }
};

}  // namespace testing_support
