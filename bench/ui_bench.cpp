// Interface hot paths: a layout rebuild of 100 children and the event
// system's raycast through 1,000 widgets.
//
// The raycast scans every component of every widget by type. It took 663 to
// 819 us through dynamic_cast and 208 to 250 us through the per-type ids of
// component_type.h (RelWithDebInfo, shared machine).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;

void BM_VerticalLayoutRebuild100(benchmark::State& state) {
  engine::World world;
  GameObject* canvas = ui::CreateUiObject(world, "Canvas");
  canvas->AddComponent<ui::Canvas>();
  GameObject* list = ui::CreateUiObject(world, "List", canvas);
  ui::RectTransform::Of(*list)->SetSizeDelta({600, 4000});
  list->AddComponent<ui::VerticalLayoutGroup>()->SetSpacing(4);
  for (int i = 0; i < 100; ++i) {
    GameObject* row = ui::CreateUiObject(world, "Row" + std::to_string(i), list);
    row->AddComponent<ui::LayoutElement>()->SetPreferredHeight(30);
    GameObject* label = ui::CreateUiObject(world, "Label", row);
    label->AddComponent<ui::Text>()->SetText("Row " + std::to_string(i));
  }
  ui::RectTransform& root = *ui::RectTransform::Of(*list);
  for (auto _ : state) ui::layout_rebuilder::ForceRebuildLayoutImmediate(root);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_VerticalLayoutRebuild100);

void BM_RaycastThrough1000Widgets(benchmark::State& state) {
  engine::World world;
  world.GetScreen().SetSize(1000, 1000);
  GameObject* system_object = world.CreateGameObject("EventSystem");
  auto* system = system_object->AddComponent<ui::EventSystem>();
  GameObject* canvas = ui::CreateUiObject(world, "Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::GraphicRaycaster>();
  // 100 panels of 10 images each, spread over the screen.
  for (int p = 0; p < 100; ++p) {
    GameObject* panel = ui::CreateUiObject(world, "Panel", canvas);
    ui::RectTransform::Of(*panel)->SetAnchoredPosition({(p % 10) * 100.0f - 450.0f, (p / 10) * 100.0f - 450.0f});
    for (int i = 0; i < 10; ++i) {
      GameObject* cell = ui::CreateUiObject(world, "Cell", panel);
      ui::RectTransform::Of(*cell)->SetSizeDelta({40, 40});
      cell->AddComponent<ui::Image>();
    }
  }
  ui::PointerEventData data;
  data.position = {550, 550};
  std::vector<ui::RaycastResult> results;
  for (auto _ : state) {
    system->RaycastAll(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RaycastThrough1000Widgets);

}  // namespace
