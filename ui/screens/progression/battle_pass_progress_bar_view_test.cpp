/*
 * Drives a real bar, built from its template in a simulated screen, through setup, start, step and
 * completion, then moves time on by hand and reads back the drawn width, the labels and a log of
 * callbacks. The order of log entries matters as much as their presence, since sounds and the
 * finished action share one list. The second fixture puts the same bar behind the home season
 * button, so the score passes from the season cache through the state handler and controller to
 * the link and the bar.
 */
#include "ui/screens/progression/battle_pass_progress_bar_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/home_button_test_support.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/season_button_view_controller.h"
#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/view_templates.h"

namespace progression {
namespace {

// The part of the bar that the badge leaves uncovered. Partial scores fill a fraction of this
// width; a full bar goes half a badge further.
constexpr float kVisible = kBattlePassBarWidth - kBattlePassBadgeWidth;

// Each callback appends one word to the log, so a test can check which ran, how often and in what
// order. The world owns the bar; the fixture keeps a plain pointer to it.
class BattlePassProgressBarTest : public ::testing::Test {
 protected:
  BattlePassProgressBarTest() {
    RegisterViewBuilders(bench.World());
    bar = bench.World().Instantiate<BattlePassProgressBarView>(kBattlePassProgressBarViewBuilder);
    bar->SetPlayProgressSound([this] { log.push_back("progress"); });
    bar->SetPlayBadgeChangeSound([this] { log.push_back("badge"); });
    bar->SetPlayBadgeChangeClap([this] { log.push_back("clap"); });
    bar->SetOnAnimationFinishedCallback([this] { log.push_back("finished"); });
  }
  // Reads the drawn rectangle instead of the stored score, so an error in the width calculation
  // shows up here.
  float Fill() { return bar->_bar.Get()->GetRect().width; }
  std::string Label() { return bench.TextOf("BattlePassProgress"); }
  std::string Level() { return bench.TextOf("BattlePassCurrentLevel"); }
  bool Shown(const char* name) { return bench.IsVisible(name); }

  // Level 3 of tier badge "a" reached from level 2 of badge "b"; 5 points into a target of 40.
  static BattlePassState LevelUp(bool new_tier) {
    // Before the level-up the bar stands at 12 of 20, so a step of 8 fills it exactly. The
    // milestone flag is set in both variants; only the two sprites tell a new tier from the same
    // one.
    BattlePassState state;
    state.PreviousScore = 12;
    state.CurrentScore = 5;
    state.CurrentTargetScore = 40;
    state.PreviousTargetScore = 20;
    state.TrackLevel = 3;
    state.UnlockedNewMilestone = true;
    state.MilestoneCurrentTier = engine::Sprite::Named("a");
    state.MilestonePreviousTier = engine::Sprite::Named(new_tier ? "b" : "a");
    return state;
  }
  // Leaves the milestone flag and the previous target at their defaults, which selects the single
  // score tween on completion.
  static BattlePassState Plain(int previous, int current, int target) {
    BattlePassState state;
    state.PreviousScore = previous;
    state.CurrentScore = current;
    state.CurrentTargetScore = target;
    state.TrackLevel = 2;
    return state;
  }

