#pragma once

// NatsRpc is one member's request-and-answer transport over NATS. The member listens on its own subject,
// "veskel.servers.<type>.<id>", and hands each well-formed request to the request callback with a reply function;
// calls to other members publish on theirs and wait for the answer on a private reply subject. Every call ends
// exactly once: with the answer, with the peer's error, with a "no responders" error when nobody listens there, or
// with a time-out error after the request time-out. Callbacks run on library threads. Thread-safe.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "platform/veskel/cluster/cluster_types.h"

namespace veskel::cluster {

// The answer of a call: the answer message's bytes, or why there is none.
using RawResult = std::variant<std::string, RpcError>;
using RawDone = std::function<void(RawResult)>;

// A request a peer sent: its route and argument bytes.
struct RequestEnvelope {
  Route route;
  std::string data;
};
// The request envelope `bytes` for a server of type `selfType`, or the error it is answered with: unreadable bytes
// or a malformed route (a bad request), a route for another server type (not found).
std::variant<RequestEnvelope, RpcError> ReadRequestEnvelope(std::string_view bytes, const std::string& selfType);
// The answer envelope `bytes`: the answer's bytes, the peer's error, or an internal error for unreadable bytes.
RawResult ReadAnswerEnvelope(std::string_view bytes);

class NatsRpc {
 public:
  using LogFn = std::function<void(NativeLogLevel, const std::string&)>;
  // `reply` may be called later, from any thread, once; a reply dropped unanswered answers an internal error.
  using RequestFn = std::function<void(const Route& route, std::string data, RawDone reply)>;

  // `onReconnected` runs on a library thread each time the link comes back after an outage, once the subscriptions
  // are restored; the loss and the return are logged once each.
  NatsRpc(NatsConfig config, Server self, RequestFn onRequest, LogFn log, std::function<void()> onReconnected = {});
  ~NatsRpc();

  NatsRpc(const NatsRpc&) = delete;
  NatsRpc& operator=(const NatsRpc&) = delete;

  // Connects (1 + retries attempts) and listens on the own subject; a lost link is then tried again for good. Failure:
  // the error text, nothing left open.
  std::optional<std::string> Start();
  // Sends `data` on `route` to the server `targetId` of the route's server type. `done` runs once, on a library
  // thread, never inside this call; only before Start or after Stop does it run inside, with an "unavailable" error.
  void Call(const std::string& targetId, const Route& route, std::string data, RawDone done);
  // Stops listening (waits up to the shutdown deadline for requests being handed over), ends every pending call
  // with an "unavailable" error on this thread, and closes the connection. Idempotent.
  void Stop();

  static std::string SubjectOf(const std::string& type, const std::string& id);

 private:
  struct Pending {
    RawDone done;
    std::chrono::steady_clock::time_point deadline;
    std::optional<RpcError> refused;  // ends at once with this error
  };
  struct Link;       // the connection, shared with replies that may outlive Stop
  struct Callbacks;  // the library's message handlers
  class ReplyState;  // one incoming request's answer
  struct LinkWatch;  // the link's loss and return

  void HandleRequest(const std::string& reply, std::string_view bytes);
  void HandleReply(const std::string& subject, std::string_view bytes, bool noResponders);
  void Finish(uint64_t id, RawResult result);
  void TimeoutLoop();

  // Fixed after construction.
  const NatsConfig config_;
  const Server self_;
  const RequestFn on_request_;
  const LogFn log_;
  const std::function<void()> on_reconnected_;

  // Set by Start, cleared by Stop.
  std::shared_ptr<Link> link_;
  std::string reply_prefix_;
  std::thread timeout_thread_;
  uintptr_t watch_key_ = 0;

  // Shared with the library's threads.
  std::mutex pending_lock_;
  std::condition_variable pending_changed_;
  std::map<uint64_t, Pending> pending_;
  uint64_t next_id_ = 1;
  bool stopping_ = false;
  std::shared_ptr<std::atomic<int32_t>> in_flight_ = std::make_shared<std::atomic<int32_t>>(0);
};

}  // namespace veskel::cluster
