#pragma once

// IGameplayClient is the client's side of one match connection, the one
// interface the match uses on every transport; GameplayClient is its
// implementation over a transport client (IClient) that it owns. It runs the
// join handshake (JoinMatch, then PrepareMatch or JoinMatchError, then
// PreparingMatch), has its transport keep the match's transmissions from the
// join until the match client subscribes to them, sends the player's equip
// choice, readiness, inputs, end-of-match report and cheats, registers the
// handlers of the server's notices, turns transport errors and a lost link
// into its own events, and can reconnect by repeating its last Connect.
// Every send goes on the reliable channel. The Equipped, StartMatch,
// EndMatch, EndReplayMatch and CancelMatch handlers are one-shot: each
// removes itself before its callback runs. Each failure callback runs at
// most once per connect attempt; the client sets no time limit of its own.
// Callbacks run inside the transport's per-frame poll and may call back into
// the client. Frame-loop only; one instance serves one match.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event.h"
#include "match/networking/client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"

namespace networking {

class IHealthcheckClient {
 public:
  virtual ~IHealthcheckClient() = default;
  // Sends a Healthcheck; every later echo calls the response of the most
  // recent call.
  virtual void SendHealthCheck(std::function<void()> response) = 0;
};

class IGameplayClient : public IHealthcheckClient {
 public:
  using PrepareCallback = std::function<void(const PrepareMatchMessage&)>;
  using FailureCallback = std::function<void(const GameplayErrorMessage&)>;

  // The transport client; null on the null client.
  virtual IClient* Client() = 0;
  // Failed transport connects since the last successful one.
  virtual int32_t JoinMatchConnectionRetries() const = 0;
  virtual bool Connected() const = 0;

  virtual core::Event<>& OnDisconnectedHandler() = 0;
  virtual core::Event<>& OnErrorHandler() = 0;
  virtual core::Event<>& OnReconnectedHandler() = 0;
  virtual core::Event<>& OnUnableToReconnectHandler() = 0;
  virtual core::Event<>& OnCancelledHandler() = 0;
  virtual core::Event<>& OnConnectErrorHandler() = 0;

  // Removes the JoinedMatch handler.
  virtual void ResetHandlers() = 0;
  virtual void ResetLeftMatchHandler() = 0;

  // Connects, then joins the match. REQUIRES: `beforeJoinMatch` is set.
  virtual void Connect(const std::string& accessToken, std::function<void()> beforeJoinMatch, PrepareCallback success,
                       FailureCallback failure, bool consumableSuggestionEnabled) = 0;
  // Repeats the last Connect with its access token and consumable flag.
  virtual void Reconnect() = 0;
  // Closes the link; raises none of this client's events.
  virtual void Disconnect() = 0;
  // Closes the link at once and reports it as lost.
  virtual void ForceDisconnect() = 0;
  // Disconnects and releases the transport.
  virtual void Dispose() = 0;

  // Period in ms; the samples are round-trip times.
  virtual void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) = 0;
  virtual void StopLatencyMonitor() = 0;

  virtual void Equipped(const EquippingMessage& message) = 0;
  // Game id to item id of every player.
  virtual void OnEquipped(std::function<void(const OrderedMap<int32_t, std::string>&)> callback) = 0;
  virtual void SendReadyForMatch() = 0;
  virtual void SendInputs(const InputMessage& inputs) = 0;
  virtual void SendInput(std::vector<InputEntry> inputList) = 0;
  // An empty `forfeited` tells that nobody forfeited.
  virtual void SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeited) = 0;
  virtual void SendCheat(const GameplayCheatFeatures& cheat) = 0;

  virtual void OnMatchStarted(std::function<void(const StartGameMessage&)> callback) = 0;
  virtual void OnMatchEnded(std::function<void(const MatchEndedMessage&)> callback) = 0;
  virtual void OnReplayMatchEnded(std::function<void(const ReplayMatchEndedMessage&)> callback) = 0;
  virtual void OnMatchCancelled(std::function<void(const NullMessage&)> callback) = 0;
  virtual void OnJoinedMatch(std::function<void(const NullMessage&)> callback) = 0;
  virtual void OnLeftMatch(std::function<void(const LeftMatchMessage&)> callback) = 0;
  virtual void OnLatencyLevelReceived(std::function<void(const LatencyLevelMessage&)> callback) = 0;
};

