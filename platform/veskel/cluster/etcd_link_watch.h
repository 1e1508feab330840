#pragma once

// EtcdLinkWatch tells a member's log when its link to etcd is lost and when it is back, once each however many
// requests fail in between, with a reminder at most every reminder period while the outage lasts. Every line is a
// warning, so that a member that logs only warnings still shows when its outage ended. The clock is injected.
// Thread-safe: every discovery thread reports to one watch.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "platform/veskel/cluster/cluster_types.h"

namespace veskel::cluster {

class EtcdLinkWatch {
 public:
  using LogFn = std::function<void(NativeLogLevel, const std::string&)>;
  using Clock = std::function<int64_t()>;  // milliseconds, never going back

  static constexpr int64_t kReminderMs = 30000;

  // `now` null: the steady clock.
  EtcdLinkWatch(std::string endpoint, LogFn log, int64_t reminderMs = kReminderMs, Clock now = nullptr);

  // A request to etcd failed with `error`.
  void Failed(const std::string& error);
  // A request to etcd was answered.
  void Answered();
  bool Lost() const;

 private:
  // Fixed after construction.
  const std::string endpoint_;
  const LogFn log_;
  const int64_t reminder_ms_;
  const Clock now_;

  mutable std::mutex lock_;
  bool lost_ = false;
  int64_t lost_at_ms_ = 0;
  int64_t reminded_at_ms_ = 0;
};

}  // namespace veskel::cluster
