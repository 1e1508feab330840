/*
 * Reads pairs of option and value into a CommandLine and stops at the first bad one with a message
 * that names it. A repeated option overwrites the earlier value.
 */
#include "apps/duelpitch-local-match/command_line.h"

#include <charconv>
#include <string_view>

namespace local_match_app {

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // Each option takes a value: a flag is every other argument.
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    // Help ends the reading at once, so what follows it goes unchecked, but a bad argument before
    // it is reported first.
    if (flag == "--help" || flag == "-h") {
      line.help = true;
      return line;
    }
    const bool points = flag == "--points";
    const bool cluster_rpc = flag == "--cluster-rpc";
    // Past this test a flag that is neither of the two is --logs, which the !points branch below
    // relies on.
    if (!points && !cluster_rpc && flag != "--logs") return "unknown option " + std::string(flag) + " (see --help)";
    if (i + 1 == argc) return "missing value after " + std::string(flag);
    const std::string value = argv[i + 1];
    if (cluster_rpc) {
      if (value != "nats" && value != "grpc") return "--cluster-rpc takes nats or grpc, not " + value;
      line.clusterOverGrpc = value == "grpc";
      continue;
    }
    if (!points) {
      if (value.empty()) return "--logs takes a folder, not an empty name";
      line.logFolder = value;
      continue;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // "5x" fails the end test though 5 was read; 0 and 100 fail the range.
    if (error != std::errc() || end != value.data() + value.size() || number < 1 || number > 99) {
      return "--points takes a number from 1 to 99, not " + value;
    }
    line.points = number;
  }
  return line;
}

}  // namespace local_match_app
