// The test backend as a program, for local runs: one metagame cluster member of a chosen stack that answers every
// backend route with a success code, serves the item, bot and match configs a match server downloads (no items or
// bots, --points goals to win), and prints the route of each request it receives, until SIGTERM; its lines go to
// standard error. With --collector-port it also runs the telemetry collector on that port of 127.0.0.1 (0: a free
// one), its printed address the client's DUELPITCH_COLLECTOR_URL, and, on leaving, prints how many events of each
// service it received. With --port it serves the client's metagame routes over the session protocol on that port of
// 127.0.0.1 (0: a free one, printed), as the in-process fake backend answers them (testing/fixtures/session_backend.h),
// refusing a login that is not a known player's with its token (--create-players: an unknown player is registered
// instead); the cluster is then optional. With the cluster too it creates the session players' matches on the
// cluster's live match servers, sending the players where the server that took each match says (--match-server: to
// that address instead), serves those servers the fixture's item, bot and match configs (--points goals for the
// --join players' matches) and answers their end reports of those matches; it then also keeps the fixture's cup open
// for sign-up, whose tournament matches it creates there too, and has a friend accept each challenge at once, as a
// friendly match there. A stop that a link keeps from finishing within 5 s ends with a line naming what did not
// finish, and exit code 74.
//
//   duelpitch-test-backend --nats nats://127.0.0.1:4222 --etcd http://127.0.0.1:2379 [--prefix soccer/]
//                          [--stack default] [--id metagame-1] [--points 3] [--collector-port 0]
//                          [--remote-config-port 0] [--port 0 [--cert PEM --key PEM] [--fault NAME]
//                          [--create-players] [--match-server HOST:PORT] [--challenge-timeout S]]

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "apps/duelpitch-test-backend/command_line.h"
#include "apps/duelpitch-test-backend/remote_config_route.h"
#include "core/stop_deadline.h"
#include "platform/engine/whole_file.h"
#include "testing/analytics_collector.h"
#include "testing/fixtures/session_backend.h"
#include "testing/local_match.h"
#include "testing/test_backend.h"

namespace {

constexpr int kExitUsage = 64;         // sysexits' EX_USAGE
constexpr int kExitUnavailable = 69;   // sysexits' EX_UNAVAILABLE: the cluster could not be joined
constexpr int kExitStopCutShort = 74;  // sysexits' EX_IOERR: a link did not let the stop finish in time
constexpr auto kPollPeriod = std::chrono::milliseconds(50);
// Why 64 KiB: a certificate chain or key is a few KiB; anything larger is not one.
constexpr size_t kMaxPemBytes = 64 * 1024;
// Once stopping, only leaving the cluster and closing the ports are left: links that hang (NATS or etcd gone too) do
// not keep the process past this.
constexpr auto kExitDeadline = std::chrono::seconds(5);

std::atomic<bool> stop_requested{false};

void RequestStop(int) { stop_requested = true; }

}  // namespace

