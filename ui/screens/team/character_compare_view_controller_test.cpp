// The character comparison and its parts on a world with the shipped card
// texts: the compare row (side widths, bars, arrows as a table of value
// pairs, the maximum layout), the portrait as a button and as an icon, and
// the screen (names with levels, rows short of entries, the see-maximum
// hold, the close action).

#include "ui/screens/team/character_compare_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/event_system.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/economy_test_support.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::AttributeIdentifierType;

float WidthOf(const engine::Weak<ui::RectTransform>& rect) { return rect.Get()->Size().x; }
// The width comes from the RectTransform on the image's object, not from the image itself.
float WidthOf(const engine::Weak<ui::Image>& image) {
  return ui::RectTransform::Of(image.Get()->GetGameObject())->Size().x;
}
bool Shown(const engine::Weak<ui::Image>& image) { return image.Get()->GetGameObject().ActiveSelf(); }
// A negative x scale is how a mirrored arrow shows up: -1 on the right side, 1 on the left.
float ScaleX(const engine::Weak<ui::Image>& image) {
  return image.Get()->GetGameObject().GetTransform().LocalScale().x;
}

class CharacterCompareTest : public economy::testing::CardWorld {
 protected:
  // The tests build views by builder name, so the builders have to be in the world before the
  // first Build.
  CharacterCompareTest() { RegisterViewBuilders(World()); }

  // Expected texts go through the same lookup as the screen, so the tests hold whatever the
  // label's wording is.
  std::string Level(int level) { return economy::Localized(World(), "level_small_label", std::to_string(level)); }
  // Identifiers count from 1 by position: {10, 20, 30} gives attributes 1, 2 and 3. Lists from
  // separate calls therefore line up entry by entry, as AttributesSetup needs.
  std::vector<assets::ItemAttributeData> Values(std::vector<float> values) {
    std::vector<assets::ItemAttributeData> rows;
    for (size_t i = 0; i < values.size(); ++i) {
      rows.push_back(Attribute(static_cast<AttributeIdentifierType>(i + 1), values[i]));
    }
    return rows;
  }
};

TEST_F(CharacterCompareTest, ARowSplitsItsWidthAndDrawsBarsAgainstTheOtherSide) {
  auto* row = Build<AttributeCompareView>(kAttributeCompareViewBuilder);
  // (1000 - 300) / 2 - 8.
  EXPECT_FLOAT_EQ(row->SideWidth(), 342.0f);
  // At a normalized value of 0.4 the bar is 342 * 0.4 = 136.8 wide, while the panel and the bar's
  // background keep the full side.
  row->SetupLeftAttribute(engine::Sprite::Named("speed"), 40.0f, 0.4f, false);
  EXPECT_FLOAT_EQ(WidthOf(row->_left.panel), 342.0f);
  EXPECT_FLOAT_EQ(WidthOf(row->_left.barBackground), 342.0f);
  EXPECT_FLOAT_EQ(WidthOf(row->_left.bar), 342.0f * 0.4f);
  EXPECT_EQ(row->_left.value.Get()->GetText(), "40");

  row->ResetAtttributes(engine::Sprite::Named("stamina"));
  // The reset leaves the right background 8 narrower, at 334, and the full bar below is measured
  // against it: 334 * 0.5 = 167, not 171.
  EXPECT_FLOAT_EQ(WidthOf(row->_right.barBackground), 342.0f - 8.0f);
  // A full bar takes the other side's bar background, grey and shown.
  row->SetupLeftFullAttribute(80.0f, 0.5f);
  EXPECT_TRUE(Shown(row->_left.maxBar));
  EXPECT_FLOAT_EQ(WidthOf(row->_left.maxBar), (342.0f - 8.0f) * 0.5f);
  EXPECT_EQ(row->_left.maxBar.Get()->Color(), AttributeCompareView::kFullBarColor);
  // The full bar shows no number, although 80 was passed in.
  EXPECT_EQ(row->_left.value.Get()->GetText(), "");
  EXPECT_EQ(row->_right.icon.Get()->GetSprite()->name, "stamina");
  EXPECT_FALSE(Shown(row->_left.arrow));
}

