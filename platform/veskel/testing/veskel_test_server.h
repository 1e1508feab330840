#pragma once

// VeskelTestServer is a backend of the session protocol for tests, tools and
// local runs. It listens on a free loopback port, answers routes from
// handlers the test registers, records one-way messages, pushes on demand and
// injects faults through named switches (refuse, delay, drop, kick, raw
// bytes, silence). It runs polled from the test's loop (Poll) or on a thread
// of its own (Start). Every public method is safe from any thread; commands
// take effect in the server's next Poll or on its thread, and route handlers
// run there.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/veskel/asio.h"
#include "platform/veskel/veskel_format.h"
#include "platform/veskel/veskel_types.h"

namespace veskel {
class Connection;
struct Frame;
}  // namespace veskel

namespace veskel_testing {

// What a route handler answers.
struct Reply {
  enum class Kind { kAnswer, kError, kNone };

  // The answer envelope {"code","msg","payload"}.
  static Reply Answer(const std::string& code, const std::string& msg, nlohmann::ordered_json payload);
  // Any answer text, e.g. an envelope missing members or not JSON at all.
  static Reply Raw(std::string text);
  static Reply Error(std::string code, std::string msg,
                     std::optional<std::map<std::string, std::string>> metadata = std::nullopt);
  // Never answered: the client's time-out decides.
  static Reply None();

  Kind kind = Kind::kNone;
  std::string answer;
  veskel::VeskelError error;
};

struct ServerMessage {
  uint64_t session = 0;
  std::string route;
  std::string message;
};

using RouteHandler = std::function<Reply(const ServerMessage& request)>;

struct VeskelTestServerOptions {
  bool use_tls = false;
  std::string certificate_chain_pem;
  std::string private_key_pem;
  // Announced to clients in the acknowledgement; 0 turns heartbeats off.
  uint32_t heartbeat_interval_ms = 5000;
  uint32_t max_frame_body_bytes = veskel::format::kDefaultMaxBodyBytes;
  // The loopback port to listen on; 0: a free one.
  uint16_t port = 0;
};

class VeskelTestServer {
 public:
  // Listens on 127.0.0.1 at the options' port (a free one for 0). Throws std::runtime_error when it cannot listen or
  // the TLS certificate or key do not load: a test cannot run without its server.
  explicit VeskelTestServer(VeskelTestServerOptions options = {});
  ~VeskelTestServer();
  VeskelTestServer(const VeskelTestServer&) = delete;
  VeskelTestServer& operator=(const VeskelTestServer&) = delete;

  uint16_t Port() const { return port_; }

  // Replaces the route's handler. Requests on routes without one fail with "VSK-NO-ROUTE".
  void Handle(const std::string& route, RouteHandler handler);
  // Shorthand: always answers the envelope with this code, no message and this payload.
  void HandleWith(const std::string& route, const std::string& code, nlohmann::ordered_json payload);
  // Answers the routes that have no handler of their own, in place of "VSK-NO-ROUTE"; empty: that error again.
  void HandleOthers(RouteHandler handler);

  // Commands to every open session.
  void Push(const std::string& route, const std::string& body);
  // To one session (ServerMessage::session); nothing when it is closed.
  void PushTo(uint64_t session, const std::string& route, const std::string& body);
  void Kick(const std::string& reason);
  // Closes every connection at once, as a crashed server would.
  void DropAll();
  // Writes bytes as they are, e.g. a malformed frame.
  void SendRaw(std::string bytes);

  // Switches.
  void SetRefuseConnections(bool refuse);
  void SetAnswerDelay(std::chrono::milliseconds delay);
  void SetAckDelay(std::chrono::milliseconds delay);
  // Off: heartbeats are not echoed, so clients stop hearing from the server.
  void SetEchoHeartbeats(bool echo);

  // Observations.
  size_t OpenSessionCount() const { return open_sessions_.load(); }
  size_t HandshakeCount() const { return handshakes_.load(); }
  size_t RequestCount() const { return requests_.load(); }
  std::vector<ServerMessage> Notifies() const;
  std::string LastHandshakeOptions() const;

  // Polled mode: runs the ready work without blocking, or waits up to `max_wait` for some first.
  void Poll();
  void PollFor(std::chrono::milliseconds max_wait);
  // Threaded mode: runs the server on its own thread until Stop() or destruction.
  void Start();
  void Stop();

 private:
  struct Session {
    std::shared_ptr<veskel::Connection> connection;
    bool open = false;  // acknowledged
  };

  void Accept();
  void OnFrame(uint64_t id, veskel::Frame& frame);
  void OnHandshake(uint64_t id, const veskel::Frame& frame);
  void OnRequest(uint64_t id, const veskel::Frame& frame);
  void Drop(uint64_t id);
  void Finish(uint64_t id);
  void After(std::chrono::milliseconds delay, std::function<void()> action);
  template <typename F>
  void ForEachOpen(F&& f);
  void CountOpen();

  // Fixed after construction. The TLS context outlives the network context, whose handlers hold connections.
  const VeskelTestServerOptions options_;
  std::optional<asio::ssl::context> tls_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  std::thread thread_;

  // Shared with the callers' threads.
  mutable std::mutex mutex_;
  std::unordered_map<std::string, RouteHandler> handlers_;
  RouteHandler others_;
  std::vector<ServerMessage> notifies_;
  std::string last_handshake_options_;
  std::atomic<bool> refuse_{false};
  std::atomic<bool> echo_heartbeats_{true};
  std::atomic<int64_t> answer_delay_ms_{0};
  std::atomic<int64_t> ack_delay_ms_{0};
  std::atomic<size_t> open_sessions_{0};
  std::atomic<size_t> handshakes_{0};
  std::atomic<size_t> requests_{0};

  // Server-thread state.
  uint64_t next_session_ = 1;
  std::map<uint64_t, Session> sessions_;
};

}  // namespace veskel_testing
