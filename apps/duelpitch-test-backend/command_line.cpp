/*
 * Turns the test backend's arguments into a CommandLine, and a text of player tokens into a map;
 * either parser returns a one-line reason instead when its input does not fit. The arguments are
 * read in two stages: the loop checks each value by itself, and the tests after it check which
 * options go together, so the order on the command line does not matter. The token parser shares
 * no state with this.
 */
#include "apps/duelpitch-test-backend/command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

namespace test_backend_app {

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Returns at once, so that help needs no other option: later arguments are not read and the
    // combination tests are skipped. A bad argument before it is still reported.
    if (flag == "--help" || flag == "-h") {
      line.help = true;
      return line;
    }
    if (flag == "--create-players") {
      line.createPlayers = true;
      continue;
    }
    // The options that take a value. One added here needs its own branch below, or the last branch
    // reads it as a port and stores it as collectorPort.
    constexpr std::string_view kFlags[] = {"--nats",
                                           "--etcd",
                                           "--prefix",
                                           "--stack",
                                           "--id",
                                           "--points",
                                           "--collector-port",
                                           "--port",
                                           "--cert",
                                           "--key",
                                           "--fault",
                                           "--remote-config-port",
                                           "--match-server",
                                           "--cluster-rpc",
                                           "--challenge-timeout"};
    if (std::find(std::begin(kFlags), std::end(kFlags), flag) == std::end(kFlags)) {
      return "unknown option " + std::string(flag) + " (see --help)";
    }
    if (i + 1 >= argc) return "missing value after " + std::string(flag);
    const std::string value = argv[++i];
    if (flag == "--nats") {
      line.natsAddress = value;
    } else if (flag == "--cluster-rpc") {
      if (value != "nats" && value != "grpc") return "--cluster-rpc takes nats or grpc, not " + value;
      line.clusterOverGrpc = value == "grpc";
    } else if (flag == "--etcd") {
      line.etcdAddress = value;
    } else if (flag == "--prefix") {
      line.etcdPrefix = value;
    } else if (flag == "--stack") {
      line.stack = value;
    } else if (flag == "--points") {
      // Parsed straight into the field: "120" is already stored when the range test refuses it,
      // but the error return drops the whole line.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), line.points);
      if (error != std::errc() || end != value.data() + value.size() || line.points < 1 || line.points > 99) {
        return "--points takes a number from 1 to 99, not " + value;
      }
    } else if (flag == "--challenge-timeout") {
      int seconds = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (error != std::errc() || end != value.data() + value.size() || seconds < 1 || seconds > 600) {
        return "--challenge-timeout takes seconds from 1 to 600, not " + value;
      }
      line.challengeTimeoutSeconds = seconds;
    } else if (flag == "--id") {
      line.serverId = value;
    } else if (flag == "--cert") {
      line.certFile = value;
    } else if (flag == "--key") {
      line.keyFile = value;
    } else if (flag == "--fault") {
      line.fault = value;
    } else if (flag == "--match-server") {
      // The last colon splits, so "[::1]:7000" gives the host "[::1]" and port 7000. Without a
      // colon, digits points at the end and the parse gets an empty range; npos + 1 would wrap to
      // 0 and read the host as the number.
      const size_t colon = value.rfind(':');
      int port = 0;
      const char* digits = value.data() + (colon == std::string::npos ? value.size() : colon + 1);
      const auto [end, error] = std::from_chars(digits, value.data() + value.size(), port);
      if (colon == std::string::npos || colon == 0 || error != std::errc() || end != value.data() + value.size() ||
          port < 1 || port > 65535) {
        return "--match-server takes HOST:PORT, not " + value;
      }
      line.matchServerHost = value.substr(0, colon);
      line.matchServerPort = port;
    } else {  // --collector-port, --remote-config-port, --port
      // Port 0 passes here, unlike in --match-server. The conditional below picks the field
      // itself, so the assignment reaches just one of the three.
      int port = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
        return std::string(flag) + " takes a port number, not " + value;
      }
      (flag == "--port"                 ? line.sessionPort
       : flag == "--remote-config-port" ? line.remoteConfigPort
                                        : line.collectorPort) = port;
    }
  }
  // One part of the cluster is enough to ask for it, and then it must be complete: --port with
  // --etcd alone is refused, while --port by itself passes. gRPC stands in for the NATS address,
  // but not for etcd.
  const bool cluster = !line.natsAddress.empty() || !line.etcdAddress.empty() || line.clusterOverGrpc;
  const bool no_nats = line.natsAddress.empty() && !line.clusterOverGrpc;
  if ((cluster || !line.sessionPort) && (no_nats || line.etcdAddress.empty())) {
    // Which part is missing, then the whole usage.
    const std::string missing =
        !cluster  ? "the cluster (--nats URL and --etcd URL) or a session port (--port N)"
        : no_nats ? "--nats URL (or --cluster-rpc grpc) beside --etcd"
                  : "--etcd URL beside " + std::string(line.clusterOverGrpc ? "--cluster-rpc grpc" : "--nats");
    return missing + " is missing; usage: " + std::string(argc > 0 ? argv[0] : "duelpitch-test-backend") +
           " --nats URL --etcd URL [--cluster-rpc nats|grpc] [--prefix P] [--stack S] [--id ID] [--points N]"
           " [--collector-port N]"
           " [--remote-config-port N] [--port N [--cert FILE --key FILE] [--fault NAME] [--create-players]"
           " [--match-server HOST:PORT] [--challenge-timeout S]]";
  }
  // A cluster that gets this far is complete, as the test above returned for half of one.
  if (!line.matchServerHost.empty() && (!line.sessionPort || !cluster)) {
    return "--match-server goes with --port and the cluster (--etcd, with --nats or --cluster-rpc grpc)";
  }
  if (line.challengeTimeoutSeconds && (!line.sessionPort || !cluster)) {
    return "--challenge-timeout goes with --port and the cluster (--etcd, with --nats or --cluster-rpc grpc)";
  }
  // The inequality holds when just one of the two files is given. That is why the second part need
  // not test the key: without a certificate it was refused already.
  if (line.certFile.empty() != line.keyFile.empty() ||
      (!line.sessionPort && (!line.certFile.empty() || !line.fault.empty() || line.createPlayers))) {
    return "--cert and --key go together, and with --port, as --fault and --create-players do";
  }
  return line;
}

