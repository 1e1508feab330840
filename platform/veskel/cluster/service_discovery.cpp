#include "platform/veskel/cluster/service_discovery.h"

#include <algorithm>

#include "platform/veskel/cluster/etcd_codec.h"

namespace veskel::cluster {

namespace {

constexpr int32_t kRequestTimeoutMs = 5000;  // one etcd request; the lease outlives a few of them
constexpr int64_t kMinRenewPeriodMs = 100;
constexpr int64_t kWatchRetryMs = 1000;  // after a broken watch, so a down etcd is not hammered
// The withdrawal when leaving: a member that stops does not wait for an etcd that is gone; its lease lapses then.
constexpr int32_t kStopRequestTimeoutMs = 1000;
constexpr const char* kOwnRecordWrittenAgain = "own record missing; written again";
constexpr const char* kAnnouncedAgain = "lease lapsed; announced again";

std::string FirstEndpoint(const std::string& endpoints) {
  std::string first = endpoints.substr(0, endpoints.find(','));
  while (!first.empty() && first.back() == '/') first.pop_back();
  return first;
}

}  // namespace

EtcdServiceDiscovery::EtcdServiceDiscovery(SdConfig config, Server self, DiscoveryListener listener, LogFn log,
                                           std::string grpcEndpoint)
    : config_(std::move(config)),
      self_(std::move(self)),
      listener_(std::move(listener)),
      log_(std::move(log)),
      gateway_(FirstEndpoint(config_.endpoints), kRequestTimeoutMs, &stopping_),
      stop_gateway_(FirstEndpoint(config_.endpoints), kStopRequestTimeoutMs),
      servers_prefix_(ServersPrefix(config_.etcdPrefix)),
      own_key_(ServerKey(config_.etcdPrefix, self_)),
      own_record_(ServerRecordJson(self_, grpcEndpoint)),
      link_(FirstEndpoint(config_.endpoints), log_) {}

EtcdServiceDiscovery::~EtcdServiceDiscovery() { Stop(); }

template <typename Fn>
bool EtcdServiceDiscovery::Retry(Fn&& step, std::string* error) const {
  const int attempts = 1 + std::max(0, config_.maxNumberOfRetries);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (step(error)) return true;
  }
  return false;
}

std::optional<std::string> EtcdServiceDiscovery::Start() {
  if (started_) return std::string("service discovery already started");
  if (FirstEndpoint(config_.endpoints).empty()) return std::string("no etcd endpoint");
  if (config_.heartbeatTTLSec < 1)
    return "heartbeat lifetime must be at least 1 s, is " + std::to_string(config_.heartbeatTTLSec);
  if (!IsValidName(self_.id) || !IsValidToken(self_.type)) {
    return "server id and type must be letters, digits, '-', '_' or inner dots: '" + self_.id + "', '" + self_.type +
           "'";
  }
  stopping_ = false;
  std::string error;
  bool taken = false;
  if (!Announce(&error, &taken)) return taken ? error : "cannot announce the server in etcd: " + error;
  if (!Retry([this](std::string* e) { return Sync(e); }, &error)) {
    std::string ignored;
    gateway_.Revoke(lease_.load(), &ignored);
    return "cannot read the servers from etcd: " + error;
  }
  started_ = true;
  threads_.emplace_back([this] { RenewLoop(); });
  threads_.emplace_back([this] { SyncLoop(); });
  threads_.emplace_back([this] { WatchLoop(); });
  return std::nullopt;
}

bool EtcdServiceDiscovery::WriteOwn(int64_t lease, bool* taken, std::string* error, bool* present) {
  *taken = false;
  if (present != nullptr) *present = false;
  std::optional<EtcdGateway::KeyValue> held;
  if (gateway_.PutIfAbsent(own_key_, own_record_, lease, &held, error)) return true;
  if (!held) return false;
  // The own record already there (a write-back that crossed another one) is no other member's.
  if (held->lease == lease && held->value == own_record_) {
    if (present != nullptr) *present = true;
    return true;
  }
  *taken = true;
  *error = std::string(kIdTakenError) + held->value;
  return false;
}

bool EtcdServiceDiscovery::Announce(std::string* error, bool* taken) {
  *taken = false;
  std::optional<int64_t> lease;
  if (!Retry(
          [&](std::string* e) {
            lease = gateway_.Grant(config_.heartbeatTTLSec, e);
            return lease.has_value();
          },
          error)) {
    return false;
  }
  // A record of another member under the own id is final: two members of one id are a misconfiguration.
  if (!Retry([&](std::string* e) { return WriteOwn(*lease, taken, e) || *taken; }, error) || *taken) {
    std::string ignored;
    gateway_.Revoke(*lease, &ignored);
    return false;
  }
  lease_ = *lease;
  return true;
}

