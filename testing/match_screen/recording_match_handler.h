#pragma once

// Recording stand-ins for what the match screen drives around itself: the
// match handler (also its gameplay handler) and the game loop. Each appends
// one line per call to an optional shared CallLog, so a test reads the
// order across several fakes, and counts its own calls. The handler raises
// its two events on demand. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "match/front_end/match_handler.h"
#include "match/loop/game_loop.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"

namespace testing_support {

using CallLog = std::vector<std::string>;

class RecordingMatchHandler final : public front_end::IMatchHandler {
 public:
  explicit RecordingMatchHandler(CallLog* log = nullptr) : log_(log) {}

  core::Event<>& OnDisconnected() override { return disconnected_; }
  core::Event<>& OnEnded() override { return ended_; }
  // Logged as "handler.Start", "handler.Cancel", "handler.Destroy" and
  // "handler.OnApplicationPause(true|false)".
  void Start() override;
  void Cancel() override;
  void Destroy() override;
  void OnApplicationPause(bool pause) override;

  // ---- Test hooks.
  void RaiseDisconnected() { disconnected_.Raise(); }
  void RaiseEnded() { ended_.Raise(); }
  // Listeners still subscribed to each event.
  size_t DisconnectedListeners() const { return disconnected_.Count(); }
  size_t EndedListeners() const { return ended_.Count(); }

  int starts = 0;
  int cancels = 0;
  int destroys = 0;
  std::vector<bool> pauses;

 private:
  void Log(const std::string& line);

  CallLog* log_;
  core::Event<> disconnected_;
  core::Event<> ended_;
};

// A loop over its own empty scene object "RecordingLoop"; Start and Stop
// activate and deactivate it and run the set actions, logged as
// "loop.Start" and "loop.Stop".
class RecordingGameLoop final : public match_loop::StoredLoopProperties<match_loop::IGameLoop> {
 public:
  explicit RecordingGameLoop(engine::World& world, CallLog* log = nullptr);

  // REQUIRES: the object has not been destroyed yet.
  engine::GameObject& GetGameObject() const override { return *object_.Get(); }
  void Start() override;
  void Stop() override;

  int starts = 0;
  int stops = 0;

 private:
  CallLog* log_;
  engine::Weak<engine::GameObject> object_;
};

}  // namespace testing_support
