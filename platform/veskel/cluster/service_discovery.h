#pragma once

// EtcdServiceDiscovery keeps this member's record in etcd and tells a listener which other members exist. The
// record lies under "<prefix>servers/<type>/<id>", bound to a lease of the configured lifetime that a background
// thread renews at a third of it, so the record lapses once the process stops renewing. The member list comes from
// a full read at start and every sync interval, and from a watch in between; each other member of a watched type is
// reported once when it appears and once when it goes. The listener runs on a discovery thread, one event at a
// time; it must not call Stop. A member reached over gRPC announces its endpoint with its record, and the endpoints
// of the members found are looked up by GrpcEndpointOf. A record deleted while its member runs is written again at
// once, unless another member's record took its place. A start whose id a record of another member holds fails
// (kIdTakenError): the own record is only ever written where none lies. An etcd outage is logged when it begins and
// when it ends (EtcdLinkWatch), not at every failed request; Stop gives up the requests in flight and waits at most a
// second for etcd to withdraw the record.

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
#include "platform/veskel/cluster/etcd_link_watch.h"

namespace veskel::cluster {

class EtcdServiceDiscovery {
 public:
  using LogFn = std::function<void(NativeLogLevel, const std::string&)>;

  // `grpcEndpoint`: the own gRPC endpoint to announce ("<host>:<port>"), empty over NATS.
  EtcdServiceDiscovery(SdConfig config, Server self, DiscoveryListener listener, LogFn log,
                       std::string grpcEndpoint = {});
  ~EtcdServiceDiscovery();

  EtcdServiceDiscovery(const EtcdServiceDiscovery&) = delete;
  EtcdServiceDiscovery& operator=(const EtcdServiceDiscovery&) = delete;

  // Announces the own record and reads the member list (each etcd step tried 1 + retries times), then starts the
  // renewal, sync and watch threads. Failure: the error text, nothing announced and no thread left running; when a
  // record of another member holds the own id, kIdTakenError followed by that record's JSON.
  std::optional<std::string> Start();
  // Stops the threads and withdraws the record at once (revokes its lease). Idempotent.
  void Stop();
  // Writes the own record again, under a new lease when the old one lapsed, where no other member's record lies;
  // nothing once stopping, or when the own record lies there under the lease it holds. One Warning when it wrote the
  // record ("own record missing; written again", or "lease lapsed; announced again" with a new lease). Any thread,
  // one call at a time.
  void AnnounceAgain();
  // The gRPC endpoint the member `id` of type `type` announced, while it is known (of a watched type); nullopt
  // otherwise. Any thread.
  std::optional<std::string> GrpcEndpointOf(const std::string& type, const std::string& id) const;

  // Test hooks.
  // Stops the threads but leaves the lease to lapse, as a process that died would.
  void Abandon();

 private:
  struct Entry {
    Server server;
    std::string key;
    std::string grpcEndpoint;

    bool SameRecord(const Entry& other) const { return server == other.server && grpcEndpoint == other.grpcEndpoint; }
  };

  template <typename Fn>
  bool Retry(Fn&& step, std::string* error) const;
  // Grants a lease and writes the own record under it. False with `error` set on failure; with `taken` when a record
  // of another member holds the id (the error then kIdTakenError and that record), nothing granted left.
  bool Announce(std::string* error, bool* taken);
  // Writes the own record under `lease` where none lies; true also when the own record already lies there under it
  // (then `present`, when given, is set). False with `error` set, and `taken` as Announce's.
  bool WriteOwn(int64_t lease, bool* taken, std::string* error, bool* present = nullptr);
  // A write-back found another member's record under the own id: logged once.
  void ReportTaken(const std::string& error);
  bool Sync(std::string* error);
  void OnWatchEvents(const std::vector<EtcdGateway::WatchEvent>& events);
  // Applies `events` to known_ (under members_lock_); true when they deleted the own record.
  bool ApplyWatchEvents(const std::vector<EtcdGateway::WatchEvent>& events);
  // A sync whose outcome goes to the link watch.
  void SyncReported();
  void Report(DiscoveryAction action, const Server& server);
  // Keeps endpoints_ in step with known_: `entry` joined, or the entry under `key` left (entry null).
  void NoteEndpoint(const std::string& key, const Entry* entry);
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
  const EtcdGateway gateway_;       // its requests give up once stopping
  const EtcdGateway stop_gateway_;  // the withdrawal's, short
  const std::string servers_prefix_;
  const std::string own_key_;
  const std::string own_record_;

  // Shared with the threads.
  std::atomic<bool> stopping_{false};
  EtcdLinkWatch link_;
  std::mutex wait_lock_;
  std::condition_variable wait_;
  std::atomic<int64_t> lease_{0};
  // Serialises AnnounceAgain.
  std::mutex announce_lock_;
  std::atomic<bool> taken_told_{false};
  std::atomic<int64_t> watch_from_{0};
  // Guards `known_` and serialises the listener's events.
  std::mutex members_lock_;
  std::map<std::string, Entry> known_;  // by key
  int64_t applied_revision_ = 0;        // the newest store revision reflected in known_
  // Apart from members_lock_, which the listener runs under: a listener may call another member.
  mutable std::mutex endpoints_lock_;
  std::map<std::string, std::string> endpoints_;  // gRPC endpoints of known_, by key
  std::vector<std::thread> threads_;
  bool started_ = false;
};

}  // namespace veskel::cluster