void EtcdServiceDiscovery::AnnounceAgain() {
  // One at a time: the renewal, the sync and the watch all find a lapse at once after a stall, and each one's new
  // lease would find the others' record under its id.
  std::lock_guard<std::mutex> guard(announce_lock_);
  if (stopping_.load() || lease_.load() == 0) return;
  std::string error;
  bool taken = false;
  bool present = false;
  if (WriteOwn(lease_.load(), &taken, &error, &present)) {
    if (!present) {
      taken_told_ = false;
      if (log_) log_(NativeLogLevel::Warn, kOwnRecordWrittenAgain);
    }
    return;
  }
  // Not written under the lease it holds, and no other member's record in the way: etcd no longer knows that lease.
  if (!taken && Announce(&error, &taken)) {
    taken_told_ = false;
    if (log_) log_(NativeLogLevel::Warn, kAnnouncedAgain);
    return;
  }
  if (taken) {
    ReportTaken(error);
  } else if (log_) {
    log_(NativeLogLevel::Error, "cannot announce the server again: " + error);
  }
}

void EtcdServiceDiscovery::ReportTaken(const std::string& error) {
  // Said once: every sync would find it again.
  if (taken_told_.exchange(true) || !log_) return;
  log_(NativeLogLevel::Error,
       "own record not written again: " + error + " (two members were given one id; this one is no longer listed)");
}

std::optional<std::string> EtcdServiceDiscovery::GrpcEndpointOf(const std::string& type, const std::string& id) const {
  Server wanted;
  wanted.type = type;
  wanted.id = id;
  const std::string key = ServerKey(config_.etcdPrefix, wanted);
  std::lock_guard<std::mutex> guard(endpoints_lock_);
  const auto it = endpoints_.find(key);
  if (it == endpoints_.end()) return std::nullopt;
  return it->second;
}

void EtcdServiceDiscovery::NoteEndpoint(const std::string& key, const Entry* entry) {
  std::lock_guard<std::mutex> guard(endpoints_lock_);
  if (entry == nullptr || entry->grpcEndpoint.empty()) {
    endpoints_.erase(key);
  } else {
    endpoints_[key] = entry->grpcEndpoint;
  }
}

bool EtcdServiceDiscovery::IsWatched(const Server& server) const {
  const auto& types = config_.serverTypesFilter;
  return types.empty() || std::find(types.begin(), types.end(), server.type) != types.end();
}

void EtcdServiceDiscovery::Report(DiscoveryAction action, const Server& server) {
  if (config_.logServerDetails && log_) {
    log_(NativeLogLevel::Info,
         std::string(action == DiscoveryAction::ServerAdded ? "server added: " : "server removed: ") +
             ServerRecordJson(server));
  }
  if (listener_) listener_(action, server);
}

bool EtcdServiceDiscovery::Sync(std::string* error) {
  std::vector<EtcdGateway::KeyValue> kvs;
  int64_t revision = 0;
  if (!gateway_.Range(servers_prefix_, &kvs, &revision, error)) return false;
  std::map<std::string, Entry> found;
  bool own_listed = false;
  for (const auto& kv : kvs) {
    if (kv.key == own_key_) {
      own_listed = true;
      continue;
    }
    std::string endpoint;
    auto server = ParseServerRecord(kv.value, &endpoint);
    if (!server || ServerKey(config_.etcdPrefix, *server) != kv.key || !IsWatched(*server)) continue;
    found.emplace(kv.key, Entry{std::move(*server), kv.key, std::move(endpoint)});
  }
  // Deleted by hand while the lease lives on (the renewals alone would never bring it back), or gone with a lease
  // that lapsed.
  if (!own_listed && lease_.load() != 0) AnnounceAgain();
  std::lock_guard<std::mutex> guard(members_lock_);
  // The watch already applied newer changes than this read saw.
  if (revision < applied_revision_) return true;
  applied_revision_ = revision;
  watch_from_ = revision + 1;
  for (auto it = known_.begin(); it != known_.end();) {
    const auto now = found.find(it->first);
    if (now == found.end() || !now->second.SameRecord(it->second)) {
      const Server gone = it->second.server;
      NoteEndpoint(it->first, nullptr);
      it = known_.erase(it);
      Report(DiscoveryAction::ServerRemoved, gone);
    } else {
      ++it;
    }
  }
  for (auto& [key, entry] : found) {
    if (known_.count(key) != 0) continue;
    const Server added = entry.server;
    NoteEndpoint(key, &entry);
    known_.emplace(key, std::move(entry));
    Report(DiscoveryAction::ServerAdded, added);
  }
  if (config_.logServerSync && log_) {
    log_(NativeLogLevel::Info, "servers synced: " + std::to_string(known_.size()) + " known");
  }
  return true;
}

