/*
 * Drives a real SceneWireframe and the key input classes over an engine world, with fake screens
 * and keys in place of the real ones. The fixture's factory hands out a loading view whose fill
 * takes simulated time, so a test presents and releases requesters by name, steps frames with
 * RunFrames and then compares the log. Controllers, messages, completions and the wireframe's two
 * loading events write to that one log, so a comparison checks their order as well as their
 * presence. Tests that care only about later steps clear the log first, because presenting a root
 * or a loading view already writes to it.
 */
#include "ui/framework/scene_wireframe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/tween.h"
#include "ui/framework/key_input.h"
#include "ui/framework/view_controller_implementation.h"

namespace framework {
namespace {

using Log = std::vector<std::string>;

constexpr float kFrameSeconds = 0.1f;
// Must lie between the two waits the tests use: 2 frames of 0.1 s give 0.2 s, with the bar still
// filling, and kFillFrames gives 0.6 s, past the 0.5 s with a frame to spare for rounding.
constexpr float kForceCompletionSeconds = 0.5f;
// Enough frames for the bar to fill.
constexpr int kFillFrames = 6;

// A root screen that logs its calls under its own name, so two roots in one test can be told
// apart. Its constructor names the RootView template, which the fixture registers before a test
// can make one.
class RootController : public ViewControllerImplementation<RegularView> {
 public:
  RootController(engine::World& world, std::string name, Log& log)
      : ViewControllerImplementation<RegularView>(world, "RootView"), name_(std::move(name)), log_(log) {}
  void Present() override { log_.push_back(name_ + ".Present"); }
  void Dismiss() override { log_.push_back(name_ + ".Dismiss"); }
  void Back() override { log_.push_back(name_ + ".Back"); }
  // The flag becomes a digit in the entry, so losing focus on a controller named root logs
  // root.Focus0.
  void OnApplicationFocus(bool focus) override { log_.push_back(name_ + ".Focus" + (focus ? "1" : "0")); }

 private:
  std::string name_;
  // Refers to the fixture's log, which must outlive the controller.
  Log& log_;
};

// A message that closes as soon as it is set up: the callback runs inside Setup, so a test sees
// both log entries without stepping frames.
class ShortMessage : public ViewController, public IShortLivedMessageViewController {
 public:
  explicit ShortMessage(Log& log) : log_(log) {}
  void Setup(const std::string& message, std::function<void()> callback) override {
    log_.push_back("message " + message);
    if (callback) callback();
  }
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  // The return type is qualified because inside this class the plain name View means this method.
  framework::View* View() override { return nullptr; }
  void Destroy() override {}

 private:
  Log& log_;
};

// A loading screen over a plain view: it keeps its progress source and
// message, and a forced completion runs its callback kForceCompletionSeconds
// later (never when the view goes first), or at once when the view is gone.
class TestLoading : public ViewControllerImplementation<CanvasView>, public ILoadingViewController {
 public:
  explicit TestLoading(engine::World& world) : ViewControllerImplementation<CanvasView>(world, "LoadingView") {}
  void Present() override {}
  void Dismiss() override {}
  void SetupLoadProgress(core::LoadProgressPtr load_progress) override { progress = std::move(load_progress); }
  void SetupProgressMessage(const std::string& text) override { message = text; }
  void ForceCompletion(std::function<void()> callback) override {
    forced = true;
    CanvasView* view = TView();
    // Without a view there is no world to take a timer from and no object to link it to, so the
    // callback runs before this call returns.
    if (!view) {
      if (callback) callback();
      return;
    }
    // The callback is captured by value because the parameter is gone by the time the timer fires.
    // The link ties the timer to the view's object, so destroying that object drops the callback.
    ui::DelayedCall(view->GetWorld(), kForceCompletionSeconds, [callback] {
      if (callback) callback();
    }).SetLink(view->GetGameObject());
  }

