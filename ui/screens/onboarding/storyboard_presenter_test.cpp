// Storyboards over a backdrop screen on the screen bench, worked by taps
// and the frame clock: the container around the items, coach messages that
// a first tap completes and a later one (past the skip time) continues,
// the at-once items nested in one call, waits, the blocking items and their
// owners, stopping, the per-world registry, and the hand popup, fade and
// swipe helpers with their times.

#include "ui/screens/onboarding/storyboard_presenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StoryboardTest : public ::testing::Test {
 protected:
  StoryboardTest() {
    RegisterViewBuilders(bench.World());
    screen = screens.CreateIntroStoryViewController();
    bench.Wireframe().PresentViewController(screen, nullptr);
  }
  ~StoryboardTest() override { StoryboardPresenter::Dispose(bench.World()); }

  // A storyboard over the screen whose container and overlays note what
  // comes and goes: "container up", "coach <text>", "closed", "container gone".
  std::shared_ptr<StoryboardPresenter> Begin() {
    auto story = StoryboardPresenter::Begin(screen, screens);
    subscriptions.push_back(screen->ViewControllerPresented.Subscribe(
        [this](const framework::ViewControllerPtr&) { journal.push_back("container up"); }));
    subscriptions.push_back(screen->ViewControllerDismissed.Subscribe(
        [this](const framework::ViewControllerPtr&) { journal.push_back("container gone"); }));
    subscriptions.push_back(story->Container()->ViewControllerPresented.Subscribe(
        [this](const framework::ViewControllerPtr& overlay) { journal.push_back(Describe(overlay)); }));
    subscriptions.push_back(story->Container()->ViewControllerDismissed.Subscribe(
        [this](const framework::ViewControllerPtr&) { journal.push_back("closed"); }));
    return story;
  }
  static std::string Describe(const framework::ViewControllerPtr& overlay) {
    if (auto coach = std::dynamic_pointer_cast<CoachOverlayViewController>(overlay)) {
      return "coach " + coach->TView()->_message.Get()->GetText();
    }
    if (std::dynamic_pointer_cast<TutorialHandWithPopupViewController>(overlay)) return "hand popup";
    if (auto fade = std::dynamic_pointer_cast<TransitionOverlayViewController>(overlay)) {
      return fade->TView()->_overlayImage.Get()->Color().a == 1.0f ? "fade from black" : "fade";
    }
    return "overlay";
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  StoryboardPresenter::PresenterAction NoteWith(std::string what) {
    return [this, what](const std::shared_ptr<StoryboardPresenter>&) { journal.push_back(what); };
  }
  // A tap on the coach's backdrop (completing its text, or continuing).
  void TapCoach() { ASSERT_TRUE(bench.Tap("CoachOverlayBackdrop")); }
  CoachOverlayViewController& Coach(const std::shared_ptr<StoryboardPresenter>& story) {
    return dynamic_cast<CoachOverlayViewController&>(*story->Container()->PresentedViewController());
  }

  testing_screens::ScreenBench bench;
  TemplateStoryboardScreenFactory screens{bench.World(), *bench.Views()};
  std::shared_ptr<IntroStoryViewController> screen;
  std::vector<std::string> journal;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(StoryboardTest, TwoCoachMessagesRunInsideTheContainerAndEachTakesATapToCompleteAndOneToContinue) {
  auto story = Begin();
  story->After("Welcome, rookie!", 0.0f).After("Swipe to shoot.", 0.0f);
  EXPECT_THAT(journal, IsEmpty()) << "nothing runs before Run";
  story->Run();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Welcome, rookie!"));

  TapCoach();
  EXPECT_EQ(journal.size(), 2u) << "the first tap only completes the typing text";
  TapCoach();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Welcome, rookie!", "closed", "coach Swipe to shoot."));
  TapCoach();
  TapCoach();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Welcome, rookie!", "closed", "coach Swipe to shoot.",
                                   "closed", "container gone"));
  story->Run();
  bench.RunFrames(1);
  EXPECT_EQ(journal.size(), 6u) << "a finished storyboard stays finished";
  EXPECT_FALSE(bench.Exists("CoachOverlayMessage")) << "every overlay was destroyed";
  EXPECT_FALSE(screen->Presenting());
}

