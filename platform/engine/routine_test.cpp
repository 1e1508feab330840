// Routine waits, nesting, stopping and their end with the host.

#include "platform/engine/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Host : Component {};

// A fresh world and host serve each test, so routines, console lines and time never carry over
// from one test to the next.
class RoutineTest : public ::testing::Test {
 protected:
  // Runs frames of `dt` and answers the frame number (1-based) at which
  // `done` turned true, or 0 when it never did within `frames`.
  int FramesUntil(const bool& done, float dt, int frames) {
    for (int f = 1; f <= frames; ++f) {
      world.RunFrame(dt);
      if (done) return f;
    }
    return 0;
  }

  // Must stay declared before host: members initialize in declaration order, and host's
  // initializer already calls into the world.
  World world;
  Host* host = world.CreateGameObject("host")->AddComponent<Host>();
};

// The wait is taken by value, so it lives in the coroutine frame across the suspension. `done` is
// only a reference and must outlive the routine.
template <typename Wait>
Routine AwaitThenSet(Wait wait, bool& done) {
  co_await std::move(wait);
  done = true;
}

// The named-wait form keeps a predicate's shared captures counted exactly once.
Routine WaitForFlag(std::shared_ptr<bool> flag, bool& done) {
  WaitUntil raised{[flag] { return *flag; }};
  co_await std::move(raised);
  done = true;
}

TEST_F(RoutineTest, PredicateCapturesAreReleasedOnce) {
  auto flag = std::make_shared<bool>(false);
  bool done = false;
  // The start call runs the body up to its co_await, so by its return the predicate already holds
  // a copy of the flag.
  world.StartRoutine(*host, WaitForFlag(flag, done));
  world.RunFrame(1.0f / 60);
  *flag = true;
  // The predicate now answers true and the routine finishes. The frame after it would expose
  // anything still kept or released late.
  world.RunFrame(1.0f / 60);
  world.RunFrame(1.0f / 60);
  EXPECT_TRUE(done);
  // Only the test's own pointer may be left. A predicate or coroutine frame kept too long would
  // raise the count, and a double release would lower it.
  EXPECT_EQ(flag.use_count(), 1);
}

// Each row builds its routine through `make` once its own `done` exists. At half speed a 0.1 s
// frame adds 0.05 s of game time, so 0.3 s takes 6 frames, while the real-time wait ignores the
// scale and still ends in 3.
TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  struct Case {
    const char* name;
    std::function<Routine(bool&)> make;
    float time_scale;
    int expected_frame;  // frames of 0.1 s; 0 = never within 50
  };
  bool flag = false;
  const std::vector<Case> cases = {
      {"next frame", [](bool& d) { return AwaitThenSet(NextFrame{}, d); }, 1.0f, 1},
      {"0.3 s", [](bool& d) { return AwaitThenSet(WaitSeconds{0.3f}, d); }, 1.0f, 3},
      {"0 s waits a frame", [](bool& d) { return AwaitThenSet(WaitSeconds{0.0f}, d); }, 1.0f, 1},
      {"0.3 s at half speed", [](bool& d) { return AwaitThenSet(WaitSeconds{0.3f}, d); }, 0.5f, 6},
      {"1 s at scale 0", [](bool& d) { return AwaitThenSet(WaitSeconds{1.0f}, d); }, 0.0f, 0},
      {"real 0.3 s at scale 0", [](bool& d) { return AwaitThenSet(WaitRealSeconds{0.3f}, d); }, 0.0f, 3},
      {"12 fixed steps", [](bool& d) { return AwaitThenSet(WaitFixedSteps{12}, d); }, 1.0f, 2},
      {"fixed steps at scale 0", [](bool& d) { return AwaitThenSet(WaitFixedSteps{1}, d); }, 0.0f, 0},
      {"until the flag", [&flag](bool& d) { return AwaitThenSet(WaitUntil{[&flag] { return flag; }}, d); }, 1.0f, 4},
      {"while not the flag", [&flag](bool& d) { return AwaitThenSet(WaitWhile{[&flag] { return !flag; }}, d); }, 1.0f,
       4},
  };
  for (const Case& c : cases) {
    // A new world per case keeps one row's time scale and clock from reaching the next.
    World w;
    auto* h = w.CreateGameObject("h")->AddComponent<Host>();
    w.GetTime().SetTimeScale(c.time_scale);
    // The last two rows share this flag, so it has to drop back to false before each case.
    flag = false;
    bool done = false;
    h->StartRoutine(c.make(done));
    int at = 0;
    for (int f = 1; f <= 50 && !at; ++f) {
      // Raised before frame 4 runs, so the predicates see the old value in frames 1 to 3 and the
      // new one in frame 4.
      if (f == 4) flag = true;
      w.RunFrame(0.1f);
      if (done) at = f;
    }
    EXPECT_EQ(at, c.expected_frame) << c.name;
  }
}

