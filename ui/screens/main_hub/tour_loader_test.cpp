// The tour loader over scripted bundles on the screen bench, with its
// download popup built from the view bundle and presented over a host
// screen: previews and empty lists end at once, bundles in memory load
// silently one after another, downloads show their progress in the total's
// unit with the bar's share read back, a failure shows the error state and
// a retry starts over from the first bundle, a cancel cancels and closes,
// and unknown or unopenable bundles end the load as a failure with a log
// line.

#include "ui/screens/main_hub/tour_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "metagame/models/echo_localization_test_support.h"
#include "testing/main_hub/bench_main_hub_factory.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace main_hub {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Reason = TourLoader::TourDownloadReason;
using Status = TourLoader::TourLoadCompletionStatus;

// The binary megabyte, the unit in which the popup's texts are expected: 45 * kMegabyte reads as
// 45 MB.
constexpr uint64_t kMegabyte = 1024 * 1024;

// An empty screen that serves as the presenter the popup needs.
class HostView : public framework::MainCanvasView {};

class TourLoaderTest : public ::testing::Test {
 protected:
  static constexpr const char* kHostTemplate = "testing.DownloadHost";

  TourLoaderTest() {
    // Templates come first: the host built below is instantiated from kHostTemplate, and the popup
    // later from the view builders.
    RegisterViewBuilders(bench.World());
    bench.World().RegisterTemplate(kHostTemplate, [](engine::GameObject& root) { root.AddComponent<HostView>(); });
    host = std::make_shared<framework::EmptyViewController<HostView>>(bench.World(), kHostTemplate);
    bench.Wireframe().PresentViewController(host, nullptr);
  }

  // Loads and, when a popup comes back, presents it over the host.
  std::shared_ptr<RemoteDownloadPopupViewController> Load(const std::vector<std::string>& names,
                                                          Reason reason = Reason::Match,
                                                          const std::string& tour_name_key = "tour_2") {
    popup = TourLoader::Load(
        tour_name_key, names, library, factory, texts, reason, [this](Status status) { statuses.push_back(status); },
        [this] { calls.push_back("cancelled"); });
    // Plays the caller's part, as Load returns the popup unpresented. Silent and refused loads
    // return null and present nothing.
    if (popup) {
      cancel_subscription = popup->CancelCallback.Subscribe([this] { calls.push_back("CancelCallback"); });
      host->PresentViewController(popup);
    }
    return popup;
  }
  // Returns the recorded calls and empties the list, so the next check sees just what came after
  // this one.
  std::vector<std::string> TakeLibraryCalls() { return std::exchange(library.calls, {}); }
  // The fill is the bar's horizontal scale, 0 for empty and 1 for full. Needs a popup from an
  // earlier Load.
  float Bar() const { return popup->TView()->_progressBar.Get()->GetTransform().LocalScale().x; }
  bool ErrorShown() { return bench.IsVisible("DownloadError") && bench.IsVisible("DownloadRetry"); }

  // Members are built in this order and destroyed in reverse: factory's initializer uses bench and
  // texts, so both must stand above it.
  testing_screens::ScreenBench bench;
  metagame::testing::EchoLocalization texts;
  testing_main_hub::ScriptedBundleLibrary library;
  testing_main_hub::BenchMainHubViewControllerFactory factory{bench.World(), *bench.Views(), texts};
  std::shared_ptr<framework::EmptyViewController<HostView>> host;
  std::shared_ptr<RemoteDownloadPopupViewController> popup;
  engine::Subscription cancel_subscription;
  std::vector<Status> statuses;
  std::vector<std::string> calls;
};

TEST_F(TourLoaderTest, APreviewOrAnEmptyListEndsAtOnceWithNoArenasToLoad) {
  // The bundle is known and remote, so the absence of a library call can come only from the
  // preview rule.
  library.AddRemote("arena_a", 30 * kMegabyte);
  EXPECT_EQ(Load({"arena_a"}, Reason::Preview), nullptr);
  EXPECT_EQ(Load({}, Reason::Match), nullptr);
  EXPECT_THAT(statuses, ElementsAre(Status::NoArenasToLoad, Status::NoArenasToLoad));
  EXPECT_THAT(TakeLibraryCalls(), IsEmpty()) << "no library call";
  EXPECT_EQ(factory.created, 0);
}

