// One frame of a camera with a dynamic Double blur on the recording render
// layer (the post-render pipeline on a 1080 x 1920 screen: the scene and
// four blur draws, each recorded with the shader values it saw), and the
// heap allocations per frame once warm (counted by the replaced operator new
// of allocation_counting.h; reported, not asserted).

#include <benchmark/benchmark.h>

#include "bench/allocation_counting.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/rendering.h"
#include "platform/engine/world.h"
#include "ui/framework/image_effects/blur_camera.h"

namespace {

void BM_FrameWithDynamicDoubleBlur(benchmark::State& state) {
  engine::World world;
  world.GetScreen().SetSize(1080, 1920);
  engine::GameObject* object = world.CreateGameObject("HubCamera");
  object->AddComponent<engine::Camera>();
  auto* blur = object->AddComponent<framework::image_effects::BlurCamera>();
  blur->blurMat = engine::Material::Create("Blur");
  blur->blurPasses = framework::image_effects::BlurPasses::kDouble;
  blur->RunDynamic("_BackgroundBlurTex");
  for (int i = 0; i < 5; ++i) world.RunFrame(1.0f / 60.0f);  // warms the pool and the lists
  const int64_t created = engine::RenderTexturePool::Of(world).CreatedCount();
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    world.RunFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(engine::Rendering::Of(world).Draws().size());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["textures made"] = static_cast<double>(engine::RenderTexturePool::Of(world).CreatedCount() - created);
}
BENCHMARK(BM_FrameWithDynamicDoubleBlur);

}  // namespace
