// The bundle download behind its popup over scripted bundles on the screen
// bench: only the bundles that still need a load are announced and loaded,
// one after another, with the progress of the finished ones plus the
// running one; a failure shows the error state and waits; a retry lets go
// of the running load, cancels its download and starts over; a cancel lets
// go of it only, closes and calls back; nothing to load completes at once.

#include "ui/screens/factory/downloader_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/echo_localization_test_support.h"
#include "testing/main_hub/bench_main_hub_factory.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace screens {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

constexpr uint64_t kMegabyte = 1024 * 1024;

class HostView : public framework::MainCanvasView {};

// Presents a bare host screen on the bench and runs the helper against a scripted library. A test
// drives the bundles by hand with Receive, Finish and Fail, then compares two logs: the calls made
// to the library, and the callbacks that reached the caller.
class DownloaderHelperTest : public ::testing::Test {
 protected:
  static constexpr const char* kHostTemplate = "testing.DownloadHost";

  DownloaderHelperTest() {
    // The builders and the host's template are registered before the host is created, since a
    // controller is built from a template name that the world must already know.
    main_hub::RegisterViewBuilders(bench.World());
    bench.World().RegisterTemplate(kHostTemplate, [](engine::GameObject& root) { root.AddComponent<HostView>(); });
    host = std::make_shared<framework::EmptyViewController<HostView>>(bench.World(), kHostTemplate);
    bench.Wireframe().PresentViewController(host, nullptr);
  }

  // Starts the download and presents its popup, if any, over the host.
  framework::ViewControllerPtr Download(std::vector<std::string> names, const std::string& headline = "") {
    // The completion may run inside this call, before the popup member is assigned, so it does not
    // touch that member. The cancel callback reads it, as it runs only on a later action of the
    // player.
    popup = helper.DownloadAndShowPopup(
        "title", headline, "description", std::move(names), library,
        [this](bool success) { calls.push_back(success ? "completed" : "failed"); },
        [this] {
          const auto* shown = dynamic_cast<framework::ViewController*>(popup.get());
          calls.push_back(shown && shown->Presented() ? "cancelled while shown" : "cancelled");
        });
    // With nothing to load there is no popup, and the host presents nothing.
    if (popup) host->PresentViewController(popup);
    bench.RunFrames(1);
    return popup;
  }
  main_hub::RemoteDownloadPopupView& View() {
    return *dynamic_cast<main_hub::RemoteDownloadPopupViewController&>(*popup).TView();
  }
  float Bar() { return View()._progressBar.Get()->GetTransform().LocalScale().x; }
  // Empties the log as it reads it, so each check sees only the calls made since the last one.
  std::vector<std::string> TakeLibraryCalls() { return std::exchange(library.calls, {}); }
  bool ErrorShown() { return bench.IsVisible("DownloadError") && bench.IsVisible("DownloadRetry"); }

  testing_screens::ScreenBench bench;
  metagame::testing::EchoLocalization texts;
  testing_main_hub::ScriptedBundleLibrary library;
  // The helper keeps a reference to this factory, and the factory is built from the bench and the
  // texts, so these members must stay in this order.
  testing_main_hub::BenchMainHubViewControllerFactory screens{bench.World(), *bench.Views(), texts};
  DownloaderHelper helper{screens};
  std::shared_ptr<framework::EmptyViewController<HostView>> host;
  framework::ViewControllerPtr popup;
  std::vector<std::string> calls;
};

TEST_F(DownloaderHelperTest, OnlyTheBundlesStillToLoadAreAnnouncedAndLoadedInOrder) {
  library.AddRemote("a", 10 * kMegabyte);
  library.AddRemote("b", 99 * kMegabyte, /*loaded=*/true);
  library.AddRemote("c", 20 * kMegabyte);
  ASSERT_NE(Download({"a", "b", "c"}, "headline"), nullptr);
  // The total is 10 + 20 MB. The 99 MB of the bundle already loaded are left out, or the bar could
  // never fill.
  EXPECT_EQ(View().MaxSizeText(), "30 MB");
  EXPECT_EQ(bench.TextOf("DownloadTitle"), "title");
  EXPECT_EQ(bench.TextOf("DownloadHeadline"), "headline");
  EXPECT_TRUE(bench.IsVisible("DownloadHeadline"));
  EXPECT_EQ(bench.TextOf("DownloadDescription"), "description");
  // Only the first load has started: the next one waits for this one's answer.
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("load a"));

  library.Receive("a", 4 * kMegabyte);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "4/30 MB");
  // Finishing the first bundle starts the next inside the same call, so the new load is in the log
  // without a frame being run.
  library.Finish("a");
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("load c")) << "the loaded bundle is skipped";
  library.Receive("c", 5 * kMegabyte);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "15/30 MB") << "the finished bundle's bytes plus the running one's";
  EXPECT_THAT(Bar(), FloatNear(15.0f / 30.0f, 1e-6f));
  EXPECT_THAT(calls, IsEmpty());

  library.Finish("c");
  bench.RunFrames(1);
  EXPECT_THAT(calls, ElementsAre("completed"));
  EXPECT_FALSE(bench.Exists("DownloadPanel")) << "closed and destroyed";
  EXPECT_EQ(host->PresentedViewController(), nullptr);
}

