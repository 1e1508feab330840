// The interface motion layer's per-frame cost: 1,000 running tweens, one
// sequence of 1,000 steps, 1,000 tweens made and finished every frame, and a
// recycling list of 1,000 cells scrolled every frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_sequence.h"

namespace {

// Advances a world by fixed 60 Hz steps, as fast as the machine allows, to time tweens, a sequence
// and a recycling list. Each benchmark sets up its objects first and then times RunFrame, except
// the one that also makes its tweens inside the loop. Results there count 1,000 items per frame,
// but the list reports time per frame only.
constexpr float kFrame = 1.0f / 60.0f;

void BM_Frame1000RunningTweens(benchmark::State& state) {
  engine::World world;
  std::vector<float> values(1000);
  // The callbacks hold references into values, so the vector must not be resized. Endless loops
  // keep the load constant: a single 2-second run would end after about 120 frames.
  for (float& v : values) {
    ui::TweenFloat(world, 0.0f, 1.0f, 2.0f, [&v](float x) { v = x; }).SetLoops(-1, ui::LoopType::kYoyo);
  }
  // Keeps any first-frame work out of the timing.
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000RunningTweens);

void BM_FrameSequenceOf1000Steps(benchmark::State& state) {
  engine::World world;
  std::vector<float> values(1000);
  ui::Sequence sequence = ui::NewSequence(world);
  for (float& v : values) {
    sequence.Join(ui::TweenFloat(world, 0.0f, 1.0f, 2.0f, [&v](float x) { v = x; }));
  }
  // The sequence repeats as a whole; its steps set no loops of their own.
  sequence.SetLoops(-1, ui::LoopType::kYoyo);
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameSequenceOf1000Steps);

void BM_Make1000TweensAndFinishThem(benchmark::State& state) {
  engine::World world;
  float v = 0.0f;
  for (auto _ : state) {
    // The zero duration lets each batch finish in the frame that follows. With 2 seconds instead,
    // about 120,000 tweens would be alive at once.
    for (int i = 0; i < 1000; ++i) ui::TweenFloat(world, 0.0f, 1.0f, 0.0f, [&v](float x) { v = x; });
    world.RunFrame(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Make1000TweensAndFinishThem);

class Cells : public ui::IRecyclingListDelegate {
 public:
  int CellCount(ui::RecyclingList&) override { return 1000; }
  float CellSize(ui::RecyclingList&, int) override { return 120.0f; }
  // The name must match the template registered below. The index is ignored, since rows have no
  // content to fill in.
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int) override { return list.GetCell("row"); }
};

void BM_FrameScrolledListOf1000Cells(benchmark::State& state) {
  engine::World world;
  world.RegisterTemplate("row", [](engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::RecyclingListCell>();
  });
  engine::GameObject* canvas = ui::CreateUiObject(world, "canvas");
  canvas->AddComponent<ui::Canvas>();
  engine::GameObject* area = ui::CreateUiObject(world, "list", canvas);
  ui::RectTransform::Of(*area)->SetSizeDelta({600, 1200});
  engine::GameObject* content = ui::CreateUiObject(world, "content", area);
  auto* scroll = area->AddComponent<ui::ScrollRect>();
  scroll->SetContent(ui::RectTransform::Of(*content));
  scroll->SetHorizontal(false);
  auto* list = area->AddComponent<ui::RecyclingList>();
  list->SetDirection(ui::RecyclingList::Direction::kVertical);
  Cells cells;
  list->SetDelegate(&cells);
  // Comes after SetDelegate, because the delegate supplies the cell count and sizes.
  list->ReloadData();
  float position = 0.0f;
  for (auto _ : state) {
    // At 50 units a frame, a 120-unit row passes about every 2.4 frames, so some frames bring in
    // no new row. Going back to 0 past the end is a jump across the whole list.
    position += 50.0f;
    if (position > list->MaxScrollPosition()) position = 0.0f;
    list->SetScrollPosition(position);
    world.RunFrame(kFrame);
  }
}
BENCHMARK(BM_FrameScrolledListOf1000Cells);

}  // namespace
