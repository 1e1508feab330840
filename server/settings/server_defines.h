#pragma once

// ServerDefines is every setting of the match-server process: listen port, cluster endpoints, metrics, room
// scheduler, room timers, replay storage and the transport's connection parameters. ReadServerDefines fills it once
// at start-up from built-in defaults and environment variables; the composition root then hands it out read-only.
// Reading takes the environment through a lookup, so tests need no real environment.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/logging/log_event.h"

namespace server {

using LogEventLevel = core::LogEventLevel;

// Log level of the cluster library.
enum class NativeLogLevel : int32_t { Debug = 0, Info = 1, Warn = 2, Error = 3, Critical = 4 };

struct ServerDefines {
  static constexpr std::string_view gameId = "soccer";
  // The machine's host name as the operating system reports it, read anew on each call.
  static std::string localhost();

  int32_t listenPort = 3000;
  int32_t targetFrameRate = 60;
  LogEventLevel logEventLevel = LogEventLevel::Information;
  std::string dravelUrl = "http://dravel-api.dravel.svc.cluster.local";
  std::string matchmakerUrl = "http://localhost:9002";
  std::string stack = "default";
  std::string region = "eu";
  std::string etcdAddr = "http://localhost:2379";
  std::string etcdPrefix = std::string(gameId) + "/";
  // This server's id in the cluster; empty: ClusterServerId makes one of the host name and the UDP port.
  std::string serverId;
  int32_t etcdSyncServersIntervalSec = 60;
  int32_t etcdMaxNumberOfRetries = 2;
  int32_t etcdHeartbeatTTLSec = 30;
  bool etcdLogHeartbeat = false;
  bool etcdLogServerSync = false;
  bool etcdLogServerDetails = false;
  // The NATS client takes nats:// addresses only.
  std::string natsAddr = "nats://localhost:4222";
  int32_t rpcReqTimeout = 5000;  // milliseconds
  std::string statsdAddr = "localhost:8125";
  std::string statsdPrefix = std::string(gameId) + ".";
  bool statsdEnabled = false;
  bool cheatsEnabled = false;
  bool useGRPC = false;
  std::string grpcHost;  // ReadServerDefines sets the machine's name before reading the environment
  std::string grpcPort = "3434";
  int32_t grpcServerShutdownDeadlineMs = 10000;
  int32_t grpcServerMaxNumberOfRpcs = 2147483647;
  int32_t grpcClientRpcTimeoutMs = 5000;
  NativeLogLevel nativeLogLevel = NativeLogLevel::Info;
  bool allowRejoin = false;
  int32_t exitCodeOnException = 1;
  int32_t dravelUpdateInterval = 25;  // seconds
  int32_t maxNumberOfMatches = 8;
  int32_t percentageUsage = 70;
  int32_t oldConsumableOfferDelay = 5;   // seconds
  int32_t consumableOfferDelay = 9;      // seconds
  int32_t consumableOfferTolerance = 2;  // seconds
  float matchStartTimeout = 10.0f;       // seconds
  float matchAbortTimeout = 10.0f;       // seconds
  int32_t matchAutoForfeitTimeout = 0;   // seconds; below 1 forfeits at once
  std::string replayAWSS3Bucket = "pellmora-replays-staging";
  std::string replayAWSS3Project = "pellmora";
  std::string replayAWSS3AccessKey;  // secret: never logged
  std::string replayAWSS3SecretKey;  // secret: never logged
  // Transport connection parameters, in milliseconds where they are times.
  uint32_t pingTimeout = 500;
  uint32_t resendTimeout = 1200;
  uint32_t ackDelay = 33;
  uint32_t allCostTimeout = 20;
  uint8_t maxConnectionAttempt = 10;
  uint16_t maxCombinedReliableMessageSize = 100;
  uint16_t maxSentMessageQueueSize = 128;
  uint32_t minUpdateTimeout = 10;
  uint32_t disconnectTimeout = 4000;
  uint32_t sendDelay = 0;
  bool isAuthoritative = false;
  // The transport by name or number; parsed when the gameplay server is created. Empty selects the default.
  std::string networkingApi;

  bool operator==(const ServerDefines&) const = default;
};

// The value of one environment variable, or nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// A lookup into this process's environment.
EnvironmentLookup ProcessEnvironment();

// The machine's host name; "localhost" when the operating system does not give one.
std::string MachineName();

// The id this server takes in the cluster: `serverId` when set, else "<machine name>-<port>" with the UDP port it
// listens on, so that two match servers of one machine never share a record; its host-name form stays in the
// record's host name, the metrics' pod name and the scheduler's registration.
std::string ClusterServerId(const ServerDefines& defines, std::string_view machineName, int32_t listeningPort);

// A variable whose value does not parse as its kind.
struct SettingsError {
  std::string variable;
  std::string message;  // names the variable, quotes its value and says what was expected
};

// Gives every setting its default (grpcHost = `machineName`), then reads the environment variables in their fixed
// order, each applied only when it is set and not empty; LISTEN_PORT, read last, sets listenPort. Success: the
// settings. Failure: the error of the first variable, in that order, whose value does not parse, or is a count,
// interval, time-out, percentage, port or log level out of its range (MAX_NUMBER_OF_MATCHES=0, RPC_REQ_TIMEOUT=-1);
// LOG_LEVEL takes a level's number or name; GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT stays text but must be a
// port (ParsePortSetting). GAME_ALLOW_REJOIN and GAME_VESKEL_NATIVE_LOG_LEVEL never fail (an unreadable value gives
// false and Debug).
std::variant<ServerDefines, SettingsError> ReadServerDefines(const EnvironmentLookup& lookup,
                                                             std::string_view machineName);

// A port setting kept as text (grpcPort) as a number from 0 to 65535, read by the integer settings' rules (blanks
// around it and a leading sign allowed); none when it is not one.
std::optional<int32_t> ParsePortSetting(std::string_view text);

// "scheme://user:password@host" becomes "scheme://***@host", for each address of a comma-separated list; for
// logging addresses that may carry credentials.
std::string WithoutUserInfo(std::string_view addresses);

// One setting as --help explains it.
struct SettingHelp {
  std::string_view setting;
  std::string_view variable;  // empty: no variable sets it
  std::string_view meaning;   // one line
};

// Every setting of DescribeServerDefines, in its order, with the variable that sets it and what it means.
const std::vector<SettingHelp>& ServerSettingsHelp();

// The settings as (name, value) pairs in declaration order, for the start-up log. The object-storage keys show
// only whether they are set, and addresses show "***" in place of any user name and password.
std::vector<std::pair<std::string_view, std::string>> DescribeServerDefines(const ServerDefines& defines);

}  // namespace server
