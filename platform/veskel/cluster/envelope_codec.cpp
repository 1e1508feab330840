/*
 * Turns envelopes into routes, bytes or errors and back, and sees to it that an incoming request
 * is answered once. A served request is counted when its ReplyOnce is built, then checked against
 * the limit, decoded and handed to the callback; the first result to arrive is wrapped and sent.
 * The reply function shares ownership of the ReplyOnce, so dropping every copy of it unanswered
 * runs the destructor, which sends an error instead.
 */
#include "platform/veskel/cluster/envelope_codec.h"

#include <utility>

namespace veskel::cluster {

RpcError MakeRpcError(std::string_view code, std::string message) {
  return RpcError{std::string(code), std::move(message)};
}

std::variant<RequestEnvelope, RpcError> RequestFromEnvelope(veskel_cluster::Request& request,
                                                            const std::string& selfType) {
  auto route = Route::Parse(request.route());
  if (!route) return MakeRpcError(ErrorCodes::BadRequest, "malformed route '" + request.route() + "'");
  if (route->server != selfType) {
    return MakeRpcError(ErrorCodes::NotFound, "route " + request.route() + " is not for a " + selfType + " server");
  }
  // The payload is moved out rather than copied, so `request` must not be read for its data
  // afterwards.
  return RequestEnvelope{std::move(*route), std::move(*request.mutable_data())};
}

std::variant<RequestEnvelope, RpcError> ReadRequestEnvelope(std::string_view bytes, const std::string& selfType) {
  veskel_cluster::Request request;
  if (!request.ParseFromArray(bytes.data(), int(bytes.size()))) {
    return MakeRpcError(ErrorCodes::BadRequest, "unreadable request envelope");
  }
  return RequestFromEnvelope(request, selfType);
}

RawResult ResultFromEnvelope(veskel_cluster::Response& response) {
  // An error whose code is empty does not count as a failure: the data is returned, even when it
  // is empty.
  if (response.has_error() && !response.error().code().empty()) {
    return RpcError{response.error().code(), response.error().msg()};
  }
  return std::move(*response.mutable_data());
}

RawResult ReadAnswerEnvelope(std::string_view bytes) {
  veskel_cluster::Response response;
  if (!response.ParseFromArray(bytes.data(), int(bytes.size()))) {
    return MakeRpcError(ErrorCodes::Internal, "unreadable answer envelope");
  }
  return ResultFromEnvelope(response);
}

veskel_cluster::Request RequestEnvelopeOf(const Route& route, std::string data, const Server& sender) {
  veskel_cluster::Request request;
  request.set_route(route.ToString());
  request.set_data(std::move(data));
  request.set_sender_id(sender.id);
  request.set_sender_type(sender.type);
  return request;
}

veskel_cluster::Response ResponseEnvelopeOf(RawResult result) {
  veskel_cluster::Response response;
  if (auto* data = std::get_if<std::string>(&result)) {
    response.set_data(std::move(*data));
  } else {
    const auto& error = std::get<RpcError>(result);
    response.mutable_error()->set_code(error.code);
    response.mutable_error()->set_msg(error.message);
  }
  return response;
}

// fetch_add returns the count before this request, so a lone request sees 0. in_flight_ must stay
// declared ahead of in_flight_before_, because members are initialised in declaration order and
// the count is read through it.
ReplyOnce::ReplyOnce(SendFn send, std::shared_ptr<std::atomic<int32_t>> inFlight)
    : send_(std::move(send)), in_flight_(std::move(inFlight)), in_flight_before_(in_flight_->fetch_add(1)) {}

ReplyOnce::~ReplyOnce() { Send(MakeRpcError(ErrorCodes::Internal, "the remote did not answer")); }

void ReplyOnce::Send(RawResult result) {
  // The atomic exchange lets a single caller through when answers race, and makes the destructor's
  // Send a no-op after a real answer.
  if (answered_.exchange(true)) return;
  in_flight_->fetch_sub(1);
  send_(ResponseEnvelopeOf(std::move(result)));
}

void ServeRequest(const std::shared_ptr<ReplyOnce>& reply, veskel_cluster::Request& request,
                  const std::string& selfType, int32_t maxInFlight, const RpcTransport::RequestFn& onRequest) {
  // With a limit of 2, a third concurrent request sees 2 and is refused. It is itself part of the
  // count until its refusal goes through Send.
  if (reply->InFlightBefore() >= maxInFlight) {
    reply->Send(MakeRpcError(ErrorCodes::TooManyRequests, "too many requests in progress"));
    return;
  }
  auto read = RequestFromEnvelope(request, selfType);
  if (auto* refused = std::get_if<RpcError>(&read)) {
    reply->Send(std::move(*refused));
    return;
  }
  auto& envelope = std::get<RequestEnvelope>(read);
  onRequest(envelope.route, std::move(envelope.data), [reply](RawResult result) { reply->Send(std::move(result)); });
}

}  // namespace veskel::cluster
