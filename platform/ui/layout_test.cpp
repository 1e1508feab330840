/*
 * Checks the layout groups, the content size fitter and the rebuild queue by building small object
 * trees in a real world and reading back the rectangles they end up with. Most tests configure a
 * group on one shared 400 by 200 rectangle, add children, force a rebuild and compare positions
 * measured from the group's top-left corner. The tests on marking instead run frames or drain the
 * pending marks, because there the timing and number of rebuilds matter. Two helper components
 * take part in rebuilds themselves, one starting a rebuild from inside another and one counting
 * passes. The last test runs in a process of its own, since it examines destruction at exit.
 */
#include "platform/ui/layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Holds a canvas with one group rectangle that has no layout component yet; each test adds the
// group it needs. Since the default padding, spacing and alignment stay in force unless a test
// changes them, expected positions can be worked out from 400 by 200 alone.
class LayoutFixture : public ::testing::Test {
 protected:
  LayoutFixture() {
    world.GetScreen().SetSize(1000, 1000);
    GameObject* canvas_object = CreateUiObject(world, "Canvas");
    canvas_object->AddComponent<Canvas>();
    group_object = CreateUiObject(world, "Group", canvas_object);
    group_rect = RectTransform::Of(*group_object);
    group_rect->SetSizeDelta({400, 200});
  }
  // Adds the next child in layout order. A LayoutElement is attached only if a width argument is
  // zero or more, so AddChild({100, 50}) yields a child with nothing but its rectangle, while a
  // preferred width of 100 alone leaves the flexible width at -1, meaning none.
  RectTransform& AddChild(Vector2 size, float preferred_width = -1, float flexible_width = -1) {
    GameObject* o = CreateUiObject(world, "Item" + std::to_string(group_object->ChildCount()), group_object);
    RectTransform& r = *RectTransform::Of(*o);
    r.SetSizeDelta(size);
    if (preferred_width >= 0 || flexible_width >= 0) {
      auto* e = o->AddComponent<LayoutElement>();
      e->SetPreferredWidth(preferred_width);
      e->SetFlexibleWidth(flexible_width);
    }
    return r;
  }
  // Left and top of a child, measured from the group's top-left corner.
  Vector2 TopLeft(const RectTransform& child) const {
    // Corner 1 is the top left. World y grows upwards, so the y difference is taken the other way
    // round to give a distance downwards, matching how the groups place children.
    const Vector3 group_tl = group_rect->GetWorldCorners()[1];
    const Vector3 tl = child.GetWorldCorners()[1];
    return {tl.x - group_tl.x, group_tl.y - tl.y};
  }
  void Rebuild() { layout_rebuilder::ForceRebuildLayoutImmediate(*group_rect); }

  // Owns the objects behind the two raw pointers below, which are therefore usable only as long as
  // it lives.
  engine::World world;
  GameObject* group_object;
  RectTransform* group_rect;
};

// Width control stays on, so the preferred 100 and 60 replace the children's own 50; height
// control is off, so their 40 survives. The second child starts at 10 padding + 100 + 20 spacing =
// 130. The preferred content takes 200 of the 400 units, and without forced expansion the rest
// stays empty.
TEST_F(LayoutFixture, HorizontalGroupPlacesChildrenWithPaddingAndSpacing) {
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetPadding({10, 10, 5, 5});
  group->SetSpacing(20);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildControlHeight(false);
  RectTransform& a = AddChild({50, 40}, 100);
  RectTransform& b = AddChild({50, 40}, 60);
  Rebuild();
  EXPECT_EQ(TopLeft(a), Vector2(10, 5));
  EXPECT_EQ(a.Size(), Vector2(100, 40));
  EXPECT_EQ(TopLeft(b), Vector2(130, 5));
  EXPECT_EQ(b.Size(), Vector2(60, 40));
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 100 + 20 + 60 + 10);
}

// The fixed child takes 100 of 400, leaving 300 to share by weights 1 and 3: 300 / 4 = 75 per
// unit, hence 75 and 225. The last child starts at 100 + 75 = 175. Heights keep the default
// control and expansion, so children that report no height still fill the group's 200.
TEST_F(LayoutFixture, SurplusGoesToFlexibleChildrenByWeight) {
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  RectTransform& fixed = AddChild({0, 0}, 100);
  RectTransform& one = AddChild({0, 0}, 0, 1);
  RectTransform& three = AddChild({0, 0}, 0, 3);
  Rebuild();
  EXPECT_FLOAT_EQ(fixed.Size().x, 100);
  EXPECT_FLOAT_EQ(one.Size().x, 75);
  EXPECT_FLOAT_EQ(three.Size().x, 225);
  EXPECT_FLOAT_EQ(TopLeft(three).x, 175);
  EXPECT_FLOAT_EQ(three.Size().y, 200) << "controlled and expanded across";
}

