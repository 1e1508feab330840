// The client's hub frames, over the client as `duelpitch --boot` builds it: an idle frame of the home tab (nobody
// touches the screen) and the frame of a tab change from home to shop. Each reports its heap allocations per frame.
// For instruction counts, run it under callgrind with collection off and `--toggle-collect` on the frame functions
// below (IdleHomeFrame, HomeToShopFrame): their calls are the frames.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/startup/trusted_clock_servers.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "bench/allocation_counting.h"
#include "services/framework/app_date_time.h"
#include "telemetry/analytics_module/sedrin_analytics_logger.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/time_service_stand_in.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"

namespace {

// The trusted clock's servers on this machine, named in the environment the boot reads, as the run command names
// them: a time service that answers, so the clock validates during the boot. The public servers, which a bench
// machine may not reach, would leave it retrying every few seconds, each retry a worker thread, an HTTP exchange
// and its warnings in frames that are otherwise quiet.
class LocalTimeServers {
 public:
  LocalTimeServers() {
    try {
      service_.emplace();
    } catch (const std::runtime_error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return;
    }
    setenv(startup::TrustedClockServers::kNtpServersVariable, "127.0.0.1", 1);
    setenv(startup::TrustedClockServers::kTimeServiceVariable, service_->Url().c_str(), 1);
  }
  bool Running() const { return service_.has_value(); }

 private:
  std::optional<testing_support::TimeServiceStandIn> service_;
};

// The booted client on its home tab, its hub's first popups cleared, its entrance settled and its clock validated;
// one per program, since each boot takes seconds and a folder named after the process.
class Hub {
 public:
  static Hub& Get() {
    static Hub hub;
    return hub;
  }
  // Why the frames cannot be measured; null when they can.
  const char* Problem() const { return problem_; }
  boot::ClientDriver& Driver() { return driver_; }
  main_hub::MainHubViewController& Screen() {
    return *dynamic_cast<main_hub::MainHubViewController*>(client_.RootScreen().get());
  }
  void Settle() { driver_.Frames(boot::ClientDriver::kSettleFrames); }

 private:
  Hub() : driver_(client_) {
    if (!time_servers_.Running()) {
      problem_ = "the time service stand-in did not start";
    } else if (client_.ShowMainHub() != 0 || !driver_.ClearHub(nullptr).empty() || !driver_.HubShown()) {
      problem_ = "the client did not boot to its hub";
    } else {
      Settle();
      if (!services::AppDateTime::Validated(client_.World())) problem_ = "the trusted clock reached no time server";
    }
  }

  // Before the client, whose boot reads the environment it sets.
  LocalTimeServers time_servers_;
  boot::BootedClient client_;
  boot::ClientDriver driver_;
  const char* problem_ = nullptr;
};

// Frames of one kind: how many, their allocations, how many of them allocated.
struct Split {
  uint64_t frames = 0;
  uint64_t allocations = 0;
  uint64_t allocating = 0;
  void Add(uint64_t made) {
    ++frames;
    allocations += made;
    allocating += made != 0;
  }
  // Totals over the run, named after the kind.
  void Report(benchmark::State& state, const std::string& kind) const {
    state.counters[kind + "_frames"] = static_cast<double>(frames);
    state.counters[kind + "_allocations"] = static_cast<double>(allocations);
    state.counters[kind + "_allocating_frames"] = static_cast<double>(allocating);
  }
};

[[gnu::noinline]] void IdleHomeFrame(boot::ClientDriver& driver) { driver.Client().RunFrame(); }

[[gnu::noinline]] void HomeToShopFrame(Hub& hub, int32_t shop) {
  hub.Screen().Show(shop);
  hub.Driver().Client().RunFrame();
}

void BM_IdleHomeFrame(benchmark::State& state) {
  Hub& hub = Hub::Get();
  if (const char* problem = hub.Problem()) {
    state.SkipWithError(problem);
    return;
  }
  hub.Screen().Show(hub.Screen().TabIndex("MainMenu"));
  hub.Settle();
  const testing_support::FakeBackend& backend = hub.Driver().Client().Backend();
  // Analytics events go out on their own channel: counted apart from the backend's requests and answers.
  uint64_t events = 0;
  engine::Subscription counting = telemetry::SedrinConsoleLogger::EventsOf(hub.Driver().Client().World())
                                      .ReceivedEvent.Subscribe([&events](const auto&, const auto&, bool) { ++events; });
  // Each frame's allocations by what it sent: a backend request or answer, else an analytics event, else nothing
  // (quiet frames, which allocate on the screens' side only).
  Split traffic, analytics, quiet;
  for (auto _ : state) {
    const uint64_t at = g_allocations.load(std::memory_order_relaxed);
    const uint64_t exchanges = backend.Traffic();
    const uint64_t sent = events;
    IdleHomeFrame(hub.Driver());
    const uint64_t made = g_allocations.load(std::memory_order_relaxed) - at;
    (backend.Traffic() != exchanges ? traffic : events != sent ? analytics : quiet).Add(made);
  }
  const auto average = [](uint64_t total) {
    return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
  };
  state.counters["allocations_per_frame"] = average(traffic.allocations + analytics.allocations + quiet.allocations);
  // The frames that allocate at all: on an idle hub, those where the client talks to its backend.
  state.counters["allocating_frames"] = average(traffic.allocating + analytics.allocating + quiet.allocating);
  traffic.Report(state, "traffic");
  analytics.Report(state, "analytics");
  quiet.Report(state, "quiet");
}
// A simulated minute: the backend's periodic traffic repeats at intervals of seconds.
BENCHMARK(BM_IdleHomeFrame)->Iterations(3600);

// Items are tab changes; each goes back home and settles outside the timing.
void BM_HomeToShopTabChange(benchmark::State& state) {
  Hub& hub = Hub::Get();
  if (const char* problem = hub.Problem()) {
    state.SkipWithError(problem);
    return;
  }
  const int32_t home = hub.Screen().TabIndex("MainMenu");
  const int32_t shop = hub.Screen().TabIndex("Shop");
  if (home < 0 || shop < 0) {
    state.SkipWithError("the hub has no home or shop tab");
    return;
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hub.Screen().Show(home);
    hub.Settle();
    const uint64_t before = g_allocations.load();
    state.ResumeTiming();
    HomeToShopFrame(hub, shop);
    state.PauseTiming();
    allocations += g_allocations.load() - before;
    state.ResumeTiming();
  }
  state.counters["allocations_per_change"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HomeToShopTabChange)->Unit(benchmark::kMillisecond);

}  // namespace