TEST_F(RoutineTest, FixedStepWaitCountsFromTheNextStep) {
  std::vector<int64_t> steps;
  struct Stepper : Component {
    std::vector<int64_t>* steps = nullptr;
    void FixedUpdate() override {
      // Starts the routine once, from inside step 1. That step is not counted, so a wait of 2
      // covers steps 2 and 3 and the routine records 3.
      if (GetWorld().GetTime().FixedStepCount() != 1) return;
      // World and vector come in as parameters rather than captures: the closure is a temporary
      // that dies after this statement, while parameters are kept in the coroutine frame.
      StartRoutine([](World& w, std::vector<int64_t>& out) -> Routine {
        co_await WaitFixedSteps{2};
        out.push_back(w.GetTime().FixedStepCount());
      }(GetWorld(), *steps));
    }
  };
  world.CreateGameObject("s")->AddComponent<Stepper>()->steps = &steps;
  // One long frame has to run at least three fixed steps, as no second frame follows.
  world.RunFrame(5.0f / 60.0f);
  EXPECT_THAT(steps, ElementsAre(3));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndAndItsErrorReachesTheParent) {
  std::vector<std::string> log;
  auto child = [](std::vector<std::string>& l, bool fail) -> Routine {
    l.push_back("child start");
    co_await NextFrame{};
    if (fail) throw std::runtime_error("child failed");
    l.push_back("child end");
  };
  // make_child is taken by value so the parent's frame keeps its own copy for the second call,
  // made after a suspension.
  host->StartRoutine([](std::vector<std::string>& l, auto make_child) -> Routine {
    co_await make_child(l, false);
    l.push_back("parent after child");
    try {
      co_await make_child(l, true);
    } catch (const std::runtime_error& e) {
      l.push_back(std::string("caught ") + e.what());
    }
  }(log, child));
  // Starting the parent also enters the child, which runs to its first wait within the same call.
  EXPECT_THAT(log, ElementsAre("child start"));
  // This frame ends the first child, resumes the parent and starts the second child, which
  // suspends again. The next frame makes that child throw, and the error comes out of the parent's
  // co_await inside its try block.
  world.RunFrame(0.01f);
  world.RunFrame(0.01f);
  EXPECT_THAT(log, ElementsAre("child start", "child end", "parent after child", "child start", "caught child failed"));
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineTest, UncaughtErrorEndsTheRoutineAndIsLogged) {
  host->StartRoutine([]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }());
  // The error must end up in the console and not leave RunFrame, where it would fail the test.
  world.RunFrame(0.01f);
  EXPECT_TRUE(world.GetConsole().Contains(LogType::kException, "routine broke"));
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineTest, StopOneStopAllAndSelfStop) {
  int a = 0, b = 0;
  auto counter = [](int& n) -> Routine {
    while (true) {
      ++n;
      co_await NextFrame{};
    }
  };
  RoutineHandle ha = host->StartRoutine(counter(a));
  host->StartRoutine(counter(b));
  // Both counters reached 1 in their start calls. Stopping the first here leaves a at 1, while the
  // frame takes b to 2.
  host->StopRoutine(ha);
  world.RunFrame(0.01f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(world.IsRoutineRunning(ha));
  host->StopAllRoutines();
  world.RunFrame(0.01f);
  EXPECT_EQ(b, 2);

  int steps = 0;
  // Declared ahead of the start because the routine holds a reference to it. The id is assigned
  // only when StartRoutine returns, so the routine waits a frame before reading it.
  RoutineHandle self;
  self = host->StartRoutine([](Host& h, RoutineHandle& me, int& n) -> Routine {
    co_await NextFrame{};
    h.StopRoutine(me);
    ++n;  // runs on to the next wait
    co_await NextFrame{};
    ++n;
  }(*host, self, steps));
  world.RunFrame(0.01f);
  world.RunFrame(0.01f);
  EXPECT_EQ(steps, 1);
  host->StopRoutine(self);  // stale handle
}

TEST_F(RoutineTest, RoutinesEndWithTheHostsObjectDeactivatedOrDestroyed) {
  int n = 0;
  auto counter = [](int& c) -> Routine {
    while (true) {
      ++c;
      co_await NextFrame{};
    }
  };
  host->StartRoutine(counter(n));
  host->SetEnabled(false);  // a disabled component keeps its routines
  world.RunFrame(0.01f);
  EXPECT_EQ(n, 2);
  host->GetGameObject().SetActive(false);
  world.RunFrame(0.01f);
  EXPECT_EQ(n, 2);
  // A refused start yields an empty handle and never runs the body, so n stays 2 and the later
  // start brings it to 3.
  EXPECT_FALSE(host->StartRoutine(counter(n)));
  EXPECT_TRUE(world.GetConsole().Contains(LogType::kError, "inactive"));

  host->GetGameObject().SetActive(true);
  host->StartRoutine(counter(n));
  // The host goes with its object, so the pointer is not used past here.
  world.DestroyImmediate(&host->GetGameObject());
  world.RunFrame(0.01f);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineTest, LocalsOfAStoppedRoutineAreReleased) {
  auto token = std::make_shared<int>(7);
  std::weak_ptr<int> watch = token;
  // The token is moved into the coroutine's parameter, leaving the suspended frame as its sole
  // owner.
  RoutineHandle h = host->StartRoutine([](std::shared_ptr<int> held) -> Routine {
    co_await WaitSeconds{100.0f};
    (void)held;
  }(std::move(token)));
  EXPECT_FALSE(watch.expired());
  host->StopRoutine(h);
  // Expiry right after the stop, with no frame run, shows that StopRoutine destroys the coroutine
  // frame itself.
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
