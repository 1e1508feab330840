/*
 * Runs the crash and attribution SDKs against a fake client that holds requests until a test
 * answers them, so the exact batches can be inspected. Each test builds its SDK directly, without
 * a world or driver, and plays the frame loop itself: Seal closes the open batch, Update puts it
 * in http_->held, and Sent(http_->Answer(200)) returns its events. Settings supplies the test's
 * folder, a fixed clock and a logger that fills warnings_.
 */
#include "platform/native/http_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/net/held_http_client_test_support.h"

namespace native {
namespace {

using Json = nlohmann::ordered_json;

class HttpServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id keep parallel runs apart; clearing the folder drops what an earlier
    // run with the same id left.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  HttpServicesSettings Settings() {
    HttpServicesSettings settings;
    settings.crash_url = "http://127.0.0.1:1/crash";
    settings.attribution_url = "http://127.0.0.1:1/attribution";
    settings.folder = folder_;
    // Keeps these tests away from the snapshot that the whole process shares.
    settings.fatal_signal_reports = false;
    settings.uplink.log_warning = [this](const std::string& line) { warnings_.push_back(line); };
    // Time stands still, so no test depends on a batch closing by age; each one seals its own.
    settings.clock = {[] { return 0.0; }, [] { return int64_t{1'700'000'000'000}; }};
    return settings;
  }
  // The names and params of the events in the sent batch.
  std::vector<std::pair<std::string, Json>> Sent(Json body) {
    std::vector<std::pair<std::string, Json>> events;
    for (const Json& event : body["events"]) events.emplace_back(event["name"], event["params"]);
    return events;
  }

  std::filesystem::path folder_;
  std::vector<std::string> warnings_;
  std::shared_ptr<net_testing::HeldHttpClient> http_ = std::make_shared<net_testing::HeldHttpClient>();
};

TEST_F(HttpServicesTest, AReportIsWrittenWholeAndSentOnceByTheNextStart) {
  {
    // The scope ends the first SDK, as a process exit would, before a second one opens the same
    // folder.
    HttpCrashReportingSdk sdk(http_, Settings());
    sdk.SetUserId("p-1");
    sdk.SetCustomKey("Trophies", "12");
    sdk.Log("opened shop");
    sdk.RecordFatalException("boom", "#0 f", {"Exception: boom\n#0 f"});
    const auto reports = std::filesystem::directory_iterator(sdk.ReportsFolder());
    // Guards the dereference below: an end iterator must not be read.
    ASSERT_NE(reports, std::filesystem::directory_iterator());
    EXPECT_EQ(reports->path().extension(), ".json");
  }
  // A damaged report and a leftover temporary file are removed; only the whole one goes.
  std::ofstream(folder_ / "crash" / "reports" / "exception-cut.json") << R"({"type":"Excep)";
  std::ofstream(folder_ / "crash" / "reports" / "exception-x.json.tmp") << "{";
  HttpCrashReportingSdk sdk(http_, Settings());
  EXPECT_EQ(sdk.ReportsSent(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(sdk.ReportsFolder()));
  // One warning for two bad files: the cut JSON is reported, the .tmp is dropped silently.
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0], "Crash report exception-cut.json is damaged; removed");
  sdk.Seal();
  std::vector<std::pair<std::string, Json>> events;
  // One Seal is enough, but the events may be spread over several batches. Each answer lets the
  // next Update send another, until an Update leaves nothing held.
  for (sdk.Update(); !http_->held.empty(); sdk.Update()) {
    for (auto& event : Sent(http_->Answer(200))) events.push_back(std::move(event));
  }
  ASSERT_EQ(events.size(), 4u);
  // The first run's own calls were spooled before its report; the report comes last.
  EXPECT_EQ(events.back().first, HttpCrashReportingSdk::kReportEvent);
  const Json& report = events.back().second;
  EXPECT_EQ(report["type"], "Exception");
  EXPECT_EQ(report["message"], "boom");
  EXPECT_EQ(report["stackTrace"], "#0 f");
  EXPECT_EQ(report["userId"], "p-1");
  // A string, not an object: ReportFields dumps keys and breadcrumbs to text. In the raw literal
  // below, \n is the two-character JSON escape.
  EXPECT_EQ(report["keys"], R"({"Trophies":"12"})");
  EXPECT_EQ(report["breadcrumbs"], R"(["opened shop","Exception: boom\n#0 f"])");
}

TEST_F(HttpServicesTest, CallsAreSentInOrderAndNothingWhileCollectionIsOff) {
  HttpCrashReportingSdk sdk(http_, Settings());
  sdk.SetCustomKey("a", "1");
  sdk.SetCrashlyticsCollectionEnabled(false);
  // Dropped for good: turning collection on again does not send it, so four calls give three
  // events.
  sdk.Log("hidden");
  sdk.SetCrashlyticsCollectionEnabled(true);
  sdk.SetAnalyticsUserId("p-2");
  sdk.Log("shown");
  sdk.Seal();
  sdk.Update();
  ASSERT_EQ(http_->held.size(), 1u);
  EXPECT_EQ(Sent(http_->Answer(200)),
            (std::vector<std::pair<std::string, Json>>{{"setCustomKey", {{"key", "a"}, {"value", "1"}}},
                                                       {"setAnalyticsUserId", {{"id", "p-2"}}},
                                                       {"log", {{"message", "shown"}}}}));
}

TEST_F(HttpServicesTest, TheAttributionTokenRidesInAHeaderOnly) {
  HttpAttributionSdk sdk(http_, Settings());
  sdk.TrackEvent("before-start");  // dropped
  AttributionConfig config;
  config.app_token = "app-secret";
  config.environment = AttributionConfig::kEnvironmentProduction;
  config.session_callback_parameters = {{"fiu", "install-1"}};
  sdk.Start(config);
  sdk.TrackEvent("ev1");
  sdk.Seal();
  sdk.Update();
  ASSERT_EQ(http_->held.size(), 1u);
  // The body is searched as raw text, so the token would be found in any field or event.
  EXPECT_EQ(http_->held[0].request.body.find("app-secret"), std::string::npos);
  EXPECT_NE(std::find(http_->held[0].request.headers.begin(), http_->held[0].request.headers.end(),
                      std::pair<std::string, std::string>{"X-App-Token", "app-secret"}),
            http_->held[0].request.headers.end());
  const auto events = Sent(http_->Answer(200));
  // Three calls were made, but the one before Start had no uplink to go to.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "start");
  EXPECT_EQ(events[0].second["callback.fiu"], "install-1");
  EXPECT_EQ(events[1], (std::pair<std::string, Json>{"event", {{"token", "ev1"}}}));
}

}  // namespace
}  // namespace native
