// The dedicated match server: reads its settings, builds the composition root and runs its frame loop until the
// root asks to quit (drained after SIGTERM, or a start-up failure). Every line it writes is a JSON log line with
// App "GameServer" and MachineName, at Warning and above.

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "app/content/builtin_content.h"
#include "apps/duelpitch-match-server/options.h"
#include "core/logging/logger.h"
#include "core/logging/type_name.h"
#include "core/stop_deadline.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "platform/net/udp_host.h"
#include "server/process/server_delegate.h"
#include "server/rooms/replay_uploader.h"
#include "server/settings/server_defines.h"

namespace {

// The match server writes Warning and above whatever LOG_LEVEL says.
constexpr core::LogEventLevel kProcessLogLevel = core::LogEventLevel::Warning;

// sysexits' EX_USAGE: an unknown command-line option.
constexpr int kExitUsage = 64;
// sysexits' EX_CONFIG: a supervisor can tell a bad setting from a crash (exit code 1).
constexpr int kExitConfigurationError = 78;
static_assert(engine::kExitUnusableTempFolder == kExitConfigurationError, "TMPDIR is one of the settings");
// sysexits' EX_IOERR: the stop was cut short by its deadline, a link (NATS, etcd) not answering.
constexpr int kExitStopCutShort = 74;
// A stalled frame advances game time by at most this much, so that no burst of fixed steps follows.
constexpr float kMaximumDeltaTimeS = 0.1f;
// Once drained, only leaving the cluster and freeing memory are left: links that hang (NATS or etcd gone too) do not
// keep the process past this.
constexpr auto kExitDeadline = std::chrono::seconds(5);
constexpr const char* kLeavingStep =
    "leaving the cluster (withdrawing its record from etcd, then draining its cluster link)";

std::atomic<bool> stop_requested{false};
int exit_code_on_exception = 1;

void RequestStop(int) { stop_requested = true; }

// C++ exceptions carry no stack trace: the thrown type's name stands in for it.
void LogCrash(const std::string& error, const std::string& stackTrace) {
  core::Logger::LogError("Crash:: {error}\n{stackTrace}", error, stackTrace);
}

// An exception that leaves a thread of the library ends the process as one that leaves main does.
[[noreturn]] void OnTerminate() {
  try {
    if (auto current = std::current_exception()) std::rethrow_exception(current);
    LogCrash("terminate called", "");
  } catch (const std::exception& e) {
    LogCrash(e.what(), core::TypeName(typeid(e)));
  } catch (...) {
    LogCrash("unknown exception", "");
  }
  std::_Exit(exit_code_on_exception);
}

void PrintHelp(const char* program) {
  std::printf(
      "usage: %s [--listen-port N] [--listen-host ADDRESS] [--announce-host HOST] [--replay-storage URL]\n\n"
      "The dedicated match server: joins the backend's cluster (NATS, or gRPC with useGRPC, and etcd), downloads the\n"
      "item, bot and match configs, hosts the match rooms the backend creates, reports their ends and stores a\n"
      "replay file of every report in the replay bucket. SIGTERM (or SIGINT) drains it: no new match, the running\n"
      "ones end and are reported, then it exits 0.\n\n"
      "  --listen-port N        the UDP port of the match transport instead of listenPort (0: any)\n"
      "  --listen-host ADDRESS  listen on this IPv4 address only (default: every interface)\n"
      "  --announce-host HOST   the host name or address the cluster record sends players to (default: the\n"
      "                         --listen-host, or this machine's name when it listens on every interface)\n"
      "  --replay-storage URL   the object store of the replay bucket, http://HOST[:PORT] or https://HOST[:PORT]\n"
      "                         (default: https://s3.amazonaws.com); files go to <bucket>.HOST\n"
      "  -h, --help             this text\n\n"
      "Settings: each line gives a setting, its default and the environment variable that sets it when that is\n"
      "set and not empty, then what it means. A value that does not parse, or a count, interval, time-out or port\n"
      "out of its range, stops the start with exit code %d, as does a --listen-host that is no IPv4 address or a\n"
      "TMPDIR that is not a folder or cannot be written (an empty one is /tmp), where the downloaded configs are\n"
      "kept. A start that fails says why in its Fatal line and on standard error.\n\n",
      program, kExitConfigurationError);
  const auto defaults = std::get<server::ServerDefines>(
      server::ReadServerDefines([](const std::string&) { return std::nullopt; }, server::MachineName()));
  const auto described = server::DescribeServerDefines(defaults);
  const auto& help = server::ServerSettingsHelp();
  for (size_t i = 0; i < described.size() && i < help.size(); ++i) {
    const std::string variable = help[i].variable.empty() ? "no variable" : std::string(help[i].variable);
    const std::string& value = described[i].second;
    std::printf("  %s = %s  (%s)\n      %s\n", std::string(described[i].first).c_str(),
                value.empty() ? "(empty)" : value.c_str(), variable.c_str(), std::string(help[i].meaning).c_str());
  }
  std::printf(
      "\nExit codes:\n"
      "  0   stopped (drained after SIGTERM or SIGINT)\n"
      "  1   crashed (exitCodeOnException)\n"
      "  %d  unknown command-line option\n"
      "  %d  the cluster could not be joined (or the gRPC port is in use)\n"
      "  %d  the UDP port cannot be opened (in use)\n"
      "  %d  the stop was cut short: leaving the cluster did not finish within %d s (a link not answering)\n"
      "  %d  the metagame configs could not be downloaded\n"
      "  %d  GAME_VESKEL_SERVER_ID is held by a live server of the cluster\n"
      "  %d  a setting does not parse or is out of its range, --listen-host is no IPv4 address, or TMPDIR\n"
      "      cannot be used\n",
      kExitUsage, server::process::ServerDelegate::kExitCluster, server::process::ServerDelegate::kExitListen,
      kExitStopCutShort, static_cast<int>(kExitDeadline.count()), server::process::ServerDelegate::kExitConfigs,
      server::process::ServerDelegate::kExitIdTaken, kExitConfigurationError);
}

// A start-up failure: its Fatal JSON line on standard output and, for a person at a terminal, the same words on
// standard error.
void NotStarting(const std::string& reason) {
  core::Logger::LogFatal("Not starting: {Reason}", reason);
  std::fprintf(stderr, "Not starting: %s\n", reason.c_str());
}

void ConfigurationError(const std::string& variable, const std::string& error) {
  core::Logger::LogFatal("Configuration error in {Variable}, not starting: {Error}", variable, error);
  std::fprintf(stderr, "Configuration error in %s, not starting: %s\n", variable.c_str(), error.c_str());
}

// Why the transport cannot listen on `host`, which names no IPv4 address; empty when it can.
std::string ListenHostError(const std::string& host) {
  if (host.empty() || net::UdpHost::IsIpAddress(host)) return "";
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
    return "--listen-host " + host + " is an IPv6 address: the match transport listens on IPv4 only";
  }
  return "--listen-host " + host + " is not an IP address";
}

