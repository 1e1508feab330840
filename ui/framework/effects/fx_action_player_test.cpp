// The effect player's clock, its play, reverse, stop and complete, told
// through a recording implementation, then its backdrop and frozen scrolls.

#include "ui/framework/effects/fx_action_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_driver.h"
#include "ui/framework/effects/backdrop_input_block.h"
#include "ui/framework/effects/fx_effect_test_support.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/framework.h"
#include "ui/framework/main_canvas_view.h"

namespace framework::effects {
namespace {

using ::testing::ElementsAre;

// A quarter second: every clock of these tests stays exact in binary.
constexpr float kQuarter = 0.25f;

// Drives one player through quarter-second frames of a world of its own and reads back what the
// recording effects wrote to the log. In an entry such as "a1.PrepareR" the number counts the
// implementations made for that action, so "a2" means the action was initialised again, and a
// final "R" means the payload's Revert was set.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() { player = world.CreateGameObject("Player")->AddComponent<FxActionPlayer>(); }

  FxAction& Add(const std::string& name, double delay, double duration) {
    FxAction action;
    action.SingleEffect = std::make_shared<RecordingEffect>(log, name);
    action.actionName = name;
    action.delay = delay;
    action.duration = duration;
    player->AddAction(std::move(action));
    // Returns the action stored in the player, not the local one moved from above, so a flag a
    // test sets on the result counts in the next play.
    return player->Actions().back();
  }
  FxActionPlayer::Callback Done(std::string tag = "done") {
    return [this, tag] { log.push_back(tag); };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kQuarter);
  }
  // Empties the log as it returns it, so an expectation sees just the events since the last Take.
  Log Take() { return std::exchange(log, {}); }

  // Declared before the world and so destroyed after it, because the recording effects keep a
  // reference to this log.
  Log log;
  engine::World world;
  FxActionPlayer* player;
};

TEST_F(PlayerTest, ForwardPlayShowsTheClockBeforeEachAdvanceAndCompletesWithTheExactEnd) {
  Add("a", 0, 0.5);
  player->Play(0, Done());
  EXPECT_THAT(Take(), ElementsAre("a1.SetInitialState"));
  EXPECT_TRUE(player->IsPlaying());
  // With a duration of 0.5, frame one prepares and shows 0, frame two shows 0 again, frame three
  // shows 0.25, and frame four shows 0.5, completes and calls back.
  Frames(4);
  EXPECT_THAT(Take(), ElementsAre("a1.Prepare", "a1.Clip(0)", "a1.Clip(0)", "a1.Clip(0.25)", "a1.Clip(0.5)",
                                  "a1.Complete", "done"));
  EXPECT_FALSE(player->IsPlaying());
  Frames(2);
  EXPECT_TRUE(Take().empty());

  // A new play restores the old look first, then the old implementation goes.
  player->Play();
  // ResetState reaches the same implementation twice here, so an implementation must stand two
  // resets in a row.
  EXPECT_THAT(Take(), ElementsAre("a1.ResetState", "a1.ResetState", "a2.SetInitialState"));
}

TEST_F(PlayerTest, ReversePlayRunsEveryClipBackwardsAtTwiceTheStep) {
  Add("a", 0, 0.5);
  FxAction& forward = Add("f", 0, 0.5);
  forward.revert = true;  // plays forwards in a reverse play
  // A reverse play hands an action the opposite of its own revert flag: "a" (false) logs with R
  // and "f" (true) without. The time scale of 2 turns a frame of 0.25 into a step of 0.5, so the
  // whole duration passes between frames two and three.
  player->PlayReverse(0, Done());
  EXPECT_EQ(player->TimeScale(), 2.0);
  EXPECT_TRUE(player->InReverse());
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("a1.SetInitialStateR", "f1.SetInitialState",                 //
                                  "a1.PrepareR", "a1.Clip(0.5)R", "f1.Prepare", "f1.Clip(0)",  // frame 1
                                  "a1.Clip(0.5)R", "f1.Clip(0)",                               // frame 2
                                  "a1.Clip(0)R", "a1.CompleteR", "f1.Clip(0.5)", "f1.Complete", "done"));
  EXPECT_TRUE(player->InReverse()) << "stays set until the next reset";
  player->Play();
  EXPECT_FALSE(player->InReverse());
  EXPECT_FALSE(player->Actions()[0].revert);
  EXPECT_TRUE(player->Actions()[1].revert);
}

