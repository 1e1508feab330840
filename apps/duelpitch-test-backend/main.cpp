// The test backend as a program, for local runs: one metagame cluster member of a chosen stack that answers every
// backend route with a success code, serves the item, bot and match configs a match server downloads (no items or
// bots, --points goals to win), and prints the route of each request it receives, until SIGTERM. With
// --collector-port it also runs the telemetry collector on that port of 127.0.0.1 (0: a free one) and, on leaving,
// prints how many analytics and monitoring events it received.
//
//   duelpitch-test-backend --nats nats://127.0.0.1:4222 --etcd http://127.0.0.1:2379 [--prefix soccer/]
//                          [--stack default] [--id metagame-1] [--points 3] [--collector-port 0]

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "apps/duelpitch-test-backend/remote_config_route.h"
#include "testing/analytics_collector.h"
#include "testing/local_match.h"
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
  std::optional<int> collector_port;
  int points = 3;
  test_backend::RemoteConfigRoute remote_config;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::printf(
          "usage: %s --nats URL --etcd URL [--prefix P] [--stack S] [--id ID] [--points N] [--collector-port N]\n\n"
          "One backend server of the cluster (type \"metagame\") that answers every backend route with a success\n"
          "code, serves the item, bot and match configs a match server downloads, and prints the route of each\n"
          "request, until SIGTERM or SIGINT.\n\n"
          "  --nats URL            the NATS server, nats://HOST:PORT\n"
          "  --etcd URL            the etcd server, http://HOST:PORT\n"
          "  --prefix P            the service-discovery key prefix (default soccer/)\n"
          "  --stack S             the stack named in its metadata (default default)\n"
          "  --id ID               its server id (default metagame-1)\n"
          "  --points N            goals that win a match in the match config, 1 to 99 (default 3)\n"
          "  --collector-port N    also run the telemetry collector on 127.0.0.1:N (0: any free port)\n"
          "  --remote-config-port N  also serve the remote-config document at /config on 127.0.0.1:N (0: any)\n\n"
          "Exit codes: 0 stopped by SIGTERM or SIGINT; %d a bad option; %d the cluster cannot be joined or the\n"
          "collector's port cannot be opened.\n",
          argv[0], kExitUsage, kExitUnavailable);
      return 0;
    }
    if (flag == test_backend::RemoteConfigRoute::kFlag) {
      if (!remote_config.SetPort(i + 1 < argc ? argv[++i] : nullptr)) return kExitUsage;
      continue;
    }
    constexpr std::string_view kFlags[] = {"--nats", "--etcd",   "--prefix",        "--stack",
                                           "--id",   "--points", "--collector-port"};
    if (std::find(std::begin(kFlags), std::end(kFlags), flag) == std::end(kFlags)) {
      std::fprintf(stderr, "unknown option %s (see --help)\n", argv[i]);
      return kExitUsage;
    }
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
    } else if (flag == "--points") {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), points);
      if (error != std::errc() || end != value.data() + value.size() || points < 1 || points > 99) {
        std::fprintf(stderr, "--points takes a number from 1 to 99, not %s\n", value.c_str());
        return kExitUsage;
      }
    } else if (flag == "--id") {
      options.serverId = value;
    } else {  // --collector-port
      int port = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
        std::fprintf(stderr, "--collector-port takes a port number, not %s\n", value.c_str());
        return kExitUsage;
      }
      collector_port = port;
    }
  }
  if (options.natsAddress.empty() || options.etcdAddress.empty()) {
    std::fprintf(
        stderr,
        "usage: %s --nats URL --etcd URL [--prefix P] [--stack S] [--id ID] [--points N] [--collector-port N]\n",
        argv[0]);
    return kExitUsage;
  }

  std::unique_ptr<testing_support::AnalyticsCollector> collector;
  if (collector_port) {
    try {
      collector = std::make_unique<testing_support::AnalyticsCollector>(*collector_port);
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return kExitUnavailable;
    }
    std::printf("telemetry collector on %s and %s\n", collector->Url("/analytics").c_str(),
                collector->Url("/monitoring").c_str());
  }

  if (!remote_config.Start()) return kExitUnavailable;
  testing_support::TestBackend backend(options);
  backend.onConfigGet = testing_support::LocalConfigs(points);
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
  if (collector) {
    std::printf("telemetry collector received %zu analytics and %zu monitoring events\n",
                collector->EventCount("analytics"), collector->EventCount("monitoring"));
  }
  return 0;
}
