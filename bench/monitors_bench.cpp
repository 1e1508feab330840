// The frame-time histogram per frame: a known bucket, and a whole frame of a
// world with a running histogram monitor.

#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counting.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "telemetry/histogram_monitor.h"
#include "telemetry/monitor_result_handlers.h"

namespace {

void BM_HistogramAddKnownBucket(benchmark::State& state) {
  telemetry::Histogram histogram;
  for (int ms = 10; ms < 40; ++ms) histogram.Add(ms);
  int ms = 10;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    histogram.Add(ms);
    ms = ms == 39 ? 10 : ms + 1;
    benchmark::DoNotOptimize(histogram.Bucket);
  }
  state.counters["allocs/call"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HistogramAddKnownBucket);

class NoReport final : public telemetry::IResultHandler<telemetry::Histogram> {
 public:
  void ProcessResult(const std::string&, const telemetry::Histogram&) override {}
};

// A world frame with and without the monitor counting; the difference is the monitor's share.
void BM_HistogramMonitorFrame(benchmark::State& state) {
  engine::World world;
  core::CoroutineWrapper routines(world, "Monitors");
  telemetry::HistogramMonitor monitor(routines, world, std::make_shared<NoReport>());
  world.GetTime().SetTimeScale(0.0f);  // the scaled clock stays put, so the routine never ends
  world.RunFrame(0.016f);
  if (state.range(0) != 0) monitor.Start("gamePlay");
  int i = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) world.RunFrame(++i % 2 ? 0.016f : 0.017f);
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  monitor.Complete();
}
BENCHMARK(BM_HistogramMonitorFrame)->Arg(0)->Arg(1);

}  // namespace
