/*
 * Joins an RPC transport and service discovery into one cluster member, routes incoming requests
 * to registered methods and sends outgoing calls. Both Initialize overloads run Prepare, build a
 * transport whose callbacks lead back here, and hand it to Join, which stores it only once
 * discovery has started too. `lock_` guards the transport, the discovery and the method table, and
 * `log_lock_` the log settings. Pointers are copied or moved out under `lock_` and used after its
 * release, so that callbacks can take it again.
 */
#include "platform/veskel/cluster/cluster.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/veskel/cluster/grpc_rpc.h"
#include "platform/veskel/cluster/nats_rpc.h"
#include "platform/veskel/cluster/service_discovery.h"

namespace veskel::cluster {

namespace {

const char* LevelName(NativeLogLevel level) {
  switch (level) {
    case NativeLogLevel::Debug:
      return "debug";
    case NativeLogLevel::Info:
      return "info";
    case NativeLogLevel::Warn:
      return "warn";
    case NativeLogLevel::Error:
      return "error";
    case NativeLogLevel::Critical:
      return "critical";
  }
  return "info";
}

}  // namespace

std::string LowerFirstLetter(std::string_view name) {
  std::string out(name);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = char(out[0] - 'A' + 'a');
  return out;
}

Cluster::Cluster() = default;

// The transport's callbacks hold a plain `this`, so both parts are stopped before the fields they
// use go away.
Cluster::~Cluster() { Terminate(); }

// The lock covers the write as well as the settings, so lines from several threads don't mix. The
// file is opened for appending and closed again for each line; when it can't be opened, the line
// is dropped.
void Cluster::Log(NativeLogLevel level, const std::string& line) {
  std::lock_guard<std::mutex> guard(log_lock_);
  if (int32_t(level) < int32_t(log_level_)) return;
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  FILE* out = log_file_.empty() ? stderr : std::fopen(log_file_.c_str(), "a");
  if (out == nullptr) return;
  std::fprintf(out, "%s [veskel] %s: %s\n", stamp, LevelName(level), line.c_str());
  if (out != stderr) std::fclose(out);
}

RpcTransport::RequestFn Cluster::RequestHandler() {
  return [this](const Route& route, std::string data, RawDone reply) {
    OnRequest(route, std::move(data), std::move(reply));
  };
}

RpcTransport::LogFn Cluster::LogFunction() {
  return [this](NativeLogLevel level, const std::string& line) { Log(level, line); };
}

// Only a completed Join sets `rpc_`, so Initialize may be called again after a failure, and also
// after Terminate, which clears it.
std::optional<std::string> Cluster::Prepare(NativeLogLevel logLevel, const std::string& logFile) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (rpc_) return std::string("the cluster is already initialized");
  }
  std::lock_guard<std::mutex> guard(log_lock_);
  log_level_ = logLevel;
  log_file_ = logFile;
  return std::nullopt;
}

std::optional<std::string> Cluster::Join(std::shared_ptr<RpcTransport> transport,
                                         const std::function<std::string()>& grpcEndpoint, const SdConfig& discovery,
                                         const Server& self, DiscoveryListener listener) {
  // Listen first: members that discover this one may call it at once.
  if (auto error = transport->Start()) return "RPC: " + *error;
  // The endpoint is asked for only now that the transport has started. The NATS overload passes no
  // function, so an empty string is used there.
  auto members = std::make_shared<EtcdServiceDiscovery>(discovery, self, std::move(listener), LogFunction(),
                                                        grpcEndpoint ? grpcEndpoint() : std::string());
  if (auto error = members->Start()) {
    transport->Stop();
    return "service discovery: " + *error;
  }
  std::lock_guard<std::mutex> guard(lock_);
  rpc_ = std::move(transport);
  discovery_ = std::move(members);
  return std::nullopt;
}

std::optional<std::string> Cluster::Initialize(const NatsConfig& rpc, const SdConfig& discovery, const Server& self,
                                               NativeLogLevel logLevel, DiscoveryListener listener,
                                               const std::string& logFile) {
  if (auto error = Prepare(logLevel, logFile)) return error;
  auto transport = std::make_shared<NatsRpc>(rpc, self, RequestHandler(), LogFunction(), [this] { OnReconnected(); });
  auto error = Join(transport, nullptr, discovery, self, std::move(listener));
  if (!error) Log(NativeLogLevel::Info, "joined the cluster over NATS");
  return error;
}

