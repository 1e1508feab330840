// The bare match screens over a recording loop, wireframe and handler: present starts the loop and closes the
// loading screen, dismiss destroys the loop's object (with or without a destroy-objects callback), pause analytics
// only when pausing, the back key past children whose views are gone, and the empty screen's pass-through.

#include "ui/screens/match_flow/gameplay_basic_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/match_screen/recording_match_handler.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/screens/screen_bench.h"

namespace match_flow {
namespace {

constexpr const char* kTemplate = "TestGameplayBasicView";

// Overrides the single event that the pause path is checked for; the remaining calls are inherited
// from NullAnalytics and leave no trace here.
class PauseAnalytics final : public telemetry::NullAnalytics {
 public:
  void TrainingCampInterruptedOnApplicationPause() override { ++interruptions; }
  int interruptions = 0;
};

// A child screen that counts its Back.
class BackCounter final : public framework::ViewControllerImplementation<GameplayBasicView> {
 public:
  // `backs` is borrowed, not owned, so the test's counter has to outlive the child. Two children
  // may share one counter, which then holds their sum.
  BackCounter(engine::World& world, int* backs) : ViewControllerImplementation(world, kTemplate), backs_(backs) {}
  void Back() override { ++*backs_; }
  void Present() override {}
  void Dismiss() override {}

 private:
  int* backs_;
};

// Members are built in declaration order and destroyed in reverse: the bench exists before the
// loop that needs its world, and `screen` is released before the wireframe, analytics and arenas
// it holds as plain pointers.
class BasicScreenTest : public ::testing::Test {
 protected:
  BasicScreenTest() {
    // The controller receives its template by name, so the name has to be registered before the
    // controller is made.
    bench.World().RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<GameplayBasicView>(); });
    screen =
        std::make_shared<GameplayBasicViewController>(loop, &wireframe, bench.World(), kTemplate, &analytics, &arenas);
  }

  testing_screens::ScreenBench bench;
  std::shared_ptr<testing_support::RecordingGameLoop> loop =
      std::make_shared<testing_support::RecordingGameLoop>(bench.World());
  testing_support::RecordingSceneWireframe wireframe;
  PauseAnalytics analytics;
  assets::ArenaSceneCollection arenas;
  std::shared_ptr<GameplayBasicViewController> screen;
};

TEST_F(BasicScreenTest, PresentStartsTheLoopAndDismissDestroysItsObject) {
  screen->PresentImplementation();
  EXPECT_EQ(loop->starts, 1);
  EXPECT_EQ(wireframe.dismissedLoading, (std::vector<std::string>{"loading"}));
  // Taken before the dismissal, while the loop still has its object. The weak handle can be read
  // afterwards and turns null once the object is gone.
  engine::Weak<engine::GameObject> loopObject = &loop->GetGameObject();
  screen->DismissImplementation();  // no destroy-objects callback: skipped
  bench.RunFrames(1);
  EXPECT_EQ(loopObject.Get(), nullptr);

  // No loop, no wireframe, no analytics and no arenas, and the screen is never presented. With no
  // loop object to destroy, the count of 1 shows that the callback does not depend on one.
  auto other =
      std::make_shared<GameplayBasicViewController>(nullptr, nullptr, bench.World(), kTemplate, nullptr, nullptr);
  int destroyed = 0;
  other->SetDestroyObjectsCallback([&destroyed] { ++destroyed; });
  other->DismissImplementation();
  EXPECT_EQ(destroyed, 1);
  other->Destroy();
  screen->Destroy();
}

TEST_F(BasicScreenTest, OnlyPausingIsReportedButTheCallbackHearsBoth) {
  std::vector<bool> heard;
  screen->SetOnApplicationPauseCallback([&heard](bool pause) { heard.push_back(pause); });
  screen->OnApplicationPause(true);
  screen->OnApplicationPause(false);
  // One call with true and one with false leave the count at 1, so the resume added nothing, while
  // the callback's list holds both values in call order.
  EXPECT_EQ(analytics.interruptions, 1);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  screen->Destroy();
}

TEST_F(BasicScreenTest, TheBackKeySkipsAttachedChildrenWhoseViewsAreGone) {
  // Both children add to this one counter, so the final 1 means that exactly one Back ran; 2 would
  // mean that the destroyed child was called too.
  int backs = 0;
  auto kept = std::make_shared<BackCounter>(bench.World(), &backs);
  auto gone = std::make_shared<BackCounter>(bench.World(), &backs);
  screen->AttachViewController(kept);
  screen->AttachViewController(gone);
  // Only the view goes away here: the local pointer keeps the controller itself alive, and it is
  // not detached from the screen.
  gone->Destroy();
  bench.RunFrames(1);
  screen->OnApplicationBackKeyPressed();
  EXPECT_EQ(backs, 1);
  screen->Destroy();
}

TEST(EmptyScreenTest, PauseAndDismissGoToTheHandler) {
  testing_screens::ScreenBench bench;
  bench.World().RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<GameplayBasicView>(); });
  // Writes the calls into one list, so the comparison below checks their order and that nothing
  // else reached the handler. Presenting adds no entry, as the list starts with "pause".
  struct Handler final : front_end::IGameplayHandler {
    void Destroy() override { calls.push_back("Destroy"); }
    void OnApplicationPause(bool pause) override { calls.push_back(pause ? "pause" : "resume"); }
    std::vector<std::string> calls;
  };
  auto handler = std::make_shared<Handler>();
  auto screen = std::make_shared<GameplayEmptyViewController>(handler, bench.World(), kTemplate);
  screen->PresentImplementation();
  screen->OnApplicationPause(true);
  screen->OnApplicationPause(false);
  screen->DismissImplementation();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"pause", "resume", "Destroy"}));
  screen->Destroy();
}

}  // namespace
}  // namespace match_flow
