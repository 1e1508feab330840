// The main scene wireframe over a journaling scene wireframe and the real
// connection-error handler (recorded popups): every operation reaches the
// inner wireframe; a loading dismissal first drops the requester's queued
// retries and restarts the attempts, even with no popup up; Destroy closes
// the popup before the scene root goes, and later reports show nothing.

#include "ui/screens/shared/main_scene_wireframe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "testing/startup/recording_generic_popup.h"
#include "ui/screens/shared/connection_ui_handler.h"

namespace shared {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes one "wireframe." entry for each operation it overrides, into the journal the popups also
// use, so the order between the two can be checked. The queries are left to the null base.
class JournalingWireframe : public framework::NullSceneWireframe {
 public:
  explicit JournalingWireframe(testing_startup::Journal& journal) : journal_(journal) {}
  void SetAndroidInputHandler(std::shared_ptr<framework::IAndroidKeyInput>) override { Note("SetAndroidInputHandler"); }
  // The arguments are ignored, which lets the tests pass null controllers, scenes and callbacks.
  void PresentViewController(std::shared_ptr<framework::ViewController>, std::function<void()>) override {
    Note("PresentViewController");
  }
  void SetActiveScene(const std::string& name) override { Note("SetActiveScene " + name); }
  void SetActiveScene(engine::Scene*) override { Note("SetActiveScene scene"); }
  void Start(std::shared_ptr<core::LoadProgressMap>) override { Note("Start"); }
  void Destroy() override { Note("Destroy"); }
  void ShowMessage(const std::string& message, std::function<void()>) override { Note("ShowMessage " + message); }
  void PresentLoadingView(const std::string& requester) override { Note("PresentLoadingView " + requester); }
  void ShowProgressMessage(const std::string& message) override { Note("ShowProgressMessage " + message); }
  void DismissLoading(const std::string& requester, std::function<void()> completion) override {
    Note("DismissLoading " + requester);
    // Running the completion at once proves that the wrapper handed it on. The check is needed
    // because one test dismisses with a null completion.
    if (completion) completion();
  }
  void AddLoadProgress(core::LoadProgressPtr) override { Note("AddLoadProgress"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "OnApplicationFocus 1" : "OnApplicationFocus 0"); }
  void OnApplicationPause(bool pause) override { Note(pause ? "OnApplicationPause 1" : "OnApplicationPause 0"); }
  void ShowOnWindow(framework::IViewController&) override { Note("ShowOnWindow"); }

 private:
  void Note(std::string call) { journal_.push_back("wireframe." + std::move(call)); }
  testing_startup::Journal& journal_;
};

// The order of the members matters: the journal comes before the factory and the inner wireframe
// that write to it, the inner wireframe before the handler that is given a reference to it, and
// `main` last, as it takes both.
class MainSceneWireframeTest : public ::testing::Test {
 protected:
  engine::World world;
  core::ReleaseRuntimeConfiguration configuration;
  testing_startup::Journal journal;
  std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory> factory =
      std::make_shared<testing_startup::RecordingBasicViewControllerFactory>(&journal);
  std::shared_ptr<JournalingWireframe> inner = std::make_shared<JournalingWireframe>(journal);
  // Kept as the concrete type because the tests read Attempts. It is built over the inner
  // wireframe, since `main` cannot exist before its handler.
  std::shared_ptr<ConnectionUIHandler> handler =
      std::make_shared<ConnectionUIHandler>(world, factory, *inner, configuration);
  MainSceneWireframe main{inner, handler};
};

TEST_F(MainSceneWireframeTest, EveryOperationReachesTheSceneWireframeUnchanged) {
  main.SetAndroidInputHandler(std::make_shared<framework::NullAndroidKeyInput>());
  main.PresentViewController(nullptr, nullptr);
  main.SetActiveScene("GameScene");
  // The cast selects the scene overload explicitly, so both forms of SetActiveScene are covered.
  main.SetActiveScene(static_cast<engine::Scene*>(nullptr));
  main.Start(nullptr);
  main.ShowMessage("hello", nullptr);
  // The same override also serves the overlay interface, so a call through that base must reach
  // the inner wireframe too.
  static_cast<framework::IOverlayMessageDisplayer&>(main).ShowMessage("overlay", nullptr);
  main.PresentLoadingView("metagame");
  main.ShowProgressMessage("50 %");
  bool completed = false;
  main.DismissLoading("metagame", [&completed] { completed = true; });
  main.AddLoadProgress(nullptr);
  main.OnApplicationFocus(true);
  main.OnApplicationPause(false);
  // ElementsAre demands these entries and no others, in this order, so an operation forwarded
  // twice or to the wrong method fails as well.
  EXPECT_THAT(journal, ElementsAre("wireframe.SetAndroidInputHandler", "wireframe.PresentViewController",
                                   "wireframe.SetActiveScene GameScene", "wireframe.SetActiveScene scene",
                                   "wireframe.Start", "wireframe.ShowMessage hello", "wireframe.ShowMessage overlay",
                                   "wireframe.PresentLoadingView metagame", "wireframe.ShowProgressMessage 50 %",
                                   "wireframe.DismissLoading metagame", "wireframe.AddLoadProgress",
                                   "wireframe.OnApplicationFocus 1", "wireframe.OnApplicationPause 0"));
  EXPECT_TRUE(completed);
  // Comparing addresses shows that the wrapper exposes the inner events themselves and not events
  // of its own.
  EXPECT_EQ(&main.PresentedLoading(), &inner->PresentedLoading());
  EXPECT_EQ(&main.DismissedLoading(), &inner->DismissedLoading());
  EXPECT_EQ(main.Window(), nullptr);
  EXPECT_FALSE(main.IsStarting());
}

TEST_F(MainSceneWireframeTest, DismissingALoadingRequesterDropsItsRetriesAndRestartsTheAttemptsWithNoPopupUp) {
  std::vector<std::string> ran;
  handler->PresentConnectionError("metagame", [&ran] { ran.push_back("metagame"); });
  // Closing the popup leaves the retry queued and the attempt counted, which is why the count
  // below is 2 with no popup up.
  handler->DismissConnectionErrorPopup();
  handler->PresentConnectionError("match_client", [&ran] { ran.push_back("match_client"); });
  handler->DismissConnectionErrorPopup();
  EXPECT_EQ(handler->Attempts(), 2);

  main.DismissLoading("metagame", nullptr);
  // Cancelling one requester resets the whole count, although the retry of "match_client" stays
  // queued.
  EXPECT_EQ(handler->Attempts(), 0);
  handler->PresentServerError("assetbundle", [&ran] { ran.push_back("assetbundle"); });
  // One press on the new popup runs everything still queued, in the order reported: "match_client"
  // from before, then "assetbundle". The "metagame" retry was dropped by the dismissal.
  factory->popups.back()->Press(0);
  EXPECT_THAT(ran, ElementsAre("match_client", "assetbundle"));
}

TEST_F(MainSceneWireframeTest, DestroyClosesTheErrorPopupBeforeTheSceneRootGoesAndLaterReportsShowNothing) {
  handler->PresentConnectionError("metagame", {});
  // Drops what showing the popup wrote, so the next check sees the teardown alone.
  journal.clear();
  main.Destroy();
  // Both entries land in one journal, which is what makes the order between popup and scene root
  // visible.
  EXPECT_THAT(journal, ElementsAre("popup0.Destroy", "wireframe.Destroy"));
  journal.clear();
  // The destroyed handler must neither open a popup nor reach the wireframe, so the journal stays
  // empty.
  handler->PresentConnectionError("metagame", {});
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace shared