void EtcdServiceDiscovery::OnWatchEvents(const std::vector<EtcdGateway::WatchEvent>& events) {
  bool own_deleted = false;
  {
    std::lock_guard<std::mutex> guard(members_lock_);
    own_deleted = ApplyWatchEvents(events);
  }
  // Deleted by another process (one that took the same id and left, or by hand): written back before anyone misses
  // it for a whole sync interval.
  if (own_deleted && !stopping_.load()) AnnounceAgain();
}

bool EtcdServiceDiscovery::ApplyWatchEvents(const std::vector<EtcdGateway::WatchEvent>& events) {
  bool own_deleted = false;
  for (const auto& event : events) {
    const auto& kv = event.kv;
    if (kv.modRevision != 0 && kv.modRevision <= applied_revision_) continue;
    applied_revision_ = std::max(applied_revision_, kv.modRevision);
    watch_from_ = applied_revision_ + 1;
    if (kv.key == own_key_) {
      own_deleted = event.deleted;
      continue;
    }
    const auto known = known_.find(kv.key);
    std::optional<Entry> entry;
    if (!event.deleted) {
      std::string endpoint;
      auto server = ParseServerRecord(kv.value, &endpoint);
      if (server && ServerKey(config_.etcdPrefix, *server) == kv.key && IsWatched(*server)) {
        entry = Entry{std::move(*server), kv.key, std::move(endpoint)};
      }
    }
    if (known != known_.end() && (!entry || !entry->SameRecord(known->second))) {
      const Server gone = known->second.server;
      NoteEndpoint(kv.key, nullptr);
      known_.erase(known);
      Report(DiscoveryAction::ServerRemoved, gone);
    }
    if (entry && known_.count(kv.key) == 0) {
      const Server added = entry->server;
      NoteEndpoint(kv.key, &*entry);
      known_.emplace(kv.key, std::move(*entry));
      Report(DiscoveryAction::ServerAdded, added);
    }
  }
  return own_deleted;
}

bool EtcdServiceDiscovery::WaitStopping(int64_t ms) {
  std::unique_lock<std::mutex> guard(wait_lock_);
  return wait_.wait_for(guard, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void EtcdServiceDiscovery::RenewLoop() {
  const int64_t period = std::max<int64_t>(kMinRenewPeriodMs, int64_t(config_.heartbeatTTLSec) * 1000 / 3);
  while (!WaitStopping(period)) {
    std::string error;
    const auto left = gateway_.KeepAlive(lease_.load(), &error);
    if (!left) {
      // A short etcd outage is survived: the lease outlives a few missed renewals.
      if (!stopping_.load()) link_.Failed("lease renewal: " + error);
      continue;
    }
    link_.Answered();
    if (*left <= 0) {
      // Announced again here, or already by the sync or the watch that found the record gone with it.
      AnnounceAgain();
      continue;
    }
    if (config_.logHeartbeat && log_) log_(NativeLogLevel::Info, "lease renewed, " + std::to_string(*left) + " s");
  }
}

void EtcdServiceDiscovery::SyncLoop() {
  const int64_t period = std::max<int64_t>(1, config_.syncServersIntervalSec) * 1000;
  while (!WaitStopping(period)) SyncReported();
}

void EtcdServiceDiscovery::WatchLoop() {
  while (!stopping_.load()) {
    std::string error;
    const bool ok = gateway_.Watch(
        servers_prefix_, watch_from_.load(), [this](const auto& events) { OnWatchEvents(events); }, stopping_, &error);
    if (ok || stopping_.load()) break;
    link_.Failed(error);
    if (WaitStopping(kWatchRetryMs)) break;
    // Whatever the broken watch missed.
    SyncReported();
  }
}

void EtcdServiceDiscovery::SyncReported() {
  std::string error;
  if (Sync(&error)) {
    link_.Answered();
  } else if (!stopping_.load()) {
    link_.Failed("server sync: " + error);
  }
}

void EtcdServiceDiscovery::StopThreads() {
  {
    std::lock_guard<std::mutex> guard(wait_lock_);
    stopping_ = true;
  }
  wait_.notify_all();
  for (auto& thread : threads_) thread.join();
  threads_.clear();
}

void EtcdServiceDiscovery::Stop() {
  if (!started_) return;
  StopThreads();
  std::string error;
  if (!stop_gateway_.Revoke(lease_.load(), &error) && log_) {
    log_(NativeLogLevel::Warn, "lease revoke failed (the record lapses with its lease): " + error);
  }
  started_ = false;
}

void EtcdServiceDiscovery::Abandon() {
  if (!started_) return;
  StopThreads();
  started_ = false;
}

}  // namespace veskel::cluster
