/*
 * Checks single tweens: easing, delays, loops, callbacks, pausing, jumping, killing and the
 * lookups of TweenManager. Each test builds tweens on the fixture's world, advances it with
 * RunFrame and reads back value_ or a local the setter writes. Callback order is compared through
 * log_, which Log fills with names. Tweens are driven by the world's frames alone, so a value
 * changes during a frame or when a control call such as Complete, Goto or Restart writes it.
 */
#include "platform/ui/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace ui {
namespace {

// A world, a float the tweens write, and a log of callback names.
class TweenTest : public ::testing::Test {
 protected:
  // Starts from whatever value_ holds when the tween begins. The easing is the world's default
  // unless the test sets one.
  Tween FloatTo(float end, float seconds) {
    return TweenTo<float>(
        world_, [this] { return value_; }, [this](float v) { value_ = v; }, end, seconds);
  }
  std::function<void()> Log(std::string name) {
    return [this, name] { log_.push_back(name); };
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) world_.RunFrame(dt);
  }

  engine::World world_;
  float value_ = 0.0f;
  std::vector<std::string> log_;
};

TEST_F(TweenTest, OutCubicAtHalfTimeIsSevenEighths) {
  float s = -1.0f;
  TweenFloat(world_, 0.0f, 1.0f, 0.6f, [&](float v) { s = v; }).SetEase(Ease::kOutCubic);
  world_.RunFrame(0.3f);
  // Half time eased by out-cubic: 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_NEAR(s, 0.875f, 1e-5f);
  world_.RunFrame(0.3f);
  // Compared exactly, because the last step has to land on the end value itself.
  EXPECT_EQ(s, 1.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheWorldMayChangeIt) {
  FloatTo(1.0f, 1.0f);
  world_.RunFrame(0.5f);
  // Out-quad at half time: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(value_, 0.75f, 1e-6f);

  // Affects the tween made after it, which is at 0.25 after a quarter of its time; out-quad would
  // give 0.4375.
  TweenManager::Of(world_).SetDefaultEase(Ease::kLinear);
  float linear = 0.0f;
  TweenFloat(world_, 0.0f, 1.0f, 1.0f, [&](float v) { linear = v; });
  world_.RunFrame(0.25f);
  EXPECT_NEAR(linear, 0.25f, 1e-6f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  value_ = 10.0f;
  FloatTo(20.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::kLinear);
  world_.RunFrame(0.25f);
  EXPECT_EQ(value_, 10.0f);
  value_ = 0.0f;  // changed during the delay: the tween starts from here
  world_.RunFrame(0.25f);
  EXPECT_EQ(value_, 0.0f);
  world_.RunFrame(0.5f);
  // Halfway from 0 to 20. A start value read at creation would have given 15.
  EXPECT_NEAR(value_, 10.0f, 1e-5f);
}

TEST_F(TweenTest, MadeDuringAFrameFirstAdvancesInTheNext) {
  // Makes one tween from inside Update, while the frame is already running; done keeps later
  // frames from making more.
  struct Starter : engine::Component {
    float* value = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      // The pointer is copied into the lambda, so the setter does not depend on the component.
      TweenFloat(GetWorld(), 0.0f, 1.0f, 1.0f, [v = value](float x) { *v = x; }).SetEase(Ease::kLinear);
    }
  };
  value_ = -1.0f;
  world_.CreateGameObject("starter")->AddComponent<Starter>()->value = &value_;
  float other = 0.0f;
  TweenFloat(world_, 0.0f, 1.0f, 1.0f, [&](float v) { other = v; });  // the driver now runs before the starter
  world_.RunFrame(0.5f);
  // Still -1: not even the tween's start value 0 was written during the frame that made it.
  EXPECT_EQ(value_, -1.0f);
  world_.RunFrame(0.5f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);
}

TEST_F(TweenTest, LoopKindsShapeEachLoop) {
  struct Case {
    LoopType type;
    float after_1_5s;
    float at_end;
  };
  // Two loops of 1 s from 0 to 1, seen at 1.5 s and after the end. Restart is at 0.5 again and
  // ends on 1, yoyo is on its way back and ends on 0, incremental adds a second step and goes
  // through 1.5 to 2.
  const Case cases[] = {
      {LoopType::kRestart, 0.5f, 1.0f},
      {LoopType::kYoyo, 0.5f, 0.0f},
      {LoopType::kIncremental, 1.5f, 2.0f},
  };
  for (const Case& c : cases) {
    // A fresh world per case, so no tween of the previous one can take part.
    engine::World world;
    float v = 0.0f;
    TweenTo<float>(
        world, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::kLinear)
        .SetLoops(2, c.type);
    world.RunFrame(1.5f);
    EXPECT_NEAR(v, c.after_1_5s, 1e-5f) << static_cast<int>(c.type);
    world.RunFrame(1.0f);
    EXPECT_NEAR(v, c.at_end, 1e-5f) << static_cast<int>(c.type);
  }
}

TEST_F(TweenTest, CallbacksRunInLifeOrder) {
  FloatTo(1.0f, 0.5f)
      .SetLoops(2)
      .OnStart(Log("start"))
      .OnStepComplete(Log("step"))
      .OnComplete(Log("complete"))
      .OnKill(Log("kill"));
  // Reaches 0.4, 0.8 and 1.2 s, so the loops end in the second and third frames. In the third the
  // step callback comes first, then completion, then the kill that follows from auto-kill.
  Frames(3, 0.4f);
  EXPECT_EQ(log_, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, OnUpdateRunsAfterEveryStepWithTheValueWritten) {
  std::vector<float> seen;
  Tween t = FloatTo(1.0f, 0.3f).SetEase(Ease::kLinear);
  t.OnUpdate([&] { seen.push_back(value_); });
  Frames(4, 0.1f);
  // The tween takes three of the four frames; once it has finished, no more updates arrive.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 1.0f / 3.0f, 1e-5f);
  EXPECT_EQ(seen[2], 1.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  // With a scale of 0 ordinary tweens get no time at all; SetUpdate(true) makes the second one
  // follow unscaled time.
  world_.GetTime().SetTimeScale(0.0f);
  float unscaled = 0.0f;
  FloatTo(1.0f, 1.0f).SetEase(Ease::kLinear);
  TweenFloat(world_, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::kLinear).SetUpdate(true);
  world_.RunFrame(0.5f);
  EXPECT_EQ(value_, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-6f);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndLeavesADeadHandle) {
  Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::kLinear).OnComplete(Log("complete")).OnKill(Log("kill"));
  world_.RunFrame(0.5f);
  t.Kill();
  world_.RunFrame(0.5f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);
  // A plain kill skips the completion callback and leaves the value where it stood.
  EXPECT_EQ(log_, (std::vector<std::string>{"kill"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // Control calls on a dead handle do nothing: the value stays and no further callback is logged.
  t.Restart();
  t.Complete();
  t.Kill();
  world_.RunFrame(1.0f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_EQ(TweenManager::Of(world_).ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteWritesTheEndAndRunsItsCallbacks) {
  Tween t = FloatTo(4.0f, 1.0f).OnComplete(Log("complete")).OnKill(Log("kill"));
  // Works before the first frame as well: the end value is written at once, and completion is
  // reported before the kill.
  t.Kill(true);
  EXPECT_EQ(value_, 4.0f);
  EXPECT_EQ(log_, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, CompleteWithAndWithoutCallbacks) {
  float quiet = 0.0f;
  Tween loud = FloatTo(1.0f, 1.0f).SetLoops(3).OnStepComplete(Log("step")).OnComplete(Log("complete"));
  Tween silent = TweenFloat(world_, 0.0f, 2.0f, 1.0f, [&](float v) { quiet = v; }).OnComplete(Log("silent"));
  loud.Complete();
  silent.Complete(false);
  EXPECT_EQ(value_, 1.0f);
  EXPECT_EQ(quiet, 2.0f);
  // Completing a tween of three loops reports each loop's step and then the completion. The silent
  // one writes its end value but logs nothing.
  EXPECT_EQ(log_, (std::vector<std::string>{"step", "step", "step", "complete"}));
  EXPECT_FALSE(loud.IsActive());  // auto-kill
}

TEST_F(TweenTest, CompleteHasNoEffectOnEndlessTweens) {
  Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::kLinear).SetLoops(-1);
  world_.RunFrame(0.25f);
  // An endless tween has no end to jump to, so it keeps playing from where it is. At 1.25 s it is
  // a quarter into its second loop, with one loop completed.
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_NEAR(value_, 0.25f, 1e-6f);
  world_.RunFrame(1.0f);
  EXPECT_NEAR(value_, 0.25f, 1e-5f);
  EXPECT_EQ(t.CompletedLoops(), 1);
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenRestarts) {
  Tween t = FloatTo(1.0f, 0.5f).SetAutoKill(false).SetDelay(0.5f).SetEase(Ease::kLinear).OnStart(Log("start"));
  // One frame for the delay and one for the tween itself. It is then complete but still active,
  // because auto-kill is off.
  Frames(2, 0.5f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());

  t.Restart();  // back to the start value, the delay runs again
  EXPECT_EQ(value_, 0.0f);
  // This frame is used up by the delay, so the value is still at the start.
  world_.RunFrame(0.5f);
  EXPECT_EQ(value_, 0.0f);
  world_.RunFrame(0.25f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);

  // Goes straight to the start of the tween, so 0.25 s of its 0.5 s already gives half.
  t.Restart(false);  // without the delay
  world_.RunFrame(0.25f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);
  // OnStart runs once for the first play and again after each of the two restarts.
  EXPECT_EQ(log_, (std::vector<std::string>{"start", "start", "start"}));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::kLinear);
  world_.RunFrame(0.25f);
  t.Pause();
  world_.RunFrame(0.5f);
  EXPECT_NEAR(value_, 0.25f, 1e-6f);
  EXPECT_TRUE(t.IsPaused());
  t.Play();
  // The 0.5 s spent paused is not made up: 0.25 + 0.5 = 0.75.
  world_.RunFrame(0.5f);
  EXPECT_NEAR(value_, 0.75f, 1e-6f);
}

TEST_F(TweenTest, GotoMovesWithoutCallbacksAndPauses) {
  Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::kLinear).SetLoops(2).OnStepComplete(Log("step"));
  // With loops of 1 s, 1.5 lies halfway through the second loop. The loop end that was crossed is
  // counted but not reported to OnStepComplete.
  t.Goto(1.5f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_FALSE(t.IsPlaying());
  // The second argument makes the tween play on from there, so the next 0.25 s brings it from 0.25
  // to 0.5.
  t.Goto(0.25f, true);
  EXPECT_NEAR(value_, 0.25f, 1e-6f);
  world_.RunFrame(0.25f);
  EXPECT_NEAR(value_, 0.5f, 1e-6f);
  EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, KillByTargetAndByIdReachOnlyTheirTweens) {
  int a = 0, b = 0, c = 0;
  TweenInt(world_, 0, 10, 1.0f, [&](int v) { a = v; }).SetTarget(&a);
  TweenInt(world_, 0, 10, 1.0f, [&](int v) { b = v; }).SetId("pulse");
  TweenInt(world_, 0, 10, 1.0f, [&](int v) { c = v; });
  TweenManager& tweens = TweenManager::Of(world_);
  EXPECT_TRUE(tweens.IsTweening(&a));
  EXPECT_EQ(tweens.Kill(&a), 1);
  // Passing true completes the tween first, which is why b is 10 while a, killed plainly before
  // any frame, stays 0.
  EXPECT_EQ(tweens.KillById("pulse", true), 1);
  EXPECT_EQ(b, 10);
  EXPECT_FALSE(tweens.IsTweening(&a));
  world_.RunFrame(1.0f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 10);
}

TEST_F(TweenTest, IntTweensRoundToTheNearestWholeNumber) {
  std::vector<int> seen;
  TweenInt(world_, 100, 103, 1.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::kLinear);
  Frames(5, 0.2f);  // 100.6, 101.2, 101.8, 102.4, 103
  // 101.2 rounds down and 101.8 up, so a whole number can come twice in a row.
  EXPECT_EQ(seen, (std::vector<int>{101, 101, 102, 102, 103}));
}

TEST_F(TweenTest, PunchSwingsBothWaysAndSettlesOnItsStart) {
  engine::Vector3 scale{1, 1, 1};
  float highest = 1.0f, lowest = 1.0f;
  TweenPunch(
      world_, [&] { return scale; }, [&](engine::Vector3 s) { scale = s; }, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f)
      .OnUpdate([&] {
        highest = std::max(highest, scale.x);
        lowest = std::min(lowest, scale.x);
      });
  // 0.25 s in all, longer than the 0.2 s punch. The small steps sample the fast swings closely
  // enough to catch peaks on both sides of 1.
  Frames(100, 0.0025f);
  EXPECT_EQ(scale, (engine::Vector3{1, 1, 1}));
  EXPECT_GT(highest, 1.05f);
  EXPECT_LT(lowest, 0.95f);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObject) {
  engine::GameObject* object = world_.CreateGameObject("badge");
  Tween t = FloatTo(1.0f, 1.0f).SetLink(*object).OnKill(Log("kill"));
  world_.RunFrame(0.1f);
  world_.Destroy(object);
  world_.RunFrame(0.1f);  // destroyed at the end of this frame
  const float before = value_;
  // The first frame after the object is gone: the tween ends without another write.
  world_.RunFrame(0.1f);
  EXPECT_EQ(value_, before);
  EXPECT_FALSE(t.IsActive());
  // A tween ended by the loss of its object does not run OnKill, unlike one ended by Kill.
  EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
  Tween t = FloatTo(1.0f, 0.5f);
  t.OnComplete([t]() mutable { t.Kill(); });  // holds its own handle
  // Kept alive after finishing so that its completion callback can restart it; it has no setter to
  // call.
  Tween u = TweenInt(world_, 0, 1, 0.5f, nullptr).SetAutoKill(false);
  int restarts = 0;
  u.OnComplete([u, &restarts]() mutable {
    // The first two completions restart the tween and the third lets it rest, so the count stops
    // at 3.
    if (++restarts < 3) u.Restart();
  });
  Frames(6, 0.5f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(restarts, 3);
  // The finished u still counts as active because it is not auto-killed, while t is gone.
  EXPECT_EQ(TweenManager::Of(world_).ActiveCount(), 1);
}

TEST_F(TweenTest, DelayedCallRunsOnce) {
  int calls = 0;
  DelayedCall(world_, 1.0f, [&] { ++calls; });
  world_.RunFrame(0.9f);
  EXPECT_EQ(calls, 0);
  // Runs to 2.4 s, well past a second interval, to show that the call does not repeat.
  Frames(3, 0.5f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ui