  core::LoadProgressPtr progress;
  std::string message;
  // Set as soon as completion is asked for, before the fill ends, so a test can tell a bar that is
  // filling from one still waiting for requesters.
  bool forced = false;
};

// Test loading screens and a canvas window, built from templates.
class TestFactory : public IBasicViewControllerFactory {
 public:
  TestFactory(engine::World& world, Log& log) : world_(world), log_(log) {
    // Both templates put the canvas view and its camera on the same root object. They must be
    // registered before CreateWindow or a TestLoading asks for them by name.
    const auto canvas = [](engine::GameObject& root) {
      auto* view = root.AddComponent<CanvasView>();
      view->SetCamera(root.AddComponent<engine::Camera>());
    };
    world.RegisterTemplate("Window", canvas);
    world.RegisterTemplate("LoadingView", canvas);
  }
  CanvasView* CreateWindow() override { return world_.Instantiate<CanvasView>("Window"); }
  std::shared_ptr<ILoadingViewController> CreateLoadingViewController() override {
    ++loading_made;
    // Kept as the concrete type so tests can read progress, message and forced. It also holds the
    // controller after the wireframe lets go, which is how a test can check that its view is gone.
    last_loading = std::make_shared<TestLoading>(world_);
    return last_loading;
  }
  // No test here presents a generic popup, so there is nothing to build.
  std::shared_ptr<IGenericPopupViewController> CreateGenericPopupViewController() override { return nullptr; }
  std::shared_ptr<IShortLivedMessageViewController> CreateShortLivedMessage() override {
    return std::make_shared<ShortMessage>(log_);
  }

  // Counts the loading views built, to show whether requesters shared one view or a new phase made
  // its own.
  int loading_made = 0;
  std::shared_ptr<TestLoading> last_loading;

 private:
  engine::World& world_;
  Log& log_;
};

// Stands in for the Android keys: a test presses one by calling the stored function. Unsubscribe
// empties both, so an empty back shows that the handler was released.
class RecordingKeyInput : public IAndroidKeyInput {
 public:
  void Subscribe(std::function<void()> on_back, std::function<void()> on_menu) override {
    back = std::move(on_back);
    menu = std::move(on_menu);
  }
  void Unsubscribe() override {
    back = nullptr;
    menu = nullptr;
  }
  std::function<void()> back;
  std::function<void()> menu;
};

class SceneWireframeTest : public ::testing::Test {
 protected:
  SceneWireframeTest() {
    world.RegisterTemplate("RootView", [](engine::GameObject& root) { root.AddComponent<RegularView>(); });
    factory = std::make_shared<TestFactory>(world, log);
    // The root template and the factory come first, since the wireframe is given the factory here
    // and may use it from then on.
    wireframe = std::make_unique<SceneWireframe>(world, factory, std::make_shared<core::TaskBarrierFactory>());
    subscriptions.push_back(wireframe->PresentedLoading().Subscribe([this] { log.push_back("PresentedLoading"); }));
    subscriptions.push_back(wireframe->DismissedLoading().Subscribe([this] { log.push_back("DismissedLoading"); }));
  }
  std::function<void()> Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrameSeconds);
  }
  // The second operand matters before the first loading view: both pointers are then null and
  // compare equal, which must not count as shown.
  bool LoadingShown() const {
    return wireframe->CurrentViewController() == factory->last_loading && factory->last_loading;
  }
  std::shared_ptr<RootController> MakeRoot(const std::string& name) {
    return std::make_shared<RootController>(world, name, log);
  }

  // Members are destroyed in reverse order, so the order here is a rule: subscriptions go before
  // the wireframe whose events they belong to, and the log and world outlast the objects that
  // refer to them.
  engine::World world;
  Log log;
  std::shared_ptr<TestFactory> factory;
  std::unique_ptr<SceneWireframe> wireframe;
  std::vector<core::Subscription> subscriptions;
};

TEST_F(SceneWireframeTest, TheLastReleaseFillsTheBarThenHidesTheViewAndRunsEveryCompletionInOrder) {
  wireframe->PresentLoadingView("a");
  wireframe->PresentLoadingView("b");
  EXPECT_EQ(factory->loading_made, 1);

  wireframe->DismissLoading("a", Note("a done"));
  // Waits long enough for a fill to finish, to show that one release out of two starts none.
  RunFrames(kFillFrames);
  EXPECT_TRUE(LoadingShown());

  EXPECT_FALSE(factory->last_loading->forced);
  wireframe->DismissLoading("b", Note("b done"));
  EXPECT_TRUE(factory->last_loading->forced);
  // At 0.2 s of the 0.5 s fill neither the dismissal nor a completion may have happened, not even
  // the one that a left earlier.
  RunFrames(2);
  EXPECT_EQ(log, (Log{"PresentedLoading"})) << "the view stays while the bar fills";
  RunFrames(kFillFrames);

  // The event precedes the completions, and these run in the order of release, so a completion
  // already finds the loading view gone.
  EXPECT_EQ(log, (Log{"PresentedLoading", "DismissedLoading", "a done", "b done"}));
  EXPECT_EQ(wireframe->CurrentViewController(), nullptr);
  EXPECT_EQ(wireframe->LoadingBarrier(), nullptr);
  EXPECT_EQ(factory->last_loading->TView(), nullptr);
}

