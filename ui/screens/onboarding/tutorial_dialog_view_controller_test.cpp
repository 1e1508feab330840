// The tutorial dialogs on the screen bench: the enter effect on presenting and
// nothing on the screen base's dismissal, the back key ignored, the dismiss
// callback with and without the leave effect, the text swapped behind the
// close-and-open animation, the delayed dialog's show and unlock times with
// its background colour, and the feedback and goal cards.

#include "ui/screens/onboarding/tutorial_dialog_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/tutorial_feedback_view_controller.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

using testing_screens::ScreenBench;

class TutorialDialogTest : public ::testing::Test {
 protected:
  // The builders are registered before root is created. Root then stands in the wireframe as the
  // screen that presents and dismisses the dialogs of the tests.
  TutorialDialogTest() {
    RegisterViewBuilders(bench.World());
    root = screens.CreateIntroStoryViewController();
    bench.Wireframe().PresentViewController(root, nullptr);
  }
  template <typename Controller>
  std::shared_ptr<Controller> Make(const std::string& view_template) {
    return std::make_shared<Controller>(bench.World(), bench.Builder(view_template));
  }
  // The callback holds its own copy of the text but a bare pointer to the fixture. Each run
  // appends one entry, so comparing the whole log also catches a callback that runs twice or in
  // the wrong order.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  // Runs whole frames until `seconds` of game time have passed since the test began.
  void RunUntil(float seconds) {
    // The half frame makes the loop stop on the frame nearest to the target, so rounding in the
    // summed clock_ cannot add a frame. With a frame of 0.1 s and a target of 0.28 s, 0.2 + 0.05
    // is still below it and one more frame runs; 0.3 + 0.05 is not, and the clock rests at 0.3.
    while (clock_ + ScreenBench::kFrameSeconds / 2 < seconds) {
      bench.RunFrames(1);
      clock_ += ScreenBench::kFrameSeconds;
    }
  }
  bool TapBackground() {
    const bool tapped = bench.Tap("TutorialDialogBackground");
    // Two frames are booked for the tap whether or not it hit, which keeps later RunUntil targets
    // counted from the same start.
    clock_ += 2 * ScreenBench::kFrameSeconds;
    return tapped;
  }
  static framework::effects::FxActionPlayer& Enter(TutorialDialogViewController& dialog) {
    return *dialog.TView()->_enterTransition.Get();
  }
  static framework::effects::FxActionPlayer& Leave(TutorialDialogViewController& dialog) {
    return *dialog.TView()->_leaveTransition.Get();
  }

  // Declared first because screens is built from it; destruction runs in reverse order, so the
  // bench also goes last.
  ScreenBench bench;
  TemplateStoryboardScreenFactory screens{bench.World(), *bench.Views()};
  std::shared_ptr<IntroStoryViewController> root;
  std::vector<std::string> log;
  // Game time as counted by RunUntil and TapBackground only. Frames run directly on the bench are
  // not added, so a test that relies on this clock has to move time through those two.
  float clock_ = 0.0f;
};

TEST_F(TutorialDialogTest, PresentingPlaysTheEnterEffectTheBaseDismissalNothingAndTheBackKeyIsIgnored) {
  auto dialog = Make<TutorialDialogViewController>("TutorialDialogView");
  dialog->Setup("tutorial_dialog_earn_equipment", Note("dismissed"));
  EXPECT_EQ(bench.TextOf("TutorialDialogTitle"), "tutorial_dialog_earn_equipment");
  // The flag is already set by Setup, before the dialog is presented.
  EXPECT_TRUE(dialog->TView()->_callAttentionAnimator.Get()->GetBool("CallAttention"));
  root->PresentViewController(dialog);
  EXPECT_TRUE(Enter(*dialog).IsPlaying());
  // The extra 0.05 s carries the wait past the end of the effect.
  bench.RunSeconds(kDialogTransitionSeconds + 0.05f);
  EXPECT_FALSE(Enter(*dialog).IsPlaying()) << "played once";

  dialog->OnApplicationBackKeyPressed();
  EXPECT_TRUE(dialog->TView()->GetGameObject().ActiveInHierarchy()) << "the back key does nothing";
  root->DismissViewController(dialog);
  EXPECT_FALSE(Leave(*dialog).IsPlaying());
  EXPECT_FALSE(Enter(*dialog).IsPlaying());
  EXPECT_TRUE(log.empty()) << "the owner's callback decides";
  dialog->Destroy();
}

