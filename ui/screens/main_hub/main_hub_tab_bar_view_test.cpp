// The hub's tab bar built from its registered templates, under RunFrame:
// the selected button widens to 1.75 units and only SelectTab resizes; a
// button's selected and unselected looks; the badge waiting behind a
// notification and the notification behind the selection; a click running
// the one action of the last set-up; buttons lacking pieces and bad
// templates.

#include "ui/screens/main_hub/main_hub_tab_bar_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/tween.h"
#include "testing/main_hub/recording_tabs.h"
#include "ui/screens/main_hub/view_templates.h"

namespace main_hub {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One frame at 60 frames per second, the step for every simulated run.
constexpr float kFrame = 1.0f / 60.0f;

// A null object counts as not shown.
bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
template <typename T>
bool Shown(const engine::Weak<T>& component) {
  return component.Get() && component.Get()->GetGameObject().ActiveSelf();
}

// Gives each test its own world with the registered templates, a bar 1000 wide and a list that
// records clicks. Tweens advance only when a test runs frames, so a check made straight after a
// call sees just the immediate effects.
class TabBarViewTest : public ::testing::Test {
 protected:
  TabBarViewTest() {
    // The builders have to be registered before the bar can be instantiated by name.
    RegisterViewBuilders(world);
    bar = world.Instantiate<MainHubTabBarView>(kMainHubTabBarViewBuilder);
    bar->rootPanel.Get()->SetSizeDelta({1000.0f, kTabBarHeight});
  }

  // Adds a button whose click records its name, and returns it by looking up the last index. The
  // callback copies the name because it outlives this call.
  MainHubTabBarItemView* Add(const std::string& name) {
    bar->AddTab(texts, engine::Sprite::Named(name + "_icon"), name, [this, name] { clicks.push_back(name); });
    return bar->GetItemViewAtIndex(bar->TabCount() - 1);
  }
  // Steps whole frames until the time is covered. Callers add one kFrame to a tween's length so
  // that rounding in the sum cannot stop just short of its end.
  void Seconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }
  std::vector<float> Widths() const {
    std::vector<float> widths;
    for (int32_t i = 0; i < bar->TabCount(); ++i) {
      widths.push_back(bar->GetItemViewAtIndex(i)->layoutElement.Get()->PreferredWidth());
    }
    return widths;
  }

  engine::World world;
  // Turkish casing turns i into a dotted capital İ, so a conversion that ignores the language
  // would be noticed.
  testing_main_hub::CultureTexts texts{"tr-TR"};
  MainHubTabBarView* bar = nullptr;
  // Names in click order, so both a missing and a repeated callback show up.
  std::vector<std::string> clicks;
};

// Follows the widths through a selection, a deselection and a second selection interrupted by a
// request for the current width.
TEST_F(TabBarViewTest, TheSelectedButtonTakesOneAndThreeQuarterUnitsAndOnlySelectTabResizes) {
  for (const char* name : {"social", "shop", "home", "lineup"}) Add(name);
  // Three plain buttons and one of 1.75 units make 4.75 units.
  EXPECT_NEAR(bar->GetTabSize(), 1000.0f / 4.75f, 1e-3f);

  bar->SelectTab(2);
  Seconds(MainHubTabBarItemView::kWidthSeconds + kFrame);
  const std::vector<float> widths = Widths();
  // 1000 / 4.75 = 210.53 and 1.75 times that is 368.42; three of the first and one of the second
  // add up to 1000.
  EXPECT_THAT(widths, ElementsAre(::testing::FloatNear(210.53f, 0.01f), ::testing::FloatNear(210.53f, 0.01f),
                                  ::testing::FloatNear(368.42f, 0.01f), ::testing::FloatNear(210.53f, 0.01f)));
  EXPECT_NEAR(widths[0] + widths[1] + widths[2] + widths[3], 1000.0f, 0.01f) << "together they fill the bar";

  bar->DeselectTab(2);
  for (int32_t i = 0; i < bar->TabCount(); ++i) {
    // Checked before any frame runs, so a resize started by DeselectTab would still be in progress
    // here.
    EXPECT_FALSE(ui::TweenManager::Of(world).IsTweening(bar->GetItemViewAtIndex(i)->layoutElement.Get())) << i;
  }
  // 0.4 s is longer than a resize, so any width change would be complete by the comparison below.
  Seconds(MainHubTabBarItemView::kSelectSeconds + kFrame);
  EXPECT_EQ(Widths(), widths);

  bar->SelectTab(1);
  world.RunFrame(kFrame);
  MainHubTabBarItemView* growing = bar->GetItemViewAtIndex(1);
  const float midway = growing->layoutElement.Get()->PreferredWidth();
  // Makes sure the resize is really under way; otherwise the next call would prove nothing.
  ASSERT_GT(midway, widths[1]);
  // The requested width equals the present one, so AnimateWidth returns before killing the tween.
  // Had it killed the tween first, the button would stay stuck at midway.
  growing->AnimateWidth(midway);
  Seconds(MainHubTabBarItemView::kWidthSeconds + kFrame);
  EXPECT_NEAR(growing->layoutElement.Get()->PreferredWidth(), 368.42f, 0.01f)
      << "asking for the current width keeps the running resize";
  // The button selected earlier shrinks back to one unit through the same SelectTab call.
  EXPECT_NEAR(bar->GetItemViewAtIndex(2)->layoutElement.Get()->PreferredWidth(), 210.53f, 0.01f);
}

