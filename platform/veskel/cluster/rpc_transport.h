#pragma once

// RpcTransport is what the cluster needs of a request-and-answer transport between its members (NATS or gRPC): the
// member listens for calls and hands each well-formed request to the request callback with a reply function; calls
// to other members end exactly once, with the answer, the peer's error, an "unavailable" error when the peer cannot be
// reached, or a time-out error after the transport's request time-out. Callbacks run on library threads.
// Implementations are thread-safe. The envelope readers below are shared by both transports.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

class RpcTransport {
 public:
  using LogFn = std::function<void(NativeLogLevel, const std::string&)>;
  // `reply` may be called later, from any thread, once; a reply dropped unanswered answers an internal error.
  using RequestFn = std::function<void(const Route& route, std::string data, RawDone reply)>;

  virtual ~RpcTransport() = default;

  // Starts listening. Failure: the error text, nothing left open.
  virtual std::optional<std::string> Start() = 0;
  // Sends `data` on `route` to the server `targetId` of the route's server type. `done` runs once, on a library
  // thread, never inside this call; only before Start or after Stop does it run inside, with an "unavailable" error.
  virtual void Call(const std::string& targetId, const Route& route, std::string data, RawDone done) = 0;
  // Stops listening (waits up to the shutdown deadline for requests being handed over), ends every pending call
  // with an "unavailable" error on this thread, and closes what it opened. Idempotent.
  virtual void Stop() = 0;
};

}  // namespace veskel::cluster
