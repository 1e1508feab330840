// The game client: builds the composition root and runs the frame loop.

#include "core/config/defines.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "services/main_thread_dispatcher.h"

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

  // The headless engine with the long-lived hosts every later service runs on.
  // Until the start-up sequence exists, the client runs one second of frames
  // at the phone's 60 Hz and leaves.
  engine::World world;
  core::CoroutineWrapper coroutine_wrapper(world, "CoroutineWrapper");
  services::MainThreadDispatcher::Initialize(world);
  constexpr int kFramesToRun = 60;
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  for (int frame = 0; frame < kFramesToRun; ++frame) world.RunFrame(kFrameSeconds);
  core::Logger::LogInfo("Ran {frames} frames on the headless engine", world.GetTime().FrameCount());
  return 0;
}