TEST_F(StoryboardTest, ACoachMessageContinuesOnlyOnceItHasBeenVisibleForLongerThanItsSkipTime) {
  auto story = Begin();
  story->After("Hi", 2.0f).After(Note("next"));
  story->Run();
  bench.RunSeconds(1.0f);  // "Hi" has typed itself out
  ASSERT_TRUE(Coach(story).TView()->IsShowingAllText());
  TapCoach();
  bench.RunSeconds(0.8f);
  TapCoach();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Hi")) << "taps within the first two seconds are ignored";
  bench.RunSeconds(0.2f);
  TapCoach();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Hi", "closed", "next", "container gone"));
}

TEST_F(StoryboardTest, ASkipTimeOfZeroStillNeedsOneFrameOnScreen) {
  auto story = Begin();
  story->After("Hi", 0.0f).After(Note("next"));
  story->Run();
  CoachOverlayView& view = *Coach(story).TView();
  view.ForceShowText();
  view.HandleOverlayClick();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Hi")) << "visible for 0 s, which is not more than 0";
  bench.RunFrames(1);
  view.HandleOverlayClick();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Hi", "closed", "next", "container gone"));
}

TEST_F(StoryboardTest, AtOnceItemsRunNestedInOneCallAndConditionsAreReadWhenReached) {
  auto story = Begin();
  bool won = false;
  story->After(Note("action"))
      .Intercept(NoteWith("intercept"))
      .ConditionalAfter([&won] { return won; }, Note("won"), Note("lost"))
      .ConditionalAfter([&won] { return won; }, nullptr, nullptr);
  won = true;
  story->Run();
  EXPECT_THAT(journal, ElementsAre("container up", "action", "intercept", "won", "container gone"));
}

TEST_F(StoryboardTest, ABlockingItemHoldsTheStoryboardUntilItsOwnerRunsItAndLaterItemsFollowTheContainer) {
  auto story = Begin();
  std::shared_ptr<StoryboardPresenter> held;
  story->BlockingAsyncAfter([&](const std::shared_ptr<StoryboardPresenter>& presenter) { held = presenter; })
      .After(Note("after the hold"));
  story->Run();
  bench.RunSeconds(5.0f);
  EXPECT_THAT(journal, ElementsAre("container up"));
  EXPECT_TRUE(screen->Presenting()) << "the container stays up while the item holds";

  story->After(Note("queued later"));
  ASSERT_EQ(held, story);
  held->Run();
  EXPECT_THAT(journal, ElementsAre("container up", "after the hold", "container gone", "queued later"));
}

TEST_F(StoryboardTest, AnEmptyStoryboardPresentsNothingAndDestroysItsContainer) {
  auto story = Begin();
  framework::View* container = story->Container()->View();
  ASSERT_NE(container, nullptr);
  story->Run();
  bench.RunFrames(1);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(story->Container(), nullptr);
  EXPECT_FALSE(bench.Exists("StoryboardPresenterView"));
}

TEST_F(StoryboardTest, AWaitContinuesAfterItsGameTimeAndItsHostIsDestroyedOnceItFired) {
  auto story = StoryboardPresenter::Begin(nullptr, screens);
  story->Wait(0.0f).After(Note("next frame")).Wait(1.0f).After(Note("waited"));
  story->Run();
  EXPECT_TRUE(bench.Exists(StoryboardPresenter::kWaitHostName));
  EXPECT_THAT(journal, IsEmpty());
  bench.RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("next frame"));
  bench.RunSeconds(0.9f);
  EXPECT_THAT(journal, ElementsAre("next frame"));
  bench.RunSeconds(0.15f);
  EXPECT_THAT(journal, ElementsAre("next frame", "waited"));
  bench.RunFrames(1);
  EXPECT_FALSE(bench.Exists(StoryboardPresenter::kWaitHostName));
}

