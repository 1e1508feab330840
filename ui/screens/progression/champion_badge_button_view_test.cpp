// The home screen's champion-badge button: the balloon and bar of each
// state, the countdown once a second turning into the last-chance text at
// the expiry, and the press.

#include "ui/screens/progression/champion_badge_button_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "metagame/models/clock_test_support.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/screens/screen_bench.h"
#include "testing/shop/recording_piggy_bank_widgets.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/progression/champion_badge_view_templates.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {
namespace {

// Builds the button from its real template under a presented host window, but swaps in a recording
// bar and a clock moved by hand, so that the tests can read what was drawn and choose the time.
class ChampionBadgeButtonTest : public ::testing::Test {
 protected:
  ChampionBadgeButtonTest() {
    RegisterViewBuilders(bench.World());
    bench.Wireframe().ShowOnWindow(*host);
    // Must come before the button is instantiated, because the host view's object is its parent.
    host->PresentImplementation();
    engine::GameObject* root =
        bench.World().Instantiate(kChampionBadgeButtonViewBuilder, &host->View()->GetGameObject());
    button = root->GetComponent<ChampionBadgeButtonView>();
    bar = root->AddComponent<testing_shop::RecordingPiggyBankProgressBar>();
    // Replaces the template's bar, so that DrawBar hands its fraction and fill to the recorder.
    button->_progressBar = bar;
    button->texts = &texts;
    // The two fills start with different colours (10 and 30), which lets FillStart tell which of
    // them was drawn.
    button->_progressBarFill = shared::TwoColors({10, 10, 10, 255}, {20, 20, 20, 255});
    button->_progressBarFillBeyondMinimum = shared::TwoColors({30, 30, 30, 255}, {40, 40, 40, 255});
    art->nameKey = "badge_level_1";
  }
  // The maximum is fixed at 10, so 5 gems mean a fraction of 0.5.
  void SetupBase(int gems) {
    button->SetupBase(gems, 10, art, std::nullopt, std::nullopt, std::nullopt, clock, [this] { ++opened; });
  }
  // Reads the recorded bar, so a setup that draws the bar has to run first.
  engine::Color FillStart() const { return bar->bare->fill.ColorKeys().front().color; }

  // Declared before the host, whose initializer already needs the bench's world.
  testing_screens::ScreenBench bench;
  std::shared_ptr<framework::EmptyViewController<framework::MainCanvasView>> host =
      std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(bench.World(),
                                                                                  shared::kWindowViewBuilder);
  testing_support::ArgumentLocalization texts;
  metagame::testing::ManualClock clock{1000};
  std::shared_ptr<assets::ChampionBadgeAssets> art = std::make_shared<assets::ChampionBadgeAssets>();
  ChampionBadgeButtonView* button = nullptr;
  testing_shop::RecordingPiggyBankProgressBar* bar = nullptr;
  int opened = 0;
};

TEST_F(ChampionBadgeButtonTest, BelowTheMinimumItKeepsThePlainFillAndShowsNoGetNowNorTimer) {
  SetupBase(0);
  EXPECT_EQ(bench.TextOf("HomeBadgeBalloonText"), "0");
  EXPECT_TRUE(bench.IsVisible("HomeBadgeBalloonGem"));
  EXPECT_FLOAT_EQ(bar->bare->fraction, 0.0f);
  EXPECT_EQ(FillStart(), button->_progressBarFill.ColorKeys().front().color);
  EXPECT_FALSE(bench.IsVisible("HomeBadgeGetNow"));
  EXPECT_FALSE(bench.IsVisible("HomeBadgeTimer"));
  ASSERT_TRUE(bench.Tap("HomeBadgeButton"));
  EXPECT_EQ(opened, 1);
}

TEST_F(ChampionBadgeButtonTest, ABadgeJustUnlockedShowsNewEvenWithGemsAboveTheMinimum) {
  SetupBase(5);
  button->SetupNew();
  EXPECT_EQ(bench.TextOf("HomeBadgeBalloonText"), economy::Localized(bench.World(), "new_label"));
  EXPECT_FALSE(bench.IsVisible("HomeBadgeBalloonGem"));
  EXPECT_FALSE(bench.IsVisible("HomeBadgeGetNow"));
  // SetupNew doesn't touch the bar, so the 5 of 10 from SetupBase still stand.
  EXPECT_FLOAT_EQ(bar->bare->fraction, 0.5f);
}

TEST_F(ChampionBadgeButtonTest, AFullBadgeCountsDownOnceASecondAndThenShowsTheLastChance) {
  SetupBase(10);
  // The clock stands at 1000, so 2 seconds remain.
  button->SetupWithTimer(1002);
  EXPECT_TRUE(bench.IsVisible("HomeBadgeTimer"));
  EXPECT_TRUE(bench.IsVisible("HomeBadgeGetNow"));
  EXPECT_EQ(FillStart(), button->_progressBarFillBeyondMinimum.ColorKeys().front().color);
  const std::string twoSeconds = bench.TextOf("HomeBadgeTimerText");
  // The clock and the frames move separately: the clock decides what remains, the frames decide
  // when the text is refreshed. Here 1 second remains, but only half a second of frames has run,
  // so the old text stays.
  clock.Advance(1);
  bench.RunSeconds(0.5f);
  EXPECT_EQ(bench.TextOf("HomeBadgeTimerText"), twoSeconds);  // not a second yet
  // Together 1.05 seconds of frames have now run, which passes kTickSeconds and refreshes the
  // text.
  bench.RunSeconds(0.55f);
  EXPECT_NE(bench.TextOf("HomeBadgeTimerText"), twoSeconds);
  // The clock reaches 1002, so the next refresh finds 0 seconds left.
  clock.Advance(1);
  bench.RunSeconds(1.05f);
  // The test's texts give back the key itself here, so the key is what the label shows.
  EXPECT_EQ(bench.TextOf("HomeBadgeTimerText"), "champion_badge_popup_title_lastchance");
}

}  // namespace
}  // namespace progression