  testing_screens::ScreenBench bench;
  BattlePassProgressBarView* bar = nullptr;
  std::vector<std::string> log;
};

TEST_F(BattlePassProgressBarTest, DrawsTheScoreAgainstTheTargetAndRunsUnderTheBadgeWhenFull) {
  struct Case {
    int score;
    int target;
    float fill;
    const char* label;
  };
  // A quarter of the score gives a quarter of the visible width, with no share of the badge added.
  // The half badge appears only at the full score or with a target of 0.
  const std::vector<Case> cases = {
      {0, 40, 0.0f, "0 / 40"},
      {10, 40, kVisible / 4, "10 / 40"},
      {40, 40, kVisible + kBattlePassBadgeWidth / 2, "40 / 40"},
      // Nothing left to gather: full.
      {0, 0, kVisible + kBattlePassBadgeWidth / 2, "0 / 0"},
  };
  // One bar serves all cases. No animation has been started, so each setup replaces the score
  // drawn by the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bar->SetupProgressBar(Plain(c.score, c.score, c.target));
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_EQ(Label(), c.label);
  }
  // Setup alone is silent: it plays no sound and does not run the finished action.
  EXPECT_TRUE(log.empty());
}

TEST_F(BattlePassProgressBarTest, StepsFillToTheTargetAndNoFurther) {
  bar->SetupProgressBar(Plain(10, 30, 40));
  bar->ProgressBarAnimationStarted();
  // 10 + 12.7 gives 22.7, and the label drops the fraction instead of rounding up to 23.
  bar->ProgressBarAnimation(12.7f);
  EXPECT_EQ(Label(), "22 / 40");
  // The cap is the target of 40, not the state's current score of 30, so steps may overshoot the
  // real score until the completion corrects it.
  bar->ProgressBarAnimation(100.0f);
  EXPECT_FLOAT_EQ(bar->Score(), 40.0f);
  EXPECT_EQ(Label(), "40 / 40");
  EXPECT_EQ(log, (std::vector<std::string>{"progress", "progress"}));
}

TEST_F(BattlePassProgressBarTest, AScoreIncreaseTweensToTheCurrentScoreInOneSecond) {
  bar->SetupProgressBar(Plain(10, 30, 40));
  bar->ProgressBarAnimationStarted();
  bar->ProgressBarAnimation(8.0f);
  bar->ProgressBarAnimationCompleted(Plain(10, 30, 40));
  // The steps left the bar at 18. Halfway through the one-second tween the finished action must
  // not have run yet.
  bench.RunSeconds(0.5f);
  EXPECT_TRUE(log == std::vector<std::string>{"progress"});
  // 1.1 s in total, a little beyond the tween's end, so the result does not hang on the exact last
  // frame.
  bench.RunSeconds(0.6f);
  EXPECT_EQ(Label(), "30 / 40");
  EXPECT_EQ(log, (std::vector<std::string>{"progress", "finished"}));
  EXPECT_FLOAT_EQ(bar->Score(), 30.0f);
}

TEST_F(BattlePassProgressBarTest, AReachedLevelDrainsAndRefillsWithTheTierUp) {
  for (const bool new_tier : {true, false}) {
    SCOPED_TRACE(new_tier ? "new tier" : "same tier");
    log.clear();
    // The second pass starts from the 5 / 40 left by the first, so it also checks that a new setup
    // brings back the previous score and target.
    bar->SetupProgressBar(LevelUp(new_tier));
    // The level being left until the tier-up shows the new one.
    EXPECT_EQ(Level(), new_tier ? "2" : "3");
    EXPECT_EQ(bench.TextOf("BattlePassPreviousLevel"), "2");
    EXPECT_EQ(Label(), "12 / 20");
    bar->ProgressBarAnimationStarted();
    bar->ProgressBarAnimation(8.0f);
    bar->ProgressBarAnimationCompleted(LevelUp(new_tier));
    EXPECT_EQ(Level(), "3");
    bench.RunSeconds(0.45f);
    // Waiting: the bar still full of the previous level.
    EXPECT_EQ(Label(), "20 / 20");
    EXPECT_EQ(Shown("BattlePassTierUpgrade"), false);
    // At 0.55 s the tier-up delay has passed; the upgrade appears only if the two badge sprites
    // differ.
    bench.RunSeconds(0.1f);
    EXPECT_EQ(Shown("BattlePassTierUpgrade"), new_tier);
    // At 1.05 s the drain is over and the label has switched to the new target. The refill has not
    // yet reached a whole point, so the label still reads 0.
    bench.RunSeconds(0.5f);
    EXPECT_EQ(Label(), "0 / 40");
    bench.RunSeconds(0.5f);
    EXPECT_EQ(Label(), "5 / 40");
    // The finished action comes at the end of the refill, ahead of the badge sounds, so its owner
    // cannot take it as the end of all sound.
    EXPECT_EQ(log, (std::vector<std::string>{"progress", "finished"}));
    EXPECT_FALSE(Shown("BattlePassTierUpgrade"));
    EXPECT_EQ(bench.TextOf("BattlePassPreviousLevel"), "3");
    // The timed sounds: badge change 2 s, clap 2.65 s after the start.
    bench.RunSeconds(1.2f);
    // Badge: 0.5 + 1.5 = 2 s; clap: 0.65 s later. Both passes expect these entries, so the sounds
    // follow the reached level even when the badge stays the same.
    EXPECT_EQ(log, (std::vector<std::string>{"progress", "finished", "badge", "clap"}));
  }
}

// Two starts bring the count to 2. The first completion lowers it to 1 and leaves the bar alone;
// the second reaches 0 and tweens.
TEST_F(BattlePassProgressBarTest, OnlyTheLastOverlappingCompletionTweens) {
  bar->SetupProgressBar(Plain(10, 30, 40));
  bar->ProgressBarAnimationStarted();
  bar->ProgressBarAnimationStarted();
  bar->ProgressBarAnimation(5.0f);
  // A setup during a running animation keeps the drawn score.
  bar->SetupProgressBar(Plain(0, 30, 40));
  // 10 + 5 = 15: the previous score of 0 in the second setup is ignored while an animation is
  // counted.
  EXPECT_FLOAT_EQ(bar->Score(), 15.0f);
  bar->ProgressBarAnimationCompleted(Plain(10, 30, 40));
  bench.RunSeconds(1.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"progress"}));
  bar->ProgressBarAnimationCompleted(Plain(10, 30, 40));
  bench.RunSeconds(1.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"progress", "finished"}));
  // More completions than starts leave the count at 0.
  bar->ProgressBarAnimationCompleted(Plain(30, 30, 40));
  EXPECT_EQ(bar->AnimationCount(), 0);
}

