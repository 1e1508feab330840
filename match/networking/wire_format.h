#pragma once

// Sizes and limits of the match wire: the three byte encodings of the typed
// readers and writers and the packet framing of each transport. FORMAT.md
// beside this file describes every layout. DO NOT CHANGE any value here:
// match servers, clients of other builds and stored replay files depend on them.

#include <cstddef>
#include <cstdint>
#include <limits>

namespace networking::wire {

// Every packet of the byte transports starts with the message id as an int16.
inline constexpr size_t kMessageIdBytes = 2;
// A LegacyNet message starts with its body length as a uint16, before the id.
inline constexpr size_t kLegacyNetLengthBytes = 2;
inline constexpr size_t kLegacyNetHeadBytes = kLegacyNetLengthBytes + kMessageIdBytes;
// The body length of a LegacyNet message must fit its uint16 length field.
inline constexpr size_t kLegacyNetMaxBodyBytes = std::numeric_limits<uint16_t>::max();

// LegacyNet and MultiplayerPackage strings: a 16-bit count whose top bit the
// layers reserve, so 32,768 UTF-8 bytes or more are refused.
inline constexpr size_t kMaxStringBytes16 = 32767;
// LegacyNet raw bytes and byte arrays: their count is a uint16.
inline constexpr size_t kLegacyNetMaxByteCount = std::numeric_limits<uint16_t>::max();
// UdpLibrary strings and byte arrays: their count is an int32.
inline constexpr size_t kUdpLibraryMaxByteCount = std::numeric_limits<int32_t>::max();
// MultiplayerPackage byte arrays: a uint32 holding the count plus one.
inline constexpr size_t kMultiplayerPackageMaxByteCount = std::numeric_limits<uint32_t>::max() - 1;

// Boolean bytes as every encoding writes them.
inline constexpr uint8_t kTrueByte = 1;
inline constexpr uint8_t kFalseByte = 0;

static_assert(kMaxStringBytes16 < kLegacyNetMaxBodyBytes, "a string must fit a LegacyNet body");
static_assert(kLegacyNetMaxByteCount == kLegacyNetMaxBodyBytes, "byte arrays and bodies share the uint16 limit");

}  // namespace networking::wire

namespace networking::wire {

// Channel numbers of every byte transport.
inline constexpr uint8_t kReliableChannel = 0;
inline constexpr uint8_t kUnreliableChannel = 1;

}  // namespace networking::wire
