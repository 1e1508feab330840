#pragma once

// The local match program's command line (main.cpp): the goals that win,
// the folder that keeps the logs and the cluster's transport, or --help. Reading ends in the command
// line or in the one line the program prints before it exits 64; it never
// exits, never prints and keeps nothing. Stateless.

#include <optional>
#include <string>
#include <variant>

namespace local_match_app {

// An option not given is none: the run's own default stands.
struct CommandLine {
  bool help = false;
  std::optional<int> points;
  std::optional<std::string> logFolder;
  bool clusterOverGrpc = false;  // --cluster-rpc grpc; nats (the default) leaves it false
};

// `argv[0]` is the program, `argv[1]` .. `argv[argc - 1]` its arguments.
// Success: the command line; failure: the line to print.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

}  // namespace local_match_app
