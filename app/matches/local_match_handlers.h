#pragma once

// The lighter match handlers of the matches the client plays against itself, without connection handling or
// follow-up requests. OnboardMatchHandler runs the onboarding and coach matches: the start message dismisses the
// "loading" view a frame later, starts the game monitor ("TutorialGamePlay") and the loop; the end message completes
// the monitor, fills the end-of-match screen for onboarding with its tap-to-continue prompt, raises OnEnded, presents
// that screen, and only then applies the reward handler. Its MatchEnded stays false (the in-match overlay keeps
// showing emojis in the match view). ReplayMatchHandler runs a watched replay: the start message starts the loop and
// dismisses "loading" a frame later; the replay-end message sets MatchEnded, raises OnEnded, hands the scores and
// forfeits to the replay end screen and presents it. It applies no reward.
//
// Neither handler can be cancelled, reacts to pauses or raises OnDisconnected; Destroy runs the clean-up handler's.
// Messages and routines that come after a handler is gone do nothing. The referenced objects must outlive the
// handler. Frame-loop only.

#include <memory>
#include <string>

#include "app/matches/match_handler.h"
#include "match/networking/match_ended_message.h"
#include "ui/screens/match_flow/end_replay_match_controller.h"

namespace matches {

struct OnboardMatchHandlerDependencies {
  front_end::IGameLoop& game_loop;
  networking::IGameplayClient& gameplay_client;
  framework::ISceneWireframe& wireframe;
  framework::IViewController& gameplay_view_controller;
  match_flow::IEndMatchController& end_match_controller;
  core::CoroutineWrapper& coroutine_wrapper;
  front_end::IGameplayHandler& basic_gameplay_handler;
  telemetry::IGameMonitor& monitor;
};

class OnboardMatchHandler final : public IClientMatchHandler {
 public:
  static constexpr const char* kLoadingRequester = "loading";
  static constexpr const char* kMonitorSource = "TutorialGamePlay";

  // Subscribes to the connection's start and end messages only.
  explicit OnboardMatchHandler(OnboardMatchHandlerDependencies dependencies);
  ~OnboardMatchHandler() override { *self_ = nullptr; }
  OnboardMatchHandler(const OnboardMatchHandler&) = delete;
  OnboardMatchHandler& operator=(const OnboardMatchHandler&) = delete;

  void Destroy() override { deps_.basic_gameplay_handler.Destroy(); }
  void OnApplicationPause(bool) override {}
  core::Event<>& OnDisconnected() override { return on_disconnected_; }
  core::Event<>& OnEnded() override { return on_ended_; }
  void Start() override { deps_.monitor.Start(kMonitorSource); }
  void Cancel() override {}
  bool VictoryAnimationCompleted() const override { return true; }
  bool MatchEnded() const override { return false; }
  void SetRewardHandler(std::shared_ptr<IMatchRewardHandler> reward_handler) override {
    reward_handler_ = std::move(reward_handler);
  }
  void ShowEmojiOnMatchEnd(int, const std::string&) override {}
  void ShowSpeechOnMatchEnd(int, const std::string&) override {}

 private:
  void HandleMatchStarted(const networking::StartGameMessage&);
  void HandleMatchEnded(const networking::MatchEndedMessage& message);

  // Fixed after construction.
  OnboardMatchHandlerDependencies deps_;
  std::shared_ptr<OnboardMatchHandler*> self_;  // nulled on destruction; callbacks hold it weakly

  // Frame-loop state.
  std::shared_ptr<IMatchRewardHandler> reward_handler_;
  core::Event<> on_ended_;
  core::Event<> on_disconnected_;
};

struct ReplayMatchHandlerDependencies {
  front_end::IGameLoop& game_loop;
  networking::IGameplayClient& gameplay_client;
  framework::IViewController& gameplay_view_controller;
  match_flow::IEndReplayMatchController& match_end_view_controller;
  framework::ISceneWireframe& wireframe;
  core::CoroutineWrapper& coroutine_wrapper;
  front_end::IGameplayHandler& basic_gameplay_handler;
};

class ReplayMatchHandler final : public IClientMatchHandler {
 public:
  static constexpr const char* kLoadingRequester = "loading";

  // Subscribes to the connection's start and replay-end messages.
  explicit ReplayMatchHandler(ReplayMatchHandlerDependencies dependencies);
  ~ReplayMatchHandler() override { *self_ = nullptr; }
  ReplayMatchHandler(const ReplayMatchHandler&) = delete;
  ReplayMatchHandler& operator=(const ReplayMatchHandler&) = delete;

  void Destroy() override { deps_.basic_gameplay_handler.Destroy(); }
  void OnApplicationPause(bool) override {}
  core::Event<>& OnDisconnected() override { return on_disconnected_; }
  core::Event<>& OnEnded() override { return on_ended_; }
  void Start() override {}
  void Cancel() override {}
  bool VictoryAnimationCompleted() const override { return true; }
  bool MatchEnded() const override { return match_ended_; }
  void SetRewardHandler(std::shared_ptr<IMatchRewardHandler>) override {}
  void ShowEmojiOnMatchEnd(int, const std::string&) override {}
  void ShowSpeechOnMatchEnd(int, const std::string&) override {}

 private:
  void HandleMatchStarted(const networking::StartGameMessage&);
  void HandleReplayEnded(const networking::ReplayMatchEndedMessage& message);

  // Fixed after construction.
  ReplayMatchHandlerDependencies deps_;
  std::shared_ptr<ReplayMatchHandler*> self_;  // nulled on destruction; callbacks hold it weakly

  // Frame-loop state.
  core::Event<> on_ended_;
  core::Event<> on_disconnected_;
  bool match_ended_ = false;
};

}  // namespace matches
