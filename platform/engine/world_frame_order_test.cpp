// The frame loop's order and the lifecycle of an engine object, recorded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using Log = std::vector<std::string>;

// Records every hook it receives as "<tag>.<Hook>".
class Recorder : public Component {
 public:
  // Keeps a reference to the log, not a copy, so the log must outlive the component, including the
  // OnDisable and OnDestroy it gets when the world is torn down.
  Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // Recorders that share one log append to it as their hooks run, so the sequence of entries is
  // the order of calls across components.
  void Note(const char* hook) { log_.push_back(tag_ + "." + hook); }
  Log& log_;
  std::string tag_;
};

// Overrides no hook, so it never shows up in a log: it serves as a sibling to look up and as a
// filler between components that do have hooks.
class Quiet : public Component {};

// Twice the fixed step of 1/60 s these tests run with, so one frame of this length fits two steps.
constexpr float kThirtieth = 1.0f / 30.0f;

TEST(WorldFrameOrder, LifecycleRunsInTheDocumentedOrder) {
  Log log;  // outlives the world, whose teardown still records
  World world;
  GameObject* go = world.CreateGameObject("a");
  auto* r = go->AddComponent<Recorder>(log, "r");
  // On an active object outside a template build, Awake and OnEnable run inside AddComponent
  // itself; Start waits for a frame.
  EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable"));

  log.clear();
  world.RunFrame(1.0f / 60.0f);
  // Start comes even before FixedUpdate because pending Starts are flushed at the head of each
  // fixed step, and this frame is just long enough for one.
  EXPECT_THAT(log, ElementsAre("r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));

  log.clear();
  r->SetEnabled(false);
  // A whole frame passes while the component is disabled and adds nothing to the log. Enabling it
  // again brings OnEnable but no second Start, as the last frame of this test shows.
  world.RunFrame(1.0f / 60.0f);
  r->SetEnabled(true);
  EXPECT_THAT(log, ElementsAre("r.OnDisable", "r.OnEnable"));

  log.clear();
  world.SetApplicationPause(true);
  world.SetApplicationFocus(false);
  world.Quit();
  // Called outside a frame, this only marks the object: it still gets all of the next frame's
  // hooks, then OnDisable before OnDestroy.
  world.Destroy(go);
  EXPECT_THAT(log, ElementsAre("r.Pause", "r.Unfocus", "r.Quit"));
  log.clear();
  world.RunFrame(1.0f / 60.0f);
  EXPECT_THAT(log, ElementsAre("r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"));
}

TEST(WorldFrameOrder, InactiveObjectAwakesWhenActivatedAndNeverWhenDestroyedFirst) {
  Log log;  // outlives the world, whose teardown still records
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  parent->SetActive(false);
  GameObject* child = world.CreateGameObject("child", parent);
  // The object is active itself but its parent is not, so Awake is held back until the whole chain
  // above it is active.
  child->AddComponent<Recorder>(log, "c");
  world.RunFrame(0.01f);
  EXPECT_TRUE(log.empty());

  parent->SetActive(true);
  EXPECT_THAT(log, ElementsAre("c.Awake", "c.OnEnable"));
  parent->SetActive(false);
  EXPECT_THAT(log, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));

  // Declared after the world, so it is gone before the world's teardown; the recorder that refers
  // to it is therefore destroyed within the test.
  Log never;
  GameObject* sleeper = world.CreateGameObject("sleeper");
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(never, "s");
  // A component that never had its Awake gets no OnDisable or OnDestroy either.
  world.DestroyImmediate(sleeper);
  EXPECT_TRUE(never.empty());
}

TEST(WorldFrameOrder, AThirtiethFrameRunsTwoFixedStepsEachBeforePhysicsAndFixedRoutines) {
  Log log;  // outlives the world, whose teardown still records
  World world;
  GameObject* go = world.CreateGameObject("a");
  auto* r = go->AddComponent<Recorder>(log, "r");
  auto hook = world.AddFixedStepHook([&](float dt) {
    EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
    log.push_back("physics");
  });
  world.RunFrame(1.0f / 60.0f);  // Start out of the way
  log.clear();

  // The log is passed as a parameter because a coroutine keeps its parameters but not the captures
  // of its lambda: this lambda is a temporary that dies with the statement, while the routine is
  // resumed in later frames.
  r->StartRoutine([](Log& l) -> Routine {
    while (true) {
      co_await WaitFixedSteps{1};
      l.push_back("fixed-routine");
    }
  }(log));
  r->StartRoutine([](Log& l) -> Routine {
    // Resumes in the routine phase after Update, then the wait below parks it again until the end
    // of that same frame, so both entries fall in one frame.
    co_await NextFrame{};
    l.push_back("frame-routine");
    co_await WaitEndOfFrame{};
    l.push_back("end-of-frame-routine");
  }(log));
  // Even with no delay the call waits for its phase, after the routines and before LateUpdate.
  r->Invoke("call", 0.0f, [&] { log.push_back("delayed-call"); });
  // Destroys the component alone. It is added and doomed before the frame, so it still gets Start
  // and one full round of updates; the clear below drops its Awake and OnEnable.
  world.Destroy(world.CreateGameObject("doomed")->AddComponent<Recorder>(log, "d"));
  log.clear();

  world.RunFrame(kThirtieth);
  EXPECT_THAT(log, ElementsAre("d.Start", "r.FixedUpdate", "d.FixedUpdate", "physics", "fixed-routine", "r.FixedUpdate",
                               "d.FixedUpdate", "physics", "fixed-routine", "r.Update", "d.Update", "frame-routine",
                               "delayed-call", "r.LateUpdate", "d.LateUpdate", "end-of-frame-routine", "d.OnDisable",
                               "d.OnDestroy"));
  // One step from the warm-up frame plus two from the longer one.
  EXPECT_EQ(world.GetTime().FixedStepCount(), 3);
  EXPECT_EQ(world.GetTime().FrameCount(), 2);
}

TEST(WorldFrameOrder, TemplateComponentsAwakeAfterTheBuilderAddedThemAll) {
  Log log;  // outlives the world, whose teardown still records
  World world;
  struct Finder : Component {
    Log* log = nullptr;
    // Would record "alone" if Awake ran as soon as the component was added, since the Quiet
    // sibling is added last.
    void Awake() override { log->push_back(GetComponent<Quiet>() ? "sees sibling" : "alone"); }
  };
  world.RegisterTemplate("thing", [&](GameObject& root) {
    // The pointer is set only after AddComponent returns, which works because Awake is deferred
    // during a build; an immediate Awake would dereference null.
    root.AddComponent<Finder>()->log = &log;
    root.AddComponent<Recorder>(log, "r");
    root.AddComponent<Quiet>();
    log.push_back("built");
  });
  GameObject* made = world.Instantiate("thing");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "thing");
  EXPECT_THAT(log, ElementsAre("built", "sees sibling", "r.Awake", "r.OnEnable"));
  EXPECT_EQ(world.Instantiate("missing"), nullptr);
}

