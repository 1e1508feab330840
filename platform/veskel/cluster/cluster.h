#pragma once

// ICluster is one member's membership in the server cluster: it joins with a transport and a discovery
// configuration and its own record, tells a listener which other members of the watched types come and go,
// exposes remotes under "<own type>.<remote>.<method>", calls other members' remotes by route, and reports metrics.
// Cluster is the implementation over NATS or gRPC, and etcd. Listener, remote methods and call completions run on
// library threads; every operation may be called from any thread. Operations never throw. What members exchange
// (records, subjects, gRPC endpoints, envelope, error codes, metric datagrams) is described in FORMAT.md beside this
// header. A member whose NATS link is lost keeps reconnecting; once it is back it listens on its subject again and
// announces its record again. Over gRPC a member reaches only members of the types it watches: their records give their
// endpoints.

#include <google/protobuf/message_lite.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "platform/veskel/cluster/cluster_types.h"
#include "platform/veskel/cluster/metrics.h"
#include "platform/veskel/cluster/remote.h"
#include "platform/veskel/cluster/rpc_transport.h"

namespace veskel::cluster {

class EtcdServiceDiscovery;

class ICluster {
 public:
  virtual ~ICluster() = default;

  // Joins: listens for calls, announces `self` and starts reporting members to `listener`. `logFile` empty writes
  // the library's log lines at `logLevel` and above to standard error, else appends them to that file.
  // Success: nullopt. Failure: why; nothing is left joined or running.
  virtual std::optional<std::string> Initialize(const NatsConfig& rpc, const SdConfig& discovery, const Server& self,
                                                NativeLogLevel logLevel, DiscoveryListener listener,
                                                const std::string& logFile) = 0;
  virtual std::optional<std::string> Initialize(const GrpcConfig& rpc, const SdConfig& discovery, const Server& self,
                                                NativeLogLevel logLevel, DiscoveryListener listener,
                                                const std::string& logFile) = 0;
  // Exposes every method of `remote` as "<own type>.<name>.<rule(method name)>", before or after Initialize (before:
  // no caller can find the member while its remotes are missing). Failure: why (a name that is not a valid route
  // part, a route already taken); nothing is registered then. Terminate drops every registration.
  virtual std::optional<std::string> RegisterRemote(const Remote& remote, const std::string& name,
                                                    const NameRule& rule) = 0;
  // Calls `route` on the member `serverId` with `message`; `done` receives the answer's bytes or the error, once,
  // on a library thread, never inside this call while joined.
  virtual void Rpc(const std::string& serverId, const Route& route, const google::protobuf::MessageLite& message,
                   RawDone done) = 0;
  // Leaves the cluster: the own record is withdrawn, pending calls end with an "unavailable" error on this thread.
  // Idempotent. REQUIRES: not called from the listener, a remote method or a completion (it waits for them).
  virtual void Terminate() = 0;
  virtual Metrics& GetMetrics() = 0;
};

// Calls `route` and parses the answer as `Answer`; an answer that does not parse is an internal error.
template <typename Answer>
void RpcAs(ICluster& cluster, const std::string& serverId, const Route& route,
           const google::protobuf::MessageLite& message, Answered<Answer> done) {
  cluster.Rpc(serverId, route, message, [done = std::move(done)](RawResult result) {
    if (auto* error = std::get_if<RpcError>(&result)) {
      done(std::move(*error));
      return;
    }
    Answer answer;
    if (!answer.ParseFromString(std::get<std::string>(result))) {
      done(RpcError{std::string(ErrorCodes::Internal), "unreadable answer"});
      return;
    }
    done(std::move(answer));
  });
}

class Cluster final : public ICluster {
 public:
  Cluster();
  ~Cluster() override;

  std::optional<std::string> Initialize(const NatsConfig& rpc, const SdConfig& discovery, const Server& self,
                                        NativeLogLevel logLevel, DiscoveryListener listener,
                                        const std::string& logFile) override;
  std::optional<std::string> Initialize(const GrpcConfig& rpc, const SdConfig& discovery, const Server& self,
                                        NativeLogLevel logLevel, DiscoveryListener listener,
                                        const std::string& logFile) override;
  std::optional<std::string> RegisterRemote(const Remote& remote, const std::string& name,
                                            const NameRule& rule) override;
  void Rpc(const std::string& serverId, const Route& route, const google::protobuf::MessageLite& message,
           RawDone done) override;
  void Terminate() override;
  Metrics& GetMetrics() override { return metrics_; }

  // Test hooks.
  // Leaves as a process that died would: stops renewing the record's lease without withdrawing it.
  void Abandon();

 private:
  RpcTransport::RequestFn RequestHandler();
  RpcTransport::LogFn LogFunction();
  // Takes the log settings; an error when already joined.
  std::optional<std::string> Prepare(NativeLogLevel logLevel, const std::string& logFile);
  // Starts `transport`, then discovery announcing `self` with the endpoint `grpcEndpoint` gives once it started.
  std::optional<std::string> Join(std::shared_ptr<RpcTransport> transport,
                                  const std::function<std::string()>& grpcEndpoint, const SdConfig& discovery,
                                  const Server& self, DiscoveryListener listener);
  void OnRequest(const Route& route, std::string data, RawDone reply);
  // The NATS link is back after an outage: the own record is written again.
  void OnReconnected();
  void Log(NativeLogLevel level, const std::string& line);

  std::mutex lock_;  // guards what follows but metrics_
  std::shared_ptr<RpcTransport> rpc_;
  std::shared_ptr<EtcdServiceDiscovery> discovery_;   // shared with a reconnect's announcement
  std::map<std::string, Remote::RawMethod> methods_;  // by "<remote>.<method>"
  NativeLogLevel log_level_ = NativeLogLevel::Info;
  std::string log_file_;
  std::mutex log_lock_;
  Metrics metrics_;
};

}  // namespace veskel::cluster
