#pragma once

// EtcdGateway is a blocking client of etcd's v3 JSON gateway: leases, puts, prefix reads and a prefix watch. Each
// call makes its own HTTP request, so one gateway may be used from several threads at once. Calls never throw;
// every failure comes back as an error text. Answers are read within a size bound.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/veskel/cluster/etcd_codec.h"

namespace veskel::cluster {

class EtcdGateway {
 public:
  using KeyValue = EtcdKeyValue;
  using WatchEvent = EtcdWatchEvent;

  // `endpoint` is "http://host:port"; `timeoutMs` bounds each request but the watch. A request in flight gives up
  // at once (failing) when `abort`, if given, becomes true.
  EtcdGateway(std::string endpoint, int32_t timeoutMs, const std::atomic<bool>* abort = nullptr);

  // The new lease's id, or nullopt with `error` set.
  std::optional<int64_t> Grant(int32_t ttlSec, std::string* error) const;
  // The lease's remaining seconds after the renewal: 0 when etcd no longer knows the lease; nullopt on failure.
  std::optional<int64_t> KeepAlive(int64_t lease, std::string* error) const;
  bool Revoke(int64_t lease, std::string* error) const;
  // Writes `value` under `key`, bound to `lease` when it is not 0.
  bool Put(const std::string& key, const std::string& value, int64_t lease, std::string* error) const;
  // Writes `value` under `key`, bound to `lease` when it is not 0, only when no pair lies there, in one step of etcd's
  // (two members can never both write). True when written; false with `held` set to the pair already there (empty
  // when it went between the two), or with `error` set on failure (`held` empty).
  bool PutIfAbsent(const std::string& key, const std::string& value, int64_t lease, std::optional<KeyValue>* held,
                   std::string* error) const;
  // Every key under `prefix`; `revision` receives the store's revision of that read.
  bool Range(const std::string& prefix, std::vector<KeyValue>* out, int64_t* revision, std::string* error) const;
  // Streams changes under `prefix` from `startRevision` to `onEvents` (on the calling thread) until the stream
  // fails or `stop` becomes true; returns false with `error` set when it ended for a reason other than `stop`.
  bool Watch(const std::string& prefix, int64_t startRevision,
             const std::function<void(const std::vector<WatchEvent>&)>& onEvents, const std::atomic<bool>& stop,
             std::string* error) const;

 private:
  bool Post(const std::string& path, const std::string& body, std::string* answer, std::string* error) const;

  // Fixed after construction.
  const std::string endpoint_;
  const int32_t timeout_ms_;
  const std::atomic<bool>* const abort_;
};

}  // namespace veskel::cluster
