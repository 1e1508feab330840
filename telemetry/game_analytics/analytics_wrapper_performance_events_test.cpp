/*
 * Drives the performance events through a built wrapper and compares the recorded events with
 * literal names and parameters. The cases cover a running match, empty samples after a memory
 * reset, the arithmetic of the latency mean, and a culture with a decimal comma. Recorded events
 * accumulate until Take removes them, so tests drain the record before the calls they want to
 * check.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "assets/arenas/quality_wrapper.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

// Holds the wrapper under test on top of the shared environment, with a known fixed step and an
// empty event record at the start of each test.
class PerformanceEventsTest : public testing::AnalyticsEventsTest {
 protected:
  PerformanceEventsTest() : service(Build()) {
    // The step may be set after the wrapper is built because it is read from the world whenever an
    // event is sent.
    env.world.GetTime().SetFixedDeltaTime(0.02f);
    Take();
  }
  // Computes the expected quality name from the same world the wrapper reads, so the tests do not
  // depend on a particular level.
  std::string Quality() { return assets::QualityWrapper::QualityName(assets::QualityWrapper::Level(env.world)); }
  // Gives the invariant-culture text of a value that would be awkward to write out, such as the
  // largest float.
  std::string Text(AnalyticsValue value) { return AnalyticsValueText(value, engine::CultureInfo::Invariant()); }

  std::unique_ptr<AnalyticsWrapper> service;
};

TEST_F(PerformanceEventsTest, EveryEventDuringAMatch) {
  service->SetMatchMemory(2, "m1", "eu", "me", "rival");
  // Drains the record after the memory is set, so that the comparison below starts at the first
  // latency event.
  Take();
  service->GameplayLatency({100, 51}, 250);
  service->ReceivePositionWaitTime({10, 21});
  // The mean is 135 / 3 = 45 and the minimum is the middle sample, so taking the first or last
  // sample instead would be noticed.
  service->GameplayFramerate({60.0f, 30.0f, 45.0f});
  service->FramerateHistogram("gamePlay", 16.0f, 17.0f, 1.0f, "16:40,17:12");
  service->FramerateHistogram("gameplay", 16.0f, 17.0f, 1.0f, "16:40,17:12");  // not the match's source
  service->OpenViewDuration("Shop", 250.0f);
  service->MissedStroke(58.5f, true, false);
  service->MatchResynced(3, 1);
  service->GameStopped(4);

  const std::string q = Quality();
  const AnalyticsParameters histogram_head = {{"Source", "gamePlay"}, {"FixedDeltaTime", "0.020"},
                                              {"FrameTimeMin", "16"}, {"FrameTimeMax", "17"},
                                              {"BucketSize", "1"},    {"Histogram", "16:40,17:12"},
                                              {"Quality", q},         {"highestAffordableUnlockedTour", "Tour1"}};
  AnalyticsParameters lower_case = histogram_head;
  // Index 0 is the "Source" pair, so this line relies on that pair staying first in
  // histogram_head.
  lower_case[0].second = "gameplay";
  // clang-format off
  ExpectEvents({
      {"GameplayLatency", {{"PlayerId", "me"}, {"MatchId", "m1"}, {"SamplingPeriodMs", "250"}, {"Locale", "FR"},
                           {"Region", "eu"}, {"Sample", "100;51"}}},
      {"GameplayLatencyAvg", {{"PlayerId", "me"}, {"MatchId", "m1"}, {"Latency", "75"}, {"Locale", "FR"},
                              {"Region", "eu"}}},
      {"ReceivePositionWaitTime", {{"MatchId", "m1"}, {"WaitSamples", "10;21"}, {"WaitTimeAvg", "15"},
                                   {"TotalWaitTime", "31"}, {"Locale", "FR"}, {"Region", "eu"}}},
      {"GameplayFramerate", {{"MatchId", "m1"}, {"FixedDeltaTime", "0.020"}, {"FPSAvg", "45"}, {"FPSMin", "30"},
                             {"FPSSamples", "60;30;45"}, {"Tour", "2"}, {"Quality", q}}},
      {"FramerateHistogram", testing::Joined(histogram_head, {{"Tour", "2"}})},
      {"FramerateHistogram", testing::Joined(lower_case, {{"Tour", "0"}})},
      {"OpenViewDuration", {{"Source", "Shop"}, {"Duration", "250"}, {"Quality", q},
                            {"highestAffordableUnlockedTour", "Tour1"}}},
      {"MissedStroke", {{"MatchId", "m1"}, {"FPSAvg", "58.5"}, {"ValidTrajectory", "True"}, {"IsVolley", "False"}}},
      {"MatchResynced", {{"ResyncNumber", "3"}, {"ScoringChanges", "1"}, {"MatchID", "m1"}}},
      {"GameStopped", {{"NumberOfStops", "4"}, {"MatchID", "m1"}}},
  });
  // clang-format on
}

// Each sample-based event is still sent without samples, with zeros for the means and the total.
// The minimum frame rate is the exception: it keeps its starting value, the largest float.
TEST_F(PerformanceEventsTest, EmptySamplesAfterTheMatchMemoryWasReset) {
  service->ResetMatchMemory();  // no match: no "MatchId", "Tour" 0, the region cache's region
  service->GameplayLatency({}, 250);
  service->ReceivePositionWaitTime({});
  service->GameplayFramerate({});
  // clang-format off
  ExpectEvents({
      {"GameplayLatency", {{"PlayerId", "me"}, {"SamplingPeriodMs", "250"}, {"Locale", "FR"}, {"Region", "us"},
                           {"Sample", "empty_data_set"}}},
      {"GameplayLatencyAvg", {{"PlayerId", "me"}, {"Latency", "0"}, {"Locale", "FR"}, {"Region", "us"}}},
      {"ReceivePositionWaitTime", {{"WaitSamples", "empty_data_set"}, {"WaitTimeAvg", "0"}, {"TotalWaitTime", "0"},
                                   {"Locale", "FR"}, {"Region", "us"}}},
      {"GameplayFramerate", {{"FixedDeltaTime", "0.020"}, {"FPSAvg", "0"},
                             {"FPSMin", Text(std::numeric_limits<float>::max())}, {"FPSSamples", "empty_data_set"},
                             {"Tour", "0"}, {"Quality", Quality()}}},
  });
  // clang-format on
}

// The last case adds up to 98301, which does not fit in 16 bits, so it passes only if the samples
// are summed in a wider type. The negative case gives -5 / 2 = -2, where rounding down would give
// -3.
TEST_F(PerformanceEventsTest, SummariesOfSingleNegativeAndLargeSamples) {
  struct Case {
    std::vector<int16_t> samples;
    std::string text;
    std::string mean;
  };
  // clang-format off
  const Case cases[] = {
      {{120}, "120", "120"},
      {{-7, 2}, "-7;2", "-2"},  // toward zero
      {{32767, 32767, 32767}, "32767;32767;32767", "32767"},
  };
  // clang-format on
  for (const Case& c : cases) {
    service->GameplayLatency(c.samples, 100);
    const std::vector<testing::SeenEvent> seen = Take();
    // Stops the test here on a wrong count, since the next lines index both events.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["Sample"], c.text);
    EXPECT_EQ(seen[1]["Latency"], c.mean);
  }
}

TEST_F(PerformanceEventsTest, NumbersFollowTheCurrentCulture) {
  engine::CultureInfo culture = engine::CultureInfo::Invariant();
  culture.decimal_separator = ",";
  // The culture is set for this test's world after the wrapper was built, so the test also shows
  // that the wrapper picks up a later change.
  engine::CultureInfo::SetCurrent(env.world, culture);
  env.world.GetTime().SetFixedDeltaTime(0.0166667f);
  // The mean is 90.5 / 2 = 45.25, which puts a decimal separator into the average as well as into
  // the first sample.
  service->GameplayFramerate({60.5f, 30.0f});
  const testing::SeenEvent event = TakeOne();
  EXPECT_EQ(event["FixedDeltaTime"], "0,017");
  EXPECT_EQ(event["FPSSamples"], "60,5;30");
  EXPECT_EQ(event["FPSAvg"], "45,25");
}

}  // namespace
}  // namespace telemetry