std::optional<std::string> Cluster::Initialize(const GrpcConfig& rpc, const SdConfig& discovery, const Server& self,
                                               NativeLogLevel logLevel, DiscoveryListener listener,
                                               const std::string& logFile) {
  if (auto error = Prepare(logLevel, logFile)) return error;
  auto transport =
      std::make_shared<GrpcRpc>(rpc, self, RequestHandler(), LogFunction(),
                                [this](const std::string& type, const std::string& id) -> std::optional<std::string> {
                                  // `discovery_` stays null until Join has finished, so a lookup
                                  // before that finds no endpoint.
                                  std::shared_ptr<EtcdServiceDiscovery> members;
                                  {
                                    std::lock_guard<std::mutex> guard(lock_);
                                    members = discovery_;
                                  }
                                  return members ? members->GrpcEndpointOf(type, id) : std::nullopt;
                                });
  auto error = Join(
      transport, [transport] { return transport->Endpoint(); }, discovery, self, std::move(listener));
  if (!error) Log(NativeLogLevel::Info, "joined the cluster over gRPC, serving on " + transport->Endpoint());
  return error;
}

// Registers all methods or none: the whole set is built in `added` and checked against itself,
// then against `methods_`, before anything is stored. Under the name "room", with LowerFirstLetter
// as the rule, a method "Join" becomes "room.join"; if the remote also had a method "join", the
// call would fail as registered twice.
std::optional<std::string> Cluster::RegisterRemote(const Remote& remote, const std::string& name,
                                                   const NameRule& rule) {
  if (!IsValidToken(name)) return "invalid remote name '" + name + "'";
  std::map<std::string, Remote::RawMethod> added;
  for (const auto& method : remote.Methods()) {
    const std::string part = rule ? rule(method.name) : method.name;
    if (!IsValidToken(part)) return "invalid method name '" + part + "'";
    if (!added.emplace(name + "." + part, method.call).second) return "method " + part + " registered twice";
  }
  std::lock_guard<std::mutex> guard(lock_);
  // merge would leave a key that already exists behind in `added` without a word, so clashes are
  // refused first, under the same lock.
  for (const auto& [key, call] : added) {
    if (methods_.count(key) != 0) return "route part " + key + " is already registered";
  }
  methods_.merge(added);
  return std::nullopt;
}

void Cluster::OnRequest(const Route& route, std::string data, RawDone reply) {
  Remote::RawMethod method;
  {
    // The method is copied out so that it runs without `lock_`: it may itself call Rpc or
    // RegisterRemote, which take the same non-recursive mutex.
    std::lock_guard<std::mutex> guard(lock_);
    const auto it = methods_.find(route.handler + "." + route.method);
    if (it != methods_.end()) method = it->second;
  }
  if (!method) {
    reply(RpcError{std::string(ErrorCodes::NotFound), "no remote method for " + route.ToString()});
    return;
  }
  method(std::move(data), std::move(reply));
}

void Cluster::OnReconnected() {
  std::shared_ptr<EtcdServiceDiscovery> members;
  {
    std::lock_guard<std::mutex> guard(lock_);
    members = discovery_;
  }
  if (members) members->AnnounceAgain();
}

void Cluster::Rpc(const std::string& serverId, const Route& route, const google::protobuf::MessageLite& message,
                  RawDone done) {
  std::shared_ptr<RpcTransport> transport;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The copy keeps the transport object alive through the call even if Terminate lets go of it
    // meanwhile.
    transport = rpc_;
  }
  if (!transport) {
    done(RpcError{std::string(ErrorCodes::Unavailable), "the cluster is not initialized"});
    return;
  }
  transport->Call(serverId, route, message.SerializeAsString(), std::move(done));
}

// Moving the pointers out leaves both fields null, so a second call, such as the destructor's,
// finds nothing to stop. The method table is emptied too: remotes have to be registered again
// before a later Initialize can serve them.
void Cluster::Terminate() {
  std::shared_ptr<RpcTransport> transport;
  std::shared_ptr<EtcdServiceDiscovery> members;
  {
    std::lock_guard<std::mutex> guard(lock_);
    transport = std::move(rpc_);
    members = std::move(discovery_);
    methods_.clear();
  }
  // Withdraw the record first, so that nobody picks this member while it stops listening.
  if (members) members->Stop();
  if (transport) transport->Stop();
}

void Cluster::Abandon() {
  std::shared_ptr<EtcdServiceDiscovery> members;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Taken out before Terminate runs, which then finds no discovery and stops only the transport;
    // this way ends discovery through its Abandon instead of its Stop.
    members = std::move(discovery_);
  }
  if (members) members->Abandon();
  Terminate();
}

}  // namespace veskel::cluster