// Presenting twice under one name needs only one release; if requests were counted instead, the
// bar would never fill here.
TEST_F(SceneWireframeTest, ARequesterPresentingTwiceIsOneTask) {
  wireframe->PresentLoadingView("a");
  wireframe->PresentLoadingView("a");
  wireframe->DismissLoading("a", Note("done"));
  RunFrames(kFillFrames);
  EXPECT_EQ(log, (Log{"PresentedLoading", "DismissedLoading", "done"}));
}

TEST_F(SceneWireframeTest, ARepeatedReleaseAddsItsCompletionAndAReleaseAfterThePhaseRunsAtOnce) {
  wireframe->PresentLoadingView("a");
  wireframe->PresentLoadingView("b");
  wireframe->DismissLoading("a", Note("a1"));
  wireframe->DismissLoading("a", Note("a2"));
  // A released task stays listed until the phase ends, so this compares the names known to the
  // barrier, not those still open.
  EXPECT_EQ(wireframe->LoadingBarrier()->GetTasks(), (std::vector<std::string>{"a", "b"}));
  wireframe->DismissLoading("b", Note("b"));
  RunFrames(kFillFrames);
  EXPECT_EQ(log, (Log{"PresentedLoading", "DismissedLoading", "a1", "a2", "b"}));

  // The phase is over and no barrier remains to hold the completion, so it runs inside the call;
  // no frame is stepped before the check.
  wireframe->DismissLoading("a", Note("late"));
  EXPECT_EQ(log.back(), "late");
}

TEST_F(SceneWireframeTest, AReleaseFromAnUnknownRequesterRunsItsCompletionAtOnce) {
  wireframe->PresentLoadingView("a");
  wireframe->DismissLoading("stranger", Note("stranger done"));
  EXPECT_EQ(log, (Log{"PresentedLoading", "stranger done"}));
  EXPECT_TRUE(LoadingShown());
}

TEST_F(SceneWireframeTest, ALoadingViewDestroyedByTheEngineStillEndsItsPhase) {
  wireframe->PresentLoadingView("a");
  world.Destroy(&factory->last_loading->TView()->GetGameObject());
  // The engine needs a frame to carry out the destruction; the assertion below makes sure the view
  // is really gone before the release.
  RunFrames(1);
  ASSERT_EQ(factory->last_loading->TView(), nullptr);

  wireframe->DismissLoading("a", Note("a done"));

  // No frame runs after the release, so the phase has to end inside DismissLoading, even though
  // there is no view left to fill.
  EXPECT_EQ(log, (Log{"PresentedLoading", "DismissedLoading", "a done"}));
  EXPECT_EQ(wireframe->CurrentViewController(), nullptr);
  EXPECT_EQ(wireframe->LoadingBarrier(), nullptr);
}

TEST_F(SceneWireframeTest, ARequesterAskingAgainWhileTheBarFillsKeepsTheViewAndTheEarlierCompletions) {
  wireframe->PresentLoadingView("a");
  wireframe->DismissLoading("a", Note("a done"));
  RunFrames(1);
  wireframe->PresentLoadingView("b");
  // With the frame before it this makes 0.7 s, past the 0.5 s of the first fill. That fill's
  // callback must therefore not hide the view while b still holds it.
  RunFrames(kFillFrames);

  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(factory->loading_made, 1);
  EXPECT_EQ(log, (Log{"PresentedLoading"}));

  wireframe->DismissLoading("b", Note("b done"));
  RunFrames(kFillFrames);
  // The completion of a was kept through the interrupted fill and runs once, ahead of b's.
  EXPECT_EQ(log, (Log{"PresentedLoading", "DismissedLoading", "a done", "b done"}));
}

TEST_F(SceneWireframeTest, ACompletionMayStartTheNextLoadingPhase) {
  wireframe->PresentLoadingView("a");
  // Calls back into the wireframe while it is running completions. The old phase must be fully
  // cleared by then, or the new request would join it and be lost with it.
  wireframe->DismissLoading("a", [this] { wireframe->PresentLoadingView("next"); });
  RunFrames(kFillFrames);

  EXPECT_TRUE(LoadingShown());
  // Two views were built, so the next phase did not reuse the dismissed one.
  EXPECT_EQ(factory->loading_made, 2);
  ASSERT_NE(wireframe->LoadingBarrier(), nullptr);
  EXPECT_TRUE(wireframe->LoadingBarrier()->HasTask("next"));

  wireframe->DismissLoading("next", Note("next done"));
  RunFrames(kFillFrames);
  EXPECT_EQ(log.back(), "next done");
}

