// The practice panels on small fixtures: the time text, the score count-up on game time and its restart, and the
// goal progress bar's markers, fill, label and single fade.

#include "ui/screens/match_flow/practice_panels.h"

#include <gtest/gtest.h>

#include "testing/screens/screen_bench.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

// Both views are components on objects of the bench's world, held here as plain pointers. The exit
// button, the score background and the localization stay unset, so the tests also run the views'
// null checks.
class PracticeTest : public ::testing::Test {
 protected:
  PracticeTest() {
    engine::GameObject* root = bench.World().CreateGameObject("Practice");
    trial = root->AddComponent<PracticeTimeTrialView>();
    // A count of one second makes elapsed seconds equal to the share of the count done.
    trial->_scoreAnimationTime = 1.0f;
    trial->_textTime = shared::UiLabel(*root, "time", {0, 0}, {100, 50});
    trial->_textScore = shared::UiLabel(*root, "score", {0, 0}, {100, 50});
    trial->_textHighscore = shared::UiLabel(*root, "highscore", {0, 0}, {100, 50});

    engine::GameObject* bar = bench.World().CreateGameObject("Progress");
    progress = bar->AddComponent<GameplayTutorialProgressView>();
    progress->_canvas = bar->AddComponent<ui::CanvasGroup>();
    // The bar is 300 wide and its rect starts at -150, which the expected tag position further
    // down relies on.
    progress->_progressBar = shared::UiChild(*bar, "fillBar", {0, 0}, {300, 20})->AddComponent<ui::Image>();
    progress->_progressMaskFill = shared::UiChild(*bar, "fill", {0, 0}, {300, 20})->AddComponent<ui::Image>();
    progress->_bgScore = ui::RectTransform::Of(*shared::UiChild(*bar, "tag", {0, 30}, {40, 40}));
    progress->_scoreLabel = shared::UiLabel(*bar, "label", {0, 0}, {200, 40});
    // Creates a parent with one child per marker and stores each child in the field it is given.
    // The order of the list is the order of the scores, so swapping two entries would light the
    // wrong marker.
    auto group = [bar](const char* name, std::initializer_list<engine::Weak<engine::GameObject>*> markers) {
      engine::GameObject* parent = shared::UiChild(*bar, name, {0, 0}, {300, 20});
      int i = 0;
      for (auto* marker : markers) *marker = shared::UiChild(*parent, name + std::to_string(i++), {0, 0}, {10, 10});
      return parent;
    };
    progress->_progressBar2 = group("two", {&progress->_progressBar20, &progress->_progressBar21});
    progress->_progressBar4 = group("four", {&progress->_progressBar40, &progress->_progressBar41,
                                             &progress->_progressBar42, &progress->_progressBar43});
  }

  // Reads the object's own flag, not its parent's, so a marker can be checked whatever its group
  // shows. The object must exist.
  bool Shown(const engine::Weak<engine::GameObject>& object) { return object.Get()->ActiveSelf(); }

  testing_screens::ScreenBench bench;
  PracticeTimeTrialView* trial = nullptr;
  GameplayTutorialProgressView* progress = nullptr;
};

TEST_F(PracticeTest, TheTimeIsRoundedUpToWholeSeconds) {
  // Covers the edge at zero, the smallest fraction above it and an ordinary value.
  for (const auto& [time, text] : {std::pair{0.0f, "0s"}, std::pair{0.01f, "1s"}, std::pair{9.2f, "10s"}}) {
    trial->SetupTime(time);
    EXPECT_EQ(bench.TextOf("time"), text) << time;
  }
}

TEST_F(PracticeTest, TheScoreCountsUpOnGameTimeAndRestartsFromTheLastAskedScore) {
  // Equal to the starting score, so no count runs and the label is written directly.
  trial->SetupScore(0);
  EXPECT_EQ(bench.TextOf("score"), "0");
  trial->SetupScore(10);
  // Half of the one-second count from 0 to 10.
  bench.RunSeconds(0.5f);
  EXPECT_EQ(bench.TextOf("score"), "5");
  trial->SetupScore(20);  // from 10, the score asked for, not the 5 shown
  // The first frame of the new count is still close to its start, and the fraction is cut off, so
  // the label reads 10.
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("score"), "10");
  // Slightly longer than the count, so that its closing write of the exact target has happened.
  bench.RunSeconds(1.1f);
  EXPECT_EQ(bench.TextOf("score"), "20");
  trial->SetupScore(20);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("score"), "20") << "the same score again starts nothing";
}

