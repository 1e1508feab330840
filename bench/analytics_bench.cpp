// One analytics event through the module: LogEvent with 20 parameters of
// mixed types, delivered to 3 sinks (the native-SDK sink over a do-nothing
// binding and two counting sinks), and the heap allocations it costs
// (counted by the replaced operator new of allocation_counting.h). Items are events.

#include <benchmark/benchmark.h>

#include "bench/allocation_counting.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_module/analytics.h"

namespace telemetry {
namespace {

// Times one LogEvent call and counts its heap allocations once a world's analytics are set up. The
// benchmark puts the binding factory in place before Initialize, adds two loggers, builds the
// parameters once and then repeats the same call. The binding and the counting sinks do almost
// nothing with what they receive, so the figures are mainly the cost of building and delivering
// the event.
class QuietBinding final : public ISedrinBinding {
 public:
  void Initialize(const std::string&, bool) override {}
  void LogEvent(const std::string&, const AnalyticsParameters& parameters, bool) override {
    benchmark::DoNotOptimize(parameters.data());
  }
  void SetHeaderModifier(const std::string&, const std::string&) override {}
  void AddTrackingConsentListener(std::function<void(bool)>) override {}
  std::string AdId() override { return ""; }
  bool IsFirstSession() override { return false; }
  std::string ActivationDate() override { return ""; }
  bool IsReinstall() override { return false; }
  int32_t SessionCount() override { return 0; }
  std::string FirstInstallId() override { return ""; }
  std::string FirstInstallAppVersion() override { return ""; }
};

// Tag is not read in the body. It makes CountingSink<1> and CountingSink<2> distinct types that
// share the same code.
template <int Tag>
class CountingSink final : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string&, const AnalyticsParameters& parameters, bool) override {
    count += parameters.size();
  }
  size_t count = 0;
};

AnalyticsObjectParameters TwentyParameters() {
  AnalyticsObjectParameters parameters;
  for (int i = 0; i < 20; ++i) {
    const std::string key = "Key" + std::to_string(i);
    // The remainder picks the type, so 20 keys hold four each of string, int32, int64, float and
    // bool. Key7, for example, has 7 % 5 = 2 and carries an int64.
    switch (i % 5) {
      case 0:
        parameters.emplace_back(key, std::string("BetMatch"));
        break;
      case 1:
        parameters.emplace_back(key, int32_t{1000 + i});
        break;
      case 2:
        parameters.emplace_back(key, int64_t{-9000000000LL});
        break;
      case 3:
        parameters.emplace_back(key, 0.25f * static_cast<float>(i));
        break;
      default:
        // Reached for i = 4, 9, 14 and 19, which gives true, false, true, false.
        parameters.emplace_back(key, i % 2 == 0);
        break;
    }
  }
  return parameters;
}

void BM_LogEventThreeSinksTwentyKeys(benchmark::State& state) {
  engine::World world;
  engine::CultureInfo::SetCurrent(world, engine::CultureInfo::Invariant());
  AnalyticsInternal::SetBindingFactory(world, [](engine::World&) { return std::make_unique<QuietBinding>(); });
  Analytics::Initialize(world);
  Analytics::AddLogger(world, std::make_shared<CountingSink<1>>());
  Analytics::AddLogger(world, std::make_shared<CountingSink<2>>());
  const AnalyticsObjectParameters parameters = TwentyParameters();
  const uint64_t before = g_allocations.load();
  for (auto _ : state) Analytics::LogEvent(world, "MatchEnded", parameters);
  // The first reading is taken after all set-up, so only allocations from the loop onwards count.
  // kAvgIterations divides the difference by the iterations: 3000 allocations over 1000 events
  // show as 3.
  state.counters["allocs/event"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEventThreeSinksTwentyKeys);

}  // namespace
}  // namespace telemetry