TEST_F(StoryboardTest, StopTakesTheContainerAndItsOverlayAwayAndNothingLateContinuesIt) {
  auto story = Begin();
  story->After("Hi", 0.0f).After(Note("never"));
  story->Run();
  bench.RunSeconds(1.0f);
  const std::function<void()> lateTap = Coach(story).TView()->OnOverlayClick;
  story->Stop();
  bench.RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("container up", "coach Hi", "container gone"));
  EXPECT_FALSE(bench.Exists("CoachOverlayBackdrop")) << "the overlay went with the container";
  lateTap();
  story->Run();
  EXPECT_EQ(journal.size(), 3u);

  auto waiting = StoryboardPresenter::Begin(nullptr, screens);
  waiting->Wait(0.5f).After(Note("after the wait"));
  waiting->Run();
  waiting->Stop();
  bench.RunSeconds(1.0f);
  EXPECT_EQ(journal.size(), 3u) << "a wait reaching a stopped storyboard does nothing";
}

TEST_F(StoryboardTest, TheRegistryIsPerWorldAndForgettingAPresenterLeavesItRunning) {
  engine::World other;
  auto story = Begin();
  story->After("Hi", 0.0f).After(Note("went on"));
  EXPECT_TRUE(StoryboardPresenter::ArePresentersActive(bench.World()));
  EXPECT_FALSE(StoryboardPresenter::ArePresentersActive(other));
  story->Run();
  StoryboardPresenter::Dispose(bench.World());
  EXPECT_FALSE(StoryboardPresenter::ArePresentersActive(bench.World()));
  story.reset();
  bench.RunSeconds(1.0f);
  TapCoach();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Hi", "closed", "went on", "container gone"));

  auto cleared = Begin();
  cleared->After("Bye", 0.0f);
  cleared->Run();
  StoryboardPresenter::ClearAllPresenters(bench.World());
  EXPECT_FALSE(StoryboardPresenter::ArePresentersActive(bench.World()));
  EXPECT_FALSE(screen->Presenting()) << "clearing stops every registered storyboard";
}

TEST_F(StoryboardTest, ACallersContinuationClosesItsBackdroplessMessageOnce) {
  auto story = Begin();
  StoryboardPresenter::Continuation next;
  story
      ->After(
          "Tap the ball", [&next](StoryboardPresenter::Continuation c) { next = std::move(c); }, true)
      .After(
          "skipped", [](StoryboardPresenter::Continuation) {}, false)
      .After([&next](StoryboardPresenter::Continuation c) { next = std::move(c); }, true)
      .After(Note("end"));
  story->Run();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Tap the ball"));
  EXPECT_FALSE(bench.IsVisible("CoachOverlayBackdrop")) << "taps reach the screen underneath";
  bench.RunSeconds(1.0f);
  TapCoach();
  TapCoach();
  EXPECT_EQ(journal.size(), 2u) << "the message's own taps do not continue";
  const StoryboardPresenter::Continuation first = next;
  first();
  first();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Tap the ball", "closed"))
      << "a repeated continuation does not skip the next item";
  next();
  EXPECT_THAT(journal, ElementsAre("container up", "coach Tap the ball", "closed", "end", "container gone"));
}

