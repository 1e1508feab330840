// The rotated gradient's band rebuild: a sliced image (nine quads, so cut
// triangle by triangle) under a four-key gradient at 30 degrees, rebuilt as
// the toolkit does when the graphic is dirty (its sliced mesh rebuilt too).
// About 11 us a rebuild (RelWithDebInfo, loaded shared machine).

#include <benchmark/benchmark.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace {

void BM_RotatedGradientFourKeysSlicedRebuild(benchmark::State& state) {
  engine::World world;
  engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
  canvas->AddComponent<ui::Canvas>();
  engine::GameObject* object = ui::CreateUiObject(world, "Panel", canvas);
  ui::RectTransform::Of(*object)->SetSizeDelta({400, 120});
  auto* image = object->AddComponent<ui::Image>();
  engine::Sprite sprite = engine::Sprite::Named("panel", 64, 64);
  sprite.border = {16, 16, 16, 16};
  image->SetSprite(sprite);
  image->SetType(ui::Image::Type::kSliced);
  auto* gradient = object->AddComponent<framework::widgets::CustomRotatedGradient>();
  engine::Gradient keys;
  keys.SetKeys({{engine::Color::Red(), 0.0f},
                {engine::Color::Yellow(), 0.3f},
                {engine::Color::Green(), 0.7f},
                {engine::Color::Blue(), 1.0f}},
               {{1.0f, 0.0f}, {1.0f, 1.0f}});
  gradient->SetGradient(keys);
  gradient->SetAngle(30.0f);
  for (auto _ : state) {
    image->SetVerticesDirty();
    benchmark::DoNotOptimize(image->Mesh().CurrentVertCount());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RotatedGradientFourKeysSlicedRebuild);

}  // namespace
