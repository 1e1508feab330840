// The frame loop's cost: an empty frame, a frame with 1,000 components, and
// the main-thread dispatcher fed from four threads.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/world.h"
#include "services/main_thread_dispatcher.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : engine::Component {
  float angle = 0.0f;
  void FixedUpdate() override { angle += 0.5f; }
  void Update() override { GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, angle, 0)); }
};

void BM_EmptyFrame(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.RunFrame(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWith1000Components(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Components);

void BM_FrameWith1000Routines(benchmark::State& state) {
  engine::World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Spinner>();
  for (int i = 0; i < 1000; ++i) {
    host->StartRoutine([]() -> engine::Routine {
      while (true) co_await engine::NextFrame{};
    }());
  }
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Routines);

// Four threads dispatch 1,000 actions each; one frame drains them.
void BM_DispatcherFourThreads(benchmark::State& state) {
  constexpr int kThreads = 4, kEach = 1000;
  engine::World world;
  services::MainThreadDispatcher& dispatcher = services::MainThreadDispatcher::Create(world);
  int64_t ran = 0;
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([queue = dispatcher.Queue(), &ran] {
        for (int i = 0; i < kEach; ++i) queue->Dispatch([&ran] { ++ran; });
      });
    }
    for (auto& th : threads) th.join();
    world.RunFrame(kFrame);
  }
  if (ran != state.iterations() * kThreads * kEach) state.SkipWithError("lost actions");
  state.SetItemsProcessed(state.iterations() * kThreads * kEach);
}
BENCHMARK(BM_DispatcherFourThreads)->UseRealTime();

}  // namespace
