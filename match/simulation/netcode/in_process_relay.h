#pragma once

// InProcessRelay is the match server's relay inside one process: two
// gameplay clients, slot 0 (team A's) and slot 1, whose RequestTransmissions
// it turns into MatchTransmissions for the other slot (and back to the sender
// when echoed). The sender id is the slot the relay assigned to the
// connection, never the id the client wrote, and the latency is the sum of
// both connections' round-trip times. Nothing is delivered inside a send:
// Pump delivers everything queued, in order, including what handlers send
// meanwhile. End reports are kept per slot. Frame-loop only.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/simulation/netcode/gameplay_client.h"

namespace netcode {

class InProcessRelay {
 public:
  struct EndReport {
    int32_t playerScore = 0;
    int32_t opponentScore = 0;
    std::string forfeiterId;
  };

  // One connection of the relay.
  class Endpoint final : public IGameplayClient, public IClient {
   public:
    Endpoint(InProcessRelay& relay, uint8_t slot) : relay_(relay), slot_(slot) {}

    IClient& Client() override { return *this; }
    core::Event<>& OnDisconnectedHandler() override { return onDisconnected_; }
    void SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId) override {
      endReports.push_back({playerScore, opponentScore, forfeiterId});
    }
    // Leaves the match: the other slot is told, this one sends no more.
    void Disconnect() override;
    void Dispose() override {}

    int32_t Ping() const override { return connected_ ? ping : -1; }
    int32_t PacketsLost() const override { return 0; }
    void On(int16_t messageId, Handler handler) override { handlers_[messageId] = std::move(handler); }
    // Only RequestTransmission is relayed; other ids are dropped.
    void Send(int16_t messageId, const IMessageBase& message) override;
    void SendUnreliable(int16_t messageId, const IMessageBase& message) override { Send(messageId, message); }

    // Round-trip time the connection reports, ms.
    int32_t ping = 0;
    std::vector<EndReport> endReports;

   private:
    friend class InProcessRelay;
    void Deliver(int16_t messageId, const std::vector<uint8_t>& body);

    InProcessRelay& relay_;
    uint8_t slot_;
    bool connected_ = true;
    std::map<int16_t, Handler> handlers_;
    core::Event<> onDisconnected_;
  };

  InProcessRelay();

  // REQUIRES: `slot` is 0 or 1.
  std::shared_ptr<Endpoint> Client(uint8_t slot) const { return endpoints_.at(slot); }
  // Delivers until the queue is empty; a handler's sends join the queue.
  void Pump();

 private:
  struct Packet {
    uint8_t to;
    int16_t messageId;
    std::vector<uint8_t> body;
  };
  void Queue(uint8_t to, int16_t messageId, const IMessageBase& message);

  std::vector<std::shared_ptr<Endpoint>> endpoints_;
  std::deque<Packet> queue_;
};

}  // namespace netcode