TEST_F(LayoutFixture, SelectedTabTakesOneAndThreeQuarterUnits) {
  // Four tab buttons on a 1,000-wide bar; u = W / (n + 0.75).
  group_rect->SetSizeDelta({1000, 100});
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  // Three plain tabs and one of 1.75 units add up to 4.75 units, so the preferred widths use up
  // the bar with no surplus: 3 * 210.53 + 368.42 is about 1000. The checks allow 0.01 for float
  // rounding.
  const float u = 1000.0f / 4.75f;
  std::vector<RectTransform*> tabs;
  for (int i = 0; i < 4; ++i) tabs.push_back(&AddChild({0, 0}, i == 2 ? 1.75f * u : u));
  Rebuild();
  EXPECT_NEAR(tabs[2]->Size().x, 368.42f, 0.01f);
  EXPECT_NEAR(tabs[0]->Size().x, 210.53f, 0.01f);
  EXPECT_NEAR(TopLeft(*tabs[3]).x + tabs[3]->Size().x, 1000, 0.01f);
}

// The children carry no LayoutElement, so with control off their own rectangles supply the sizes.
// Content height is 50 + 10 + 30 = 90, and the second child starts at 110 + 50 + 10 = 170. Right
// alignment applies to each child separately: 400 - 100 = 300 and 400 - 200 = 200.
TEST_F(LayoutFixture, VerticalGroupAlignsUncontrolledChildren) {
  auto* group = group_object->AddComponent<VerticalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildAlignment(TextAnchor::kLowerRight);
  group->SetSpacing(10);
  RectTransform& a = AddChild({100, 50});
  RectTransform& b = AddChild({200, 30});
  Rebuild();
  // 90 units of content at the bottom of 200: starts at 110.
  EXPECT_EQ(TopLeft(a), Vector2(300, 110));
  EXPECT_EQ(TopLeft(b), Vector2(200, 170));
  EXPECT_EQ(a.Size(), Vector2(100, 50)) << "sizes untouched";
}

// The two middle children must use up no width, so the last one follows the first directly at 100.
// The ignoring child also keeps its own width of 77 although its element prefers 100, which shows
// the group does not resize it either.
TEST_F(LayoutFixture, InactiveAndIgnoringChildrenAreLeftOut) {
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  RectTransform& a = AddChild({0, 0}, 100);
  RectTransform& hidden = AddChild({0, 0}, 100);
  RectTransform& ignored = AddChild({77, 0}, 100);
  RectTransform& b = AddChild({0, 0}, 100);
  hidden.GetGameObject().SetActive(false);
  ignored.GetGameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  Rebuild();
  EXPECT_FLOAT_EQ(TopLeft(a).x, 0);
  EXPECT_FLOAT_EQ(TopLeft(b).x, 100);
  EXPECT_FLOAT_EQ(ignored.Size().x, 77);
}

// One fill order for the grid. Cells are counted from the top left of the block whatever the start
// corner is, and the test indexes the list without a bounds check, so a case needs an entry for
// each of the five children.
struct GridCase {
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::StartAxis axis;
  // Cell (column, row) of children 0..4.
  std::vector<std::pair<int, int>> cells;
};

class GridTable : public LayoutFixture, public ::testing::WithParamInterface<GridCase> {};

// Cells repeat every 50 + 10 = 60 units across and 40 + 5 = 45 down. Five children in three
// columns need two rows, 85 high, as spacing counts only between rows. The default alignment keeps
// the block at the group's top left, so starting at the upper right means column 2 at x = 120, not
// the group's right edge.
TEST_P(GridTable, FixedColumnCountFillsFromTheStartCorner) {
  const GridCase& c = GetParam();
  auto* grid = group_object->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50, 40});
  grid->SetSpacing({10, 5});
  grid->SetConstraint(GridLayoutGroup::Constraint::kFixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetStartCorner(c.corner);
  grid->SetStartAxis(c.axis);
  std::vector<RectTransform*> items;
  for (int i = 0; i < 5; ++i) items.push_back(&AddChild({1, 1}));
  Rebuild();
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(TopLeft(*items[i]), Vector2(60.0f * c.cells[i].first, 45.0f * c.cells[i].second)) << "child " << i;
    EXPECT_EQ(items[i]->Size(), Vector2(50, 40));
  }
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 2 * 40 + 5);
}

