// The champion-badge panel of the end-of-match view, as its template builds it: the bar and checkpoint set-up, the
// earned count's room, and the bar animation (fill, count in tenths with its ticks, the overflow and ready blends).

#include "ui/screens/match_flow/end_match_champion_badge_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/end_match_view.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"

namespace match_flow {
namespace {

// Takes the champion-badge panel out of an end-of-match view built from its template and checks
// what it shows before, during and after the bar animation. Setup puts the panel in a starting
// state and Play runs the animation frame by frame, sampling the count label and the bar as it
// goes. The tests then compare these samples, and the panel's colours and positions, with its own
// gradients and with the template's places. The samples and the tick count add up over the whole
// test, so a test that reads them plays once.
class ChampionBadgePanelTest : public ::testing::Test {
 protected:
  ChampionBadgePanelTest() {
    RegisterViewBuilders(bench.World());
    view = bench.World().Instantiate<EndMatchView>(kEndMatchViewBuilder);
    panel = view->_endMatchChampionBadgeView.Get();
    panel->texts = &texts;
    art.nameKey = "badge_gold";
    bench.RunFrames(1);
  }

  // The panel set up for a match that earned `earned`, its count first showing the match score.
  void Setup(int32_t start, int32_t min, int32_t max, int32_t earned) {
    // The bar starts from `start` alone. The earned gems only set how far Play moves it, so 30 of
    // 100 with 10 earned first shows 0.3.
    panel->SetupChampionBadge(art, std::nullopt, std::nullopt, start, min, max);
    panel->SetupScore("3");
    panel->SetupEarnedGems(earned);
  }
  // Plays the bar over 1 s, noting each count shown and each tick.
  void Play() {
    panel->PlayProgressBarAnimation(1.0f, [this] { ++ticks; });
    // The tests read the last sample as the finished state, so the loop has to outlast the
    // one-second animation.
    for (int frame = 0; frame < 70; ++frame) {
      bench.RunFrames(1);
      const std::string shown = bench.TextOf("ChampionBadgeEarned");
      // Only a change is noted, so a count that stays for several frames appears once.
      if (counts.empty() || counts.back() != shown) counts.push_back(shown);
      bars.push_back(panel->NormalizedValue());
    }
  }
  float BarWidth() { return ui::RectTransform::Of(panel->_progressBar.Get()->GetGameObject())->SizeDelta().x; }
  engine::Color32 FillStart() { return panel->_progressBarGradient.Get()->StartColor; }
  // The gradient key is converted to Color32 because the painted colours are held in that form,
  // and both sides must be rounded alike to compare equal.
  engine::Color32 Key(const engine::Gradient& gradient, size_t index) {
    return engine::Color32::From(gradient.ColorKeys()[index].color);
  }
  float X(engine::GameObject& object) { return ui::RectTransform::Of(object)->AnchoredPosition().x; }

