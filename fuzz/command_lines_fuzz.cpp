// Every program's command line, as each program reads it, the first byte
// picking the program (and, for the client, whether DUELPITCH_ACCESS_TOKEN
// holds a token, is unset or is empty); the rest is the arguments, separated
// by NUL bytes, or by spaces in an input without one. Each ends in the
// program's options or a one-line reason; what a run then takes holds the
// ranges the usage names.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apps/duelpitch-bundle-packer/command_line.h"
#include "apps/duelpitch-load/options.h"
#include "apps/duelpitch-local-match/command_line.h"
#include "apps/duelpitch-match-server/options.h"
#include "apps/duelpitch-test-backend/command_line.h"
#include "apps/duelpitch/command_line.h"

namespace {

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

// The options, or none after checking the reason says something.
template <typename T>
const T* Read(const std::variant<T, std::string>&& parsed) = delete;
template <typename T>
const T* Read(const std::variant<T, std::string>& parsed) {
  if (const auto* reason = std::get_if<std::string>(&parsed)) {
    Check(!reason->empty());
    return nullptr;
  }
  return &std::get<T>(parsed);
}

void Client(int argc, const char* const* argv, const char* token) {
  const auto parsed = boot::ParseCommandLine(argc, argv, token);
  const boot::CommandLine* line = Read(parsed);
  if (!line) return;
  using Mode = boot::CommandLine::Mode;
  if (line->mode == Mode::Join) {
    const auto& ticket = line->ticket;
    Check(ticket.port >= 1 && ticket.port <= 65535 && ticket.points >= 1 && ticket.points <= 99);
    Check(!ticket.host.empty() && !ticket.matchId.empty() && !ticket.accessToken.empty());
    Check(ticket.playerId == ticket.teamAPlayerId || ticket.playerId == ticket.teamBPlayerId);
    Check(line->connectTimeout.count() >= 1 && line->connectTimeout.count() <= 600'000);
  }
  if (line->mode == Mode::Replay) Check(argc >= 3);
  if (line->mode == Mode::Server)
    Check(!line->server.host.empty() && line->server.port >= 1 && line->server.port <= 65535);
}

void MatchServer(int argc, const char* const* argv) {
  const auto parsed = match_server_app::ParseOptions(argc, argv);
  const match_server_app::Options* options = Read(parsed);
  if (!options) return;
  if (options->listenPort) Check(*options->listenPort >= 0 && *options->listenPort <= 65535);
  if (options->replayStorage) {
    Check(options->replayStorage->Scheme == "http" || options->replayStorage->Scheme == "https");
    Check(!options->replayStorage->Host.empty());
  }
}

void TestBackend(int argc, const char* const* argv) {
  const auto parsed = test_backend_app::ParseCommandLine(argc, argv);
  const test_backend_app::CommandLine* line = Read(parsed);
  if (!line || line->help) return;
  Check(((!line->natsAddress.empty() && !line->etcdAddress.empty()) || line->sessionPort) && line->points >= 1 &&
        line->points <= 99);
  if (line->collectorPort) Check(*line->collectorPort >= 0 && *line->collectorPort <= 65535);
  if (line->sessionPort) Check(*line->sessionPort >= 0 && *line->sessionPort <= 65535);
  Check(line->certFile.empty() == line->keyFile.empty());
  // A match server goes with the session port and the cluster, at a real port.
  if (!line->matchServerHost.empty()) {
    Check(line->sessionPort && !line->natsAddress.empty() && line->matchServerPort >= 1 &&
          line->matchServerPort <= 65535);
  }
}

void LocalMatch(int argc, const char* const* argv) {
  const auto parsed = local_match_app::ParseCommandLine(argc, argv);
  const local_match_app::CommandLine* line = Read(parsed);
  if (line && line->points) Check(*line->points >= 1 && *line->points <= 99);
}

void Load(int argc, const char* const* argv) {
  const auto parsed = load_app::ParseOptions(argc, argv);
  const load_app::Options* options = Read(parsed);
  if (!options) return;
  Check(options->matches >= 1 && options->refused >= 0 && options->refused <= options->matches);
  Check(options->clientTickMs >= 0.01 && options->clientTickMs <= 100.0);
  Check(options->rampSeconds >= 0.0 && options->rampSeconds <= 600.0);
  // A namespace is one name under /run/netns, never a path out of it.
  Check(!options->serverAddress.empty() && options->clientNetns.find('/') == std::string::npos);
}

void BundlePacker(int argc, const char* const* argv) {
  const auto parsed = bundle_packer_app::ParseCommandLine(argc, argv);
  (void)Read(parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const char separator = text.find('\0') == std::string_view::npos ? ' ' : '\0';
  std::vector<std::string> arguments = {"program"};
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    // The seeds' spaces between arguments are not arguments of their own.
    if (end > start || separator == '\0') arguments.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);
  const char* const kTokens[] = {"token-a", nullptr, ""};
  switch (data[0] % 6) {
    case 0:
      Client(argc, argv.data(), kTokens[data[0] / 6 % 3]);
      break;
    case 1:
      MatchServer(argc, argv.data());
      break;
    case 2:
      TestBackend(argc, argv.data());
      break;
    case 3:
      LocalMatch(argc, argv.data());
      break;
    case 4:
      Load(argc, argv.data());
      break;
    case 5:
      BundlePacker(argc, argv.data());
      break;
  }
  return 0;
}
