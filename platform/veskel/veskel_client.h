#pragma once

// VeskelClient is the session library's client: IVeskelClient over TCP, with
// TLS when configured (the server's certificate is verified against the
// configured root certificate and the host name given to Connect). It owns
// its network context and does no work of its own between Poll() calls:
// nothing runs on another thread and nothing calls back outside Poll(). See
// i_veskel_client.h for the delivery and time-out rules and FORMAT.md for
// the wire format.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/veskel/asio.h"
#include "platform/veskel/i_veskel_client.h"
#include "platform/veskel/veskel_format.h"

namespace veskel {

class Connection;
struct Frame;

struct VeskelClientOptions {
  // Seconds from Connect to the server's acknowledgement; <= 0 takes 10.
  int32_t connection_timeout_s = 10;
  // Seconds a request waits for its answer when it names no time-out; <= 0 takes 10.
  int32_t default_request_timeout_s = 10;
  bool use_tls = false;
  // Root certificate (PEM) that the server's chain must lead to: in memory, or else read from this file.
  std::string root_certificate_pem;
  std::string root_certificate_path;
  // Largest frame body accepted or sent; a larger incoming frame closes the connection.
  uint32_t max_frame_body_bytes = format::kDefaultMaxBodyBytes;
  // Monotonic milliseconds; time-outs and heartbeats are measured on it. Empty: the steady clock.
  std::function<int64_t()> clock_ms;
};

class VeskelClient final : public IVeskelClient {
 public:
  using IVeskelClient::Notify;
  using IVeskelClient::OnRoute;
  using IVeskelClient::Request;

  // A root certificate that cannot be loaded is not an error here: every Connect then fails with kNetTlsConfig.
  explicit VeskelClient(VeskelClientOptions options = {});
  ~VeskelClient() override;
  VeskelClient(const VeskelClient&) = delete;
  VeskelClient& operator=(const VeskelClient&) = delete;

  int32_t Quality() const override { return quality_ms_; }
  VeskelClientState State() const override { return state_; }
  NetWorkStateEvent& NetWorkStateChangedEvent() override { return network_state_changed_; }
  void Connect(const std::string& host, int32_t port, const std::string& handshake_opts) override;
  void Connect(const std::string& host, int32_t port,
               const std::map<std::string, std::string>& handshake_opts) override;
  void Request(const std::string& route, TextAction action, ErrorAction error_action) override;
  void Request(const std::string& route, const std::string& msg, TextAction action, ErrorAction error_action) override;
  void Request(const std::string& route, const std::string& msg, int32_t timeout_s, TextAction action,
               ErrorAction error_action) override;
  void Notify(const std::string& route, const std::string& msg) override;
  void Notify(const std::string& route, int32_t timeout_s, const std::string& msg) override;
  void OnRoute(const std::string& route, PushAction action) override;
  void OffRoute(const std::string& route) override;
  void Disconnect() override;
  void OnRequestResponse(uint32_t request_id, const std::string& data) override;
  void OnRequestError(uint32_t request_id, const VeskelError& error) override;
  void OnNetworkEvent(VeskelNetWorkState state, const NetworkError& error) override;
  void OnUserDefinedPush(const std::string& route, const std::string& serialized_body) override;
  void Dispose() override;
  void ClearAllCallbacks() override;
  void Poll() override;

  // Test hooks.
  // Waits up to `max_wait` for network work, then polls. Blocks: for tests and tools, never in a frame.
  void PollFor(std::chrono::milliseconds max_wait);
  size_t PendingRequestCount() const { return pending_.size(); }

 private:
  struct Pending {
    TextAction action;
    ErrorAction error_action;
    int64_t deadline_ms = 0;
  };

  int64_t Now() const;
  void Later(std::function<void()> delivery);
  void FailLater(ErrorAction error_action, VeskelError error);
  void RaiseLater(VeskelNetWorkState state, NetworkError error);
  void StartTransport(uint64_t attempt, const asio::ip::tcp::resolver::results_type& endpoints);
  void OnFrame(Frame& frame);
  void OnAck(const Frame& frame);
  // Ends the session or the attempt: state Inited, `event` raised later.
  void Close(VeskelNetWorkState event, NetworkError error);
  void CheckTimers(int64_t now_ms);
  std::optional<Pending> TakePending(uint32_t request_id);
  void DeliverAll();

  // Fixed after construction. The TLS context outlives the network context, whose handlers hold connections.
  const VeskelClientOptions options_;
  std::optional<asio::ssl::context> tls_;
  std::string tls_error_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  asio::ip::tcp::resolver resolver_;

  // Frame-loop state.
  VeskelClientState state_ = VeskelClientState::Inited;
  bool disposed_ = false;
  bool polling_ = false;
  uint64_t attempt_ = 0;  // bumped by every Connect and Close: stale handlers compare it
  std::shared_ptr<Connection> connection_;
  bool awaiting_ack_ = false;
  int64_t connect_deadline_ms_ = 0;
  uint32_t heartbeat_interval_ms_ = 0;
  int64_t last_received_ms_ = 0;
  int64_t last_heartbeat_sent_ms_ = 0;
  int32_t quality_ms_ = 0;
  uint32_t next_request_id_ = 1;
  std::unordered_map<uint32_t, Pending> pending_;
  std::set<std::pair<int64_t, uint32_t>> deadlines_;
  std::unordered_map<std::string, PushAction> routes_;
  NetWorkStateEvent network_state_changed_;
  std::deque<std::function<void()>> deliveries_;
  uint64_t clear_count_ = 0;  // bumped by ClearAllCallbacks: stops a delivery round that is under way
};

}  // namespace veskel
