/*
 * Feeds frames of chosen lengths to the monitor and compares the reported text, limits and counts.
 * The tests cover the 30 s of scaled time, the need for more than one bucket, rounding of halves
 * and the fresh histogram after Complete. The text format and wider buckets are tested on
 * Histogram directly, without a world.
 */
#include "telemetry/histogram_monitor.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/world.h"
#include "telemetry/monitor_result_handlers.h"
#include "telemetry/monitor_test_support.h"

namespace telemetry {
namespace {

class HistogramMonitorTest : public ::testing::Test {
 protected:
  // Frames alternating 16 ms and 17 ms for `frames` frames.
  void RunMixed(int frames) {
    for (int i = 0; i < frames; ++i) world_.RunFrame(i % 2 ? 0.016f : 0.017f);
  }
  // Adds up the number after each colon, so "16:40,17:1" gives 41 frames.
  int TotalCount(const std::string& text) {
    int total = 0;
    for (size_t pos = 0; (pos = text.find(':', pos)) != std::string::npos; ++pos)
      total += std::stoi(text.substr(pos + 1));
    return total;
  }

  engine::World world_;
  core::CoroutineWrapper routines_{world_, "Monitors"};
  std::shared_ptr<testing::MonitorReports> reports_ = std::make_shared<testing::MonitorReports>();
  HistogramMonitor monitor_{routines_, world_, std::make_shared<HistogramAnalyticsResultHandler>(reports_)};
};

TEST_F(HistogramMonitorTest, SpreadFrameTimesGiveAscendingBucketsForThirtyScaledSeconds) {
  world_.RunFrame(0.017f);
  monitor_.Start("Home");
  RunMixed(3000);  // about 49.5 s
  monitor_.Complete();

  ASSERT_EQ(reports_->histograms.size(), 1u);
  const testing::HistogramReport& r = reports_->histograms[0];
  EXPECT_EQ(r.source, "Home");
  EXPECT_EQ(r.min, 16.0f);
  EXPECT_EQ(r.max, 17.0f);
  EXPECT_EQ(r.bucket_size, 1.0f);
  ASSERT_EQ(r.text.rfind("16:", 0), 0u) << r.text;
  EXPECT_NE(r.text.find(",17:"), std::string::npos) << r.text;
  const int total = TotalCount(r.text);
  // 30 / 0.0165 is about 1818 frames, and the range leaves room for float rounding.
  EXPECT_GE(total, 1815);  // 30 s / 16.5 ms, then the routine ends by itself
  EXPECT_LE(total, 1822);
}

TEST_F(HistogramMonitorTest, OneBucketOrNoMeasurementReportsNothing) {
  monitor_.Complete();
  world_.RunFrame(1.0f / 60.0f);
  monitor_.Start("Home");
  for (int i = 0; i < 100; ++i) world_.RunFrame(1.0f / 60.0f);
  // 1/60 s is 16.67 ms, which rounds to 17 for each frame, so there is a single bucket.
  EXPECT_EQ(monitor_.LastMeasure(), 17.0f);
  monitor_.Complete();
  EXPECT_TRUE(reports_->histograms.empty());
  EXPECT_EQ(monitor_.LastMeasure(), 0.0f);
}

TEST_F(HistogramMonitorTest, TimeScaleZeroKeepsCountingUntilComplete) {
  world_.GetTime().SetTimeScale(0.0f);
  world_.RunFrame(0.017f);
  monitor_.Start("Home");
  RunMixed(3000);
  monitor_.Complete();
  ASSERT_EQ(reports_->histograms.size(), 1u);
  // Start counts the current frame at once, and the 3000 frames after it make 3001.
  EXPECT_EQ(TotalCount(reports_->histograms[0].text), 3001);
}

TEST_F(HistogramMonitorTest, RoundsHalvesToEvenAndStartsAFreshHistogram) {
  world_.RunFrame(0.0165f);  // 16.5 ms
  monitor_.Start("Deck");
  world_.RunFrame(0.0175f);  // 17.5 ms
  world_.RunFrame(0.0025f);  // 2.5 ms
  monitor_.Complete();
  ASSERT_EQ(reports_->histograms.size(), 1u);
  // The even neighbour wins each time: 16.5 gives 16, 17.5 gives 18 and 2.5 gives 2. The map puts
  // 2 first although that frame came last.
  EXPECT_EQ(reports_->histograms[0].text, "2:1,16:1,18:1");
  EXPECT_EQ(reports_->histograms[0].min, 2.0f);

  // This frame is the one Start counts, so it must run before Start to appear as the 20 ms bucket.
  world_.RunFrame(0.020f);
  monitor_.Start("Shop");  // the old buckets are gone
  world_.RunFrame(0.030f);
  monitor_.Complete();
  ASSERT_EQ(reports_->histograms.size(), 2u);
  EXPECT_EQ(reports_->histograms[1].text, "20:1,30:1");
}

TEST(HistogramText, BucketsOfAnySizeAscending) {
  Histogram histogram;
  EXPECT_EQ(HistogramText(histogram), "");
  histogram.Add(17);
  for (int i = 0; i < 40; ++i) histogram.Add(16);
  EXPECT_EQ(HistogramText(histogram), "16:40,17:1");
  Histogram wide;
  wide.BucketSize = 5;
  for (int ms : {4, 5, 9, 12}) wide.Add(ms);
  // With buckets of 5 ms, 4 falls to 0, both 5 and 9 to 5, and 12 to 10.
  EXPECT_EQ(HistogramText(wide), "0:1,5:2,10:1");
}

}  // namespace
}  // namespace telemetry
