#pragma once

// The transmission envelopes: match-transport messages that carry one folded
// state-sync message as opaque bytes. RequestTransmission goes from a client
// to the match server, MatchTransmission from the server to the clients with
// the sender slot and the path latency. MatchTick is a tick number that nothing
// sends. Layouts in FORMAT.md. The sender id is kept exactly as the wire has it:
// a relay must set it from the team it knows for the connection. The views
// read and write the same layouts over folded bytes that lie elsewhere: a
// relay reads a request in place and sends it on at once, so the folded
// message is copied only into the packets that carry it on.

#include <cstdint>
#include <span>
#include <vector>

#include "match/simulation/netcode/network_message.h"

namespace netcode {

struct RequestTransmission final : IMessageBase {
  RequestTransmission() = default;
  RequestTransmission(uint8_t sender, bool on_reliable, bool to_sender_too, std::vector<uint8_t> folded)
      : id(sender), reliable(on_reliable), echo(to_sender_too), data(std::move(folded)) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;

  uint8_t id = 0;             // sender slot: 0 for team A's client, 1 otherwise
  bool reliable = false;      // forward on the reliable channel
  bool echo = false;          // send it back to its sender as well
  std::vector<uint8_t> data;  // a folded message
};

// A RequestTransmission read in place: `data` views the reader's bytes and is valid as long as they are.
struct RequestTransmissionView {
  // Throws core::FormatError on a malformed body, as RequestTransmission does.
  void Deserialize(INetworkReader& reader);

  uint8_t id = 0;
  bool reliable = false;
  bool echo = false;
  std::span<const uint8_t> data;
};

struct MatchTransmission final : IMessageBase {
  MatchTransmission() = default;
  MatchTransmission(uint8_t sender, std::vector<uint8_t> folded, int16_t latency_ms)
      : id(sender), data(std::move(folded)), latency(latency_ms) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;

  uint8_t id = 0;             // the sender slot copied from the request
  std::vector<uint8_t> data;  // the folded message, unchanged
  int16_t latency = 0;        // sum of the match connections' latencies, ms
};

// A MatchTransmission over a folded message it does not own; for sending only (reading one into it is refused).
struct MatchTransmissionView final : IMessageBase {
  MatchTransmissionView(uint8_t sender, std::span<const uint8_t> folded, int16_t latency_ms)
      : id(sender), data(folded), latency(latency_ms) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;

  uint8_t id = 0;
  std::span<const uint8_t> data;
  int16_t latency = 0;
};

struct MatchTick final : IMessageBase {
  MatchTick() = default;
  explicit MatchTick(int32_t value) : tick(value) {}

  void Serialize(INetworkWriter& writer) const override { writer.Write(tick); }
  void Deserialize(INetworkReader& reader) override { tick = reader.ReadInt32(); }

  int32_t tick = 0;
};

}  // namespace netcode
