#include "match/networking/latency_monitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"

namespace networking {
namespace {

// A monitor on a world whose frames are 0.5 s of real time, with a sampler
// that counts its calls and the completions it receives.
class LatencyMonitorTest : public ::testing::Test {
 protected:
  void Advance(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.5f) world_.RunFrame(0.5f);
  }
  void Start(float period_ms = 1000.0f) {
    monitor_.StartMonitoring(
        period_ms, [this] { return next_sample_++; },
        [this](std::vector<int16_t> samples) { completions_.push_back(samples); });
  }

  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  LatencyMonitor monitor_{host_};
  int16_t next_sample_ = 10;
  std::vector<std::vector<int16_t>> completions_;
};

TEST_F(LatencyMonitorTest, SamplesAtStartAndEveryPeriodOfRealTime) {
  world_.GetTime().SetTimeScale(0.0f);  // game time stands still; sampling does not
  Start();
  Advance(3.5f);
  monitor_.StopMonitoring();
  ASSERT_EQ(completions_.size(), 1u);
  EXPECT_EQ(completions_[0], (std::vector<int16_t>{10, 11, 12, 13}));
}

TEST_F(LatencyMonitorTest, StopTwiceCallsBackOnceAndResumeContinuesTheSameSeries) {
  Start();
  Advance(1.0f);
  monitor_.StopMonitoring();
  monitor_.StopMonitoring();
  ASSERT_EQ(completions_.size(), 1u);
  Advance(5.0f);  // nothing is sampled while stopped
  monitor_.ResumeMonitoring();
  monitor_.ResumeMonitoring();  // already sampling: no second loop
  Advance(1.0f);
  monitor_.StopMonitoring();
  ASSERT_EQ(completions_.size(), 2u);
  EXPECT_EQ(completions_[0], (std::vector<int16_t>{10, 11}));
  EXPECT_EQ(completions_[1], (std::vector<int16_t>{10, 11, 12, 13}));
}

TEST_F(LatencyMonitorTest, ResumeBeforeStartDoesNothing) {
  monitor_.ResumeMonitoring();
  Advance(2.0f);
  EXPECT_TRUE(monitor_.Samples().empty());
  EXPECT_FALSE(monitor_.Running());
}

TEST_F(LatencyMonitorTest, DisposeDropsTheCallbackAndAResumedMonitorStopsQuietly) {
  Start();
  monitor_.Dispose();
  EXPECT_FALSE(monitor_.Running());
  monitor_.ResumeMonitoring();
  EXPECT_TRUE(monitor_.Running());
  monitor_.StopMonitoring();
  EXPECT_TRUE(completions_.empty());
  EXPECT_EQ(monitor_.Samples().size(), 2u);
}

TEST_F(LatencyMonitorTest, RecordsWhatTheSamplerSaysIncludingNoConnection) {
  monitor_.StartMonitoring(
      500.0f, [] { return int16_t{-1}; }, nullptr);
  Advance(1.0f);
  monitor_.StopMonitoring();  // no callback: nothing to call
  EXPECT_EQ(monitor_.Samples(), (std::vector<int16_t>{-1, -1, -1}));
}

}  // namespace
}  // namespace networking
