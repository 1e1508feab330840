// The collection view scrolling a 1,000-item grid (4 cells of 247.5 x 363 per
// row in a 1000 x 800 window): one scroll event per frame, 47 units each, down
// to the end and back. Reports the time per event (one engine frame with the
// scroll view's report and the window's recycling) and the cells created in
// all, which stays at the most a window touches.

#include <benchmark/benchmark.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/widgets/collection_view.h"

namespace {

using framework::widgets::CollectionView;
using framework::widgets::CollectionViewCell;

class Items final : public framework::widgets::ICollectionViewDelegate {
 public:
  int32_t GetNumberOfItems(CollectionView&) override { return 1000; }
  CollectionViewCell* CellForItemAtIndex(CollectionView& view, framework::widgets::Index) override {
    return view.GetCellView("Cell");
  }
  engine::Vector2 GetCellViewSize(CollectionView&, int32_t) override { return {247.5f, 363.0f}; }
};

void BM_CollectionViewScroll1000Items(benchmark::State& state) {
  engine::World world;
  world.RegisterTemplate("Cell", [](engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<CollectionViewCell>();
  });
  engine::GameObject* list = ui::CreateUiObject(world, "List");
  ui::RectTransform::Of(*list)->SetSizeDelta({1000.0f, 800.0f});
  auto* scroll = list->AddComponent<ui::ScrollRect>();
  scroll->SetMovementType(ui::ScrollRect::MovementType::kUnrestricted);
  scroll->SetInertia(false);
  auto* view = list->AddComponent<CollectionView>();
  view->cellSpacing = {0.0f, 10.0f};
  Items items;
  view->SetDelegate(&items);
  view->ReloadData();
  world.RunFrame(1.0f / 60.0f);  // the scroll view reports moves from its second frame on

  const float end = view->Container()->Size().y - 800.0f;
  float y = 0.0f;
  float step = 47.0f;
  for (auto _ : state) {
    y += step;
    if (y > end || y < 0.0f) {
      step = -step;
      y += 2.0f * step;
    }
    view->Container()->SetAnchoredPosition({0.0f, y});
    world.RunFrame(1.0f / 60.0f);
  }
  state.counters["cells_created"] = static_cast<double>(world.FindObjectsOfType<CollectionViewCell>(true).size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CollectionViewScroll1000Items);

}  // namespace
