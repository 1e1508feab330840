/*
 * Drives the monitor with hand-made frames and reads what its analytics handler reports. The tests
 * cover the 30 s sampling limit, the minimum of two samples, Stop and a second Start, frames of
 * zero length and changed time scales. The last one runs the combined performance monitor from the
 * factory. Sample counts are checked as ranges, because float rounding can move the end of a
 * window by a frame.
 */
#include "telemetry/gameplay_framerate_monitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/world.h"
#include "telemetry/monitor_factory.h"
#include "telemetry/monitor_result_handlers.h"
#include "telemetry/monitor_test_support.h"

namespace telemetry {
namespace {

constexpr float k60Fps = 1.0f / 60.0f;

class GameplayFramerateMonitorTest : public ::testing::Test {
 protected:
  // Rounds to the nearest frame count, so 0.1 s at 1/60 s a frame is 6 frames.
  void Run(float seconds, float dt = k60Fps) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) world_.RunFrame(dt);
  }

  // Member order matters: the monitor is built last and destroyed first, while the wrapper that
  // its destructor may call is still alive.
  engine::World world_;
  core::CoroutineWrapper routines_{world_, "Monitors"};
  std::shared_ptr<testing::MonitorReports> reports_ = std::make_shared<testing::MonitorReports>();
  GameplayFramerateMonitor monitor_{routines_, world_,
                                    std::make_shared<GameplayFramerateAnalyticsResultHandler>(reports_)};
};

TEST_F(GameplayFramerateMonitorTest, SteadySixtyFpsSamplesTheFirstThirtySeconds) {
  // Start takes the first sampling step at once, so a frame must have run before it to give that
  // step a length.
  world_.RunFrame(k60Fps);
  monitor_.Start("gamePlay");
  Run(31.0f);
  EXPECT_NEAR(monitor_.LastMeasure(), 60.0f, 0.5f);  // still updated after the sampled 30 s
  monitor_.Complete();

  ASSERT_EQ(reports_->framerates.size(), 1u);
  const std::vector<float>& samples = reports_->framerates[0];
  // Windows close on the first frame at or past 0.2 s: 13 frames of 1/60 s each, so about 139 in 30 s.
  EXPECT_GE(samples.size(), 135u);
  EXPECT_LE(samples.size(), 152u);
  for (float s : samples) EXPECT_NEAR(s, 60.0f, 0.5f);
  EXPECT_EQ(monitor_.LastMeasure(), 0.0f);
}

TEST_F(GameplayFramerateMonitorTest, OneSampleOrNoMeasurementReportsNothing) {
  monitor_.Complete();  // never started
  world_.RunFrame(k60Fps);
  monitor_.Start("gamePlay");
  // The step in Start closes the first window; these 6 frames add only 0.1 s, so the second stays
  // open and one sample is too few.
  Run(0.1f);
  monitor_.Complete();
  EXPECT_TRUE(reports_->framerates.empty());
}

TEST_F(GameplayFramerateMonitorTest, StopKeepsTheMeasurementPendingUntilComplete) {
  world_.RunFrame(k60Fps);
  monitor_.Start("gamePlay");
  Run(1.0f);
  monitor_.Stop();
  Run(5.0f);
  monitor_.Complete();
  ASSERT_EQ(reports_->framerates.size(), 1u);
  // One second gives the first window and four or five more; sampling on through the next 5 s
  // would add over 20.
  EXPECT_LE(reports_->framerates[0].size(), 7u);
}

TEST_F(GameplayFramerateMonitorTest, SecondStartReplacesTheRunningRoutine) {
  world_.RunFrame(k60Fps);
  monitor_.Start("a");
  Run(1.0f);
  monitor_.Start("b");
  Run(1.0f);
  monitor_.Complete();
  ASSERT_EQ(reports_->framerates.size(), 1u);
  // Start does not clear earlier samples, so this single report holds both runs, about five or six
  // samples from each.
  EXPECT_LE(reports_->framerates[0].size(), 13u);  // two routines would give about 22

  Run(1.0f);  // an orphaned routine would keep writing LastMeasure
  EXPECT_EQ(monitor_.LastMeasure(), 0.0f);
}

TEST_F(GameplayFramerateMonitorTest, ZeroLengthFramesAreSkipped) {
  monitor_.Start("gamePlay");  // before any frame: the first step sees no frame time
  for (int i = 0; i < 120; ++i) {
    world_.RunFrame(k60Fps);
    // If counted, these frames would add to the divisor of the average and pull it below 60.
    world_.RunFrame(0.0f);
  }
  monitor_.Complete();
  ASSERT_EQ(reports_->framerates.size(), 1u);
  for (float s : reports_->framerates[0]) EXPECT_NEAR(s, 60.0f, 0.5f);
}

TEST_F(GameplayFramerateMonitorTest, RatesAndWindowsFollowTheTimeScale) {
  // At half speed the rate reads 30 and a window lasts 0.4 real seconds.
  world_.GetTime().SetTimeScale(0.5f);
  world_.RunFrame(k60Fps);
  monitor_.Start("gamePlay");
  Run(4.0f);
  monitor_.Complete();
  ASSERT_EQ(reports_->framerates.size(), 1u);
  // 240 frames at half speed advance scaled time by 2 s: the first window and then nine or ten of
  // 0.2 s.
  EXPECT_GE(reports_->framerates[0].size(), 9u);
  EXPECT_LE(reports_->framerates[0].size(), 11u);
  for (float s : reports_->framerates[0]) EXPECT_NEAR(s, 30.0f, 0.5f);

  // Stopped: the first frame's window reads 0 and no later window ever closes.
  world_.GetTime().SetTimeScale(0.0f);
  monitor_.Start("gamePlay");
  Run(4.0f);
  EXPECT_EQ(monitor_.LastMeasure(), 0.0f);
  monitor_.Complete();
  // The one sample of 0 is too few to report, so only the earlier report is there.
  EXPECT_EQ(reports_->framerates.size(), 1u);
}

TEST(PerformanceMonitor, ReportsBothMeasurementsAndTheHistogramsLastMeasure) {
  engine::World world;
  core::CoroutineWrapper routines(world, "Monitors");
  auto reports = std::make_shared<testing::MonitorReports>();
  std::unique_ptr<IGameMonitor> monitor = MonitorFactory::CreatePerformanceMonitor(routines, world, reports);
  world.RunFrame(0.016f);
  monitor->Start("gamePlay");
  // Alternating lengths fill two buckets, since a histogram with one is not reported. The last
  // frame, i = 59, lasts 16 ms, while a frame rate would read about 60.
  for (int i = 0; i < 60; ++i) world.RunFrame(i % 2 ? 0.016f : 0.017f);
  EXPECT_EQ(monitor->LastMeasure(), 16.0f);
  monitor->Complete();
  EXPECT_EQ(reports->framerates.size(), 1u);
  ASSERT_EQ(reports->histograms.size(), 1u);
  EXPECT_EQ(reports->histograms[0].source, "gamePlay");

  NullGameMonitor null_monitor;
  null_monitor.Start("x");
  null_monitor.Complete();
  EXPECT_EQ(null_monitor.LastMeasure(), 0.0f);
}

}  // namespace
}  // namespace telemetry
