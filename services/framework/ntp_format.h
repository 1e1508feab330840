#pragma once

// The byte layout of the network-time exchange (one UDP request, one reply,
// 48 bytes each, big-endian; FORMAT.md beside this file). The request is a
// client packet (first byte 0x23: leap 0, version 4, mode 3) that carries a
// random transmit timestamp; a usable reply is a server packet (mode 4) of
// stratum 1 to 15, not in the alarm state, that echoes that timestamp as its
// originate timestamp and has a non-zero transmit timestamp within the
// build's plausible span (plausible_time.h). Timestamps are
// seconds since 1900 and a 2^-32 fraction; seconds with the top bit clear
// belong to the era that begins in 2036, so times from 1968 to 2104 read
// right. Stateless.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace services {

// Do not change: the wire format of the protocol.
inline constexpr size_t kNtpPacketBytes = 48;
inline constexpr uint8_t kNtpClientFirstByte = 0x23;
inline constexpr size_t kNtpStratumOffset = 1;
inline constexpr size_t kNtpOriginateOffset = 24;
inline constexpr size_t kNtpTransmitOffset = 40;
inline constexpr uint8_t kNtpModeServer = 4;
inline constexpr uint8_t kNtpLeapAlarm = 3;
inline constexpr uint8_t kNtpMaxStratum = 15;
// Seconds from 1900-01-01 to 1970-01-01.
inline constexpr int64_t kNtpUnixOffsetSeconds = 2208988800LL;
static_assert(kNtpTransmitOffset + 8 == kNtpPacketBytes);

using NtpPacket = std::array<uint8_t, kNtpPacketBytes>;

// The client request carrying `transmit_timestamp` (64-bit NTP timestamp) at byte 40.
NtpPacket BuildNtpRequest(uint64_t transmit_timestamp);

// Unix milliseconds of an NTP timestamp: seconds x 1000 + floor(fraction x 1000 / 2^32), the
// seconds taken in era 1 (from 2036-02-07) when their top bit is clear.
int64_t NtpTimestampToUnixMillis(uint32_t seconds, uint32_t fraction);

struct NtpReplyCheck {
  // Unix milliseconds of the reply's transmit timestamp; none when refused.
  std::optional<int64_t> unix_millis;
  // Why it was refused; empty when accepted.
  std::string refusal;
};

// Checks a received datagram against the request's transmit timestamp.
NtpReplyCheck CheckNtpReply(std::span<const uint8_t> reply, uint64_t request_transmit_timestamp);

}  // namespace services
