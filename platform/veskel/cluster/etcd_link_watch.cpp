/*
 * Turns a run of request results into a few log lines: the first failure opens an outage, later
 * ones may add a reminder, and the first answer closes it. The state changes under the lock, and
 * the line is logged after its release.
 */
#include "platform/veskel/cluster/etcd_link_watch.h"

#include <chrono>

namespace veskel::cluster {

namespace {

int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Whole seconds, rounded down: 70999 ms gives "70 s".
std::string Seconds(int64_t ms) { return std::to_string(ms / 1000) + " s"; }

}  // namespace

EtcdLinkWatch::EtcdLinkWatch(std::string endpoint, LogFn log, int64_t reminderMs, Clock now)
    : endpoint_(std::move(endpoint)),
      log_(std::move(log)),
      reminder_ms_(reminderMs),
      now_(now ? std::move(now) : Clock(SteadyMs)) {}

void EtcdLinkWatch::Failed(const std::string& error) {
  const int64_t now = now_();
  std::string line;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!lost_) {
      lost_ = true;
      lost_at_ms_ = reminded_at_ms_ = now;
      line = "lost the etcd link to " + endpoint_ + " (" + error + "); retrying";
    } else if (now - reminded_at_ms_ >= reminder_ms_) {
      // Counts the next period from this reminder, while lost_at_ms_ keeps the start: lost at
      // 1000, a failure at 31000 says "30 s".
      reminded_at_ms_ = now;
      line = "the etcd link to " + endpoint_ + " is still lost after " + Seconds(now - lost_at_ms_) + " (" + error +
             "); retrying";
    }
  }
  // Outside the lock, so a log function may call Lost() without deadlock.
  if (!line.empty() && log_) log_(NativeLogLevel::Warn, line);
}

void EtcdLinkWatch::Answered() {
  const int64_t now = now_();
  std::string line;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!lost_) return;
    lost_ = false;
    line = "the etcd link to " + endpoint_ + " is back after " + Seconds(now - lost_at_ms_);
  }
  if (log_) log_(NativeLogLevel::Warn, line);
}

bool EtcdLinkWatch::Lost() const {
  std::lock_guard<std::mutex> guard(lock_);
  return lost_;
}

}  // namespace veskel::cluster
