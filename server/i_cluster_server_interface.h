#pragma once

// IClusterServerInterface is the match server's membership in the backend's cluster: it keeps the list of backend
// servers it may call, sends one call to one of them, exposes the match server's remotes and reports metrics.
// NullClusterServer is the form without any cluster: it joins nothing, lists nothing and never calls back.
//
// Threads: AddServer and RemoveServer may come from any thread; everything else belongs to the main loop, and
// every callback runs there, never inside the call.

#include <google/protobuf/message_lite.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/veskel/cluster/cluster_types.h"
#include "platform/veskel/cluster/metrics.h"
#include "platform/veskel/cluster/remote.h"

namespace server {

class IClusterServerInterface {
 public:
  using RawSuccess = std::function<void(const std::string& answer)>;
  using Failure = std::function<void(const veskel::cluster::RpcError& error)>;

  virtual ~IClusterServerInterface() = default;

  virtual void AddServer(const std::string& serverId) = 0;
  virtual void RemoveServer(const std::string& serverId) = 0;
  // Leaves the cluster. Idempotent.
  virtual void Destroy() = 0;
  // Joins the cluster. Returns true when that FAILED (the cause is logged), false when it succeeded.
  virtual bool Initialize() = 0;
  // After an Initialize that failed because a live member of the cluster holds this server's id: that member, as a
  // line names it ("a game server at HOST:PORT (host H)"); nullopt otherwise.
  virtual std::optional<std::string> IdTakenBy() const = 0;
  // Sends `args` on `route` ("server.remote.method") to one listed backend server. `success` receives the
  // answer's bytes, `failure` the error (no server listed, malformed route, transport error, time-out, the peer's
  // error); exactly one of them runs, on the main loop. Either may be empty.
  virtual void RpcBytes(const std::string& route, const google::protobuf::MessageLite& args, RawSuccess success,
                        Failure failure) = 0;
  // Exposes `remote`'s methods as "game.<name>.<rule(method)>"; nullopt on success, else why.
  virtual std::optional<std::string> RegisterRemote(const veskel::cluster::Remote& remote, const std::string& name,
                                                    const veskel::cluster::NameRule& rule) = 0;
  virtual veskel::cluster::Metrics& GetMetrics() = 0;

  // RpcBytes with the answer parsed as T; an answer that does not parse reaches `failure` as an internal error.
  template <typename T>
  void RPC(const std::string& route, const google::protobuf::MessageLite& args, std::function<void(const T&)> success,
           Failure failure) {
    RpcBytes(
        route, args,
        [success = std::move(success), failure](const std::string& bytes) {
          T answer;
          if (!answer.ParseFromString(bytes)) {
            if (failure) failure({std::string(veskel::cluster::ErrorCodes::Internal), "unreadable answer"});
            return;
          }
          if (success) success(answer);
        },
        failure);
  }
};

class NullClusterServer final : public IClusterServerInterface {
 public:
  void AddServer(const std::string&) override {}
  void RemoveServer(const std::string&) override {}
  void Destroy() override {}
  bool Initialize() override { return false; }
  std::optional<std::string> IdTakenBy() const override { return std::nullopt; }
  void RpcBytes(const std::string&, const google::protobuf::MessageLite&, RawSuccess, Failure) override {}
  std::optional<std::string> RegisterRemote(const veskel::cluster::Remote&, const std::string&,
                                            const veskel::cluster::NameRule&) override {
    return std::nullopt;
  }
  veskel::cluster::Metrics& GetMetrics() override { return metrics_; }

 private:
  veskel::cluster::Metrics metrics_;  // never given a reporter
};

}  // namespace server
