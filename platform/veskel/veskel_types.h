#pragma once

// Values of the session library: client states, network states and the two
// error records it hands to its callers. The numeric values are fixed: the
// metagame connection and stored diagnostics rely on them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace veskel {

// What a network-state event reports. The client raises Connecting, Connected,
// FailToConnect, Disconnected and Kicked; Closed, Timeout and Error are kept
// for callers that switch over every value and are never raised.
enum class VeskelNetWorkState : int32_t {
  Closed = 0,
  Connecting = 1,
  FailToConnect = 2,
  Connected = 3,
  Disconnected = 4,
  Timeout = 5,
  Error = 6,
  Kicked = 7,
};

// What State() reads. VeskelClient closes at once, so it reads Inited, Connecting or Connected;
// Disconnecting and Unknown are kept for other implementations and callers that test for them.
enum class VeskelClientState : int32_t {
  Inited = 0,
  Connecting = 1,
  Connected = 2,
  Disconnecting = 3,
  Unknown = 4,
};

// Why the network state changed: `Error` is one of the kNet* codes below,
// `Description` a human-readable detail (for a kick, the server's reason).
struct NetworkError {
  std::string Error;
  std::string Description;
  bool operator==(const NetworkError&) const = default;
};

// A failed request: a code from the server or one of the kError* codes below,
// a message, and the server's metadata when it sent any.
struct VeskelError {
  std::string Code;
  std::string Msg;
  std::optional<std::map<std::string, std::string>> Metadata;
  bool operator==(const VeskelError&) const = default;
};

// NetworkError codes.
inline constexpr const char* kNetNone = "";
inline constexpr const char* kNetResolveFailed = "resolve_failed";
inline constexpr const char* kNetConnectFailed = "connect_failed";
inline constexpr const char* kNetConnectTimeout = "connect_timeout";
inline constexpr const char* kNetTlsConfig = "tls_config";
// Description: the handshake error and, for a refused certificate, the check that failed.
inline constexpr const char* kNetTlsFailed = "tls_failed";
inline constexpr const char* kNetHandshakeRefused = "handshake_refused";
inline constexpr const char* kNetConnectionLost = "connection_lost";
inline constexpr const char* kNetProtocolError = "protocol_error";
inline constexpr const char* kNetHeartbeatTimeout = "heartbeat_timeout";
inline constexpr const char* kNetKicked = "kicked";
inline constexpr const char* kNetLocalDisconnect = "disconnected";

// VeskelError codes of the client itself (a server's codes pass through as sent).
inline constexpr const char* kErrorTimeout = "VSK-TIMEOUT";
inline constexpr const char* kErrorNotConnected = "VSK-NOT-CONNECTED";
inline constexpr const char* kErrorBadRoute = "VSK-BAD-ROUTE";
inline constexpr const char* kErrorTooLarge = "VSK-TOO-LARGE";
inline constexpr const char* kErrorBadAnswer = "VSK-BAD-ANSWER";

}  // namespace veskel