// SetDismissCallback replaces the callback given to Setup: the log must hold "dismissed" alone,
// with no "first callback", both with the leave effect and without it.
TEST_F(TutorialDialogTest, TheDismissCallbackRunsAfterTheLeaveEffectOrAtOnce) {
  for (const bool playTransition : {true, false}) {
    log.clear();
    auto dialog = Make<TutorialDialogViewController>("TutorialDialogView");
    dialog->Setup("tutorial_dialog_upgrade_gear", Note("first callback"));
    dialog->SetDismissCallback(Note("dismissed"), playTransition);
    root->PresentViewController(dialog);
    bench.RunSeconds(kDialogTransitionSeconds + 0.05f);
    ASSERT_TRUE(bench.Tap("TutorialDialogBackground"));
    if (playTransition) {
      EXPECT_TRUE(log.empty());
      EXPECT_TRUE(Leave(*dialog).IsPlaying());
      // The two waits bracket the end of the leave effect: the first stops 0.05 s short of its
      // length, the second goes on to about 0.05 s beyond it.
      bench.RunSeconds(kDialogTransitionSeconds - 0.05f);
      EXPECT_TRUE(log.empty()) << "not before the leave effect completes";
      bench.RunSeconds(0.1f);
    }
    EXPECT_EQ(log, std::vector<std::string>{"dismissed"}) << playTransition;
    root->DismissViewController(dialog);
    dialog->Destroy();
    // A frame passes between the destroyed dialog and the next one, whose objects carry the same
    // names the bench looks up.
    bench.RunFrames(1);
  }
}

TEST_F(TutorialDialogTest, NextTextSwapsBehindTheCloseAndOpenAnimation) {
  auto dialog = Make<TutorialDialogViewController>("TutorialDialogView");
  dialog->Setup("tutorial_dialog_another_gift", Note("dismissed"));
  root->PresentViewController(dialog);
  bench.RunFrames(1);
  ui::Animator& card = *dialog->TView()->_animator.Get();
  dialog->SetNextText("tutorial_dialog_equip_yourself");
  // The state is read after a frame has run, since the animator takes up a trigger when it is
  // updated, not when it is set.
  bench.RunFrames(1);
  EXPECT_TRUE(card.CurrentState().IsName("Close"));
  EXPECT_EQ(bench.TextOf("TutorialDialogTitle"), "tutorial_dialog_another_gift") << "kept while closing";
  bench.RunSeconds(kDialogCloseSeconds);
  EXPECT_EQ(bench.TextOf("TutorialDialogTitle"), "tutorial_dialog_equip_yourself");
  bench.RunFrames(1);
  EXPECT_TRUE(card.CurrentState().IsName("Open"));
  // The log shows one close followed by one open; the state checks above could not tell whether a
  // trigger was set twice.
  EXPECT_EQ(card.TriggerLog(), (std::vector<std::string>{"Close", "Open"}));
  dialog->Destroy();
}

