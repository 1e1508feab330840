#pragma once

// PendingCalls holds a transport's outgoing calls until each ends exactly once: with the answer the transport hands
// to Finish, with an error it refused the call with, with a time-out error at its deadline (on its own thread), or
// with an "unavailable" error when the transport stops. Both transports report these ends alike through it.
// Thread-safe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/veskel/cluster/rpc_transport.h"

namespace veskel::cluster {

class PendingCalls {
 public:
  explicit PendingCalls(int32_t timeoutMs);
  ~PendingCalls();

  PendingCalls(const PendingCalls&) = delete;
  PendingCalls& operator=(const PendingCalls&) = delete;

  // Starts the deadline thread; calls are taken from now on.
  void Start();
  // Holds `done` until its call ends; its id. `refused`: the call ends with that error at once, on the deadline
  // thread, never inside this call. Not running: `done` ends inside with an "unavailable" error, and nullopt.
  std::optional<uint64_t> Add(RawDone done, std::optional<RpcError> refused = std::nullopt);
  // Ends call `id` with `result`, unless it ended already.
  void Finish(uint64_t id, RawResult result);
  // Ends every held call with an "unavailable" error on this thread and stops the deadline thread; later calls are
  // refused. Idempotent.
  void Stop();

  // The error of a call that had no answer within `timeoutMs`.
  static RpcError Timeout(int32_t timeoutMs);

 private:
  struct Pending {
    RawDone done;
    std::chrono::steady_clock::time_point deadline;
    std::optional<RpcError> refused;  // ends at once with this error
  };

  void DeadlineLoop();

  const int32_t timeout_ms_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::map<uint64_t, Pending> pending_;
  uint64_t next_id_ = 1;
  bool running_ = false;
  std::thread thread_;
};

}  // namespace veskel::cluster
