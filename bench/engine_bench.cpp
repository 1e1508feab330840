// The frame loop's cost: an empty frame, a frame with 1,000 components, and
// the main-thread dispatcher fed from four threads; and the component look-up
// by type on an object of eight components, as the widget raycast and the
// contact delivery scan them: through dynamic_cast (the look-up before type
// ids) and through the per-type ids (GetComponent and As).

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/world.h"
#include "services/dispatcher/main_thread_dispatcher.h"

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

struct Part0 : engine::Component {};
struct Part1 : engine::Component {};
struct Part2 : engine::Component {};
struct Part3 : engine::Component {};
struct Part4 : engine::Component {};
struct Part5 : engine::Component {};
struct Part6 : engine::Component {};
struct Wanted : engine::Component {};
struct Missing : engine::Component {};

engine::GameObject* EightComponents(engine::World& world) {
  engine::GameObject* o = world.CreateGameObject("widget");
  o->AddComponent<Part0>();
  o->AddComponent<Part1>();
  o->AddComponent<Part2>();
  o->AddComponent<Part3>();
  o->AddComponent<Part4>();
  o->AddComponent<Part5>();
  o->AddComponent<Part6>();
  o->AddComponent<Wanted>();
  return o;
}

// The scan every look-up did before type ids.
template <typename T>
T* DynamicCastLookUp(const engine::GameObject& o) {
  for (const auto& c : o.Components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

void BM_ComponentLookUpDynamicCast(benchmark::State& state) {
  engine::World world;
  engine::GameObject* o = EightComponents(world);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DynamicCastLookUp<Wanted>(*o));
    benchmark::DoNotOptimize(DynamicCastLookUp<Missing>(*o));
  }
}
BENCHMARK(BM_ComponentLookUpDynamicCast);

void BM_ComponentLookUpTypeId(benchmark::State& state) {
  engine::World world;
  engine::GameObject* o = EightComponents(world);
  for (auto _ : state) {
    benchmark::DoNotOptimize(o->GetComponent<Wanted>());
    benchmark::DoNotOptimize(o->GetComponent<Missing>());
  }
}
BENCHMARK(BM_ComponentLookUpTypeId);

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
