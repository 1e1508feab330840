// The game client: builds the composition root and runs the frame loop. Without arguments it boots and plays one
// tour match from its main menu against a bot on a match host in the process (play.h); with --boot it boots from its
// built-in content against the in-process fake backend, wires the game and stops once the main hub shows (boot.h); with
// --join it plays one online match against a match server, as one of its two players, with scripted input (the access
// token comes from DUELPITCH_ACCESS_TOKEN, never from the command line); with --replay it plays a recorded match back
// from its ".vrp" file, headless, through a replay room and a spectator, and checks the score it reached against the
// recorded one; with --new-player it plays a new player's onboarding
// through (new_player.h); with --server it boots as --boot does against the backend at HOST:PORT over the session
// protocol, through the real connection, and with --play then plays a tour match from its main menu on the match server
// that backend's matchmaking finds, with --play-tournament a tournament match from its Events tab and with
// --play-friendly a friendly match from a challenge it sends, with --accept-friendly or --refuse-friendly it answers
// the first friend's challenge that comes (play_modes.h); with --player it logs in as that returning player (the
// token from DUELPITCH_ACCESS_TOKEN).
//
//   duelpitch --boot
//   duelpitch --server HOST:PORT [--player ID]
//             [--play | --play-tournament | --play-friendly | --accept-friendly | --refuse-friendly]
//   duelpitch --new-player [--account DIR] [--stop-at STEP]
//   duelpitch --replay FILE
//   duelpitch --join HOST:PORT --match ID --player ID --team-a ID --team-b ID [--points N] [--connect-timeout MS]

#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "app/matches/headless_online_match.h"
#include "app/matches/headless_replay.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/command_line.h"
#include "apps/duelpitch/new_player.h"
#include "apps/duelpitch/play.h"
#include "apps/duelpitch/play_modes.h"
#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "match/networking/replay_format.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/whole_file.h"
#include "platform/engine/world.h"

