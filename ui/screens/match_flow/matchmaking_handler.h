#pragma once

// IMatchmakingHandler is what the matchmaking screen knows of the kind of match it looks for: it asks the backend
// for the match and cancels it, turns the answers into three events (a match found, the request failed, matchmaking
// ended without a match), reports each step of the match flow to analytics in its mode's words, says whether the
// string suggestion is offered and builds the match descriptor and the match. Events are raised only on the frame
// loop, never inside the call that caused them unless said, and only to their subscribers. A handler lives as long
// as its screen; the screen disposes it when it closes or the match starts.
//
// BackendMatchmakingHandler is the part the tour and tournament handlers share: the request's three continuations,
// one player's cancel in flight at a time, the forced cancel and the lost metagame connection, which both end
// matchmaking only while no match was found. Its continuations do nothing once the handler is destroyed.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/event.h"
#include "gameplay_data/match_data.h"
#include "match/front_end/match_factory.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_remote_config.h"
#include "metagame/clients/matchmaking_client.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace match_flow {

class IMatchmakingHandler {
 public:
  using ClientPtr = std::shared_ptr<networking::IGameplayClient>;
  using RemoteConfigPtr = std::shared_ptr<const networking::IGameplayRemoteConfig>;
  using MatchDataPtr = std::shared_ptr<gameplay_data::MatchData>;
  using MatchFoundEvent = core::Event<const gameplay_data::MatchmakingData&, const ClientPtr&, const RemoteConfigPtr&>;
  // The backend's code and message of a failed search.
  using MatchFailedEvent = core::Event<const std::string&, const std::string&>;

  virtual ~IMatchmakingHandler() = default;

  virtual bool ConsumableSuggestionEnabled() const = 0;
  // A match was made: its descriptor, a gameplay client for its match server (not connected), the tolerances.
  virtual MatchFoundEvent& MatchFound() = 0;
  virtual MatchFailedEvent& MatchFailed() = 0;
  // Matchmaking ended without a match; the screen closes.
  virtual core::Event<>& MatchCancelled() = 0;

  // `success` (may be empty) gets the estimated wait in seconds once the backend took the request.
  virtual void RequestMatch(std::function<void(float)> success) = 0;
  // The player cancelled.
  virtual void CancelMatch() = 0;
  // The app went to the background.
  virtual void ForceCancelMatch() = 0;

  // Reports.
  virtual void FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL, bool againstBot,
                          int32_t matchQuality) = 0;
  virtual void EnteredMatch(const std::string& matchId, int32_t opponentTrophies, bool againstBot, int32_t matchQuality,
                            int32_t opponentElo, int32_t opponentSigma) = 0;
  virtual void FailedToEnterMatch(const std::string& errorCode) = 0;
  virtual void CanceledMatch() = 0;
  virtual void StartedMatch(const gameplay_data::MatchData& matchData,
                            const gameplay_data::IPlayerGameplayProfile& player,
                            const gameplay_data::IPlayerGameplayProfile& opponent) = 0;

  // The match with its screen, through the mode's factory.
  virtual front_end::Match CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData, ClientPtr client,
                                       front_end::Action exit) = 0;
  // The descriptor of the prepare-match message. Throws std::out_of_range when a player has no game id in it.
  virtual MatchDataPtr CreateMatchData(const gameplay_data::MatchmakingData& matchmakingData,
                                       const networking::PrepareMatchMessage& message) = 0;

  virtual void Dispose() = 0;
};

class BackendMatchmakingHandler : public IMatchmakingHandler {
 public:
  // The code parts of a refused cancel.
  static constexpr const char* kBadRequestCode = "400";
  static constexpr const char* kNotFoundCode = "404";

  ~BackendMatchmakingHandler() override { *_alive = false; }
  BackendMatchmakingHandler(const BackendMatchmakingHandler&) = delete;
  BackendMatchmakingHandler& operator=(const BackendMatchmakingHandler&) = delete;

  MatchFoundEvent& MatchFound() override { return _matchFound; }
  MatchFailedEvent& MatchFailed() override { return _matchFailed; }
  core::Event<>& MatchCancelled() override { return _matchCancelled; }

  void RequestMatch(std::function<void(float)> success) override;
  void CancelMatch() override;
  void ForceCancelMatch() override;
  // Reported as the mode's matchmaking error.
  void FailedToEnterMatch(const std::string& errorCode) override { ReportError(errorCode); }
  void CanceledMatch() override { _analytics.MatchCancelled(); }
  // Drops the metagame connection's subscription.
  void Dispose() override { _disconnected.Reset(); }

  // ---- Test hooks ----
  bool Cancelling() const { return _cancelling; }
  bool FoundMatchFlag() const { return _foundMatch; }

 protected:
  // Subscribes to the Disconnected event of `metagameClient`'s handler (none without a handler).
  // REQUIRES: `analytics` outlives the handler.
  BackendMatchmakingHandler(const core::IMetagameClient& metagameClient, telemetry::IAnalytics& analytics);

  telemetry::IAnalytics& _analytics;

  // What the mode sends: the request with its three continuations, the cancel, the push subscription's end.
  virtual void SendRequest(metagame::OnMatchFound found, metagame::AfterMatchRequest accepted,
                           metagame::MatchFailure failed) = 0;
  virtual void SendCancel(metagame::CancelSuccess success, metagame::CancelFailure failure) = 0;
  virtual void UnsubscribeFromRoutes() = 0;
  // The mode's reports.
  virtual void ReportEnteredMatchmaking() = 0;
  virtual void ReportError(const std::string& code) = 0;
  virtual void ReportPressedCancel() = 0;
  virtual void ReportMinimized() = 0;

 private:
  // The metagame connection was lost.
  void Disconnected();
  // The cancel request: "400" runs `failure` silently; other codes are reported, "404" then ends matchmaking.
  void Cancel(std::function<void()> success, std::function<void()> failure);
  // Wraps a continuation so that it does nothing once the handler is gone.
  template <typename F>
  auto Guarded(F f);

  MatchFoundEvent _matchFound;
  MatchFailedEvent _matchFailed;
  core::Event<> _matchCancelled;
  core::Subscription _disconnected;
  // A cancel request of the player is in flight.
  bool _cancelling = false;
  // The backend reported the match; set once, never cleared.
  bool _foundMatch = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace match_flow
