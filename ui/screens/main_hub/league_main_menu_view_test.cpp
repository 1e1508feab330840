// The league badge, the free-video buttons and the inbox button on the
// screen bench: the badge's look per league type, the titles, and taps
// reaching the stored actions.

#include "ui/screens/main_hub/league_main_menu_view.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/free_video_button_view.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/shared/league_utils.h"

namespace main_hub {
namespace {

// Builds home widgets by builder name on the bench. The builders are registered in the constructor
// because Build can only instantiate what the world already knows, and taps counts every action
// run within one test.
class HomeBadgesTest : public ::testing::Test {
 protected:
  HomeBadgesTest() { RegisterHomeWidgetBuilders(bench.World()); }
  template <typename T>
  T* Build(const char* builder) {
    return testing_main_hub::InstantiateOnTestCanvas(bench.World(), builder)->GetComponent<T>();
  }

  testing_screens::ScreenBench bench;
  testing_support::ArgumentLocalization texts;
  int taps = 0;
};

TEST_F(HomeBadgesTest, TheLeagueBadgeTakesItsLookFromTheLeagueType) {
  struct Case {
    const char* type;
    const char* background;
    float iconY;
    float scale;
  };
  // The last row is a type outside the table. It shares the beginner background but has scale 1.0
  // instead of 1.2, which tells the fallback apart from the beginner row.
  const Case cases[] = {
      {"beginner", "leagueMenuBGBeginner", 0.0f, 1.2f}, {"rookie2", "leagueMenuBGRookie", 0.0f, 1.2f},
      {"junior3", "leagueMenuBGJunior", 6.0f, 1.0f},    {"challenger1", "leagueMenuBGChallenger", 3.0f, 0.98f},
      {"master2", "leagueMenuBGMaster", 0.0f, 0.9f},    {"grandSlam", "leagueMenuBGGrandSlam", 1.0f, 1.0f},
      {"master3", "leagueMenuBGBeginner", 0.0f, 1.0f},
  };
  auto* badge = Build<LeagueMainMenuView>(kLeagueMainMenuViewBuilder);
  ui::Image* icon = badge->_imgIcon.Get();
  // A depth scale unlike any x and y scale in the table shows that Setup leaves z alone.
  icon->GetTransform().SetLocalScale({1.0f, 1.0f, 0.5f});
  // Read before the first Setup, so the loop proves that x survives every league change.
  const float iconX = ui::RectTransform::Of(icon->GetGameObject())->AnchoredPosition().x;
  // One badge goes through all the cases, so a value left over from the previous league would
  // fail: junior3 sets the height to 6, and challenger1 must bring it to 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    badge->Setup(
        texts, metagame::PlayerLeagueInfo("L1", c.type, std::string("league_") + c.type, 0), [this] { ++taps; },
        [](const std::string& name) { return engine::Sprite::Named(name); });
    EXPECT_EQ(badge->_backgroundImage.Get()->GetSprite()->name, c.background);
    EXPECT_EQ(icon->GetSprite()->name, shared::LeagueUtils::GetLeagueSpriteName(c.type));
    EXPECT_EQ(ui::RectTransform::Of(icon->GetGameObject())->AnchoredPosition(), (engine::Vector2{iconX, c.iconY}));
    EXPECT_EQ(icon->GetTransform().LocalScale(), (engine::Vector3{c.scale, c.scale, 0.5f}));
  }
  // The null lookup makes an empty std::function, which would throw if Setup called it. The
  // lower-case name key must come out upper-cased.
  badge->Setup(
      texts, metagame::PlayerLeagueInfo("L1", "junior1", "league_junior", 0), [this] { ++taps; }, nullptr);
  EXPECT_EQ(bench.TextOf("LeagueName"), "LEAGUE_JUNIOR");
  bench.Tap("LeagueName");
  // One tap gives one count even after eight Setup calls, because each call replaces the stored
  // action instead of adding to it.
  EXPECT_EQ(taps, 1);
}

TEST_F(HomeBadgesTest, TheFreeVideoButtonsShowTheirTitlesWithThirtyAndFiftySixAndRunTheirActions) {
  // The controller type appears in no parameter, so it cannot be deduced and the calls below name
  // it through operator().
  const auto check = [this]<typename Controller>(const char* view_template, const std::string& title) {
    SCOPED_TRACE(view_template);
    auto controller = std::make_shared<Controller>(bench.World(), bench.Builder(view_template), texts);
    controller->Setup([this] { ++taps; });
    EXPECT_EQ(controller->TView()->_title.Get()->GetText(), title);
    // The counter carries over from one controller to the next, so the check compares with the
    // value just before the click: 0 to 1 for coins, then 1 to 2 for strings.
    const int before = taps;
    controller->TView()->Clicked();
    EXPECT_EQ(taps, before + 1);
    controller->Destroy();
  };
  check.operator()<FreeCoinsButtonViewController>(kFreeCoinsButtonViewTemplate, "free_coins_main_menu_label(30,56)");
  check.operator()<FreeStringsButtonViewController>(kFreeStringsButtonViewTemplate,
                                                    "free_strings_main_menu_label(30,56)");

  auto* inbox = Build<InboxButtonMainMenuView>(kInboxButtonMainMenuViewBuilder);
  inbox->OnClick();  // no action yet: nothing
  inbox->Setup([this] { ++taps; });
  bench.Driver().Tap(inbox->GetGameObject());
  // Coins, strings and the inbox tap give one each. The OnClick before Setup adds nothing,
  // otherwise this would be 4.
  EXPECT_EQ(taps, 3);
}

}  // namespace
}  // namespace main_hub
