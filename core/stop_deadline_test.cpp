// The stop's deadline: a stop that finishes in time ends as it likes; one that does not is ended with the code given
// and a line naming the step under way.

#include "core/stop_deadline.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace core {
namespace {

TEST(StopDeadlineTest, AStopCutShortEndsWithTheCodeAndNamesTheStepUnderWay) {
  EXPECT_EXIT(
      {
        StopDeadline deadline(std::chrono::milliseconds(20), 74, [](const std::string& step) {
          std::fprintf(stderr, "cut short: %s did not finish\n", step.c_str());
        });
        deadline.Step("closing the port");
        deadline.Step("leaving the cluster");
        // Hangs as a frozen link does, until the deadline ends the process.
        std::mutex never;
        std::condition_variable wakes;
        std::unique_lock<std::mutex> guard(never);
        wakes.wait(guard, [] { return false; });
      },
      ::testing::ExitedWithCode(74), "cut short: leaving the cluster did not finish");
}

TEST(StopDeadlineTest, AStopFinishedInTimeIsNotEnded) {
  bool reported = false;
  {
    StopDeadline deadline(std::chrono::hours(1), 74, [&](const std::string&) { reported = true; });
    deadline.Step("leaving the cluster");
    deadline.Finish();
  }
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace core
