#include "server/settings/server_defines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace server {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup Lookup(const Environment& environment) {
  return [environment](const std::string& name) -> std::optional<std::string> {
    const auto it = environment.find(name);
    if (it == environment.end()) return std::nullopt;
    return it->second;
  };
}

ServerDefines Defaults() {
  ServerDefines d;
  d.grpcHost = "test-machine";
  return d;
}

ServerDefines Read(const Environment& environment) {
  auto result = ReadServerDefines(Lookup(environment), "test-machine");
  if (const auto* error = std::get_if<SettingsError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<ServerDefines>(result);
}

SettingsError ReadError(const Environment& environment) {
  auto result = ReadServerDefines(Lookup(environment), "test-machine");
  if (!std::holds_alternative<SettingsError>(result)) {
    ADD_FAILURE() << "settings were read although they should not parse";
    return {};
  }
  return std::get<SettingsError>(result);
}

// Every variable with its name and the setting it sets, in the fixed reading order.
struct Override {
  const char* variable;
  const char* value;
  std::function<void(ServerDefines&)> expect;
};
const Override kOverrides[] = {
    {"TARGET_FRAME_RATE", "30", [](ServerDefines& d) { d.targetFrameRate = 30; }},
    {"DRAVEL_URL", "http://dravel:80", [](ServerDefines& d) { d.dravelUrl = "http://dravel:80"; }},
    {"GAME_VESKEL_NATIVE_LOG_LEVEL", "Critical", [](ServerDefines& d) { d.nativeLogLevel = NativeLogLevel::Critical; }},
    {"GAME_ALLOW_REJOIN", "true", [](ServerDefines& d) { d.allowRejoin = true; }},
    {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED", "true", [](ServerDefines& d) { d.useGRPC = true; }},
    {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST", "grpc.local", [](ServerDefines& d) { d.grpcHost = "grpc.local"; }},
    {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT", "4000", [](ServerDefines& d) { d.grpcPort = "4000"; }},
    {"GAME_CHEATS_ENABLED", "true", [](ServerDefines& d) { d.cheatsEnabled = true; }},
    {"GAME_VESKEL_METRICS_STATSD_HOST", "statsd:9125", [](ServerDefines& d) { d.statsdAddr = "statsd:9125"; }},
    {"GAME_VESKEL_METRICS_STATSD_PREFIX", "ball.", [](ServerDefines& d) { d.statsdPrefix = "ball."; }},
    {"GAME_VESKEL_METRICS_STATSD_ENABLED", "true", [](ServerDefines& d) { d.statsdEnabled = true; }},
    {"GAME_SERVER_STACK", "blue", [](ServerDefines& d) { d.stack = "blue"; }},
    {"GAME_SERVER_REGION", "us", [](ServerDefines& d) { d.region = "us"; }},
    {"GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS", "http://etcd:2379",
     [](ServerDefines& d) { d.etcdAddr = "http://etcd:2379"; }},
    {"GAME_VESKEL_CLUSTER_SD_ETCD_PREFIX", "ball/", [](ServerDefines& d) { d.etcdPrefix = "ball/"; }},
    {"GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT", "nats://nats:4222",
     [](ServerDefines& d) { d.natsAddr = "nats://nats:4222"; }},
    {"RPC_REQ_TIMEOUT", "7000", [](ServerDefines& d) { d.rpcReqTimeout = 7000; }},
    {"DRAVEL_UPDATE_INTERVAL", "5", [](ServerDefines& d) { d.dravelUpdateInterval = 5; }},
    {"MAX_NUMBER_OF_MATCHES", "16", [](ServerDefines& d) { d.maxNumberOfMatches = 16; }},
    {"PERCENTAGE_USAGE", "50", [](ServerDefines& d) { d.percentageUsage = 50; }},
    {"MATCH_START_TIMEOUT", "12.5", [](ServerDefines& d) { d.matchStartTimeout = 12.5f; }},
    {"MATCH_ABORT_TIMEOUT", "0.25", [](ServerDefines& d) { d.matchAbortTimeout = 0.25f; }},
    {"AWS_S3_BUCKET", "replays", [](ServerDefines& d) { d.replayAWSS3Bucket = "replays"; }},
    {"AWS_S3_PROJECT", "other", [](ServerDefines& d) { d.replayAWSS3Project = "other"; }},
    {"AWS_S3_ACCESS_KEY", "AKID", [](ServerDefines& d) { d.replayAWSS3AccessKey = "AKID"; }},
    {"AWS_S3_SECRET_KEY", "s3cr3t", [](ServerDefines& d) { d.replayAWSS3SecretKey = "s3cr3t"; }},
    {"LOG_LEVEL", "4", [](ServerDefines& d) { d.logEventLevel = LogEventLevel::Error; }},
    {"ETCD_SYNC_INTERVAL", "90", [](ServerDefines& d) { d.etcdSyncServersIntervalSec = 90; }},
    {"ETCD_RETRIES", "0", [](ServerDefines& d) { d.etcdMaxNumberOfRetries = 0; }},
    {"ETCD_HEARTBEAT_TTL", "15", [](ServerDefines& d) { d.etcdHeartbeatTTLSec = 15; }},
    {"ETCD_LOG_HEARTBEAT", "true", [](ServerDefines& d) { d.etcdLogHeartbeat = true; }},
    {"ETCD_LOG_SYNC", "true", [](ServerDefines& d) { d.etcdLogServerSync = true; }},
    {"ETCD_LOG_DETAILS", "true", [](ServerDefines& d) { d.etcdLogServerDetails = true; }},
    {"GRPC_SHUTDOWN_DEADLINE", "100", [](ServerDefines& d) { d.grpcServerShutdownDeadlineMs = 100; }},
    {"GRPC_MAX_RPCS", "64", [](ServerDefines& d) { d.grpcServerMaxNumberOfRpcs = 64; }},
    {"GRPC_RPC_TIMEOUT", "900", [](ServerDefines& d) { d.grpcClientRpcTimeoutMs = 900; }},
    {"GAMEPLAY_PING_TIMEOUT", "4294967295", [](ServerDefines& d) { d.pingTimeout = 4294967295u; }},
    {"GAMEPLAY_RESEND_TIMEOUT", "1", [](ServerDefines& d) { d.resendTimeout = 1; }},
    {"GAMEPLAY_ACK_DELAY", "2", [](ServerDefines& d) { d.ackDelay = 2; }},
    {"GAMEPLAY_ALL_COST_TIMEOUT", "3", [](ServerDefines& d) { d.allCostTimeout = 3; }},
    {"GAMEPLAY_MAX_ATTEMPTS", "255", [](ServerDefines& d) { d.maxConnectionAttempt = 255; }},
    {"GAMEPLAY_MAX_COMBINED_RELIABLE_SIZE", "65535",
     [](ServerDefines& d) { d.maxCombinedReliableMessageSize = 65535; }},
    {"GAMEPLAY_MAX_QUEUE_SIZE", "7", [](ServerDefines& d) { d.maxSentMessageQueueSize = 7; }},
    {"GAMEPLAY_MIN_UPDATE_TIMEOUT", "4", [](ServerDefines& d) { d.minUpdateTimeout = 4; }},
    {"GAMEPLAY_DISCONNECT_TIMEOUT", "5", [](ServerDefines& d) { d.disconnectTimeout = 5; }},
    {"GAMEPLAY_SEND_DELAY", "6", [](ServerDefines& d) { d.sendDelay = 6; }},
    {"GAMEPLAY_CONNECTION_API", "udplibrary", [](ServerDefines& d) { d.networkingApi = "udplibrary"; }},
    {"GAME_AUTHORITATIVE_SERVER", "true", [](ServerDefines& d) { d.isAuthoritative = true; }},
    {"MATCH_AUTO_FORFEIT_TIMEOUT", "3", [](ServerDefines& d) { d.matchAutoForfeitTimeout = 3; }},
    {"GAME_VESKEL_SERVER_ID", "pod-7", [](ServerDefines& d) { d.serverId = "pod-7"; }},
    {"LISTEN_PORT", "4000", [](ServerDefines& d) { d.listenPort = 4000; }},
};

TEST(ServerDefines, WithoutEnvironmentEverySettingHasItsDefault) {
  const ServerDefines d = Read({});
  EXPECT_EQ(d, Defaults());
  EXPECT_EQ(d.listenPort, 3000);
  EXPECT_EQ(d.etcdPrefix, "soccer/");
  EXPECT_EQ(d.statsdPrefix, "soccer.");
  EXPECT_EQ(d.grpcHost, "test-machine");
  EXPECT_EQ(d.natsAddr.rfind("nats://", 0), 0u) << d.natsAddr;
  EXPECT_EQ(d.nativeLogLevel, NativeLogLevel::Info);
  EXPECT_EQ(d.logEventLevel, LogEventLevel::Information);
  EXPECT_EQ(d.maxConnectionAttempt, 10);
  EXPECT_EQ(d.matchAutoForfeitTimeout, 0);
  EXPECT_EQ(d.consumableOfferDelay + d.consumableOfferTolerance + d.matchStartTimeout, 21.0f);
}

TEST(ServerDefines, EachVariableSetsItsOwnSettingOnly) {
  for (const Override& o : kOverrides) {
    ServerDefines expected = Defaults();
    o.expect(expected);
    EXPECT_EQ(Read({{o.variable, o.value}}), expected) << o.variable;
  }
}

TEST(ServerDefines, TheClusterIdIsTheSettingOrTheHostNameAndTheListeningPort) {
  ServerDefines d = Defaults();
  EXPECT_EQ(ClusterServerId(d, "pod-7", 3000), "pod-7-3000");
  EXPECT_EQ(ClusterServerId(d, "pod-7", 3001), "pod-7-3001") << "two servers of one machine differ";
  d.serverId = "game-a";
  EXPECT_EQ(ClusterServerId(d, "pod-7", 3000), "game-a");
}

TEST(ServerDefines, EmptyValueKeepsTheDefault) {
  Environment allEmpty;
  for (const Override& o : kOverrides) allEmpty[o.variable] = "";
  EXPECT_EQ(Read(allEmpty), Defaults());
}

TEST(ServerDefines, PrefixesAreNotRebuiltFromAnotherGame) {
  // The prefixes stand whole; nothing derives them from other variables.
  const ServerDefines d = Read({{"GAME_VESKEL_CLUSTER_SD_ETCD_PREFIX", "x"}, {"GAME_SERVER_STACK", "y"}});
  EXPECT_EQ(d.etcdPrefix, "x");
  EXPECT_EQ(d.statsdPrefix, "soccer.");
}

TEST(ServerDefines, BooleansIgnoreLetterCaseAndSurroundingBlanks) {
  const struct {
    const char* value;
    bool flag;
  } cases[] = {{"true", true}, {"TRUE", true}, {" True\t", true}, {"false", false}, {"FaLsE ", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Read({{"GAME_CHEATS_ENABLED", c.value}}).cheatsEnabled, c.flag) << c.value;
  }
}

TEST(ServerDefines, IntegersTakeSurroundingBlanksAndALeadingSign) {
  const ServerDefines d = Read({{"RPC_REQ_TIMEOUT", " 12\t"},
                                {"MAX_NUMBER_OF_MATCHES", "+9"},
                                {"MATCH_AUTO_FORFEIT_TIMEOUT", " -3 "},
                                {"GAMEPLAY_MAX_ATTEMPTS", " +20 "},
                                {"GAMEPLAY_SEND_DELAY", "-0"},
                                {"GAMEPLAY_MAX_QUEUE_SIZE", "+00065535"}});
  EXPECT_EQ(d.rpcReqTimeout, 12);
  EXPECT_EQ(d.maxNumberOfMatches, 9);
  EXPECT_EQ(d.matchAutoForfeitTimeout, -3);
  EXPECT_EQ(d.maxConnectionAttempt, 20);
  EXPECT_EQ(d.sendDelay, 0u);
  EXPECT_EQ(d.maxSentMessageQueueSize, 65535);
}

TEST(ServerDefines, AllowRejoinIsLenient) {
  const struct {
    const char* value;
    bool allowRejoin;
  } cases[] = {{"TRUE", true}, {" true ", true}, {"yes", false}, {"1", false}, {"false", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Read({{"GAME_ALLOW_REJOIN", c.value}}).allowRejoin, c.allowRejoin) << c.value;
  }
}

TEST(ServerDefines, NativeLogLevelTakesExactNameOrNumberElseDebug) {
  const struct {
    const char* value;
    NativeLogLevel level;
  } cases[] = {
      {"Warn", NativeLogLevel::Warn},   {"3", NativeLogLevel::Error},    {"0", NativeLogLevel::Debug},
      {"warn", NativeLogLevel::Debug},  {"Loud", NativeLogLevel::Debug}, {"5", NativeLogLevel::Debug},
      {" Warn", NativeLogLevel::Debug}, {"-1", NativeLogLevel::Debug},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read({{"GAME_VESKEL_NATIVE_LOG_LEVEL", c.value}}).nativeLogLevel, c.level) << c.value;
  }
}

TEST(ServerDefines, ValueThatDoesNotParseIsAnErrorNamingTheVariable) {
  const struct {
    const char* variable;
    const char* value;
  } cases[] = {
      {"GAMEPLAY_MAX_ATTEMPTS", "300"},
      {"GAMEPLAY_MAX_QUEUE_SIZE", "65536"},
      {"GAMEPLAY_PING_TIMEOUT", "-1"},
      {"GAMEPLAY_PING_TIMEOUT", "4294967296"},
      {"RPC_REQ_TIMEOUT", "2147483648"},
      {"RPC_REQ_TIMEOUT", "12ms"},
      {"RPC_REQ_TIMEOUT", "+-12"},
      {"TARGET_FRAME_RATE", "6.0"},
      {"RPC_REQ_TIMEOUT", "1 2"},
      {"RPC_REQ_TIMEOUT", " + "},
      {"GAMEPLAY_MAX_ATTEMPTS", "-5"},
      {"GAMEPLAY_MAX_ATTEMPTS", "--0"},
      {"LOG_LEVEL", "Loud"},
      {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT", "34x"},
      {"MATCH_START_TIMEOUT", "ten"},
      {"MATCH_START_TIMEOUT", "inf"},
      {"MATCH_ABORT_TIMEOUT", "nan"},
      {"MATCH_ABORT_TIMEOUT", "1e99"},
      {"GAME_CHEATS_ENABLED", "yes"},
      {"GAME_AUTHORITATIVE_SERVER", "1"},
      {"ETCD_LOG_SYNC", "   "},
  };
  for (const auto& c : cases) {
    const SettingsError error = ReadError({{c.variable, c.value}});
    EXPECT_EQ(error.variable, c.variable) << c.value;
    EXPECT_NE(error.message.find(c.variable), std::string::npos) << error.message;
  }
}

TEST(ServerDefines, FirstBadVariableInReadingOrderIsReported) {
  // LISTEN_PORT is read last, TARGET_FRAME_RATE first.
  EXPECT_EQ(ReadError({{"LISTEN_PORT", "x"}, {"TARGET_FRAME_RATE", "x"}}).variable, "TARGET_FRAME_RATE");
}

TEST(ServerDefines, CountsTimeOutsAndPortsOutOfTheirRangeAreErrors) {
  const struct {
    const char* variable;
    const char* value;
    const char* expected;  // in the message
  } cases[] = {
      {"MAX_NUMBER_OF_MATCHES", "0", "an integer of at least 1"},
      {"MAX_NUMBER_OF_MATCHES", "-5", "an integer of at least 1"},
      {"RPC_REQ_TIMEOUT", "-1", "an integer of at least 1"},
      {"TARGET_FRAME_RATE", "0", "at least 1"},
      {"DRAVEL_UPDATE_INTERVAL", "0", "at least 1"},
      {"ETCD_HEARTBEAT_TTL", "0", "at least 1"},
      {"GRPC_RPC_TIMEOUT", "-20", "at least 1"},
      {"PERCENTAGE_USAGE", "101", "an integer from 0 to 100"},
      {"PERCENTAGE_USAGE", "-1", "from 0 to 100"},
      {"MATCH_ABORT_TIMEOUT", "-0.5", "a decimal number of at least 0"},
      {"LISTEN_PORT", "65536", "an integer from 0 to 65535"},
      {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT", "65536", "an integer from 0 to 65535"},
      {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT", "-1", "an integer from 0 to 65535"},
      {"LOG_LEVEL", "6", "a level from 0 to 5"},
      {"LOG_LEVEL", "-1", "a level from 0 to 5"},
      {"ETCD_RETRIES", "-5", "an integer of at least 0"},
      {"GAMEPLAY_PING_TIMEOUT", "0", "an integer of at least 1"},
      {"GAMEPLAY_RESEND_TIMEOUT", "0", "an integer of at least 1"},
      {"GAMEPLAY_ALL_COST_TIMEOUT", "0", "an integer of at least 1"},
      {"GAMEPLAY_MIN_UPDATE_TIMEOUT", "0", "an integer of at least 1"},
      {"GAMEPLAY_DISCONNECT_TIMEOUT", "0", "an integer of at least 1"},
      {"GAMEPLAY_DISCONNECT_TIMEOUT", "-4000", "an unsigned 32-bit integer"},
      {"GAMEPLAY_MAX_ATTEMPTS", "0", "an integer of at least 1"},
      {"GAMEPLAY_MAX_QUEUE_SIZE", "0", "an integer of at least 1"},
      {"GAMEPLAY_MAX_COMBINED_RELIABLE_SIZE", "0", "an integer of at least 1"},
      {"GAMEPLAY_CONNECTION_API", "bogus", "a transport: MultiplayerPackage (0), LegacyNet (1) or UdpLibrary (2)"},
      {"GAMEPLAY_CONNECTION_API", "3", "a transport"},
      // Still a number that does not parse first.
      {"MAX_NUMBER_OF_MATCHES", "many", "a 32-bit integer"},
  };
  for (const auto& c : cases) {
    const SettingsError error = ReadError({{c.variable, c.value}});
    EXPECT_EQ(error.variable, c.variable) << c.value;
    EXPECT_NE(error.message.find(std::string(c.variable) + "=\"" + c.value + "\""), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(c.expected), std::string::npos) << error.message;
  }
  // The ends of each range are good values.
  const ServerDefines d = Read({{"MAX_NUMBER_OF_MATCHES", "1"},
                                {"PERCENTAGE_USAGE", "100"},
                                {"MATCH_ABORT_TIMEOUT", "0"},
                                {"LISTEN_PORT", "0"},
                                {"MATCH_AUTO_FORFEIT_TIMEOUT", "-3"}});
  EXPECT_EQ(d.maxNumberOfMatches, 1);
  EXPECT_EQ(d.percentageUsage, 100);
  EXPECT_EQ(d.matchAbortTimeout, 0.0f);
  EXPECT_EQ(d.listenPort, 0);
  EXPECT_EQ(d.matchAutoForfeitTimeout, -3);
}

TEST(ServerDefines, LogLevelTakesANumberOrANameInAnyLetterCase) {
  const struct {
    const char* value;
    LogEventLevel level;
  } cases[] = {{"0", LogEventLevel::Verbose},       {"5", LogEventLevel::Fatal},
               {"Warning", LogEventLevel::Warning}, {"debug", LogEventLevel::Debug},
               {" ERROR ", LogEventLevel::Error},   {"information", LogEventLevel::Information}};
  for (const auto& c : cases) EXPECT_EQ(Read({{"LOG_LEVEL", c.value}}).logEventLevel, c.level) << c.value;
}

TEST(ServerSettingsHelp, ExplainsEveryDescribedSettingWithTheVariableThatSetsIt) {
  const auto described = DescribeServerDefines(Defaults());
  const auto& help = ServerSettingsHelp();
  ASSERT_EQ(help.size(), described.size());
  for (size_t i = 0; i < help.size(); ++i) {
    EXPECT_EQ(help[i].setting, described[i].first);
    EXPECT_FALSE(help[i].meaning.empty()) << help[i].setting;
  }
  // The variables the help names are exactly those read, and each sets the setting the help says.
  std::vector<std::string> read;
  ReadServerDefines(
      [&read](const std::string& name) -> std::optional<std::string> {
        read.push_back(name);
        return std::nullopt;
      },
      "test-machine");
  std::vector<std::string> named;
  for (const auto& entry : help) {
    if (!entry.variable.empty()) named.emplace_back(entry.variable);
  }
  std::sort(read.begin(), read.end());
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, read);
  for (const Override& o : kOverrides) {
    ServerDefines expected = Defaults();
    o.expect(expected);
    const auto changed = DescribeServerDefines(expected);
    for (size_t i = 0; i < help.size(); ++i) {
      if (help[i].variable == o.variable) {
        EXPECT_NE(changed[i].second, described[i].second) << o.variable << " does not set " << help[i].setting;
      }
    }
  }
}

TEST(ServerDefines, ErrorQuotesTheValueSafely) {
  const SettingsError error = ReadError({{"GAMEPLAY_MAX_ATTEMPTS", "300\n\"x"}});
  EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
  EXPECT_NE(error.message.find("\"300\\x0A\\x22x\""), std::string::npos) << error.message;
  EXPECT_NE(error.message.find("0 to 255"), std::string::npos) << error.message;
}

std::string Described(const ServerDefines& d) {
  std::string text;
  for (const auto& [name, value] : DescribeServerDefines(d)) text += std::string(name) + "=" + value + "\n";
  return text;
}

TEST(DescribeServerDefines, NeverShowsTheStorageKeys) {
  const ServerDefines d = Read({{"AWS_S3_ACCESS_KEY", "AKIDEXAMPLE"}, {"AWS_S3_SECRET_KEY", "wJalrXUtnFEMI"}});
  const std::string text = Described(d);
  EXPECT_EQ(text.find("AKIDEXAMPLE"), std::string::npos);
  EXPECT_EQ(text.find("wJalrXUtnFEMI"), std::string::npos);
  EXPECT_NE(text.find("replayAWSS3AccessKey=(set)\n"), std::string::npos) << text;
  EXPECT_NE(Described(Defaults()).find("replayAWSS3SecretKey=(empty)\n"), std::string::npos);
}

TEST(DescribeServerDefines, AddressesLoseTheirUserInformation) {
  ServerDefines d = Defaults();
  d.natsAddr = "nats://user:pa55@nats-1:4222,nats://nats-2:4222";
  d.etcdAddr = "http://root:pw@etcd:2379/v3?x=@y";
  const std::string text = Described(d);
  EXPECT_NE(text.find("natsAddr=nats://***@nats-1:4222,nats://nats-2:4222\n"), std::string::npos) << text;
  EXPECT_NE(text.find("etcdAddr=http://***@etcd:2379/v3?x=@y\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("pa55"), std::string::npos);
}

TEST(DescribeServerDefines, ListsTheSettingsWithTheirValues) {
  const std::string text = Described(Read({{"MATCH_START_TIMEOUT", "12.5"}, {"GAMEPLAY_MAX_ATTEMPTS", "7"}}));
  for (const char* line : {"listenPort=3000\n", "matchStartTimeout=12.5\n", "maxConnectionAttempt=7\n",
                           "useGRPC=false\n", "etcdPrefix=soccer/\n", "grpcHost=test-machine\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace server
