// The rating prompt on the screen bench: the stars' selection and fade-in, the submit that is live only with a
// star, the five-star and the comment paths with their fades and the closing delay driven by the frame loop.

#include "ui/screens/social/rating_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

// Presents the popup on a host and records each action it runs in `calls`, so the tests can check
// which ran and in what order.
class RatingTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  RatingTest() {
    RegisterViewBuilders(bench.World());
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    popup = std::make_shared<RatingViewController>(bench.World(), bench.Builder(kRatingViewTemplate));
    popup->Setup([this] { calls.push_back("close"); }, [this] { calls.push_back("five stars"); });
    host->PresentViewController(popup);
    // This frame already advances the first star's fade, whose delay is 0.
    bench.RunFrames(1);
  }
  RatingStarPanel& Panel() { return *bench.Driver().Get<RatingStarPanel>("RatingStars"); }
  // Star names count from 1, while the panel's cells count from 0.
  RatingStarCell& Star(int i) { return *bench.Driver().Get<RatingStarCell>("RatingStar" + std::to_string(i)); }
  ui::CanvasGroup& Layout(const char* name) { return *bench.Driver().Get<ui::CanvasGroup>(name); }
  bool SubmitLive() { return bench.Driver().Get<framework::widgets::AnimatedButton>("RatingSubmit")->IsInteractable(); }
  std::string Selection() {
    std::string stars;
    for (int i = 1; i <= kRatingStars; ++i) stars += Star(i).IsSelected() ? '*' : '.';
    return stars;
  }

  // Declared first and so destroyed last: the host and the popup are built in its world.
  testing_screens::ScreenBench bench;
  std::shared_ptr<Host> host;
  std::shared_ptr<RatingViewController> popup;
  std::vector<std::string> calls;
};

TEST_F(RatingTest, StarsFadeInOneAfterAnother) {
  // One frame in: only the first star has started.
  EXPECT_GT(Star(1).Alpha(), 0.0f);
  EXPECT_EQ(Star(2).Alpha(), 0.0f);
  // Four steps of 0.16 s make the fifth star's delay of 0.64 s, so its fade has only just begun;
  // an alpha of 0.1 would take 0.055 s.
  bench.RunSeconds(0.16f * 4);
  EXPECT_GT(Star(5).Alpha(), 0.0f);
  EXPECT_LT(Star(5).Alpha(), 0.1f);
  EXPECT_LT(Star(4).Alpha(), Star(3).Alpha());
  // One whole fade more completes the fifth star, the last to start.
  bench.RunSeconds(0.55f);
  for (int i = 1; i <= kRatingStars; ++i) EXPECT_FLOAT_EQ(Star(i).Alpha(), 1.0f) << i;
  // The look follows the selection, the alpha the fade.
  auto* icon = bench.Driver().Get<ui::Image>("RatingStar2");
  EXPECT_EQ(icon->Color().r, kRatingStarDeselectedColor.r);
  ASSERT_TRUE(bench.Tap("RatingStar2"));
  EXPECT_EQ(icon->Color().r, kRatingStarSelectedColor.r);
  EXPECT_FLOAT_EQ(icon->Color().a, 1.0f);
}

TEST_F(RatingTest, TheSelectionIsAlwaysTheFirstStarsAndTheFirstTapHasItsOwnAction) {
  int firstTaps = 0;
  // Replaces the null action the view passed. Setting up with 0 stars must not run the new one,
  // which the final count of 1 confirms.
  Panel().Setup(0, [&] { ++firstTaps; });
  EXPECT_FALSE(SubmitLive());
  // The middle tap lowers the count, showing that stars above the tapped one are cleared.
  for (const auto& [tap, selection] :
       std::vector<std::pair<int, std::string>>{{4, "****."}, {2, "**..."}, {5, "*****"}}) {
    ASSERT_TRUE(bench.Tap("RatingStar" + std::to_string(tap)));
    EXPECT_EQ(Selection(), selection) << tap;
  }
  EXPECT_EQ(firstTaps, 1);
  EXPECT_EQ(Panel().NTotalCells(), kRatingStars);
  try {
    // One above the row's size throws before anything is stored, so the count is still 5 below.
    Panel().SetNSelectedCells(kRatingStars + 1);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Number of new selected cells value is greater than content's size.");
  }
  EXPECT_EQ(Panel().NSelectedCells(), kRatingStars);
}