TEST_F(BattlePassProgressBarTest, ACompleteTrackShowsAllDoneAndFinishesAtOnce) {
  BattlePassState state = Plain(30, 40, 40);
  state.IsComplete = true;
  bar->SetupProgressBar(state);
  EXPECT_FALSE(Shown("BattlePassInProgress"));
  EXPECT_TRUE(Shown("BattlePassAllDone"));
  bar->ProgressBarAnimationStarted();
  bar->ProgressBarAnimationCompleted(state);
  // No time is run before this check, so the finished action must have been called inside the
  // completion itself.
  EXPECT_EQ(log, (std::vector<std::string>{"finished"}));
  EXPECT_FLOAT_EQ(bar->Score(), 40.0f);
}

// The home tab's season button over the real state handler and, through
// its link, the real bar.
class HomeSeasonButtonTest : public main_hub::testing::HomeButtonTest {
 protected:
  HomeSeasonButtonTest() {
    RegisterViewBuilders(bench.World());
    main_hub::RegisterHomeWidgetBuilders(bench.World());
    Seasons().Load(
        {{"currentSeason", testing::SeasonJson("S3", 3, {.tiers = {1, 1, 2}, .score = 5, .freeUnlocked = 0})}});
    view = Build<main_hub::SeasonButtonView>(main_hub::kSeasonButtonViewBuilder);
    bar = bench.World().Instantiate<BattlePassProgressBarView>(kBattlePassProgressBarViewBuilder);
    // The view receives the link and not the bar, so the bar can be destroyed while the view still
    // holds something to call.
    view->SetProgressBar(LinkProgressBar(*bar));
    controller = std::make_shared<main_hub::SeasonButtonViewController>(
        view, *hub,
        main_hub::SeasonButtonViewController::Services{Seasons(), *backend.Caches().QuestsCache, handler, states,
                                                       assetLoader, bench.AudioPlayer()});
  }
  metagame::SeasonCache& Seasons() { return *backend.Caches().SeasonCache; }

  // This initializer already calls Seasons(), which works because the base class with the backend
  // is constructed before any member here.
  BattlePassStateHandler handler{Seasons(), *backend.Caches().QuestsCache, nullptr};
  shared::AssetLoader assetLoader{bench.World(), *bench.Library()};
  main_hub::SeasonButtonView* view = nullptr;
  BattlePassProgressBarView* bar = nullptr;
  // Declared last, so the fixture lets go of it before the handler and the asset loader that it
  // was given are destroyed.
  std::shared_ptr<main_hub::SeasonButtonViewController> controller;
};

// The season starts at 5 points and gains 3, so the bar must go from 5 / 10 to 8 / 10. The
// button's claimable look is held back until that animation has finished.
TEST_F(HomeSeasonButtonTest, APendingIncreaseAnimatesTheRealBarAndThenCountsAsSeen) {
  ASSERT_EQ(Seasons().IncrementScore(3, {}), 3);
  states.season = main_hub::SeasonState::HasClaimableRewards;
  controller->PresentImplementation();
  // The points wait for the bar: the default look, the bar at the score before.
  EXPECT_EQ(view->State(), main_hub::SeasonState::Default);
  EXPECT_EQ(bar->_progressText.Get()->GetText(), "5 / 10");
  controller->ProgressBarAnimationStarted();
  controller->ProgressBarAnimationCompleted();
  bench.RunSeconds(1.1f);
  EXPECT_EQ(bar->_progressText.Get()->GetText(), "8 / 10");
  // A delta of 0 means the increase was recorded as seen and is no longer pending.
  EXPECT_EQ(handler.GetScoreDelta(*Seasons().CurrentSeason()), 0);
  EXPECT_EQ(view->State(), main_hub::SeasonState::HasClaimableRewards);

  // A link outliving its bar does nothing.
  const std::shared_ptr<main_hub::IBattlePassProgressBarView> link = LinkProgressBar(*bar);
  // The link is made while the bar still exists; the extra frame lets the destruction take effect
  // before the link is used.
  bench.World().Destroy(&bar->GetGameObject());
  bench.RunFrames(1);
  link->SetupProgressBar({});
  EXPECT_EQ(link->GetClaimAnimationTarget(), engine::Vector3{});
}

}  // namespace
}  // namespace progression