namespace {

// The result is a view into the argument, so it must not outlive that text. Blank text returns
// early, since npos would be no valid start.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Only the first equals sign of a pair splits it: "p1=abc, p2=x=y" gives p1 the token "abc" and p2
// the token "x=y". The messages give the pair's place, counted from 1, but not its token.
std::variant<std::map<std::string, std::string>, std::string> ParsePlayerTokens(const std::string& text) {
  std::map<std::string, std::string> tokens;
  if (Trimmed(text).empty()) return tokens;
  size_t start = 0;
  for (int place = 1;; ++place) {
    // After the last comma find returns npos, which min turns into the text's size, the mark the
    // loop ends on. With "a=1," the second round starts at 4, the size, and reports the empty pair
    // 2.
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string_view pair = std::string_view(text).substr(start, end - start);
    const size_t equals = pair.find('=');
    const std::string_view id = Trimmed(pair.substr(0, equals == std::string_view::npos ? 0 : equals));
    const std::string_view token =
        equals == std::string_view::npos ? std::string_view() : Trimmed(pair.substr(equals + 1));
    if (id.empty() || token.empty()) {
      return std::string(kPlayerTokensVariable) + " takes ID=TOKEN pairs separated by commas (pair " +
             std::to_string(place) + " is not one)";
    }
    // A second token of one player would silently replace the first: which one was meant is not known.
    if (!tokens.emplace(std::string(id), std::string(token)).second) {
      return std::string(kPlayerTokensVariable) + " names player " + std::string(id) + " twice (pair " +
             std::to_string(place) + ")";
    }
    if (end == text.size()) return tokens;
    start = end + 1;
  }
}

}  // namespace test_backend_app
