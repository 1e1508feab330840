/*
 * Answers a gameplay client's start and end messages with an ordered run of calls on the loop, the
 * loading view and the end screen. Both handlers subscribe in their constructors through a shared
 * cell that holds the handler's address and that the destructor clears. The subscribed callbacks
 * and the delayed dismissal hold that cell weakly, so one that fires late finds no handler and
 * returns.
 */
#include "app/matches/local_match_handlers.h"

#include <utility>

#include "core/logging/logger.h"

namespace matches {

namespace {

// A callback that runs `method` only while the handler behind `self` lives.
template <typename Handler, typename Message>
std::function<void(const Message&)> Live(const std::shared_ptr<Handler*>& self,
                                         void (Handler::*method)(const Message&)) {
  return [weak = std::weak_ptr<Handler*>(self), method](const Message& message) {
    // Two tests are needed: the lock fails once the cell is freed, and the null check covers a
    // cell that a running callback still holds after the destructor cleared it.
    const auto alive = weak.lock();
    if (alive && *alive) ((*alive)->*method)(message);
  };
}

// Dismisses the "loading" view on the next frame, unless the handler behind `self` is gone by then.
template <typename Handler>
void DismissLoadingSoon(core::CoroutineWrapper& host, framework::ISceneWireframe& wireframe,
                        const std::shared_ptr<Handler*>& self, const char* requester) {
  // `wireframe` and the text behind `requester` are not copied, so both must last until the
  // dispatch runs; the callers pass a string constant.
  host.DispatchAsync(
      [weak = std::weak_ptr<Handler*>(self), &wireframe, requester] {
        const auto alive = weak.lock();
        if (alive && *alive) wireframe.DismissLoading(requester, nullptr);
      },
      0.0f);
}

}  // namespace

OnboardMatchHandler::OnboardMatchHandler(OnboardMatchHandlerDependencies dependencies)
    : deps_(dependencies), self_(std::make_shared<OnboardMatchHandler*>(this)) {
  deps_.gameplay_client.OnMatchStarted(Live(self_, &OnboardMatchHandler::HandleMatchStarted));
  deps_.gameplay_client.OnMatchEnded(Live(self_, &OnboardMatchHandler::HandleMatchEnded));
}

void OnboardMatchHandler::HandleMatchStarted(const networking::StartGameMessage&) {
  // Only queues the dismissal, so the loop is already started when the view goes.
  DismissLoadingSoon(deps_.coroutine_wrapper, deps_.wireframe, self_, kLoadingRequester);
  deps_.monitor.Start(kMonitorSource);
  deps_.game_loop.Start();
}

void OnboardMatchHandler::HandleMatchEnded(const networking::MatchEndedMessage& message) {
  deps_.monitor.Complete();
  deps_.end_match_controller.SetupOnboardingResults(message.Result);
  deps_.end_match_controller.ShowTapToContinue();
  // A listener can still set the reward handler here, as it is read further down.
  on_ended_.Raise();
  // A null screen skips only the presenting; the reward step below still runs.
  if (framework::ViewControllerPtr end_screen = deps_.end_match_controller.GetViewController()) {
    deps_.gameplay_view_controller.PresentViewController(std::move(end_screen));
  }
  if (reward_handler_) {
    reward_handler_->HandleReward(message);
  } else {
    core::Logger::LogError("Onboarding match ended without a reward handler");
  }
}

ReplayMatchHandler::ReplayMatchHandler(ReplayMatchHandlerDependencies dependencies)
    : deps_(dependencies), self_(std::make_shared<ReplayMatchHandler*>(this)) {
  deps_.gameplay_client.OnMatchStarted(Live(self_, &ReplayMatchHandler::HandleMatchStarted));
  deps_.gameplay_client.OnReplayMatchEnded(Live(self_, &ReplayMatchHandler::HandleReplayEnded));
}

void ReplayMatchHandler::HandleMatchStarted(const networking::StartGameMessage&) {
  deps_.game_loop.Start();
  DismissLoadingSoon(deps_.coroutine_wrapper, deps_.wireframe, self_, kLoadingRequester);
}

void ReplayMatchHandler::HandleReplayEnded(const networking::ReplayMatchEndedMessage& message) {
  // Set before the event so that a listener asking MatchEnded() gets true.
  match_ended_ = true;
  on_ended_.Raise();
  // The results go in before the screen is fetched and presented.
  deps_.match_end_view_controller.ReplayEndMatch(message.scores, message.forfeited);
  if (framework::ViewControllerPtr end_screen = deps_.match_end_view_controller.GetViewController()) {
    deps_.gameplay_view_controller.PresentViewController(std::move(end_screen));
  }
}

}  // namespace matches
