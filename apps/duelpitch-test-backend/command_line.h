#pragma once

// The test backend program's command line (main.cpp): the cluster's
// addresses, what the backend names itself and serves, the collector's port,
// the session port with its TLS files, fault and player creation, or --help; and the players' tokens. Reading ends in
// the command line or in the one line the program prints before it exits 64; it never exits, never prints and keeps
// nothing. Stateless.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace test_backend_app {

// An option not given is none: the backend's own default stands.
struct CommandLine {
  bool help = false;
  std::string natsAddress;  // not needed over gRPC
  std::string etcdAddress;
  bool clusterOverGrpc = false;  // --cluster-rpc grpc
  std::optional<std::string> etcdPrefix;
  std::optional<std::string> stack;
  std::optional<std::string> serverId;
  int points = 3;
  std::optional<int> collectorPort;
  // The remote-config document's port (remote_config_route.h).
  std::optional<int> remoteConfigPort;
  // With a session port the cluster is optional.
  std::optional<int> sessionPort;
  std::string certFile;
  std::string keyFile;
  // A fault switch's name, as given; empty: none.
  std::string fault;
  // With a session port and the cluster: where players are sent, whichever match server took their match (UDP);
  // empty host: where that server's record says.
  std::string matchServerHost;
  int matchServerPort = 0;
  // With a session port and the cluster: how long a challenge waits for its friend's answer.
  std::optional<int> challengeTimeoutSeconds;
  // With a session port: a login as a player the backend does not know registers it, where it would be refused.
  bool createPlayers = false;
};

// The environment variable of the players' access tokens, over the session backend's own.
inline constexpr const char* kPlayerTokensVariable = "DUELPITCH_PLAYER_TOKENS";

// `text` as "ID=TOKEN" pairs separated by commas, spaces and tabs around each id and token dropped (a blank text:
// none). Success: the tokens by player id; failure (a pair without an id or a token, an id named twice): the line to
// print, which names the pair by its place (and the repeated id) and never holds a token.
std::variant<std::map<std::string, std::string>, std::string> ParsePlayerTokens(const std::string& text);

// `argv[0]` is the program, `argv[1]` .. `argv[argc - 1]` its arguments.
// Success: the command line; failure: the line to print.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

}  // namespace test_backend_app