TEST(WorldFrameOrder, ComponentAddedDuringUpdateStartsNextFrame) {
  Log log;  // outlives the world, whose teardown still records
  World world;
  struct Spawner : Component {
    Log* log = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      // Adds to the world's components while the Update pass is going over them.
      GetGameObject().AddComponent<Recorder>(*log, "late");
    }
  };
  world.CreateGameObject("a")->AddComponent<Spawner>()->log = &log;
  world.RunFrame(0.001f);
  // The newcomer gets no LateUpdate in this frame, though that phase comes later: it has not had
  // its Start. Both frames together last 0.002 s, less than a fixed step, so no FixedUpdate
  // appears.
  EXPECT_THAT(log, ElementsAre("late.Awake", "late.OnEnable"));
  log.clear();
  world.RunFrame(0.001f);
  EXPECT_THAT(log, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

// Each pass calls only the components whose type overrides its hook; the
// override may sit in a base between the type and Component, at any access.
class UpdatesOnly : public Component {
 public:
  UpdatesOnly(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

 private:
  void Update() override { log_.push_back(tag_ + ".Update"); }
  Log& log_;
  std::string tag_;
};
class InheritsUpdate final : public UpdatesOnly {
 public:
  using UpdatesOnly::UpdatesOnly;
};
class LateOnly : public Component {
 public:
  explicit LateOnly(Log& log) : log_(log) {}

 protected:
  void LateUpdate() override { log_.push_back("late.LateUpdate"); }

 private:
  Log& log_;
};

TEST(WorldFrameOrder, PassesCallTheOverridesInTheOrderAddedAcrossDestroysAndAdds) {
  Log log;
  World world;
  GameObject* go = world.CreateGameObject("a");
  go->AddComponent<Quiet>();
  go->AddComponent<UpdatesOnly>(log, "u1");
  go->AddComponent<LateOnly>(log);
  auto* doomed = go->AddComponent<Recorder>(log, "r");
  go->AddComponent<Quiet>();
  go->AddComponent<InheritsUpdate>(log, "u2");
  world.RunFrame(1.0f / 60.0f);
  log.clear();

  world.DestroyImmediate(doomed);
  // Drops the OnDisable and OnDestroy that the immediate destroy has just recorded.
  log.clear();
  world.RunFrame(1.0f / 60.0f);
  EXPECT_THAT(log, ElementsAre("u1.Update", "u2.Update", "late.LateUpdate"));

  log.clear();
  // Joins at the end of the order rather than in the place of the destroyed recorder, so it runs
  // after u2 and after the late-only component.
  go->AddComponent<Recorder>(log, "r2");
  world.RunFrame(1.0f / 60.0f);  // starts it
  log.clear();
  world.RunFrame(1.0f / 60.0f);
  EXPECT_THAT(log,
              ElementsAre("r2.FixedUpdate", "u1.Update", "u2.Update", "r2.Update", "late.LateUpdate", "r2.LateUpdate"));
}

TEST(WorldFrameOrder, ErrorInAHookIsLoggedAndTheFrameGoesOn) {
  Log log;  // outlives the world, whose teardown still records
  World world;
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  world.CreateGameObject("a")->AddComponent<Thrower>();
  // Added after the thrower, so its Update comes after the exception in the same pass and proves
  // that the pass carries on.
  world.CreateGameObject("b")->AddComponent<Recorder>(log, "b");
  log.clear();
  world.RunFrame(0.001f);
  EXPECT_THAT(log, ElementsAre("b.Start", "b.Update", "b.LateUpdate"));
  EXPECT_TRUE(world.GetConsole().Contains(LogType::kException, "boom"));
  EXPECT_FALSE(world.GetConsole().Entries().back().stack_trace.empty());
  // An exception counts as an error, and one throw is counted once.
  EXPECT_EQ(world.GetConsole().ErrorCount(), 1u);
}

TEST(WorldFrameOrder, PostLateUpdateHooksRunAfterEveryLateUpdateInTheOrderAdded) {
  Log log;
  World world;
  world.CreateGameObject("a")->AddComponent<Recorder>(log, "a");
  // Lives outside the hook so that the subscription made inside it lasts beyond that call.
  Subscription later;
  Subscription first = world.AddPostLateUpdateHook([&] {
    log.push_back("hook1");
    // The check keeps later frames from subscribing again. Being added during the phase, hook2 is
    // first called in the second frame.
    if (!later.Active()) later = world.AddPostLateUpdateHook([&] { log.push_back("hook2"); });
  });
  // Added after hook1, yet its LateUpdate still runs before it: the phase decides, not the time of
  // registration.
  world.CreateGameObject("b")->AddComponent<Recorder>(log, "b");
  log.clear();
  world.RunFrame(0.001f);
  EXPECT_THAT(log, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "hook1"));
  log.clear();
  world.RunFrame(0.001f);
  EXPECT_THAT(log, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "hook1", "hook2"));
  // Removes hook1 only; hook2 stays although hook1 was the one that added it.
  first.Reset();
  log.clear();
  world.RunFrame(0.001f);
  EXPECT_THAT(log, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "hook2"));
}

}  // namespace
}  // namespace engine