TEST_F(DownloaderHelperTest, AFailureWaitsForTheRetryWhichStartsOverFromTheFirstBundle) {
  library.AddRemote("a", 10 * kMegabyte);
  library.AddRemote("b", 20 * kMegabyte);
  Download({"a", "b"});
  library.Finish("a");
  library.Fail("b");
  bench.RunFrames(1);
  EXPECT_TRUE(ErrorShown());
  EXPECT_THAT(calls, IsEmpty()) << "nothing else happens until the player chooses";
  // Drops the two loads made so far, so that the check below sees only what the retry does.
  TakeLibraryCalls();

  ASSERT_TRUE(bench.Tap("DownloadRetry"));
  // No unregister comes first, because the failed load has already answered and left no handler to
  // detach. The load of the first bundle answers inside the call, so the queue reaches the second
  // at once.
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("cancel b", "load a", "load b"))
      << "the first bundle is in memory and completes at once";
  EXPECT_FALSE(ErrorShown());
  library.Receive("b", 1 * kMegabyte);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "11/30 MB") << "the first bundle counted again from the start";
  library.Finish("b");
  EXPECT_THAT(calls, ElementsAre("completed"));
}

TEST_F(DownloaderHelperTest, ARetryDuringADownloadLetsGoOfItCancelsItAndStartsAgain) {
  library.AddRemote("a", 10 * kMegabyte);
  Download({"a"});
  TakeLibraryCalls();
  // The event is raised on the view itself, as the load is still running and has not failed.
  View().OnRetryCallback.Raise();
  // The handler is let go before the cancel, so that an answer caused by cancelling cannot reach
  // the queue and be taken for a failure.
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("unregister a", "cancel a", "load a"));
  library.Finish("a");
  EXPECT_THAT(calls, ElementsAre("completed")) << "once: the detached load does not answer";
}

TEST_F(DownloaderHelperTest, ACancelLetsGoOfTheLoadClosesAndCallsBackWhileTheDownloadGoesOn) {
  library.AddRemote("a", 10 * kMegabyte);
  Download({"a"});
  bench.RunSeconds(shared::kPopupEnterSeconds);
  TakeLibraryCalls();
  ASSERT_TRUE(bench.Tap("DownloadClose"));
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("unregister a")) << "the download is not cancelled";
  EXPECT_TRUE(library.IsDownloading("a"));
  // The callback noted whether the popup was still presented when it ran. The plain text shows
  // that the dismissal came first.
  EXPECT_THAT(calls, ElementsAre("cancelled")) << "the popup is off before the cancel callback runs";
  bench.RunFrames(1);
  EXPECT_FALSE(bench.Exists("DownloadPanel"));
  EXPECT_EQ(host->PresentedViewController(), nullptr);
  // The download ends after the cancel, but its handler is gone, so no completion follows the
  // cancel.
  library.Finish("a");
  EXPECT_THAT(calls, ElementsAre("cancelled"));
}

TEST_F(DownloaderHelperTest, NothingToLoadCompletesAtOnceWithoutAPopup) {
  library.AddBuiltin("built_in");
  library.AddRemote("a", 10 * kMegabyte, /*loaded=*/true);
  EXPECT_EQ(Download({"built_in", "a"}), nullptr);
  EXPECT_THAT(calls, ElementsAre("completed"));
  // The check for a needed load comes before the popup is created, so the factory is never asked
  // for one.
  EXPECT_EQ(screens.created, 0);
  EXPECT_THAT(TakeLibraryCalls(), IsEmpty());
}

TEST_F(DownloaderHelperTest, AnUnknownBundleFailsTheQueueInItsTurn) {
  // The second name is not given to the library. It joins the queue with a size of 0 and fails
  // only when its load is tried, so the error must wait until the first bundle has finished.
  library.AddRemote("a", 10 * kMegabyte);
  ASSERT_NE(Download({"a", "unknown"}), nullptr);
  EXPECT_FALSE(bench.IsVisible("DownloadHeadline")) << "no headline given";
  library.Finish("a");
  bench.RunFrames(1);
  EXPECT_TRUE(ErrorShown());
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace screens
