// The profile hubs' small pieces: a tab button's look moving between its selected and unselected states (animated
// only when the selection changes) and its press re-bound by a second Setup; a statistic row writing its value
// through its format, and a format that does not fit showing the value plain; a row's title and icon taken from
// its entry when it starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "services/localization_manager.h"
#include "ui/framework/widgets/tab_button_look.h"
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"
#include "ui/screens/shared/profile_stats_item_view.h"

namespace shared {
namespace {

using Look = framework::widgets::TabButtonLook;

// Wires one tab by hand in place of a template. The world owns the objects, so the fixture's
// pointers are plain and valid only while it lives.
class ProfileHubPiecesTest : public ::testing::Test {
 protected:
  ProfileHubPiecesTest() {
    canvas = ui::CreateUiObject(world, "Canvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* object = ui::CreateUiObject(world, "Tab", canvas);
    tab = object->AddComponent<ProfileMenuTabBarItemView>();
    tab->_rectTransform = ui::RectTransform::Of(*object);
    // The starting size is set before any look is applied; the tests follow the look through the
    // height.
    tab->_rectTransform->SetSizeDelta({300.0f, 64.0f});
    tab->_image = object->AddComponent<ui::Image>();
    tab->_button = object->AddComponent<ui::Button>();
    tab->_label = ui::CreateUiObject(world, "Label", object)->AddComponent<ui::Text>();
  }
  float Height() const { return tab->_rectTransform->Size().y; }
  // Steps at 60 frames a second. Callers add 0.05 s to the animation time, about three frames, so
  // that the last step is surely past the end.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world.RunFrame(1.0f / 60.0f);
  }

