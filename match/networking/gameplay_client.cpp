/*
 * Drives one match connection as a chain of callbacks: Connect opens the link, its success runs
 * Join, and the answer to JoinMatch ends the attempt. While an attempt is pending the failure
 * callback sits in on_connect_failure_handler_, and whether it is set decides if a transport error
 * fails the join or is raised as an in-match error. Connect also stores a closure that repeats it,
 * which Reconnect runs with callbacks that raise events. Disconnect drops the two transport
 * subscriptions but removes no message handler, so each Connect has to subscribe again, while
 * notice handlers can outlast a reconnect.
 */
#include "match/networking/gameplay_client.h"

#include <cassert>

namespace networking {

GameplayClient::GameplayClient(std::string matchId, std::string ip, int32_t port, std::unique_ptr<IClient> client)
    : client_(std::move(client)), ip_(std::move(ip)), match_id_(std::move(matchId)), port_(port) {
  // Checks the member, because the parameter has been moved from and is null by now.
  assert(client_ != nullptr);
}

// The subscribed lambdas capture this, so they are dropped before any member is destroyed.
GameplayClient::~GameplayClient() {
  error_subscription_.Reset();
  lost_subscription_.Reset();
}

void GameplayClient::Connect(const std::string& accessToken, std::function<void()> beforeJoinMatch,
                             PrepareCallback success, FailureCallback failure, bool consumableSuggestionEnabled) {
  // A copy, because the connect-failure lambda below takes the original. This one serves a refused
  // join and transport errors.
  on_connect_failure_handler_ = failure;
  error_subscription_ = client_->OnErrorHandler().Subscribe([this](int32_t code) { OnTransportError(code); });
  lost_subscription_ = client_->OnDisconnectedHandler().Subscribe([this] { OnLinkLost(); });
  // Binds only the token and the flag. The callbacks stay parameters, so a repeat can report
  // through other ones than the first call did.
  reconnect_action_ = [this, accessToken, consumableSuggestionEnabled](
                          std::function<void()> beforeJoin, PrepareCallback onSuccess, FailureCallback onFailure) {
    Connect(accessToken, std::move(beforeJoin), std::move(onSuccess), std::move(onFailure),
            consumableSuggestionEnabled);
  };
  client_->Connect(
      ip_, port_,
      [this, accessToken, beforeJoinMatch = std::move(beforeJoinMatch), success = std::move(success),
       consumableSuggestionEnabled] {
        // Reset before beforeJoinMatch runs, so that callback already reads 0.
        join_match_connection_retries_ = 0;
        assert(beforeJoinMatch);
        beforeJoinMatch();
        Join(accessToken, consumableSuggestionEnabled, success);
      },
      [this, failure = std::move(failure)](int32_t code) {
        ++join_match_connection_retries_;
        const GameplayErrorMessage error(code, kConnectFailedText);
        // Closed before the callback runs, so a callback that calls Connect again doesn't have its
        // new subscriptions dropped. It also keeps a later transport error from running the stored
        // copy of the same callback.
        Disconnect();
        if (failure) failure(error);
      });
}

void GameplayClient::Join(const std::string& accessToken, bool consumableSuggestionEnabled, PrepareCallback success) {
  // Kept for SendEndMatch and SendCheat, which send it again with their messages.
  access_token_ = accessToken;
  JoinMatchMessage join;
  join.MatchId = match_id_;
  join.AccessToken = accessToken;
  join.ConsumableSuggestionEnabled = consumableSuggestionEnabled;
  // The other player's game may send before this one's has started and
  // subscribed: its transmissions wait for the match client's handler.
  client_->KeepUntilHandled(GameplayMsg::Transmission);
  client_->Send(GameplayMsg::JoinMatch, join);

  // Registering after the send works because handlers run from the transport's per-frame poll, so
  // no answer is handled in between.
  client_->On<PrepareMatchMessage>(GameplayMsg::PrepareMatch,
                                   [this, success = std::move(success)](const PrepareMatchMessage& message) {
                                     const PrepareCallback keep = success;  // outlives the handler's removal
                                     // Goes out before the success callback, so whatever that
                                     // callback sends comes after it.
                                     client_->Send(GameplayMsg::PreparingMatch, NullMessage{});
                                     client_->RemoveHandler(GameplayMsg::PrepareMatch);
                                     client_->RemoveHandler(GameplayMsg::JoinMatchError);
                                     // Marks the join as finished: from here on OnTransportError
                                     // raises on_error_ instead of failing the attempt.
                                     on_connect_failure_handler_ = nullptr;
                                     if (keep) keep(message);
                                   });
  client_->On<GameplayErrorMessage>(GameplayMsg::JoinMatchError, [this](const GameplayErrorMessage& error) {
    client_->RemoveHandler(GameplayMsg::PrepareMatch);
    client_->RemoveHandler(GameplayMsg::JoinMatchError);
    Disconnect();
    // The member is emptied before the call, so a callback that connects again can store its own
    // failure handler without losing it.
    if (FailureCallback failure = std::exchange(on_connect_failure_handler_, nullptr)) failure(error);
  });
}

// Code 33 during a join closes the link and fails with 33 and kUnknownErrorText. The same code
// after PrepareMatch only raises on_error_, without the code, and leaves the link as it is.
void GameplayClient::OnTransportError(int32_t code) {
  if (FailureCallback failure = std::exchange(on_connect_failure_handler_, nullptr)) {
    Disconnect();
    failure(GameplayErrorMessage(code, kUnknownErrorText));
  } else {
    on_error_.Raise();
  }
}

void GameplayClient::OnLinkLost() {
  // Must come first: it ends the subscriptions of the lost link, and after Reconnect it would end
  // the new ones.
  Disconnect();
  on_disconnected_.Raise();
  // Read after the event, so a listener can still switch reconnecting on or off for this loss.
  if (auto_reconnect_) Reconnect();
}

void GameplayClient::Reconnect() {
  if (!reconnect_action_) return;
  // A copy: the action replaces itself when it runs.
  const ReconnectAction action = reconnect_action_;
  // The first callback is an empty lambda and not null, because Connect asserts that it is set.
  action([] {}, [this](const PrepareMatchMessage&) { on_reconnected_.Raise(); },
         [this](const GameplayErrorMessage& error) {
           // These two codes count as final. Another one, such as 520 from a failed connect,
           // raises on_connect_error_ instead.
           if (error.Code == 403 || error.Code == 404) {
             on_unable_to_reconnect_.Raise();
           } else {
             Disconnect();
             on_connect_error_.Raise();
           }
         });
}

void GameplayClient::Disconnect() {
  // Unsubscribed before the transport closes, so nothing it raises while closing is taken for a
  // lost link.
  error_subscription_.Reset();
  lost_subscription_.Reset();
  client_->Disconnect();
}

void GameplayClient::ForceDisconnect() {
  client_->ForceDisconnect();
  // Takes the path of a real loss, so with auto_reconnect_ set this starts a Reconnect at once.
  OnLinkLost();
}

void GameplayClient::Dispose() {
  client_->Disconnect();
  client_->Dispose();
}

void GameplayClient::SendInput(std::vector<InputEntry> inputList) {
  client_->Send(GameplayMsg::Input, InputMessage(std::move(inputList)));
}

void GameplayClient::SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeited) {
  EndMatchMessage message;
  message.MatchId = match_id_;
  message.AccessToken = access_token_;
  message.PlayerScore = playerScore;
  message.OpponentScore = opponentScore;
  message.ForfeitId = forfeited;
  client_->Send(GameplayMsg::EndMatch, message);
}

