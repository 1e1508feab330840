/*
 * Each held call lives in one map, and whoever takes its entry out under the lock runs its
 * callback: Finish, the deadline thread or Stop. Callbacks run with the lock released, so they may
 * add calls themselves. Add wakes the deadline thread, which otherwise sleeps until the nearest
 * deadline. Stop must not be called from a callback on that thread, since it would join itself.
 */
#include "platform/veskel/cluster/pending_calls.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace veskel::cluster {

PendingCalls::PendingCalls(int32_t timeoutMs) : timeout_ms_(std::max(0, timeoutMs)) {}

PendingCalls::~PendingCalls() { Stop(); }

RpcError PendingCalls::Timeout(int32_t timeoutMs) {
  return RpcError{std::string(ErrorCodes::Timeout), "no answer within " + std::to_string(timeoutMs) + " ms"};
}

void PendingCalls::Start() {
  std::lock_guard<std::mutex> guard(lock_);
  if (running_ || thread_.joinable()) return;
  running_ = true;
  thread_ = std::thread([this] { DeadlineLoop(); });
}

std::optional<uint64_t> PendingCalls::Add(RawDone done, std::optional<RpcError> refused) {
  uint64_t id = 0;
  {
    std::unique_lock<std::mutex> guard(lock_);
    if (!running_) {
      guard.unlock();
      if (done) done(RpcError{std::string(ErrorCodes::Unavailable), "the cluster is not running"});
      return std::nullopt;
    }
    id = next_id_++;
    // The earliest time point lies before any `now`, so the next pass of DeadlineLoop ends a
    // refused call without waiting for the time-out.
    const auto deadline = refused ? std::chrono::steady_clock::time_point::min()
                                  : std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms_);
    pending_.emplace(id, Pending{std::move(done), deadline, std::move(refused)});
  }
  changed_.notify_all();
  return id;
}

void PendingCalls::Finish(uint64_t id, RawResult result) {
  RawDone done;
  {
    std::lock_guard<std::mutex> guard(lock_);
    const auto it = pending_.find(id);
    if (it == pending_.end()) return;  // already timed out or answered
    done = std::move(it->second.done);
    pending_.erase(it);
  }
  if (done) done(std::move(result));
}

void PendingCalls::DeadlineLoop() {
  std::unique_lock<std::mutex> guard(lock_);
  while (running_) {
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<RawDone, RpcError>> expired;
    auto next = std::chrono::steady_clock::time_point::max();
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->second.deadline <= now) {
        expired.emplace_back(std::move(it->second.done), it->second.refused.value_or(Timeout(timeout_ms_)));
        it = pending_.erase(it);
      } else {
        next = std::min(next, it->second.deadline);
        ++it;
      }
    }
    if (!expired.empty()) {
      guard.unlock();
      for (auto& [done, error] : expired) {
        if (done) done(std::move(error));
      }
      guard.lock();
      // The lock was released for the callbacks, so calls may have come or gone and `next` may be
      // stale: scan again before waiting.
      continue;
    }
    if (next == std::chrono::steady_clock::time_point::max()) {
      changed_.wait(guard);
    } else {
      changed_.wait_until(guard, next);
    }
  }
}

void PendingCalls::Stop() {
  std::map<uint64_t, Pending> left;
  {
    std::lock_guard<std::mutex> guard(lock_);
    running_ = false;
    // Emptied in the same locked step that clears running_, so no Add can slip in a call that
    // nobody would end.
    left.swap(pending_);
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (auto& [id, pending] : left) {
    if (pending.done) pending.done(RpcError{std::string(ErrorCodes::Unavailable), "the cluster was terminated"});
  }
}

}  // namespace veskel::cluster
