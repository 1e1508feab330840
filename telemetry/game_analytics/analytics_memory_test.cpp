/*
 * Checks what the store answers for absent, overwritten, null and removed keys, and when it logs.
 * Each test creates its RecordingLog before the stores, then counts the captured lines to tell
 * silent reads from logged ones.
 */
#include "telemetry/game_analytics/analytics_memory.h"

#include <gtest/gtest.h>

#include "telemetry/game_analytics/game_analytics_test_support.h"

namespace telemetry {
namespace {

using testing::RecordingLog;

TEST(AnalyticsMemory, NumbersReadZeroWhenAbsentAndFallBackOnlyInTryGet) {
  RecordingLog log;
  AnalyticsMemory<int32_t> ints;
  AnalyticsMemory<float> floats;
  EXPECT_EQ(ints.Get("tour"), 0);
  EXPECT_EQ(floats.Get("startTimestamp"), 0.0f);
  // A fallback of -1 tells an absent key from a stored zero, which Get cannot do.
  EXPECT_EQ(ints.TryGet("tour", -1), -1);
  ints.Set("tour", 4);
  ints.Set("tour", 5);
  floats.Set("startTimestamp", 2.5f);
  EXPECT_EQ(ints.Get("tour"), 5);
  EXPECT_EQ(ints.TryGet("tour", -1), 5);
  EXPECT_EQ(floats.Get("startTimestamp"), 2.5f);
  ints.Reset("tour");
  ints.Reset("never-set");
  EXPECT_EQ(ints.Get("tour"), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(AnalyticsMemory, AnAbsentStringLogsItsKeyAndReadsNull) {
  RecordingLog log;
  AnalyticsMemory<std::string> strings;
  EXPECT_EQ(strings.Get("matchId"), std::nullopt);
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"("msg":"Null analytics parameter. Key = : matchId")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("Error"), std::string::npos) << lines[0];
  EXPECT_EQ(strings.TryGet("region", "eu"), "eu");
  // Still the one line from Get above, since TryGet answers its fallback without logging.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AnalyticsMemory, ANullStringKeepsThePreviousValueAndResetClearsIt) {
  RecordingLog log;
  AnalyticsMemory<std::string> strings;
  // A null returns before the map is touched, so no entry appears and TryGet falls back.
  strings.Set("region", std::nullopt);
  EXPECT_EQ(strings.TryGet("region", "none"), "none");
  strings.Set("region", "eu");
  strings.Set("region", std::nullopt);
  EXPECT_EQ(strings.Get("region"), "eu");
  strings.Set("region", "");
  EXPECT_EQ(strings.Get("region"), "");
  strings.Reset("region");
  EXPECT_EQ(strings.Get("region"), std::nullopt);
  // Only the Get after Reset logs; the earlier ones found an entry.
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace telemetry
