/*
 * Stands in for the services around a match handler, so that a test can read back what was called.
 * The recorders keep a reference to a log owned by the test, which must outlive them. The loop and
 * the rating use plain public fields instead, which a test reads or sets directly. Overrides with
 * an empty body leave no trace, so a call to them goes unnoticed.
 */
#pragma once

// Fakes of the match handlers' tests: the shared scripted gameplay client, a game loop that counts its starts, a
// rating service that never prompts unless told, and a wireframe, match screen, game monitor and reward handler that
// write into one shared log where the order matters.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/matches/match_reward_handler.h"
#include "app/wrappers/rating_wrapper.h"
#include "match/loop/game_loop.h"
#include "platform/engine/world.h"
#include "telemetry/game_monitor.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"

namespace matches::testing {

using Lines = std::vector<std::string>;

using ::testing_support::ScriptedGameplayClient;

class CountingGameLoop final : public match_loop::StoredLoopProperties<match_loop::IGameLoop> {
 public:
  // The object is created in the given world and kept as a plain pointer, so the world has to
  // outlive the loop.
  explicit CountingGameLoop(engine::World& world) : object_(world.CreateGameObject("Loop")) {}
  engine::GameObject& GetGameObject() const override { return *object_; }
  void Start() override { ++starts; }
  void Stop() override {}
  int starts = 0;

 private:
  engine::GameObject* object_;
};

class RecordingWireframe final : public framework::NullSceneWireframe {
 public:
  explicit RecordingWireframe(Lines& log) : log_(log) {}
  // The completion callback is dropped, so code that continues only from it will not go on in
  // these tests.
  void DismissLoading(const std::string& requester_id, std::function<void()>) override {
    log_.push_back("DismissLoading(" + requester_id + ")");
  }
  void ShowMessage(const std::string& message, std::function<void()>) override {
    log_.push_back("ShowMessage(" + message + ")");
  }

 private:
  Lines& log_;
};

class RecordingScreen final : public framework::ViewController {
 public:
  explicit RecordingScreen(Lines& log) : log_(log) {}
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
  void PresentViewController(framework::ViewControllerPtr view_controller) override {
    // A null controller gets a line of its own, so presenting nothing shows up as a wrong log
    // entry instead of passing unnoticed.
    log_.push_back(view_controller ? "Present(end screen)" : "Present(none)");
  }

 private:
  Lines& log_;
};

class FakeMonitor final : public telemetry::IGameMonitor {
 public:
  explicit FakeMonitor(Lines& log) : log_(log) {}
  float LastMeasure() const override { return 0; }
  void Start(const std::string& source) override { log_.push_back("Monitor.Start(" + source + ")"); }
  // Not logged, unlike Start and Complete: an expected log says nothing about whether the monitor
  // was stopped.
  void Stop() override {}
  void Complete() override { log_.push_back("Monitor.Complete()"); }

 private:
  Lines& log_;
};

// Answers should_present; builds no popup.
class FakeRating final : public services::IRating {
 public:
  bool should_present = false;
  bool ShouldPresentRating(const core::RatingRemoteConfiguration&) override { return should_present; }
  framework::ViewControllerPtr CreateAndSetupRatingViewController(services::RatingCloseCallback) override {
    return nullptr;
  }
  framework::ViewControllerPtr CreateAndSetupGenericRatingViewController(services::RatingCloseCallback) override {
    return nullptr;
  }
  // The close callback is not called here or in the two below, as if the popup stayed open.
  void ShowNativeRatingPopup(services::RatingCloseCallback) override {}
  void DeclinedNativeRatingPopup(services::RatingCloseCallback) override {}
  void ShowNativeSoftRatingPopup(services::RatingCloseCallback) override {}
};

class RewardLog final : public IMatchRewardHandler {
 public:
  explicit RewardLog(Lines& log) : log_(log) {}
  void HandleReward(const networking::MatchEndedMessage& message) override {
    // Logs the number of results in the message, "HandleReward(2)" for two players, and applies no
    // reward.
    log_.push_back("HandleReward(" + std::to_string(message.Result.size()) + ")");
  }

 private:
  Lines& log_;
};

}  // namespace matches::testing