// Checks the look right after set-up, then each change in two steps: what switches at once, and
// what has arrived after the tween.
TEST_F(TabBarViewTest, AButtonShowsItsNameUpperCasedAndMovesBetweenItsLooks) {
  MainHubTabBarItemView* tab = Add("istanbul");
  const auto label = tab->labelName.Get();
  const auto icon = tab->imageIcon.Get();
  EXPECT_EQ(label->GetText(), "İSTANBUL") << "cased in the selected language";
  EXPECT_EQ(icon->GetSprite()->name, "istanbul_icon");
  // No frame has run yet, so these values come from Setup itself and not from a tween.
  EXPECT_EQ(icon->Color(), MainHubTabBarItemView::UNSELECTED_COLOR);
  EXPECT_EQ(label->Color().a, 0.0f);
  EXPECT_EQ(tab->selectedCanvasGroup.Get()->Alpha(), 0.0f);
  EXPECT_EQ(tab->imageRoot.Get()->AnchoredPosition(), tab->tabUnSelectedImageAnchor.Get()->AnchoredPosition());

  bar->SelectTab(0);
  EXPECT_EQ(icon->Color(), MainHubTabBarItemView::SELECTED_COLOR);
  // Converts back to bytes to show that 178 / 255 survives the round trip.
  EXPECT_EQ(engine::Color32::From(icon->Color()), (engine::Color32{178, 255, 0, 255}));
  EXPECT_EQ(tab->selectedCanvasGroup.Get()->Alpha(), 1.0f);
  // The name's alpha and the icon's position are tweened, so they are compared only after
  // kSelectSeconds.
  Seconds(MainHubTabBarItemView::kSelectSeconds + kFrame);
  EXPECT_EQ(label->Color().a, 1.0f);
  EXPECT_EQ(tab->imageRoot.Get()->AnchoredPosition(), tab->tabSelectedImageAnchor.Get()->AnchoredPosition());

  bar->DeselectTab(0);
  Seconds(MainHubTabBarItemView::kSelectSeconds + kFrame);
  EXPECT_EQ(icon->Color(), MainHubTabBarItemView::UNSELECTED_COLOR);
  EXPECT_EQ(label->Color().a, 0.0f);
  EXPECT_EQ(tab->imageRoot.Get()->AnchoredPosition(), tab->tabUnSelectedImageAnchor.Get()->AnchoredPosition());
}

// Walks one button through badge, message, selection and highlight in turn; each step relies on
// the state left by the one before.
TEST_F(TabBarViewTest, TheBadgeWaitsBehindANotificationAndTheNotificationBehindTheSelection) {
  MainHubTabBarItemView* tab = Add("shop");
  tab->ActivateBadge("3", BadgeType::Red);
  EXPECT_TRUE(Shown(tab->imageBadge));
  EXPECT_EQ(tab->textBadge.Get()->GetText(), "3");
  EXPECT_EQ(tab->imageBadge.Get()->GetSprite(), tab->imageBadgeRed);

  tab->ActivateMessage("New!");
  EXPECT_FALSE(Shown(tab->imageBadge)) << "the notification covers the badge";
  EXPECT_TRUE(Shown(tab->notificationBackground.Get()));
  EXPECT_TRUE(Shown(tab->notificationFade));
  EXPECT_TRUE(Shown(tab->imageMsg));
  EXPECT_EQ(tab->textMsg.Get()->GetText(), "New!");
  EXPECT_EQ(tab->imageIcon.Get()->Color(), MainHubTabBarItemView::HIGHLIGHTED_COLOR);
  // Changes the hidden badge from red to green; the sprite check after DeactivateMessage shows
  // that the update was kept.
  tab->ActivateBadge("4", BadgeType::Green);
  EXPECT_FALSE(Shown(tab->imageBadge)) << "a badge set under a notification waits";

  bar->SelectTab(0);
  EXPECT_FALSE(Shown(tab->notificationBackground.Get())) << "selected: the notification is set but not shown";
  EXPECT_FALSE(Shown(tab->imageMsg));
  // Only the display went away; the stored type is what brings the message back on deselection.
  EXPECT_EQ(tab->GetNotificationType(), NotificationType::Message);
  bar->DeselectTab(0);
  EXPECT_TRUE(Shown(tab->notificationBackground.Get())) << "deselecting shows it again";
  EXPECT_EQ(tab->imageIcon.Get()->Color(), MainHubTabBarItemView::HIGHLIGHTED_COLOR);

  tab->DeactivateMessage();
  EXPECT_TRUE(Shown(tab->imageBadge)) << "the pending badge returns";
  EXPECT_EQ(tab->imageBadge.Get()->GetSprite(), tab->imageBadgeGreen);
  EXPECT_FALSE(Shown(tab->notificationBackground.Get()));
  EXPECT_FALSE(Shown(tab->notificationFade));
  // The tab is unselected when the message ends, so the icon leaves the highlight colour for the
  // unselected one.
  EXPECT_EQ(tab->imageIcon.Get()->Color(), MainHubTabBarItemView::UNSELECTED_COLOR);

  bar->SelectTab(0);
  // Set while the tab is selected, so only the type is stored until DeselectTab shows it.
  tab->ActivateHighlight();
  EXPECT_FALSE(Shown(tab->notificationBackground.Get())) << "a highlight on the selected tab waits too";
  bar->DeselectTab(0);
  EXPECT_TRUE(Shown(tab->notificationBackground.Get()));
  EXPECT_FALSE(Shown(tab->imageMsg)) << "a bare highlight has no message";
  // The badge is dropped while the highlight still hides it, so ending the highlight has nothing
  // to bring back.
  tab->DeactivateBadge();
  tab->DeactivateMessage();
  EXPECT_FALSE(Shown(tab->imageBadge));
}