TEST_F(StoryboardTest, TheHandPopupClosesOnTheFirstTapAfterItsTapToContinueLineHasFadedIn) {
  auto story = Begin();
  story->BlockingBigSwipeWithPopupAnimation("Shoot!", "Swipe up", 0)
      .BlockingBigSwipeServeAnimation(1, "Serve!", "Swipe to serve")
      .After(Note("next"));
  story->Run();
  EXPECT_THAT(journal, ElementsAre("container up", "hand popup", "closed", "hand popup"))
      << "no repetitions: closed at once";
  EXPECT_EQ(bench.TextOf("HandPopupTitle"), "Serve!");
  EXPECT_EQ(bench.TextOf("HandPopupSubtitle"), "Swipe to serve");
  EXPECT_TRUE(bench.IsVisible("HandPopupServeHand"));
  EXPECT_FALSE(bench.IsVisible("HandPopupSwipeHand"));
  EXPECT_TRUE(bench.Driver().Get<ui::ParticleSystem>("HandPopupServeHand")->IsPlaying());

  bench.RunSeconds(2.0f);
  ASSERT_TRUE(bench.Tap("HandPopupTapArea"));
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_FALSE(bench.IsVisible("HandPopupTapToContinue"));
  bench.RunSeconds(1.6f);
  EXPECT_EQ(bench.TextOf("HandPopupTapToContinue"), "tap_to_continue") << "a key the strings lack shows the key";
  EXPECT_TRUE(bench.IsVisible("HandPopupTapToContinue"));
  ASSERT_TRUE(bench.Tap("HandPopupTapArea"));
  EXPECT_THAT(journal,
              ElementsAre("container up", "hand popup", "closed", "hand popup", "closed", "next", "container gone"));
}

TEST_F(StoryboardTest, TheFadesRunTheirActionsAtTheirTimesAndCloseBeforeContinuing) {
  auto story = Begin();
  story->BlockingTransitionOverlay(Note("black"), Note("clear"))
      .BlockingFadeIn(Note("faded in"))
      .BlockingFadeOut(nullptr)
      .After(Note("end"));
  story->Run();
  EXPECT_THAT(journal, ElementsAre("container up", "fade"));
  // The in-out sine curve is the whole fade's: the screen is black at 0.84 s, not at the first fade's 0.75 s.
  bench.RunSeconds(0.8f);
  EXPECT_EQ(journal.size(), 2u);
  bench.RunSeconds(0.05f);
  EXPECT_THAT(journal, ElementsAre("container up", "fade", "black"));
  bench.RunSeconds(1.1f);
  EXPECT_EQ(journal.size(), 3u);
  bench.RunSeconds(0.1f);
  EXPECT_THAT(journal, ElementsAre("container up", "fade", "black", "clear", "closed", "fade from black"));
  bench.RunSeconds(0.8f);
  EXPECT_THAT(journal, ElementsAre("container up", "fade", "black", "clear", "closed", "fade from black", "closed",
                                   "faded in", "fade"));
  bench.RunSeconds(0.8f);
  EXPECT_EQ(journal.back(), "container gone");
}

TEST_F(StoryboardTest, ASwipeHelperSlidesInUnderTheContainerUntilTheNextOneOrTheEnd) {
  auto story = Begin();
  story->NonBlockingSwipeHelperAnimation(true, 3).BlockingSwipeHelperAnimation(true, 1);
  story->Run();
  const auto& attached = story->Container()->AttachedViewControllers();
  ASSERT_EQ(attached.size(), 1u) << "the second helper replaced the first";
  EXPECT_EQ(attached[0], story->AttachedViewController());
  const auto helper = std::dynamic_pointer_cast<SwipeHelperViewController>(story->AttachedViewController());
  ASSERT_NE(helper, nullptr);
  engine::GameObject* anchor = helper->TView()->_anchor.Get();
  EXPECT_EQ(anchor->GetTransform().LocalPosition().x, SwipeHelperView::kHiddenX);
  bench.RunSeconds(0.5f);
  EXPECT_NEAR(anchor->GetTransform().LocalPosition().x, SwipeHelperView::kHiddenX * 0.125f, 6.0f) << "out-cubic";
  bench.RunSeconds(0.55f);
  EXPECT_EQ(anchor->GetTransform().LocalPosition().x, 0.0f);
  EXPECT_TRUE(helper->TView()->_swipeAnimation.Get()->IsPlaying());

  story->Run();
  bench.RunFrames(1);
  EXPECT_FALSE(bench.Exists("SwipeHelperAnchor")) << "the container took the helper away";
}

}  // namespace
}  // namespace onboarding
