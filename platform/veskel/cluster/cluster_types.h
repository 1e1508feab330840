#pragma once

// The values a member passes to the cluster library and gets back from it: the three transport and discovery
// configurations, a server's record, routes, the library's log level, discovery actions and RPC errors. Plain
// values; Route parsing never throws.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veskel::cluster {

// Service discovery over etcd.
struct SdConfig {
  std::string endpoints;  // "http://host:port"; the first of a comma-separated list is used
  std::string etcdPrefix;
  std::vector<std::string> serverTypesFilter;  // types reported to the listener; empty reports every type
  int32_t heartbeatTTLSec = 30;
  bool logHeartbeat = false;
  bool logServerSync = false;
  bool logServerDetails = false;
  int32_t syncServersIntervalSec = 60;
  int32_t maxNumberOfRetries = 2;
};

// RPC over NATS.
struct NatsConfig {
  std::string endpoint;  // "nats://host:port"
  int32_t connectionTimeoutMs = 1000;
  int32_t requestTimeoutMs = 5000;
  int32_t serverShutdownDeadlineMs = 10000;
  int32_t serverMaxNumberOfRpcs = 2147483647;
  int32_t maxReconnectionRetries = 3;
  int32_t maxPendingMessages = 100;
};

// RPC over gRPC.
struct GrpcConfig {
  std::string host;
  int32_t port = 0;
  int32_t serverShutdownDeadlineMs = 10000;
  int32_t serverMaxNumberOfRpcs = 2147483647;
  int32_t clientRpcTimeoutMs = 5000;
};

// One member of the cluster as discovery announces it.
struct Server {
  std::string id;
  std::string type;
  std::string metadata = "{}";  // a JSON text
  std::string hostname;
  bool frontend = false;

  bool operator==(const Server&) const = default;
};

enum class NativeLogLevel : int32_t { Debug = 0, Info = 1, Warn = 2, Error = 3, Critical = 4 };

enum class DiscoveryAction : int32_t { ServerAdded = 0, ServerRemoved = 1 };

// Called on a library thread for every other server of a watched type that joins or leaves.
using DiscoveryListener = std::function<void(DiscoveryAction action, const Server& server)>;

// A failed call or operation: a result code ("ZET-" and three digits) and a text for people.
struct RpcError {
  std::string code;
  std::string message;

  std::string ToString() const { return code + ": " + message; }
  bool operator==(const RpcError&) const = default;
};

// Codes of the library's own failures.
struct ErrorCodes {
  static constexpr std::string_view BadRequest = "ZET-400";
  static constexpr std::string_view NotFound = "ZET-404";
  static constexpr std::string_view TooManyRequests = "ZET-429";
  static constexpr std::string_view Internal = "ZET-500";
  static constexpr std::string_view Unavailable = "ZET-503";
  static constexpr std::string_view Timeout = "ZET-504";
};

// What the error of a start whose id a live record of another member holds says, followed by that record's JSON
// (etcd_codec.h) to its end.
inline constexpr std::string_view kIdTakenError = "the server id is held by a live member: ";

// "server.handler.method": three non-empty parts without blanks.
struct Route {
  std::string server;
  std::string handler;
  std::string method;

  // nullopt when the text has not exactly three non-empty dot-separated parts or holds blanks.
  static std::optional<Route> Parse(std::string_view text);
  std::string ToString() const { return server + "." + handler + "." + method; }
  bool operator==(const Route&) const = default;
};

// True when `name` can stand as a server id or type in a message subject and a discovery key: 1 to 128 letters,
// digits, '-', '_' and inner single dots.
bool IsValidName(std::string_view name);
// A valid name without dots: a server type, a remote's or a method's name, one part of a route.
bool IsValidToken(std::string_view name);

}  // namespace veskel::cluster