void GameplayClient::SendCheat(const GameplayCheatFeatures& cheat) {
  GameplayCheatMessage message;
  message.MatchId = match_id_;
  message.AccessToken = access_token_;
  message.Cheat = cheat;
  client_->Send(GameplayMsg::GameplayFeaturesCheat, message);
}

void GameplayClient::SendHealthCheck(std::function<void()> response) {
  client_->Send(GameplayMsg::Healthcheck, NullMessage{});
  client_->On<NullMessage>(GameplayMsg::Healthcheck, [response = std::move(response)](const NullMessage&) {
    if (response) response();
  });
}

template <typename T>
void GameplayClient::OnceOn(int16_t type, std::function<void(const T&)> callback) {
  client_->On<T>(type, [this, type, callback = std::move(callback)](const T& message) {
    const auto keep = callback;  // removing the handler destroys this closure
    // Removed before the call, so the callback may register a new handler for the same type and
    // keep it.
    client_->RemoveHandler(type);
    if (keep) keep(message);
  });
}

void GameplayClient::OnEquipped(std::function<void(const OrderedMap<int32_t, std::string>&)> callback) {
  OnceOn<EquippedMessage>(GameplayMsg::Equipped, [callback = std::move(callback)](const EquippedMessage& message) {
    // OnceOn sees this wrapper, which is never empty, so an empty callback has to be caught here.
    if (callback) callback(message.PlayerItemIds);
  });
}

void GameplayClient::OnMatchStarted(std::function<void(const StartGameMessage&)> callback) {
  OnceOn<StartGameMessage>(GameplayMsg::StartMatch, std::move(callback));
}

void GameplayClient::OnMatchEnded(std::function<void(const MatchEndedMessage&)> callback) {
  OnceOn<MatchEndedMessage>(GameplayMsg::EndMatch, std::move(callback));
}

void GameplayClient::OnReplayMatchEnded(std::function<void(const ReplayMatchEndedMessage&)> callback) {
  OnceOn<ReplayMatchEndedMessage>(GameplayMsg::EndReplayMatch, std::move(callback));
}

void GameplayClient::OnMatchCancelled(std::function<void(const NullMessage&)> callback) {
  client_->On<NullMessage>(GameplayMsg::CancelMatch, [this, callback = std::move(callback)](const NullMessage& m) {
    const auto keep = callback;
    // The callback runs with the link already closed.
    Disconnect();
    client_->RemoveHandler(GameplayMsg::CancelMatch);
    if (keep) keep(m);
  });
}

void GameplayClient::OnJoinedMatch(std::function<void(const NullMessage&)> callback) {
  // Not one-shot: it answers each JoinedMatch until ResetHandlers removes it.
  client_->On<NullMessage>(GameplayMsg::JoinedMatch, std::move(callback));
}

void GameplayClient::OnLeftMatch(std::function<void(const LeftMatchMessage&)> callback) {
  client_->On<LeftMatchMessage>(GameplayMsg::LeftMatch, std::move(callback));
}

void GameplayClient::OnLatencyLevelReceived(std::function<void(const LatencyLevelMessage&)> callback) {
  client_->On<LatencyLevelMessage>(GameplayMsg::LatencyLevel, std::move(callback));
}

}  // namespace networking
