/*
 * Averages the frame rate over short windows in a coroutine that steps once a frame and shares its
 * fields with the control methods. Start launches it, Stop ends it but keeps the samples, and
 * Complete hands them to the result handler and resets the state.
 */
#include "telemetry/gameplay_framerate_monitor.h"

#include <utility>

#include "platform/engine/world.h"

namespace telemetry {

namespace {
constexpr float kSampledSeconds = 30.0f;
constexpr float kWindowSeconds = 0.2f;
}  // namespace

GameplayFramerateMonitor::GameplayFramerateMonitor(core::CoroutineWrapper& routines, const engine::World& world,
                                                   std::shared_ptr<IResultHandler<std::vector<float>>> result_handler)
    : GameMonitorBase(std::move(result_handler)), routines_(routines), world_(world) {}

// The coroutine works on this object's members, so it must not outlive them.
GameplayFramerateMonitor::~GameplayFramerateMonitor() { Stop(); }

void GameplayFramerateMonitor::Start(const std::string& source) {
  // A second routine would run on unreachable by Stop.
  Stop();
  _duration = kSampledSeconds;
  _started = true;
  _source = source;
  routine_ = routines_.StartRoutine(Sample());
}

void GameplayFramerateMonitor::Stop() {
  // The exchange empties routine_, so a repeated Stop finds no handle and does nothing.
  if (routine_) routines_.StopRoutine(std::exchange(routine_, {}));
}

void GameplayFramerateMonitor::Complete() {
  if (!_started) return;
  Stop();
  if (_samples.size() > 1) _resultHandler->ProcessResult(_source, _samples);
  _samples.clear();
  _started = false;
  _lastMeasure = 0.0f;
}

engine::Routine GameplayFramerateMonitor::Sample() {
  float accum = 0.0f;
  // Starting at zero makes the first frame of real length close a window by itself, even at time
  // scale 0.
  float time_left = 0.0f;
  int frames = 0;
  while (true) {
    const engine::Time& time = world_.GetTime();
    const float real_dt = time.UnscaledDeltaTime();
    // A frame of no real length has no rate; dividing by it would poison the window.
    if (real_dt > 0.0f) {
      const float dt = time.DeltaTime();
      time_left -= dt;
      if (_duration > 0.0f) _duration -= dt;
      // With a time scale of 0.5 and a real frame of 1/60 s this adds 0.5 * 60 = 30.
      accum += time.TimeScale() / real_dt;
      ++frames;
      if (time_left <= 0.0f) {
        const float average = accum / static_cast<float>(frames);
        if (_duration > 0.0f) _samples.push_back(average);
        _lastMeasure = average;
        accum = 0.0f;
        time_left = kWindowSeconds;
        frames = 0;
      }
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace telemetry