TEST_F(PracticeTest, GoalsOfTwoAndFourLightMarkersAndOthersFillTheBar) {
  // The first text takes score and goal and serves scores below 2; the second takes the score
  // alone. Hence "0/4" now and "2 done" after the update.
  progress->GoalSetup(4, "{0}/{1}", "{0} done");
  EXPECT_FALSE(progress->_progressBar.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Shown(progress->_progressBar4));
  EXPECT_FALSE(Shown(progress->_progressBar2));
  EXPECT_EQ(bench.TextOf("label"), "0/4");
  // Jumps straight from 0 to 2, so the marker of score 1 is never lit.
  progress->GoalUpdate(2);
  EXPECT_TRUE(Shown(progress->_progressBar41));
  EXPECT_FALSE(Shown(progress->_progressBar40)) << "only the score's own marker";
  EXPECT_EQ(bench.TextOf("label"), "2 done");

  // The same view is set up again without being rebuilt, so this also checks that the group of
  // four gives way to the group of two. The second text is empty: score 1 still shows the label
  // and score 2 hides it.
  progress->GoalSetup(2, "{0}/{1}", "");
  EXPECT_TRUE(Shown(progress->_progressBar2));
  progress->GoalUpdate(1);
  EXPECT_TRUE(Shown(progress->_progressBar20));
  EXPECT_TRUE(progress->_scoreLabel.Get()->GetGameObject().ActiveSelf());
  progress->GoalUpdate(2);
  EXPECT_FALSE(progress->_scoreLabel.Get()->GetGameObject().ActiveSelf()) << "an empty text hides the label";

  progress->GoalSetup(3, "{0}/{1}", "{0}");
  EXPECT_TRUE(progress->_progressBar.Get()->GetGameObject().ActiveSelf());
  progress->GoalUpdate(2);
  EXPECT_FLOAT_EQ(progress->_progressMaskFill.Get()->FillAmount(), 2.0f / 3.0f);
  // Two thirds of the 300-wide bar is 200, counted from its left edge at -150.
  EXPECT_FLOAT_EQ(progress->_bgScore.Get()->GetGameObject().GetTransform().LocalPosition().x, -150.0f + 200.0f);

  // The fill stood at two thirds, so reading 0 proves that the setup itself wrote it.
  progress->GoalSetup(0, "", "");
  EXPECT_EQ(progress->_progressMaskFill.Get()->FillAmount(), 0.0f) << "a goal of 0 leaves the bar empty";
}

TEST_F(PracticeTest, ReachingTheGoalFadesOnceAndANewGoalShowsThePanelAgain) {
  ui::CanvasGroup& group = *progress->_canvas.Get();
  progress->GoalSetup(3, "", "");
  // Reaches the goal and starts the one-second fade.
  progress->GoalUpdate(3);
  bench.RunSeconds(0.5f);
  EXPECT_GT(group.Alpha(), 0.0f);
  // Comes half a second into the fade. A second fade would end about 1.5 s after the goal, so an
  // alpha of 0 at 1.05 s shows that none was started.
  progress->GoalComplete();  // a second arrival: no second fade
  bench.RunSeconds(0.55f);
  EXPECT_EQ(group.Alpha(), 0.0f) << "the first fade ended 1 s after the goal";
  progress->GoalSetup(3, "", "");
  EXPECT_EQ(group.Alpha(), 1.0f) << "the running fade is completed and the panel shown";
  // Runs for the length of a whole fade, so an old one still at work would show in the alpha.
  bench.RunSeconds(1.0f);
  EXPECT_EQ(group.Alpha(), 1.0f);
}

}  // namespace
}  // namespace match_flow
