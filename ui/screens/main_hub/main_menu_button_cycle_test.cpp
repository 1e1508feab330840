// The slide cycle of a home-tab button, the camera sway and the animator
// randomizer, on a bare world driven by RunFrame.

#include "ui/screens/main_hub/main_menu_button_cycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tween.h"
#include "ui/screens/main_hub/animator_randomizer.h"
#include "ui/screens/main_hub/bias_update_behaviour.h"

namespace main_hub {
namespace {

using State = MainMenuButtonCycleState;

// The two ends differ only in x, so X() alone tells where the button is.
constexpr engine::Vector3 kStart{-300.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kFinal{0.0f, 0.0f, 0.0f};

class MainMenuButtonCycleTest : public ::testing::Test {
 protected:
  // Returns an unnamed temporary, which is built directly in the caller's variable. The class
  // cannot be copied, so returning a named local would not compile.
  MainMenuButtonCycle Cycle(State initial) {
    // Hidden 4 s, hiding 1 s, exposed 6 s, entering 0.5 s.
    return MainMenuButtonCycle(button, kStart, kFinal, 4.0f, 1.0f, 6.0f, 0.5f, initial);
  }
  void RunSeconds(float seconds) {
    // Whole frames of 0.1 s run until the time is reached, so the real time is rounded up: 0.25
    // gives 3 frames (0.3 s) and 1.05 gives 11 (1.1 s). This moves the tweens but not the cycle's
    // timer, which the tests step through Update.
    for (float t = 0.0f; t < seconds; t += 0.1f) world.RunFrame(0.1f);
  }
  float X() const { return button->GetTransform().Position().x; }

  engine::World world;
  // Declared after `world` because members are initialised in order and the button is created in
  // it.
  ui::RectTransform* button = ui::CreateUiObject(world, "OfferButton")->GetComponent<ui::RectTransform>();
};

TEST_F(MainMenuButtonCycleTest, AnExposedButtonFirstHidesAfterItsExposedTimeAndSlidesToTheStart) {
  MainMenuButtonCycle cycle = Cycle(State::Exposed);
  EXPECT_FLOAT_EQ(cycle.CurrentStateTimeLeft(), 6.0f);
  cycle.Update(5.9f);
  EXPECT_EQ(cycle.CurrentState(), State::Exposed);
  // 0.1 s was left, so this step overshoots by 0.1 s.
  cycle.Update(0.2f);
  EXPECT_EQ(cycle.CurrentState(), State::Hiding);
  EXPECT_FLOAT_EQ(cycle.CurrentStateTimeLeft(), 1.0f);  // the overshoot is dropped
  // No frame has run yet: entering Hiding itself puts the button at the final position.
  EXPECT_FLOAT_EQ(X(), kFinal.x);
  RunSeconds(1.05f);
  EXPECT_FLOAT_EQ(X(), kStart.x);
}

TEST_F(MainMenuButtonCycleTest, LongStepsAdvanceOneStateEachInTheCycleOrder) {
  MainMenuButtonCycle cycle = Cycle(State::Exposed);
  std::vector<State> states;
  for (int i = 0; i < 5; ++i) {
    // 10 s outlasts the longest state (6 s). From Hidden it would cover the 4 s and the whole 0.5
    // s of Entering, yet it still moves one state. The fifth step shows the order wrapping round.
    cycle.Update(10.0f);
    states.push_back(cycle.CurrentState());
  }
  EXPECT_THAT(states,
              ::testing::ElementsAre(State::Hiding, State::Hidden, State::Entering, State::Exposed, State::Hiding));
}

TEST_F(MainMenuButtonCycleTest, NullLastsTheEnteringTimeThenExposesAndEnteringSlidesToTheFinalPosition) {
  MainMenuButtonCycle cycle = Cycle(State::Null);
  EXPECT_FLOAT_EQ(cycle.GetCurrentStateDuration(), 0.5f);
  EXPECT_EQ(cycle.GetNextState(), State::Exposed);
  cycle.Update(0.5f);
  EXPECT_EQ(cycle.CurrentState(), State::Exposed);

  // The first cycle has only been in Null and Exposed, which start no slide, so this one alone
  // moves the shared button.
  MainMenuButtonCycle entering = Cycle(State::Entering);
  EXPECT_FLOAT_EQ(X(), kStart.x);
  RunSeconds(0.25f);
  EXPECT_GT(X(), kStart.x);
  EXPECT_LT(X(), kFinal.x);
  // Brings the total to 6 frames, 0.6 s, past the 0.5 s slide.
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(X(), kFinal.x);
}

// The slides restart two kept tweens; a cycle that goes lets a running slide end and drops its finished ones.
TEST_F(MainMenuButtonCycleTest, EveryRoundSlidesAlikeOnTheSameTwoTweensAndAGoneCycleLeavesNone) {
  ui::TweenManager& tweens = ui::TweenManager::Of(world);
  {
    MainMenuButtonCycle cycle = Cycle(State::Exposed);
    for (int round = 0; round < 3; ++round) {
      // Uses up the exposed time exactly, so every round enters Hiding here.
      cycle.Update(6.0f);
      ASSERT_EQ(cycle.CurrentState(), State::Hiding);
      EXPECT_FLOAT_EQ(X(), kFinal.x) << round;
      RunSeconds(0.5f);
      EXPECT_LT(X(), kFinal.x) << round;
      EXPECT_GT(X(), kStart.x) << round;
      RunSeconds(0.55f);
      EXPECT_FLOAT_EQ(X(), kStart.x) << round;
      // The two steps end Hiding (1 s) and Hidden (4 s). They are separate because one Update
      // never passes more than one state.
      cycle.Update(1.0f);
      cycle.Update(4.0f);
      ASSERT_EQ(cycle.CurrentState(), State::Entering);
      RunSeconds(0.55f);
      EXPECT_FLOAT_EQ(X(), kFinal.x) << round;
      // Both slides have finished, yet both tweens still count because auto-kill is off.
      EXPECT_EQ(tweens.ActiveCount(), 2) << round;
      // Ends Entering, so the next round starts from Exposed as the first did.
      cycle.Update(0.5f);
    }
    // Leaves the scope with the hiding slide half done and the entering one finished, so the
    // destructor meets both cases of Release.
    cycle.Update(6.0f);
    RunSeconds(0.5f);
  }
  // The remaining half second plays with no cycle left; on finishing, the tween kills itself and
  // the count drops to 0.
  RunSeconds(0.55f);
  EXPECT_FLOAT_EQ(X(), kStart.x);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(MainMenuButtonCycleTest, AGoneButtonStillCycles) {
  MainMenuButtonCycle cycle = Cycle(State::Exposed);
  // The fixture's `button` is a raw pointer, so X() must not be called after this.
  world.Destroy(&button->GetGameObject());
  world.RunFrame(0.1f);
  cycle.Update(6.0f);
  EXPECT_EQ(cycle.CurrentState(), State::Hiding);
}

class BiasUpdateBehaviourTest : public ::testing::Test {
 protected:
  BiasUpdateBehaviourTest() {
    engine::GameObject* object = world.CreateGameObject("HomeCamera");
    camera = object->AddComponent<ui::VirtualCamera>();
    sway = object->AddComponent<BiasUpdateBehaviour>();
    sway->_virtualCamera = camera;
    // curve(x) = x: the step grows with the bias, so the / 12 shows.
    sway->_curve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
  }
  engine::World world;
  ui::VirtualCamera* camera = nullptr;
  BiasUpdateBehaviour* sway = nullptr;
};

TEST_F(BiasUpdateBehaviourTest, TheBiasStepsByTheCurveAndTurnsRoundWithAPausePastTheLimit) {
  camera->SetHeadingBias(3.0f);
  world.RunFrame(0.1f);
  // 0.5 * 0.1 * 0.25 adds 0.0125, giving 3.0125.
  EXPECT_FLOAT_EQ(camera->HeadingBias(), 3.0f + 0.5f * 0.1f * (3.0f / 12.0f));

  camera->SetHeadingBias(6.5f);
  world.RunFrame(0.1f);  // turns and, in the same frame, steps back
  EXPECT_TRUE(sway->Paused());
  EXPECT_FLOAT_EQ(sway->_lastIncr, -0.5f);
  // The step back is 0.05 * 6.5 / 12, about 0.027, so the bias ends near 6.473.
  const float turned = 6.5f - 0.5f * 0.1f * (6.5f / 12.0f);
  EXPECT_FLOAT_EQ(camera->HeadingBias(), turned);
  for (int i = 0; i < 3; ++i) world.RunFrame(0.25f);  // 0.75 s: not past the pause yet
  EXPECT_TRUE(sway->Paused());
  // The fourth quarter second brings the pause to 1 s and ends it, but the bias does not move in
  // that frame; it moves again in the next.
  world.RunFrame(0.25f);
  EXPECT_FALSE(sway->Paused());
  EXPECT_FLOAT_EQ(camera->HeadingBias(), turned);
  world.RunFrame(0.1f);
  EXPECT_LT(camera->HeadingBias(), turned);

  // Past the lower limit while already moving up: no pause.
  camera->SetHeadingBias(-7.0f);
  // The turn above left the step at -0.5, so the upward direction has to be set by hand.
  sway->_lastIncr = 0.5f;
  world.RunFrame(0.1f);
  EXPECT_FALSE(sway->Paused());
}

TEST(AnimatorRandomizer, EachAnimatorGetsASpeedInRangeAndAStartWithinTheLayersClipFromTheWorldsSource) {
  // Each run builds its own world, so the seed is the only thing that differs between runs. The
  // lambda returns a value, so it can use EXPECT but not ASSERT checks.
  const auto run = [](int32_t seed) {
    engine::World world;
    engine::Random::Of(world).InitState(seed);
    engine::GameObject* scenery = world.CreateGameObject("Scenery");
    auto* randomizer = scenery->AddComponent<AnimatorRandomizer>();
    randomizer->_animationLayer = 1;
    randomizer->_minSpeed = 0.8f;
    randomizer->_maxSpeed = 1.2f;
    std::vector<ui::Animator*> animators;
    for (int i = 0; i < 3; ++i) {
      auto* animator = world.CreateGameObject("Idle" + std::to_string(i), scenery)->AddComponent<ui::Animator>();
      animator->AddState("Base Layer.Idle", ui::AnimationClip{"Idle", 1.0f, true, {}});
      animator->AddState("Base Layer.Wave", ui::AnimationClip{"Wave", 4.0f, true, {}});
      randomizer->_animationList.push_back(animator);
      animators.push_back(animator);
    }
    // A frame of zero length lets the randomizer act without playback time being added to the
    // start times read below.
    world.RunFrame(0.0f);
    std::vector<float> draws;
    for (ui::Animator* animator : animators) {
      EXPECT_GE(animator->Speed(), 0.8f);
      EXPECT_LE(animator->Speed(), 1.2f);
      EXPECT_EQ(animator->CurrentState().full_path, "Base Layer.Idle");
      // Speed and start time alternate in `draws`: speeds at 0, 2 and 4, start times at 1, 3 and
      // 5.
      draws.push_back(animator->Speed());
      draws.push_back(animator->CurrentState().normalized_time);
    }
    return draws;
  };
  const std::vector<float> first = run(7);
  EXPECT_EQ(first, run(7));
  EXPECT_NE(first, run(8));
  // Compares the speeds of the first two animators, which shows that they do not share one draw.
  EXPECT_NE(first[0], first[2]);
  // Start times drawn up to the 4 s of clip 1 (seconds used as a normalised time).
  for (size_t i = 1; i < first.size(); i += 2) {
    EXPECT_GE(first[i], 0.0f);
    EXPECT_LE(first[i], 4.0f);
  }
}

}  // namespace
}  // namespace main_hub
