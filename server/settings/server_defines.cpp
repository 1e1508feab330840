#include "server/settings/server_defines.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "match/networking/api.h"

namespace server {
namespace {

// Long enough to show what was typed, short enough for one log line.
constexpr size_t kMaxQuotedValueChars = 64;

// The value as it may stand in a log line: printable ASCII as is, other bytes as \xNN.
std::string Quoted(std::string_view value) {
  std::string out = "\"";
  for (size_t i = 0; i < value.size() && i < kMaxQuotedValueChars; ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02X", c);
      out += escaped.data();
    }
  }
  if (value.size() > kMaxQuotedValueChars) out += "...";
  return out + "\"";
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// ASCII letters compare without their case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (lower(text[i]) != lower(word[i])) return false;
  }
  return true;
}

std::optional<bool> ParseBoolean(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (EqualsIgnoringCase(trimmed, "true")) return true;
  if (EqualsIgnoringCase(trimmed, "false")) return false;
  return std::nullopt;
}

// The text as a decimal number of type T, within T's range. Integers are read
// as the platform reads them: surrounding blanks and a leading sign allowed
// ("-0" too for unsigned types); decimals must be the whole text and finite.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  if constexpr (std::is_integral_v<T>) {
    text = TrimBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative || (!text.empty() && text.front() == '+') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    if (std::is_unsigned_v<T> && negative) {
      if (digits.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
      return T{0};
    }
    if (!negative) text = digits;  // from_chars takes a '-' but no '+'
  }
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::optional<NativeLogLevel> ParseNativeLogLevel(std::string_view text) {
  static constexpr std::array<std::string_view, 5> kNames = {"Debug", "Info", "Warn", "Error", "Critical"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (text == kNames[i]) return static_cast<NativeLogLevel>(i);
  }
  const auto number = ParseNumber<int32_t>(text);
  if (number && *number >= 0 && *number < static_cast<int32_t>(kNames.size())) {
    return static_cast<NativeLogLevel>(*number);
  }
  return std::nullopt;
}

template <typename T>
std::string Expected() {
  if constexpr (std::is_same_v<T, float>) {
    return "a decimal number";
  } else {
    const std::string range = " (" + std::to_string(+std::numeric_limits<T>::min()) + " to " +
                              std::to_string(+std::numeric_limits<T>::max()) + ")";
    if constexpr (std::is_signed_v<T>) return "a 32-bit integer" + range;
    if constexpr (sizeof(T) == 1) return "an unsigned 8-bit integer" + range;
    if constexpr (sizeof(T) == 2) return "an unsigned 16-bit integer" + range;
    return "an unsigned 32-bit integer" + range;
  }
}

std::string Shown(float value);

template <typename T>
std::string Range(T low, T high) {
  if constexpr (std::is_floating_point_v<T>) {
    return "a decimal number of at least " + Shown(low);
  } else if (high == std::numeric_limits<T>::max()) {
    return "an integer of at least " + std::to_string(low);
  } else {
    return "an integer from " + std::to_string(low) + " to " + std::to_string(high);
  }
}

constexpr int32_t kMaxPort = 65535;

// Applies variables one by one in the caller's order; after the first error it reads nothing more.
class EnvironmentReader {
 public:
  explicit EnvironmentReader(const EnvironmentLookup& lookup) : lookup_(lookup) {}

  void Text(const char* variable, std::string& setting) {
    if (const auto value = Value(variable)) setting = *value;
  }

  template <typename T>
  void Number(const char* variable, T& setting) {
    const auto value = Value(variable);
    if (!value) return;
    if (const auto number = ParseNumber<T>(*value)) {
      setting = *number;
    } else {
      Fail(variable, *value, Expected<T>());
    }
  }

  // A number of T from `low` to `high`: counts, intervals and time-outs whose other values cannot be right.
  template <typename T>
  void Number(const char* variable, T& setting, T low, T high = std::numeric_limits<T>::max()) {
    const auto value = Value(variable);
    if (!value) return;
    const auto number = ParseNumber<T>(*value);
    if (number && *number >= low && *number <= high) {
      setting = *number;
    } else if (number) {
      Fail(variable, *value, Range(low, high));
    } else {
      Fail(variable, *value, Expected<T>());
    }
  }

