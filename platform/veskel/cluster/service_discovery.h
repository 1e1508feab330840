#pragma once

// EtcdServiceDiscovery keeps this member's record in etcd and tells a listener which other members exist. The
// record lies under "<prefix>servers/<type>/<id>", bound to a lease of the configured lifetime that a background
// thread renews at a third of it, so the record lapses once the process stops renewing. The member list comes from
// a full read at start and every sync interval, and from a watch in between; each other member of a watched type is
// reported once when it appears and once when it goes. The listener runs on a discovery thread, one event at a
// time; it must not call Stop.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/veskel/cluster/cluster_types.h"
#include "platform/veskel/cluster/etcd_gateway.h"

namespace veskel::cluster {

class EtcdServiceDiscovery {
 public:
  using LogFn = std::function<void(NativeLogLevel, const std::string&)>;

  EtcdServiceDiscovery(SdConfig config, Server self, DiscoveryListener listener, LogFn log);
  ~EtcdServiceDiscovery();

  EtcdServiceDiscovery(const EtcdServiceDiscovery&) = delete;
  EtcdServiceDiscovery& operator=(const EtcdServiceDiscovery&) = delete;

  // Announces the own record and reads the member list (each etcd step tried 1 + retries times), then starts the
  // renewal, sync and watch threads. Failure: the error text, nothing announced and no thread left running.
  std::optional<std::string> Start();
  // Stops the threads and withdraws the record at once (revokes its lease). Idempotent.
  void Stop();
  // Writes the own record again, under a new lease when the old one lapsed; nothing once stopping. Any thread.
  void AnnounceAgain();

  // Test hooks.
  // Stops the threads but leaves the lease to lapse, as a process that died would.
  void Abandon();

 private:
  struct Entry {
    Server server;
    std::string key;
  };

  template <typename Fn>
  bool Retry(Fn&& step, std::string* error) const;
  bool Announce(std::string* error);
  bool Sync(std::string* error);
  void OnWatchEvents(const std::vector<EtcdGateway::WatchEvent>& events);
  void Report(DiscoveryAction action, const Server& server);
  bool IsWatched(const Server& server) const;
  void StopThreads();
  // Waits up to `ms` or until stopping; true when stopping.
  bool WaitStopping(int64_t ms);

  void RenewLoop();
  void SyncLoop();
  void WatchLoop();

  // Fixed after construction.
  const SdConfig config_;
  const Server self_;
  const DiscoveryListener listener_;
  const LogFn log_;
  const EtcdGateway gateway_;
  const std::string servers_prefix_;
  const std::string own_key_;

  // Shared with the threads.
  std::atomic<bool> stopping_{false};
  std::mutex wait_lock_;
  std::condition_variable wait_;
  std::atomic<int64_t> lease_{0};
  std::atomic<int64_t> watch_from_{0};
  // Guards `known_` and serialises the listener's events.
  std::mutex members_lock_;
  std::map<std::string, Entry> known_;  // by key
  int64_t applied_revision_ = 0;        // the newest store revision reflected in known_
  std::vector<std::thread> threads_;
  bool started_ = false;
};

}  // namespace veskel::cluster
