#include "match/simulation/netcode/in_process_relay.h"

#include <algorithm>
#include <limits>

#include "match/simulation/netcode/byte_stream.h"
#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/transmission.h"

namespace netcode {

InProcessRelay::InProcessRelay() {
  for (uint8_t slot = 0; slot < 2; ++slot) endpoints_.push_back(std::make_shared<Endpoint>(*this, slot));
}

void InProcessRelay::Endpoint::Send(int16_t messageId, const IMessageBase& message) {
  if (!connected_ || messageId != format::kMsgRequestTransmission) return;
  ByteNetworkWriter writer;
  message.Serialize(writer);
  ByteNetworkReader reader(writer.bytes);
  RequestTransmission request;
  if (!request.Deserialize(reader)) return;
  const int32_t sum = std::max(0, relay_.endpoints_[0]->Ping()) + std::max(0, relay_.endpoints_[1]->Ping());
  const auto latency = static_cast<int16_t>(std::min<int32_t>(sum, std::numeric_limits<int16_t>::max()));
  // The slot of this connection, whatever id the client wrote.
  const MatchTransmission relayed(slot_, std::move(request.data), latency);
  relay_.Queue(slot_ == 0 ? 1 : 0, format::kMsgTransmission, relayed);
  if (request.echo) relay_.Queue(slot_, format::kMsgTransmission, relayed);
}

void InProcessRelay::Endpoint::Disconnect() {
  if (!connected_) return;
  connected_ = false;
  struct LeftMatchBody final : IMessageBase {
    std::string playerId;
    void Serialize(INetworkWriter& writer) const override {
      writer.WriteBytesAndSize(std::span(reinterpret_cast<const uint8_t*>(playerId.data()), playerId.size()));
    }
    bool Deserialize(INetworkReader&) override { return false; }
  } body;
  body.playerId = "slot-" + std::to_string(slot_);
  relay_.Queue(slot_ == 0 ? 1 : 0, format::kMsgLeftMatch, body);
}

void InProcessRelay::Endpoint::Deliver(int16_t messageId, const std::vector<uint8_t>& body) {
  auto it = handlers_.find(messageId);
  if (!connected_ || it == handlers_.end()) return;
  ByteNetworkReader reader(body);
  it->second(reader);
}

void InProcessRelay::Queue(uint8_t to, int16_t messageId, const IMessageBase& message) {
  ByteNetworkWriter writer;
  message.Serialize(writer);
  queue_.push_back({to, messageId, std::move(writer.bytes)});
}

void InProcessRelay::Pump() {
  while (!queue_.empty()) {
    Packet packet = std::move(queue_.front());
    queue_.pop_front();
    endpoints_[packet.to]->Deliver(packet.messageId, packet.body);
  }
}

}  // namespace netcode
