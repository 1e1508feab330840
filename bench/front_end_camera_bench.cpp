// The match camera's framing: one framing of the Cameraman over 12 guides
// (4 anchors, 8 targets of which 4 must stay visible, two camera states in
// play), and a whole frame of it with the see-through circle sweeping past a
// wall, with the heap allocations per frame (counted by the replaced
// operator new of allocation_counting.h; reported, not asserted).

#include <benchmark/benchmark.h>

#include "bench/allocation_counting.h"
#include "match/front_end/camera/cameraman.h"
#include "match/front_end/camera/cameraman_guide.h"
#include "match/front_end/presentation/transparency_circle_sync.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace {

// Builds a world with a camera, its Cameraman and twelve guides, then times the framing alone and
// as part of whole frames. FramedPitch sets the scene for both benchmarks; the first calls Cut
// directly, the second steps the world with a wall, a player and the see-through circle added.
// Both warm up before they read the shared allocation counter, so first-use allocations stay out
// of the per-iteration figure. IsLocalPlayer compares addresses, so it is false for every object
// while local is null.
struct LocalIs final : front_end::ILocalPlayerCheck {
  bool IsLocalPlayer(const engine::GameObject& object) const override { return &object == local; }
  const engine::GameObject* local = nullptr;
};

// A camera, its Cameraman and the 12 guides.
front_end::Cameraman* FramedPitch(engine::World& world) {
  world.GetScreen().SetSize(1920, 1080);
  engine::GameObject* cameraObject = world.CreateGameObject("Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* cameraman = world.CreateGameObject("Cameraman")->AddComponent<front_end::Cameraman>();
  cameraman->camera = camera;
  cameraman->fovIncluence = 0.5f;
  cameraman->transitionSmoothness = 0.8f;
  cameraman->SetState("Player0");
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* go = world.CreateGameObject("Anchor");
    go->GetTransform().SetPosition({static_cast<float>(i), 7.0f, -20.0f - static_cast<float>(i)});
    auto* anchor = go->AddComponent<front_end::CameramanAnchor>();
    // Anchors 0 and 2 belong to Player0, the state set above, and 1 and 3 to Player0Defense, so
    // each state has two.
    anchor->states = {i % 2 == 0 ? "Player0" : "Player0Defense"};
  }
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* go = world.CreateGameObject("Target");
    go->GetTransform().SetPosition({static_cast<float>(i) - 4.0f, 0.0f, static_cast<float>(i) * 3.0f});
    auto* target = go->AddComponent<front_end::CameramanTarget>();
    // Even indices give the four must-see targets 0, 2, 4 and 6; of these, 6 is also one of the
    // two tagged Player0Defense below.
    target->mustBeVisible = i % 2 == 0;
    if (i >= 6) target->states = {"Player0Defense"};
  }
  return cameraman;
}

void BM_CameramanFrameTwelveGuides(benchmark::State& state) {
  engine::World world;
  front_end::Cameraman* cameraman = FramedPitch(world);
  engine::Camera* camera = cameraman->camera;
  cameraman->Cut();  // warms the reused lists
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    cameraman->Cut();
    benchmark::DoNotOptimize(camera->FieldOfView());
  }
  // kAvgIterations divides the total by the iteration count: 50 allocations over 100 frames would
  // show as 0.5.
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CameramanFrameTwelveGuides);

void BM_FrameWithCameraAndSeeThroughCircle(benchmark::State& state) {
  engine::World world;
  front_end::Cameraman* cameraman = FramedPitch(world);
  engine::GameObject* wall = world.CreateGameObject("Wall");
  // The layer must match the circle's collisionLayerMask below. At z -10 the wall stands between
  // the anchors, at z -20 to -23, and the targets, at z 0 to 21.
  wall->SetLayer(10);
  wall->GetTransform().SetPosition({0.0f, 3.0f, -10.0f});
  wall->AddComponent<physics::BoxCollider>()->SetSize({20.0f, 6.0f, 0.5f});
  LocalIs check;
  front_end::TransparencyCircleSync::SetLocalPlayerCheck(world, &check);
  engine::GameObject* player = world.CreateGameObject("Player");
  // Set before the first RunFrame, since a null local matches no object and the player would not
  // count as the local one.
  check.local = player;
  auto* circle = player->AddComponent<front_end::TransparencyCircleSync>();
  circle->transparentMaterials = {engine::Material::Create("WallA"), engine::Material::Create("WallB")};
  circle->collisionLayerMask = physics::LayerMask::Of(10);
  for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60.0f);
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    world.RunFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(cameraman->camera->FieldOfView());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithCameraAndSeeThroughCircle);

}  // namespace
