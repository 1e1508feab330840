/*
 * Carries a search from its request to a found match, a failure or a cancel. Requests, cancels and
 * reports leave through the mode's virtual methods, and the answers come back through guarded
 * continuations that raise the events. Two flags steer this: once a match is found, a forced
 * cancel or a lost connection no longer ends matchmaking.
 */
#include "ui/screens/match_flow/matchmaking_handler.h"

#include <utility>

namespace match_flow {

namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

template <typename F>
auto BackendMatchmakingHandler::Guarded(F f) {
  // The flag is shared with the continuation, so it can still be read after the handler is
  // destroyed, before anything touches `this`.
  return [alive = _alive, f = std::move(f)](auto&&... args) {
    if (*alive) f(std::forward<decltype(args)>(args)...);
  };
}

BackendMatchmakingHandler::BackendMatchmakingHandler(const core::IMetagameClient& metagameClient,
                                                     telemetry::IAnalytics& analytics)
    : _analytics(analytics) {
  if (const auto handler = metagameClient.Handler()) {
    _disconnected = handler->Disconnected().Subscribe(
        Guarded([this](core::IMetagameClient&, const veskel::NetworkError&) { Disconnected(); }));
  }
}

void BackendMatchmakingHandler::RequestMatch(std::function<void(float)> success) {
  SendRequest(Guarded([this](const gameplay_data::MatchmakingData& data, const ClientPtr& client,
                             const RemoteConfigPtr& tolerances) {
                // Set before the event, so whatever a subscriber triggers already sees the match
                // as found.
                _foundMatch = true;
                _matchFound.Raise(data, client, tolerances);
              }),
              Guarded([this, success = std::move(success)](float estimatedTime) {
                ReportEnteredMatchmaking();
                if (success) success(estimatedTime);
              }),
              Guarded([this](const std::string& code, const std::string& message) {
                ReportError(code);
                _matchFailed.Raise(code, message);
              }));
}

void BackendMatchmakingHandler::CancelMatch() {
  if (_cancelling) return;
  ReportPressedCancel();
  // A failed cancel clears this and lets the player try again; after a success it stays set.
  _cancelling = true;
  Cancel([this] { _matchCancelled.Raise(); }, [this] { _cancelling = false; });
}

void BackendMatchmakingHandler::ForceCancelMatch() {
  // A found match goes on even with the app in the background.
  if (_foundMatch) return;
  ReportMinimized();
  UnsubscribeFromRoutes();
  Cancel(nullptr, nullptr);
  _matchCancelled.Raise();
}

void BackendMatchmakingHandler::Disconnected() {
  // After the match was found it goes on over its own connection.
  if (!_foundMatch) _matchCancelled.Raise();
}

void BackendMatchmakingHandler::Cancel(std::function<void()> success, std::function<void()> failure) {
  SendCancel(Guarded([success] { Run(success); }), Guarded([this, failure](const std::string& code) {
               if (code.find(kBadRequestCode) != std::string::npos) {
                 Run(failure);
                 return;
               }
               ReportError(code);
               // Searched as part of the code. A "500", for example, is reported and runs
               // `failure`, and the search goes on.
               if (code.find(kNotFoundCode) == std::string::npos) {
                 Run(failure);
                 return;
               }
               UnsubscribeFromRoutes();
               if (_foundMatch) Run(failure);
               _matchCancelled.Raise();
             }));
}

}  // namespace match_flow
