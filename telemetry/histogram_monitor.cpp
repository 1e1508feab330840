/*
 * Counts rounded frame times into buckets from a coroutine that steps once a frame, and turns the
 * counts into text. Start launches the counting, Stop halts it with the counts kept, and Complete
 * passes the histogram to the handler and puts an empty one in its place.
 */
#include "telemetry/histogram_monitor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/world.h"

namespace telemetry {

namespace {
constexpr float kCountedSeconds = 30.0f;
}  // namespace

void Histogram::Add(int32_t ms) {
  // A bucket size of zero or less counts as 1, which keeps the division below defined.
  const int32_t size = BucketSize > 0 ? BucketSize : 1;
  // Integer division finds the bucket start: size 5 and 9 ms give 5 * (9 / 5) = 5. A bucket that
  // exists keeps its count.
  auto [it, inserted] = Bucket.try_emplace(size * (ms / size), 0);
  ++it->second;
}

HistogramMonitor::HistogramMonitor(core::CoroutineWrapper& routines, const engine::World& world,
                                   std::shared_ptr<IResultHandler<Histogram>> result_handler)
    : GameMonitorBase(std::move(result_handler)), routines_(routines), world_(world) {}

HistogramMonitor::~HistogramMonitor() { Stop(); }

void HistogramMonitor::Start(const std::string& source) {
  Stop();
  _duration = kCountedSeconds;
  _started = true;
  _source = source;
  routine_ = routines_.StartRoutine(Count());
}

void HistogramMonitor::Stop() {
  if (routine_) routines_.StopRoutine(std::exchange(routine_, {}));
}

void HistogramMonitor::Complete() {
  if (!_started) return;
  Stop();
  if (_histogram.Bucket.size() > 1) _resultHandler->ProcessResult(_source, _histogram);
  _histogram = Histogram{};
  _started = false;
  _lastMeasure = 0.0f;
}

engine::Routine HistogramMonitor::Count() {
  float elapsed = 0.0f;
  int32_t max = 0;
  int32_t min = std::numeric_limits<int32_t>::max();
  // The limit is in scaled time: while the time scale is 0, elapsed stands still and counting goes
  // on until Stop.
  while (elapsed < _duration) {
    const engine::Time& time = world_.GetTime();
    elapsed += time.DeltaTime();
    // lrint rounds halves to even under the default rounding mode.
    const auto ms = static_cast<int32_t>(std::lrint(time.UnscaledDeltaTime() * 1000.0f));
    max = std::max(max, ms);
    min = std::min(min, ms);
    _histogram.Max = max;
    _histogram.Min = min;
    _histogram.Add(ms);
    _lastMeasure = static_cast<float>(ms);
    co_await engine::NextFrame{};
  }
}

std::string HistogramText(const Histogram& histogram) {
  std::string text;
  for (const auto& [key, count] : histogram.Bucket) {
    if (!text.empty()) text += ',';
    text += std::to_string(key);
    text += ':';
    text += std::to_string(count);
  }
  return text;
}

}  // namespace telemetry
