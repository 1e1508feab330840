#pragma once

// StopDeadline bounds the last steps of a program's stop (leaving the cluster, closing ports, freeing memory): links
// that hang, a NATS or etcd server that no longer answers, must not keep the process alive, nor end it as if the stop
// had gone through. From construction a thread of its own waits `deadline`; when Finish has not come by then it
// hands `report` the step under way (the last Step) and ends the process with `exitCode`, standard output and error
// flushed first. Step and Finish may be called from any thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace core {

class StopDeadline {
 public:
  // `report` runs on the deadline's thread, once, just before the process ends.
  StopDeadline(std::chrono::milliseconds deadline, int exitCode, std::function<void(const std::string& step)> report);
  // Finishes.
  ~StopDeadline();
  StopDeadline(const StopDeadline&) = delete;
  StopDeadline& operator=(const StopDeadline&) = delete;

  // What the stop is doing now, as the line names it ("leaving the cluster (…)").
  void Step(std::string what);
  // The stop went through: the deadline no longer ends the process. Idempotent.
  void Finish();

 private:
  void Watch(std::chrono::steady_clock::time_point until, int exitCode);

  // Fixed after construction.
  const std::function<void(const std::string&)> report_;

  // Shared with the deadline's thread.
  std::mutex lock_;
  std::condition_variable finished_changed_;
  bool finished_ = false;
  std::string step_;
  std::thread watcher_;
};

}  // namespace core
