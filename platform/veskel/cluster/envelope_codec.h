#pragma once

// The cluster envelope (envelope.proto) as the transports read and write it, and the answering of one incoming
// request, the same over NATS and gRPC. Internal to the library: only its .cpp files include this header, since it
// brings the generated envelope.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/veskel/cluster/envelope.pb.h"
#include "platform/veskel/cluster/rpc_transport.h"

namespace veskel::cluster {

RpcError MakeRpcError(std::string_view code, std::string message);

// The route and argument of a request for a server of type `selfType`, or the error it is answered with (as
// ReadRequestEnvelope). Takes the argument's bytes out of `request`.
std::variant<RequestEnvelope, RpcError> RequestFromEnvelope(veskel_cluster::Request& request,
                                                            const std::string& selfType);
// The answer's bytes or the peer's error. Takes the bytes out of `response`.
RawResult ResultFromEnvelope(veskel_cluster::Response& response);
veskel_cluster::Request RequestEnvelopeOf(const Route& route, std::string data, const Server& sender);
veskel_cluster::Response ResponseEnvelopeOf(RawResult result);

// One incoming request's answer, counted in `inFlight` from construction until it is sent: sent once through `send`;
// a request dropped unanswered answers an internal error.
class ReplyOnce {
 public:
  using SendFn = std::function<void(veskel_cluster::Response)>;

  ReplyOnce(SendFn send, std::shared_ptr<std::atomic<int32_t>> inFlight);
  ~ReplyOnce();
  ReplyOnce(const ReplyOnce&) = delete;
  ReplyOnce& operator=(const ReplyOnce&) = delete;

  // Later calls do nothing.
  void Send(RawResult result);
  // The requests in progress when this one arrived.
  int32_t InFlightBefore() const { return in_flight_before_; }

 private:
  const SendFn send_;
  const std::shared_ptr<std::atomic<int32_t>> in_flight_;
  const int32_t in_flight_before_;
  std::atomic<bool> answered_{false};
};

// Hands `request` to `onRequest` with a reply function that answers through `reply`, unless `maxInFlight` requests
// were in progress already (too many requests) or the envelope is refused, which `reply` answers at once.
void ServeRequest(const std::shared_ptr<ReplyOnce>& reply, veskel_cluster::Request& request,
                  const std::string& selfType, int32_t maxInFlight, const RpcTransport::RequestFn& onRequest);

}  // namespace veskel::cluster