// The six events of an IGameplayClient, held for its implementations.
class GameplayClientEvents : public IGameplayClient {
 public:
  core::Event<>& OnDisconnectedHandler() override { return on_disconnected_; }
  core::Event<>& OnErrorHandler() override { return on_error_; }
  core::Event<>& OnReconnectedHandler() override { return on_reconnected_; }
  core::Event<>& OnUnableToReconnectHandler() override { return on_unable_to_reconnect_; }
  core::Event<>& OnCancelledHandler() override { return on_cancelled_; }
  core::Event<>& OnConnectErrorHandler() override { return on_connect_error_; }

 protected:
  core::Event<> on_disconnected_;
  core::Event<> on_error_;
  core::Event<> on_reconnected_;
  core::Event<> on_unable_to_reconnect_;
  core::Event<> on_cancelled_;
  core::Event<> on_connect_error_;
};

class GameplayClient final : public GameplayClientEvents {
 public:
  static constexpr const char* kConnectFailedText = "Couldn't connect to other player.";
  static constexpr const char* kUnknownErrorText = "Unknown error.";

  // Stores the values; registers nothing and sends nothing. REQUIRES: `client` is set.
  GameplayClient(std::string matchId, std::string ip, int32_t port, std::unique_ptr<IClient> client);
  ~GameplayClient() override;
  GameplayClient(const GameplayClient&) = delete;
  GameplayClient& operator=(const GameplayClient&) = delete;

  IClient* Client() override { return client_.get(); }
  int32_t JoinMatchConnectionRetries() const override { return join_match_connection_retries_; }
  void SetJoinMatchConnectionRetries(int32_t value) { join_match_connection_retries_ = value; }
  bool Connected() const override { return client_->Connected(); }
  // The match server's address, as the match was found with it.
  const std::string& Ip() const { return ip_; }
  int32_t Port() const { return port_; }
  // When true, a lost link starts a Reconnect by itself.
  bool AutoReconnect() const { return auto_reconnect_; }
  void SetAutoReconnect(bool value) { auto_reconnect_ = value; }

  // OnCancelledHandler is never raised: cancellation arrives through OnMatchCancelled.

  void ResetHandlers() override { client_->RemoveHandler(GameplayMsg::JoinedMatch); }
  void ResetLeftMatchHandler() override { client_->RemoveHandler(GameplayMsg::LeftMatch); }

  void Connect(const std::string& accessToken, std::function<void()> beforeJoinMatch, PrepareCallback success,
               FailureCallback failure, bool consumableSuggestionEnabled) override;
  // Does nothing before the first Connect.
  void Reconnect() override;
  void Disconnect() override;
  void ForceDisconnect() override;
  void Dispose() override;

  void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) override {
    client_->StartLatencyMonitor(period, std::move(onComplete));
  }
  void StopLatencyMonitor() override { client_->StopLatencyMonitor(); }

  void Equipped(const EquippingMessage& message) override { client_->Send(GameplayMsg::Equipped, message); }
  void OnEquipped(std::function<void(const OrderedMap<int32_t, std::string>&)> callback) override;
  void SendReadyForMatch() override { client_->Send(GameplayMsg::ReadyForMatch, NullMessage{}); }
  void SendInputs(const InputMessage& inputs) override { client_->Send(GameplayMsg::Input, inputs); }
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
  using ReconnectAction = std::function<void(std::function<void()>, PrepareCallback, FailureCallback)>;

  void Join(const std::string& accessToken, bool consumableSuggestionEnabled, PrepareCallback success);
  void OnTransportError(int32_t code);
  void OnLinkLost();
  // Registers a handler of `type` that removes itself before calling back.
  template <typename T>
  void OnceOn(int16_t type, std::function<void(const T&)> callback);

  // Fixed after construction.
  std::unique_ptr<IClient> client_;
  std::string ip_;
  std::string match_id_;
  int32_t port_;

  // Frame-loop state.
  FailureCallback on_connect_failure_handler_;
  ReconnectAction reconnect_action_;
  std::string access_token_;  // never logged
  int32_t join_match_connection_retries_ = 0;
  bool auto_reconnect_ = false;
  core::Subscription error_subscription_;
  core::Subscription lost_subscription_;
};

}  // namespace networking
