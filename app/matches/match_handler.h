#pragma once

// MatchHandler runs one online tour or tournament match on the client, from the built match screen until the
// player leaves the end-of-match screen. It listens to the match connection: the start message starts the match
// loop (and dismisses the "loading" view a frame later), connection trouble offers a retry (below 6 failed
// reconnects: a forced disconnect 4 s after the button, so the connection reconnects) or, from the sixth, only
// the way out; a cancellation by the server or a refused reconnection cancels the match. The match-ended message
// is applied through the reward handler, the end-of-match screen is filled and presented, then the refresh
// requests go out (league standings with the rank-up popup, shop, tournament, season, tickets). After the end,
// cancel, disconnects and pauses no longer report to analytics.
//
// IClientMatchHandler is the match handler as the in-match overlay also sees it; NullMatchHandler is the one that
// does nothing (its victory animation is always complete, its match never ends, its events never fire);
// GameplayCleanupHandler wraps a match's clean-up action.
//
// Everything runs on the frame loop. Routines and late answers that come after the handler is gone do nothing; a
// second Cancel does nothing. The referenced objects must outlive the handler; the optional clients may be null.

#include <functional>
#include <memory>
#include <string>

#include "app/matches/match_reward_handler.h"
#include "app/wrappers/rating_wrapper.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/match_handler.h"
#include "match/networking/gameplay_client.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/clients/season_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/clients/tickets_client.h"
#include "metagame/models/metagame_localization.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/main_hub_present_requester.h"
#include "ui/screens/match_flow/end_match_controller.h"
#include "ui/screens/shared/i_connection_ui_handler.h"

namespace matches {

class IClientMatchHandler : public front_end::IMatchHandler {
 public:
  // The end-of-match screen's victory animation has finished.
  virtual bool VictoryAnimationCompleted() const = 0;
  // The match-ended message arrived; never false again after that.
  virtual bool MatchEnded() const = 0;
  virtual void SetRewardHandler(std::shared_ptr<IMatchRewardHandler> reward_handler) = 0;
  virtual void ShowEmojiOnMatchEnd(int player_id, const std::string& emoji_id) = 0;
  virtual void ShowSpeechOnMatchEnd(int player_id, const std::string& speech_id) = 0;
};

class NullMatchHandler final : public IClientMatchHandler {
 public:
  void Destroy() override {}
  void OnApplicationPause(bool) override {}
  core::Event<>& OnDisconnected() override { return on_disconnected_; }
  core::Event<>& OnEnded() override { return on_ended_; }
  void Start() override {}
  void Cancel() override {}
  bool VictoryAnimationCompleted() const override { return true; }
  bool MatchEnded() const override { return false; }
  void SetRewardHandler(std::shared_ptr<IMatchRewardHandler>) override {}
  void ShowEmojiOnMatchEnd(int, const std::string&) override {}
  void ShowSpeechOnMatchEnd(int, const std::string&) override {}

 private:
  core::Event<> on_disconnected_;
  core::Event<> on_ended_;
};

// Destroy runs the destroy action (each call); pauses are ignored.
class GameplayCleanupHandler final : public front_end::IGameplayHandler {
 public:
  explicit GameplayCleanupHandler(std::function<void()> destroy_action) : destroy_action_(std::move(destroy_action)) {}
  void Destroy() override {
    if (destroy_action_) destroy_action_();
  }
  void OnApplicationPause(bool) override {}

