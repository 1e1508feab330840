// One online match end to end on this machine, for local runs: first the client's boot against its in-process fake
// backend, its telemetry to a collector on loopback; then nats-server and etcd on loopback, the test backend, the
// match server and two headless clients that join the match the backend creates and play it with scripted input
// through the server's relay; prints each step, the clients' goals, the result the backend received and, last, the
// telemetry the collector took.
//
//   duelpitch-local-match [--points N] [--logs DIR]

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "testing/local_match.h"

namespace {

constexpr int kExitUsage = 64;  // sysexits' EX_USAGE

}  // namespace

int main(int argc, char** argv) {
  testing_support::LocalMatchOptions options;
  options.matchServerProgram = DP_MATCH_SERVER_PROGRAM;
  options.clientProgram = DP_CLIENT_PROGRAM;
  options.logFolder = std::filesystem::temp_directory_path() / ("duelpitch-local-match-" + std::to_string(getpid()));
  options.bootClient = true;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || i + 1 >= argc) {
      std::printf("usage: %s [--points N] [--logs DIR]\n", argv[0]);
      return flag == "--help" ? 0 : kExitUsage;
    }
    const std::string value = argv[i + 1];
    if (flag == "--points") {
      int points = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), points);
      if (error != std::errc() || end != value.data() + value.size() || points < 1 || points > 99) {
        std::fprintf(stderr, "--points takes a number from 1 to 99, not %s\n", value.c_str());
        return kExitUsage;
      }
      options.points = points;
    } else if (flag == "--logs") {
      options.logFolder = value;
    } else {
      std::fprintf(stderr, "unknown option %s\n", std::string(flag).c_str());
      return kExitUsage;
    }
  }
  options.print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  try {
    const auto outcome = testing_support::PlayLocalMatch(options);
    if (!outcome.error.empty()) {
      std::fprintf(stderr, "%s\n", outcome.error.c_str());
      return 1;
    }
    std::printf("logs in %s\n", options.logFolder.string().c_str());
    // Last, so that a user sees what the boot's telemetry line said left arrive.
    if (outcome.telemetry) std::printf("%s\n", testing_support::DescribeTelemetry(*outcome.telemetry).c_str());
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