TEST_F(TourLoaderTest, BundlesInMemoryLoadSilentlyOneAfterAnother) {
  library.AddBuiltin("arena_shared");
  // Remote but already loaded, so it needs no download and no popup appears.
  library.AddRemote("arena_a", 30 * kMegabyte, /*loaded=*/true);
  EXPECT_EQ(Load({"arena_shared", "arena_a"}), nullptr);
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("load arena_shared", "load arena_a"));
  EXPECT_THAT(statuses, ElementsAre(Status::Succeeded));
  EXPECT_EQ(factory.created, 0);
}

TEST_F(TourLoaderTest, ABundleThatDoesNotLoadOrIsUnknownEndsTheLoadAsFailedWithALogLine) {
  // The sink is shared, so its lines can still be read after the logger is uninstalled below.
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  library.AddBuiltin("arena_shared");
  library.AddBuiltin("arena_broken", /*opens=*/false);
  // Stands after the broken bundle to show that the chain stops at a failure: no load of it is
  // expected.
  library.AddBuiltin("arena_after");
  EXPECT_EQ(Load({"arena_shared", "arena_broken", "arena_after"}), nullptr);
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("load arena_shared", "load arena_broken"));
  EXPECT_EQ(Load({"arena_shared", "arena_unknown"}), nullptr);
  EXPECT_THAT(TakeLibraryCalls(), IsEmpty()) << "an unknown name fails before any load";
  // Uninstalled before the checks, so a failing ASSERT cannot leave this logger in place for later
  // tests.
  core::Logger::Install(nullptr);
  EXPECT_THAT(statuses, ElementsAre(Status::Failed, Status::Failed));
  ASSERT_EQ(sink->Lines().size(), 2u);
  EXPECT_THAT(sink->Lines()[0], HasSubstr("arena_broken"));
  EXPECT_THAT(sink->Lines()[1], HasSubstr("arena_unknown"));
}

TEST_F(TourLoaderTest, ADownloadShowsItsTextsAndItsProgressInTheTotalsUnitThenCloses) {
  library.AddRemote("arena_a", 30 * kMegabyte);
  library.AddRemote("arena_b", 15 * kMegabyte);
  ASSERT_NE(Load({"arena_a", "arena_b"}), nullptr);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadTitle"), "download_arena_title_generic");
  EXPECT_EQ(bench.TextOf("DownloadHeadline"), "download_arena_headline(tour_2)");
  EXPECT_TRUE(bench.IsVisible("DownloadHeadline"));
  EXPECT_EQ(bench.TextOf("DownloadDescription"), "download_tour_selection_description");
  EXPECT_EQ(popup->TView()->MaxSizeText(), "45 MB");
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("load arena_a")) << "one at a time";

  library.Receive("arena_a", 9 * kMegabyte);
  // The popup reads the progress as frames run; 9 of 45 MB gives a bar share of 0.2.
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "9/45 MB");
  EXPECT_THAT(Bar(), FloatNear(9.0f / 45.0f, 1e-6f));
  // Finishing the first bundle starts the second inside the callback. Its 30 MB are carried over,
  // so 5 MB of the second read as 35 of 45, not as 5.
  library.Finish("arena_a");
  library.Receive("arena_b", 5 * kMegabyte);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "35/45 MB");
  EXPECT_THAT(Bar(), FloatNear(35.0f / 45.0f, 1e-6f));
  EXPECT_FALSE(bench.IsVisible("DownloadRemaining")) << "the loader reports no remaining time";
  EXPECT_THAT(statuses, IsEmpty());

  library.Finish("arena_b");
  bench.RunFrames(1);
  EXPECT_THAT(statuses, ElementsAre(Status::Succeeded));
  EXPECT_FALSE(bench.Exists("DownloadPanel")) << "closed and destroyed";
  EXPECT_EQ(host->PresentedViewController(), nullptr);
}