// The second Setup must replace the first callback. If it added one instead, "home" would be
// recorded again on the later clicks.
TEST_F(TabBarViewTest, AClickRunsTheActionOfTheLastSetUpOnce) {
  MainHubTabBarItemView* tab = Add("home");
  tab->buttonClick.Get()->Press();
  tab->Setup(texts, std::nullopt, "home", [this] { clicks.push_back("again"); });
  tab->buttonClick.Get()->Press();
  // ForceClick runs the same callback as a press, which accounts for the second "again".
  tab->ForceClick();
  EXPECT_THAT(clicks, ElementsAre("home", "again", "again"));
}

// Drives a button with none of its pieces through the badge, message and selection paths; the test
// passes only if each one skips what is absent.
TEST_F(TabBarViewTest, AButtonLackingPiecesLogsThemAndSkipsThem) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  // Installed before the button is added, because Setup does the logging.
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  // Just the view on a bare object, so every piece it looks up is null.
  world.RegisterTemplate("testing.BareTab", [](engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<MainHubTabBarItemView>();
  });
  bar->tabTemplate = "testing.BareTab";
  MainHubTabBarItemView* tab = Add("bare");
  bar->SelectTab(0);
  tab->ActivateBadge("1", BadgeType::Green);
  tab->ActivateMessage("hi");
  bar->DeselectTab(0);
  tab->DeactivateMessage();
  Seconds(0.5f);
  // Comes before the assertions: a failing ASSERT_EQ leaves the test at once and would skip it,
  // keeping the recording logger installed for later tests.
  core::Logger::Install(nullptr);
  // One line for all the pieces, and none from the calls that followed.
  ASSERT_EQ(sink->Lines().size(), 1u);
  // labelName is checked first and layoutElement last, so finding both covers the two ends of the
  // list.
  EXPECT_THAT(sink->Lines()[0], HasSubstr("labelName"));
  EXPECT_THAT(sink->Lines()[0], HasSubstr("layoutElement"));
}

TEST_F(TabBarViewTest, ABadTemplateOrIndexThrowsAddingNothing) {
  // This name is never registered, so AddTab throws before building anything.
  bar->tabTemplate = "testing.Missing";
  EXPECT_THROW(Add("x"), std::invalid_argument);
  // This template does build an object, so AddTab fails later, after looking for the view.
  world.RegisterTemplate("testing.NoView", [](engine::GameObject& root) { root.AddComponent<ui::RectTransform>(); });
  bar->tabTemplate = "testing.NoView";
  EXPECT_THROW(Add("x"), std::invalid_argument);
  EXPECT_EQ(bar->TabCount(), 0);
  EXPECT_THROW(bar->SelectTab(0), std::out_of_range);
  EXPECT_THROW(bar->GetItemViewAtIndex(-1), std::out_of_range);
  // Without the empty case the formula would give 1000 / 0.75, about 1333.
  EXPECT_EQ(bar->GetTabSize(), 0.0f);
}

TEST_F(TabBarViewTest, DisplayHubShowsOrHidesThePanel) {
  bar->DisplayHub(false);
  EXPECT_FALSE(bar->rootPanel.Get()->GetGameObject().ActiveSelf());
  bar->DisplayHub(true);
  EXPECT_TRUE(bar->rootPanel.Get()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace main_hub
