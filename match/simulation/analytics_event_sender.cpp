/*
 * Turns match, tutorial and session facts into named events with text parameters and passes them
 * to the analytics module. Each event method ends in Send, the one place that checks for a module
 * and calls it. Awake, pause and quit are engine callbacks that keep the object alive and close
 * the session. The module has to be set before the component starts, or the first session event is
 * dropped.
 */
#include "match/simulation/analytics_event_sender.h"

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

// Kept per world, so two worlds do not share a sender. The weak reference becomes empty when the
// sender is destroyed, which makes Instance search again.
struct StoredSender {
  engine::Weak<AnalyticsEventSender> sender;
};

std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(int64_t value) { return std::to_string(value); }
// Without this overload a bool would be promoted to int and come out as 1 or 0.
std::string Text(bool value) { return value ? "True" : "False"; }

// The onboarding bot match's figures, whether or not the target was reached.
AnalyticsEventParameters BotMatchParameters(int32_t playerShots, int32_t playerGoals, int32_t botGoals,
                                            int32_t matchDuration) {
  // Built in one place so that the completed and the not completed event keep the same keys in the
  // same order.
  return {{"player_shots", Text(playerShots)},
          {"player_goals", Text(playerGoals)},
          {"bot_goals", Text(botGoals)},
          {"match_duration", Text(matchDuration)}};
}

}  // namespace

AnalyticsEventSender* AnalyticsEventSender::Instance(engine::World& world) {
  StoredSender& stored = world.PerWorld<StoredSender>();
  // A search that finds nothing leaves the reference empty, so the next call searches again and
  // can find a sender created in the meantime.
  if (!stored.sender) stored.sender = world.FindObjectOfType<AnalyticsEventSender>(true);
  return stored.sender.Get();
}

void AnalyticsEventSender::Awake() { GetWorld().DontDestroyOnLoad(&GetGameObject()); }

void AnalyticsEventSender::Send(const std::string& eventId, std::optional<AnalyticsEventParameters> parameters) {
  // The parameters stay optional up to the module, so an event sent without a list differs from
  // one with an empty list.
  if (module_) module_->SendEvent(eventId, parameters, false);
}

void AnalyticsEventSender::SendEvent(const std::string& eventName) { Send(eventName, std::nullopt); }

void AnalyticsEventSender::SessionStart() {
  // Read as 64 bits and converted by the int64_t overload, so a count above 2,147,483,647 keeps
  // its value.
  const int64_t count = sessionInfo_ ? sessionInfo_->SessionCount() : 0;
  Send("SessionStart", AnalyticsEventParameters{
                           {"time_since_last_session", ""}, {"start_timestamp", ""}, {"session_number", Text(count)}});
}

void AnalyticsEventSender::SessionClose() {
  const int64_t elapsedMs = sessionInfo_ ? sessionInfo_->SessionElapsedMilliseconds() : 0;
  // Integer division drops the rest: 59,999 ms is sent as 59 and 999 ms as 0.
  Send("SessionClose", AnalyticsEventParameters{{"session_time_in_seconds", Text(elapsedMs / 1000)}});
}

void AnalyticsEventSender::OnApplicationPause(bool paused) {
  // Returning from the background sends nothing, so one run can have several closes after a single
  // start.
  if (paused) SessionClose();
}

// Does not check whether a pause has already closed the session, because no flag records that.
void AnalyticsEventSender::OnApplicationQuit() { SessionClose(); }

// Figures go out as given, without a range check: -3 is sent as the text -3.
void AnalyticsEventSender::SendUltimatePowerShotStatistics(int32_t localPlayerActivations, int32_t opponentActivations,
                                                           int32_t goalsScoredWithPowerShot) {
  Send("UltimatePowerShotStatistics",
       AnalyticsEventParameters{{"local_activations", Text(localPlayerActivations)},
                                {"opponent_activations", Text(opponentActivations)},
                                {"goals_scored_with_powershot", Text(goalsScoredWithPowerShot)}});
}

void AnalyticsEventSender::SendShotsOnboardingStatistics(int32_t amountShots, int32_t amountGoals) {
  Send("OnboardingShotStatistics",
       AnalyticsEventParameters{{"player_shots", Text(amountShots)}, {"player_goals", Text(amountGoals)}});
}

void AnalyticsEventSender::SendOnboardingBotMatchStatistics(int32_t playerShots, int32_t playerGoals, int32_t botGoals,
                                                            int32_t matchDuration) {
  Send("OnboardingBotMatchStatistics", BotMatchParameters(playerShots, playerGoals, botGoals, matchDuration));
}

// Only the event name tells this apart from the completed match; the parameters are built by the
// same helper.
void AnalyticsEventSender::SendOnboardingBotMatchNotCompletedStatistics(int32_t playerShots, int32_t playerGoals,
                                                                        int32_t botGoals, int32_t matchDuration) {
  Send("OnboardingBotMatchNotCompletedStatistics",
       BotMatchParameters(playerShots, playerGoals, botGoals, matchDuration));
}

void AnalyticsEventSender::SendDiveOnboardingStatistics(int32_t amountBotShots, int32_t amountValidDefense) {
  Send("OnboardingDiveStatistics", AnalyticsEventParameters{{"bot_shots", Text(amountBotShots)},
                                                            {"player_valid_defense", Text(amountValidDefense)}});
}

// The argument types pick the Text overload: 17, 3, true, 12 goes out as 17, 3, True, 12.
void AnalyticsEventSender::MatchStart(int32_t matchId, int32_t matchCount, bool isOpponentBot,
                                      int32_t matchFindingTime) {
  Send("MatchStart", AnalyticsEventParameters{{"match_id", Text(matchId)},
                                              {"match_count", Text(matchCount)},
                                              {"is_opponent_bot", Text(isOpponentBot)},
                                              {"match_finding_time", Text(matchFindingTime)}});
}

// Carries one score, opponent_score, while MatchLost carries player_score, so neither event alone
// gives the full result.
void AnalyticsEventSender::MatchWon(bool opponentAbandoned, int32_t opponentScore, int32_t elapsedTime,
                                    int32_t matchCount) {
  Send("MatchWon", AnalyticsEventParameters{{"opponent_abandoned", Text(opponentAbandoned)},
                                            {"opponent_score", Text(opponentScore)},
                                            {"elapsed_time", Text(elapsedTime)},
                                            {"match_count", Text(matchCount)}});
}

void AnalyticsEventSender::MatchLost(bool playerAbandoned, int32_t playerScore, int32_t elapsedTime,
                                     int32_t matchCount) {
  Send("MatchLost", AnalyticsEventParameters{{"player_abandoned", Text(playerAbandoned)},
                                             {"player_score", Text(playerScore)},
                                             {"elapsed_time", Text(elapsedTime)},
                                             {"match_count", Text(matchCount)}});
}

}  // namespace simulation