TEST_F(PlayerTest, StartDelayRunsOnThePlayersClockAtEachPlaysScale) {
  // The clock starts at minus the delay and the action waits until it reads 0. A delay of 0.5
  // takes two frames at 0.25 a step, or one at the reverse play's 0.5. A negative delay, and the
  // smallest positive double in the last row, count as no delay.
  struct Case {
    bool reverse;
    double delay;
    int frames_before_start;
  } cases[] = {{false, 0.5, 2}, {true, 0.5, 1}, {false, 0.0, 0}, {false, -3.0, 0}, {false, 4.9e-324, 0}};
  for (const Case& c : cases) {
    Add("a", 0, 10);
    c.reverse ? player->PlayReverse(c.delay) : player->Play(c.delay);
    EXPECT_EQ(player->ElapsedTime(), c.delay > 4.9e-324 ? -c.delay : 0.0) << c.delay;
    Frames(c.frames_before_start);
    EXPECT_TRUE(player->Actions().back().IsIdle()) << c.delay;
    Frames(1);
    EXPECT_TRUE(player->Actions().back().IsPlaying()) << c.delay;
    player->Stop();
    player->ClearActions();
  }
}

TEST_F(PlayerTest, AnActionStartsInTheFirstAdvanceWhoseClockReachedItsDelay) {
  Add("a", 0.5, 0.25);
  EXPECT_EQ(player->GetDuration(), 0.75);
  player->Play(0, Done());
  Take();
  // These two frames show the clock at 0 and 0.25, short of the delay; the third shows 0.5 and
  // starts the action.
  Frames(2);
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a1.Prepare", "a1.Clip(0)"));
}

// With no duration the start and the end fall in one frame, without the second Clip(0) that a
// longer action logs in frame two.
TEST_F(PlayerTest, ZeroDurationCompletesInItsFirstFrame) {
  Add("a", 0, 0);
  player->Play(0, Done());
  Take();
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a1.Prepare", "a1.Clip(0)", "a1.Complete", "done"));
}

TEST_F(PlayerTest, GetDurationIsTheLatestEnd) {
  EXPECT_EQ(player->GetDuration(), 0.0);
  Add("a", 0, 0.3);
  Add("b", 0.2, 0.5);
  EXPECT_DOUBLE_EQ(player->GetDuration(), 0.7);
}

TEST_F(PlayerTest, LoopingActionRestartsEachCycleAndNeverLetsThePlayComplete) {
  FxAction& looping = Add("a", 0, 0.25);
  looping.loop = true;
  player->Play(0, Done());
  Take();
  Frames(4);
  // A later cycle keeps implementation a1 and calls Prepare with no new SetInitialState after the
  // reset. An implementation that forgets its remembered value on reset must therefore remember
  // again in Prepare.
  EXPECT_THAT(Take(), ElementsAre("a1.Prepare", "a1.Clip(0)", "a1.Clip(0)", "a1.Clip(0.25)", "a1.Complete",
                                  "a1.ResetState", "a1.Prepare", "a1.Clip(0)"));
  Frames(40);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("done")));
}

TEST_F(PlayerTest, CompleteWritesEveryEndNowAndTheCallbackFollowsInTheNextAdvance) {
  Add("a", 0, 10);
  Add("late", 5, 1);
  player->Play(0, Done());
  Frames(1);
  Take();
  // The running action gets its Complete at once. "late", whose delay of 5 has not passed, gets
  // neither Prepare nor Complete but still counts as finished, which lets the play end.
  player->Complete();
  EXPECT_THAT(Take(), ElementsAre("a1.Complete"));  // the waiting one is only marked
  EXPECT_TRUE(player->Actions()[1].Finished());
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("done"));
}

TEST_F(PlayerTest, PlayWhileRunningJumpsToTheEndRestoresAndNeverCallsTheFirstCallback) {
  Add("a", 0, 10);
  player->Play(0, Done("first"));
  Frames(1);
  Take();
  // Playing over a running play first completes and resets the old implementation, then
  // initialises a2. The tag "first" appears nowhere, as its callback is dropped.
  player->Play(0, Done("second"));
  EXPECT_THAT(Take(), ElementsAre("a1.Complete", "a1.ResetState", "a1.ResetState", "a2.SetInitialState"));
  Frames(1);
  Take();
  player->Complete();
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a2.Complete", "second"));
}

