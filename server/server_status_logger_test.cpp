/*
 * Runs the logger in a simulated world and steps time by hand, checking what a recording reporter
 * receives at the start and after ten seconds.
 */
#include "server/server_status_logger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace server {
namespace {

// Keeps each gauge as text, "name=value stack/pod", so one comparison covers name, value and tags.
class RecordingReporter final : public veskel::cluster::IMetricsReporter {
 public:
  void ReportSummary(std::string_view, const veskel::cluster::MetricTags&, double) override {}
  void ReportGauge(std::string_view name, const veskel::cluster::MetricTags& tags, double value) override {
    gauges.push_back(std::string(name) + "=" + std::to_string(static_cast<int>(value)) + " " + tags.at("stack") + "/" +
                     tags.at("pod_name"));
  }
  void ReportCount(std::string_view, const veskel::cluster::MetricTags&, double) override {}
  std::vector<std::string> gauges;
};

TEST(ServerStatusLoggerTest, ReportsBothGaugesEveryTenSeconds) {
  engine::World world;
  core::CoroutineWrapper host(world, "ServerCoroutineWrapper");
  auto reporter = std::make_shared<RecordingReporter>();
  veskel::cluster::Metrics metrics;
  metrics.AddReporter(reporter);
  ServerStatus status{3, 1};
  ServerStatusLogger logger(
      host, [&] { return status; }, metrics, "prod", "pod-1");
  logger.Start();
  EXPECT_EQ(reporter->gauges,
            (std::vector<std::string>{"tessel_connected_clients=3 prod/pod-1", "running_matches=1 prod/pod-1"}));
  // The report lambda captures `status` by reference, so the next round sees these numbers.
  status = {4, 2};
  // 19 frames of 0.5 s make 9.5 s; the next frame reaches the 10 s interval.
  for (int i = 0; i < 19; ++i) world.RunFrame(0.5f);
  EXPECT_EQ(reporter->gauges.size(), 2u) << "9.5 s";
  world.RunFrame(0.5f);
  // Must hold before index 3 is read below.
  ASSERT_EQ(reporter->gauges.size(), 4u);
  EXPECT_EQ(reporter->gauges[3], "running_matches=2 prod/pod-1");
}

}  // namespace
}  // namespace server
