/*
 * Runs a factory-made barrier on a hand-moved clock and writes analytics reports and barrier
 * completions to one log, so that their relative order is checked along with the durations.
 */
#include "telemetry/task_barrier_profiling_interceptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace telemetry {
namespace {

class ProfilingLog final : public IProfilingAnalytics {
 public:
  void SendProfilingEvent(const std::string& name, float duration) override {
    log.push_back(name + "=" + std::to_string(duration));
  }
  std::vector<std::string> log;
};

TEST(ProfilingTaskBarrierFactory, TimesTasksFromTheirLastRegistrationBeforeTheCompletions) {
  int64_t now_us = 0;
  auto analytics = std::make_shared<ProfilingLog>();
  ProfilingTaskBarrierFactory factory(analytics, [&] { return now_us; });
  std::shared_ptr<core::ITaskBarrier> barrier = factory.CreateTaskBarrier();
  barrier->AddCompletion([&] { analytics->log.push_back("completion"); });

  barrier->AddTask("config");
  barrier->AddTask("login");
  barrier->AddTask("assets");
  now_us += 500'000;
  barrier->AddTask("config");  // timed from here
  now_us += 1'234'900;
  barrier->RemoveTask("assets");
  // Added at 0 and done at 1'734'900 us, so 1734 whole milliseconds are reported.
  barrier->TaskDone("login");
  // No watch exists under this name, so the log gains no entry.
  barrier->TaskDone("unknown");
  EXPECT_TRUE(barrier->HasTask("config"));
  EXPECT_FALSE(barrier->HasTask("assets"));
  now_us += 10'000;
  // Restarted at 500'000 us and done at 1'744'900, which gives 1.244. It is the last open task, so
  // the completion follows its report.
  barrier->TaskDone("config");

  EXPECT_EQ(analytics->log, (std::vector<std::string>{"login=" + std::to_string(1.734f),
                                                      "config=" + std::to_string(1.244f), "completion"}));
  analytics->log.clear();
  barrier->TaskDone("config");  // its watch is gone: only the barrier's own completion runs again
  EXPECT_EQ(analytics->log, (std::vector<std::string>{"completion"}));
}

}  // namespace
}  // namespace telemetry