TEST_F(PlayerTest, StopRestoresWithoutTheCallback) {
  Add("a", 0, 10);
  player->PlayReverse(0, Done());
  Frames(1);
  Take();
  player->Stop();
  // The second reset comes without the R, as the reverse play's flag is undone by then. The new a2
  // leaves the action initialised for another play.
  EXPECT_THAT(Take(), ElementsAre("a1.CompleteR", "a1.ResetStateR", "a1.ResetState", "a2.SetInitialState"));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->InReverse());
  Frames(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PlayerTest, AReplayFromTheCallbackKeepsItsOwnCallbackAndItsClockRunsInThatFrame) {
  Add("a", 0, 0);
  int rounds = 0;
  // Captures itself by reference, so it has to stay in scope while the frames below run. The third
  // round does not replay, which ends the chain at 3.
  std::function<void()> again = [&] {
    if (++rounds < 3) player->Play(0, again);
  };
  player->Play(0, again);
  Frames(1);
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(player->ElapsedTime(), kQuarter) << "the clock advances after the completion, the replay's included";
  Frames(5);
  EXPECT_EQ(rounds, 3);
}

TEST_F(PlayerTest, AnEmptyPlayCompletesAtTheNextAdvance) {
  player->Play(0, Done());
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("done"));
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(PlayerTest, AForwardPlayClearsWasRevertedSoSkippedActionsPlayAgain) {
  FxAction& enter_only = Add("e", 0, 0.25);
  enter_only.playOnRevert = false;
  player->PlayReverse(0, Done());
  Frames(1);
  // With playOnRevert false, the reverse play initialises and prepares the action, then counts it
  // as done in that same frame.
  EXPECT_THAT(Take(), ElementsAre("e1.SetInitialStateR", "e1.PrepareR", "done")) << "skipped: no clip";
  player->Play(0, Done());
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("e1.ResetStateR", "e1.ResetState", "e2.SetInitialState", "e2.Prepare", "e2.Clip(0)",
                                  "e2.Clip(0)", "e2.Clip(0.25)", "e2.Complete", "done"));
}

TEST_F(PlayerTest, DisablingThePlayerPausesItsPlayAndEnablingResumesIt) {
  Add("a", 0, 0.5);
  player->Play(0, Done());
  Frames(1);
  Take();
  player->GetGameObject().SetActive(false);
  Frames(5);
  EXPECT_TRUE(Take().empty());
  player->GetGameObject().SetActive(true);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("a1.Clip(0)", "a1.Clip(0.25)", "a1.Clip(0.5)", "a1.Complete", "done"));
}

TEST_F(PlayerTest, AnActionMissingItsPartsIsSkippedWithALogAndThePlayStillCompletes) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  FxAction no_effect;
  no_effect.actionName = "bare";
  no_effect.duration = 0.25;
  player->AddAction(std::move(no_effect));
  FxAction unbound;
  unbound.actionName = "fade";
  unbound.SingleEffect = std::make_shared<FxAlphaEffect>();
  player->AddAction(std::move(unbound));
  player->Play(0, Done());
  Frames(3);
  // Taken down before the checks, since a failed ASSERT leaves the test at once and the recording
  // logger would stay installed for later tests.
  core::Logger::Install(nullptr);
  EXPECT_THAT(Take(), ElementsAre("done"));
  const Log lines = sink->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("bare"), std::string::npos);
  EXPECT_NE(lines[1].find("a bound object, an easing curve"), std::string::npos) << lines[1];
}

TEST_F(PlayerTest, AStopFromAStartListenerEndsTheAdvanceThere) {
  FxAction starter;
  starter.SingleEffect = std::make_shared<FxEventStartEffect>();
  starter.duration = 1;
  // Runs inside the advance, out of the starter's Prepare. The player has to notice the stop
  // before it reaches "b", whose implementation is reset and replaced without having been
  // prepared.
  engine::Subscription stop = starter.onActionStartWithDelay->AddListener([this](double) { player->Stop(); });
  player->AddAction(std::move(starter));
  Add("b", 0, 1);
  player->Play(0, Done());
  Take();
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("b1.ResetState", "b1.ResetState", "b2.SetInitialState")) << "b never prepared";
  EXPECT_FALSE(player->IsPlaying());
}