TEST_F(CharacterCompareTest, TheArrowMarksTheGreaterSideMirroredOnTheRightAndEqualValuesKeepIt) {
  auto* row = Build<AttributeCompareView>(kAttributeCompareViewBuilder);
  struct Case {
    float left, right;
    bool leftArrow, rightArrow;
  };
  // In sequence: equal values keep what the previous pair showed.
  const std::vector<Case> cases = {
      {5, 5, false, false}, {7, 3, true, false}, {4, 4, true, false}, {2, 9, false, true}, {6, 6, false, true},
  };
  // The cases run on one row and depend on their order: {4, 4} expects the left arrow only because
  // {7, 3} came before it, and {5, 5} expects none because nothing has been shown yet.
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    row->SetupLeftAttribute(std::nullopt, cases[i].left, 0.5f, false);
    row->SetupRightAttribute(std::nullopt, cases[i].right, 0.5f, false);
    row->UpdateArrows(false);
    EXPECT_EQ(Shown(row->_left.arrow), cases[i].leftArrow);
    EXPECT_EQ(Shown(row->_right.arrow), cases[i].rightArrow);
  }
  EXPECT_FLOAT_EQ(ScaleX(row->_right.arrow), -1.0f);
  EXPECT_EQ(row->_right.arrow.Get()->Color(), AttributeCompareView::kArrowColor.ToColor());
  // The right side still holds 6 from the last case, so 8 on the left moves the arrow over,
  // unmirrored.
  row->SetupLeftAttribute(std::nullopt, 8.0f, 0.5f, false);
  row->UpdateArrows(false);
  EXPECT_FLOAT_EQ(ScaleX(row->_left.arrow), 1.0f);

  // The maximum layout follows the maximum values, whatever the current ones say.
  row->SetupLeftMaxAttribute(10.0f, 0.1f);
  row->SetupRightMaxAttribute(90.0f, 0.9f);
  // Giving the maximum values alone shows no maximum bar; the switch below does.
  EXPECT_FALSE(Shown(row->_left.maxBar));
  // 10 against 90 puts the arrow on the right, although the current 8 against 6 favours the left.
  row->SetMaxStatsVisible(true);
  EXPECT_TRUE(Shown(row->_left.maxBar) && Shown(row->_right.maxBar));
  EXPECT_EQ(row->_right.value.Get()->GetText(), "90");
  EXPECT_TRUE(Shown(row->_right.arrow));
  EXPECT_FALSE(Shown(row->_left.arrow));
  row->SetMaxStatsVisible(false);
  EXPECT_FALSE(Shown(row->_right.maxBar));
  EXPECT_EQ(row->_left.value.Get()->GetText(), "8");
  EXPECT_TRUE(Shown(row->_left.arrow));
}

TEST_F(CharacterCompareTest, APortraitScalesWithSelectionAndAsAnIconIgnoresTaps) {
  auto* button = Build<CharacterButtonView>(kCharacterButtonViewBuilder);
  std::vector<std::string> clicks;
  // After the id, sprite and gradient the flags read: not selected, not equipped, not equippable,
  // upgradable, tag shown, new.
  button->SetupButton("char_b", std::nullopt, {}, false, false, false, true, true, true,
                      [&](CharacterButtonView& clicked) { clicks.push_back(clicked.ItemId()); });
  // A reference to the live transform, so the later checks see each change of scale.
  const engine::Transform& transform = button->GetGameObject().GetTransform();
  EXPECT_FLOAT_EQ(transform.LocalScale().x, CharacterButtonView::kUnselectedScale);
  button->SetIsSelected(true);
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
  // Not owned: greyed and locked; new: tagged; upgradable: glowing with the tag.
  EXPECT_EQ(button->_background.Get()->GetMaterial(), button->_greyscaleMaterial);
  EXPECT_TRUE(button->_lockImage.Get()->ActiveSelf());
  EXPECT_TRUE(button->_newTag.Get()->ActiveSelf());
  EXPECT_TRUE(button->_upgradeGlow.Get()->ActiveSelf());
  EXPECT_TRUE(button->_upgradeTag.Get()->GetGameObject().ActiveSelf());
  button->_button.Get()->Press();
  EXPECT_THAT(clicks, ::testing::ElementsAre("char_b"));

  // The same object turns from button to icon, which must clear the grey material, the lock and
  // the glow left by the first setup.
  button->SetupIcon("char_a", std::nullopt, {}, false, false);
  // Deselecting would shrink a button to kUnselectedScale; an icon stays at 1.
  button->SetIsSelected(false);
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
  EXPECT_EQ(button->_background.Get()->GetMaterial(), nullptr);
  EXPECT_FALSE(button->_lockImage.Get()->ActiveSelf());
  EXPECT_FALSE(button->_upgradeGlow.Get()->ActiveSelf());
  button->_button.Get()->Press();
  // Still one entry: the second press reached no action.
  EXPECT_THAT(clicks, ::testing::ElementsAre("char_b"));
}

