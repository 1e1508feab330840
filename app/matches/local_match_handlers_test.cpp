/*
 * Drives the onboarding and replay handlers with fakes that write into one shared log, so that
 * comparing the log with an expected list also checks the order of calls across the fakes. A test
 * plays the connection's side through `client_` and moves pending routines on with
 * `world_.RunFrame`. The handlers refer to the fixture's members, so the fixture has to outlive
 * them; each test keeps its handler in a local variable for that.
 */
#include "app/matches/local_match_handlers.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/matches/match_handler_test_support.h"
#include "app/matches/match_reward_test_support.h"

namespace matches {
namespace {

using gameplay_data::Team;
using networking::MatchEndedMessage;
using testing::Lines;

// The end-of-match screen, logging into the shared log.
class LoggingEndScreen final : public match_flow::IEndMatchController {
 public:
  explicit LoggingEndScreen(Lines& log) : log_(log) {}
  framework::ViewControllerPtr view_controller;
  bool VictoryAnimationCompleted() const override { return false; }
  void SetupResults(const match_flow::EndMatchResults&) override { log_.push_back("SetupResults"); }
  // The count in the text tells this call from `SetupResults`, so the log shows which of the two
  // set-up calls a handler chose.
  void SetupOnboardingResults(const match_flow::EndMatchResults& results) override {
    log_.push_back("SetupOnboardingResults(" + std::to_string(results.size()) + ")");
  }
  void ShowTapToContinue() override { log_.push_back("ShowTapToContinue()"); }
  framework::ViewControllerPtr GetViewController() override { return view_controller; }
  void ShowEmoji(int, const std::string&) override { log_.push_back("ShowEmoji"); }
  void ShowSpeech(int, const std::string&) override { log_.push_back("ShowSpeech"); }

 private:
  Lines& log_;
};

class RecordingReplayEndScreen final : public match_flow::IEndReplayMatchController {
 public:
  explicit RecordingReplayEndScreen(Lines& log) : log_(log) {}
  framework::ViewControllerPtr view_controller;
  void ReplayEndMatch(const networking::OrderedMap<Team, int32_t>& scores,
                      const networking::OrderedMap<Team, bool>& forfeited) override {
    // The looked-up values are dereferenced unchecked: a test must give scores for both teams and
    // a forfeit flag for B. Scores 2 and 5 with B forfeited give "ReplayEndMatch(2:5, B
    // forfeited)".
    log_.push_back("ReplayEndMatch(" + std::to_string(*scores.Find(Team::A)) + ":" +
                   std::to_string(*scores.Find(Team::B)) + (*forfeited.Find(Team::B) ? ", B forfeited)" : ")"));
  }
  framework::ViewControllerPtr GetViewController() override { return view_controller; }

 private:
  Lines& log_;
};

// Both handlers over one set of fakes writing into one log; the end screens answer a recording screen.
class LocalMatchHandlersTest : public ::testing::Test {
 protected:
  // Both end screens hand out the same screen object, so presenting either one is logged with the
  // same text.
  LocalMatchHandlersTest() {
    end_screen_.view_controller = std::make_shared<testing::RecordingScreen>(log_);
    replay_end_screen_.view_controller = end_screen_.view_controller;
  }

  std::unique_ptr<OnboardMatchHandler> Onboard() {
    auto handler = std::make_unique<OnboardMatchHandler>(OnboardMatchHandlerDependencies{
        loop_, client_, wireframe_, screen_, end_screen_, routines_, cleanup_, monitor_});
    // The subscription object ends with this statement; `Release()` leaves the callback attached
    // without an owner, so "OnEnded" still reaches the log later.
    handler->OnEnded().Subscribe([this] { log_.push_back("OnEnded"); }).Release();
    return handler;
  }
  std::unique_ptr<ReplayMatchHandler> Replay() {
    auto handler = std::make_unique<ReplayMatchHandler>(
        ReplayMatchHandlerDependencies{loop_, client_, screen_, replay_end_screen_, wireframe_, routines_, cleanup_});
    handler->OnEnded().Subscribe([this] { log_.push_back("OnEnded"); }).Release();
    return handler;
  }
  // The fake loop counts its starts and does not log them. A test adds the count by hand, so this
  // entry shows how often the loop has started by then, not when it did so relative to the other
  // entries.
  void Loop() { log_.push_back("Loop.Start x" + std::to_string(loop_.starts)); }