// ---- Backdrop and frozen scrolls ----

class BlockingTest : public PlayerTest {
 protected:
  // Builds a screen with a button to tap and a scroll list, and sets the player to block both. The
  // click count tells which taps got through to the button. The action lasts 10 seconds, so the
  // play does not end on its own during a test.
  BlockingTest() : driver(world) {
    world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
    world.RegisterTemplate("InputBlock", &BackdropInputBlock::BuildTemplate);
    world.RegisterTemplate("Screen", [](engine::GameObject& root) {
      root.AddComponent<MainCanvasView>();
      engine::GameObject* button_object = ui::CreateUiObject(root.GetWorld(), "Button", &root);
      ui::RectTransform::Of(*button_object)->SetSizeDelta({300, 100});
      button_object->AddComponent<ui::Image>();
      button_object->AddComponent<ui::Button>();
    });
    button = world.Instantiate<ui::Button>("Screen");
    button->AddListener([this] { ++clicks; });
    scroll = ui::CreateUiObject(world, "List")->AddComponent<ui::ScrollRect>();
    player->blockInput = true;
    player->inputBlockPrefab = "InputBlock";
    player->blockScrolls = {&scroll->GetGameObject()};
    Add("a", 0, 10);
  }
  void Tap() { driver.Tap(button->GetGameObject()); }

  ui::UiDriver driver;
  ui::Button* button;
  ui::ScrollRect* scroll;
  int clicks = 0;
};

TEST_F(BlockingTest, OneBackdropInTheRootSceneSwallowsTouchesUntilTheCompletion) {
  Framework::SetRootScene(world, world.CreateScene("Root"));
  player->Play(0, Done());
  BackdropInputBlock* block = player->InputBlockerInstance();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetGameObject().GetScene()->Name(), "Root");
  EXPECT_FALSE(scroll->Enabled());
  player->PlayReverse();
  // A play started over a running one keeps the same backdrop instance.
  EXPECT_EQ(player->InputBlockerInstance(), block);
  EXPECT_EQ(world.FindObjectsOfType<BackdropInputBlock>(true).size(), 1u);
  Tap();
  EXPECT_EQ(clicks, 0);

  player->Complete();
  // One frame lets the completion run, which removes the backdrop and frees the scroll.
  driver.RunFrames(1);
  EXPECT_EQ(player->InputBlockerInstance(), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<BackdropInputBlock>(true).empty());
  EXPECT_TRUE(scroll->Enabled());
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(BlockingTest, StopRemovesTheBackdropAndReleasesTheScrolls) {
  player->Play(0, Done());
  player->Stop();
  driver.RunFrames(1);
  EXPECT_TRUE(world.FindObjectsOfType<BackdropInputBlock>(true).empty());
  EXPECT_TRUE(scroll->Enabled());
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("done")));
}

TEST_F(BlockingTest, AnInactivePlayerHidesItsBackdropAndShowsItAgainWhenActive) {
  player->Play();
  player->GetGameObject().SetActive(false);
  Tap();
  // The tap gets through while the backdrop is hidden with its player; the later one is swallowed,
  // so the count stays 1.
  EXPECT_EQ(clicks, 1);
  player->GetGameObject().SetActive(true);
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(BlockingTest, DestroyingThePlayerDestroysItsBackdropAndReleasesTheScrolls) {
  player->Play();
  // The player pointer must not be used after this; the checks look at the world and the scroll
  // instead.
  world.Destroy(&player->GetGameObject());
  driver.RunFrames(1);
  EXPECT_TRUE(world.FindObjectsOfType<BackdropInputBlock>(true).empty());
  EXPECT_TRUE(scroll->Enabled());
}

TEST_F(BlockingTest, ABackdropTemplateThatIsMissingIsLoggedAndThePlayRunsUnblocked) {
  player->inputBlockPrefab = "Nowhere";
  player->Play(0, Done());
  EXPECT_EQ(player->InputBlockerInstance(), nullptr);
  Tap();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace framework::effects
