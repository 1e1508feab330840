/*
 * Drives the view through a scroll view in an engine world, with a fake delegate that records what
 * it fills. The expected numbers follow from one layout: four cells of 247.5 fit the 1000 wide
 * window, and a row takes 363 + 10 = 373. ScrollTo moves the content and runs a frame, so the
 * change arrives through the scroll view's event; ExpectWindowBacked then compares the index
 * window, the active cells and their rows. The fixture only wires the view up, so a test that
 * needs cells calls ReloadData first.
 */
#include "ui/framework/widgets/collection_view.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace framework::widgets {
namespace {

// Items of one fixed cell size, built from the "Cell" template and counted.
class FakeDelegate final : public ICollectionViewDelegate {
 public:
  int32_t GetNumberOfItems(CollectionView&) override { return count; }
  CollectionViewCell* CellForItemAtIndex(CollectionView& view, Index index) override {
    // Records each request, so a test can tell which items a move filled and in what order.
    filled.push_back(index.Column);
    return view.GetCellView("Cell");
  }
  engine::Vector2 GetCellViewSize(CollectionView&, int32_t) override { return size; }

  int32_t count = 40;
  engine::Vector2 size{247.5f, 363.0f};
  std::vector<int32_t> filled;
};

// A 1000 x 800 window over a scroll view whose template content the view replaces.
class CollectionViewTest : public ::testing::Test {
 protected:
  CollectionViewTest() {
    // GetCellView rejects a template whose root lacks either of these components.
    world_.RegisterTemplate("Cell", [](engine::GameObject& root) {
      root.AddComponent<ui::RectTransform>();
      root.AddComponent<CollectionViewCell>();
    });
    engine::GameObject* list = ui::CreateUiObject(world_, "List");
    ui::RectTransform::Of(*list)->SetSizeDelta({1000.0f, 800.0f});
    scroll_ = list->AddComponent<ui::ScrollRect>();
    scroll_->SetHorizontal(false);
    // Free movement without inertia leaves the content where ScrollTo puts it, even past its ends.
    scroll_->SetMovementType(ui::ScrollRect::MovementType::kUnrestricted);
    scroll_->SetInertia(false);
    old_content_ = ui::CreateUiObject(world_, "TemplateContent", list);
    scroll_->SetContent(ui::RectTransform::Of(*old_content_));
    view_ = list->AddComponent<CollectionView>();
    view_->cellSpacing = {5.0f, 10.0f};
    view_->SetDelegate(&delegate_);
    world_.RunFrame(1.0f / 60.0f);  // the scroll view reports moves from its second frame on
  }

  // Moves the content to `y` and lets the scroll view report it.
  void ScrollTo(float y) {
    view_->Container()->SetAnchoredPosition({0.0f, y});
    world_.RunFrame(1.0f / 60.0f);
  }
  // Counts cells in the world, not in the view's lists, so a cell dropped from both would still
  // show up.
  size_t CellObjects() { return world_.FindObjectsOfType<CollectionViewCell>(true).size(); }
  // Every item of the window has exactly one active cell placed in its row and column, and no other is active.
  void ExpectWindowBacked(int32_t min, int32_t max) {
    EXPECT_EQ(view_->MinDataIndex(), min);
    EXPECT_EQ(view_->MaxDataIndex(), max);
    // A multiset, because a set would hide two cells showing the same item.
    std::multiset<int32_t> shown;
    for (CollectionViewCell* cell : view_->ActiveCells()) {
      shown.insert(cell->dataIndex);
      EXPECT_EQ(cell->GetGameObject().Name(), CollectionView::kActiveCellName);
      const engine::Vector2 at = ui::RectTransform::Of(cell->GetGameObject())->AnchoredPosition();
      EXPECT_FLOAT_EQ(at.y, -373.0f * static_cast<float>(cell->dataIndex / 4)) << cell->dataIndex;
    }
    std::multiset<int32_t> expected;
    for (int32_t i = min; i < max; ++i) expected.insert(i);
    EXPECT_EQ(shown, expected);
  }

