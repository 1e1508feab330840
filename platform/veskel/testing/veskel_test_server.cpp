/*
 * Runs the server end of the session protocol on one asio io_context, driven either by Poll and
 * PollFor on the caller's thread or by the thread that Start creates. Accept puts each connection
 * into sessions_, OnFrame routes its frames by type, and a session counts as open once OnHandshake
 * has queued the accepting acknowledgement. Commands such as Push and Kick are posted to the
 * io_context, so sessions_ is touched by one thread at a time and needs no lock. Handlers and
 * recorded messages are shared with callers under mutex_, while switches and counters are atomics.
 * Delayed work holds session ids, not pointers, and looks the session up again when it runs.
 */
#include "platform/veskel/testing/veskel_test_server.h"

#include <openssl/ssl.h>

#include <cassert>
#include <stdexcept>

#include "platform/veskel/connection.h"
#include "platform/veskel/frame_codec.h"

namespace veskel_testing {
namespace {

using veskel::Connection;
using veskel::Frame;
using veskel::format::AckStatus;
using veskel::format::FrameType;

}  // namespace

Reply Reply::Answer(const std::string& code, const std::string& msg, nlohmann::ordered_json payload) {
  nlohmann::ordered_json envelope = {{"code", code}, {"msg", msg}, {"payload", std::move(payload)}};
  return Raw(envelope.dump());
}

Reply Reply::Raw(std::string text) {
  Reply reply;
  reply.kind = Kind::kAnswer;
  reply.answer = std::move(text);
  return reply;
}

Reply Reply::Error(std::string code, std::string msg, std::optional<std::map<std::string, std::string>> metadata) {
  Reply reply;
  reply.kind = Kind::kError;
  reply.error = {std::move(code), std::move(msg), std::move(metadata)};
  return reply;
}

// A default Reply has kind kNone, which OnRequest takes as the sign to send nothing.
Reply Reply::None() { return Reply{}; }

VeskelTestServer::VeskelTestServer(VeskelTestServerOptions options)
    : options_(std::move(options)), work_(asio::make_work_guard(io_)), acceptor_(io_) {
  if (options_.use_tls) {
    // tls_ stays empty without TLS, and Accept then passes a null context to its connections.
    tls_.emplace(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    asio::error_code ec;
    tls_->use_certificate_chain(asio::buffer(options_.certificate_chain_pem), ec);
    if (!ec) tls_->use_private_key(asio::buffer(options_.private_key_pem), asio::ssl::context::pem, ec);
    if (ec) throw std::runtime_error("test server TLS set-up: " + ec.message());
  }
  const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), options_.port);
  acceptor_.open(endpoint.protocol());
  // The option has to be set before bind to have an effect; it lets a restarted server take a
  // fixed port again while old connections linger in TIME_WAIT.
  acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen();
  // Read back from the socket because with port 0 the system picks the number during bind.
  port_ = acceptor_.local_endpoint().port();
  Accept();
}

VeskelTestServer::~VeskelTestServer() {
  // The thread must be joined first: from here on the destructor touches acceptor_ and sessions_
  // itself.
  Stop();
  asio::error_code ignored;
  acceptor_.close(ignored);
  for (auto& [id, session] : sessions_) session.connection->Close();
  sessions_.clear();
}

void VeskelTestServer::Handle(const std::string& route, RouteHandler handler) {
  std::lock_guard lock(mutex_);
  handlers_[route] = std::move(handler);
}

void VeskelTestServer::HandleWith(const std::string& route, const std::string& code, nlohmann::ordered_json payload) {
  // The payload is copied for each answer, so the handler can serve the route any number of times.
  Handle(route,
         [code, payload = std::move(payload)](const ServerMessage&) { return Reply::Answer(code, "", payload); });
}

void VeskelTestServer::HandleOthers(RouteHandler handler) {
  std::lock_guard lock(mutex_);
  others_ = std::move(handler);
}

std::vector<ServerMessage> VeskelTestServer::Notifies() const {
  std::lock_guard lock(mutex_);
  return notifies_;
}

std::string VeskelTestServer::LastHandshakeOptions() const {
  std::lock_guard lock(mutex_);
  return last_handshake_options_;
}

void VeskelTestServer::SetRefuseConnections(bool refuse) { refuse_ = refuse; }
// Read when an answer is scheduled, so a change leaves answers that are already waiting at their
// old delay.
void VeskelTestServer::SetAnswerDelay(std::chrono::milliseconds delay) { answer_delay_ms_ = delay.count(); }
void VeskelTestServer::SetAckDelay(std::chrono::milliseconds delay) { ack_delay_ms_ = delay.count(); }
void VeskelTestServer::SetEchoHeartbeats(bool echo) { echo_heartbeats_ = echo; }

