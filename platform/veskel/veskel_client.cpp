/*
 * Implements the client end of the session protocol as a state machine that advances when the
 * owner calls Poll or PollFor. Connect takes the state from Inited to Connecting, an accepting
 * acknowledgement makes it Connected, and Close returns it to Inited from anywhere. Network
 * handlers and timers do not call the user's callbacks directly: they queue deliveries, which Poll
 * runs last, after network work and timer checks. Each Close advances attempt_, so connection
 * steps begun earlier see that they are stale and stop. No lock is taken here, so calls belong on
 * the thread that polls.
 */
#include "platform/veskel/veskel_client.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/veskel/connection.h"
#include "platform/veskel/frame_codec.h"

namespace veskel {
namespace {

// Defaults for options left at zero or below.
constexpr int32_t kDefaultConnectionTimeoutS = 10;
constexpr int32_t kDefaultRequestTimeoutS = 10;
// The connection counts as lost when nothing arrived for this many heartbeat intervals.
constexpr int64_t kHeartbeatMissIntervals = 2;

// The steady clock is not moved by changes to the system time, so deadlines and heartbeat gaps
// stay correct across them.
int64_t SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool IsIpLiteral(const std::string& host) {
  asio::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

// Loads the root certificate; gives the reason when it cannot.
std::string ConfigureTls(asio::ssl::context& ctx, const VeskelClientOptions& options) {
  // Certificate text takes precedence over a path when both are set. With neither, an error is
  // returned, so system roots are not used as a fallback.
  SSL_CTX_set_min_proto_version(ctx.native_handle(), TLS1_2_VERSION);
  asio::error_code ec;
  if (!options.root_certificate_pem.empty()) {
    ctx.add_certificate_authority(asio::buffer(options.root_certificate_pem), ec);
  } else if (!options.root_certificate_path.empty()) {
    ctx.load_verify_file(options.root_certificate_path, ec);
  } else {
    return "no root certificate configured";
  }
  if (ec) return "root certificate: " + ec.message();
  ctx.set_verify_mode(asio::ssl::verify_peer);
  return {};
}

// The handshake error, with the certificate check that failed when it was one
// (another name or address, expired, self-signed, unknown issuer), so an
// operator can tell the refusals apart.
std::string HandshakeFailure(const asio::error_code& ec, SSL* ssl) {
  // Plain connections pass a null session and get the bare error text. X509_V_OK means the
  // handshake failed for a reason other than the certificate check.
  const long verify = ssl ? SSL_get_verify_result(ssl) : X509_V_OK;
  if (verify == X509_V_OK) return ec.message();
  return ec.message() + ": " + X509_verify_cert_error_string(verify);
}

// Makes the TLS session check the certificate's name against `host` and send it as the server name.
bool BindHostName(SSL* ssl, const std::string& host) {
  // An address is checked against the certificate's IP entries and sent without a server name,
  // since that TLS extension carries DNS names only.
  if (IsIpLiteral(host)) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  // A wildcard must fill a whole label: a certificate for "*.x.org" can match, one for "w*.x.org"
  // cannot.
  SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
}

}  // namespace

VeskelClient::VeskelClient(VeskelClientOptions options)
    : options_(std::move(options)), work_(asio::make_work_guard(io_)), resolver_(io_) {
  if (options_.use_tls) {
    tls_.emplace(asio::ssl::context::tls_client);
    // A bad certificate does not throw here; the text is kept and each Connect reports it as
    // FailToConnect.
    tls_error_ = ConfigureTls(*tls_, options_);
  }
}

VeskelClient::~VeskelClient() { Dispose(); }

// Deadlines and heartbeat times are all taken from this clock, so a clock set in the options
// controls time-outs without real waiting.
int64_t VeskelClient::Now() const { return options_.clock_ms ? options_.clock_ms() : SteadyNowMs(); }

void VeskelClient::Later(std::function<void()> delivery) { deliveries_.push_back(std::move(delivery)); }

// Queues the error instead of calling back at once, so a Request that fails immediately still
// returns before its error action runs. Without an error action the failure is silent.
void VeskelClient::FailLater(ErrorAction error_action, VeskelError error) {
  if (!error_action) return;
  Later([error_action = std::move(error_action), error = std::move(error)] { error_action(error); });
}

void VeskelClient::RaiseLater(VeskelNetWorkState state, NetworkError error) {
  Later([this, state, error = std::move(error)] { OnNetworkEvent(state, error); });
}

void VeskelClient::Connect(const std::string& host, int32_t port, const std::map<std::string, std::string>& opts) {
  // Created explicitly as an object so that an empty map gives "{}"; a default json value would
  // give "null".
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : opts) object[key] = value;
  Connect(host, port, object.dump());
}

void VeskelClient::Connect(const std::string& host, int32_t port, const std::string& handshake_opts) {
  // A call while connecting or connected is ignored; Disconnect has to come first.
  if (disposed_ || state_ != VeskelClientState::Inited) return;
  const uint64_t attempt = ++attempt_;
  state_ = VeskelClientState::Connecting;
  const int32_t timeout_s =
      options_.connection_timeout_s > 0 ? options_.connection_timeout_s : kDefaultConnectionTimeoutS;
  // One deadline covers name resolution, TCP connect, TLS and the acknowledgement together. With a
  // time-out of 0 the default of 10 s applies, so a start at 5000 ms must be finished before 15000
  // ms.
  connect_deadline_ms_ = Now() + int64_t{timeout_s} * 1000;
  // Queued before the checks below, so listeners see Connecting ahead of FailToConnect even when
  // the attempt fails at once.
  RaiseLater(VeskelNetWorkState::Connecting, {});

  if (!tls_error_.empty()) return Close(VeskelNetWorkState::FailToConnect, {kNetTlsConfig, tls_error_});
  if (port <= 0 || port > 65535) {
    return Close(VeskelNetWorkState::FailToConnect, {kNetConnectFailed, "port out of range"});
  }
  connection_ = std::make_shared<Connection>(io_, tls_ ? &*tls_ : nullptr, options_.max_frame_body_bytes);
  // Has to happen before the TLS handshake, which is when the certificate is compared with the
  // name.
  if (tls_ && !BindHostName(connection_->NativeTls(), host)) {
    return Close(VeskelNetWorkState::FailToConnect, {kNetTlsConfig, "host name not usable for verification"});
  }
  // The handshake frame is handed over before the transport is up, which makes it the first frame
  // on the connection; awaiting_ack_ then makes OnFrame insist on an acknowledgement as the first
  // reply.
  connection_->Send([&](std::string& out) { AppendHandshake(out, handshake_opts); });
  awaiting_ack_ = true;
  resolver_.async_resolve(host, std::to_string(port), asio::ip::tcp::resolver::numeric_service,
                          [this, attempt](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
                            // Cancelling the resolver cannot recall a completion that is already
                            // queued, so a result from an attempt that was closed is recognised by
                            // its number.
                            if (attempt != attempt_) return;
                            if (ec) return Close(VeskelNetWorkState::FailToConnect, {kNetResolveFailed, ec.message()});
                            StartTransport(attempt, results);
                          });
}

void VeskelClient::StartTransport(uint64_t attempt, const asio::ip::tcp::resolver::results_type& endpoints) {
  // Held weakly so that this handler does not prolong the connection's life after Close has
  // released it.
  std::weak_ptr<Connection> weak = connection_;
  asio::async_connect(
      connection_->Socket(), endpoints,
      [this, attempt, weak](const asio::error_code& ec, const asio::ip::tcp::endpoint&) {
        auto connection = weak.lock();
        if (attempt != attempt_ || !connection) return;
        if (ec) return Close(VeskelNetWorkState::FailToConnect, {kNetConnectFailed, ec.message()});
        asio::error_code ignored;
        connection->Socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        connection->Handshake(asio::ssl::stream_base::client, [this, attempt](const asio::error_code& tls_ec) {
          // Close advances attempt_ whenever it resets connection_, so a matching number also
          // means connection_ is still the one this handshake ran on.
          if (attempt != attempt_) return;
          if (tls_ec) {
            return Close(VeskelNetWorkState::FailToConnect,
                         {kNetTlsFailed, HandshakeFailure(tls_ec, connection_ ? connection_->NativeTls() : nullptr)});
          }
          connection_->Start([this](Frame& frame) { OnFrame(frame); },
                             [this](const char* code, const std::string& description) {
                               // The same transport failure is reported by phase: before the
                               // acknowledgement the attempt failed, after it an established
                               // session was lost.
                               Close(state_ == VeskelClientState::Connecting ? VeskelNetWorkState::FailToConnect
                                                                             : VeskelNetWorkState::Disconnected,
                                     {code, description});
                             });
        });
      });
}

// Handles one frame from the server. Until the acknowledgement has been accepted nothing else is
// allowed. Afterwards a case that returns has dealt with its frame, and a break leads to the
// protocol error at the end, which closes the connection.
void VeskelClient::OnFrame(Frame& frame) {
  using format::FrameType;
  // Any frame counts as a sign of life, not only heartbeats, so a busy connection does not run
  // into the silence limit in CheckTimers.
  last_received_ms_ = Now();
  if (awaiting_ack_) {
    if (frame.type != FrameType::kHandshakeAck) {
      return Close(VeskelNetWorkState::FailToConnect, {kNetProtocolError, "expected the handshake acknowledgement"});
    }
    return OnAck(frame);
  }
  switch (frame.type) {
    case FrameType::kHeartbeat:
      if (!frame.body.empty()) break;
      // Time from the latest heartbeat sent to this echo: sent at 12000 and echoed at 12045 gives
      // 45 ms. A clock that stepped back gives 0 instead of a negative value.
      quality_ms_ = static_cast<int32_t>(std::max<int64_t>(last_received_ms_ - last_heartbeat_sent_ms_, 0));
      return;
    case FrameType::kResponse:
      if (auto r = DecodeResponse(frame.body)) {
        Later([this, rid = r->request_id, answer = std::move(r->answer)] { OnRequestResponse(rid, answer); });
        return;
      }
      break;
    case FrameType::kError:
      if (auto e = DecodeError(frame.body)) {
        Later([this, rid = e->request_id, error = std::move(e->error)] { OnRequestError(rid, error); });
        return;
      }
      break;
    case FrameType::kPush:
      if (auto p = DecodeRouted(frame.body)) {
        Later([this, route = std::move(p->route), body = std::move(p->body)] { OnUserDefinedPush(route, body); });
        return;
      }
      break;
    case FrameType::kKick:
      return Close(VeskelNetWorkState::Kicked, {kNetKicked, frame.body});
    default:
      break;
  }
  Close(VeskelNetWorkState::Disconnected, {kNetProtocolError, "unexpected or malformed frame from the server"});
}

void VeskelClient::OnAck(const Frame& frame) {
  const auto ack = DecodeHandshakeAck(frame.body);
  if (!ack) return Close(VeskelNetWorkState::FailToConnect, {kNetProtocolError, "malformed acknowledgement"});
  if (ack->status != format::AckStatus::kAccepted) {
    return Close(VeskelNetWorkState::FailToConnect, {kNetHandshakeRefused, ack->reason});
  }
  awaiting_ack_ = false;
  state_ = VeskelClientState::Connected;
  // An interval of 0 from the server turns off both sending heartbeats and the silence check.
  heartbeat_interval_ms_ = ack->heartbeat_interval_ms;
  // Heartbeats are timed from the acknowledgement: received at 20000 with an interval of 5000, the
  // first is due at 25000.
  last_heartbeat_sent_ms_ = last_received_ms_;
  RaiseLater(VeskelNetWorkState::Connected, {});
}

// The one way back to Inited, for failures, kicks and local disconnects alike. The state is reset
// before the event is delivered, so a listener may call Connect from its callback. Pending
// requests are left alone: unless an answer is already queued, they end with the time-out error at
// their own deadline.
void VeskelClient::Close(VeskelNetWorkState event, NetworkError error) {
  ++attempt_;
  resolver_.cancel();
  if (connection_) {
    connection_->Close();
    connection_.reset();
  }
  awaiting_ack_ = false;
  heartbeat_interval_ms_ = 0;
  state_ = VeskelClientState::Inited;
  RaiseLater(event, std::move(error));
}

void VeskelClient::Request(const std::string& route, TextAction action, ErrorAction error_action) {
  Request(route, std::string(), 0, std::move(action), std::move(error_action));
}

void VeskelClient::Request(const std::string& route, const std::string& msg, TextAction action,
                           ErrorAction error_action) {
  Request(route, msg, 0, std::move(action), std::move(error_action));
}

// Refusals are queued as errors, except after Dispose, when the call does nothing. An accepted
// request is stored in pending_ under its id and in deadlines_ by time, and ends through
// TakePending with whichever of answer, error or time-out is delivered first.
void VeskelClient::Request(const std::string& route, const std::string& msg, int32_t timeout_s, TextAction action,
                           ErrorAction error_action) {
  if (disposed_) return;
  if (state_ != VeskelClientState::Connected) {
    return FailLater(std::move(error_action), {kErrorNotConnected, "not connected", std::nullopt});
  }
  if (!IsValidRoute(route)) {
    return FailLater(std::move(error_action), {kErrorBadRoute, "route must have 1 to 255 bytes", std::nullopt});
  }
  if (format::kRequestFixedBytes + route.size() + msg.size() > options_.max_frame_body_bytes) {
    return FailLater(std::move(error_action), {kErrorTooLarge, "message over the frame limit", std::nullopt});
  }
  uint32_t rid = next_request_id_++;
  // Id 0 is skipped when the counter wraps round.
  if (rid == 0) rid = next_request_id_++;
  if (timeout_s <= 0) {
    timeout_s = options_.default_request_timeout_s > 0 ? options_.default_request_timeout_s : kDefaultRequestTimeoutS;
  }
  // Widened before multiplying: in 32 bits any time-out above 2147483 s would overflow.
  const int64_t deadline = Now() + int64_t{timeout_s} * 1000;
  pending_[rid] = Pending{std::move(action), std::move(error_action), deadline};
  // This pair must equal the deadline stored in pending_, because TakePending removes the entry by
  // value.
  deadlines_.emplace(deadline, rid);
  connection_->Send([&](std::string& out) { AppendRequest(out, rid, route, msg); });
}

// Drops the message without a report when it cannot be sent; there is no error action to tell.
void VeskelClient::Notify(const std::string& route, const std::string& msg) {
  if (disposed_ || state_ != VeskelClientState::Connected || !IsValidRoute(route) ||
      format::kRouteFixedBytes + route.size() + msg.size() > options_.max_frame_body_bytes) {
    return;
  }
  connection_->Send([&](std::string& out) { AppendNotify(out, route, msg); });
}

// The time-out is ignored because a notify expects no answer.
void VeskelClient::Notify(const std::string& route, int32_t /*timeout_s*/, const std::string& msg) {
  Notify(route, msg);
}

void VeskelClient::OnRoute(const std::string& route, PushAction action) {
  if (disposed_) return;
  routes_[route] = std::move(action);
}

void VeskelClient::OffRoute(const std::string& route) { routes_.erase(route); }

void VeskelClient::Disconnect() {
  // Also cancels an attempt in progress, which then ends with Disconnected and not FailToConnect.
  if (disposed_ || state_ == VeskelClientState::Inited) return;
  Close(VeskelNetWorkState::Disconnected, {kNetLocalDisconnect, "closed by the client"});
}

// Removes the request from both containers before its callback runs. A second outcome for the same
// id, such as an answer after the time-out, finds nothing and is ignored.
std::optional<VeskelClient::Pending> VeskelClient::TakePending(uint32_t request_id) {
  auto it = pending_.find(request_id);
  if (it == pending_.end()) return std::nullopt;
  Pending pending = std::move(it->second);
  pending_.erase(it);
  deadlines_.erase({pending.deadline_ms, request_id});
  return pending;
}

void VeskelClient::OnRequestResponse(uint32_t request_id, const std::string& data) {
  if (auto pending = TakePending(request_id); pending && pending->action) pending->action(data);
}

void VeskelClient::OnRequestError(uint32_t request_id, const VeskelError& error) {
  if (auto pending = TakePending(request_id); pending && pending->error_action) pending->error_action(error);
}

void VeskelClient::OnNetworkEvent(VeskelNetWorkState state, const NetworkError& error) {
  network_state_changed_.Raise(state, error);
}

void VeskelClient::OnUserDefinedPush(const std::string& route, const std::string& serialized_body) {
  auto it = routes_.find(route);
  // Pushes on a route without a handler, or with an empty one, are discarded.
  if (it == routes_.end() || !it->second) return;
  // A copy: the handler may replace or remove itself.
  PushAction action = it->second;
  action(serialized_body);
}

// Forgets pending requests without calling them and leaves the connection up; answers that still
// arrive find no entry. The new clear_count_ stops a delivery round that is running, whose queue
// was already moved out of deliveries_.
void VeskelClient::ClearAllCallbacks() {
  ++clear_count_;
  pending_.clear();
  deadlines_.clear();
  routes_.clear();
  network_state_changed_.Clear();
  deliveries_.clear();
}

void VeskelClient::Dispose() {
  if (disposed_) return;
  ClearAllCallbacks();
  // Close queues a Closed event that refers to this object, so the queue is emptied once more
  // afterwards. Listeners were removed above and do not see that event.
  Close(VeskelNetWorkState::Closed, {});
  deliveries_.clear();
  disposed_ = true;
  work_.reset();
}

void VeskelClient::CheckTimers(int64_t now_ms) {
  if (state_ == VeskelClientState::Connecting && now_ms >= connect_deadline_ms_) {
    Close(VeskelNetWorkState::FailToConnect, {kNetConnectTimeout, "no acknowledgement in time"});
  }
  if (state_ == VeskelClientState::Connected && heartbeat_interval_ms_ > 0) {
    const int64_t interval = heartbeat_interval_ms_;
    // With an interval of 5000 ms a heartbeat goes out once 5000 ms have passed since the last
    // one, and the connection is given up after 10000 ms without any frame.
    if (now_ms - last_received_ms_ >= kHeartbeatMissIntervals * interval) {
      Close(VeskelNetWorkState::Disconnected, {kNetHeartbeatTimeout, "no word from the server"});
    } else if (now_ms - last_heartbeat_sent_ms_ >= interval) {
      last_heartbeat_sent_ms_ = now_ms;
      connection_->Send([](std::string& out) { AppendHeartbeat(out); });
    }
  }
  // deadlines_ is ordered by time, so the loop stops at the first entry still in the future.
  while (!deadlines_.empty() && deadlines_.begin()->first <= now_ms) {
    const uint32_t rid = deadlines_.begin()->second;
    // Queued behind answers read earlier in the same Poll: such an answer is delivered first and
    // takes the request, and this time-out then finds nothing.
    Later([this, rid] { OnRequestError(rid, {kErrorTimeout, "no answer in time", std::nullopt}); });
    // The delivery finds it by id; the deadline entry is consumed now so it fires once.
    auto it = pending_.find(rid);
    deadlines_.erase(deadlines_.begin());
    // Marks the entry as gone from deadlines_, so the later erase in TakePending matches nothing.
    if (it != pending_.end()) it->second.deadline_ms = INT64_MIN;
  }
}

void VeskelClient::DeliverAll() {
  // This round delivers what is queued now; what its callbacks queue waits for the next Poll.
  std::deque<std::function<void()>> round;
  round.swap(deliveries_);
  const uint64_t clears = clear_count_;
  for (auto& delivery : round) {
    // A callback may have called ClearAllCallbacks or Dispose; the rest of this round was queued
    // before that and must not run.
    if (clear_count_ != clears) return;
    delivery();
  }
}

void VeskelClient::Poll() {
  // A callback that calls Poll returns here at once, so delivery rounds do not nest.
  if (polling_ || disposed_) return;
  polling_ = true;
  // Network work comes before the timers, so frames that are ready now refresh last_received_ms_
  // before silence is judged, which matters after a long gap between polls.
  io_.poll();
  CheckTimers(Now());
  DeliverAll();
  polling_ = false;
}

void VeskelClient::PollFor(std::chrono::milliseconds max_wait) {
  if (disposed_) return;
  // Sleeps until one handler has run or max_wait is over. The wait does not look at client
  // deadlines, so a time-out that falls due meanwhile is noticed in the Poll that follows.
  io_.run_one_for(max_wait);
  Poll();
}

}  // namespace veskel
