// The game client: builds the composition root and runs the frame loop.

#include "core/defines.h"
#include "core/logger.h"
#include "core/runtime_configuration.h"

int main() {
  using core::Defines;
  auto level_switch = core::LoggerFactory::CreateLoggingLevelSwitch(Defines::logEventLevel);
  core::Logger::SetLoggingLevelSwitch(level_switch);
  core::Logger::Install(core::LoggerFactory::CreateLogger(level_switch));

  // Warning, so that the build's identity shows at the production log level.
  const auto& environment = Defines::Environment();
  core::Logger::LogWarning("Client {gameplayVersion} (replay {replayVersion}) for {platform}, log level {logLevel}",
                           Defines::gameplayVersion, Defines::replayVersion, Defines::platform,
                           core::LevelName(Defines::logEventLevel));
  core::Logger::LogWarning("Environment {environment}: metagame {metagameUrl} port {metagamePort}, TLS {useSsl}",
                           environment.Id(), environment.MetagameUrl(), Defines::metagamePort, environment.UseSsl());

  // Verbose: the whole record is long and only a developer wants it.
  core::ReleaseRuntimeConfiguration runtime_configuration;
  core::Logger::LogVerbose("Remote configuration defaults {remoteConfig}",
                           runtime_configuration.RemoteConfig()->ValuesToJson());
  return 0;
}
