/*
 * Builds the request packet and turns a reply into Unix milliseconds or a reason for refusing it.
 * CheckNtpReply tests the length, the header fields, the echoed timestamp and last the converted
 * time; the first test that fails gives the reason.
 */
#include "services/framework/ntp_format.h"

#include <chrono>
#include <utility>

#include "services/framework/plausible_time.h"

namespace services {

namespace {

uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, size_t offset) {
  // The casts come first because a byte promotes to int, where 0x80 shifted left by 24 would not
  // fit. The caller guarantees four bytes from offset on.
  return (static_cast<uint32_t>(bytes[offset]) << 24) | (static_cast<uint32_t>(bytes[offset + 1]) << 16) |
         (static_cast<uint32_t>(bytes[offset + 2]) << 8) | static_cast<uint32_t>(bytes[offset + 3]);
}

uint64_t ReadBigEndian64(std::span<const uint8_t> bytes, size_t offset) {
  return (static_cast<uint64_t>(ReadBigEndian32(bytes, offset)) << 32) | ReadBigEndian32(bytes, offset + 4);
}

}  // namespace

NtpPacket BuildNtpRequest(uint64_t transmit_timestamp) {
  NtpPacket packet{};
  packet[0] = kNtpClientFirstByte;
  for (int i = 0; i < 8; ++i) {
    packet[kNtpTransmitOffset + i] = static_cast<uint8_t>(transmit_timestamp >> (56 - 8 * i));
  }
  return packet;
}

int64_t NtpTimestampToUnixMillis(uint32_t seconds, uint32_t fraction) {
  // Seconds 1 with fraction 0x40000000 become 4294967297 s and 250 ms, which is 2085978497250
  // after the offset is taken off. The sum is 64-bit, as it exceeds 32 bits.
  const int64_t era_seconds =
      (seconds & 0x80000000u) ? static_cast<int64_t>(seconds) : static_cast<int64_t>(seconds) + (int64_t{1} << 32);
  const int64_t millis = era_seconds * 1000 + static_cast<int64_t>((static_cast<uint64_t>(fraction) * 1000) >> 32);
  return millis - kNtpUnixOffsetSeconds * 1000;
}

NtpReplyCheck CheckNtpReply(std::span<const uint8_t> reply, uint64_t request_transmit_timestamp) {
  // The fixed offsets read below rely on this length, so it is tested first.
  if (reply.size() < kNtpPacketBytes) return {std::nullopt, "reply of " + std::to_string(reply.size()) + " bytes"};
  // The first byte packs leap (2 bits), version (3) and mode (3): 0xE4 gives leap 3 and mode 4.
  // The version is not checked.
  const uint8_t leap = reply[0] >> 6;
  const uint8_t mode = reply[0] & 0x07;
  const uint8_t stratum = reply[kNtpStratumOffset];
  if (mode != kNtpModeServer) return {std::nullopt, "mode " + std::to_string(mode)};
  if (stratum == 0 || stratum > kNtpMaxStratum) return {std::nullopt, "stratum " + std::to_string(stratum)};
  if (leap == kNtpLeapAlarm) return {std::nullopt, "server not synchronised"};
  if (ReadBigEndian64(reply, kNtpOriginateOffset) != request_transmit_timestamp) {
    return {std::nullopt, "originate timestamp does not echo the request"};
  }
  const uint32_t seconds = ReadBigEndian32(reply, kNtpTransmitOffset);
  const uint32_t fraction = ReadBigEndian32(reply, kNtpTransmitOffset + 4);
  if (seconds == 0 && fraction == 0) return {std::nullopt, "zero transmit timestamp"};
  const int64_t millis = NtpTimestampToUnixMillis(seconds, fraction);
  // Floored: a millisecond before the build's date is before it.
  const int64_t unix_seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(millis)).count();
  if (std::string implausible = ImplausibleCurrentTime(unix_seconds); !implausible.empty()) {
    return {std::nullopt, std::move(implausible)};
  }
  return {millis, ""};
}

}  // namespace services
