#pragma once

// What the UdpLibrary transport puts on ENet below the match framing
// (FORMAT.md beside this file): the channels, the server's accept packet, the
// codes its disconnects carry and the size limits of a packet. DO NOT CHANGE
// any value here: match servers and clients of other builds depend on them.

#include <cstddef>
#include <cstdint>

#include "match/networking/wire_format.h"

namespace udp::format {

// Channel 0 reliable ordered and channel 1 unreliable carry match messages
// (an int16 id, then the body); channel 2 carries the transport's own control packets.
inline constexpr uint8_t kReliableChannel = networking::wire::kReliableChannel;
inline constexpr uint8_t kUnreliableChannel = networking::wire::kUnreliableChannel;
inline constexpr uint8_t kControlChannel = 2;
inline constexpr size_t kChannelCount = 3;

// The server's first packet to a peer it accepted, on the control channel:
// ENet completes its handshake before the server can look at the peer, so a
// client counts as connected only once this (or any other server packet) arrives.
inline constexpr uint8_t kAcceptTag = 0x01;
inline constexpr size_t kAcceptPacketBytes = 1;

// The data of a client's ENet connect; the server does not look at it.
inline constexpr uint32_t kConnectData = 0;

// The data of the server's disconnects.
enum class DisconnectCode : uint32_t {
  kNormal = 0,         // asked by the owner (DisconnectAllConnections, a room)
  kServerFull = 1,     // refused: the server already holds its maximum of peers
  kIdleUnjoined = 2,   // dropped: no accepted join within the time-out
  kServerStopped = 3,  // the server stopped
  kFlooding = 4,       // dropped: more reliable data waiting to be handled than the server holds for a peer
};

// The largest message any transport carries is a LegacyNet body (its length
// is a uint16) behind its id; a packet larger than that is refused on sending
// and by ENet on receiving, before it is reassembled.
inline constexpr size_t kMaxPacketBytes = networking::wire::kMessageIdBytes + networking::wire::kLegacyNetMaxBodyBytes;
// Received data a peer may leave waiting between two polls; beyond it ENet
// discards the peer's packets, so a flooding peer cannot take the server's memory.
inline constexpr size_t kMaxWaitingDataBytes = 8 * kMaxPacketBytes;

static_assert(kControlChannel != kReliableChannel && kControlChannel != kUnreliableChannel);
static_assert(kMaxWaitingDataBytes >= kMaxPacketBytes, "one largest packet must fit the waiting data");

}  // namespace udp::format