TEST_F(TutorialDialogTest, TheDelayedDialogShowsAt2_75SecondsAndTakesTheTapFrom5Seconds) {
  struct Case {
    engine::Color background;
    engine::Color shown;
  };
  const engine::Color grey(0.2f, 0.2f, 0.2f, 0.6f);
  const engine::Color clear(0, 0, 0, 0);
  // The second case starts from a fully transparent background, where showing the card must bring
  // back that colour and not a default dark one.
  for (const Case& c : {Case{grey, grey}, Case{clear, clear}}) {
    log.clear();
    // Restarted for each case, because the show and unlock delays count from this dialog's Setup.
    clock_ = 0.0f;
    auto dialog = Make<ScoreTutorialViewController>("TutorialDialogView");
    TutorialDialogView& view = *dialog->TView();
    // Set before Setup, which drops the background to alpha 0; the colour found at that moment is
    // the one expected back when the card shows.
    view.bgImage.Get()->SetColor(c.background);
    dialog->Setup("tutorial_score_goal", Note("closed"));
    root->PresentViewController(dialog);
    EXPECT_EQ(view.bgImage.Get()->Color().a, 0.0f);
    EXPECT_FALSE(bench.IsVisible("TutorialDialogCoach"));
    EXPECT_FALSE(bench.IsVisible("TutorialDialogTapToClose"));

    // The checks sit on both sides of 2.75 s, at about 2.70 s and 2.77 s, each on the nearest
    // whole frame.
    RunUntil(ScoreTutorialViewController::TimeToShowView - 0.05f);
    EXPECT_FALSE(bench.IsVisible("TutorialDialogCoach"));
    EXPECT_NE(bench.TextOf("TutorialDialogTitle"), "tutorial_score_goal");
    RunUntil(ScoreTutorialViewController::TimeToShowView + 0.02f);
    EXPECT_TRUE(bench.IsVisible("TutorialDialogCoach"));
    EXPECT_EQ(bench.TextOf("TutorialDialogTitle"), "tutorial_score_goal");
    EXPECT_EQ(view.bgImage.Get()->Color(), c.shown) << "transparent black stays transparent";
    EXPECT_FALSE(bench.IsVisible("TutorialDialogTapToClose")) << "still locked";

    // TapBackground books two frames of its own, so stopping two frames early makes the tap end at
    // about 4.9 s, still short of the 5.0 s unlock.
    RunUntil(4.9f - 2 * ScreenBench::kFrameSeconds);
    // The result is left unchecked: what counts is that the callback stays silent, not whether the
    // tap reached an object.
    TapBackground();
    EXPECT_TRUE(log.empty()) << "a tap at 4.9 s does nothing";
    RunUntil(ScoreTutorialViewController::TimeToUnlockInput);
    EXPECT_TRUE(bench.IsVisible("TutorialDialogTapToClose"));
    ASSERT_TRUE(TapBackground());
    EXPECT_EQ(log, std::vector<std::string>{"closed"});

    // Unlike SetNextText, this replaces the text at once: it is read back without a frame in
    // between.
    dialog->ChangeCurrentText("tutorial_score_again");
    EXPECT_EQ(bench.TextOf("TutorialDialogTitle"), "tutorial_score_again");
    root->DismissViewController(dialog);
    dialog->Destroy();
    bench.RunFrames(1);
  }
}

TEST_F(TutorialDialogTest, TheFeedbackCardOpensAndClosesAndTheGoalCardCallsBackOnATap) {
  auto feedback = Make<TutorialFeedbackViewController>("TutorialFeedbackView");
  feedback->Setup("tutorial_feedback_nice");
  root->PresentViewController(feedback);
  EXPECT_EQ(bench.TextOf("TutorialFeedbackText"), "tutorial_feedback_nice");
  root->DismissViewController(feedback);
  // The trigger log is compared, not the animator's state, because no frame has run since
  // presenting and dismissing.
  EXPECT_EQ(feedback->TView()->_animator.Get()->TriggerLog(), (std::vector<std::string>{"Open", "Close"}));
  feedback->Destroy();

  auto goal = Make<TutorialGoalViewController>("TutorialGoalView");
  root->PresentViewController(goal);
  // The tap has to reach the card, so the empty log below means that the card ignored it and not
  // that it missed.
  ASSERT_TRUE(bench.Tap("TutorialGoalCard"));
  EXPECT_TRUE(log.empty()) << "a tap before Setup is ignored";
  goal->Setup("tutorial_goal_score_three", Note("goal closed"));
  EXPECT_EQ(bench.TextOf("TutorialGoalText"), "tutorial_goal_score_three");
  EXPECT_TRUE(goal->TView()->_anim.Get()->IsPlaying());
  ASSERT_TRUE(bench.Tap("TutorialGoalCard"));
  EXPECT_EQ(log, std::vector<std::string>{"goal closed"});
  goal->Destroy();
}

}  // namespace
}  // namespace onboarding