  // Declaration order matters: the routines and the loop are built on the world, and the fakes
  // bind to `log_`, so both must come before their users and be destroyed after them.
  engine::World world_;
  core::CoroutineWrapper routines_{world_, "Routines"};
  Lines log_;
  testing::CountingGameLoop loop_{world_};
  testing::ScriptedGameplayClient client_;
  testing::RecordingWireframe wireframe_{log_};
  testing::RecordingScreen screen_{log_};
  LoggingEndScreen end_screen_{log_};
  RecordingReplayEndScreen replay_end_screen_{log_};
  testing::FakeMonitor monitor_{log_};
  int cleanups_ = 0;
  GameplayCleanupHandler cleanup_{[this] { ++cleanups_; }};
};

TEST_F(LocalMatchHandlersTest, OnboardingStartsTheTutorialMonitorAndTheLoopThenDismissesLoadingAFrameLater) {
  auto handler = Onboard();
  client_.Start();
  Loop();
  EXPECT_EQ(log_, (Lines{"Monitor.Start(TutorialGamePlay)", "Loop.Start x1"}));
  world_.RunFrame(0.1f);
  EXPECT_EQ(log_.back(), "DismissLoading(loading)");
}

// The end screen is up before the reward is applied, and the match never counts as ended for the overlay.
TEST_F(LocalMatchHandlersTest, OnboardingEndShowsTheEndScreenFirstAndAppliesTheRewardLast) {
  auto handler = Onboard();
  handler->SetRewardHandler(std::make_shared<testing::RewardLog>(log_));
  client_.Start();
  log_.clear();
  client_.End(MatchEndedMessage({testing::Result("me", 7), testing::Result("bot", 3)}));
  EXPECT_EQ(log_, (Lines{"Monitor.Complete()", "SetupOnboardingResults(2)", "ShowTapToContinue()", "OnEnded",
                         "Present(end screen)", "HandleReward(2)"}));
  EXPECT_FALSE(handler->MatchEnded());
  // The fake end screen answers false here, so the true comes from the handler itself.
  EXPECT_TRUE(handler->VictoryAnimationCompleted());
}

TEST_F(LocalMatchHandlersTest, ReplayStartsTheLoopAndEndsOnItsOwnMessageWithoutRewards) {
  auto handler = Replay();
  auto rewards = std::make_shared<testing::RewardLog>(log_);
  handler->SetRewardHandler(rewards);
  handler->Start();
  EXPECT_TRUE(log_.empty());  // no monitor for replays
  client_.Start();
  EXPECT_EQ(loop_.starts, 1);
  world_.RunFrame(0.1f);
  EXPECT_EQ(log_, (Lines{"DismissLoading(loading)"}));
  EXPECT_FALSE(handler->MatchEnded());

  // Drops the loading entry so that the next comparison covers the end of the match alone.
  log_.clear();
  client_.EndReplay(
      networking::ReplayMatchEndedMessage({{Team::A, 2}, {Team::B, 5}}, {{Team::A, false}, {Team::B, true}}));
  EXPECT_EQ(log_, (Lines{"OnEnded", "ReplayEndMatch(2:5, B forfeited)", "Present(end screen)"}));
  EXPECT_TRUE(handler->MatchEnded());
  EXPECT_TRUE(handler->VictoryAnimationCompleted());
  // The local variable is one owner; a copy kept by the handler would make the count 2.
  EXPECT_EQ(rewards.use_count(), 1);  // the replay handler did not keep it
}

TEST_F(LocalMatchHandlersTest, NeitherHandlerReactsToPausesOrCancelAndDestroyRunsTheCleanUp) {
  auto onboard = Onboard();
  auto replay = Replay();
  // The casts give both list elements one type; the loop cannot deduce a list type from two
  // different pointer types.
  for (IClientMatchHandler* handler :
       {static_cast<IClientMatchHandler*>(onboard.get()), static_cast<IClientMatchHandler*>(replay.get())}) {
    handler->OnApplicationPause(true);
    handler->Cancel();
    handler->ShowEmojiOnMatchEnd(1, "wow");
    handler->ShowSpeechOnMatchEnd(1, "hi");
    handler->Destroy();
  }
  // The end screens would log a forwarded emoji or speech, so an empty log shows that both were
  // dropped.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(cleanups_, 2);
}

TEST_F(LocalMatchHandlersTest, MessagesAndTheLoadingRoutineAfterTheHandlerIsGoneDoNothing) {
  auto handler = Onboard();
  client_.Start();
  // The loading dismissal queued by the start message is still pending here, so the next frame
  // runs it without a handler.
  handler.reset();
  world_.RunFrame(0.1f);
  client_.End(MatchEndedMessage({testing::Result("me", 1)}));
  EXPECT_EQ(log_, (Lines{"Monitor.Start(TutorialGamePlay)"}));
}

}  // namespace
}  // namespace matches