  // A level by its number or its name in any letter case.
  void Level(const char* variable, LogEventLevel& setting) {
    const auto value = Value(variable);
    if (!value) return;
    for (int32_t level = 0; level <= static_cast<int32_t>(LogEventLevel::Fatal); ++level) {
      if (EqualsIgnoringCase(TrimBlanks(*value), core::LevelName(static_cast<LogEventLevel>(level)))) {
        setting = static_cast<LogEventLevel>(level);
        return;
      }
    }
    const auto number = ParseNumber<int32_t>(*value);
    if (number && *number >= 0 && *number <= static_cast<int32_t>(LogEventLevel::Fatal)) {
      setting = static_cast<LogEventLevel>(*number);
    } else {
      Fail(variable, *value, "a level from 0 to 5 or its name (Verbose, Debug, Information, Warning, Error, Fatal)");
    }
  }

  // A port kept as its text: the cluster configuration reads it, and a bad one must stop the start here.
  void PortText(const char* variable, std::string& setting) {
    const auto value = Value(variable);
    if (!value) return;
    if (ParsePortSetting(*value)) {
      setting = *value;
    } else if (ParseNumber<int32_t>(*value)) {
      Fail(variable, *value, Range<int32_t>(0, kMaxPort));
    } else {
      Fail(variable, *value, Expected<int32_t>());
    }
  }

  void Boolean(const char* variable, bool& setting) {
    const auto value = Value(variable);
    if (!value) return;
    if (const auto flag = ParseBoolean(*value)) {
      setting = *flag;
    } else {
      Fail(variable, *value, "true or false");
    }
  }

  // A transport by its name in any letter case or by its number; one the server cannot build stops the start here.
  void Transport(const char* variable, std::string& setting) {
    const auto value = Value(variable);
    if (!value) return;
    try {
      const auto api = static_cast<int32_t>(networking::APIExtensions::Get(*value));
      if (api >= static_cast<int32_t>(networking::API::MultiplayerPackage) &&
          api <= static_cast<int32_t>(networking::API::UdpLibrary)) {
        setting = *value;
        return;
      }
    } catch (const std::invalid_argument&) {
    }
    Fail(variable, *value, "a transport: MultiplayerPackage (0), LegacyNet (1) or UdpLibrary (2)");
  }

  void LenientBoolean(const char* variable, bool& setting) {
    if (const auto value = Value(variable)) setting = ParseBoolean(*value).value_or(false);
  }

  void NativeLevel(const char* variable, NativeLogLevel& setting) {
    if (const auto value = Value(variable)) setting = ParseNativeLogLevel(*value).value_or(NativeLogLevel::Debug);
  }

  const std::optional<SettingsError>& error() const { return error_; }

 private:
  // The variable's value when it is set, not empty, and no earlier variable failed.
  std::optional<std::string> Value(const char* variable) const {
    if (error_) return std::nullopt;
    auto value = lookup_(variable);
    if (!value || value->empty()) return std::nullopt;
    return value;
  }

  void Fail(const char* variable, std::string_view value, const std::string& expected) {
    error_ = SettingsError{variable, std::string(variable) + "=" + Quoted(value) + " is not " + expected};
  }

  const EnvironmentLookup& lookup_;
  std::optional<SettingsError> error_;
};

}  // namespace

std::optional<int32_t> ParsePortSetting(std::string_view text) {
  const auto port = ParseNumber<int32_t>(text);
  if (!port || *port < 0 || *port > kMaxPort) return std::nullopt;
  return port;
}

std::string WithoutUserInfo(std::string_view addresses) {
  std::string out;
  size_t pos = 0;
  while (pos < addresses.size()) {
    size_t end = addresses.find(',', pos);
    if (end == std::string_view::npos) end = addresses.size();
    std::string_view address = addresses.substr(pos, end - pos);
    const size_t scheme = address.find("://");
    const size_t authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t authorityEnd = std::min(address.find_first_of("/?#", authorityStart), address.size());
    const size_t at = address.rfind('@', authorityEnd);
    if (at != std::string_view::npos && at >= authorityStart) {
      out.append(address.substr(0, authorityStart)).append("***").append(address.substr(at));
    } else {
      out.append(address);
    }
    if (end < addresses.size()) out.push_back(',');
    pos = end + 1;
  }
  return out;
}

