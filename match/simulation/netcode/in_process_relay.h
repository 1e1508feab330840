#pragma once

// InProcessRelay is the match server's relay inside one process: two
// gameplay clients, slot 0 (team A's) and slot 1, whose RequestTransmissions
// it turns into MatchTransmissions for the other slot (and back to the sender
// when echoed). The sender id is the slot the relay assigned to the
// connection, never the id the client wrote, and the latency is the sum of
// both connections' round-trip times. Nothing is delivered inside a send:
// Pump delivers everything queued, in order, including what handlers send
// meanwhile. End reports are kept per slot. A third connection, the
// spectator's, gets every relayed transmission once, with its sender's slot
// and latency 0, as a replay room plays a recording back; it sends nothing.
// Frame-loop only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/networking/client.h"
#include "match/networking/message_base.h"
#include "match/networking/null_gameplay_client.h"
#include "match/simulation/netcode/gameplay_client.h"

namespace netcode {

class InProcessRelay {
 public:
  struct EndReport {
    int32_t playerScore = 0;
    int32_t opponentScore = 0;
    std::string forfeiterId;
  };

  class Endpoint;

  // The transport client of one connection.
  class Transport final : public networking::IClient {
   public:
    explicit Transport(Endpoint& endpoint) : endpoint_(endpoint) {}
    bool Connected() const override;
    int32_t Ping() const override;
    int32_t PacketsLost() const override { return 0; }
    core::Event<>& OnDisconnectedHandler() override { return lost_; }
    core::Event<int32_t>& OnErrorHandler() override { return error_; }
    void Connect(const std::string&, int32_t, std::function<void()>, std::function<void(int32_t)>) override {}
    void Disconnect() override;
    void ForceDisconnect() override { Disconnect(); }
    void Dispose() override {}
    // Only RequestTransmission is relayed; other ids and bad bodies are dropped.
    void Send(int16_t messageId, const networking::IMessageBase& message) override;
    void SendUnreliable(int16_t messageId, const networking::IMessageBase& message) override {
      Send(messageId, message);
    }
    using networking::IClient::On;
    void On(int16_t messageId, networking::ReaderHandler handler) override {
      handlers_[messageId] = std::move(handler);
    }
    void RemoveHandler(int16_t messageId) override { handlers_.erase(messageId); }
    void StartLatencyMonitor(int32_t, std::function<void(std::vector<int16_t>)>) override {}
    void StopLatencyMonitor() override {}

   private:
    friend class InProcessRelay;
    Endpoint& endpoint_;
    std::map<int16_t, networking::ReaderHandler> handlers_;
    core::Event<> lost_;
    core::Event<int32_t> error_;
  };

  // One connection of the relay: the gameplay client over its transport (the
  // rest of the gameplay client does nothing).
  class Endpoint final : public networking::NullGameplayClient {
   public:
    Endpoint(InProcessRelay& relay, uint8_t slot) : relay_(relay), slot_(slot), transport_(*this) {}

    networking::IClient* Client() override { return &transport_; }
    bool Connected() const override { return connected_; }
    void SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId) override {
      endReports.push_back({playerScore, opponentScore, forfeiterId});
    }
    // Leaves the match: the other slot is told, this one sends no more.
    void Disconnect() override;

    // Round-trip time the connection reports, ms.
    int32_t ping = 0;
    std::vector<EndReport> endReports;

   private:
    friend class InProcessRelay;
    void Deliver(int16_t messageId, const std::vector<uint8_t>& body);

    InProcessRelay& relay_;
    uint8_t slot_;
    bool connected_ = true;
    Transport transport_;
  };

  InProcessRelay();

  static constexpr uint8_t kSpectatorSlot = 2;

  // REQUIRES: `slot` is 0 or 1.
  std::shared_ptr<Endpoint> Client(uint8_t slot) const { return endpoints_.at(slot); }
  std::shared_ptr<Endpoint> Spectator() const { return endpoints_.at(kSpectatorSlot); }
  // Delivers until the queue is empty; a handler's sends join the queue.
  void Pump();

 private:
  struct Packet {
    uint8_t to;
    int16_t messageId;
    std::vector<uint8_t> body;
  };
  void Queue(uint8_t to, int16_t messageId, const networking::IMessageBase& message);

  std::vector<std::shared_ptr<Endpoint>> endpoints_;
  std::deque<Packet> queue_;
};

}  // namespace netcode