TEST_F(SceneWireframeTest, TheLoadingViewShowsThePhasesMapOfItsSourcesByName) {
  wireframe->PresentLoadingView("a");
  EXPECT_EQ(factory->last_loading->progress, nullptr);

  wireframe->AddLoadProgress(std::make_shared<core::CompletedLoadProgress>("connect_progress"));
  wireframe->AddLoadProgress(std::make_shared<core::CompletedLoadProgress>("assets"));
  // Has the same name as the source before it and takes its place. The map then holds
  // connect_progress at 1 and assets at 0, giving a count of 2 and an average of 0.5; keeping the
  // first assets would give 1.
  wireframe->AddLoadProgress(std::make_shared<core::ZeroLoadProgress>("assets"));

  ASSERT_NE(wireframe->LoadProgressMap(), nullptr);
  EXPECT_EQ(factory->last_loading->progress, wireframe->LoadProgressMap());
  EXPECT_EQ(wireframe->LoadProgressMap()->Count(), 2u);
  EXPECT_FLOAT_EQ(wireframe->LoadProgressMap()->LoadProgress(), 0.5f);
}

TEST_F(SceneWireframeTest, ProgressAndMessagesWithoutALoadingViewAreDropped) {
  wireframe->AddLoadProgress(std::make_shared<core::CompletedLoadProgress>("x"));
  wireframe->ShowProgressMessage("hello");
  // A source added with no loading view must not create a map that a later phase would pick up.
  EXPECT_EQ(wireframe->LoadProgressMap(), nullptr);

  wireframe->PresentLoadingView("a");
  wireframe->ShowProgressMessage("Connecting");
  EXPECT_EQ(factory->last_loading->message, "Connecting");
}

TEST_F(SceneWireframeTest, StartHoldsTheViewForStartingAndMetagame) {
  auto map = std::make_shared<core::LoadProgressMap>();
  wireframe->Start(map);

  EXPECT_TRUE(wireframe->IsStarting());
  EXPECT_EQ(wireframe->LoadProgressMap(), map);
  // Start registers both names itself, so the view stays until each of the two has been released.
  EXPECT_EQ(wireframe->LoadingBarrier()->GetTasks(), (std::vector<std::string>{"starting", "metagame"}));
}

TEST_F(SceneWireframeTest, TheLoadingControllerIsCurrentWhileShownEvenOverARoot) {
  auto root = MakeRoot("root");
  wireframe->PresentViewController(root, nullptr);
  EXPECT_FALSE(wireframe->IsStarting());
  EXPECT_EQ(wireframe->CurrentViewController(), root);

  wireframe->PresentLoadingView("a");
  EXPECT_TRUE(LoadingShown());
  // A null completion is allowed and simply adds nothing to run.
  wireframe->DismissLoading("a", nullptr);
  RunFrames(kFillFrames);
  EXPECT_EQ(wireframe->CurrentViewController(), root);
}

TEST_F(SceneWireframeTest, ReplacingTheRootDismissesTheOldOneFirstAndDestroysItAfterwards) {
  auto old_root = MakeRoot("old");
  wireframe->PresentViewController(old_root, nullptr);
  log.clear();
  auto new_root = MakeRoot("new");

  wireframe->PresentViewController(new_root, Note("completion"));

  // The completion comes last, once the new root has been presented.
  EXPECT_EQ(log, (Log{"old.Dismiss", "new.Present", "completion"}));
  EXPECT_EQ(wireframe->CurrentViewController(), new_root);
  RunFrames(1);
  // RootController's Dismiss only logs, so the view's removal is the wireframe's work; it is
  // checked after a frame because destruction is not immediate.
  EXPECT_EQ(old_root->TView(), nullptr);
}

TEST_F(SceneWireframeTest, BackKeyFocusAndPauseGoToTheRootEvenUnderTheLoadingView) {
  auto keys = std::make_shared<RecordingKeyInput>();
  wireframe->SetAndroidInputHandler(keys);
  keys->back();  // no root yet: nothing
  auto root = MakeRoot("root");
  wireframe->PresentViewController(root, nullptr);
  wireframe->PresentLoadingView("a");
  log.clear();

  keys->back();
  // The stored function must be callable, as an empty one would throw, but it leaves no entry in
  // the log.
  keys->menu();
  wireframe->OnApplicationFocus(false);

  EXPECT_EQ(log, (Log{"root.Back", "root.Focus0"}));
}