namespace {

std::string Shown(bool value) { return value ? "true" : "false"; }
std::string Shown(float value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}
template <typename T>
std::string Shown(T value) requires std::is_integral_v<T> {
  return std::to_string(+value);
}
template <typename E>
std::string Shown(E value) requires std::is_enum_v<E> {
  return std::to_string(static_cast<int32_t>(value));
}
std::string Secret(const std::string& value) { return value.empty() ? "(empty)" : "(set)"; }

}  // namespace

std::string ServerDefines::localhost() { return MachineName(); }

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::string MachineName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
  return std::string(name.data());
}

std::string ClusterServerId(const ServerDefines& defines, std::string_view machineName, int32_t listeningPort) {
  if (!defines.serverId.empty()) return defines.serverId;
  return std::string(machineName) + "-" + std::to_string(listeningPort);
}

std::variant<ServerDefines, SettingsError> ReadServerDefines(const EnvironmentLookup& lookup,
                                                             std::string_view machineName) {
  ServerDefines d;
  d.grpcHost = std::string(machineName);

  EnvironmentReader r(lookup);
  r.Number("TARGET_FRAME_RATE", d.targetFrameRate, 1);
  r.Text("DRAVEL_URL", d.dravelUrl);
  r.NativeLevel("GAME_VESKEL_NATIVE_LOG_LEVEL", d.nativeLogLevel);
  r.LenientBoolean("GAME_ALLOW_REJOIN", d.allowRejoin);
  r.Boolean("GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED", d.useGRPC);
  r.Text("GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST", d.grpcHost);
  r.PortText("GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT", d.grpcPort);
  r.Boolean("GAME_CHEATS_ENABLED", d.cheatsEnabled);
  r.Text("GAME_VESKEL_METRICS_STATSD_HOST", d.statsdAddr);
  r.Text("GAME_VESKEL_METRICS_STATSD_PREFIX", d.statsdPrefix);
  r.Boolean("GAME_VESKEL_METRICS_STATSD_ENABLED", d.statsdEnabled);
  r.Text("GAME_SERVER_STACK", d.stack);
  r.Text("GAME_SERVER_REGION", d.region);
  r.Text("GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS", d.etcdAddr);
  r.Text("GAME_VESKEL_CLUSTER_SD_ETCD_PREFIX", d.etcdPrefix);
  r.Text("GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT", d.natsAddr);
  r.Number("RPC_REQ_TIMEOUT", d.rpcReqTimeout, 1);
  r.Number("DRAVEL_UPDATE_INTERVAL", d.dravelUpdateInterval, 1);
  r.Number("MAX_NUMBER_OF_MATCHES", d.maxNumberOfMatches, 1);
  r.Number("PERCENTAGE_USAGE", d.percentageUsage, 0, 100);
  r.Number("MATCH_START_TIMEOUT", d.matchStartTimeout, 0.0f);
  r.Number("MATCH_ABORT_TIMEOUT", d.matchAbortTimeout, 0.0f);
  r.Text("AWS_S3_BUCKET", d.replayAWSS3Bucket);
  r.Text("AWS_S3_PROJECT", d.replayAWSS3Project);
  r.Text("AWS_S3_ACCESS_KEY", d.replayAWSS3AccessKey);
  r.Text("AWS_S3_SECRET_KEY", d.replayAWSS3SecretKey);
  r.Level("LOG_LEVEL", d.logEventLevel);
  r.Number("ETCD_SYNC_INTERVAL", d.etcdSyncServersIntervalSec, 1);
  r.Number("ETCD_RETRIES", d.etcdMaxNumberOfRetries, 0);
  r.Number("ETCD_HEARTBEAT_TTL", d.etcdHeartbeatTTLSec, 1);
  r.Boolean("ETCD_LOG_HEARTBEAT", d.etcdLogHeartbeat);
  r.Boolean("ETCD_LOG_SYNC", d.etcdLogServerSync);
  r.Boolean("ETCD_LOG_DETAILS", d.etcdLogServerDetails);
  r.Number("GRPC_SHUTDOWN_DEADLINE", d.grpcServerShutdownDeadlineMs, 0);
  r.Number("GRPC_MAX_RPCS", d.grpcServerMaxNumberOfRpcs, 1);
  r.Number("GRPC_RPC_TIMEOUT", d.grpcClientRpcTimeoutMs, 1);
  r.Number("GAMEPLAY_PING_TIMEOUT", d.pingTimeout, 1u);
  r.Number("GAMEPLAY_RESEND_TIMEOUT", d.resendTimeout, 1u);
  r.Number("GAMEPLAY_ACK_DELAY", d.ackDelay);
  r.Number("GAMEPLAY_ALL_COST_TIMEOUT", d.allCostTimeout, 1u);
  r.Number("GAMEPLAY_MAX_ATTEMPTS", d.maxConnectionAttempt, uint8_t{1});
  r.Number("GAMEPLAY_MAX_COMBINED_RELIABLE_SIZE", d.maxCombinedReliableMessageSize, uint16_t{1});
  r.Number("GAMEPLAY_MAX_QUEUE_SIZE", d.maxSentMessageQueueSize, uint16_t{1});
  r.Number("GAMEPLAY_MIN_UPDATE_TIMEOUT", d.minUpdateTimeout, 1u);
  r.Number("GAMEPLAY_DISCONNECT_TIMEOUT", d.disconnectTimeout, 1u);
  r.Number("GAMEPLAY_SEND_DELAY", d.sendDelay);
  r.Transport("GAMEPLAY_CONNECTION_API", d.networkingApi);
  r.Boolean("GAME_AUTHORITATIVE_SERVER", d.isAuthoritative);
  r.Number("MATCH_AUTO_FORFEIT_TIMEOUT", d.matchAutoForfeitTimeout);
  r.Text("GAME_VESKEL_SERVER_ID", d.serverId);
  r.Number("LISTEN_PORT", d.listenPort, 0, kMaxPort);

  if (r.error()) return *r.error();
  return d;
}

