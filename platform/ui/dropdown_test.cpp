/*
 * Checks the dropdown's value rules and its open and closed states by calling its methods
 * directly, with no event system in between. Listeners record what was raised, so silent changes
 * show up as gaps in the record.
 */
#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace ui {
namespace {

TEST(DropdownTest, ValueStaysWithinTheOptionsAndNotifiesOnlyChanges) {
  engine::World world;
  auto* dropdown = CreateUiObject(world, "Dropdown")->AddComponent<Dropdown>();
  auto* caption = CreateUiObject(world, "Caption")->AddComponent<Text>();
  std::vector<int> changes;
  dropdown->OnValueChanged.Subscribe([&](int v) { changes.push_back(v); }).Release();
  dropdown->SetValue(3);
  EXPECT_EQ(dropdown->Value(), 0) << "no options";
  dropdown->SetOptions({"a", "b", "c"});
  dropdown->SetCaptionText(caption);
  EXPECT_EQ(caption->GetText(), "a");
  dropdown->SetValue(9);
  dropdown->SetValue(2);
  dropdown->SetValueWithoutNotify(1);
  dropdown->SetValue(-4);
  // 9 clamps to 2 and is raised; setting 2 again changes nothing; the move to 1 is silent; -4
  // clamps to 0 and is raised.
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
  EXPECT_EQ(caption->GetText(), "a");
  dropdown->SetValueWithoutNotify(2);
  // Shrinking to one option moves the index from 2 to 0, and the caption must follow.
  dropdown->SetOptions({"x"});
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(caption->GetText(), "x");
}

TEST(DropdownTest, OnlyAnOpenListPicksAndPickingClosesIt) {
  engine::World world;
  auto* dropdown = CreateUiObject(world, "Dropdown")->AddComponent<Dropdown>();
  dropdown->SetOptions({"a", "b", "c"});
  int changes = 0;
  dropdown->OnValueChanged.Subscribe([&](int) { ++changes; }).Release();
  // The list is still closed, so this pick is ignored.
  dropdown->Select(2);
  EXPECT_EQ(dropdown->Value(), 0);
  PointerEventData click;
  dropdown->OnPointerClick(click);
  ASSERT_TRUE(dropdown->IsExpanded());
  // An index past the options closes the list but leaves the value alone.
  dropdown->Select(7);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 0);
  dropdown->OnPointerClick(click);
  dropdown->Select(2);
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(changes, 1);
  dropdown->SetInteractable(false);
  // The list is closed, so the click asks to open it, which a control that is not interactable
  // refuses.
  dropdown->OnPointerClick(click);
  EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace ui