 private:
  std::function<void()> destroy_action_;
};

struct MatchHandlerDependencies {
  front_end::IGameLoop& game_loop;
  const metagame::IPlayerCacheReadonly& player_cache;
  networking::IGameplayClient& gameplay_client;
  metagame::IShopClient* shop_client;
  metagame::ILeaguesClient* leagues_client;
  metagame::IEventsClient* events_client;
  metagame::ISeasonClient* season_client;
  metagame::ITicketsClient* tickets_client;
  framework::ISceneWireframe& wireframe;
  shared::IConnectionUIHandler& connection_ui_handler;
  framework::IViewController& gameplay_view_controller;
  match_flow::IEndMatchController& end_match_controller;
  main_hub::IMainHubPresentRequester& main_hub_present_requester;
  telemetry::IAnalytics& analytics;
  services::IRating& rating;
  core::CoroutineWrapper& coroutine_wrapper;
  front_end::IGameplayHandler& basic_gameplay_handler;
  std::function<void()> exit_action;    // may be empty
  std::function<void()> cancel_action;  // may be empty
  telemetry::IGameMonitor& monitor;
  const core::IRuntimeConfiguration& configuration;
  // Gives the text of the cancellation warning.
  metagame::IMetagameLocalization& localization;
};

class MatchHandler final : public IClientMatchHandler {
 public:
  static constexpr int kMaximumConnectionRetries = 5;
  // Between the retry button and the forced disconnect that makes the connection reconnect.
  static constexpr float kReconnectDelayTimeInSeconds = 4.0f;
  static constexpr int32_t kLeagueStandingsTimeout = 2;
  static constexpr const char* kMatchClientRequester = "match_client";
  static constexpr const char* kLoadingRequester = "loading";
  static constexpr const char* kMonitorSource = "gamePlay";
  static constexpr const char* kCancelledTextKey = "match_server_canceled";

  // Subscribes to the connection: the start, end, cancel and joined messages, then the six events.
  explicit MatchHandler(MatchHandlerDependencies dependencies);
  ~MatchHandler() override;
  MatchHandler(const MatchHandler&) = delete;
  MatchHandler& operator=(const MatchHandler&) = delete;

  void Destroy() override;
  void OnApplicationPause(bool pause) override;
  core::Event<>& OnDisconnected() override { return on_disconnected_; }
  core::Event<>& OnEnded() override { return on_ended_; }
  void Start() override;
  void Cancel() override;
  bool VictoryAnimationCompleted() const override;
  bool MatchEnded() const override { return match_ended_; }
  void SetRewardHandler(std::shared_ptr<IMatchRewardHandler> reward_handler) override;
  void ShowEmojiOnMatchEnd(int player_id, const std::string& emoji_id) override;
  void ShowSpeechOnMatchEnd(int player_id, const std::string& speech_id) override;

  // Re-ranks the standings as they were before the match: the player's row loses `last_match_prize`, the rows are
  // sorted by earnings (stable) and numbered from 1, and the player's row gets the prize back. Gives the player's
  // rank in the answer as `new_position` and the re-ranked one as `previous_position` (both 0 without the player).
  static void AdaptRankingPrePlayerMatch(std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                         int32_t last_match_prize, int32_t& new_position, int32_t& previous_position);

 private:
  void HandleMatchStarted();
  void HandleMatchEnded(const networking::MatchEndedMessage& message);
  void HandleCancelledByServer();
  void HandleReconnected();
  void HandleConnectError();
  void HandleDisconnected();
  void RemoveEventSubscriptions();
  void SendEndOfMatchRequests(const networking::MatchEndedMessage& message);
  void RequestLeagueStandings(int32_t last_match_prize);
  void ReportTournament(const metagame::PlayerTournament& tournament);
  // Wraps a member call so that it does nothing once the handler is gone.
  std::function<void()> Guarded(void (MatchHandler::*method)());

  // Fixed after construction.
  MatchHandlerDependencies deps_;
  std::shared_ptr<MatchHandler*> self_;  // nulled on destruction; lambdas hold it weakly

  // Frame-loop state.
  std::shared_ptr<IMatchRewardHandler> reward_handler_;
  core::Event<> on_ended_;
  core::Event<> on_disconnected_;
  core::Subscription unable_to_reconnect_;
  core::Subscription cancelled_;
  core::Subscription reconnected_;
  core::Subscription connect_error_;
  core::Subscription disconnected_;
  core::Subscription error_;
  bool match_ended_ = false;
  bool cancelled_match_ = false;
};

}  // namespace matches