const std::vector<SettingHelp>& ServerSettingsHelp() {
  static const std::vector<SettingHelp> help = {
      {"gameId", "", "the game's identifier, in the cluster's key and metric prefixes"},
      {"listenPort", "LISTEN_PORT", "UDP port of the match transport, announced to the scheduler (0: any free port)"},
      {"targetFrameRate", "TARGET_FRAME_RATE", "frames per second (read, not used)"},
      {"logEventLevel", "LOG_LEVEL", "a level's number or name (read, not used: the process logs Warning and above)"},
      {"dravelUrl", "DRAVEL_URL", "address of the room scheduler's API"},
      {"matchmakerUrl", "", "base address of the HTTP room registration"},
      {"stack", "GAME_SERVER_STACK", "only backend servers of this stack are used; the stack tag of every metric"},
      {"region", "GAME_SERVER_REGION", "the region told to the scheduler and in the matches' server data"},
      {"etcdAddr", "GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS", "service-discovery (etcd) endpoints, comma-separated"},
      {"etcdPrefix", "GAME_VESKEL_CLUSTER_SD_ETCD_PREFIX", "key prefix in service discovery"},
      {"serverId", "GAME_VESKEL_SERVER_ID",
       "this server's id in the cluster (empty: the host name and the UDP port, HOST-PORT)"},
      {"etcdSyncServersIntervalSec", "ETCD_SYNC_INTERVAL", "seconds between full re-reads of the server list"},
      {"etcdMaxNumberOfRetries", "ETCD_RETRIES", "retries of service-discovery operations (0 or more)"},
      {"etcdHeartbeatTTLSec", "ETCD_HEARTBEAT_TTL", "lifetime in seconds of this server's registration lease"},
      {"etcdLogHeartbeat", "ETCD_LOG_HEARTBEAT", "log each lease renewal (true or false)"},
      {"etcdLogServerSync", "ETCD_LOG_SYNC", "log each server-list sync (true or false)"},
      {"etcdLogServerDetails", "ETCD_LOG_DETAILS", "log the details of discovered servers (true or false)"},
      {"natsAddr", "GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT", "NATS endpoint of the cluster's remote calls"},
      {"rpcReqTimeout", "RPC_REQ_TIMEOUT", "time-out of a remote call over NATS, in milliseconds"},
      {"statsdAddr", "GAME_VESKEL_METRICS_STATSD_HOST", "statsd agent, HOST:PORT"},
      {"statsdPrefix", "GAME_VESKEL_METRICS_STATSD_PREFIX", "prefix of every metric's name"},
      {"statsdEnabled", "GAME_VESKEL_METRICS_STATSD_ENABLED", "report metrics to statsd (true or false)"},
      {"cheatsEnabled", "GAME_CHEATS_ENABLED", "the rooms accept debug cheat messages (true or false)"},
      {"useGRPC", "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED", "cluster calls over gRPC instead of NATS"},
      {"grpcHost", "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST", "host of this server's gRPC endpoint"},
      {"grpcPort", "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT", "port of this server's gRPC endpoint"},
      {"grpcServerShutdownDeadlineMs", "GRPC_SHUTDOWN_DEADLINE", "milliseconds the gRPC server has to shut down"},
      {"grpcServerMaxNumberOfRpcs", "GRPC_MAX_RPCS", "concurrent incoming gRPC calls"},
      {"grpcClientRpcTimeoutMs", "GRPC_RPC_TIMEOUT", "time-out of an outgoing gRPC call, in milliseconds"},
      {"nativeLogLevel", "GAME_VESKEL_NATIVE_LOG_LEVEL",
       "log level of the cluster library: Debug, Info, Warn, Error, Critical or 0 to 4 (else Debug)"},
      {"allowRejoin", "GAME_ALLOW_REJOIN", "a match whose players left waits for a rejoin (true; else false)"},
      {"exitCodeOnException", "", "exit code after an unhandled exception"},
      {"dravelUpdateInterval", "DRAVEL_UPDATE_INTERVAL", "seconds between pings of the room scheduler"},
      {"maxNumberOfMatches", "MAX_NUMBER_OF_MATCHES", "matches at which the server reports itself occupied"},
      {"percentageUsage", "PERCENTAGE_USAGE",
       "percentage of maxNumberOfMatches below which an occupied server is ready again"},
      {"oldConsumableOfferDelay", "", "start delay in seconds told to clients that asked for the consumable offer"},
      {"consumableOfferDelay", "", "seconds of the consumable offer, part of the start timer"},
      {"consumableOfferTolerance", "", "seconds of the force-equip timer, part of the start timer"},
      {"matchStartTimeout", "MATCH_START_TIMEOUT", "seconds added to the start timer"},
      {"matchAbortTimeout", "MATCH_ABORT_TIMEOUT", "seconds after which a room that did not start is cancelled"},
      {"matchAutoForfeitTimeout", "MATCH_AUTO_FORFEIT_TIMEOUT",
       "seconds before a scheduled forfeit takes effect (below 1: at once)"},
      {"replayAWSS3Bucket", "AWS_S3_BUCKET", "object-storage bucket of the replay files"},
      {"replayAWSS3Project", "AWS_S3_PROJECT", "project segment of the replay paths"},
      {"replayAWSS3AccessKey", "AWS_S3_ACCESS_KEY", "access key id that signs replay uploads (never logged)"},
      {"replayAWSS3SecretKey", "AWS_S3_SECRET_KEY", "secret key that signs replay uploads (never logged)"},
      {"pingTimeout", "GAMEPLAY_PING_TIMEOUT", "transport: milliseconds between pings"},
      {"resendTimeout", "GAMEPLAY_RESEND_TIMEOUT",
       "transport: milliseconds before an unacknowledged message is resent"},
      {"ackDelay", "GAMEPLAY_ACK_DELAY", "transport: milliseconds an acknowledgement may wait"},
      {"allCostTimeout", "GAMEPLAY_ALL_COST_TIMEOUT", "transport: the all-cost time-out, in milliseconds"},
      {"maxConnectionAttempt", "GAMEPLAY_MAX_ATTEMPTS", "transport: connection attempts (1 to 255)"},
      {"maxCombinedReliableMessageSize", "GAMEPLAY_MAX_COMBINED_RELIABLE_SIZE",
       "transport: bytes of reliable messages sent as one"},
      {"maxSentMessageQueueSize", "GAMEPLAY_MAX_QUEUE_SIZE", "transport: messages queued for sending"},
      {"minUpdateTimeout", "GAMEPLAY_MIN_UPDATE_TIMEOUT", "transport: milliseconds between updates at least"},
      {"disconnectTimeout", "GAMEPLAY_DISCONNECT_TIMEOUT", "transport: milliseconds of silence that drop a link"},
      {"sendDelay", "GAMEPLAY_SEND_DELAY", "transport: milliseconds each send is held back"},
      {"isAuthoritative", "GAME_AUTHORITATIVE_SERVER",
       "the room decides the match and ignores the clients' end messages (true or false)"},
      {"networkingApi", "GAMEPLAY_CONNECTION_API",
       "the transport: UdpLibrary, MultiplayerPackage or LegacyNet, any letter case, or 2, 0, 1 (empty: UdpLibrary)"},
  };
  return help;
}

