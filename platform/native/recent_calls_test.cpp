/*
 * Checks that the bounded call list drops its oldest entries and counts them, first directly and
 * then through a recorder that uses it.
 */
#include "platform/native/recent_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/monitoring_library.h"

namespace native {
namespace {

TEST(RecentCalls, KeepsTheLastCallsInOrderAndCountsTheDropped) {
  RecentCalls<int> calls(3);
  for (int i = 1; i <= 5; ++i) calls.push_back(i);
  // With room for three, pushing 4 drops 1 and pushing 5 drops 2.
  EXPECT_EQ(calls, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(calls.Dropped(), 2u);
  calls.clear();
  calls.push_back(6);
  EXPECT_EQ(calls, std::vector<int>{6});
  EXPECT_EQ(calls.Dropped(), 2u) << "clearing drops nothing";
}

TEST(RecentCalls, AStandInThatLivesAsLongAsTheProgramStaysBounded) {
  DesktopMonitoringLibrary library;
  const size_t sent = RecentCalls<int>::kDefaultCapacity + 10;
  for (size_t i = 0; i < sent; ++i) library.LogEvent("e" + std::to_string(i), {});
  EXPECT_EQ(library.events.size(), RecentCalls<int>::kDefaultCapacity);
  EXPECT_EQ(library.events.Dropped(), 10u);
  // Of 1034 events, "e0" to "e9" were dropped, leaving "e10" to "e1033".
  EXPECT_EQ(library.events.front().name, "e10");
  EXPECT_EQ(library.events.back().name, "e" + std::to_string(sent - 1));
}

}  // namespace
}  // namespace native
