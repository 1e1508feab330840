// The match camera's framing: one framing frame of the Cameraman over 12
// guides (4 anchors, 8 targets of which 4 must stay visible, two camera
// states in play), with the heap allocations per frame (counted by the
// replaced operator new of allocation_counting.h; reported, not asserted).

#include <benchmark/benchmark.h>

#include "bench/allocation_counting.h"
#include "match/front_end/camera/cameraman.h"
#include "match/front_end/camera/cameraman_guide.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace {

void BM_CameramanFrameTwelveGuides(benchmark::State& state) {
  engine::World world;
  world.GetScreen().SetSize(1920, 1080);
  auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
  auto* cameraman = world.CreateGameObject("Cameraman")->AddComponent<front_end::Cameraman>();
  cameraman->camera = camera;
  cameraman->fovIncluence = 0.5f;
  cameraman->transitionSmoothness = 0.8f;
  cameraman->SetState("Player0");
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* go = world.CreateGameObject("Anchor");
    go->GetTransform().SetPosition({static_cast<float>(i), 7.0f, -20.0f - static_cast<float>(i)});
    auto* anchor = go->AddComponent<front_end::CameramanAnchor>();
    anchor->states = {i % 2 == 0 ? "Player0" : "Player0Defense"};
  }
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* go = world.CreateGameObject("Target");
    go->GetTransform().SetPosition({static_cast<float>(i) - 4.0f, 0.0f, static_cast<float>(i) * 3.0f});
    auto* target = go->AddComponent<front_end::CameramanTarget>();
    target->mustBeVisible = i % 2 == 0;
    if (i >= 6) target->states = {"Player0Defense"};
  }
  cameraman->Cut();  // warms the reused lists
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    cameraman->Cut();
    benchmark::DoNotOptimize(camera->FieldOfView());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CameramanFrameTwelveGuides);

}  // namespace