TEST_F(CharacterCompareTest, TheScreenComparesRowByRowAndHoldingShowsTheLastLevels) {
  auto screen = std::make_shared<CharacterCompareViewController>(World(), kCharacterCompareViewBuilder);
  int closed = 0;
  screen->Setup([&] { ++closed; });
  screen->PlayerSetup("char_a", 3, 10, std::nullopt, {}, "Ana", "Baseliner", true, true);
  screen->OpponentSetup("char_b", 1, 5, std::nullopt, {}, "Bo", "Volleyer", false, false);
  // Three entries for five rows: the last two stay hidden.
  screen->AttributesSetup(Values({10, 20, 30}), Values({50, 60, 70}), Values({15, 20, 5}), Values({40, 80, 70}));
  CharacterCompareView& view = *screen->TView();
  EXPECT_EQ(view._player.name.Get()->GetText(), "Ana " + Level(3));
  EXPECT_EQ(view._opponent.description.Get()->GetText(), "Volleyer");
  const auto row = [&](size_t i) -> AttributeCompareView& { return *view._attributes[i].Get(); };
  ASSERT_EQ(view._attributes.size(), static_cast<size_t>(kCharacterCompareRows));
  EXPECT_TRUE(row(2).GetGameObject().ActiveSelf());
  EXPECT_FALSE(row(3).GetGameObject().ActiveSelf());
  EXPECT_FALSE(row(4).GetGameObject().ActiveSelf());
  // The current pairs are 10 against 15, 20 against 20 and 30 against 5: right, none, left. The
  // equal pair shows no arrow because the row is new.
  EXPECT_TRUE(Shown(row(0)._right.arrow));
  EXPECT_FALSE(Shown(row(1)._left.arrow) || Shown(row(1)._right.arrow));
  EXPECT_TRUE(Shown(row(2)._left.arrow));
  // The portraits are icons: no selection scaling.
  EXPECT_FALSE(view._player.button.Get()->IsButton());

  // Calls the handler directly, without a pointer event. The maximum pairs are 50 against 40 and
  // 60 against 80, so row 0 turns to the left and row 1 gains a right arrow.
  view._seeMaxControl.Get()->onPress();
  EXPECT_EQ(view._player.name.Get()->GetText(), "Ana " + Level(10));
  EXPECT_EQ(view._opponent.name.Get()->GetText(), "Bo " + Level(5));
  EXPECT_EQ(view._opponent.name.Get()->Color(), view._maxNameColor);
  EXPECT_EQ(row(1)._right.value.Get()->GetText(), "80");
  EXPECT_TRUE(Shown(row(1)._right.arrow));
  EXPECT_TRUE(Shown(row(0)._left.arrow));
  view._seeMaxControl.Get()->onRelease();
  EXPECT_EQ(view._player.name.Get()->GetText(), "Ana " + Level(3));
  EXPECT_EQ(view._player.name.Get()->Color(), view._normalNameColor);
  EXPECT_EQ(row(1)._right.value.Get()->GetText(), "20");
  EXPECT_FALSE(Shown(row(1)._right.maxBar));

  view._closeButton.Get()->Press();
  screen->Back();
  // One run from the button and one from Back, since both use the action given to Setup.
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace team