TEST_F(TourLoaderTest, AFailureShowsTheErrorAndARetryStartsOverFromTheFirstBundle) {
  library.AddRemote("arena_a", 30 * kMegabyte);
  library.AddRemote("arena_b", 15 * kMegabyte);
  Load({"arena_a", "arena_b"});
  library.Finish("arena_a");
  library.Receive("arena_b", 2 * kMegabyte);
  // Fails in the second bundle, with 30 + 2 MB counted, so that the bar's return to 0 and the
  // restart from the first bundle can be seen.
  library.Fail("arena_b");
  bench.RunFrames(1);
  EXPECT_THAT(statuses, ElementsAre(Status::Failed));
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "download_failed_message");
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_TRUE(ErrorShown());
  // Drops the calls of the first attempt, so the retry's calls stand alone.
  TakeLibraryCalls();

  ASSERT_TRUE(bench.Tap("DownloadRetry"));
  // The cancel comes first because the popup still holds the callbacks of arena_b, the bundle that
  // failed; the retry then walks the list from the start.
  EXPECT_THAT(TakeLibraryCalls(), ElementsAre("cancel arena_b", "load arena_a", "load arena_b"))
      << "the first bundle is in memory and completes at once";
  EXPECT_FALSE(ErrorShown());
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "30/45 MB") << "restarted from the first bundle's size";
  library.Receive("arena_b", 1 * kMegabyte);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "31/45 MB");
  library.Finish("arena_b");
  // The completion callback ran twice: the first attempt's failure stays in the list and the
  // retry's success follows it.
  EXPECT_THAT(statuses, ElementsAre(Status::Failed, Status::Succeeded));
}

TEST_F(TourLoaderTest, CloseOrBackCancelsTheDownloadRunsTheCancelActionsAndCloses) {
  for (const bool back_key : {false, true}) {
    SCOPED_TRACE(back_key ? "back key" : "close button");
    library.AddRemote("arena_a", 30 * kMegabyte);
    Load({"arena_a"});
    bench.RunSeconds(shared::kPopupEnterSeconds);
    // The second round starts with the first round's Failed status and cancel calls still
    // recorded, so they are cleared before the close.
    statuses.clear();
    calls.clear();
    TakeLibraryCalls();
    if (back_key) {
      host->OnApplicationBackKeyPressed();
    } else {
      ASSERT_TRUE(bench.Tap("DownloadClose"));
    }
    EXPECT_THAT(TakeLibraryCalls(), ElementsAre("cancel arena_a"));
    // The loader's cancel callback runs before the popup raises its own event.
    EXPECT_THAT(calls, ElementsAre("cancelled", "CancelCallback"));
    bench.RunFrames(1);
    EXPECT_FALSE(bench.Exists("DownloadPanel"));
    EXPECT_EQ(host->PresentedViewController(), nullptr);

    // The library's pending callback keeps the chain alive, so the failure is still reported after
    // the panel is gone.
    library.Fail("arena_a");
    EXPECT_THAT(statuses, ElementsAre(Status::Failed)) << "the aborted download still reports";
  }
}

TEST_F(TourLoaderTest, AReplayWithoutATourNameHidesTheHeadline) {
  // A total below 1024 stays in bytes, and the empty name key is what hides the headline.
  library.AddRemote("arena_a", 512);
  Load({"arena_a"}, Reason::Replay, "");
  bench.RunFrames(1);
  EXPECT_FALSE(bench.IsVisible("DownloadHeadline"));
  EXPECT_EQ(bench.TextOf("DownloadDescription"), "download_replay_description");
  EXPECT_EQ(popup->TView()->MaxSizeText(), "512 B");
}

TEST_F(TourLoaderTest, ThePopupShowsARemainingTimeWhenOneIsReportedAndDividesNothingByAZeroTotal) {
  // Skips the loader, which passes a remaining time of 0, and drives the popup directly with 90.
  popup = factory.CreateRemoteDownloadPopupViewController();
  host->PresentViewController(popup);
  popup->Setup("title", "headline", "description", 0);
  RemoteDownloadPopupViewController::Progress progress{false, 700, 90};
  // Captured by reference, so switching progress.downloading below is seen at the popup's next
  // poll.
  popup->SetCallbacks(nullptr, nullptr, [&progress] { return progress; });
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "") << "nothing while not downloading";
  progress.downloading = true;
  bench.RunFrames(1);
  // The zero total is shown as it is, and the bar stays at 0 instead of taking 700 / 0.
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "700/0 B");
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_TRUE(bench.IsVisible("DownloadRemaining"));
  EXPECT_THAT(bench.TextOf("DownloadRemaining"), HasSubstr("download_remaining_timer("));
  // A given message replaces the default text that SetupError(std::nullopt) shows.
  popup->SetupError(std::string("offline"));
  EXPECT_EQ(bench.TextOf("DownloadProgress"), "offline");
  EXPECT_FALSE(bench.IsVisible("DownloadRemaining"));
}

}  // namespace
}  // namespace main_hub
