/*
 * Runs the telemetry clients against an HTTP client that holds each request until the test answers
 * it, so the tests can inspect headers and JSON bodies without a collector. The fixture supplies a
 * private folder, a fixed date and batches of two events. The tests log events, let Update or a
 * world frame hand batches over, and then read http_->held and the answered body.
 */
#include "platform/native/http_telemetry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/consent_library.h"
#include "platform/net/held_http_client_test_support.h"

namespace native {
namespace {

class HttpTelemetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep tests and parallel runs out of each other's files. Facts
    // persist on disk by design, so a leftover folder would change first-run and session results.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("telemetry-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  HttpTelemetrySettings Settings() {
    HttpTelemetrySettings settings;
    settings.analytics_url = "http://127.0.0.1:1/analytics";
    settings.monitoring_url = "http://127.0.0.1:1/monitoring";
    settings.folder = folder_;
    settings.app_version = 2110;
    // Two events fill a batch and make it ready to send, while a single one waits for a seal. The
    // tests below rely on both cases.
    settings.uplink.max_batch_events = 2;
    // The first clock reads now_, which no test moves, so elapsed time plays no part in when a
    // batch goes out.
    settings.clock = {[this] { return now_; }, [] { return int64_t{1'700'000'000'000}; }};  // 2023-11-14
    return settings;
  }

  std::filesystem::path folder_;
  double now_ = 0;
  std::shared_ptr<net_testing::HeldHttpClient> http_ = std::make_shared<net_testing::HeldHttpClient>();
};

TEST_F(HttpTelemetryTest, FactsAreMadeOnceAndEverySessionIsCounted) {
  std::string install_id;
  // Each turn builds a new SDK over the same folder, which stands for an app restart: the first
  // turn writes the facts and the second reads them back.
  for (int32_t session = 1; session <= 2; ++session) {
    engine::World world;
    HttpAnalyticsSdk sdk(world, http_, Settings());
    sdk.Init("key", false);
    sdk.Init("key", false);  // a second Init is no new session
    EXPECT_EQ(sdk.IsFirstRun(), session == 1);
    EXPECT_EQ(sdk.GetSessionCount(), session);
    EXPECT_EQ(sdk.GetActivationDate(), "2023-11-14");
    EXPECT_EQ(sdk.GetFirstInstallAppVersion(), 2110);
    // A UUID in text form has 32 hex digits and 4 hyphens.
    EXPECT_EQ(sdk.GetFirstInstallId().size(), 36u);
    if (session == 1) install_id = sdk.GetFirstInstallId();
    EXPECT_EQ(sdk.GetFirstInstallId(), install_id);
  }
  // A damaged facts file starts a new install record.
  std::ofstream(folder_ / HttpAnalyticsSdk::kFactsFile, std::ios::trunc) << "{\"firstInstallId\":";
  engine::World world;
  HttpAnalyticsSdk sdk(world, http_, Settings());
  sdk.Init("key", false);
  EXPECT_TRUE(sdk.IsFirstRun());
  // The loop left a stored count of 2, so reading the old record would have given 3 here.
  EXPECT_EQ(sdk.GetSessionCount(), 1);
  EXPECT_NE(sdk.GetFirstInstallId(), install_id);
}

TEST_F(HttpTelemetryTest, EventsCarryTheKeyAndTheHeaderOfTheirTimeWithoutEmptyTexts) {
  engine::World world;
  HttpAnalyticsSdk sdk(world, http_, Settings());
  sdk.LogEvent("before-init", {{"a", "1"}}, false);  // dropped: not initialised
  sdk.Init("the-key", false);
  sdk.AddHeaderModifier("OrvoPlayerId", "p1");
  sdk.AddHeaderModifier("", "ignored");
  // Only "a" survives: the second pair has an empty key and the third an empty value.
  sdk.LogEvent("first", {{"a", "1"}, {"", "no key"}, {"empty", ""}}, true);
  // Changing the value between the two events shows that each keeps the header from the moment it
  // was logged, although both leave in one batch.
  sdk.AddHeaderModifier("OrvoPlayerId", "p2");
  sdk.LogEvent("second", {}, false);
  sdk.Update();
  ASSERT_EQ(http_->held.size(), 1u);
  const auto& headers = http_->held[0].request.headers;
  EXPECT_EQ(headers[0], (std::pair<std::string, std::string>{"X-Api-Key", "the-key"}));
  const auto body = http_->Answer(200);
  EXPECT_EQ(body["installId"], sdk.GetFirstInstallId());
  ASSERT_EQ(body["events"].size(), 2u);
  EXPECT_EQ(body["events"][0]["name"], "first");
  EXPECT_EQ(body["events"][0]["oneTime"], true);
  EXPECT_EQ(body["events"][0]["params"].dump(), R"({"a":"1"})");
  EXPECT_EQ(body["events"][0]["header"].dump(), R"({"OrvoPlayerId":"p1"})");
  EXPECT_EQ(body["events"][1]["header"].dump(), R"({"OrvoPlayerId":"p2"})");
  // The key may appear in the request but in no console line.
  for (const auto& entry : world.GetConsole().Entries()) EXPECT_EQ(entry.message.find("the-key"), std::string::npos);
}

