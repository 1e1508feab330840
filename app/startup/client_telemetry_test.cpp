/*
 * Drives ClientTelemetry against a real World and an HTTP client that holds each request until the
 * test answers it. The fixture creates the world lazily over a temporary data folder and gives the
 * uplinks a clock that moves only when Frame is called, so retries run without real waiting. The
 * tests install the telemetry, log through the SDKs or the analytics module, seal, run a frame,
 * and then inspect or answer what is held.
 */
#include "app/startup/client_telemetry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/world.h"
#include "platform/native/analytics_sdk.h"
#include "platform/native/app_events_sdk.h"
#include "platform/native/attribution_sdk.h"
#include "platform/native/crash_reporting_sdk.h"
#include "platform/native/monitoring_library.h"
#include "platform/net/held_http_client_test_support.h"
#include "telemetry/analytics_module/analytics.h"

namespace startup {
namespace {

namespace fs = std::filesystem;

// Serves as a prefix to compare request URLs with; the requests collect in http_->held.
constexpr const char* kCollector = "http://127.0.0.1:9/collector";

class ClientTelemetryTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder_); }

  // Built at the first use and then kept, so a test that logs and restarts nothing sees one world
  // over one spool folder.
  engine::World& World() {
    if (!world_) {
      engine::WorldOptions options;
      options.persistent_data = folder_;
      world_ = std::make_unique<engine::World>(options);
    }
    return *world_;
  }
  // The uplinks' clock gains a whole second while the world gains a sixtieth, so 600 frames give
  // back-offs 600 seconds to run out in but the world only 10.
  void Frame() {
    now_ += 1;
    World().RunFrame(1.0f / 60.0f);
  }

  // The process id and the test's name keep tests that run at the same time out of each other's
  // spools.
  fs::path folder_ = fs::temp_directory_path() / ("dp_client_telemetry_" + std::to_string(getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<net_testing::HeldHttpClient> http_ = std::make_shared<net_testing::HeldHttpClient>();
  std::unique_ptr<engine::World> world_;
  double now_ = 0;
};

TEST_F(ClientTelemetryTest, WithoutACollectorAddressTheWorldKeepsItsDesktopStandIns) {
  EXPECT_EQ(ClientTelemetry::Install(World(), {"", http_, {}}), nullptr);
  // A dynamic_cast to the desktop type yields null for another implementation, so a non-null
  // result shows that the SDK was not replaced.
  EXPECT_NE(dynamic_cast<native::DesktopAnalyticsSdk*>(&native::AnalyticsSdkOf(World())), nullptr);
  EXPECT_NE(dynamic_cast<native::DesktopMonitoringLibrary*>(&native::MonitoringLibraryOf(World())), nullptr);
  EXPECT_NE(dynamic_cast<native::DesktopCrashReportingSdk*>(&native::CrashReportingSdkOf(World())), nullptr);
  EXPECT_NE(dynamic_cast<native::DesktopAttributionSdk*>(&native::AttributionSdkOf(World())), nullptr);
  EXPECT_NE(dynamic_cast<native::DesktopAppEventsSdk*>(&native::AppEventsSdkOf(World())), nullptr);
}

TEST_F(ClientTelemetryTest, EveryServiceSendsToItsPathOfTheCollectorOverASpoolInTheDataFolder) {
  // The uplinks' back-offs run on a clock that each frame moves on by a second.
  const std::unique_ptr<ClientTelemetry> telemetry =
      ClientTelemetry::Install(World(), {kCollector, http_, {[this] { return now_; }, {}}});
  ASSERT_NE(telemetry, nullptr);
  // Each of the five services is started or used here, because an SDK opens its uplink only at its
  // start.
  native::AnalyticsSdkOf(World()).Init("api-key", false);
  native::AnalyticsSdkOf(World()).LogEvent("AppStarted", {}, false);
  native::MonitoringLibraryOf(World()).Init();
  native::MonitoringLibraryOf(World()).LogEvent("Monitor.started", {{"k", "v"}});
  native::CrashReportingSdkOf(World()).SetCustomKey("PlayerId", "p1");
  native::AttributionSdkOf(World()).Start(native::AttributionConfig{});
  native::AppEventsSdkOf(World()).Init([] {});
  Frame();
  native::AppEventsSdkOf(World()).ActivateApp();
  telemetry->Seal();
  Frame();

  // A set, so that several batches from one service count as one path.
  std::set<std::string> urls;
  for (const auto& held : http_->held) urls.insert(held.request.url);
  const std::string base = kCollector;
  EXPECT_EQ(urls, (std::set<std::string>{base + "/analytics", base + "/monitoring", base + "/crash",
                                         base + "/attribution", base + "/social"}));
  EXPECT_TRUE(fs::is_directory(folder_ / "telemetry" / "analytics"));
  EXPECT_TRUE(fs::is_directory(folder_ / "services" / "crash" / "uplink"));
  EXPECT_FALSE(telemetry->Settled());

  // A collector that does not answer loses nothing: the batches stay spooled and go again.
  const size_t spooled = telemetry->SpooledEvents();
  while (!http_->held.empty()) http_->Answer(0, net::HttpError::kTimeout);
  EXPECT_EQ(telemetry->SpooledEvents(), spooled);
  EXPECT_FALSE(telemetry->Settled());

  // Counts events only from bodies answered with 200; those of the timed-out requests above are
  // not added, so a resent event counts once.
  size_t answered = 0;
  // The frame limit makes a spool that never empties fail the check below instead of hanging the
  // test.
  for (int frame = 0; frame < 600 && !telemetry->Settled(); ++frame) {
    while (!http_->held.empty()) answered += http_->Answer(200)["events"].size();
    Frame();
  }
  EXPECT_TRUE(telemetry->Settled());
  EXPECT_EQ(telemetry->DeliveredEvents(), answered);
  EXPECT_EQ(telemetry->DroppedEvents(), 0u);
}

// The analytics module itself, not only the SDK, sends to the collector: its events reach the analytics path.
TEST_F(ClientTelemetryTest, TheAnalyticsModuleSendsThroughTheCollectorsSdk) {
  const std::unique_ptr<ClientTelemetry> telemetry =
      ClientTelemetry::Install(World(), {kCollector, http_, {[this] { return now_; }, {}}});
  ASSERT_NE(telemetry, nullptr);
  telemetry::Analytics::Initialize(World());
  ASSERT_TRUE(telemetry::Analytics::Initialized(World()));
  telemetry::Analytics::SendEvent(World(), "SessionStart", {{"session_number", "1"}});
  telemetry->Seal();
  Frame();
  std::vector<std::string> names;
  for (const auto& held : http_->held) {
    // Other services may have requests held as well, so only the analytics path is read.
    if (held.request.url != std::string(kCollector) + "/analytics") continue;
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(held.request.body);
    for (const auto& event : body["events"]) names.push_back(event["name"]);
  }
  // Comparing the whole list also catches a duplicate or an extra event.
  EXPECT_EQ(names, std::vector<std::string>{"SessionStart"});
}

}  // namespace
}  // namespace startup
