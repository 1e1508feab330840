// The game client: builds the composition root and runs the frame loop.

#include <cstdio>
#include <vector>

#include "core/config/defines.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "match/simulation/headless_match.h"
#include "platform/engine/world.h"
#include "services/main_thread_dispatcher.h"

namespace {

// Runs a headless match on fixed frames until `ended` or ten minutes of play,
// printing each goal as `hud` saw it and then the result from `reports`;
// false when the match did not end in time.
template <class Step, class Ended>
bool RunAndPrint(const char* title, Step step, Ended ended, const simulation::RecordingHudAdapter& hud,
                 const engine::World& world, const std::vector<netcode::InProcessRelay::EndReport>& reports) {
  constexpr int kMaxFrames = 60 * 60 * 10;  // ten minutes of play
  std::printf("%s\n", title);
  size_t shown = 0;
  for (int frame = 0; frame < kMaxFrames && !ended(); ++frame) {
    step();
    for (; shown < hud.goals.size(); ++shown) {
      std::printf("Goal for team %s at %.1f s: team A %d - %d team B\n", hud.goals[shown].isHome ? "A" : "B",
                  world.GetTime().GameTimeAsDouble(), hud.goals[shown].own, hud.goals[shown].opponent);
    }
  }
  if (reports.empty()) {
    std::printf("The match did not end\n");
    return false;
  }
  std::printf("Result: team A %d - %d team B%s\n", reports[0].playerScore, reports[0].opponentScore,
              reports[0].forfeiterId.empty() ? "" : (", forfeited by " + reports[0].forfeiterId).c_str());
  return true;
}

// One online match between two scripted players on the in-process relay,
// driven by fixed frames rather than the wall clock, so it takes moments.
// Goals as team A's client saw them.
bool PlayHeadlessMatch() {
  simulation::HeadlessMatch match;
  match.Play();
  return RunAndPrint(
      "Online match, two scripted players:", [&match] { match.Step(); },
      [&match] { return match.ManagerA().Ended() && match.ManagerB().Ended(); }, match.A().hud, match.A().world,
      match.Relay().Client(0)->endReports);
}

// One match of a scripted player (team A) against the bot, with power-ups,
// from Play to its end report.
bool PlayHeadlessBotMatch() {
  simulation::HeadlessBotMatch match;
  match.Play();
  return RunAndPrint(
      "Bot match, a scripted player against the bot:", [&match] { match.Step(); },
      [&match] { return match.Manager().Ended(); }, match.Client().hud, match.Client().world, match.EndReports());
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
  const bool online = PlayHeadlessMatch();
  const bool bot = PlayHeadlessBotMatch();
  return online && bot ? 0 : 1;
}