TEST_F(HttpTelemetryTest, ConsentIsAnsweredOnceKnownAndNeverGrantedBefore) {
  engine::World world;
  auto consent = std::make_shared<ScriptedConsentLibrary>();
  InstallConsentLibrary(world, consent);
  HttpAnalyticsSdk sdk(world, http_, Settings());
  std::vector<bool> answers;
  sdk.AddTrackingConsentListener([&](bool allowed) { answers.push_back(allowed); });
  sdk.Update();
  EXPECT_TRUE(answers.empty());  // unknown: no answer yet
  consent->status = 3;
  sdk.Update();
  EXPECT_EQ(answers, std::vector<bool>{false});
  consent->status = 2;
  // No Update call is needed, because adding a listener runs one. The status is already known, so
  // the answer comes at once.
  sdk.AddTrackingConsentListener([&](bool allowed) { answers.push_back(allowed); });
  consent->status = 1;  // not applicable
  sdk.AddTrackingConsentListener([&](bool allowed) { answers.push_back(allowed); });
  // Three answers for three listeners: the first was dropped after its false and is not called
  // again when the status changes.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

TEST_F(HttpTelemetryTest, InstallingPutsTheClientsWithAnAddressInTheWorldAndPauseSeals) {
  engine::World world;
  HttpTelemetrySettings settings = Settings();
  settings.monitoring_url.clear();
  ASSERT_NE(InstallHttpTelemetry(world, settings, http_), nullptr);
  auto* sdk = dynamic_cast<HttpAnalyticsSdk*>(&AnalyticsSdkOf(world));
  ASSERT_NE(sdk, nullptr);
  // No monitoring address: the world keeps its desktop library, which sends nothing.
  EXPECT_NE(dynamic_cast<DesktopMonitoringLibrary*>(&MonitoringLibraryOf(world)), nullptr);

  sdk->Init("key", false);
  sdk->LogEvent("one", {}, false);
  // One event out of a maximum of two leaves the batch open, so a frame alone sends nothing.
  world.RunFrame(0.1f);
  EXPECT_TRUE(http_->held.empty());  // the batch is still open
  // The pause reaches Seal through the driver object; the following frame then sends the closed
  // batch.
  world.SetApplicationPause(true);
  world.RunFrame(0.1f);
  ASSERT_EQ(http_->held.size(), 1u);
  EXPECT_EQ(http_->Answer(200)["events"][0]["name"], "one");

  engine::World bare;
  HttpTelemetrySettings none = Settings();
  none.analytics_url.clear();
  none.monitoring_url.clear();
  EXPECT_EQ(InstallHttpTelemetry(bare, none, http_), nullptr);
  EXPECT_NE(dynamic_cast<DesktopAnalyticsSdk*>(&AnalyticsSdkOf(bare)), nullptr);
}

TEST_F(HttpTelemetryTest, MonitoringSendsWithoutAKeyAndNothingWithoutAnAddress) {
  HttpMonitoringLibrary monitoring(http_, Settings());
  monitoring.LogEvent("Analytics.early", {});  // before Init: dropped
  monitoring.Init();
  monitoring.LogEvent("SecureNetworking.request", {{"url", "u"}, {"empty", ""}});
  monitoring.LogEvent("Analytics.faildToInstantiate", {{"logger", "Console"}});
  monitoring.Update();
  ASSERT_EQ(http_->held.size(), 1u);
  EXPECT_EQ(http_->held[0].request.url, "http://127.0.0.1:1/monitoring");
  for (const auto& [name, value] : http_->held[0].request.headers) EXPECT_NE(name, "X-Api-Key");
  const auto body = http_->Answer(200);
  // The first event in the body is the one logged after Init, which also shows that the early one
  // was not kept.
  EXPECT_EQ(body["events"][0]["params"].dump(), R"({"url":"u"})");

  HttpTelemetrySettings no_address = Settings();
  no_address.monitoring_url.clear();
  HttpMonitoringLibrary silent(http_, no_address);
  silent.Init();
  silent.LogEvent("a", {});
  silent.LogEvent("b", {});
  // Two events would fill a batch and Seal would close it, so an uplink, had there been one, would
  // have had something to send.
  silent.Seal();
  silent.Update();
  EXPECT_TRUE(http_->held.empty());
  EXPECT_EQ(silent.Uplink(), nullptr);
}

}  // namespace
}  // namespace native
