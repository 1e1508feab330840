/*
 * Drives the monitor on a hand-moved microsecond clock and checks that two presentations, reported
 * through the analytics handler, each carry their own source and duration.
 */
#include "telemetry/open_view_duration_monitor.h"

#include <gtest/gtest.h>

#include <memory>

#include "telemetry/monitor_result_handlers.h"
#include "telemetry/monitor_test_support.h"

namespace telemetry {
namespace {

TEST(OpenViewDurationMonitor, EachPresentationIsTimedFromItsOwnStart) {
  int64_t now_us = 5'000'000;
  auto reports = std::make_shared<testing::MonitorReports>();
  OpenViewDurationMonitor monitor(engine::Stopwatch([&] { return now_us; }),
                                  std::make_shared<ViewDurationAnalyticsResultHandler>(reports));
  monitor.Start("Shop");
  now_us += 250'900;  // whole milliseconds only
  monitor.Complete();
  now_us += 1'000'000;
  // The second that passed since Complete counts for neither view, as Start restarts the watch
  // from zero.
  monitor.Start("ShopLocked");
  now_us += 10'000;
  monitor.Stop();  // not supported: a warning, the watch keeps running
  now_us += 30'000;
  monitor.Complete();

  // 250'900 us is reported as 250; 10'000 + 30'000 us as 40.
  EXPECT_EQ(reports->views, (std::vector<testing::ViewDurationReport>{{"Shop", 250.0f}, {"ShopLocked", 40.0f}}));
  EXPECT_EQ(monitor.LastMeasure(), 0.0f);
}

}  // namespace
}  // namespace telemetry
