// The free-bag widget on the screen bench with a manual clock: the count of
// openable bags read from the two unlock times, the lit icons and looks by
// count, and the bounces started, staggered and stopped by the change of
// count.

#include "ui/screens/main_hub/free_bag_view.h"

#include <gtest/gtest.h>

#include "metagame/models/clock_test_support.h"
#include "metagame/models/metagame_utils.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/home_widget_templates.h"

namespace main_hub {
namespace {

constexpr int64_t kNow = 1'800'000'000;

class FreeBagViewTest : public ::testing::Test {
 protected:
  FreeBagViewTest() {
    RegisterHomeWidgetBuilders(bench.World());
    view = testing_main_hub::InstantiateOnTestCanvas(bench.World(), kFreeBagViewBuilder)->GetComponent<FreeBagView>();
    view->texts = &texts;
  }
  void Setup(int64_t next, int64_t farthest) {
    view->Setup(
        kNow + next, kNow + farthest, [this] { ++taps; }, clock);
  }
  float RightY() const { return view->_imageRightBag.Get()->AnchoredPosition().y; }
  float LeftY() const { return view->_imageLeftBag.Get()->AnchoredPosition().y; }
  bool Lit(const char* icon) const {
    return bench.IsVisible(std::string(icon) + "On") && !bench.IsVisible(std::string(icon) + "Off");
  }

  testing_screens::ScreenBench bench;
  testing_support::ArgumentLocalization texts;
  metagame::testing::ManualClock clock{kNow};
  FreeBagView* view = nullptr;
  int taps = 0;
};

TEST_F(FreeBagViewTest, TheCountOfOpenableBagsPicksTheLookAndTheLitIcons) {
  Setup(600, 1200);
  EXPECT_EQ(view->CurrentAmount(), 0);
  EXPECT_TRUE(bench.IsVisible("FreeBagEmptyBg"));
  EXPECT_TRUE(bench.IsVisible("FreeBagTimeLeft"));
  EXPECT_FALSE(bench.IsVisible("FreeBagOpenBg"));
  EXPECT_EQ(bench.TextOf("FreeBagTimeToNext"), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 600));
  EXPECT_FALSE(Lit("FreeBagLeft"));
  EXPECT_FALSE(Lit("FreeBagRight"));

  clock.Advance(600);
  bench.RunFrames(1);
  EXPECT_EQ(view->CurrentAmount(), 1);
  EXPECT_TRUE(bench.IsVisible("FreeBagOpenBg"));
  EXPECT_TRUE(bench.IsVisible("FreeBagOpenLabel"));
  EXPECT_FALSE(bench.IsVisible("FreeBagEmptyBg"));
  EXPECT_FALSE(Lit("FreeBagLeft"));
  EXPECT_TRUE(Lit("FreeBagRight"));

  clock.Advance(600);
  bench.RunFrames(1);
  EXPECT_EQ(view->CurrentAmount(), 2);
  EXPECT_TRUE(Lit("FreeBagLeft"));
  EXPECT_TRUE(Lit("FreeBagRight"));

  bench.Tap("FreeBagCaption");
  EXPECT_EQ(taps, 1);
}

TEST_F(FreeBagViewTest, BothBagsBounceTheLeftHalfASecondLaterAndATakenBagSettlesAtRest) {
  Setup(-10, -5);
  EXPECT_TRUE(view->RightBouncing());
  EXPECT_TRUE(view->LeftBouncing());
  // Right: 0.8 s still, then 0.1 s up; left: the same from 1.3 s.
  bench.RunSeconds(FreeBagView::kRightLeadSeconds + FreeBagView::kRiseSeconds);
  EXPECT_GT(RightY(), 8.0f);
  EXPECT_FLOAT_EQ(LeftY(), 0.0f);
  bench.RunSeconds(FreeBagView::kLeftLeadSeconds - FreeBagView::kRightLeadSeconds);
  EXPECT_GT(LeftY(), 8.0f);
  EXPECT_LT(RightY(), 1.0f);

  // One bag taken: the left icon stops at its resting height, the right goes on.
  bench.RunSeconds(0.05f);
  ASSERT_GT(LeftY(), 0.5f);
  Setup(-10, 3600);
  EXPECT_FALSE(view->LeftBouncing());
  EXPECT_FLOAT_EQ(LeftY(), 0.0f);
  EXPECT_TRUE(view->RightBouncing());
  bench.RunSeconds(3.0f);
  EXPECT_FLOAT_EQ(LeftY(), 0.0f);

  // None left: the right icon stops and settles too.
  bench.RunSeconds(1.6f);
  ASSERT_GT(RightY(), 0.5f);
  Setup(3600, 7200);
  EXPECT_FALSE(view->RightBouncing());
  EXPECT_FLOAT_EQ(RightY(), 0.0f);
}

}  // namespace
}  // namespace main_hub