template <typename F>
void VeskelTestServer::ForEachOpen(F&& f) {
  // The ids are collected first because f may erase the session it is given, as Kick does through
  // Finish, which would invalidate an iterator over sessions_.
  std::vector<uint64_t> ids;
  for (const auto& [id, session] : sessions_) {
    if (session.open) ids.push_back(id);
  }
  for (uint64_t id : ids) f(id, *sessions_.at(id).connection);
}

void VeskelTestServer::Push(const std::string& route, const std::string& body) {
  asio::post(io_, [this, route, body] {
    ForEachOpen(
        [&](uint64_t, Connection& c) { c.Send([&](std::string& out) { veskel::AppendPush(out, route, body); }); });
  });
}

void VeskelTestServer::PushTo(uint64_t session, const std::string& route, const std::string& body) {
  asio::post(io_, [this, session, route, body] {
    ForEachOpen([&](uint64_t id, Connection& c) {
      if (id == session) c.Send([&](std::string& out) { veskel::AppendPush(out, route, body); });
    });
  });
}

void VeskelTestServer::Kick(const std::string& reason) {
  asio::post(io_, [this, reason] {
    ForEachOpen([&](uint64_t id, Connection& c) {
      c.Send([&](std::string& out) { veskel::AppendKick(out, reason); });
      Finish(id);
    });
  });
}

void VeskelTestServer::DropAll() {
  asio::post(io_, [this] {
    // Unlike ForEachOpen this takes in sessions still in their handshake. The ids are copied
    // because Drop erases from sessions_.
    std::vector<uint64_t> ids;
    for (const auto& [id, session] : sessions_) ids.push_back(id);
    for (uint64_t id : ids) Drop(id);
  });
}

void VeskelTestServer::SendRaw(std::string bytes) {
  asio::post(io_, [this, bytes = std::move(bytes)] {
    ForEachOpen([&](uint64_t, Connection& c) { c.Send([&](std::string& out) { out.append(bytes); }); });
  });
}

void VeskelTestServer::Poll() {
  // Polling while the server thread runs would put two threads on sessions_, which has no lock.
  assert(!thread_.joinable());
  io_.poll();
}

void VeskelTestServer::PollFor(std::chrono::milliseconds max_wait) {
  assert(!thread_.joinable());
  // Waits for at most one handler; the poll after it runs whatever else is ready without waiting.
  io_.run_one_for(max_wait);
  io_.poll();
}

void VeskelTestServer::Start() {
  if (thread_.joinable()) return;
  // run() does not return when the server is idle, because work_ counts as outstanding work; it
  // ends when Stop stops the context.
  thread_ = std::thread([this] { io_.run(); });
}

void VeskelTestServer::Stop() {
  if (!thread_.joinable()) return;
  io_.stop();
  thread_.join();
  // A stopped io_context runs no handlers until it is restarted, so this is what lets Poll or
  // Start be used after Stop.
  io_.restart();
}

void VeskelTestServer::CountOpen() {
  size_t open = 0;
  for (const auto& [id, session] : sessions_) open += session.open ? 1 : 0;
  open_sessions_ = open;
}

// Keeps one accept outstanding: the completion handler registers the new session and calls Accept
// again, also after a failed accept. The handler's copy of the shared pointer keeps the connection
// alive until then.
void VeskelTestServer::Accept() {
  auto connection = std::make_shared<Connection>(io_, tls_ ? &*tls_ : nullptr, options_.max_frame_body_bytes);
  acceptor_.async_accept(connection->Socket(), [this, connection](const asio::error_code& ec) {
    // Closing the acceptor ends the wait with this error; accepting again here would keep the loop
    // going during shutdown.
    if (ec == asio::error::operation_aborted) return;
    if (!ec) {
      // Ids count up from 1 and are not reused, so a late callback for a dropped session finds
      // nothing instead of a newer session.
      const uint64_t id = next_session_++;
      // Registered before the TLS handshake, so DropAll and the destructor can close it at that
      // stage too.
      sessions_[id] = Session{connection, false};
      asio::error_code ignored;
      connection->Socket().set_option(asio::ip::tcp::no_delay(true), ignored);
      connection->Handshake(asio::ssl::stream_base::server, [this, id](const asio::error_code& handshake_error) {
        auto it = sessions_.find(id);
        if (it == sessions_.end()) return;
        if (handshake_error) return Drop(id);
        it->second.connection->Start([this, id](Frame& frame) { OnFrame(id, frame); },
                                     [this, id](const char*, const std::string&) { Drop(id); });
      });
    }
    Accept();
  });
}

void VeskelTestServer::Drop(uint64_t id) {
  auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  it->second.connection->Close();
  sessions_.erase(it);
  CountOpen();
}

