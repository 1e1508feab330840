// The test backend as a program, for local runs: one metagame cluster member of a chosen stack that answers every
// backend route with a success code and prints the route of each request it receives, until SIGTERM.
//
//   duelpitch-test-backend --nats nats://127.0.0.1:4222 --etcd http://127.0.0.1:2379 [--prefix soccer/]
//                          [--stack default] [--id metagame-1]

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "testing/test_backend.h"

namespace {

constexpr int kExitUsage = 64;        // sysexits' EX_USAGE
constexpr int kExitUnavailable = 69;  // sysexits' EX_UNAVAILABLE: the cluster could not be joined
constexpr auto kPollPeriod = std::chrono::milliseconds(50);

std::atomic<bool> stop_requested{false};

void RequestStop(int) { stop_requested = true; }

}  // namespace

int main(int argc, char** argv) {
  testing_support::TestBackendOptions options;
  options.heartbeatTTLSec = 10;
  options.syncServersIntervalSec = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "missing value after %s\n", argv[i]);
      return kExitUsage;
    }
    const std::string value = argv[++i];
    if (flag == "--nats") {
      options.natsAddress = value;
    } else if (flag == "--etcd") {
      options.etcdAddress = value;
    } else if (flag == "--prefix") {
      options.etcdPrefix = value;
    } else if (flag == "--stack") {
      options.stack = value;
    } else if (flag == "--id") {
      options.serverId = value;
    } else {
      std::fprintf(stderr, "unknown option %s\n", std::string(flag).c_str());
      return kExitUsage;
    }
  }
  if (options.natsAddress.empty() || options.etcdAddress.empty()) {
    std::fprintf(stderr, "usage: %s --nats URL --etcd URL [--prefix P] [--stack S] [--id ID]\n", argv[0]);
    return kExitUsage;
  }

  testing_support::TestBackend backend(options);
  if (const auto error = backend.Start()) {
    std::fprintf(stderr, "cannot join the cluster: %s\n", error->c_str());
    return kExitUnavailable;
  }
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  std::printf("test backend %s of stack '%s' joined\n", options.serverId.c_str(), options.stack.c_str());
  std::fflush(stdout);
  size_t printed = 0;
  while (!stop_requested.load()) {
    const auto requests = backend.Requests();
    for (; printed < requests.size(); ++printed) std::printf("request %s\n", requests[printed].route.c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(kPollPeriod);
  }
  backend.Stop();
  return 0;
}