int Run(const match_server_app::Options& options) {
  auto settings = server::ReadServerDefines(server::ProcessEnvironment(), server::MachineName());
  if (const auto* error = std::get_if<server::SettingsError>(&settings)) {
    ConfigurationError(error->variable, error->message);
    return kExitConfigurationError;
  }
  // Checked with the settings: the transport would only fail to open its port later, as if the port were in use.
  if (const std::string error = ListenHostError(options.listenHost); !error.empty()) {
    NotStarting(error);
    return kExitConfigurationError;
  }
  auto defines = std::get<server::ServerDefines>(settings);
  // The command line's port is the one in use, so the logged settings say so.
  if (options.listenPort) defines.listenPort = *options.listenPort;
  exit_code_on_exception = defines.exitCodeOnException;
  // Warning, so that the settings in use stand in the log of every start.
  nlohmann::ordered_json described = nlohmann::ordered_json::object();
  for (const auto& [name, value] : server::DescribeServerDefines(defines)) described[std::string(name)] = value;
  core::Logger::LogWarning("Match server settings {Settings}", described);
  // The downloaded configs are kept in the temporary folder: one it cannot use stops the start before it joins.
  if (const std::optional<std::string> unusable = engine::UnusableTempFolder()) {
    ConfigurationError("TMPDIR", *unusable);
    return kExitConfigurationError;
  }

  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  // The shipped files are the client's built-in content: the essential asset bundles and their manifest.
  // Declared first, so that it outlives the world and the delegate and bounds their destruction too.
  std::optional<core::StopDeadline> deadline;
  engine::WorldOptions world_options;
  world_options.streaming_assets = content::BuiltinContentFolder();
  engine::World world(world_options);
  world.GetTime().SetMaximumDeltaTime(kMaximumDeltaTimeS);
  server::process::ServerDelegateOptions delegate_options;
  delegate_options.listenPort = options.listenPort;
  delegate_options.listenHost = options.listenHost;
  delegate_options.announceHost = options.announceHost;
  if (options.replayStorage) delegate_options.replayStorage = *options.replayStorage;
  server::process::ServerDelegate delegate(world, defines, std::move(delegate_options));
  // The server starts once the bundles' load called back, within the frames of the loop.
  delegate.Start();

  // Until the scheduler's library takes SIGTERM over, the signal lands here.
  delegate.Run([&delegate] {
    if (stop_requested.exchange(false)) delegate.Terminate();
    return false;
  });
  // Nothing listened or joined: there is no room to announce as terminated.
  if (const auto& failure = delegate.StartFailed()) {
    // The delegate logged its Fatal line.
    std::fprintf(stderr, "Not starting: %s\n", failure->reason.c_str());
    return failure->exitCode;
  }
  delegate.OnApplicationQuit();
  world.Quit();
  const int code = *delegate.QuitCode();
  // A stop that does not end in time is no clean stop: it does not end with 0.
  deadline.emplace(kExitDeadline, code != 0 ? code : kExitStopCutShort, [](const std::string& step) {
    core::Logger::LogError("Match server stop cut short after {Seconds} s: {Step} did not finish",
                           static_cast<int32_t>(kExitDeadline.count()), step);
  });
  deadline->Step(kLeavingStep);
  delegate.LeaveCluster();
  core::Logger::LogWarning("Match server stopped with exit code {Code}", code);
  deadline->Step("freeing the rooms and the world");
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  auto levelSwitch = core::LoggerFactory::CreateLoggingLevelSwitch(kProcessLogLevel);
  core::Logger::SetLoggingLevelSwitch(levelSwitch);
  core::Logger::Install(core::LoggerFactory::CreateLoggerConfiguration(levelSwitch)
                            .WithProperty("App", "GameServer")
                            .WithProperty("MachineName", server::MachineName())
                            .CreateLogger());
  std::set_terminate(OnTerminate);

  const auto parsed = match_server_app::ParseOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    core::Logger::LogFatal("Not starting: {Reason} (see --help)", *error);
    // A person at a terminal reads standard error; standard output holds the JSON lines.
    std::fprintf(stderr, "%s (see --help)\n", error->c_str());
    return kExitUsage;
  }
  const auto& options = std::get<match_server_app::Options>(parsed);
  if (options.help) {
    PrintHelp(argv[0]);
    return 0;
  }
  try {
    return Run(options);
  } catch (const std::exception& e) {
    LogCrash(e.what(), core::TypeName(typeid(e)));
    return exit_code_on_exception;
  }
}
