/*
 * Checks which events reach the recording binding: for the profiling wrapper their exact order,
 * names and text parameters, for the null analytics that there are none.
 */
#include "telemetry/game_analytics/profiling_analytics_wrapper.h"

#include <gtest/gtest.h>

#include "telemetry/analytics_interface/null_analytics.h"
#include "telemetry/game_analytics/game_analytics_test_support.h"

namespace telemetry {
namespace {

using Events = std::vector<RecordedEvent>;

TEST(ProfilingAnalyticsWrapper, SendsTheContextEventThenTheNamedOne) {
  testing::AnalyticsWorld env;
  ProfilingAnalyticsWrapper profiling(env.world);
  IProfilingAnalytics& analytics = profiling;
  analytics.SendProfilingEvent("scene", 1.5f);
  // Comparing whole vectors fixes the order of the two events as well; the float 1.5f is expected
  // as the text "1.5".
  EXPECT_EQ(env.sedrin->events, (Events{{"Profiling", {{"Context", "scene"}, {"Duration", "1.5"}}, false},
                                        {"Profiling-scene", {{"Duration", "1.5"}}, false}}));
}

TEST(NullAnalytics, SendsNothing) {
  testing::AnalyticsWorld env;
  NullAnalytics null_analytics;
  IAnalytics& analytics = null_analytics;
  // The world's module is started and recording, so an empty list shows these calls sent nothing.
  analytics.SetMatchMemory(1, "m", "eu", "me", "op");
  analytics.CoinsVariation(-50, "Shop");
  analytics.RouteError(std::nullopt, "e", "c");
  analytics.BuyCard("itemA", 10, "Shop", true);
  analytics.MaxedCardTradeConfirmation(false, "no");
  analytics.DownloadLanguageUnexpectedError(12);
  null_analytics.SendProfilingEvent("scene", 1.5f);
  EXPECT_TRUE(env.sedrin->events.empty());
}

}  // namespace
}  // namespace telemetry