namespace {

constexpr int kExitUsage = 64;  // sysexits' EX_USAGE

constexpr const char* kUsage =
    "usage: duelpitch [--boot | --server HOST:PORT [--player ID]\n"
    "                 [--play | --play-tournament | --play-friendly | --accept-friendly | --refuse-friendly] |\n"
    "                 --new-player [--account DIR] [--stop-at STEP] |\n"
    "                 --replay FILE | --join HOST:PORT --match ID --player ID --team-a ID --team-b ID\n"
    "                 [--points N] [--connect-timeout MS]]";

void PrintHelp() {
  std::printf(
      "%s\n\n"
      "The game client, headless. Without options it boots from the built-in content against the in-process fake\n"
      "backend, plays one tour match from the main menu against a bot on a match host in the process (loopback\n"
      "only), with scripted input, and comes back to the main menu, printing each step, the goals and the wallet.\n\n"
      "  --boot             boot from the built-in content against the in-process fake backend (nothing leaves the\n"
      "                     process), wire the game and stop once the main hub shows\n"
      "  --server HOST:PORT boot as --boot does against the backend at HOST:PORT over the session protocol (plain\n"
      "                     TCP); a connection error is retried from its popup twice before the boot gives up\n"
      "  --play             (with --server) then play a tour match from the main menu on the match server that\n"
      "                     backend's matchmaking finds, as without options, and come back to the main menu\n"
      "  --play-tournament  (with --server) then sign up to the open tournament from the Events tab, play its match\n"
      "                     on the match server the backend creates it on, and come back to the hub\n"
      "  --play-friendly    (with --server) then challenge the first friend of the friends page, play the match\n"
      "                     the backend creates once the challenge is accepted, and come back to the hub\n"
      "  --accept-friendly  (with --server) then wait for a friend's challenge, accept it from its popup, play the\n"
      "                     match and come back to the hub\n"
      "  --refuse-friendly  (with --server) then wait for a friend's challenge, refuse it and come back to the hub\n"
      "  --player ID        (with --server) log in as the returning player ID, whose access token\n"
      "                     DUELPITCH_ACCESS_TOKEN holds, instead of the account the first boot makes\n"
      "  --new-player       boot as a player who has finished no tutorial and play the onboarding through, from\n"
      "                     the first match's in-match tutorial to the regular main hub, printing each step\n"
      "  --account DIR      (with --new-player) keep the account and what the backend holds of its tutorials in\n"
      "                     DIR, so that a later run resumes at the step the backend holds\n"
      "  --stop-at STEP     (with --new-player) stop once the step named STEP is reached, as a player who leaves\n"
      "  --replay FILE      play the recorded match in the replay file FILE (\".vrp\") back on fixed frames, from its\n"
      "                     first player's side, and print its goals, the score it reached and its recorded result\n"
      "  --join HOST:PORT   play one online match on the match server at HOST:PORT as one of its two players, with\n"
      "                     scripted input; the access token comes from DUELPITCH_ACCESS_TOKEN\n"
      "  --match ID         the match's id (with --join)\n"
      "  --player ID        this client's player, one of the two below (with --join)\n"
      "  --team-a ID        team A's player (with --join)\n"
      "  --team-b ID        team B's player (with --join)\n"
      "  --points N         goals that win the match, 1 to 99 (with --join; default 7)\n"
      "  --connect-timeout MS  how long the join waits for the server's answer before \"nothing answered\", 1 to\n"
      "                     600000 ms (with --join; default 10000)\n"
      "  -h, --help         this text\n\n"
      "Its own lines go to standard error, its JSON log lines to standard output.\n\n"
      "Exit codes: 0 back at the main menu after the match (with --join: the match ended and the server answered\n"
      "the end report; with --replay: the playback reached the recorded end with the recorded score, any score after\n"
      "a forfeit; with --boot or --server: the main hub shown; with --new-player: the onboarding finished on the\n"
      "regular main hub, or its --stop-at step reached); 1 a step of the play (\"play failed: <step>\"), a match, the\n"
      "replay or the boot failed (a replay file that cannot be read or is damaged too, or one whose playback reached\n"
      "another score than it records), with a line saying why; %d a bad option; %d a TMPDIR that is not a folder or\n"
      "cannot be written (\"TMPDIR=DIR is not a folder\"; an empty one is /tmp), before anything starts, in every\n"
      "mode but --join and --replay, which keep nothing there; 143 or 130 at SIGTERM or SIGINT, the scratch folder\n"
      "removed (an --account folder stays).\n",
      kUsage, kExitUsage, engine::kExitUnusableTempFolder);
}

// Plays the ticket's match on frames timed by the wall clock; prints each goal and the result. 0 when the match
// ended and the server answered the end report, 1 when it failed or ran out of time.
int PlayOnlineMatch(const matches::OnlineMatchTicket& ticket, std::chrono::milliseconds connectTimeout) {
  constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
  constexpr auto kMaxDuration = std::chrono::minutes(10);
  matches::HeadlessOnlineMatch match(ticket, connectTimeout);
  match.Join();
  const auto start = std::chrono::steady_clock::now();
  auto next = start;
  const bool teamA = ticket.playerId == ticket.teamAPlayerId;
  size_t shown = 0;
  while (!match.Finished() && std::chrono::steady_clock::now() - start < kMaxDuration) {
    match.Step(std::chrono::duration<float>(kFrame).count());
    for (; shown < match.Goals().size(); ++shown) {
      const auto& goal = match.Goals()[shown];
      std::fprintf(stderr, "Goal at %.1f s: team A %d - %d team B\n", match.World().GetTime().GameTimeAsDouble(),
                   teamA ? goal.own : goal.opponent, teamA ? goal.opponent : goal.own);
    }
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  if (match.GetState() != matches::HeadlessOnlineMatch::State::Ended || !match.GetResult()) {
    std::fprintf(stderr, "Player %s: the match did not end: %s\n", ticket.playerId.c_str(),
                 match.Error().empty() ? "out of time" : match.Error().c_str());
    return 1;
  }
  const auto& result = *match.GetResult();
  std::fprintf(stderr, "Player %s (team %s): result team A %d - %d team B, the server answered the end report\n",
               ticket.playerId.c_str(), teamA ? "A" : "B", teamA ? result.playerScore : result.opponentScore,
               teamA ? result.opponentScore : result.playerScore);
  match.Leave();
  return 0;
}

// The replay in `path`, or why it cannot be played.
std::variant<std::shared_ptr<const networking::Replay>, std::string> ReadReplay(const std::string& path) {
  // Opening a FIFO nobody writes, or a device, waits or reads without end: only a regular file is read.
  std::error_code status_error;
  const std::filesystem::file_status status = std::filesystem::status(path, status_error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
      !std::filesystem::is_directory(status)) {
    return "cannot read the replay file: " + path + " is not a regular file";
  }
  // No file a match server stores is larger: anything beyond is not a replay, and is never held whole.
  const engine::WholeFile file = engine::ReadWholeFile(path, networking::replay_format::kMaxFileBytes);
  if (!file.Ok()) return "cannot read the replay file: " + file.error;
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  try {
    std::optional<networking::Replay> replay = networking::ReplaySerializer::Parse(bytes, std::nullopt);
    if (!replay) return "the replay file " + path + " was recorded by another version of the game";
    if (std::string damaged = matches::DamagedTransmission(*replay); !damaged.empty()) {
      return "the replay file " + path + " is damaged: " + damaged;
    }
    return std::make_shared<const networking::Replay>(std::move(*replay));
  } catch (const std::exception& error) {
    return "the replay file " + path + " is damaged: " + error.what();
  }
}

// Plays the replay in `path` back on fixed frames; prints each goal, the score the playback reached ("Played back:
// team A <a> - <b> team B") and the recorded result ("Recorded result: ..."). 0 when the playback reached the
// recorded end: the recorded score, or any score when a team forfeited (a forfeit's score is the server's ruling,
// not played); 1 when the file cannot be read or played, the recorded end never came, or the scores differ.
int PlayReplay(const std::string& path) {
  using gameplay_data::Team;
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  constexpr int kMaxFrames = 60 * 60 * 15;  // fifteen minutes of play
  const auto read = ReadReplay(path);
  if (const auto* error = std::get_if<std::string>(&read)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  const auto& replay = std::get<std::shared_ptr<const networking::Replay>>(read);
  std::fprintf(stderr, "Replay of match %s: %zu recorded entries\n", replay->MatchData().matchId.c_str(),
               replay->MessageHistory().Messages().size());
  matches::HeadlessReplay playback(replay);
  playback.Start();
  const bool teamA = playback.ViewpointTeam() == Team::A;
  size_t shown = 0;
  for (int frame = 0; frame < kMaxFrames && !playback.Finished(); ++frame) {
    playback.Step(kFrameSeconds);
    for (; shown < playback.Goals().size(); ++shown) {
      const auto& goal = playback.Goals()[shown];
      std::fprintf(stderr, "Goal at %.1f s: team A %d - %d team B\n", playback.World().GetTime().GameTimeAsDouble(),
                   teamA ? goal.own : goal.opponent, teamA ? goal.opponent : goal.own);
    }
  }
  const std::string played = "team A " + std::to_string(playback.PlayedScore(Team::A)) + " - " +
                             std::to_string(playback.PlayedScore(Team::B)) + " team B";
  std::fprintf(stderr, "Played back: %s\n", played.c_str());
  if (!playback.End()) {
    std::fprintf(stderr, "The replay did not end: %s\n",
                 playback.Error().empty() ? "out of time" : playback.Error().c_str());
    return 1;
  }
  const networking::ReplayMatchEndedMessage& end = *playback.End();
  // A team without an entry shows 0 and no forfeit.
  auto score = [&end](Team team) {
    const int32_t* found = end.scores.Find(team);
    return found ? *found : 0;
  };
  auto forfeited = [&end](Team team) {
    const bool* found = end.forfeited.Find(team);
    return found && *found;
  };
  const std::string recorded =
      "team A " + std::to_string(score(Team::A)) + " - " + std::to_string(score(Team::B)) + " team B";
  std::string forfeits;
  if (forfeited(Team::A)) forfeits += ", team A forfeited";
  if (forfeited(Team::B)) forfeits += ", team B forfeited";
  std::fprintf(stderr, "Recorded result: %s%s\n", recorded.c_str(), forfeits.c_str());
  if (forfeits.empty() && played != recorded) {
    std::fprintf(stderr, "The playback reached %s where the replay records %s\n", played.c_str(), recorded.c_str());
    return 1;
  }
  return 0;
}

// SIGTERM and SIGINT end the client as they would, but without leaving its scratch folder behind: the handler posts a
// semaphore (which a handler may) and parks the thread it interrupted, the frame loop's as a rule, so that nothing
// writes there any more; a thread waiting on the semaphore, with both signals blocked, removes the folder and ends
// the process.
sem_t g_stop_semaphore;
std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStopSignal(int signal) {
  g_stop_signal.store(signal, std::memory_order_relaxed);
  sem_post(&g_stop_semaphore);
  for (;;) pause();
}

void RemoveScratchFolderAtStopSignals() {
  sem_init(&g_stop_semaphore, 0, 0);
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  std::thread([] {
    while (sem_wait(&g_stop_semaphore) != 0) {
    }
    // Moved away first, so that what another thread still writes there fails rather than fills it again; a folder
    // made again meanwhile is taken the next round.
    const std::filesystem::path scratch = boot::ScratchFolderPath();
    std::filesystem::path removing = scratch;
    removing += ".removing";
    std::error_code ignored;
    for (int round = 0; round < 10 && std::filesystem::exists(scratch, ignored); ++round) {
      std::filesystem::rename(scratch, removing, ignored);
      std::filesystem::remove_all(removing, ignored);
    }
    std::filesystem::remove_all(removing, ignored);
    std::_Exit(128 + g_stop_signal.load(std::memory_order_relaxed));
  }).detach();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  using core::Defines;
  auto level_switch = core::LoggerFactory::CreateLoggingLevelSwitch(Defines::logEventLevel);
  core::Logger::SetLoggingLevelSwitch(level_switch);
  core::Logger::Install(core::LoggerFactory::CreateLogger(level_switch));
  const auto parsed = boot::ParseCommandLine(argc, argv, std::getenv("DUELPITCH_ACCESS_TOKEN"));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n%s\n", error->c_str(), kUsage);
    return kExitUsage;
  }
  const auto& command_line = std::get<boot::CommandLine>(parsed);
  using Mode = boot::CommandLine::Mode;
  if (command_line.mode == Mode::Help) {
    PrintHelp();
    return 0;
  }
  // Every mode but --join and --replay keeps its scratch folder in the temporary folder: one it cannot use ends the
  // run before it starts anything.
  if (command_line.mode != Mode::Join && command_line.mode != Mode::Replay) {
    if (const std::optional<std::string> unusable = engine::UnusableTempFolder()) {
      std::fprintf(stderr, "%s\n", unusable->c_str());
      return engine::kExitUnusableTempFolder;
    }
  }

  // Warning, so that the build's identity shows at the production log level.
  const auto& environment = Defines::Environment();
  core::Logger::LogWarning("Client {gameplayVersion} (replay {replayVersion}) for {platform}, log level {logLevel}",
                           Defines::gameplayVersion, Defines::replayVersion, Defines::platform,
                           core::LevelName(Defines::logEventLevel));
  if (command_line.mode == Mode::Server) {
    // --server names the backend in use, over plain TCP: the log says that one, not the build's environment.
    core::Logger::LogWarning("Environment {environment}: metagame {metagameUrl} port {metagamePort}, TLS {useSsl}",
                             "command line", command_line.server.host, command_line.server.port, false);
  } else {
    core::Logger::LogWarning("Environment {environment}: metagame {metagameUrl} port {metagamePort}, TLS {useSsl}",
                             environment.Id(), environment.MetagameUrl(), Defines::metagamePort, environment.UseSsl());
  }

  RemoveScratchFolderAtStopSignals();
  if (command_line.mode == Mode::Boot) return boot::RunBoot();
  if (command_line.mode == Mode::Server) {
    if (command_line.server.playTournament) return boot::RunModePlay(command_line.server, boot::PlayMode::Tournament);
    if (command_line.server.playFriendly) return boot::RunModePlay(command_line.server, boot::PlayMode::Friendly);
    if (command_line.server.acceptFriendly || command_line.server.refuseFriendly) {
      return boot::RunModePlay(command_line.server, command_line.server.acceptFriendly
                                                        ? boot::PlayMode::AcceptChallenge
                                                        : boot::PlayMode::RefuseChallenge);
    }
    return command_line.server.play ? boot::RunPlay(&command_line.server) : boot::RunBoot(&command_line.server);
  }
  if (command_line.mode == Mode::Join) return PlayOnlineMatch(command_line.ticket, command_line.connectTimeout);
  if (command_line.mode == Mode::Replay) return PlayReplay(command_line.replayFile);
  if (command_line.mode == Mode::NewPlayer) return boot::RunNewPlayer(command_line.newPlayer);

  return boot::RunPlay();
}
