/*
 * Drives the dispatcher through real engine worlds, stepping time by hand with RunFrame so that
 * each test decides when queued actions may execute. Work is queued on the dispatcher itself or,
 * from other threads, on the queue handle it gives out; the assertions then check what ran, in
 * which order and in which frame. Every test builds its own world, so no dispatcher state passes
 * from one test to another.
 */
#include "services/dispatcher/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/world.h"

namespace services {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(MainThreadDispatcher, CreateTwiceLeavesOneKeptObject) {
  engine::World world;
  EXPECT_EQ(MainThreadDispatcher::Instance(world), nullptr);
  MainThreadDispatcher::Initialize(world);
  MainThreadDispatcher& a = MainThreadDispatcher::Create(world);
  MainThreadDispatcher& b = MainThreadDispatcher::Create(world);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(world.FindObjectsOfType<MainThreadDispatcher>().size(), 1u);
  EXPECT_EQ(a.Name(), "Orvo.Modules.MainThreadDispatcher");
  // The empty scene only forces a scene change; finding the same address afterwards shows that the
  // object outlives the scene it was created in.
  world.RegisterScene("next", [](engine::World&, engine::Scene&) {});
  world.LoadScene("next");
  EXPECT_EQ(MainThreadDispatcher::Instance(world), &a);
}

TEST(MainThreadDispatcher, ActionsFromSeveralThreadsRunNextFrameInAppendOrder) {
  engine::World world;
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::Create(world);
  std::vector<std::pair<int, int>> ran;  // frame-loop only
  std::vector<std::thread> threads;
  constexpr int kThreads = 4, kEach = 250;
  for (int t = 0; t < kThreads; ++t) {
    // The thread index is captured by value because the loop changes it while earlier threads
    // still run. The threads only enqueue; ran is touched by the actions alone, so it needs no
    // lock.
    threads.emplace_back([&, t, queue = dispatcher.Queue()] {
      for (int i = 0; i < kEach; ++i) queue->Dispatch([&ran, t, i] { ran.emplace_back(t, i); });
    });
  }
  for (auto& th : threads) th.join();
  // All 1000 actions are queued once the threads are joined, yet none may run before a frame does.
  EXPECT_TRUE(ran.empty());
  world.RunFrame(kFrame);
  ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
  // How the threads interleave is not fixed, so only the order within a thread is checked: (0,0),
  // (2,0), (0,1) passes, while (0,1) before (0,0) fails.
  std::vector<int> next(kThreads, 0);
  for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++) << "thread " << t;  // each thread's order is kept
}

TEST(MainThreadDispatcher, ActionDispatchedByAnActionRunsInTheFollowingFrame) {
  engine::World world;
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::Create(world);
  std::vector<std::string> ran;
  dispatcher.Dispatch([&] {
    ran.push_back("outer");
    dispatcher.Dispatch([&] { ran.push_back("inner"); });
  });
  // An empty action sits in the queue behind a real one and must neither end the frame nor add an
  // entry.
  dispatcher.Dispatch(nullptr);
  world.RunFrame(kFrame);
  EXPECT_EQ(ran, std::vector<std::string>{"outer"});
  world.RunFrame(kFrame);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST(MainThreadDispatcher, ThrowingActionIsLoggedAndTheNextStillRuns) {
  engine::World world;
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::Create(world);
  bool after = false;
  // The throwing action has to be queued first, otherwise the second would prove nothing about
  // going on after an exception.
  dispatcher.Dispatch([] { throw std::runtime_error("bad action"); });
  dispatcher.Dispatch([&] { after = true; });
  world.RunFrame(kFrame);
  EXPECT_TRUE(after);
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kError, "Exception occurred on dispatcher list: bad action"));
}

TEST(MainThreadDispatcher, DispatchAfterWaitsGameTimeFromTheNextFrame) {
  engine::World world;
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::Create(world);
  int runs = 0;
  std::thread([&, queue = dispatcher.Queue()] { queue->DispatchAfter(2.0f, [&] { ++runs; }); }).join();
  world.RunFrame(1.0f);  // the step runs here: the wait starts at game time 1
  world.RunFrame(1.0f);
  EXPECT_EQ(runs, 0);
  // With the scale at 0, ten frames add no game time. The wait began at 1 and lasts 2, so it is
  // due at 3: the clock stands at 2 here and reaches 3 with the first frame after the scale is
  // back at 1.
  world.GetTime().SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) world.RunFrame(1.0f);
  EXPECT_EQ(runs, 0);
  world.GetTime().SetTimeScale(1.0f);
  world.RunFrame(1.0f);
  EXPECT_EQ(runs, 1);
  dispatcher.DispatchAfter(1.0f, nullptr);
  world.RunFrame(2.0f);
  EXPECT_EQ(world.GetConsole().ErrorCount(), 0u);
}

TEST(MainThreadDispatcher, EachWorldHasItsOwn) {
  engine::World a, b;
  EXPECT_NE(&MainThreadDispatcher::Create(a), &MainThreadDispatcher::Create(b));
  EXPECT_EQ(MainThreadDispatcher::Instance(a)->GetWorld().GetTime().FrameCount(), 0);
}

}  // namespace
}  // namespace services
