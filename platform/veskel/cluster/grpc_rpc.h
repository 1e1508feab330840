#pragma once

// GrpcRpc is one member's request-and-answer transport (rpc_transport.h) over gRPC. The member serves the one
// method of the envelope's "Member" service on "<host>:<port>" (port 0: one the system chooses, see Endpoint), and
// announces that endpoint with its record; a call to another member looks its endpoint up in what discovery found
// (`resolve`) and sends the envelope there. Every call ends exactly once: with the answer, with the peer's error,
// with an "unavailable" error when the peer is unknown, down or refuses, or with a time-out error after the client
// time-out. gRPC stays inside grpc_rpc.cpp. Thread-safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/veskel/cluster/cluster_types.h"
#include "platform/veskel/cluster/pending_calls.h"
#include "platform/veskel/cluster/rpc_transport.h"

namespace veskel::cluster {

class GrpcRpc final : public RpcTransport {
 public:
  // The "host:port" of the member `id` of type `type`, as its record announced it; nullopt when it is not known.
  using ResolveFn = std::function<std::optional<std::string>(const std::string& type, const std::string& id)>;

  GrpcRpc(GrpcConfig config, Server self, RequestFn onRequest, LogFn log, ResolveFn resolve);
  ~GrpcRpc() override;

  GrpcRpc(const GrpcRpc&) = delete;
  GrpcRpc& operator=(const GrpcRpc&) = delete;

  // Listens on the configured host and port; a port another process holds is an error.
  std::optional<std::string> Start() override;
  void Call(const std::string& targetId, const Route& route, std::string data, RawDone done) override;
  void Stop() override;

  // "<host>:<port>" that peers reach this member at, the chosen port for port 0; empty unless started.
  std::string Endpoint() const;

 private:
  struct Impl;  // the gRPC server, channels and calls in flight

  const GrpcConfig config_;
  const Server self_;
  const RequestFn on_request_;
  const LogFn log_;
  const ResolveFn resolve_;

  PendingCalls pending_;
  std::shared_ptr<std::atomic<int32_t>> in_flight_ = std::make_shared<std::atomic<int32_t>>(0);
  mutable std::mutex lock_;
  std::shared_ptr<Impl> impl_;  // set by Start, cleared by Stop
};

}  // namespace veskel::cluster
