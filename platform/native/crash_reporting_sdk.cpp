/*
 * Implements the recording desktop SDK: calls are stored by name and arguments under one mutex,
 * while the readiness check answers from a worker thread or is parked until CompleteCheck. The
 * callback runs outside the mutex on both paths, so it may call back into the SDK. Worker threads
 * stay in the list until the destructor joins them.
 */
#include "platform/native/crash_reporting_sdk.h"

namespace native {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::kAvailable:
      return "Available";
    case DependencyStatus::kUnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::kUnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::kUnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::kUnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::kUnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::kUnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::kUnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

void JoinReadinessWorkers(std::vector<std::thread>& workers) {
  for (std::thread& worker : workers) {
    // The last owner of an SDK may be its own worker.
    if (worker.get_id() == std::this_thread::get_id()) {
      // A thread cannot join itself: the attempt would throw out of the destructor and end the
      // program.
      worker.detach();
    } else {
      worker.join();
    }
  }
}

DesktopCrashReportingSdk::~DesktopCrashReportingSdk() { JoinReadinessWorkers(workers_); }

void DesktopCrashReportingSdk::CheckAndFixDependenciesAsync(CheckCallback done) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++checks_;
  if (hold_) {
    held_ = std::move(done);
    return;
  }
  // The status is copied now, so a later SetCheckStatus does not change this answer; a held check
  // reads the status only when it is completed.
  workers_.emplace_back([done = std::move(done), status = status_] {
    if (done) done(status);
  });
}

void DesktopCrashReportingSdk::RecordFatalException(const std::string& message, const std::string& stack_trace,
                                                    const std::vector<std::string>& last_breadcrumbs) {
  std::string crumbs;
  // Newlines go between crumbs, not before the first: "a" and "b" give "a\nb".
  for (const std::string& crumb : last_breadcrumbs) crumbs += (crumbs.empty() ? "" : "\n") + crumb;
  Record({"RecordFatalException", message + "\n" + stack_trace, crumbs});
}

std::vector<DesktopCrashReportingSdk::Call> DesktopCrashReportingSdk::Calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {calls_.begin(), calls_.end()};
}

size_t DesktopCrashReportingSdk::DroppedCalls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_.Dropped();
}

size_t DesktopCrashReportingSdk::CheckCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return checks_;
}

void DesktopCrashReportingSdk::SetCheckStatus(DependencyStatus status) {
  std::lock_guard<std::mutex> lock(mutex_);
  status_ = status;
}

void DesktopCrashReportingSdk::SetHoldCheck(bool hold) {
  std::lock_guard<std::mutex> lock(mutex_);
  hold_ = hold;
}

void DesktopCrashReportingSdk::CompleteCheck() {
  CheckCallback done;
  DependencyStatus status;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The callback is moved out under the lock but run after it is released, because the mutex is
    // not recursive and a callback that calls Log would deadlock. Clearing the field makes a
    // second CompleteCheck do nothing.
    done = std::move(held_);
    held_ = nullptr;
    status = status_;
  }
  if (done) done(status);
}

void DesktopCrashReportingSdk::Record(Call call) {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(std::move(call));
}

}  // namespace native