// A lower start corner puts the first full row at the bottom and the incomplete one above it. With
// the vertical start axis, each column takes two children before the next begins, because five
// children in three columns make two rows, so the fifth lands alone in column 2.
INSTANTIATE_TEST_SUITE_P(Corners, GridTable,
                         ::testing::Values(GridCase{GridLayoutGroup::Corner::kUpperLeft,
                                                    GridLayoutGroup::StartAxis::kHorizontal,
                                                    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
                                           GridCase{GridLayoutGroup::Corner::kUpperRight,
                                                    GridLayoutGroup::StartAxis::kHorizontal,
                                                    {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
                                           GridCase{GridLayoutGroup::Corner::kLowerLeft,
                                                    GridLayoutGroup::StartAxis::kHorizontal,
                                                    {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
                                           GridCase{GridLayoutGroup::Corner::kUpperLeft,
                                                    GridLayoutGroup::StartAxis::kVertical,
                                                    {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}}));

// The fitted height replaces the fixture's 200: 10 + 90 + 8 + 10 = 118. The rows get their
// elements here because AddChild can set only widths.
TEST_F(LayoutFixture, ContentSizeFitterTakesTheGroupsPreferredSize) {
  auto* group = group_object->AddComponent<VerticalLayoutGroup>();
  group->SetPadding({0, 0, 10, 10});
  group->SetSpacing(4);
  group->SetChildForceExpandHeight(false);
  auto* fitter = group_object->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
  for (int i = 0; i < 3; ++i) {
    auto* e = AddChild({0, 0}).GetGameObject().AddComponent<LayoutElement>();
    e->SetPreferredHeight(30);
  }
  Rebuild();
  EXPECT_FLOAT_EQ(group_rect->Size().y, 10 + 30 * 3 + 4 * 2 + 10);
}

// The label has no LayoutElement; its Text supplies the preferred width. The expected width counts
// the four letters of Play, so the bold tags must add nothing.
TEST_F(LayoutFixture, TextSizesItsCellThroughThePreferredWidth) {
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  GameObject* label = CreateUiObject(world, "Label", group_object);
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("<b>Play</b>");
  Rebuild();
  EXPECT_FLOAT_EQ(RectTransform::Of(*label)->Size().x, 4 * 20 * FixedAdvanceTextMeasurer::kAdvancePerEm);
}

// Lays out another rectangle from inside a rebuild, in both kinds of pass, as a screen's element or controller may.
class NestedRebuild : public UiBehaviour, public ILayoutElement, public ILayoutController {
 public:
  // Must be set before the first rebuild, since it is dereferenced unchecked. It must also not
  // lead back to this object, or the nested rebuild would call this component again without end.
  RectTransform* other = nullptr;
  // Grows by two per rebuild of this object, once in the input calculation and once in the
  // horizontal controller pass; the vertical pass starts none.
  int rebuilds = 0;
  void CalculateLayoutInputHorizontal() override { Rebuild(); }
  void SetLayoutHorizontal() override { Rebuild(); }
  void SetLayoutVertical() override {}
  // Negative sizes report nothing, so this component does not affect the sizes its object gets
  // from the group beside it.
  float MinWidth() const override { return -1; }
  float PreferredWidth() const override { return -1; }
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return -1; }
  float PreferredHeight() const override { return -1; }
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 private:
  void Rebuild() {
    ++rebuilds;
    layout_rebuilder::ForceRebuildLayoutImmediate(*other);
  }
};

TEST_F(LayoutFixture, ARebuildStartedInsideARebuildLeavesBothLaidOut) {
  // Before the group on its object, so the group's own passes run after each nested rebuild.
  auto* nested = group_object->AddComponent<NestedRebuild>();
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  RectTransform& a = AddChild({0, 0}, 100);
  RectTransform& b = AddChild({0, 0}, 60);
  // A sibling of the group, outside the rectangle being rebuilt. No frame runs here, so the row
  // can reach its height of 30 only through the nested rebuilds.
  GameObject* other_object = CreateUiObject(world, "Other", group_object->Parent());
  nested->other = RectTransform::Of(*other_object);
  auto* other_group = other_object->AddComponent<VerticalLayoutGroup>();
  other_group->SetChildForceExpandHeight(false);
  GameObject* row = CreateUiObject(world, "Row", other_object);
  row->AddComponent<LayoutElement>()->SetPreferredHeight(30);
  Rebuild();
  EXPECT_EQ(nested->rebuilds, 2);
  EXPECT_FLOAT_EQ(a.Size().x, 100);
  EXPECT_FLOAT_EQ(b.Size().x, 60);
  EXPECT_EQ(TopLeft(b), Vector2(100, 0));
  EXPECT_FLOAT_EQ(RectTransform::Of(*row)->Size().y, 30);
}

// Counts the horizontal pass only, so one rebuild adds exactly one.
class CountingController : public UiBehaviour, public ILayoutController {
 public:
  int passes = 0;
  void SetLayoutHorizontal() override { ++passes; }
  void SetLayoutVertical() override {}
};

// The shared parent has no group here, so each of the 150 objects is a layout root of its own.
TEST_F(LayoutFixture, EachMarkedRootRebuildsOnceHoweverOftenMarkedBesideADestroyedOne) {
  std::vector<CountingController*> counters;
  std::vector<RectTransform*> roots;
  for (int i = 0; i < 150; ++i) {
    GameObject* object = CreateUiObject(world, "Root" + std::to_string(i), group_object);
    counters.push_back(object->AddComponent<CountingController>());
    roots.push_back(RectTransform::Of(*object));
  }
  // Flushes marks left by creating the objects, and the counters are then cleared so that only the
  // marks below are counted.
  layout_rebuilder::RebuildPending(world);
  for (CountingController* counter : counters) counter->passes = 0;
  for (int round = 0; round < 3; ++round) {
    for (RectTransform* root : roots) layout_rebuilder::MarkLayoutForRebuild(*root);
  }
  // Destroyed after being marked, so the queue has to cope with an entry whose object is going
  // away. Its counter goes with it, which is why the loop below skips index 7.
  world.Destroy(&roots[7]->GetGameObject());
  world.RunFrame(0.016f);
  for (int i = 0; i < 150; ++i) {
    if (i == 7) continue;
    EXPECT_EQ(counters[i]->passes, 1) << i;
  }
  // The table starts empty again: the next marks rebuild again.
  layout_rebuilder::MarkLayoutForRebuild(*roots[3]);
  layout_rebuilder::MarkLayoutForRebuild(*roots[3]);
  layout_rebuilder::RebuildPending(world);
  // One pass from the frame above plus one for the two new marks together; the counter was not
  // reset in between.
  EXPECT_EQ(counters[3]->passes, 2);
}

// No rebuild is forced here: adding the components and changing the preferred width must mark the
// group by themselves, and the frame then applies the result.
TEST_F(LayoutFixture, MarkedLayoutsRebuildInTheCanvasLateUpdate) {
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  RectTransform& a = AddChild({0, 0}, 100);
  world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(a.Size().x, 100);
  a.GetGameObject().GetComponent<LayoutElement>()->SetPreferredWidth(150);
  EXPECT_FLOAT_EQ(a.Size().x, 100) << "not before the canvas pass";
  world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(a.Size().x, 150);
}

// A world a static holds is destroyed at exit, after the thread's own objects: its last geometry change and the
// rebuild marks of its disabled layouts still work (they used the thread's buffers after those were gone).
TEST(LayoutAtExitDeathTest, AWorldDestroyedAtExitStillPlacesAndMarksItsLayouts) {
  // Runs the block in a child process, which must end with code 0. Leaving through std::exit
  // matters, because it destroys static objects, and so runs the destructor of Held.
  EXPECT_EXIT(
      {
        struct Held {
          std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
          RectTransform* item = nullptr;
          // The item belongs to the world, so its size has to change before the world is reset.
          // The new size differs from the last one set, 100 by 50, which makes it a real geometry
          // change.
          ~Held() {
            item->SetSizeDelta({120, 60});
            world.reset();
          }
        };
        static Held held;
        engine::World& world = *held.world;
        world.GetScreen().SetSize(1000, 1000);
        GameObject* canvas = CreateUiObject(world, "Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* group = CreateUiObject(world, "Group", canvas);
        group->AddComponent<HorizontalLayoutGroup>();
        GameObject* item = CreateUiObject(world, "Item", group);
        item->AddComponent<LayoutElement>()->SetPreferredWidth(100);
        held.item = RectTransform::Of(*item);
        world.RunFrame(0.016f);
        held.item->SetSizeDelta({100, 50});
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ui