  engine::World world_;
  FakeDelegate delegate_;
  ui::ScrollRect* scroll_ = nullptr;
  engine::GameObject* old_content_ = nullptr;
  CollectionView* view_ = nullptr;
};

// The container is there without any ReloadData, and its anchors alone give it the window's width.
TEST_F(CollectionViewTest, CreationReplacesTheContentWithATopAnchoredContainer) {
  ui::RectTransform* container = view_->Container();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->GetGameObject().Name(), CollectionView::kContainerName);
  EXPECT_EQ(scroll_->Content(), container);
  EXPECT_EQ(container->AnchorMin(), engine::Vector2(0.0f, 1.0f));
  EXPECT_EQ(container->AnchorMax(), engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(container->Pivot(), engine::Vector2(0.0f, 1.0f));
  EXPECT_EQ(container->Size().x, 1000.0f);
  EXPECT_EQ(world_.Find("TemplateContent"), nullptr);
}

TEST_F(CollectionViewTest, GridSharesTheFreeWidthAndSizesTheContainerByRows) {
  delegate_.count = 10;
  view_->ReloadData();
  EXPECT_EQ(view_->ItemsPerRow(), 4);
  EXPECT_FLOAT_EQ(view_->Container()->Size().y, 1119.0f) << "(10 + 363) x 3 rows";
  // The window has room for 12 items and is cut to the 10 there are.
  ExpectWindowBacked(0, 10);
  // (1000 - 990) / 5 = 2 before, between and after the cells.
  const std::vector<float> xs = {2.0f, 251.5f, 501.0f, 750.5f, 2.0f};
  for (int32_t i = 0; i < 5; ++i) {
    ui::RectTransform* rect = ui::RectTransform::Of(view_->FindCellWithDataIndex(i)->GetGameObject());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, xs[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(rect->Size(), engine::Vector2(247.5f, 363.0f));
    EXPECT_EQ(rect->Pivot(), engine::Vector2(0.0f, 1.0f));
  }
}

TEST_F(CollectionViewTest, ScrollingRecyclesLeavingRowsForEnteringOnesWithAConstantNumberOfCells) {
  view_->ReloadData();
  ExpectWindowBacked(0, 12);
  // Kept to prove reuse: cells are recycled and handed out in the same order, so item 12 gets the
  // cell of item 0, item 13 that of item 1, and so on.
  std::vector<CollectionViewCell*> first_row;
  for (int32_t i = 0; i < 4; ++i) first_row.push_back(view_->FindCellWithDataIndex(i));

  delegate_.filled.clear();
  ScrollTo(373.0f);
  ExpectWindowBacked(4, 16);
  EXPECT_EQ(delegate_.filled, (std::vector<int32_t>{12, 13, 14, 15})) << "only the entering row";
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(view_->FindCellWithDataIndex(12 + i), first_row[static_cast<size_t>(i)]);

  delegate_.filled.clear();
  // 400 / 373 and 1200 / 373 still truncate to rows 1 and 3, so the window is unchanged and the
  // delegate is not asked.
  ScrollTo(400.0f);  // within the same row
  EXPECT_TRUE(delegate_.filled.empty());

  // Down to the end and back up in small steps, twice: the cells never pass the four rows a window can touch,
  // and the second trip makes none.
  auto round_trip = [this](size_t expected_cells) {
    // 2930 is the end of the list: ten rows of 373 less the window of 800. Steps shorter than a
    // row also reach positions that cut rows at both ends; at y = 329 the four rows 0 to 3 are in
    // view.
    for (float y = 0.0f; y <= 2930.0f; y += 47.0f) {
      ScrollTo(y);
      EXPECT_LE(CellObjects(), 16u) << y;
      // The first trip passes 0 to skip this check, as it may still build cells; the second passes
      // the count the first ended with.
      if (expected_cells != 0) {
        EXPECT_EQ(CellObjects(), expected_cells) << y;
      }
    }
    // The steps of 47 stop at 2914 and those of 61 at 2, so both ends are set explicitly.
    ScrollTo(2930.0f);
    ExpectWindowBacked(28, 40);
    for (float y = 2930.0f; y >= 0.0f; y -= 61.0f) ScrollTo(y);
    ScrollTo(0.0f);
    ExpectWindowBacked(0, 12);
  };
  round_trip(0);
  const size_t cells = CellObjects();
  round_trip(cells);
  EXPECT_EQ(view_->ActiveCells().size() + view_->RecycledCells().size(), cells);
}

TEST_F(CollectionViewTest, RecycledCellsAreRenamedZeroedAndLeftWhereTheyStand) {
  view_->ReloadData();
  // Item 1 rather than item 0, so that the reset of dataIndex to 0 can be seen; cellIndex is set
  // to 7 for the same reason.
  CollectionViewCell* cell = view_->FindCellWithDataIndex(1);
  const engine::Vector2 at = ui::RectTransform::Of(cell->GetGameObject())->AnchoredPosition();
  cell->cellIndex = 7;
  delegate_.count = 12;  // the rows that enter have no items: the leaving cells stay recycled
  // The window's end is clamped to 12 while its start becomes 4, so row 0 leaves and nothing
  // enters.
  ScrollTo(373.0f);
  ASSERT_EQ(view_->RecycledCells().size(), 4u);
  EXPECT_EQ(cell->GetGameObject().Name(), CollectionView::kRecycledCellName);
  EXPECT_EQ(cell->dataIndex, 0);
  EXPECT_EQ(cell->cellIndex, 0);
  EXPECT_TRUE(cell->GetGameObject().ActiveSelf());
  EXPECT_EQ(ui::RectTransform::Of(cell->GetGameObject())->AnchoredPosition(), at);
}

TEST_F(CollectionViewTest, AJumpPastAWholeWindowBacksExactlyTheNewWindow) {
  view_->ReloadData();
  ScrollTo(2000.0f);  // rows 5 to 7
  ExpectWindowBacked(20, 32);
  ScrollTo(0.0f);
  ExpectWindowBacked(0, 12);
  // Both jumps reuse the first twelve cells, since the old window is recycled before the new one
  // is filled.
  EXPECT_EQ(CellObjects(), 12u);
}

TEST_F(CollectionViewTest, ReloadOfAScrolledListReturnsToTheTop) {
  view_->ReloadData();
  ScrollTo(1200.0f);
  ExpectWindowBacked(12, 24);
  view_->ReloadData();
  EXPECT_EQ(view_->Container()->AnchoredPosition(), engine::Vector2::Zero());
  ExpectWindowBacked(0, 12);
  // This frame lets the scroll view report the return to the top, which must not shift the rebuilt
  // window.
  world_.RunFrame(1.0f / 60.0f);
  ExpectWindowBacked(0, 12);
  ScrollTo(373.0f);
  ExpectWindowBacked(4, 16);
}

TEST_F(CollectionViewTest, NoItemsOrANarrowContainerLaysOutNothing) {
  struct Case {
    int32_t count;
    float window_width;
    engine::Vector2 cell;
  };
  // An empty list, a window where 200 / 247.5 truncates to 0, and a cell without size all end with
  // no items per row.
  for (const Case& c :
       {Case{0, 1000.0f, {247.5f, 363.0f}}, Case{40, 200.0f, {247.5f, 363.0f}}, Case{40, 1000.0f, {0.0f, 0.0f}}}) {
    SCOPED_TRACE(c.count);
    delegate_.count = c.count;
    delegate_.size = c.cell;
    view_->SetVisibleRectSize({c.window_width, 800.0f});
    view_->ReloadData();
    EXPECT_EQ(view_->ItemsPerRow(), 0);
    EXPECT_EQ(view_->Container()->Size().y, 0.0f);
    EXPECT_TRUE(view_->ActiveCells().empty());
    // Moving an empty layout fills nothing, as OnScrollEvent returns while _itemsPerRow is 0.
    ScrollTo(500.0f);
    EXPECT_TRUE(view_->ActiveCells().empty());
  }
}

TEST_F(CollectionViewTest, GesturesGoToTheOuterScrollViewOnly) {
  ui::PointerEventData wheel;
  wheel.scroll_delta = {0.0f, -30.0f};
  view_->OnScroll(wheel);  // no outer view: ignored
  EXPECT_EQ(view_->Container()->AnchoredPosition(), engine::Vector2::Zero());

  engine::GameObject* outer = ui::CreateUiObject(world_, "Outer");
  auto* outer_scroll = outer->AddComponent<ui::ScrollRect>();
  outer_scroll->SetMovementType(ui::ScrollRect::MovementType::kUnrestricted);
  outer_scroll->SetContent(ui::RectTransform::Of(*ui::CreateUiObject(world_, "OuterContent", outer)));
  view_->PropagateTouchEvents(outer_scroll);
  view_->OnScroll(wheel);
  // A wheel delta of -30 moves the outer content by +30 in y, while the view's own container stays
  // put.
  EXPECT_EQ(outer_scroll->ContentPosition(), engine::Vector2(0.0f, 30.0f));
  EXPECT_EQ(view_->Container()->AnchoredPosition(), engine::Vector2::Zero());
}

}  // namespace
}  // namespace framework::widgets