TEST_F(RatingTest, FiveStarsHandOverWithoutTheCommentPage) {
  ASSERT_TRUE(bench.Tap("RatingStar5"));
  // The submit button follows the count only in the view's update, so a frame has to pass after
  // the tap.
  bench.RunFrames(1);
  EXPECT_TRUE(SubmitLive());
  ASSERT_TRUE(bench.Tap("RatingSubmit"));
  // Longer than the 0.675 s a page change takes, so a comment page wrongly started would be
  // showing by now.
  bench.RunSeconds(1.0f);
  EXPECT_THAT(calls, ::testing::ElementsAre("five stars"));
  EXPECT_FALSE(bench.IsVisible("RatingCommentLayout"));
}

TEST_F(RatingTest, FewerStarsLeadToTheCommentAndThanksPagesThenCloseASecondAfterThanksShows) {
  bench.RunFrames(1);
  EXPECT_FALSE(SubmitLive());
  // Four is the highest count that still takes the comment path.
  ASSERT_TRUE(bench.Tap("RatingStar4"));
  bench.RunFrames(1);
  ASSERT_TRUE(bench.Tap("RatingSubmit"));
  // The stars fade out over 0.45 s; the comment page starts half a fade later.
  bench.RunSeconds(0.2f);
  EXPECT_TRUE(Layout("RatingCommentLayout").GetGameObject().ActiveSelf());
  EXPECT_EQ(Layout("RatingCommentLayout").Alpha(), 0.0f);
  EXPECT_LT(Layout("RatingStarsLayout").Alpha(), 1.0f);
  // Now 0.75 s after the tap, past the 0.675 s at which both fades are done.
  bench.RunSeconds(0.55f);
  EXPECT_FALSE(bench.IsVisible("RatingStarsLayout"));
  EXPECT_FLOAT_EQ(Layout("RatingCommentLayout").Alpha(), 1.0f);
  EXPECT_FALSE(bench.IsVisible("RatingThanksLayout"));

  ASSERT_TRUE(bench.Tap("RatingSubmitComment"));
  // Falls between 0.675 s, when the thanks page is fully shown, and 1.675 s, when the close action
  // is due. The further 0.15 s below brings the total to 1.75 s.
  bench.RunSeconds(1.6f);
  EXPECT_TRUE(bench.IsVisible("RatingThanksLayout"));
  EXPECT_FLOAT_EQ(Layout("RatingThanksLayout").Alpha(), 1.0f);
  EXPECT_TRUE(calls.empty()) << "0.225 s + 0.45 s of fade, then 1 s";
  bench.RunSeconds(0.15f);
  EXPECT_THAT(calls, ::testing::ElementsAre("close"));
}

TEST_F(RatingTest, TheCloseButtonAndTheBackKeyClose) {
  ASSERT_TRUE(bench.Tap("RatingClose"));
  // The tap only ran the recorded close action, which dismisses nothing here, so the popup is
  // still there to take the back key.
  popup->Back();
  EXPECT_THAT(calls, ::testing::ElementsAre("close", "close"));
}

TEST(RatingText, ValidateStringRemovesEmoji) {
  // Only the emoji and its skin-tone modifier go. The spaces on both sides stay, hence the double
  // space.
  EXPECT_EQ(RatingView::ValidateString("Great 👍🏽 game ⚽!"), "Great  game !");
}

}  // namespace
}  // namespace social
