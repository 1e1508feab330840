/*
 * Runs a veskel session and translates its texts, errors and state changes into JSON callbacks and
 * handler notifications. Connect and Reconnect both go through Attempt, which subscribes a
 * listener for its phase; OnNetworkState then retries or tells handler_. Answers to requests come
 * back through HandleAnswer or HandleError. Dispose is final and leaves veskel_ null, which is why
 * the methods test it before use.
 */
#include "core/connection/metagame_client.h"

#include <cassert>
#include <utility>

#include "core/json/bounded_json.h"

namespace core {

using veskel::NetworkError;
using veskel::VeskelClientState;
using veskel::VeskelNetWorkState;

MetagameClient::MetagameClient(std::string host, int32_t port, std::unique_ptr<veskel::IVeskelClient> client,
                               int32_t connection_retries)
    : host_(std::move(host)), port_(port), connection_retries_(connection_retries), veskel_(std::move(client)) {
  assert(veskel_ != nullptr);
  assert(connection_retries >= 0);
}

// Also correct after an explicit Dispose: the second call finds veskel_ null and returns before
// touching the library.
MetagameClient::~MetagameClient() { Dispose(); }

void MetagameClient::Request(const std::string& route, const Json& parameters, MetagameSuccess success,
                             MetagameFailure failure) {
  Request(route, parameters, kDefaultTimeout, std::move(success), std::move(failure));
}

void MetagameClient::Request(const std::string& route, const Json& parameters, int32_t timeout, MetagameSuccess success,
                             MetagameFailure failure) {
  if (!veskel_) return;
  // Both callbacks below need the failure function: a bad answer and a transport error each end in
  // it. It can be moved only once, so they share it.
  auto shared_failure = std::make_shared<MetagameFailure>(std::move(failure));
  // Replaced, not thrown: a body may carry text from outside that is not UTF-8.
  veskel_->Request(
      route, parameters.dump(-1, ' ', false, Json::error_handler_t::replace), timeout,
      [this, success = std::move(success), shared_failure](const std::string& text) {
        HandleAnswer(text, success, *shared_failure);
      },
      [this, shared_failure](const veskel::VeskelError& error) { HandleError(error, *shared_failure); });
}

void MetagameClient::HandleAnswer(const std::string& text, const MetagameSuccess& success,
                                  const MetagameFailure& failure) const {
  if (!veskel_) return;
  std::optional<Json> answer = ParseBoundedJsonObject(text);
  // Text that does not parse to a JSON object within the bounds ends in failure with an empty
  // code, so the caller still hears back.
  if (!answer) {
    if (failure) failure(kMalformedAnswerMessage, "", Json::object());
    return;
  }
  const auto code_it = answer->find("code");
  const std::string code = code_it != answer->end() && code_it->is_string() ? code_it->get<std::string>() : "";
  // A substring test: "ZET-200" is a success and "ZET-500" is not. A missing or non-string code
  // became "" above and therefore counts as a failure.
  if (code.find("200") != std::string::npos || code.find("201") != std::string::npos) {
    if (!success) return;
    const auto payload = answer->find("payload");
    // A missing payload gives the callback an empty object, while a payload of another type gives
    // it a null Json.
    if (payload == answer->end()) {
      success(Json::object());
    } else {
      success(payload->is_object() ? *payload : Json());
    }
    return;
  }
  if (!failure) return;
  const auto msg = answer->find("msg");
  failure(msg != answer->end() && msg->is_string() ? msg->get<std::string>() : "", code, *answer);
}

void MetagameClient::HandleError(const veskel::VeskelError& error, const MetagameFailure& failure) const {
  if (!veskel_ || !failure) return;
  Json data = Json::object();
  // Metadata with an entry k = v becomes {"payload":{"k":"v"}}; without metadata, data stays {}.
  if (error.Metadata) {
    Json payload = Json::object();
    for (const auto& [key, value] : *error.Metadata) payload[key] = value;
    data["payload"] = std::move(payload);
  }
  failure(error.Msg, error.Code, data);
}

bool MetagameClient::IsConnected() const { return veskel_ && veskel_->State() == VeskelClientState::Connected; }

void MetagameClient::Connect() {
  // The first try plus the retries: with 2 retries the counter starts at 3. Attempt lowers it
  // before connecting, so failures see 2, 1 and 0, and only the third is reported.
  remaining_attempts_ = connection_retries_ + 1;
  Attempt(Phase::kConnect);
}

void MetagameClient::Reconnect() {
  remaining_attempts_ = connection_retries_ + 1;
  Attempt(Phase::kReconnect);
}

void MetagameClient::Attempt(Phase phase) {
  if (!veskel_) return;
  --remaining_attempts_;
  // A connect attempt replaces only its own listener: one during a reconnect
  // phase leaves the reconnect listener in place. A reconnect drops both.
  if (phase == Phase::kConnect) {
    connect_listener_.Reset();
  } else {
    UnsubscribeListeners();
  }
  Subscription& listener = phase == Phase::kConnect ? connect_listener_ : reconnect_listener_;
  // Subscribed before Connect is called, so that a state change raised during that call is not
  // missed.
  listener = veskel_->NetWorkStateChangedEvent().Subscribe(
      [this, phase](VeskelNetWorkState state, const NetworkError& error) { OnNetworkState(phase, state, error); });
  veskel_->Connect(host_, port_, std::string());
}

void MetagameClient::ConnectNetworkStateChangedEvent(VeskelNetWorkState state, const NetworkError& error) {
  // Handles a state change exactly as if the connect listener had received it.
  OnNetworkState(Phase::kConnect, state, error);
}

void MetagameClient::OnNetworkState(Phase phase, VeskelNetWorkState state, const NetworkError& error) {
  Subscription& listener = phase == Phase::kConnect ? connect_listener_ : reconnect_listener_;
  // Held for the call: a notification may replace the handler.
  const std::shared_ptr<IMetagameClientHandler> handler = handler_;
  // A Disconnected or Kicked event counts only while the library is in one of these two states. In
  // another state it is ignored and the listener stays subscribed.
  const bool closing = veskel_ && (veskel_->State() == VeskelClientState::Inited ||
                                   veskel_->State() == VeskelClientState::Disconnecting);
  switch (state) {
    case VeskelNetWorkState::FailToConnect:
      listener.Reset();
      // While attempts remain, the next one starts in the same phase and the handler hears
      // nothing; it gets only the last error.
      if (remaining_attempts_ > 0) {
        Attempt(phase);
      } else if (handler) {
        handler->OnFailedToConnect(*this, error);
      }
      break;
    case VeskelNetWorkState::Connected:
      // The listener is kept after a successful connection, because the later Disconnected or
      // Kicked event arrives through it.
      if (!handler) break;
      if (phase == Phase::kConnect) {
        handler->OnConnected(*this);
      } else {
        handler->OnReconnected(*this);
      }
      break;
    case VeskelNetWorkState::Disconnected:
      if (!closing) break;
      listener.Reset();
      if (handler) handler->OnDisconnected(*this, error);
      break;
    case VeskelNetWorkState::Kicked:
      if (!closing) break;
      listener.Reset();
      if (handler) handler->OnKicked(*this);
      break;
    default:
      break;
  }
}

void MetagameClient::UnsubscribeListeners() {
  connect_listener_.Reset();
  reconnect_listener_.Reset();
}

void MetagameClient::HealthCheck(HealthCheckSuccess success, HealthCheckFailure failure) {
  // An ordinary request with its own route and time-out. The wrappers drop the payload and the
  // data, which health-check callbacks do not take, and they test for empty functions because the
  // wrappers themselves are never empty.
  Request(
      kHealthCheckRoute, Json::object(), kHealthCheckTimeout,
      [success = std::move(success)](const Json&) {
        if (success) success();
      },
      [failure = std::move(failure)](const std::string& message, const std::string& code, const Json&) {
        if (failure) failure(message, code);
      });
}

void MetagameClient::Subscribe(const std::string& route, PushCallback callback) {
  if (!veskel_) return;
  veskel_->OnRoute(route, [callback = std::move(callback)](const std::string& text) {
    // Calling an empty std::function would throw, so a push for an empty callback is dropped
    // before it is parsed.
    if (!callback) return;
    if (std::optional<Json> body = ParseBoundedJsonObject(text)) callback(*body);
  });
}

void MetagameClient::Unsubscribe(const std::string& route) {
  if (veskel_) veskel_->OffRoute(route);
}

void MetagameClient::Disconnect() {
  // The listeners go first, so the state change caused by closing finds nobody to tell.
  // ForceDisconnect skips this step, and the handler hears of the close.
  UnsubscribeListeners();
  if (veskel_) veskel_->Disconnect();
}

void MetagameClient::ForceDisconnect() {
  if (veskel_) veskel_->Disconnect();
}

bool MetagameClient::TryDisconnect() {
  if (!IsConnected()) return false;
  ForceDisconnect();
  return true;
}

void MetagameClient::Dispose() {
  // Replaced first, so that notifications raised during the shutdown reach a handler that does
  // nothing.
  handler_ = std::make_shared<NullMetagameClientHandler>();
  Disconnect();
  remaining_attempts_ = 0;
  if (!veskel_) return;
  veskel_->ClearAllCallbacks();
  veskel_->Dispose();
  // Dispose may be called from a callback that runs inside veskel_->Poll(). Destroying the library
  // then would free an object whose method is still on the stack, so it is parked in retired_
  // until that call returns. Either way veskel_ is null afterwards.
  if (polling_) {
    retired_ = std::move(veskel_);
  } else {
    veskel_.reset();
  }
}

void MetagameClient::Poll() {
  // A nested Poll from a callback is refused. It would clear polling_ and release retired_ while
  // the outer call is still inside the library.
  if (!veskel_ || polling_) return;
  polling_ = true;
  veskel_->Poll();
  polling_ = false;
  // The library's Poll has returned, so an instance parked by Dispose can now be destroyed;
  // otherwise this does nothing.
  retired_.reset();
}

}  // namespace core
