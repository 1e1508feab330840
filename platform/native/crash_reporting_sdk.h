#pragma once

// ICrashReportingSdk is the crash-reporting SDK with its companion analytics
// SDK as the app reaches them: an asynchronous readiness check, the
// collection switches, the default application object, user ids, custom
// keys, breadcrumbs, and the report of an exception nobody caught.
//
// Threads: the readiness check's callback arrives once, on a worker thread
// of the SDK, never inside the call. RecordFatalException may be called from
// any thread and has its report on disk when it returns (the process is
// about to end). Every other call belongs to the frame loop.
//
// HttpCrashReportingSdk (http_services.h) is the real one. Outside a device
// build DesktopCrashReportingSdk keeps the last calls (recent_calls.h),
// thread-safely, and answers
// the readiness check with a status a test sets, on its own worker thread or,
// when held, from whichever thread the test completes it on.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"
#include "platform/native/recent_calls.h"

namespace native {

// The readiness check's answer. Do not change the numbers: 0 means available.
enum class DependencyStatus : int32_t {
  kAvailable = 0,
  kUnavailableDisabled = 1,
  kUnavailableInvalid = 2,
  kUnavailableMissing = 3,
  kUnavailablePermission = 4,
  kUnavailableUpdateRequired = 5,
  kUnavailableUpdating = 6,
  kUnavailableOther = 7,
};

// "Available", "UnavailableDisabled", ...
const char* DependencyStatusName(DependencyStatus status);

class ICrashReportingSdk {
 public:
  using CheckCallback = std::function<void(DependencyStatus)>;

  virtual ~ICrashReportingSdk() = default;
  virtual void CheckAndFixDependenciesAsync(CheckCallback done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
  virtual void ObtainDefaultInstance() = 0;
  // The crash SDK's user id.
  virtual void SetUserId(const std::string& id) = 0;
  // The companion analytics SDK's user id.
  virtual void SetAnalyticsUserId(const std::string& id) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  // Adds a breadcrumb.
  virtual void Log(const std::string& message) = 0;
  // Writes the report of an uncaught exception: the keys, the user id, the
  // last breadcrumbs, then `last_breadcrumbs` (those not yet handed over),
  // the message and the stack. Sent at the next start.
  virtual void RecordFatalException(const std::string& message, const std::string& stack_trace,
                                    const std::vector<std::string>& last_breadcrumbs) = 0;
};

// Joins the readiness checks' threads of an SDK being destroyed; the calling thread's own is detached.
void JoinReadinessWorkers(std::vector<std::thread>& workers);

class DesktopCrashReportingSdk final : public ICrashReportingSdk {
 public:
  struct Call {
    Call(std::string name_in, std::string first_in = {}, std::string second_in = {})
        : name(std::move(name_in)), first(std::move(first_in)), second(std::move(second_in)) {}
    std::string name;  // the method's name
    std::string first;
    std::string second;
    bool operator==(const Call&) const = default;
  };

  // Keeps the last `kept_calls` calls.
  explicit DesktopCrashReportingSdk(size_t kept_calls = RecentCalls<Call>::kDefaultCapacity) : calls_(kept_calls) {}
  // Joins the worker thread.
  ~DesktopCrashReportingSdk() override;

  void CheckAndFixDependenciesAsync(CheckCallback done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override {
    Record({"SetAnalyticsCollectionEnabled", Bool(enabled)});
  }
  void SetCrashlyticsCollectionEnabled(bool enabled) override {
    Record({"SetCrashlyticsCollectionEnabled", Bool(enabled)});
  }
  void ObtainDefaultInstance() override { Record({"ObtainDefaultInstance"}); }
  void SetUserId(const std::string& id) override { Record({"SetUserId", id}); }
  void SetAnalyticsUserId(const std::string& id) override { Record({"SetAnalyticsUserId", id}); }
  void SetCustomKey(const std::string& key, const std::string& value) override { Record({"SetCustomKey", key, value}); }
  void Log(const std::string& message) override { Record({"Log", message}); }
  void RecordFatalException(const std::string& message, const std::string& stack_trace,
                            const std::vector<std::string>& last_breadcrumbs) override;

  std::vector<Call> Calls() const;
  // The calls dropped to make room for later ones.
  size_t DroppedCalls() const;
  size_t CheckCount() const;

  // Test hooks.
  // The status the check answers (available by default).
  void SetCheckStatus(DependencyStatus status);
  // When held, the check waits for CompleteCheck instead of answering on the worker thread.
  void SetHoldCheck(bool hold);
  // Answers a held check on the calling thread; nothing when none is held.
  void CompleteCheck();

 private:
  static std::string Bool(bool value) { return value ? "true" : "false"; }
  void Record(Call call);

  mutable std::mutex mutex_;
  RecentCalls<Call> calls_;
  size_t checks_ = 0;
  DependencyStatus status_ = DependencyStatus::kAvailable;
  bool hold_ = false;
  CheckCallback held_;
  std::vector<std::thread> workers_;
};

// The world's SDK: a desktop one unless another was installed.
inline ICrashReportingSdk& CrashReportingSdkOf(engine::World& world) {
  return *BridgeOf<ICrashReportingSdk>(world, [] { return std::make_shared<DesktopCrashReportingSdk>(); });
}
// The same, shared, for work that outlives a frame (the readiness check's thread).
inline std::shared_ptr<ICrashReportingSdk> SharedCrashReportingSdkOf(engine::World& world) {
  CrashReportingSdkOf(world);
  return world.PerWorld<BridgeSlot<ICrashReportingSdk>>().value;
}
// REQUIRES: sdk is not null.
inline void InstallCrashReportingSdk(engine::World& world, std::shared_ptr<ICrashReportingSdk> sdk) {
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
