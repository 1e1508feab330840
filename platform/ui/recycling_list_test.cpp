/*
 * Checks which cells a RecyclingList keeps, where it stands and which events it raises, using a
 * real world instead of mocks. The fixture builds a canvas, a viewport object carrying the
 * ScrollRect and the list, and a content object below it, then loads ten cards from a template.
 * Tests move the list by its public calls and use RunFrame where a tween, a fling or a late-update
 * event has to advance. Expected numbers follow from card n starting at 199 + n * 882.
 */
#include "platform/ui/recycling_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace ui {
namespace {

class Card : public RecyclingListCell {
 public:
  int refreshes = 0;
  void RefreshCellView() override { ++refreshes; }
};

// The tour carousel's shape: ten cards 882 wide in a 1280-wide viewport with
// margins of 199, so the first and last cards can stand centred.
class Cards : public IRecyclingListDelegate {
 public:
  int count = 10;
  // Indexes in the order the list requested them; a test clears it to drop what the fixture's own
  // load asked for.
  std::vector<int> asked;
  int CellCount(RecyclingList&) override { return count; }
  float CellSize(RecyclingList&, int) override { return 882.0f; }
  RecyclingListCell* CellForIndex(RecyclingList& list, int data_index) override {
    asked.push_back(data_index);
    return list.GetCell("card");
  }
};

class RecyclingListTest : public ::testing::Test {
 protected:
  // The template, delegate and padding must be in place before ReloadData, which lays out and
  // fills the first cells inside the call.
  RecyclingListTest() {
    world_.RegisterTemplate("card", [this](engine::GameObject& root) {
      root.AddComponent<RectTransform>();
      root.AddComponent<Card>();
      // Runs once per cell built, not per use, so a count that stands still proves that cells were
      // reused.
      ++built_;
    });
    engine::GameObject* canvas = CreateUiObject(world_, "canvas");
    canvas->AddComponent<Canvas>();
    engine::GameObject* area = CreateUiObject(world_, "carousel", canvas);
    RectTransform::Of(*area)->SetSizeDelta({1280, 600});
    engine::GameObject* content = CreateUiObject(world_, "content", area);
    scroll_ = area->AddComponent<ScrollRect>();
    scroll_->SetContent(RectTransform::Of(*content));
    scroll_->SetVertical(false);
    // Unrestricted movement makes the scroll rect's edge correction zero, so it neither clamps nor
    // springs the content against the positions the list sets.
    scroll_->SetMovementType(ScrollRect::MovementType::kUnrestricted);
    list_ = area->AddComponent<RecyclingList>();
    list_->SetDelegate(&cards_);
    list_->SetPadding(199, 199);
    list_->ReloadData();
  }
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (RecyclingListCell* c : list_->VisibleCells()) out.push_back(c->DataIndex());
    return out;
  }

  engine::World world_;
  Cards cards_;
  ScrollRect* scroll_ = nullptr;
  RecyclingList* list_ = nullptr;
  int built_ = 0;
};

TEST_F(RecyclingListTest, OnlyCellsTouchingTheViewportExistAndAreReused) {
  // The viewport covers 0 to 1280; card 0 spans 199 to 1081 and card 1 spans 1081 to 1963, so card
  // 2 stays out.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(list_->MaxScrollPosition(), 199 + 10 * 882 + 199 - 1280);
  // Card 5 centred: 199 + 5 * 882 + 441 - 640.
  list_->JumpToIndex(5, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(list_->ScrollPosition(), 4410.0f);
  EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(built_, 3);  // two recycled, one new
  EXPECT_EQ(list_->CellAtIndex(0), nullptr);
  ASSERT_NE(list_->CellAtIndex(5), nullptr);
  EXPECT_FLOAT_EQ(RectTransform::Of(list_->CellAtIndex(5)->GetGameObject())->AnchoredPosition().x, 4609.0f);
  list_->JumpToIndex(0, 0.5f, 0.5f);  // clamped to the start
  EXPECT_EQ(list_->ScrollPosition(), 0.0f);
  EXPECT_EQ(built_, 3);
}

TEST_F(RecyclingListTest, ScrollPositionsOfCells) {
  EXPECT_EQ(list_->ScrollPositionForIndex(0), 0.0f);  // the content's start
  EXPECT_EQ(list_->ScrollPositionForIndex(3), 199 + 3 * 882.0f);
  EXPECT_EQ(list_->ScrollPositionForIndex(3, false), 199 + 4 * 882.0f);
  EXPECT_EQ(list_->IndexAtPosition(199 + 3 * 882.0f + 10), 3);
}

TEST_F(RecyclingListTest, ATweenedJumpArrivesAndThenCompletes) {
  int completions = 0;
  list_->JumpToIndex(9, 0.5f, 0.5f, false, Ease::kLinear, 0.2f, [&] { ++completions; });
  world_.RunFrame(0.1f);
  // The target is 199 + 9 * 882 + 441 - 640 = 7938, which is also the maximum, so the linear tween
  // stands at 3969 after half its 0.2 s.
  EXPECT_NEAR(list_->ScrollPosition(), list_->MaxScrollPosition() / 2, 1.0f);
  EXPECT_TRUE(list_->IsTweening());
  EXPECT_EQ(completions, 0);
  world_.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(list_->ScrollPosition(), list_->MaxScrollPosition());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Shown(), (std::vector<int>{8, 9}));

  // A later jump cancels a running one without completing it.
  list_->JumpToIndex(0, 0.0f, 0.0f, false, Ease::kLinear, 0.2f, [&] { completions += 10; });
  // An instant jump cancels too; had the first callback run, the count would read 11.
  list_->JumpToIndex(3, 0.0f, 0.0f);
  world_.RunFrame(0.3f);
  EXPECT_EQ(completions, 1);
}