  engine::World world;
  engine::GameObject* canvas = nullptr;
  ProfileMenuTabBarItemView* tab = nullptr;
};

TEST_F(ProfileHubPiecesTest, TabButtonMovesBetweenItsLooksOnlyWhenTheSelectionChanges) {
  tab->SelectInitial();
  // No frame has run since SelectInitial, so the highlighted height must have been set at once.
  EXPECT_FLOAT_EQ(Height(), Look::kHighlightedHeight);
  EXPECT_EQ(tab->_label->Color(), Look::kHighlightedLabelColor);

  tab->Deselect();
  world.RunFrame(1.0f / 60.0f);
  // After a single frame the height is still above its final value; a jump straight to the
  // unselected look would fail here.
  EXPECT_GT(Height(), Look::kUnhighlightedHeight);  // animating
  Run(tab->_animationTime + 0.05f);
  EXPECT_FLOAT_EQ(Height(), Look::kUnhighlightedHeight);
  // Colours are compared with a tolerance because they arrive through the animation.
  EXPECT_NEAR(tab->_image->Color().a, Look::kUnhighlightedBackgroundColor.a, 1e-4f);
  EXPECT_NEAR(tab->_label->Color().g, 1.0f, 1e-4f);

  // The tab is already unselected, so this must start nothing: an ease replayed from the
  // highlighted look would show a greater height after one frame.
  tab->Deselect();
  world.RunFrame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Height(), Look::kUnhighlightedHeight);
  tab->Select();
  Run(tab->_animationTime + 0.05f);
  EXPECT_FLOAT_EQ(Height(), Look::kHighlightedHeight);
  EXPECT_TRUE(tab->IsSelected());
}

TEST_F(ProfileHubPiecesTest, TabButtonSetActiveAnimatesOnlyAChangeThatIsNotSkipped) {
  // The second argument skips the animation, so the height can be checked without running a frame.
  tab->SetActive(true, true);
  EXPECT_FLOAT_EQ(Height(), Look::kHighlightedHeight) << "skipped: at once";
  EXPECT_TRUE(tab->IsSelected());
  tab->SetActive(false, false);
  world.RunFrame(1.0f / 60.0f);
  EXPECT_GT(Height(), Look::kUnhighlightedHeight) << "a change, animated";
  Run(tab->_animationTime + 0.05f);
  EXPECT_FLOAT_EQ(Height(), Look::kUnhighlightedHeight);
  EXPECT_FALSE(tab->IsSelected());
  tab->SetActive(true, true);
  EXPECT_FLOAT_EQ(Height(), Look::kHighlightedHeight);
}

TEST_F(ProfileHubPiecesTest, TabButtonRunsOnlyItsLatestAction) {
  std::vector<std::string> pressed;
  tab->Setup("one", [&] { pressed.push_back("one"); });
  // The second Setup must replace the first action, not add to it; with both bound, the press
  // would record "one" as well.
  tab->Setup("two", [&] { pressed.push_back("two"); });
  tab->_button->Press();
  EXPECT_EQ(tab->_label->GetText(), "two");
  EXPECT_EQ(pressed, (std::vector<std::string>{"two"}));
}

TEST_F(ProfileHubPiecesTest, StatisticRowWritesItsValueThroughItsFormat) {
  auto* row = ui::CreateUiObject(world, "Row", canvas)->AddComponent<ProfileStatsItemView>();
  row->_value = ui::CreateUiObject(world, "Value", canvas)->AddComponent<ui::Text>();
  struct Case {
    std::string format;
    services::LocalizationArgument value;
    std::string shown;
  };
  // A number can be grouped by its format, as 12500 becomes "12,500", while a value passed as text
  // keeps its own digits, as in "50.0".
  const std::vector<Case> cases = {
      {"{0}", 12, "12"},
      {"{0:N0}", 12500, "12,500"},
      {"{0}%", std::string("50.0"), "50.0%"},
      {"{1}", 7, "7"},  // a hole without its argument: the value plain
  };
  for (const Case& c : cases) {
    // SetValue reads the format from the row's entry on each call, so one row can serve all the
    // cases.
    row->_entry.format = c.format;
    row->SetValue(c.value);
    EXPECT_EQ(row->_value->GetText(), c.shown) << c.format;
  }
}

TEST_F(ProfileHubPiecesTest, StatisticRowsShowTheirEntrysLocalizedTitleAndIcon) {
  // The strings have to be in place before the rows start, because that is when a row looks up its
  // title.
  auto* strings = world.CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
  strings->Initialize("en-US");
  (*strings->GetCurrentLanguageStrings())["profile_stat_win_ratio"] = "Win ratio";
  const std::vector<assets::ProfileStatsEntryAssets>& entries = ProfileStatsEntries();
  // An assertion that ends the test here, since the code below indexes the entries and rows
  // directly.
  ASSERT_EQ(entries.size(), 6u);
  std::vector<ProfileStatsItemView*> rows;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entry order must match the enum's values, as the rows are later picked by casting a
    // statistic to an index.
    EXPECT_EQ(entries[i].statType, static_cast<metagame::PlayerStatType>(i));  // one row per statistic, in order
    rows.push_back(BuildProfileStatsRow(*canvas, "Stat" + std::to_string(i), {0.0f, 0.0f}, entries[i]));
  }
  // This frame starts the rows, which fills in their titles and icons.
  world.RunFrame(1.0f / 60.0f);
  ProfileStatsItemView& ratio = *rows[static_cast<size_t>(metagame::PlayerStatType::WinRatio)];
  EXPECT_EQ(ratio.type(), metagame::PlayerStatType::WinRatio);
  EXPECT_EQ(ratio._title->GetText(), "Win ratio");
  EXPECT_EQ(ratio._icon->GetSprite(), entries[2].icon);
  ratio.SetValue(std::string("64.6"));
  EXPECT_EQ(ratio._value->GetText(), "64.6");
  for (ProfileStatsItemView* row : rows) {
    // Only the win ratio has a string loaded, so for the rest it is enough that some title shows;
    // the key names the failing row.
    EXPECT_FALSE(row->_title->GetText().empty()) << row->_entry.titleKey;
    EXPECT_TRUE(row->_icon->GetSprite().has_value()) << row->_entry.titleKey;
  }
}

}  // namespace
}  // namespace shared
