#pragma once

// Byte layout of the session protocol: sizes, frame tags and limits. The
// layout is described field by field in FORMAT.md beside this header. All
// integers are big-endian. DO NOT CHANGE a tag or a field: deployed clients
// and servers speak this layout; a change needs a new kProtocolVersion.

#include <cstddef>
#include <cstdint>

namespace veskel::format {

// Frame header: u8 type, u32 body length.
inline constexpr size_t kHeaderBytes = 5;

// Opens the handshake body: "VSKL".
inline constexpr uint32_t kMagic = 0x56534B4Cu;
inline constexpr uint16_t kProtocolVersion = 1;

// Large enough for the biggest configuration file sent over the session,
// small enough that a hostile length cannot make a peer allocate much.
inline constexpr uint32_t kDefaultMaxBodyBytes = 4u << 20;

// Routes are "server.handler.method" names; a u8 length carries them.
inline constexpr size_t kMaxRouteBytes = 255;

// Error frames carry short texts; a u16 length carries each of them.
inline constexpr size_t kMaxErrorTextBytes = 65535;
inline constexpr size_t kMaxMetadataEntries = 65535;

enum class FrameType : uint8_t {
  kHandshake = 1,     // client -> server: magic, version, handshake options
  kHandshakeAck = 2,  // server -> client: status, heartbeat interval, reason
  kHeartbeat = 3,     // client -> server, echoed back; empty body
  kRequest = 4,       // client -> server: request id, route, message
  kResponse = 5,      // server -> client: request id, answer
  kError = 6,         // server -> client: request id, code, message, metadata
  kNotify = 7,        // client -> server: route, message; no answer
  kPush = 8,          // server -> client: route, body
  kKick = 9,          // server -> client: reason; the server then closes
};
inline constexpr uint8_t kFirstFrameType = 1;
inline constexpr uint8_t kLastFrameType = 9;

enum class AckStatus : uint8_t {
  kAccepted = 0,
  kRefused = 1,
};

inline constexpr size_t kHandshakeFixedBytes = 4 + 2;      // magic, version
inline constexpr size_t kAckFixedBytes = 1 + 4;            // status, heartbeat interval
inline constexpr size_t kRequestFixedBytes = 4 + 1;        // request id, route length
inline constexpr size_t kResponseFixedBytes = 4;           // request id
inline constexpr size_t kRouteFixedBytes = 1;              // route length (notify, push)
inline constexpr size_t kErrorFixedBytes = 4 + 2 + 2 + 1;  // rid, code len, msg len, metadata flag

static_assert(kMaxRouteBytes <= UINT8_MAX, "a route length travels as u8");
static_assert(kMaxErrorTextBytes <= UINT16_MAX, "error texts travel with u16 lengths");
static_assert(kDefaultMaxBodyBytes <= UINT32_MAX - kHeaderBytes, "a whole frame fits a u32 count");

}  // namespace veskel::format