TEST_F(SceneWireframeTest, ShowOnWindowAndMessages) {
  auto root = MakeRoot("popup");
  wireframe->ShowOnWindow(*root);
  EXPECT_EQ(root->TView()->Parent(), wireframe->Window());

  wireframe->ShowMessage("Saved", Note("message closed"));
  EXPECT_EQ(log, (Log{"message Saved", "message closed"}));
}

TEST_F(SceneWireframeTest, SetActiveSceneByNameOnlyForALoadedScene) {
  world.RegisterScene("Arena", [](engine::World&, engine::Scene&) {});
  engine::Scene* first = world.ActiveScene();
  wireframe->SetActiveScene("Arena");
  // Registering a scene does not load it, so asking for it by name changes nothing.
  EXPECT_EQ(world.ActiveScene(), first);

  world.LoadScene("Arena", engine::LoadSceneMode::kAdditive);
  wireframe->SetActiveScene("Arena");
  EXPECT_EQ(world.ActiveScene()->Name(), "Arena");
}

TEST_F(SceneWireframeTest, DestroyTearsDownWithoutRunningTheWaitingCompletions) {
  auto keys = std::make_shared<RecordingKeyInput>();
  wireframe->SetAndroidInputHandler(keys);
  auto root = MakeRoot("root");
  wireframe->PresentViewController(root, nullptr);
  wireframe->PresentLoadingView("a");
  wireframe->PresentLoadingView("b");
  wireframe->DismissLoading("a", Note("a done"));
  // A weak reference taken beforehand, because afterwards the wireframe could no longer tell
  // whether the old window object was destroyed.
  engine::Weak<View> window = wireframe->Window();
  log.clear();

  wireframe->Destroy();
  // Gives a leftover timer time to fire, so a completion that had merely been delayed would show
  // up in the log.
  RunFrames(kFillFrames);

  EXPECT_EQ(log, (Log{"root.Dismiss", "DismissedLoading"}));
  EXPECT_EQ(root->TView(), nullptr);
  EXPECT_FALSE(window);
  EXPECT_EQ(keys->back, nullptr);

  // A second Destroy finds nothing left to dismiss.
  log.clear();
  wireframe->Destroy();
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(wireframe->CurrentViewController(), nullptr);
}

TEST(KeyInputHandlerTest, EscapeWinsOverMenuInOneFrameAndUnsetActionsAreSkipped) {
  struct Case {
    bool escape_up;
    bool menu_up;
    bool escape_set;
    Log expected;
  };
  // In the fourth case escape has no action yet still uses up the frame, so the menu action does
  // not run in its place.
  const Case cases[] = {
      {true, true, true, {"escape"}}, {false, true, true, {"menu"}}, {true, false, true, {"escape"}},
      {true, true, false, {}},        {false, false, true, {}},
  };
  for (const Case& c : cases) {
    Log log;
    KeyInputHandler handler([&c](int code) {
      return (code == KeyInputHandler::kEscapeKeyCode && c.escape_up) ||
             (code == KeyInputHandler::kMenuKeyCode && c.menu_up);
    });
    if (c.escape_set) handler.SetEscapeKeyUp([&log] { log.push_back("escape"); });
    handler.SetMenuKeyUp([&log] { log.push_back("menu"); });
    handler.Update();
    // On failure the flags print as digits in the order escape up, menu up, escape set: 110 is the
    // case with no escape action.
    EXPECT_EQ(log, c.expected) << c.escape_up << c.menu_up << c.escape_set;
  }
}

TEST(KeyInputHandlerTest, ReadsTheEnginesEscapeKeyAndAndroidInputBindsAndUnbinds) {
  engine::World world;
  auto handler = std::make_shared<KeyInputHandler>(world.GetInput());
  AndroidKeyInput input(handler);
  int backs = 0;
  // The menu action is left null, which Subscribe has to accept.
  input.Subscribe([&backs] { ++backs; }, nullptr);

  world.GetInput().PressKey(engine::KeyCode::kEscape);
  world.RunFrame(kFrameSeconds);
  handler->Update();
  world.GetInput().ReleaseKey(engine::KeyCode::kEscape);
  world.RunFrame(kFrameSeconds);
  handler->Update();
  // Update ran after the press and again after the release, yet one full keystroke counts once.
  EXPECT_EQ(backs, 1);

  input.Unsubscribe();
  world.GetInput().PressKey(engine::KeyCode::kEscape);
  world.RunFrame(kFrameSeconds);
  world.GetInput().ReleaseKey(engine::KeyCode::kEscape);
  world.RunFrame(kFrameSeconds);
  handler->Update();
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace framework
