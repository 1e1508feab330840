#pragma once

// Fakes of the match handlers' tests: a gameplay client whose one-shot message handlers the test fires, a game loop
// that counts its starts, and a wireframe, match screen, game monitor and reward handler that write into one shared
// log where the order matters.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/matches/match_reward_handler.h"
#include "match/loop/game_loop.h"
#include "match/networking/null_gameplay_client.h"
#include "platform/engine/world.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"

namespace matches::testing {

using Lines = std::vector<std::string>;

class ScriptedGameplayClient final : public networking::NullGameplayClient {
 public:
  int32_t retries = 0;
  int force_disconnects = 0;
  int latency_stops = 0;
  std::function<void(const networking::StartGameMessage&)> started;
  std::function<void(const networking::MatchEndedMessage&)> ended;
  std::function<void(const networking::NullMessage&)> cancelled;
  std::function<void(const networking::ReplayMatchEndedMessage&)> replay_ended;

  int32_t JoinMatchConnectionRetries() const override { return retries; }
  void ForceDisconnect() override { ++force_disconnects; }
  void StopLatencyMonitor() override { ++latency_stops; }
  void OnMatchStarted(std::function<void(const networking::StartGameMessage&)> callback) override {
    started = std::move(callback);
  }
  void OnMatchEnded(std::function<void(const networking::MatchEndedMessage&)> callback) override {
    ended = std::move(callback);
  }
  void OnReplayMatchEnded(std::function<void(const networking::ReplayMatchEndedMessage&)> callback) override {
    replay_ended = std::move(callback);
  }
  void OnMatchCancelled(std::function<void(const networking::NullMessage&)> callback) override {
    cancelled = std::move(callback);
  }
  // The one-shot message handlers remove themselves before running, as the real client's do.
  void Start() { std::exchange(started, nullptr)(networking::StartGameMessage()); }
  void End(const networking::MatchEndedMessage& message) { std::exchange(ended, nullptr)(message); }
  void EndReplay(const networking::ReplayMatchEndedMessage& message) { std::exchange(replay_ended, nullptr)(message); }
  void CancelMatch() { std::exchange(cancelled, nullptr)(networking::NullMessage()); }
  void RaiseDisconnected() { on_disconnected_.Raise(); }
  void RaiseConnectError() { on_connect_error_.Raise(); }
  void RaiseReconnected() { on_reconnected_.Raise(); }
  void RaiseUnableToReconnect() { on_unable_to_reconnect_.Raise(); }
  void RaiseCancelled() { on_cancelled_.Raise(); }
  size_t EventSubscribers() const {
    return on_disconnected_.Count() + on_error_.Count() + on_reconnected_.Count() + on_unable_to_reconnect_.Count() +
           on_cancelled_.Count() + on_connect_error_.Count();
  }
};

class CountingGameLoop final : public match_loop::StoredLoopProperties<match_loop::IGameLoop> {
 public:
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
  void Stop() override {}
  void Complete() override { log_.push_back("Monitor.Complete()"); }

 private:
  Lines& log_;
};

class RewardLog final : public IMatchRewardHandler {
 public:
  explicit RewardLog(Lines& log) : log_(log) {}
  void HandleReward(const networking::MatchEndedMessage& message) override {
    log_.push_back("HandleReward(" + std::to_string(message.Result.size()) + ")");
  }

 private:
  Lines& log_;
};

}  // namespace matches::testing