  testing_screens::ScreenBench bench;
  ::testing_support::ArgumentLocalization texts;
  assets::ChampionBadgeAssets art;
  EndMatchView* view = nullptr;
  EndMatchChampionBadgeView* panel = nullptr;
  int ticks = 0;
  std::vector<std::string> counts;
  std::vector<float> bars;
};

TEST_F(ChampionBadgePanelTest, SetUpPlacesTheCheckpointAndPaintsTheLookOfTheGemsHeld) {
  // Read before the first set-up, because each set-up moves the checkpoint.
  const float checkPointX = X(panel->_progressBarCheckPoint.Get()->GetGameObject());
  struct Case {
    int32_t start;
    const engine::Gradient* fill;
  };
  // With a minimum of 50 and a maximum of 100, 30 is below the checkpoint, 60 is past it and 100
  // is full, which gives one case for each look.
  for (const Case& c : {Case{30, &panel->_progressBarNormalGradient}, Case{60, &panel->_progressBarReadyGradient},
                        Case{100, &panel->_progressBarOverflowGradient}}) {
    Setup(c.start, 50, 100, 10);
    EXPECT_FLOAT_EQ(panel->NormalizedValue(), c.start / 100.0f) << c.start;
    EXPECT_FLOAT_EQ(BarWidth(), kEndMatchProgressBarSize.x * c.start / 100.0f) << c.start;
    EXPECT_EQ(FillStart(), Key(*c.fill, 0)) << c.start;
    EXPECT_EQ(panel->_progressBarGradient.Get()->EndColor, Key(*c.fill, 1)) << c.start;
    // The checkpoint sits at min / max = 50 / 100, half the bar's width from where the template
    // put it. Adding the offset to the current place instead would fail from the second case on.
    EXPECT_FLOAT_EQ(X(panel->_progressBarCheckPoint.Get()->GetGameObject()),
                    checkPointX + kEndMatchProgressBarSize.x * 0.5f)
        << "from the template's place, every time";
  }
  EXPECT_EQ(panel->_checkPointGradient.Get()->StartColor, Key(panel->_progressBarBackgroundOutlineReadyGradient, 0))
      << "the checkpoint takes the outline's colours";
  EXPECT_EQ(bench.TextOf("ChampionBadgeBonus"), "champion_badge_bonus(BADGE_GOLD)");
}

TEST_F(ChampionBadgePanelTest, TheBarCrossingTheCheckpointFillsCountsInTenthsAndTurnsReady) {
  Setup(30, 50, 100, 30);
  Play();
  // 30 gems in tenths make steps of 3. The first sample is already "0", so the score "3" put there
  // by Setup is gone after one frame.
  EXPECT_EQ(counts, (std::vector<std::string>{"0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "30"}));
  // Ten steps from 0 to 30 and the change from the score to "0" make 11.
  EXPECT_EQ(ticks, 11) << "one tick per change, the score shown first included";
  // The bar runs from 30 / 100 to (30 + 30) / 100, and its first frame covers less than 0.03 of
  // that.
  EXPECT_GE(bars.front(), 0.3f);
  EXPECT_LT(bars.front(), 0.33f);
  EXPECT_FLOAT_EQ(bars.back(), 0.6f);
  EXPECT_EQ(FillStart(), Key(panel->_progressBarReadyGradient, 0));
  EXPECT_EQ(panel->_progressRectBackgroundGradient.Get()->EndColor, Key(panel->_progressBarBackgroundReadyGradient, 1));
}

TEST_F(ChampionBadgePanelTest, TheColoursBlendOnlyOnACrossingBeyondTheMargin) {
  struct Case {
    const char* name;
    int32_t start, min, max, earned;
    bool blends;
  };
  // 40 + 5 stays short of 50. 495 + 100 passes 500 but starts only 5 gems before it, so the look
  // stays normal. 40 + 20 crosses from far enough away to blend.
  for (const Case& c :
       {Case{"below the checkpoint", 40, 50, 100, 5, false},
        Case{"starting within the margin", 495, 500, 1000, 100, false}, Case{"crossing", 40, 50, 100, 20, true}}) {
    Setup(c.start, c.min, c.max, c.earned);
    EXPECT_EQ(panel->PlayProgressBarColorTransition(), c.blends) << c.name;
    Play();
    const engine::Gradient& expected = c.blends ? panel->_progressBarReadyGradient : panel->_progressBarNormalGradient;
    EXPECT_EQ(FillStart(), Key(expected, 0)) << c.name;
  }
}

TEST_F(ChampionBadgePanelTest, ABadgeFullBeforeTheMatchStaysFullAndTurnsTheCountToOverflow) {
  Setup(100, 50, 100, 10);
  Play();
  // 100 + 10 would be 1.1 of the maximum, but every sample stays at 1.
  for (float bar : bars) EXPECT_FLOAT_EQ(bar, 1.0f);
  EXPECT_EQ(bench.Driver().Get<ui::Text>("ChampionBadgeEarned")->Color(), panel->_pointsTextOverflowColor);
  EXPECT_EQ(bench.Driver().Get<ui::Text>("ChampionBadgePlus")->Color(), panel->_pointsTextOverflowColor);
}

TEST_F(ChampionBadgePanelTest, TheEarnedDigitsPartThePlusSignAndTheGemIcon) {
  engine::GameObject& plus = panel->_plusText.Get()->GetGameObject();
  engine::GameObject& gem = *panel->_gemIcon.Get();
  const float plusX = X(plus);
  const float gemX = X(gem);
  // The room is 40 for each digit: one digit moves the two by 40, three digits by 120. Both passes
  // compare with the places read at the start, so the second shift must replace the first and not
  // add to it.
  for (const auto& [earned, room] : std::vector<std::pair<int32_t, float>>{{7, 40.0f}, {123, 120.0f}}) {
    panel->SetupEarnedGems(earned);
    EXPECT_FLOAT_EQ(X(plus), plusX - room) << earned;
    EXPECT_FLOAT_EQ(X(gem), gemX + room) << earned;
  }
}

TEST_F(ChampionBadgePanelTest, SettingUpAgainKeepsTheTemplatesFullWidth) {
  Setup(30, 50, 100, 10);
  // The first set-up has already narrowed the bar to 30%. If the second took that as the full
  // width, the final 10 / 100 would come out as 3% of the template's width.
  Setup(0, 50, 100, 10);
  Play();
  EXPECT_FLOAT_EQ(BarWidth(), kEndMatchProgressBarSize.x * 0.1f);
}

TEST_F(ChampionBadgePanelTest, ABadgeWithoutAMaximumHidesTheBarAndNeverAnimates) {
  // A maximum of 0 leaves no fraction to show, so the bar and the checkpoint are hidden, and Play
  // leaves the score in the count label without a tick.
  Setup(0, 0, 0, 10);
  EXPECT_FALSE(bench.IsVisible("ChampionBadgeBar"));
  EXPECT_FALSE(bench.IsVisible("ChampionBadgeCheckPoint"));
  Play();
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(counts, (std::vector<std::string>{"3"}));
}

}  // namespace
}  // namespace match_flow
