// The game client: builds the composition root and runs the frame loop.

#include <cstdio>

#include "core/config/defines.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "match/simulation/headless_match.h"
#include "platform/engine/world.h"
#include "services/main_thread_dispatcher.h"

namespace {

// One online match between two scripted players on the in-process relay,
// driven by fixed frames rather than the wall clock, so it takes moments.
// Prints each goal (as team A's client saw it) and the result; false when
// the match did not end in time.
bool PlayHeadlessMatch() {
  constexpr int kMaxFrames = 60 * 60 * 10;  // ten minutes of play
  simulation::HeadlessMatch match;
  match.Play();
  size_t shown = 0;
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (match.ManagerA().Ended() && match.ManagerB().Ended()) break;
    match.Step();
    const auto& goals = match.A().hud.goals;
    for (; shown < goals.size(); ++shown) {
      std::printf("Goal for team %s at %.1f s: team A %d - %d team B\n", goals[shown].isHome ? "A" : "B",
                  match.A().world.GetTime().GameTimeAsDouble(), goals[shown].own, goals[shown].opponent);
    }
  }
  const auto& reports = match.Relay().Client(0)->endReports;
  if (reports.empty()) {
    std::printf("The match did not end\n");
    return false;
  }
  std::printf("Result: team A %d - %d team B%s\n", reports[0].playerScore, reports[0].opponentScore,
              reports[0].forfeiterId.empty() ? "" : (", forfeited by " + reports[0].forfeiterId).c_str());
  return true;
}

}  // namespace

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
  return PlayHeadlessMatch() ? 0 : 1;
}