TEST_F(RecyclingListTest, TweeningChangesAreToldOncePerStartAndStop) {
  std::vector<bool> told;
  engine::Subscription subscription =
      list_->TweeningChanged.Subscribe([&](bool tweening) { told.push_back(tweening); });
  // An instant jump never tweens.
  list_->JumpToIndex(2);
  world_.RunFrame(0.1f);
  EXPECT_TRUE(told.empty());
  list_->JumpToIndex(9, 0.0f, 0.0f, false, Ease::kLinear, 0.2f);
  world_.RunFrame(0.1f);
  world_.RunFrame(0.05f);
  EXPECT_EQ(told, (std::vector<bool>{true}));
  world_.RunFrame(0.1f);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  // A reload cancels a running jump: the stop is told too.
  list_->JumpToIndex(0, 0.0f, 0.0f, false, Ease::kLinear, 0.2f);
  world_.RunFrame(0.05f);
  list_->ReloadData();
  world_.RunFrame(0.05f);
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

TEST_F(RecyclingListTest, CellsReportLeavingWithTheNewWindowAndEveryVisibilityChange) {
  std::vector<std::string> heard;
  auto recycled = list_->CellWillRecycle.Subscribe([&](RecyclingListCell& cell) {
    heard.push_back("recycle " + std::to_string(cell.DataIndex()) + " window " +
                    std::to_string(list_->FirstVisibleIndex()) + "-" + std::to_string(list_->LastVisibleIndex()));
  });
  auto changed = list_->CellVisibilityChanged.Subscribe([&](RecyclingListCell& cell) {
    heard.push_back((cell.Active() ? "in " : "out ") + std::to_string(cell.DataIndex()));
  });
  list_->JumpToIndex(5, 0.5f, 0.5f);  // 0, 1 leave; 4, 5, 6 come
  // The recycle event still carries the old index, while the visibility event comes after it was
  // reset to -1. Leaving cells are told before the newcomers.
  EXPECT_EQ(heard, (std::vector<std::string>{"recycle 0 window 4-6", "out -1", "recycle 1 window 4-6", "out -1", "in 4",
                                             "in 5", "in 6"}));
  heard.clear();
  list_->SetScrollPosition(list_->ScrollPosition() + 1.0f);  // the same window: nobody moves
  EXPECT_TRUE(heard.empty());
  list_->ReloadData();
  // A reload empties the window before recycling, hence first 0 and last -1; the position then
  // returns to 0, which brings in cards 0 and 1.
  EXPECT_EQ(heard, (std::vector<std::string>{"recycle 4 window 0--1", "out -1", "recycle 5 window 0--1", "out -1",
                                             "recycle 6 window 0--1", "out -1", "in 0", "in 1"}));
}

TEST_F(RecyclingListTest, ReloadKeepsThePositionFactorAndAsksAgain) {
  cards_.count = 4;
  cards_.asked.clear();
  list_->ReloadData(1.0f);
  EXPECT_FLOAT_EQ(list_->NormalizedScrollPosition(), 1.0f);
  // With four cards the maximum is 3926 - 1280 = 2646. Card 1 ends at 1963, before the viewport,
  // so only 2 and 3 show.
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3}));
  // The delegate is asked just for the final window; cards 0 and 1 are not filled on the way
  // there.
  EXPECT_EQ(cards_.asked, (std::vector<int>{2, 3}));
  list_->RefreshVisibleCells();
  EXPECT_EQ(static_cast<Card*>(list_->CellAtIndex(3))->refreshes, 1);
}

TEST_F(RecyclingListTest, AFlingSnapsToTheCardUnderTheCentreOnceSlow) {
  list_->SetSnapping(true);
  list_->SetSnapVelocityThreshold(200.0f);
  std::vector<int> snapped;
  std::vector<bool> scrolling;
  auto s1 = list_->Snapped.Subscribe([&](int i) { snapped.push_back(i); });
  auto s2 = list_->ScrollingChanged.Subscribe([&](bool on) { scrolling.push_back(on); });
  list_->SetVelocity(3000.0f);
  for (int i = 0; i < 240 && snapped.empty(); ++i) world_.RunFrame(1.0f / 60.0f);
  ASSERT_EQ(snapped.size(), 1u);
  const int index = snapped[0];
  // Index 0 would not fit the formula below, as its start counts as 0 rather than 199.
  EXPECT_GT(index, 0);
  EXPECT_NEAR(list_->ScrollPosition(), list_->ScrollPositionForIndex(index) + 441 - 640, 0.5f);
  // More frames let the stop be reported and would expose a second snap; fling and snap tween
  // together count as one scroll.
  for (int i = 0; i < 5; ++i) world_.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(scrolling, (std::vector<bool>{true, false}));
  EXPECT_EQ(snapped.size(), 1u);
}

TEST_F(RecyclingListTest, DisablingTheListFreezesItsScroller) {
  list_->SetEnabled(false);
  EXPECT_FALSE(scroll_->Enabled());
  list_->SetEnabled(true);
  EXPECT_TRUE(scroll_->Enabled());
}

}  // namespace
}  // namespace ui