std::vector<std::pair<std::string_view, std::string>> DescribeServerDefines(const ServerDefines& d) {
  return {
      {"gameId", std::string(ServerDefines::gameId)},
      {"listenPort", Shown(d.listenPort)},
      {"targetFrameRate", Shown(d.targetFrameRate)},
      {"logEventLevel", Shown(d.logEventLevel)},
      {"dravelUrl", WithoutUserInfo(d.dravelUrl)},
      {"matchmakerUrl", WithoutUserInfo(d.matchmakerUrl)},
      {"stack", d.stack},
      {"region", d.region},
      {"etcdAddr", WithoutUserInfo(d.etcdAddr)},
      {"etcdPrefix", d.etcdPrefix},
      {"serverId", d.serverId},
      {"etcdSyncServersIntervalSec", Shown(d.etcdSyncServersIntervalSec)},
      {"etcdMaxNumberOfRetries", Shown(d.etcdMaxNumberOfRetries)},
      {"etcdHeartbeatTTLSec", Shown(d.etcdHeartbeatTTLSec)},
      {"etcdLogHeartbeat", Shown(d.etcdLogHeartbeat)},
      {"etcdLogServerSync", Shown(d.etcdLogServerSync)},
      {"etcdLogServerDetails", Shown(d.etcdLogServerDetails)},
      {"natsAddr", WithoutUserInfo(d.natsAddr)},
      {"rpcReqTimeout", Shown(d.rpcReqTimeout)},
      {"statsdAddr", d.statsdAddr},
      {"statsdPrefix", d.statsdPrefix},
      {"statsdEnabled", Shown(d.statsdEnabled)},
      {"cheatsEnabled", Shown(d.cheatsEnabled)},
      {"useGRPC", Shown(d.useGRPC)},
      {"grpcHost", d.grpcHost},
      {"grpcPort", d.grpcPort},
      {"grpcServerShutdownDeadlineMs", Shown(d.grpcServerShutdownDeadlineMs)},
      {"grpcServerMaxNumberOfRpcs", Shown(d.grpcServerMaxNumberOfRpcs)},
      {"grpcClientRpcTimeoutMs", Shown(d.grpcClientRpcTimeoutMs)},
      {"nativeLogLevel", Shown(d.nativeLogLevel)},
      {"allowRejoin", Shown(d.allowRejoin)},
      {"exitCodeOnException", Shown(d.exitCodeOnException)},
      {"dravelUpdateInterval", Shown(d.dravelUpdateInterval)},
      {"maxNumberOfMatches", Shown(d.maxNumberOfMatches)},
      {"percentageUsage", Shown(d.percentageUsage)},
      {"oldConsumableOfferDelay", Shown(d.oldConsumableOfferDelay)},
      {"consumableOfferDelay", Shown(d.consumableOfferDelay)},
      {"consumableOfferTolerance", Shown(d.consumableOfferTolerance)},
      {"matchStartTimeout", Shown(d.matchStartTimeout)},
      {"matchAbortTimeout", Shown(d.matchAbortTimeout)},
      {"matchAutoForfeitTimeout", Shown(d.matchAutoForfeitTimeout)},
      {"replayAWSS3Bucket", d.replayAWSS3Bucket},
      {"replayAWSS3Project", d.replayAWSS3Project},
      {"replayAWSS3AccessKey", Secret(d.replayAWSS3AccessKey)},
      {"replayAWSS3SecretKey", Secret(d.replayAWSS3SecretKey)},
      {"pingTimeout", Shown(d.pingTimeout)},
      {"resendTimeout", Shown(d.resendTimeout)},
      {"ackDelay", Shown(d.ackDelay)},
      {"allCostTimeout", Shown(d.allCostTimeout)},
      {"maxConnectionAttempt", Shown(d.maxConnectionAttempt)},
      {"maxCombinedReliableMessageSize", Shown(d.maxCombinedReliableMessageSize)},
      {"maxSentMessageQueueSize", Shown(d.maxSentMessageQueueSize)},
      {"minUpdateTimeout", Shown(d.minUpdateTimeout)},
      {"disconnectTimeout", Shown(d.disconnectTimeout)},
      {"sendDelay", Shown(d.sendDelay)},
      {"isAuthoritative", Shown(d.isAuthoritative)},
      {"networkingApi", d.networkingApi},
  };
}

}  // namespace server
