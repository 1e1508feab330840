#pragma once

// NatsRpc is one member's request-and-answer transport (rpc_transport.h) over NATS. The member listens on its own
// subject, "veskel.servers.<type>.<id>", and hands each well-formed request to the request callback with a reply
// function; calls to other members publish on theirs and wait for the answer on a private reply subject. Every call
// ends exactly once: with the answer, with the peer's error, with a "no responders" error when nobody listens there, or
// with a time-out error after the request time-out. Callbacks run on library threads. Thread-safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/veskel/cluster/cluster_types.h"
#include "platform/veskel/cluster/pending_calls.h"
#include "platform/veskel/cluster/rpc_transport.h"

namespace veskel::cluster {

class NatsRpc final : public RpcTransport {
 public:
  // `onReconnected` runs on a library thread each time the link comes back after an outage, once the subscriptions
  // are restored; the loss and the return are logged once each.
  NatsRpc(NatsConfig config, Server self, RequestFn onRequest, LogFn log, std::function<void()> onReconnected = {});
  ~NatsRpc() override;

  NatsRpc(const NatsRpc&) = delete;
  NatsRpc& operator=(const NatsRpc&) = delete;

  // Connects (1 + retries attempts) and listens on the own subject; a lost link is then tried again for good.
  std::optional<std::string> Start() override;
  void Call(const std::string& targetId, const Route& route, std::string data, RawDone done) override;
  void Stop() override;

  static std::string SubjectOf(const std::string& type, const std::string& id);

 private:
  struct Link;       // the connection, shared with replies that may outlive Stop
  struct Callbacks;  // the library's message handlers
  struct LinkWatch;  // the link's loss and return

  void HandleRequest(const std::string& reply, std::string_view bytes);
  void HandleReply(const std::string& subject, std::string_view bytes, bool noResponders);

  // Fixed after construction.
  const NatsConfig config_;
  const Server self_;
  const RequestFn on_request_;
  const LogFn log_;
  const std::function<void()> on_reconnected_;

  // Set by Start, cleared by Stop.
  std::mutex link_lock_;
  std::shared_ptr<Link> link_;
  std::string reply_prefix_;
  uintptr_t watch_key_ = 0;

  PendingCalls pending_;
  std::shared_ptr<std::atomic<int32_t>> in_flight_ = std::make_shared<std::atomic<int32_t>>(0);
};

}  // namespace veskel::cluster
