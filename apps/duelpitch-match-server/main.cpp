// The dedicated match server: reads its settings and hosts match rooms.

#include <nlohmann/json.hpp>
#include <variant>

#include "core/logging/logger.h"
#include "server/server_defines.h"

namespace {

// The match server writes Warning and above whatever LOG_LEVEL says.
constexpr core::LogEventLevel kProcessLogLevel = core::LogEventLevel::Warning;

// sysexits' EX_CONFIG: a supervisor can tell a bad setting from a crash (exit code 1).
constexpr int kExitConfigurationError = 78;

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
  // Warning, so that the settings in use stand in the log of every start.
  nlohmann::ordered_json described = nlohmann::ordered_json::object();
  for (const auto& [name, value] : server::DescribeServerDefines(std::get<server::ServerDefines>(settings))) {
    described[std::string(name)] = value;
  }
  core::Logger::LogWarning("Match server settings {Settings}", described);
  return 0;
}
