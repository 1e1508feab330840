/*
 * Checks that crash reports, breadcrumbs, attribution events and social events arrive at a local
 * collector, including those of a process that died. The crash tests fork a child that sets a key,
 * logs a breadcrumb and dies in a chosen way; the parent then starts a new world over the same
 * folder and pumps frames until the child's reports arrive. The folder on disk is what links the
 * two processes. Time for the clients is the fixture's own counter, which PumpUntil moves on,
 * while its deadline is real time.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/app_events_sdk.h"
#include "platform/native/consent_library.h"
#include "platform/native/http_services.h"
#include "services/framework/module_resources.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/monitoring/adjust.h"
#include "telemetry/monitoring/facebook_analytics.h"
#include "telemetry/monitoring/firebase_wrapper.h"
#include "testing/analytics_collector.h"

namespace testing_support {
namespace {

using Json = nlohmann::ordered_json;

// The crash, attribution and social clients over libcurl against the collector on 127.0.0.1. Child
// processes die the ways a client can; the next start in this process sends what they left.
class CrashDeliveryTest : public ::testing::Test {
 protected:
  // The folder's name holds the test's name and the process id, so tests and parallel runs do not
  // read each other's spooled reports. It is emptied first in case an earlier process with the
  // same id left one behind.
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("crash-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  native::HttpServicesSettings Settings(const std::string& base_url) {
    native::HttpServicesSettings settings;
    settings.crash_url = base_url + "/crash";
    settings.attribution_url = base_url + "/attribution";
    settings.app_events_url = base_url + "/social";
    settings.folder = folder_;
    settings.uplink.max_batch_events = 20;
    settings.uplink.timeout_s = 2;
    // The clock reads the fixture's now_ through `this`, so a world built from these settings must
    // not outlive the fixture.
    settings.clock.monotonic_s = [this] { return now_; };
    return settings;
  }
  // Bounded by wall time: the exchanges run on real sockets.
  bool PumpUntil(engine::World& world, const std::function<bool()>& done) {
    // Each pass moves the clients' clock on by 20 seconds, so what they time by it comes due
    // within a few frames. The 20 seconds here are real ones and bound the whole wait.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      now_ += 20;
      world.RunFrame(1.0f / 60.0f);
      std::this_thread::yield();
    }
    return done();
  }
  // Runs `body` in a child process with a world whose crash client reports into this test's folder; the
  // child never returns into the test. Answers the child's wait status.
  int RunChild(const std::function<void(engine::World&)>& body) {
    // The child works on a copy of the fixture's memory, so what it changes there is lost to the
    // parent. What comes back is the files in the folder and the wait status.
    const pid_t pid = fork();
    if (pid == 0) {
      {
        engine::World world;
        // No collector in the child: its address is never reached before it dies.
        native::InstallHttpServices(world, Settings("http://127.0.0.1:9"));
        telemetry::FirebaseWrapper::InitializeFirebase(world);
        while (telemetry::FirebaseWrapper::Status(world) != telemetry::FirebaseStatus::Ready) std::this_thread::yield();
        // This key and this breadcrumb are what the tests look for in each report. They are set
        // once the client is ready, and one frame runs before the body may kill the process.
        telemetry::FirebaseWrapper::SetCrashlyticsKeyValue(world, "LastExecutedRoute", "metagame.shop");
        telemetry::FirebaseWrapper::SafeLog(world, "opened shop");
        world.RunFrame(1.0f / 60.0f);
        body(world);
      }
      // Reached when `body` returns without dying. _Exit skips exit handlers and the rest of the
      // test program, and 99 differs from the statuses the tests expect.
      std::_Exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  // The next start: the reports the children left reach the collector.
  std::vector<Json> SentReports(AnalyticsCollector& collector, size_t expected) {
    engine::World world;
    native::InstallHttpServices(world, Settings(collector.Url("")));
    std::vector<Json> reports;
    const bool arrived = PumpUntil(world, [&] {
      // The reference form of dynamic_cast throws std::bad_cast if another crash client is
      // installed, so a wrong setup fails loudly.
      dynamic_cast<native::HttpCrashReportingSdk&>(native::CrashReportingSdkOf(world)).Seal();
      // The collector answers with everything received so far, so the list is rebuilt on each
      // pass; appending would count a report again in every frame.
      reports.clear();
      // The children's own keys and breadcrumbs, spooled before they died, arrive too.
      for (const auto& event : collector.Events("crash")) {
        if (event.name == native::HttpCrashReportingSdk::kReportEvent) reports.push_back(Json::parse(event.params));
      }
      // More reports than expected end the wait as well; the callers then compare the exact
      // number, which catches a report sent twice.
      return reports.size() >= expected;
    });
    EXPECT_TRUE(arrived);
    return reports;
  }

  std::filesystem::path folder_;
  double now_ = 0;
};

TEST_F(CrashDeliveryTest, KeysAndBreadcrumbsQueuedWhileTheClientTurnsReadyArriveOnceInOrder) {
  AnalyticsCollector collector;
  engine::World world;
  native::InstallHttpServices(world, Settings(collector.Url("")));
  constexpr int kBefore = 50;
  constexpr int kDuring = 400;
  // These 50 keys are set before the client is even initialised, so they have to wait in a queue.
  for (int i = 0; i < kBefore; ++i) telemetry::FirebaseWrapper::SetCrashlyticsKeyValue(world, "k", std::to_string(i));
  // The readiness check answers on the client's worker thread, which drains while the main thread queues.
  telemetry::FirebaseWrapper::InitializeFirebase(world);
  for (int i = kBefore; i < kBefore + kDuring; ++i) {
    // Even numbers go out as keys and odd ones as log lines, from one running count: 50 is a key,
    // 51 a log line. A swap between the two kinds therefore shows as a break in the sequence.
    if (i % 2 == 0) {
      telemetry::FirebaseWrapper::SetCrashlyticsKeyValue(world, "k", std::to_string(i));
    } else {
      telemetry::FirebaseWrapper::SafeLog(world, std::to_string(i));
    }
  }
  while (telemetry::FirebaseWrapper::Status(world) != telemetry::FirebaseStatus::Ready) std::this_thread::yield();
  world.SetApplicationPause(true);
  world.SetApplicationPause(false);
  ASSERT_TRUE(PumpUntil(world, [&] {
    dynamic_cast<native::HttpCrashReportingSdk&>(native::CrashReportingSdkOf(world)).Seal();
    return collector.EventCount("crash") >= static_cast<size_t>(kBefore + kDuring + 2);
  }));
  std::vector<std::string> ours;
  size_t session_keys = 0;
  size_t session_keys_at = 0;
  for (const auto& event : collector.Events("crash")) {
    const Json params = Json::parse(event.params);
    // Keys and log lines go into one list in order of arrival. session_keys_at notes how many of
    // them came before the session key.
    if (event.name == "setCustomKey" && params["key"] == "k") ours.push_back(params["value"]);
    if (event.name == "log") ours.push_back(params["message"]);
    if (event.name == "setCustomKey" && params["key"] == "StartSessionDate") {
      ++session_keys;
      session_keys_at = ours.size();
    }
  }
  ASSERT_EQ(ours.size(), static_cast<size_t>(kBefore + kDuring));
  for (int i = 0; i < kBefore + kDuring; ++i) ASSERT_EQ(ours[i], std::to_string(i));
  // The pause and resume above must not add a second session key.
  EXPECT_EQ(session_keys, 1u);
  // Everything queued before the start was drained before the session keys.
  EXPECT_GE(session_keys_at, static_cast<size_t>(kBefore));
  EXPECT_EQ(collector.DuplicateBatches(), 0u);
}

TEST_F(CrashDeliveryTest, AChildKilledByAnUncaughtExceptionHasItsReportSentByTheNextStart) {
  // An exception that leaves a thread's function ends in std::terminate, so join() does not return
  // and the body does not finish.
  const int status = RunChild([](engine::World&) {
    std::thread failing([] { throw std::runtime_error("worker broke"); });
    failing.join();
  });
  // The quit switch is on: the app closed itself after its report.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);

  AnalyticsCollector collector;
  const std::vector<Json> reports = SentReports(collector, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["type"], "Exception");
  EXPECT_EQ(reports[0]["message"], "worker broke");
  // "keys" and "breadcrumbs" are strings that hold JSON themselves, hence the second parse.
  EXPECT_EQ(Json::parse(reports[0]["keys"].get<std::string>())["LastExecutedRoute"], "metagame.shop");
  const Json crumbs = Json::parse(reports[0]["breadcrumbs"].get<std::string>());
  // Breadcrumbs run from the oldest to the newest: the child's own comes first and the quit notice
  // last, with at least one between them.
  ASSERT_GE(crumbs.size(), 3u);
  EXPECT_EQ(crumbs[0], "opened shop");
  EXPECT_EQ(crumbs.back(), telemetry::FirebaseWrapper::kQuitNotice);
  // A report that was sent must be gone from disk, or the following start would send it again.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "crash" / native::HttpCrashReportingSdk::kReportsFolder));
}

TEST_F(CrashDeliveryTest, AChildKilledByAFatalSignalLeavesAMinimalReportSentByTheNextStart) {
  struct Case {
    int signal_number;
    const char* name;
    std::function<void()> die;
  };
  // The store goes through a volatile pointer so that the compiler cannot drop it. The other three
  // signals are raised directly.
  const std::vector<Case> cases{
      {SIGSEGV, "SIGSEGV",
       [] {
         // A real fault on a page nothing may touch; a null store would be caught by the sanitizer first.
         void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
         *static_cast<volatile int*>(page) = 1;
       }},
      {SIGABRT, "SIGABRT", [] { std::abort(); }},
      {SIGBUS, "SIGBUS", [] { std::raise(SIGBUS); }},
      {SIGFPE, "SIGFPE", [] { std::raise(SIGFPE); }},
  };
  // The children run one after another over the same folder, so four reports pile up there before
  // a single start sends them.
  for (const Case& c : cases) {
    const int status = RunChild([&c](engine::World&) { c.die(); });
    // The process must still die by the signal itself; a handler that wrote its report and then
    // exited would fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    EXPECT_EQ(WTERMSIG(status), c.signal_number) << c.name;
  }
  AnalyticsCollector collector;
  const std::vector<Json> reports = SentReports(collector, cases.size());
  ASSERT_EQ(reports.size(), cases.size());
  std::vector<std::string> names;
  for (const Json& report : reports) {
    EXPECT_EQ(report["type"], "Signal");
    names.push_back(report["message"]);
    EXPECT_EQ(Json::parse(report["keys"].get<std::string>())["LastExecutedRoute"], "metagame.shop");
    // Exactly the child's own breadcrumb: this way of dying adds no quit notice, unlike the
    // uncaught exception.
    EXPECT_EQ(Json::parse(report["breadcrumbs"].get<std::string>()), Json::array({"opened shop"}));
  }
  // Sorted because the order in which the reports arrive is not part of the check.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"SIGABRT", "SIGBUS", "SIGFPE", "SIGSEGV"}));
}

TEST_F(CrashDeliveryTest, AttributionAndSocialReachTheirRoutesWithoutTheirTokens) {
  AnalyticsCollector collector;
  engine::World world;
  native::HttpServicesSettings settings = Settings(collector.Url(""));
  // This token and the one in AdjustData below are distinctive texts, so a plain search of the
  // sent parameters finds them under whatever key they might appear.
  settings.app_events_client_token = "client-secret";
  native::InstallHttpServices(world, settings);
  native::InstallConsentLibrary(world, std::make_shared<native::ScriptedConsentLibrary>());
  services::ModuleResources::Of(world).SetText("AdjustData", R"({"AndroidToken": "app-secret"})");
  telemetry::Adjust::Initialize(world);
  telemetry::Adjust::LogEvent(world, "ev1");
  telemetry::FacebookAnalytics facebook(world);
  facebook.Init(nullptr);
  world.RunFrame(1.0f / 60.0f);
  facebook.Resume();
  world.SetApplicationPause(true);
  // The counts are compared for equality, so an event too many lets the wait run out just as a
  // missing one does.
  ASSERT_TRUE(PumpUntil(
      world, [&] { return collector.EventCount("attribution") == 2 && collector.EventCount("social") == 3; }));
  const auto attribution = collector.Events("attribution");
  EXPECT_EQ(attribution[0].name, "start");
  const Json start = Json::parse(attribution[0].params);
  EXPECT_EQ(start["callback.fiu"], telemetry::Analytics::FirstInstallId(world));
  EXPECT_EQ(attribution[0].params.find("app-secret"), std::string::npos);
  EXPECT_EQ(attribution[1].name, "event");
  std::vector<std::string> social;
  for (const auto& event : collector.Events("social")) {
    social.push_back(event.name);
    EXPECT_EQ(event.params.find("client-secret"), std::string::npos);
  }
  // The full list in order: one surplus, missing or swapped event fails it.
  EXPECT_EQ(social, (std::vector<std::string>{"activateApp", "dataProcessingOptions", "activateApp"}));
}

}  // namespace
}  // namespace testing_support
