// The dedicated match server: reads its settings, joins the backend's cluster and runs its frame loop until it is
// asked to stop.

#include <atomic>
#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>
#include <variant>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/veskel/cluster/cluster.h"
#include "server/cluster_configs.h"
#include "server/server_defines.h"
#include "server/veskel_cluster_server.h"
#include "services/main_thread_dispatcher.h"

namespace {

// The match server writes Warning and above whatever LOG_LEVEL says.
constexpr core::LogEventLevel kProcessLogLevel = core::LogEventLevel::Warning;

// sysexits' EX_CONFIG: a supervisor can tell a bad setting from a crash (exit code 1).
constexpr int kExitConfigurationError = 78;
// sysexits' EX_UNAVAILABLE: the cluster could not be joined; a supervisor restarts the server.
constexpr int kExitClusterFailure = 69;

constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);

std::atomic<bool> stop_requested{false};

void RequestStop(int) { stop_requested = true; }

}  // namespace

int main() {
  auto levelSwitch = core::LoggerFactory::CreateLoggingLevelSwitch(kProcessLogLevel);
  core::Logger::SetLoggingLevelSwitch(levelSwitch);
  core::Logger::Install(core::LoggerFactory::CreateLoggerConfiguration(levelSwitch)
                            .WithProperty("App", "GameServer")
                            .WithProperty("MachineName", server::MachineName())
                            .CreateLogger());

  auto settings = server::ReadServerDefines(server::ProcessEnvironment(), server::MachineName());
  if (const auto* error = std::get_if<server::SettingsError>(&settings)) {
    core::Logger::LogFatal("Configuration error in {Variable}, not starting: {Error}", error->variable, error->message);
    return kExitConfigurationError;
  }
  const auto& defines = std::get<server::ServerDefines>(settings);
  // Warning, so that the settings in use stand in the log of every start.
  nlohmann::ordered_json described = nlohmann::ordered_json::object();
  for (const auto& [name, value] : server::DescribeServerDefines(defines)) described[std::string(name)] = value;
  core::Logger::LogWarning("Match server settings {Settings}", described);

  auto configs = server::BuildClusterConfigs(defines);
  if (const auto* error = std::get_if<std::string>(&configs)) {
    core::Logger::LogFatal("Configuration error, not starting: {Error}", *error);
    return kExitConfigurationError;
  }

  engine::World world;
  auto& dispatcher = services::MainThreadDispatcher::Create(world);
  server::VeskelClusterServer cluster(
      std::get<server::ClusterConfigs>(std::move(configs)), defines, server::MachineName(),
      [&defines] { core::Logger::LogWarning("Backend server of stack {Stack} found", defines.stack); },
      dispatcher.Queue(), std::make_unique<veskel::cluster::Cluster>());
  if (cluster.Initialize()) return kExitClusterFailure;

  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  auto next = std::chrono::steady_clock::now();
  while (!stop_requested.load()) {
    world.RunFrame(std::chrono::duration<float>(kFrame).count());
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  cluster.Destroy();
  return 0;
}
