/*
 * Turns the connection's messages and events into match steps, each handled by a private method.
 * Callbacks that touch the handler reach it through `self_`, a shared cell holding its address,
 * which they hold weakly and the destructor nulls. Two flags, set once and not cleared, steer the
 * flow: `match_ended_` stops a second end, a late cancel and disconnect reports, and
 * `cancelled_match_` stops a second cancel. The end path runs from `HandleMatchEnded` through
 * `SendEndOfMatchRequests` to the league standings, whose answer lets the player continue.
 */
#include "app/matches/match_handler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/logging/logger.h"

namespace matches {

using core::Logger;

MatchHandler::MatchHandler(MatchHandlerDependencies dependencies)
    : deps_(std::move(dependencies)), self_(std::make_shared<MatchHandler*>(this)) {
  std::weak_ptr<MatchHandler*> weak = self_;
  // Gives null in two cases: the cell is gone, or it is still held by a running callback but was
  // nulled by the destructor.
  auto live = [weak]() -> MatchHandler* {
    const auto self = weak.lock();
    return self ? *self : nullptr;
  };
  networking::IGameplayClient& client = deps_.gameplay_client;
  client.OnMatchStarted([live](const networking::StartGameMessage&) {
    if (MatchHandler* self = live()) self->HandleMatchStarted();
  });
  client.OnMatchEnded([live](const networking::MatchEndedMessage& message) {
    if (MatchHandler* self = live()) self->HandleMatchEnded(message);
  });
  client.OnMatchCancelled([live](const networking::NullMessage&) {
    if (MatchHandler* self = live()) self->HandleCancelledByServer();
  });
  // Joining needs no reaction here; the start message sets the match going.
  client.OnJoinedMatch([](const networking::NullMessage&) {});
  // Goes straight to `Cancel`, without the warning that a cancellation by the server requests.
  unable_to_reconnect_ = client.OnUnableToReconnectHandler().Subscribe(Guarded(&MatchHandler::Cancel));
  cancelled_ = client.OnCancelledHandler().Subscribe(Guarded(&MatchHandler::HandleCancelledByServer));
  reconnected_ = client.OnReconnectedHandler().Subscribe(Guarded(&MatchHandler::HandleReconnected));
  connect_error_ = client.OnConnectErrorHandler().Subscribe(Guarded(&MatchHandler::HandleConnectError));
  disconnected_ = client.OnDisconnectedHandler().Subscribe(Guarded(&MatchHandler::HandleDisconnected));
  error_ = client.OnErrorHandler().Subscribe([] {});
}

// The cell is nulled first, so a callback that still gets through while the subscriptions are
// being dropped finds no handler.
MatchHandler::~MatchHandler() {
  *self_ = nullptr;
  RemoveEventSubscriptions();
}

std::function<void()> MatchHandler::Guarded(void (MatchHandler::*method)()) {
  std::weak_ptr<MatchHandler*> weak = self_;
  return [weak, method] {
    const auto self = weak.lock();
    if (self && *self) ((*self)->*method)();
  };
}

void MatchHandler::SetRewardHandler(std::shared_ptr<IMatchRewardHandler> reward_handler) {
  reward_handler_ = std::move(reward_handler);
}

// The game loop is not started here; that waits for the start message.
void MatchHandler::Start() {
  deps_.monitor.Start(kMonitorSource);
  deps_.analytics.LogGameplayStartDeviceMemory();
}

bool MatchHandler::VictoryAnimationCompleted() const { return deps_.end_match_controller.VictoryAnimationCompleted(); }

void MatchHandler::ShowEmojiOnMatchEnd(int player_id, const std::string& emoji_id) {
  deps_.end_match_controller.ShowEmoji(player_id, emoji_id);
}

void MatchHandler::ShowSpeechOnMatchEnd(int player_id, const std::string& speech_id) {
  deps_.end_match_controller.ShowSpeech(player_id, speech_id);
}

// The dismissal is only queued here and runs on a later frame, while the loop starts within this
// call. The wireframe is captured by reference, which relies on it outliving the handler.
void MatchHandler::HandleMatchStarted() {
  framework::ISceneWireframe& wireframe = deps_.wireframe;
  std::weak_ptr<MatchHandler*> weak = self_;
  deps_.coroutine_wrapper.DispatchAsync(
      [weak, &wireframe] {
        const auto self = weak.lock();
        if (self && *self) wireframe.DismissLoading(kLoadingRequester, nullptr);
      },
      0.0f);
  deps_.game_loop.Start();
  deps_.monitor.Start(kMonitorSource);
  deps_.analytics.LogGameplayStartDeviceMemory();
}

void MatchHandler::HandleReconnected() {
  deps_.analytics.UserReconnectedToMatch();
  deps_.wireframe.DismissLoading(kMatchClientRequester, nullptr);
}

// The retry count picks the dialog: 5 passes `5 <= 5` and still offers a retry, 6 leaves only the
// exit action.
void MatchHandler::HandleConnectError() {
  std::weak_ptr<MatchHandler*> weak = self_;
  if (deps_.gameplay_client.JoinMatchConnectionRetries() <= kMaximumConnectionRetries) {
    deps_.connection_ui_handler.PresentConnectionError(kMatchClientRequester, [weak] {
      const auto self = weak.lock();
      if (!self || !*self) return;
      (*self)->deps_.coroutine_wrapper.DispatchAsync(
          [weak] {
            // Everything is checked again because the delay after the button leaves time for the
            // handler to go away or the match to finish.
            const auto alive = weak.lock();
            // A match that ended or was cancelled meanwhile keeps its connection as it is.
            if (!alive || !*alive || (*alive)->match_ended_ || (*alive)->cancelled_match_) return;
            (*alive)->deps_.gameplay_client.ForceDisconnect();
          },
          kReconnectDelayTimeInSeconds);
    });
    return;
  }
  deps_.connection_ui_handler.PresentDisconnectedError(kMatchClientRequester, [weak] {
    const auto self = weak.lock();
    if (self && *self && (*self)->deps_.exit_action) (*self)->deps_.exit_action();
  });
}

void MatchHandler::HandleDisconnected() {
  if (match_ended_) return;
  deps_.analytics.UserDisconnectedFromMatch();
  on_disconnected_.Raise();
}

// The warning is requested before `Cancel`, so it is already in place when the cancel action runs.
void MatchHandler::HandleCancelledByServer() {
  deps_.main_hub_present_requester.RequestPresentMatchWarning(
      deps_.localization.GetLocalizedString(kCancelledTextKey, {}));
  Cancel();
}

// The flag is set before any outside call, so a `Cancel` made from within the cancel action
// returns at once. When an event leads here, the subscription being reset may be the one whose
// callback is running.
void MatchHandler::Cancel() {
  if (match_ended_ || cancelled_match_) return;
  cancelled_match_ = true;
  RemoveEventSubscriptions();
  deps_.analytics.MatchCancelled();
  deps_.wireframe.DismissLoading(kMatchClientRequester, nullptr);
  deps_.wireframe.DismissLoading(kLoadingRequester, nullptr);
  // Kept last, so that nothing here touches the handler after the outside action has run.
  if (deps_.cancel_action) deps_.cancel_action();
}

// Drops the six event subscriptions only. The message callbacks set in the constructor stay on the
// client, which is why they check `self_`. It can run more than once, for example on cancel and
// again on destruction.
void MatchHandler::RemoveEventSubscriptions() {
  unable_to_reconnect_.Reset();
  cancelled_.Reset();
  reconnected_.Reset();
  connect_error_.Reset();
  disconnected_.Reset();
  error_.Reset();
}

// The subscriptions go first and the flag is set before any outside call, so a disconnect that
// follows the end is not reported and `OnEnded` listeners already see `MatchEnded()` as true.
void MatchHandler::HandleMatchEnded(const networking::MatchEndedMessage& message) {
  if (match_ended_) return;
  RemoveEventSubscriptions();
  match_ended_ = true;
  deps_.monitor.Complete();
  // A missing reward handler is logged but does not stop the end screen or the requests.
  if (reward_handler_) {
    reward_handler_->HandleReward(message);
  } else {
    Logger::LogError("Match ended without a reward handler");
  }
  deps_.end_match_controller.SetupResults(message.Result);
  on_ended_.Raise();
  if (framework::ViewControllerPtr end_screen = deps_.end_match_controller.GetViewController()) {
    deps_.gameplay_view_controller.PresentViewController(std::move(end_screen));
  }
  SendEndOfMatchRequests(message);
}

// Each path leads to `ShowTapToContinue`: at once without a result or without a gain, otherwise
// through the standings request. A new branch must keep this, or the prompt is not requested.
void MatchHandler::SendEndOfMatchRequests(const networking::MatchEndedMessage& message) {
  const networking::EndMatchPlayerResult* result = message.Result.Find(deps_.player_cache.PlayerId());
  if (result == nullptr) {
    Logger::LogError("Match end without the local player's result: no standings request");
    deps_.end_match_controller.ShowTapToContinue();
  } else {
    if (result->Offer && result->Offer->HasOffer()) deps_.main_hub_present_requester.RequestPresentDoubleOfferLoss();
    // A delta of 0 or -50 takes this branch and asks for no standings; 1 or more goes on to the
    // rating and the league.
    if (result->SoftCurrencyDelta < 1) {
      deps_.main_hub_present_requester.ForgetPresentRating();
      deps_.end_match_controller.ShowTapToContinue();
    } else {
      const core::RemoteConfigPtr remote = deps_.configuration.RemoteConfig();
      if (deps_.rating.ShouldPresentRating(remote->Rating())) deps_.main_hub_present_requester.RequestPresentRating();
      // Cleared before asking for standings, because the answer makes a new request only when the
      // rank has changed.
      deps_.main_hub_present_requester.ForgetPresentLeagueRankUpRequest();
      RequestLeagueStandings(result->SoftCurrencyDelta);
    }
  }

  // From here on the steps no longer depend on the player's result.
  const core::RemoteConfigPtr remote = deps_.configuration.RemoteConfig();
  if (deps_.shop_client != nullptr) deps_.shop_client->RefreshShop();
  if (remote->EnableTournaments() && deps_.events_client != nullptr) {
    std::weak_ptr<MatchHandler*> weak = self_;
    deps_.events_client->RefreshTournament([weak](const metagame::PlayerTournament& tournament) {
      const auto self = weak.lock();
      if (self && *self) (*self)->ReportTournament(tournament);
    });
  }
  // Anything added below this line runs only with premium enabled.
  if (!remote->Premium().Enabled()) return;
  if (deps_.season_client != nullptr) deps_.season_client->RefreshSeason();
  if (deps_.tickets_client != nullptr) deps_.tickets_client->RefreshTickets();
}

void MatchHandler::RequestLeagueStandings(int32_t last_match_prize) {
  std::weak_ptr<MatchHandler*> weak = self_;
  auto live = [weak]() -> MatchHandler* {
    const auto self = weak.lock();
    return self ? *self : nullptr;
  };
  if (deps_.leagues_client == nullptr) {
    deps_.end_match_controller.ShowTapToContinue();
    return;
  }
  deps_.leagues_client->GetTopnLeague(
      kLeagueStandingsTimeout,
      [live, last_match_prize](const metagame::LeagueRanking& ranking) {
        MatchHandler* self = live();
        if (self == nullptr) return;
        // Copies the pointers, not the rows: sorting leaves the order in `ranking` alone, but rank
        // and earning changes show in its rows too.
        std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>> entries = ranking.Entries;
        int32_t new_position = 0, previous_position = 0;
        AdaptRankingPrePlayerMatch(entries, last_match_prize, new_position, previous_position);
        // Without the player in the standings both positions are 0, so no popup is requested.
        if (previous_position != new_position) {
          self->deps_.main_hub_present_requester.RequestPresentLeagueRankUp(
              metagame::LeagueRanking(ranking.Promotion, ranking.Demotion, std::move(entries)), previous_position,
              new_position);
        }
        self->deps_.end_match_controller.ShowTapToContinue();
      },
      [live] {
        // The prompt must also appear when no standings arrive.
        if (MatchHandler* self = live()) self->deps_.end_match_controller.ShowTapToContinue();
      });
}

// Example with a prize of 30: the player is first with 120, ahead of 110 and 90. Less the prize
// the player has 90, and the order becomes 110, player, 90, so `new_position` is 1 and
// `previous_position` 2. The player's row then shows 120 again but stays second. At most one
// player row is expected, since the first loop stops at the first one and the second loop treats
// each.
void MatchHandler::AdaptRankingPrePlayerMatch(std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                              int32_t last_match_prize, int32_t& new_position,
                                              int32_t& previous_position) {
  new_position = 0;
  previous_position = 0;
  for (const auto& entry : entries) {
    if (entry->IsPlayer()) {
      new_position = entry->Rank();
      entry->SubtractEarning(last_match_prize);
      break;
    }
  }
  // On equal earnings the rows keep the order of the answer, which decides the player's earlier
  // rank in a tie.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a->Earnings() > b->Earnings(); });
  int32_t rank = 1;
  for (const auto& entry : entries) {
    entry->ChangeRank(rank++);
    if (entry->IsPlayer()) {
      previous_position = entry->Rank();
      entry->AddEarning(last_match_prize);
    }
  }
}

// All lookups come before the single analytics call, so an exception in one of them means that
// nothing is reported, not half a report.
void MatchHandler::ReportTournament(const metagame::PlayerTournament& tournament) {
  try {
    const metagame::TournamentBracket& bracket = tournament.LastBracket();
    const metagame::TournamentPlayerEntry& entry = bracket.PlayerEntry();
    const bool qualifying = tournament.State() == metagame::PlayerTournamentState::Qualify &&
                            bracket.IsQualified(bracket.GetPlayer(entry.Id).Rank);
    const metagame::TournamentRound* active = tournament.GetTournament().ActiveRound();
    // Without an active round the largest 64-bit value is reported as the remaining time.
    const int64_t remaining = active != nullptr ? active->RemainingActiveTime() : std::numeric_limits<int64_t>::max();
    deps_.analytics.RefreshedTournament(entry.TotalMatches,
                                        metagame::TournamentRoundExtensions::TypeName(bracket.Round().RoundType()),
                                        qualifying, remaining);
  } catch (const std::exception& error) {
    // A refreshed entry without a bracket for the player has nothing to report.
    Logger::LogError(error, "Tournament refresh not reported");
  }
}

// After the end, pausing and resuming both just shut down the monitoring. Before it, both are
// passed on, but only a pause is reported to analytics.
void MatchHandler::OnApplicationPause(bool pause) {
  if (match_ended_) {
    deps_.gameplay_client.StopLatencyMonitor();
    deps_.monitor.Complete();
    return;
  }
  deps_.basic_gameplay_handler.OnApplicationPause(pause);
  if (pause) deps_.analytics.UserMinimizedMatch();
}

// Runs the match's clean-up only; subscriptions and the `self_` cell are left to the destructor.
void MatchHandler::Destroy() { deps_.basic_gameplay_handler.Destroy(); }

}  // namespace matches