// Counterpart of Drop for sessions that were just sent a last frame, a kick or a refusal: it ends
// the connection through Connection::Finish instead of Close. The session leaves the map at once
// in both cases.
void VeskelTestServer::Finish(uint64_t id) {
  auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  it->second.connection->Finish();
  sessions_.erase(it);
  CountOpen();
}

// A delay of zero or less runs the action before After returns. Otherwise the handler holds the
// timer's shared pointer, since destroying the timer would cancel the wait.
void VeskelTestServer::After(std::chrono::milliseconds delay, std::function<void()> action) {
  if (delay.count() <= 0) return action();
  auto timer = std::make_shared<asio::steady_timer>(io_, delay);
  timer->async_wait([timer, action = std::move(action)](const asio::error_code& ec) {
    if (!ec) action();
  });
}

// In the switch, return means the frame was handled and break means it broke the protocol, which
// drops the session. Heartbeats, requests and notifies before the acknowledgement count as breaks,
// as does a heartbeat with a body.
void VeskelTestServer::OnFrame(uint64_t id, Frame& frame) {
  auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  Connection& connection = *it->second.connection;
  switch (frame.type) {
    case FrameType::kHandshake:
      return OnHandshake(id, frame);
    case FrameType::kHeartbeat:
      if (!it->second.open || !frame.body.empty()) break;
      if (echo_heartbeats_) connection.Send([](std::string& out) { veskel::AppendHeartbeat(out); });
      return;
    case FrameType::kRequest:
      if (!it->second.open) break;
      return OnRequest(id, frame);
    case FrameType::kNotify:
      if (!it->second.open) break;
      if (auto notify = veskel::DecodeRouted(frame.body)) {
        std::lock_guard lock(mutex_);
        notifies_.push_back({id, std::move(notify->route), std::move(notify->body)});
        return;
      }
      break;
    default:
      break;
  }
  Drop(id);
}

void VeskelTestServer::OnHandshake(uint64_t id, const Frame& frame) {
  auto handshake = veskel::DecodeHandshake(frame.body);
  // A handshake on a session that is already open is a protocol error, like one that does not
  // decode.
  if (!handshake || sessions_.at(id).open) return Drop(id);
  ++handshakes_;
  {
    std::lock_guard lock(mutex_);
    last_handshake_options_ = handshake->options;
  }
  Connection& connection = *sessions_.at(id).connection;
  // The version check comes first, so a client with a wrong version gets that reason even while
  // refuse_ is set.
  const char* refusal = handshake->version != veskel::format::kProtocolVersion ? "unsupported protocol version"
                        : refuse_                                              ? "server refused the connection"
                                                                               : nullptr;
  if (refusal) {
    connection.Send([&](std::string& out) { veskel::AppendHandshakeAck(out, AckStatus::kRefused, 0, refusal); });
    return Finish(id);
  }
  After(std::chrono::milliseconds(ack_delay_ms_.load()), [this, id] {
    // The session may have gone during the delay, so it is looked up again.
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    it->second.connection->Send([&](std::string& out) {
      veskel::AppendHandshakeAck(out, AckStatus::kAccepted, options_.heartbeat_interval_ms, "");
    });
    // Set after the acknowledgement is queued: pushes skip sessions that are not open, so none can
    // get ahead of it.
    it->second.open = true;
    CountOpen();
  });
}

void VeskelTestServer::OnRequest(uint64_t id, const Frame& frame) {
  auto request = veskel::DecodeRequest(frame.body);
  if (!request) return Drop(id);
  // Counts every request that decodes, including those answered with an error or not at all.
  ++requests_;
  // The handler is copied under the lock and called after its release, so it may itself call
  // Handle or Notifies; mutex_ is not recursive.
  RouteHandler handler;
  {
    std::lock_guard lock(mutex_);
    if (auto it = handlers_.find(request->route); it != handlers_.end()) {
      handler = it->second;
    } else {
      handler = others_;
    }
  }
  Reply reply = handler ? handler(ServerMessage{id, request->route, request->message})
                        : Reply::Error("VSK-NO-ROUTE", "no handler for " + request->route);
  if (reply.kind == Reply::Kind::kNone) return;
  // With a delay of 200 ms, a request handled at 1000 ms is answered at about 1200 ms under its
  // own request id, or not at all if its session has gone by then.
  After(std::chrono::milliseconds(answer_delay_ms_.load()),
        [this, id, rid = request->request_id, reply = std::move(reply)] {
          auto it = sessions_.find(id);
          if (it == sessions_.end()) return;
          it->second.connection->Send([&](std::string& out) {
            if (reply.kind == Reply::Kind::kError) {
              veskel::AppendError(out, rid, reply.error);
            } else {
              veskel::AppendResponse(out, rid, reply.answer);
            }
          });
        });
}

}  // namespace veskel_testing
