/*
 * One thread sleeps until either the finished flag is set or the deadline passes, while callers
 * update the flag and the current step under the same mutex.
 */
#include "core/stop_deadline.h"

#include <cstdio>
#include <cstdlib>

namespace core {

StopDeadline::StopDeadline(std::chrono::milliseconds deadline, int exitCode,
                           std::function<void(const std::string& step)> report)
    : report_(std::move(report)) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  watcher_ = std::thread([this, until, exitCode] { Watch(until, exitCode); });
}

StopDeadline::~StopDeadline() {
  // Must come before the join, which would otherwise wait until the deadline ended the process.
  Finish();
  watcher_.join();
}

void StopDeadline::Step(std::string what) {
  std::lock_guard<std::mutex> guard(lock_);
  step_ = std::move(what);
}

void StopDeadline::Finish() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    finished_ = true;
  }
  finished_changed_.notify_all();
}

void StopDeadline::Watch(std::chrono::steady_clock::time_point until, int exitCode) {
  std::string step;
  {
    std::unique_lock<std::mutex> guard(lock_);
    if (finished_changed_.wait_until(guard, until, [this] { return finished_; })) return;
    // Copied out so that `report` runs with the lock released: Step and Finish stay callable
    // meanwhile.
    step = step_;
  }
  if (report_) report_(step);
  std::fflush(stdout);
  std::fflush(stderr);
  // The steps still under way hold locks and threads of their own: nothing more is run, no destructor either.
  std::_Exit(exitCode);
}

}  // namespace core
