#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/http_telemetry.h"
#include "platform/net/http_client.h"
#include "testing/analytics_collector.h"
#include "testing/analytics_collector_test_support.h"

namespace testing_support {
namespace {

using Fault = AnalyticsCollector::Fault;

// The analytics SDK over libcurl against the collector on 127.0.0.1, with
// faults scripted batch by batch. The uplink's back-off runs on a clock the
// test moves on every frame, so retries come at once.
class AnalyticsDeliveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("delivery-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::remove(batch_log_);
  }

  native::HttpTelemetrySettings Settings() {
    native::HttpTelemetrySettings settings;
    settings.analytics_url = collector_.Url("/analytics");
    settings.monitoring_url = collector_.Url("/monitoring");
    settings.folder = folder_;
    settings.uplink.max_batch_events = 5;
    settings.uplink.timeout_s = 1;
    settings.clock.monotonic_s = [this] { return now_; };
    return settings;
  }
  struct Client {
    explicit Client(native::HttpTelemetrySettings settings) {
      native::InstallHttpTelemetry(world, std::move(settings));
      sdk = dynamic_cast<native::HttpAnalyticsSdk*>(&native::AnalyticsSdkOf(world));
      sdk->Init("collector-key", false);
    }
    engine::World world;
    native::HttpAnalyticsSdk* sdk = nullptr;
  };
  bool PumpUntil(Client& client, const std::function<bool()>& done) {
    return testing_support::PumpUntil(client.world, now_, done);
  }
  static void Log(Client& client, int first, int count) {
    for (int i = first; i < first + count; ++i)
      client.sdk->LogEvent("e" + std::to_string(i), {{"i", std::to_string(i)}}, false);
  }
  std::vector<std::string> Received() const {
    std::vector<std::string> names;
    for (const auto& event : collector_.Events("analytics")) names.push_back(event.name);
    return names;
  }
  static std::vector<std::string> Names(int first, int count) {
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) names.push_back("e" + std::to_string(i));
    return names;
  }

  // The batches the collector took, one JSON line each.
  std::vector<nlohmann::json> LoggedBatches() const {
    std::vector<nlohmann::json> batches;
    std::ifstream in(batch_log_);
    for (std::string line; std::getline(in, line);) batches.push_back(nlohmann::json::parse(line));
    return batches;
  }

  std::filesystem::path folder_;
  double now_ = 0;
  const std::filesystem::path batch_log_ =
      std::filesystem::path(::testing::TempDir()) /
      ("delivery-batches-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(getpid()) + ".jsonl");
  AnalyticsCollector collector_{0, batch_log_};
};

TEST_F(AnalyticsDeliveryTest, EveryEventArrivesOnceInOrderThroughScriptedFaults) {
  // Batch by batch: a 5xx, a 429, a cut after the body was taken, an answer after the client's time-out.
  collector_.Script({Fault::kStatus, 503, {}});
  collector_.Script({Fault::kStatus, 429, "1"});
  collector_.Script({Fault::kStatus, 200, {}});
  collector_.Script({Fault::kCutAfterBody, 200, {}});
  collector_.Script({Fault::kLateAnswer, 200, {}});
  Client client(Settings());
  Log(client, 0, 20);
  ASSERT_TRUE(PumpUntil(client, [&] { return collector_.EventCount("analytics") == 20; }));
  // The late answer's batch was taken before its answer; the retry after the client's time-out is dropped as a
  // duplicate. (The cut may give one more: whether the client sees a broken answer or an empty 200 depends on how
  // far the server got before closing.)
  ASSERT_TRUE(PumpUntil(client, [&] { return collector_.DuplicateBatches() >= 1; }));
  collector_.ReleaseLateAnswers();
  ASSERT_TRUE(PumpUntil(client, [&] { return client.sdk->Uplink()->SpooledEvents() == 0; }));
  EXPECT_EQ(Received(), Names(0, 20));
  EXPECT_EQ(collector_.Dropped("analytics"), 0u);
  // The batch log holds each batch once, the retried ones too.
  const std::vector<nlohmann::json> logged = LoggedBatches();
  EXPECT_EQ(logged.size(), collector_.Batches());
  size_t events = 0;
  for (const nlohmann::json& batch : logged) events += batch["events"].size();
  EXPECT_EQ(events, 20u);
}

TEST_F(AnalyticsDeliveryTest, ARefusedBatchIsCountedAsDroppedAndTheRestGoesOn) {
  collector_.Script({Fault::kStatus, 400, {}});
  Client client(Settings());
  Log(client, 0, 10);
  ASSERT_TRUE(PumpUntil(client, [&] { return collector_.EventCount("analytics") == 5; }));
  Log(client, 10, 5);
  ASSERT_TRUE(PumpUntil(client, [&] { return collector_.EventCount("analytics") == 10; }));
  EXPECT_EQ(Received(), (std::vector<std::string>{"e5", "e6", "e7", "e8", "e9", "e10", "e11", "e12", "e13", "e14"}));
  EXPECT_EQ(collector_.Dropped("analytics"), 5u);
}

TEST_F(AnalyticsDeliveryTest, ARestartBetweenSealAndSendLosesNothing) {
  {
    Client client(Settings());
    Log(client, 0, 7);                       // one batch sealed, two events open
    client.world.SetApplicationPause(true);  // seals the rest; the world ends before any frame sends
  }
  EXPECT_EQ(collector_.Requests(), 0u);
  {
    Client client(Settings());
    Log(client, 7, 3);
    client.sdk->Seal();
    ASSERT_TRUE(PumpUntil(client, [&] { return collector_.EventCount("analytics") == 10; }));
  }
  EXPECT_EQ(Received(), Names(0, 10));
  std::vector<uint64_t> seqs;
  for (const auto& event : collector_.Events("analytics")) seqs.push_back(event.seq);
  EXPECT_TRUE(std::is_sorted(seqs.begin(), seqs.end()));
}

TEST_F(AnalyticsDeliveryTest, MonitoringEventsReachTheirOwnCollectorRoute) {
  Client client(Settings());
  native::IMonitoringLibrary& monitoring = native::MonitoringLibraryOf(client.world);
  monitoring.Init();
  monitoring.LogEvent("Analytics.faildToInstantiate", {{"logger", "Console"}});
  client.world.SetApplicationPause(true);
  ASSERT_TRUE(PumpUntil(client, [&] { return collector_.EventCount("monitoring") == 1; }));
  EXPECT_EQ(collector_.Events("monitoring")[0].params, R"({"logger":"Console"})");
  EXPECT_EQ(collector_.EventCount("analytics"), 0u);
}

}  // namespace
}  // namespace testing_support
