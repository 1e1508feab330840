// The coach message on the screen bench: the reveal's times with the
// tap-to-continue marker after it, the two-stage tap (complete, then the
// click action, by default OnDismiss), the back key ignored, and the time
// on screen counted in scaled game time while the view is active.

#include "ui/screens/onboarding/coach_overlay_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/screens/screen_bench.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

// Presents an intro story screen as the host and creates the coach message without presenting it.
// Each test can thus set the text or the time scale before the reveal starts.
class CoachOverlayTest : public ::testing::Test {
 protected:
  CoachOverlayTest() {
    RegisterViewBuilders(bench.World());
    screen = screens.CreateIntroStoryViewController();
    bench.Wireframe().PresentViewController(screen, nullptr);
    coach = screens.CreateCoachOverlayViewController();
    coach->OnDismiss = [this] { ++dismissed; };
  }
  float MarkerAlpha() { return coach->TView()->_tapToContinueButton.Get()->Alpha(); }

  testing_screens::ScreenBench bench;
  TemplateStoryboardScreenFactory screens{bench.World(), *bench.Views()};
  std::shared_ptr<IntroStoryViewController> screen;
  std::shared_ptr<CoachOverlayViewController> coach;
  int dismissed = 0;
};

TEST_F(CoachOverlayTest, SixtyCharactersTypeOutInASecondAfterTheHalfSecondPauseThenTheMarkerFadesIn) {
  // The 60 letters take 1 s after the 0.5 s pause. If the seven tag characters were typed as well,
  // the reveal would last about 1.62 s and miss the 0.02 s tolerance.
  coach->SetupMessage("<b>" + std::string(60, 'a') + "</b>");
  screen->PresentViewController(coach);
  int frames = 0;
  // The frame limit makes a reveal that never ends fail the check below instead of hanging the
  // test.
  while (!coach->TView()->IsShowingAllText() && frames < 600) {
    bench.RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * testing_screens::ScreenBench::kFrameSeconds, 1.5f, 0.02f);
  EXPECT_EQ(MarkerAlpha(), 0.0f);
  // Half of the 0.5 s fade, where the in-out sine stands at 0.5; the wide band allows for whole
  // frames.
  bench.RunSeconds(0.25f);
  EXPECT_GT(MarkerAlpha(), 0.3f);
  EXPECT_LT(MarkerAlpha(), 0.7f);
  // Brings the total to 0.51 s, just past the end of the fade.
  bench.RunSeconds(0.26f);
  EXPECT_EQ(MarkerAlpha(), 1.0f);
  EXPECT_EQ(dismissed, 0) << "the reveal's end taps nothing";
}

TEST_F(CoachOverlayTest, TheFirstTapCompletesTheTextAndTheNextRunsTheClickAction) {
  coach->SetupMessage("Great shot! Now try a lob.");
  screen->PresentViewController(coach);
  bench.RunSeconds(0.2f);  // still in the pause before typing
  ASSERT_TRUE(bench.Tap("CoachOverlayBackdrop"));
  EXPECT_TRUE(coach->TView()->IsShowingAllText());
  EXPECT_EQ(dismissed, 0);
  bench.RunSeconds(0.5f);
  EXPECT_EQ(MarkerAlpha(), 1.0f) << "the forced completion fades the marker in too";

  coach->OnApplicationBackKeyPressed();
  EXPECT_EQ(dismissed, 0) << "the back key does nothing";
  // The text is already complete, so this single tap goes straight to the click action.
  ASSERT_TRUE(bench.Tap("CoachOverlayBackdrop"));
  EXPECT_EQ(dismissed, 1) << "by default a tap on the complete text runs OnDismiss";

  int clicked = 0;
  coach->SetupClickCallback([&clicked] { ++clicked; });
  // One more tap raises `clicked` while `dismissed` stays at 1: the new callback replaces the
  // default action and does not run beside it.
  ASSERT_TRUE(bench.Tap("CoachOverlayBackdrop"));
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(dismissed, 1);
}

TEST_F(CoachOverlayTest, TimeVisibleCountsScaledGameTimeOnlyWhileTheViewIsActive) {
  bench.World().GetTime().SetTimeScale(0.5f);
  screen->PresentViewController(coach);
  // One real second at time scale 0.5 counts as 0.5 s.
  bench.RunSeconds(1.0f);
  EXPECT_NEAR(coach->TimeVisible(), 0.5f, 0.01f);
  // The test still holds the controller after the dismissal, so the count can be read again; it
  // must not have grown during another second.
  screen->DismissViewController(coach);
  bench.RunSeconds(1.0f);
  EXPECT_NEAR(coach->TimeVisible(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace onboarding
