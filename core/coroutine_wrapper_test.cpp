/*
 * Runs the wrapper in a real engine::World whose time moves only when a test calls RunFrame.
 * Routines and actions count into local variables, so each check compares a counter before and
 * after a known number of frames. Together the tests cover start, delay, stop, time scale and the
 * loss of the host.
 */
#include "core/coroutine_wrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"

namespace core {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts before it suspends: 1 as soon as it is started, then one more per frame until it is
// stopped or its host goes.
engine::Routine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await engine::NextFrame{};
  }
}

TEST(CoroutineWrapper, NamedHostRunsTheFirstStepInsideTheStartCall) {
  engine::World world;
  CoroutineWrapper wrapper(world, "CoroutineWrapper");
  ASSERT_NE(world.Find("CoroutineWrapper"), nullptr);
  int frames = 0;
  engine::RoutineHandle h = wrapper.StartRoutine(CountFrames(frames));
  EXPECT_EQ(frames, 1);
  world.RunFrame(kFrame);
  EXPECT_EQ(frames, 2);
  wrapper.StopRoutine(h);
  world.RunFrame(kFrame);
  EXPECT_EQ(frames, 2);
}

TEST(CoroutineWrapper, DispatchAsyncNeverRunsInsideTheCall) {
  struct Case {
    float delay;
    int frames_until_run;  // frames of 0.5 s
  };
  // A delay of 1.2 outlasts the frames ending at 0.5 and 1.0 and is over at 1.5, the third; zero
  // and negative delays take the next frame.
  for (const Case c : {Case{0.0f, 1}, Case{-2.0f, 1}, Case{1.0f, 2}, Case{1.2f, 3}}) {
    engine::World world;
    CoroutineWrapper wrapper(world, "host");
    int runs = 0;
    wrapper.DispatchAsync([&] { ++runs; }, c.delay);
    EXPECT_EQ(runs, 0) << c.delay;
    for (int f = 1; f <= 4; ++f) {
      world.RunFrame(0.5f);
      // Checking the frames after the run as well shows that the action runs once and does not
      // repeat.
      EXPECT_EQ(runs, f >= c.frames_until_run ? 1 : 0) << "delay " << c.delay << " frame " << f;
    }
  }
}

TEST(CoroutineWrapper, StoppedDispatchNeverRunsAndEmptyActionIsHarmless) {
  engine::World world;
  CoroutineWrapper wrapper(world, "host");
  int runs = 0;
  engine::RoutineHandle h = wrapper.DispatchAsync([&] { ++runs; }, 1.0f);
  // Calling an empty std::function would throw, so the routine has to skip it; the console's error
  // count below would reveal a failure.
  wrapper.DispatchAsync(nullptr, 0.0f);
  world.RunFrame(0.5f);
  wrapper.StopRoutine(h);
  world.RunFrame(1.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(world.GetConsole().ErrorCount(), 0u);
}

TEST(CoroutineWrapper, TimeScaleZeroHoldsAPositiveWait) {
  engine::World world;
  CoroutineWrapper wrapper(world, "host");
  int runs = 0;
  wrapper.DispatchAsync([&] { ++runs; }, 0.1f);
  world.GetTime().SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) world.RunFrame(1.0f);
  EXPECT_EQ(runs, 0);
  world.GetTime().SetTimeScale(1.0f);
  // None of the hundred held frames counted towards the wait, so the full 0.1 is still due and
  // this one frame completes it.
  world.RunFrame(0.1f);
  EXPECT_EQ(runs, 1);
}

TEST(CoroutineWrapper, AfterTheHostIsDestroyedEverythingEndsQuietly) {
  engine::World world;
  CoroutineWrapper wrapper(world, "host");
  int frames = 0;
  int runs = 0;
  engine::RoutineHandle h = wrapper.StartRoutine(CountFrames(frames));
  wrapper.DispatchAsync([&] { ++runs; }, 0.0f);
  world.Destroy(world.Find("host"));
  world.RunFrame(kFrame);  // the routines still run in the frame the destroy was asked in
  // The count is taken after the frame that carries out the destruction; from here on it must
  // stand still.
  const int frames_then = frames;
  world.RunFrame(kFrame);
  EXPECT_EQ(frames, frames_then);
  EXPECT_EQ(wrapper.Host(), nullptr);
  wrapper.StopRoutine(h);
  EXPECT_FALSE(wrapper.StartRoutine(CountFrames(frames)));
  EXPECT_FALSE(wrapper.DispatchAsync([&] { ++runs; }, 0.0f));
}

TEST(CoroutineWrapper, ExistingHostComponentIsUsed) {
  engine::World world;
  struct Host : engine::Component {};
  auto* host = world.CreateGameObject("mine")->AddComponent<Host>();
  CoroutineWrapper wrapper(*host);
  EXPECT_EQ(wrapper.Host(), host);
  int runs = 0;
  wrapper.DispatchAsync([&] { ++runs; }, 0.0f);
  world.RunFrame(kFrame);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace core
