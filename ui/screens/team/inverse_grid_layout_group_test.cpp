// The inverse grid: the last child fills the first cell, the columns it asks
// for by constraint, and which children count (inactive ones and those whose
// every live ignorer asks to be ignored do not).

#include "ui/screens/team/inverse_grid_layout_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace team {
namespace {

using engine::Vector2;

class InverseGridTest : public ::testing::Test {
 protected:
  InverseGridTest() {
    world.GetScreen().SetSize(1000, 1000);
    engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* object = ui::CreateUiObject(world, "Grid", canvas);
    groupRect = ui::RectTransform::Of(*object);
    groupRect->SetSizeDelta({400, 400});
    grid = object->AddComponent<InverseGridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetPadding({3, 7, 0, 0});
  }
  ui::RectTransform& AddChild() {
    engine::GameObject* o = ui::CreateUiObject(world, "Item" + std::to_string(groupRect->GetGameObject().ChildCount()),
                                               &groupRect->GetGameObject());
    return *ui::RectTransform::Of(*o);
  }
  // Left and top of a child, from the grid's top-left corner.
  Vector2 TopLeft(const ui::RectTransform& child) const {
    const engine::Vector3 origin = groupRect->GetWorldCorners()[1];
    const engine::Vector3 corner = child.GetWorldCorners()[1];
    return {corner.x - origin.x, origin.y - corner.y};
  }
  void Rebuild() { ui::layout_rebuilder::ForceRebuildLayoutImmediate(*groupRect); }

  engine::World world;
  ui::RectTransform* groupRect = nullptr;
  InverseGridLayoutGroup* grid = nullptr;
};

TEST_F(InverseGridTest, TheLastChildTakesTheFirstCellAndFlexibleAsksForTheSquareRoot) {
  std::vector<ui::RectTransform*> items;
  for (int i = 0; i < 4; ++i) items.push_back(&AddChild());
  Rebuild();
  EXPECT_EQ(TopLeft(*items[3]), Vector2(3, 0));
  EXPECT_EQ(TopLeft(*items[0]), Vector2(3 + 60 * 3, 0));
  // One column at least, ceil(sqrt(4)) = 2 preferred, the horizontal padding added.
  EXPECT_FLOAT_EQ(grid->MinWidth(), 10 + 50);
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10 + 60 * 2 - 10);
  EXPECT_FLOAT_EQ(grid->FlexibleWidth(), -1);
}

TEST_F(InverseGridTest, FixedConstraintsGiveTheirColumns) {
  for (int i = 0; i < 5; ++i) AddChild();
  struct Case {
    ui::GridLayoutGroup::Constraint constraint;
    int count, columns;
  };
  for (const Case& c : {Case{ui::GridLayoutGroup::Constraint::kFixedColumnCount, 4, 4},
                        Case{ui::GridLayoutGroup::Constraint::kFixedRowCount, 2, 3}}) {
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    Rebuild();
    EXPECT_FLOAT_EQ(grid->MinWidth(), 10 + 60 * c.columns - 10) << c.count;
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10 + 60 * c.columns - 10) << c.count;
  }
}

TEST_F(InverseGridTest, InactiveAndWhollyIgnoredChildrenDoNotCount) {
  ui::RectTransform& first = AddChild();
  ui::RectTransform& ignored = AddChild();
  ignored.GetGameObject().AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
  ui::RectTransform& inactive = AddChild();
  inactive.GetGameObject().SetActive(false);
  // Two ignorers, one asking to take part: it counts.
  ui::RectTransform& split = AddChild();
  split.GetGameObject().AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
  split.GetGameObject().AddComponent<ui::LayoutElement>();
  // One whose only ignorer is disabled counts too.
  ui::RectTransform& disabled = AddChild();
  auto* off = disabled.GetGameObject().AddComponent<ui::LayoutElement>();
  off->SetIgnoreLayout(true);
  off->SetEnabled(false);
  Rebuild();
  EXPECT_EQ(TopLeft(disabled), Vector2(3, 0));
  EXPECT_EQ(TopLeft(split), Vector2(3 + 60, 0));
  EXPECT_EQ(TopLeft(first), Vector2(3 + 120, 0));
  // Three children: ceil(sqrt(3)) = 2 columns.
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10 + 60 * 2 - 10);
}

}  // namespace
}  // namespace team
