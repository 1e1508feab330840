/*
 * Drives sequences through whole frames of a real world and checks the values their children write
 * and the order of the logged events. Step builds the usual child, a linear tween that logs its
 * start and completion, so expected values follow directly from elapsed time. RunFrame takes the
 * frame's length in seconds, and some tests use one long frame to cross several children or loops
 * at once. The cases cover building the timeline, looping, restarting, jumping, completing and
 * killing.
 */
#include "platform/ui/tween_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace ui {
namespace {

// A world, a log of named events and two values that tweens write.
class SequenceTest : public ::testing::Test {
 protected:
  // The name is captured by value because the callback runs long after this call has returned.
  std::function<void()> Log(std::string name) {
    return [this, name] { log_.push_back(name); };
  }
  // A linear tween of `value` to `end` that logs its start and completion.
  Tween Step(std::string name, float& value, float end, float seconds) {
    // The lambdas hold value by reference, so it has to outlive the tween; the tests pass the
    // fixture's own floats.
    return TweenTo<float>(
               world_, [&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
        .SetEase(Ease::kLinear)
        .OnStart(Log(name + ".start"))
        .OnComplete(Log(name + ".done"));
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) world_.RunFrame(dt);
  }
  using Log_ = std::vector<std::string>;

  engine::World world_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  std::vector<std::string> log_;
};

TEST_F(SequenceTest, AnEaseSetOnTheSequenceMapsItsWholeTimeline) {
  Sequence linear = NewSequence(world_);
  linear.Append(Step("x", x_, 1.0f, 1.0f));
  Sequence eased = NewSequence(world_);
  eased.Append(Step("y", y_, 1.0f, 1.0f)).SetEase(Ease::kInQuad);
  // Thirty frames of 1/60 s make 0.5 s, half of both timelines. The children are linear, so the
  // in-quad ease of the sequence alone turns 0.5 into 0.5 * 0.5 = 0.25.
  Frames(30, 1.0f / 60.0f);
  EXPECT_NEAR(x_, 0.5f, 1e-3f) << "without its own ease the timeline runs linearly";
  EXPECT_NEAR(y_, 0.25f, 1e-3f) << "in-quad at half the timeline";
  Frames(30, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(y_, 1.0f);
}

TEST_F(SequenceTest, CallbacksFollowTheTimelineWithJoinsAndIntervals) {
  Sequence s = NewSequence(world_);
  s.OnStart(Log("seq.start")).OnComplete(Log("seq.done"));
  s.AppendCallback(Log("cb@0"));
  s.Append(Step("a", x_, 1.0f, 0.5f));  // 0 - 0.5
  s.Join(Step("b", y_, 1.0f, 0.25f));   // 0 - 0.25
  s.AppendInterval(0.25f);              // 0.5 - 0.75
  s.AppendCallback(Log("cb@0.75"));
  s.Append(Step("c", x_, 3.0f, 0.5f));  // 0.75 - 1.25, from a's end
  // Added last but sorted by time, so it lands between b and the callback at 0.75 without changing
  // the length.
  s.InsertCallback(0.3f, Log("cb@0.3"));

  world_.RunFrame(0.1f);
  // Three items start at 0 and are reached in the order of adding, so the callback comes before
  // both tweens. The parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(log_, (Log_{"seq.start", "cb@0", "a.start", "b.start"}));
  log_.clear();
  world_.RunFrame(0.3f);  // 0.4
  EXPECT_EQ(log_, (Log_{"b.done", "cb@0.3"}));
  log_.clear();
  world_.RunFrame(0.4f);  // 0.8
  EXPECT_EQ(log_, (Log_{"a.done", "cb@0.75", "c.start"}));
  // At 0.8 c is 0.05 s into its 0.5 s, a tenth of the way from 1 to 3, hence 1.2.
  EXPECT_NEAR(x_, 1.2f, 1e-5f);  // c started from a's end value
  log_.clear();
  world_.RunFrame(1.0f);
  EXPECT_EQ(log_, (Log_{"c.done", "seq.done"}));
  EXPECT_EQ(x_, 3.0f);
  // The handle still reports the length after the sequence has finished and been killed.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  EXPECT_FALSE(s.IsActive());
}

// Each step visits every child once, earliest start first, so a long step
// finishes an earlier child before a later one starts.
TEST_F(SequenceTest, OneLongStepReachesEveryChildInStartOrder) {
  Sequence s = NewSequence(world_);
  s.Append(Step("a", x_, 1.0f, 0.2f)).AppendCallback(Log("cb")).Append(Step("b", x_, 2.0f, 0.2f));
  // Runs from 0.1 to 0.15, inside a. Still a.done is logged before c.start, because a is moved all
  // the way to its end before c is visited. The callback and b share 0.2 and keep their order of
  // adding.
  s.Insert(0.1f, Step("c", y_, 1.0f, 0.05f));
  world_.RunFrame(5.0f);
  EXPECT_EQ(log_, (Log_{"a.start", "a.done", "c.start", "c.done", "cb", "b.start", "b.done"}));
  EXPECT_EQ(x_, 2.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndRunCallbacksAgain) {
  Sequence s = NewSequence(world_);
  s.Append(Step("a", x_, 1.0f, 1.0f)).AppendCallback(Log("cb"));
  s.SetLoops(3).OnStepComplete(Log("loop"));
  // One second finishes the first loop and 0.5 s goes into the second. The next frame would reach
  // 3.5 s but stops at the end of the third loop.
  world_.RunFrame(1.5f);
  EXPECT_NEAR(x_, 0.5f, 1e-5f);  // second loop starts from 0 again
  world_.RunFrame(2.0f);
  EXPECT_EQ(x_, 1.0f);
  // The callback sits at the very end of the loop and still runs before the loop's own step
  // callback.
  EXPECT_EQ(log_, (Log_{"a.start", "a.done", "cb", "loop", "a.start", "a.done", "cb", "loop", "a.start", "a.done", "cb",
                        "loop"}));
}

TEST_F(SequenceTest, EndlessYoyoGoesThereAndBack) {
  Sequence s = NewSequence(world_);
  s.Append(Step("a", x_, 1.0f, 1.0f)).Append(Step("b", y_, 1.0f, 1.0f));
  s.SetLoops(-1, LoopType::kYoyo);
  // One pass lasts 2 s, so 1.5 s is halfway through b. At 2.5 s the mirrored time is 2 - 0.5 = 1.5
  // again, and at 3.5 s it is 0.5, with b back at 0 and a at half.
  world_.RunFrame(1.5f);
  EXPECT_NEAR(y_, 0.5f, 1e-5f);
  world_.RunFrame(1.0f);  // 0.5 s into the way back
  EXPECT_NEAR(y_, 0.5f, 1e-5f);
  EXPECT_EQ(x_, 1.0f);
  world_.RunFrame(1.0f);
  EXPECT_EQ(y_, 0.0f);
  EXPECT_NEAR(x_, 0.5f, 1e-5f);
  world_.RunFrame(1.0f);
  EXPECT_NEAR(x_, 0.5f, 1e-5f);  // forward again
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, PrependAndPrependIntervalShiftEverything) {
  Sequence s = NewSequence(world_);
  // a starts at 0, moves to 0.5 for p, and then both move by 1: p runs from 1.0 to 1.5 and a from
  // 1.5 to 2.0. At 1.75 a is half done.
  s.Append(Step("a", x_, 1.0f, 0.5f)).Prepend(Step("p", y_, 1.0f, 0.5f)).PrependInterval(1.0f);
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  world_.RunFrame(0.9f);
  EXPECT_TRUE(log_.empty());
  world_.RunFrame(0.35f);  // 1.25
  EXPECT_EQ(log_, (Log_{"p.start"}));
  world_.RunFrame(0.5f);  // 1.75
  EXPECT_NEAR(x_, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, APausedKeptSequenceRestartsFromItsStartAndDelay) {
  int player = 0, opponent = 0;
  Sequence count = NewSequence(world_);
  count.Append(TweenInt(world_, 10, 15, 0.5f, [&](int v) { player = v; }).SetEase(Ease::kLinear));
  count.Join(TweenInt(world_, 20, 18, 0.5f, [&](int v) { opponent = v; }).SetEase(Ease::kLinear));
  // Without auto-kill the finished sequence stays alive, which the second Restart needs.
  count.SetAutoKill(false).SetDelay(0.2f);
  count.Pause();
  world_.RunFrame(1.0f);
  // Paused time uses up neither the delay nor the timeline, so no child has written yet.
  EXPECT_EQ(player, 0);

  count.Restart();
  world_.RunFrame(0.2f);
  world_.RunFrame(0.5f);
  EXPECT_EQ(player, 15);
  EXPECT_EQ(opponent, 18);
  EXPECT_TRUE(count.IsComplete());

  count.Restart();  // again, from the start values
  // Restart itself puts the children back, before any frame runs and although the delay is still
  // ahead.
  EXPECT_EQ(player, 10);
  EXPECT_EQ(opponent, 20);
  world_.RunFrame(0.2f);
  world_.RunFrame(0.25f);
  EXPECT_EQ(player, 13);  // 12.5 rounds up
}

TEST_F(SequenceTest, CompleteAndKillReachTheChildren) {
  Sequence s = NewSequence(world_);
  s.Append(Step("a", x_, 1.0f, 1.0f)).AppendCallback(Log("cb")).Append(Step("b", y_, 1.0f, 1.0f));
  s.OnComplete(Log("seq.done"));
  world_.RunFrame(0.5f);
  // Without callbacks the jump to the end logs neither the children's completions, nor cb, nor
  // seq.done; a.start dates from the frame before.
  s.Complete(false);
  EXPECT_EQ(x_, 1.0f);
  EXPECT_EQ(y_, 1.0f);
  EXPECT_EQ(log_, (Log_{"a.start"}));

  Sequence k = NewSequence(world_);
  float z = 0.0f;
  Tween child = TweenFloat(world_, 0.0f, 1.0f, 1.0f, [&](float v) { z = v; }).SetEase(Ease::kLinear);
  k.Append(child);
  world_.RunFrame(0.5f);
  k.Kill();
  world_.RunFrame(0.5f);
  EXPECT_NEAR(z, 0.5f, 1e-5f);
  // Killing the sequence marks its children killed too, so a handle kept from before reports
  // inactive.
  EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, ChildrenNoLongerAnswerTheirOwnControls) {
  Tween child = Step("a", x_, 1.0f, 1.0f);
  Sequence s = NewSequence(world_);
  s.Append(child);
  child.Pause();
  child.Complete();
  world_.RunFrame(0.5f);
  EXPECT_NEAR(x_, 0.5f, 1e-5f);
  // The adopted child is not counted on its own; the sequence is the one active tween.
  EXPECT_EQ(TweenManager::Of(world_).ActiveCount(), 1);
}

TEST_F(SequenceTest, GotoPlacesEveryChildWithoutCallbacks) {
  Sequence s = NewSequence(world_);
  s.Append(Step("a", x_, 1.0f, 1.0f)).AppendCallback(Log("cb")).Append(Step("b", y_, 1.0f, 1.0f));
  s.Goto(1.5f);
  EXPECT_EQ(x_, 1.0f);
  EXPECT_NEAR(y_, 0.5f, 1e-5f);
  // Moving back clears the callback's fired flag, which the silent first jump had set, so cb can
  // run again below.
  s.Goto(0.5f);
  EXPECT_NEAR(x_, 0.5f, 1e-5f);
  EXPECT_EQ(y_, 0.0f);
  EXPECT_TRUE(log_.empty());
  // Goto leaves the sequence paused. The next frame runs it from 0.5 to 1.5, past a's end and the
  // callback at 1.
  s.Play();
  world_.RunFrame(1.0f);
  EXPECT_EQ(log_, (Log_{"a.done", "cb"}));  // b was started by the first Goto
}

TEST_F(SequenceTest, KillByTargetReachesTheSequence) {
  int view = 0;
  Sequence s = NewSequence(world_);
  s.Append(Step("a", x_, 1.0f, 1.0f));
  // The target serves as an identity to find the tween by; view itself is not written.
  s.SetTarget(&view);
  EXPECT_EQ(TweenManager::Of(world_).Kill(&view), 1);
  world_.RunFrame(0.5f);
  EXPECT_EQ(x_, 0.0f);
}

}  // namespace
}  // namespace ui
