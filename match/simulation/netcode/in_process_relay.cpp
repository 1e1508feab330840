/*
 * Turns each player's transmission request into packets on one shared queue and hands them to the
 * receivers' handlers when Pump runs. Send serializes the request, reads it back, rebuilds it
 * under the sending connection's slot and queues the copies. Bodies cross the queue as bytes, so
 * sender and receiver share no message object. Disconnecting clears the flag that both sending and
 * delivery check, and a leaving player also queues a notice for the other one.
 */
#include "match/simulation/netcode/in_process_relay.h"

#include <algorithm>
#include <limits>

#include "match/networking/byte_reader.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/transmission.h"

namespace netcode {

InProcessRelay::InProcessRelay() {
  // The index in endpoints_ must equal the slot, because Client, Queue and Pump look endpoints up
  // by it: 0 and 1 are the players, 2 the spectator.
  for (uint8_t slot = 0; slot <= kSpectatorSlot; ++slot) endpoints_.push_back(std::make_shared<Endpoint>(*this, slot));
}

bool InProcessRelay::Transport::Connected() const { return endpoint_.connected_; }

int32_t InProcessRelay::Transport::Ping() const { return endpoint_.connected_ ? endpoint_.ping : -1; }

void InProcessRelay::Transport::Disconnect() { endpoint_.Disconnect(); }

void InProcessRelay::Transport::Send(int16_t messageId, const networking::IMessageBase& message) {
  const uint8_t slot = endpoint_.slot_;
  if (!endpoint_.connected_ || messageId != format::kMsgRequestTransmission || slot == kSpectatorSlot) return;
  InProcessRelay& relay = endpoint_.relay_;
  networking::UdpLibraryNetworkWriterWrapper writer;
  message.Serialize(writer);
  const std::vector<uint8_t> bytes = writer.ToArray();
  networking::UdpLibraryNetworkReaderWrapper reader(bytes);
  networking::NetcodeBody<RequestTransmission> request;
  try {
    request.Deserialize(reader);
  } catch (const networking::FormatError&) {
    return;
  }
  // A closed connection reports -1, which is raised to 0 so that it takes nothing off the sum.
  // Pings of 40 and 60 give 100; 20000 and 20000 are capped at 32767 so the cast to int16_t cannot
  // wrap.
  const int32_t sum =
      std::max(0, relay.endpoints_[0]->transport_.Ping()) + std::max(0, relay.endpoints_[1]->transport_.Ping());
  const auto latency = static_cast<int16_t>(std::min<int32_t>(sum, std::numeric_limits<int16_t>::max()));
  // The slot of this connection, whatever id the client wrote.
  const networking::NetcodeBody<MatchTransmission> relayed(
      MatchTransmission(slot, std::move(request.Body().data), latency));
  relay.Queue(slot == 0 ? 1 : 0, format::kMsgTransmission, relayed);
  // Only the data was moved out of the request, so its echo flag can still be read here.
  if (request.Body().echo) relay.Queue(slot, format::kMsgTransmission, relayed);
  const networking::NetcodeBody<MatchTransmission> watched(MatchTransmission(slot, relayed.Body().data, 0));
  relay.Queue(kSpectatorSlot, format::kMsgTransmission, watched);
}

// Clearing the flag first makes a second call do nothing, so the other player is told once.
void InProcessRelay::Endpoint::Disconnect() {
  if (!connected_) return;
  connected_ = false;
  if (slot_ == kSpectatorSlot) return;
  networking::LeftMatchMessage left;
  left.PlayerId = "slot-" + std::to_string(slot_);
  relay_.Queue(slot_ == 0 ? 1 : 0, format::kMsgLeftMatch, left);
}

// The connection is checked at delivery, so packets queued before a disconnect are dropped too.
void InProcessRelay::Endpoint::Deliver(int16_t messageId, const std::vector<uint8_t>& body) {
  auto it = transport_.handlers_.find(messageId);
  if (!connected_ || it == transport_.handlers_.end()) return;
  networking::UdpLibraryNetworkReaderWrapper reader(body);
  // A copy is called, because the handler may replace or remove its own entry in the map while it
  // runs.
  const networking::ReaderHandler handler = it->second;
  handler(reader);
}

void InProcessRelay::Queue(uint8_t to, int16_t messageId, const networking::IMessageBase& message) {
  networking::UdpLibraryNetworkWriterWrapper writer;
  message.Serialize(writer);
  queue_.push_back({to, messageId, writer.ToArray()});
}

void InProcessRelay::Pump() {
  while (!queue_.empty()) {
    // The packet leaves the queue before its handler runs, so a handler that calls Pump does not
    // deliver it again.
    Packet packet = std::move(queue_.front());
    queue_.pop_front();
    endpoints_[packet.to]->Deliver(packet.messageId, packet.body);
  }
}

}  // namespace netcode