int main(int argc, char** argv) {
  testing_support::TestBackendOptions options;
  options.heartbeatTTLSec = 10;
  options.syncServersIntervalSec = 10;
  const auto parsed = test_backend_app::ParseCommandLine(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return kExitUsage;
  }
  const auto& line = std::get<test_backend_app::CommandLine>(parsed);
  if (line.help) {
    std::printf(
        "usage: %s --nats URL --etcd URL [--cluster-rpc nats|grpc] [--prefix P] [--stack S] [--id ID] [--points N]\n"
        "          [--collector-port N] [--remote-config-port N] [--port N [--cert FILE --key FILE] [--fault NAME]\n"
        "          [--create-players] [--match-server HOST:PORT] [--challenge-timeout S]]\n\n"
        "One backend server of the cluster (type \"metagame\") that answers every backend route with a success\n"
        "code, serves the item, bot and match configs a match server downloads, and prints the route of each\n"
        "request, on standard error, until SIGTERM or SIGINT.\n\n"
        "  --nats URL            the NATS server, nats://HOST:PORT\n"
        "  --etcd URL            the etcd server, http://HOST:PORT\n"
        "  --cluster-rpc nats|grpc  the cluster's calls over NATS (default) or gRPC, served on 127.0.0.1 at a\n"
        "                        port the system chooses (--nats is then not needed); the match server must use\n"
        "                        the same (useGRPC)\n"
        "  --prefix P            the service-discovery key prefix (default soccer/)\n"
        "  --stack S             the stack named in its metadata (default default)\n"
        "  --id ID               its server id (default metagame-1)\n"
        "  --points N            goals that win a match in the match config, 1 to 99 (default 3)\n"
        "  --collector-port N    also run the telemetry collector on 127.0.0.1:N (0: any free port); the\n"
        "                        address it prints is the client's DUELPITCH_COLLECTOR_URL\n"
        "  --remote-config-port N  also serve the remote-config document at /config on 127.0.0.1:N (0: any)\n"
        "                        to the user and password of DUELPITCH_REMOTE_CONFIG_USER and\n"
        "                        DUELPITCH_REMOTE_CONFIG_PASSWORD (both needed); the address it prints is the\n"
        "                        client's DUELPITCH_REMOTE_CONFIG_URL\n"
        "  --port N              serve the client's metagame routes over the session protocol on 127.0.0.1:N\n"
        "                        (0: any free port; printed), as the in-process fake backend answers them;\n"
        "                        --nats and --etcd are then optional. With the cluster, a player's match search\n"
        "                        creates a bot match on one of the cluster's live match servers and sends the\n"
        "                        player to the address that server's record announces; those servers are served\n"
        "                        the fixture's item, bot and match configs; the fixture's cup is open (its\n"
        "                        tournament matches are made there too), and a challenge goes to its friend's\n"
        "                        connection (a client logged in as that friend), whose acceptance makes the\n"
        "                        friendly match of both there\n"
        "  --cert FILE, --key FILE  (with --port) TLS with this PEM certificate chain and private key\n"
        "  --fault NAME          (with --port) misbehave: close-first-login (the first login's connection\n"
        "                        is closed), close-every-login (every login's connection is closed),\n"
        "                        garbage (no answer envelope), silent or refuse-sign-up (a tournament\n"
        "                        sign-up is answered ZET-403)\n"
        "  --create-players      (with --port) a login as a player the backend does not know registers that\n"
        "                        player with the token it gave; without it such a login is refused (ZET-401),\n"
        "                        as is one whose token is not its player's. The known players are the fixture\n"
        "                        player (token fixture-created-token, which an account creation hands out) and\n"
        "                        its friends friend-1 and friend-2 (tokens friend-1-token, friend-2-token);\n"
        "                        DUELPITCH_PLAYER_TOKENS (ID=TOKEN pairs separated by commas, spaces around\n"
        "                        each id and token ignored, each id once) sets others' or replaces theirs; a\n"
        "                        list that is not one exits %d\n"
        "  --match-server HOST:PORT  (with --port and the cluster) the players are sent to HOST:PORT, whichever\n"
        "                        match server took their match, over the address its record announces (for a\n"
        "                        server the players reach by another address)\n"
        "  --challenge-timeout S (with --port and the cluster) a challenge its friend has not answered in S\n"
        "                        seconds, 1 to 600, ends with its cancel to both sides (default 20)\n\n"
        "Exit codes: 0 stopped by SIGTERM or SIGINT; %d a bad option or DUELPITCH_PLAYER_TOKENS; %d the cluster\n"
        "cannot be joined or the collector's, the remote config's or the session port cannot be opened (or the\n"
        "remote config's credentials are not set); %d the stop was cut short: closing the session port or leaving\n"
        "the cluster did not finish within %d s (a link not answering).\n",
        argv[0], kExitUsage, kExitUsage, kExitUnavailable, kExitStopCutShort, static_cast<int>(kExitDeadline.count()));
    return 0;
  }
  options.natsAddress = line.natsAddress;
  options.etcdAddress = line.etcdAddress;
  options.useGrpc = line.clusterOverGrpc;
  if (line.etcdPrefix) options.etcdPrefix = *line.etcdPrefix;
  if (line.stack) options.stack = *line.stack;
  if (line.serverId) options.serverId = *line.serverId;
  const int points = line.points;
  const std::optional<int> collector_port = line.collectorPort;
  auto fault = testing_support::SessionBackend::Fault::None;
  if (!line.fault.empty()) {
    const auto named = testing_support::SessionBackend::FaultNamed(line.fault);
    if (!named) {
      std::fprintf(stderr,
                   "--fault takes close-first-login, close-every-login, garbage, silent or refuse-sign-up, not %s\n",
                   line.fault.c_str());
      return kExitUsage;
    }
    fault = *named;
  }

  std::unique_ptr<testing_support::AnalyticsCollector> collector;
  if (collector_port) {
    try {
      collector = std::make_unique<testing_support::AnalyticsCollector>(*collector_port);
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return kExitUnavailable;
    }
    std::fprintf(stderr, "telemetry collector on %s\n", collector->Url("").c_str());
  }

  test_backend::RemoteConfigRoute remote_config;
  if (!remote_config.Start(line.remoteConfigPort)) return kExitUnavailable;

  std::unique_ptr<testing_support::SessionBackend> session;
  if (line.sessionPort) {
    testing_support::SessionBackendOptions session_options;
    session_options.port = static_cast<uint16_t>(*line.sessionPort);
    // Hosting matches (on the cluster's match servers), it keeps the fixture's cup open, so that every match mode can
    // be played.
    if (!line.etcdAddress.empty()) session_options.answers = testing_support::TournamentProgramAnswers();
    if (line.challengeTimeoutSeconds) {
      session_options.challengeTimeout = std::chrono::seconds(*line.challengeTimeoutSeconds);
    }
    session_options.createPlayers = line.createPlayers;
    const char* tokens = std::getenv(test_backend_app::kPlayerTokensVariable);
    auto parsed_tokens = test_backend_app::ParsePlayerTokens(tokens != nullptr ? tokens : "");
    if (const auto* error = std::get_if<std::string>(&parsed_tokens)) {
      std::fprintf(stderr, "%s\n", error->c_str());
      return kExitUsage;
    }
    session_options.playerTokens = std::move(std::get<std::map<std::string, std::string>>(parsed_tokens));
    if (!line.certFile.empty()) {
      const engine::WholeFile cert = engine::ReadWholeFile(line.certFile, kMaxPemBytes);
      const engine::WholeFile key = engine::ReadWholeFile(line.keyFile, kMaxPemBytes);
      if (!cert.Ok() || !key.Ok()) {
        std::fprintf(stderr, "cannot read the TLS %s: %s\n", cert.Ok() ? "key" : "certificate",
                     (cert.Ok() ? key : cert).error.c_str());
        return kExitUsage;
      }
      session_options.certificateChainPem = cert.bytes;
      session_options.privateKeyPem = key.bytes;
    }
    try {
      session = std::make_unique<testing_support::SessionBackend>(std::move(session_options));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "cannot serve the session port %d: %s\n", *line.sessionPort, e.what());
      return kExitUnavailable;
    }
    session->SetFault(fault);
    session->Start();
    std::fprintf(stderr, "session backend on 127.0.0.1:%u%s\n", session->Port(), line.certFile.empty() ? "" : " (TLS)");
  }

  std::optional<testing_support::TestBackend> backend;
  if (!options.etcdAddress.empty()) {
    backend.emplace(options);
    backend->onConfigGet = testing_support::LocalConfigs(points);
    if (session) {
      std::optional<server::MatchAddress> address;
      if (!line.matchServerHost.empty()) address = server::MatchAddress{line.matchServerHost, line.matchServerPort};
      testing_support::HostSessionMatches(*session, *backend, address, points);
    }
    if (const auto error = backend->Start()) {
      std::fprintf(stderr, "cannot join the cluster: %s\n", error->c_str());
      return kExitUnavailable;
    }
  }
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  if (backend)
    std::fprintf(stderr, "test backend %s of stack '%s' joined\n", options.serverId.c_str(), options.stack.c_str());
  size_t printed = 0;
  const auto print_new_lines = [&] {
    if (backend) {
      const auto requests = backend->Requests();
      for (; printed < requests.size(); ++printed)
        std::fprintf(stderr, "request %s\n", requests[printed].route.c_str());
    }
    if (session) {
      for (const std::string& text : session->TakeLines()) std::fprintf(stderr, "session %s\n", text.c_str());
    }
  };
  while (!stop_requested.load()) {
    print_new_lines();
    std::this_thread::sleep_for(kPollPeriod);
  }
  core::StopDeadline deadline(kExitDeadline, kExitStopCutShort, [](const std::string& step) {
    std::fprintf(stderr, "test backend stop cut short after %d s: %s did not finish\n",
                 static_cast<int>(kExitDeadline.count()), step.c_str());
  });
  deadline.Step("closing the session port");
  if (session) session->Stop();
  deadline.Step("leaving the cluster (withdrawing its record from etcd, then draining its cluster link)");
  if (backend) backend->Stop();
  // What arrived since the last look, so that a stop loses no line.
  print_new_lines();
  if (collector) {
    // Every service the client posts to, not the analytics alone: a boot's events are mostly the others'.
    std::string services;
    for (const char* service : testing_support::AnalyticsCollector::kServices) {
      services += (services.empty() ? "" : ", ") + std::to_string(collector->EventCount(service)) + " " + service;
    }
    std::fprintf(stderr, "telemetry collector received %zu events in %zu batches (%s), %llu dropped\n",
                 collector->EventCount(), collector->Batches(), services.c_str(),
                 static_cast<unsigned long long>(collector->Dropped()));
  }
  return 0;
}
