// One match end to end across the programs: the client's boot sends its telemetry to the collector, which stores
// each batch once; the match server joins the cluster, downloads its configs and hosts the match the test backend
// creates; two client programs play it through the relay; both end reports reach the backend, each naming a replay
// file the server stored; a SIGTERM during the match refuses new matches, lets this one end and stops the server
// with 0; the client program plays each stored replay back, kept in the log folder under its report's id, with the
// goals and the result the players saw, and a replay that plays to another score than its report (its transmissions
// cut) fails the playback and the run.

#include "testing/local_match.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/networking/replay.h"
#include "platform/veskel/cluster/testing/cluster_test_servers.h"

namespace testing_support {
namespace {

protos::MatchEndedArg Report(const std::string& winner, int32_t winnerPoints, int32_t loserPoints) {
  protos::MatchEndedArg report;
  report.set_winnerpoints(winnerPoints);
  report.set_loserpoints(loserPoints);
  report.add_winnerteam()->set_playerid(winner);
  report.add_loserteam()->set_playerid(winner == "player-a" ? "player-b" : "player-a");
  return report;
}

TEST(LocalMatchTest, AWalletPassesOnlyAsTheBackendAnsweredTheMatchsEnd) {
  const std::vector<std::string> played = {"wallet: 512 trophies, 12520 coins", "match ended: you 5 - 2 bot, won",
                                           "back at the main menu: 512 trophies (+0), 12500 coins (-20)"};
  const std::string ended = "match 5e55 ended (report r1): p won 5-2, now ";
  struct Case {
    const char* name;
    std::vector<std::string> client;
    std::vector<std::string> backend;
    bool asAnswered;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"as answered",
       played,
       {"request metagame.eventsHandler.findTournamentMatch from p", ended + "512 trophies, 12500 coins"},
       true,
       "the wallet shows what the backend answered: 512 trophies, 12500 coins"},
      {"the last answer counts",
       played,
       {ended + "500 trophies, 1 coins", ended + "512 trophies, 12500 coins"},
       true,
       "the wallet shows what the backend answered: 512 trophies, 12500 coins"},
      {"other coins",
       played,
       {ended + "512 trophies, 12520 coins"},
       false,
       "the wallet shows 512 trophies, 12500 coins, but the backend answered 512 trophies, 12520 coins"},
      {"a match of two: the answer for the player the client logged in as counts",
       {"logged in as p", played[0], played[1], played[2]},
       {ended + "512 trophies, 12500 coins",
        "match 5e55 ended (report r2): friend-1 lost 2-5, now 480 trophies, 9 coins"},
       true,
       "the wallet shows what the backend answered: 512 trophies, 12500 coins"},
      {"a match of two: only the other player's answer",
       {"logged in as q", played[0], played[1], played[2]},
       {ended + "512 trophies, 12500 coins"},
       false,
       "the backend answered no end of that match"},
      {"no answer",
       played,
       {"request metagame.friendsHandler.createFriendMatch from p"},
       false,
       "the backend answered no end of that match"},
      {"no wallet back at the menu",
       {"wallet: 512 trophies, 12520 coins", "play failed: the match"},
       {ended + "512 trophies, 12500 coins"},
       false,
       "the client printed no wallet back at the main menu"},
  };
  for (const Case& c : cases) {
    const WalletCheck check = CheckWalletAnswered(c.client, c.backend);
    EXPECT_EQ(check.asAnswered, c.asAnswered) << c.name;
    EXPECT_EQ(check.line, c.line) << c.name;
  }
}

TEST(LocalMatchTest, AReplayPlayedBackPassesOnlyWhenItPlayedTheReportedResultOfTeamA) {
  struct Case {
    const char* name;
    protos::MatchEndedArg report;
    std::vector<std::string> printed;
    bool asReported;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"team A won",
       Report("player-a", 3, 1),
       {"Goal at 2.0 s: team A 1 - 0 team B", "Played back: team A 3 - 1 team B",
        "Recorded result: team A 3 - 1 team B"},
       true,
       "replay r1: 3 : 1, as reported"},
      {"team B won",
       Report("player-b", 3, 0),
       {"Played back: team A 0 - 3 team B", "Recorded result: team A 0 - 3 team B"},
       true,
       "replay r1: 0 : 3, as reported"},
      {"a forfeit, whose score the server ruled",
       Report("player-b", 3, 0),
       {"Played back: team A 1 - 1 team B", "Recorded result: team A 0 - 3 team B, team A forfeited"},
       true,
       "replay r1: 0 : 3, as reported"},
      {"a damaged replay that plays nothing to its recorded end",
       Report("player-b", 3, 0),
       {"Played back: team A 0 - 0 team B", "Recorded result: team A 0 - 3 team B",
        "The playback reached team A 0 - 0 team B where the replay records team A 0 - 3 team B"},
       false,
       "replay r1: 0 : 0, but the backend received 0 : 3"},
      {"the sides swapped",
       Report("player-b", 3, 1),
       {"Played back: team A 3 - 1 team B", "Recorded result: team A 3 - 1 team B"},
       false,
       "replay r1: 3 : 1, but the backend received 1 : 3"},
      {"another score",
       Report("player-a", 3, 1),
       {"Played back: team A 3 - 2 team B", "Recorded result: team A 3 - 2 team B"},
       false,
       "replay r1: 3 : 2, but the backend received 3 : 1"},
      {"played back, but the recorded end never came",
       Report("player-a", 3, 1),
       {"Played back: team A 3 - 1 team B", "The replay did not end: out of time"},
       false,
       "replay r1: 3 : 1 played back, but no recorded end came"},
      {"only the recorded result",
       Report("player-a", 3, 1),
       {"Recorded result: team A 3 - 1 team B"},
       false,
       "replay r1: no result played back; the backend received 3 : 1"},
      {"no result",
       Report("player-a", 3, 1),
       {"Replay of match m: 12 recorded entries"},
       false,
       "replay r1: no result played back; the backend received 3 : 1"},
      {"a garbled result",
       Report("player-a", 3, 1),
       {"Played back: team A three - 1 team B", "Recorded result: team A 3 - 1 team B"},
       false,
       "replay r1: no result played back; the backend received 3 : 1"},
  };
  for (const Case& c : cases) {
    const ReplayCheck check = CheckReplayResult("r1", c.report, "player-a", c.printed);
    EXPECT_EQ(check.asReported, c.asReported) << c.name;
    EXPECT_EQ(check.line, c.line) << c.name;
  }
}

TEST(LocalMatchTest, TheBootsResultFailsTheRunWhenItsRemoteConfigOrTelemetryDidNotArrive) {
  const std::string arrived = "remote config: 4 settings from http://127.0.0.1:1/";
  const std::string nothing = "remote config: nothing from http://127.0.0.1:1/, the stored document stays in force";
  const TelemetryArrivals delivered{47, 4, 0, 12};
  struct Case {
    const char* name;
    std::vector<std::string> printed;
    TelemetryArrivals telemetry;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"everything arrived", {"essentials loaded", arrived, "A/B test hub_layout: group b (version 1)"}, delivered, ""},
      {"no remote config",
       {"essentials loaded", nothing},
       delivered,
       "the client's remote config did not arrive: " + nothing},
      {"no remote config line",
       {"essentials loaded", "main menu shown"},
       delivered,
       "the client printed no remote config line"},
      {"no telemetry",
       {arrived},
       {0, 0, 0, 0},
       "no telemetry arrived: telemetry: 0 events (0 analytics) in 0 batches, 0 dropped"},
      {"telemetry dropped",
       {arrived},
       {40, 4, 7, 10},
       "telemetry was dropped: telemetry: 40 events (10 analytics) in 4 batches, 7 dropped"},
      {"no analytics event",
       {arrived},
       {40, 4, 0, 0},
       "no analytics event arrived: telemetry: 40 events (0 analytics) in 4 batches, 0 dropped"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckBootResult(c.printed, c.telemetry), c.fault) << c.name;
}

TEST(LocalMatchTest, OnlyASafeReplayFileNameGivesAReportId) {
  EXPECT_EQ(ReplayReportId("local-match-1.vrp"), "local-match-1");
  EXPECT_EQ(ReplayReportId("m_2.b.vrp"), "m_2.b");
  for (const std::string& name :
       std::vector<std::string>{"", ".vrp", "x.txt", "x.vrp.gz", "../x.vrp", "..vrp", ".hidden.vrp", "a/b.vrp",
                                "a\\b.vrp", "a b.vrp", std::string(129, 'a') + ".vrp"}) {
    EXPECT_EQ(ReplayReportId(name), std::nullopt) << name;
  }
  EXPECT_EQ(ReplayReportId(std::string(128, 'a') + ".vrp"), std::string(128, 'a'));
}

struct PlayedRun {
  LocalMatchOutcome outcome;
  std::vector<std::string> lines;
  std::string printed;  // the lines, each ended
};

// Plays `options` with the built programs, its logs in a folder named `folder` and the process id.
PlayedRun PlayWithThePrograms(LocalMatchOptions& options, const std::string& folder) {
  options.matchServerProgram = DP_MATCH_SERVER_PROGRAM;
  options.clientProgram = DP_CLIENT_PROGRAM;
  options.logFolder = std::filesystem::temp_directory_path() / (folder + std::to_string(getpid()));
  PlayedRun run;
  options.print = [&run](const std::string& line) { run.lines.push_back(line); };
  run.outcome = PlayLocalMatch(options);
  for (const auto& line : run.lines) run.printed += line + "\n";
  return run;
}

// Each player's side reports the match under an id of its own: the run says it once, by the match id it announced.
TEST(LocalMatchTest, AMatchsReportsAreOneLineNamedByTheMatchAndWhoseSideSentEach) {
  const auto report = [](const std::string& id, const std::string& ignored, int32_t winnerPoints) {
    protos::MatchEndedArg arg;
    arg.set_matchid(id);
    arg.set_ignoredid(ignored);
    arg.set_winnerpoints(winnerPoints);
    arg.set_loserpoints(1);
    arg.add_winnerteam()->set_playerid("player-a");
    arg.add_loserteam()->set_playerid("player-b");
    return arg;
  };
  struct Case {
    std::vector<protos::MatchEndedArg> reports;
    const char* line;
  };
  const Case cases[] = {
      {{report("r-1", "player-b", 3), report("r-2", "player-a", 3)},
       "match m-1: player-a beat player-b 3-1, reported by player-a's side; the second report, by the other "
       "player's (player-b's) side, says the same"},
      {{report("r-1", "player-a", 3), report("r-2", "player-b", 2)},
       "match m-1: player-a beat player-b 3-1, reported by player-b's side; the second report, by the other "
       "player's (player-a's) side, says player-a beat player-b 2-1"},
      {{report("r-1", "", 3)}, "match m-1: player-a beat player-b 3-1, reported by both players' side"},
      {{}, "match m-1: no report"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeMatchReports("m-1", c.reports), c.line);
}

TEST(LocalMatchTest, AMatchPlayedThroughTheServerIsReportedAndTheServerDrainsOnSigterm) {
  LocalMatchOptions options;
  options.points = 2;
  options.drainDuringMatch = true;
  options.bootClient = true;
  options.newPlayer = true;
  options.watchReplay = true;
  const PlayedRun run = PlayWithThePrograms(options, "dp-local-match-");
  const LocalMatchOutcome& outcome = run.outcome;
  const std::vector<std::string>& lines = run.lines;
  const std::string& printed = run.printed;

  ASSERT_EQ(outcome.error, "") << printed;
  EXPECT_EQ(outcome.createCode, "ZET-200");
  EXPECT_EQ(outcome.drainingCreateCode, "ZET-503") << "no new match while draining";
  EXPECT_EQ(outcome.clientExitCodes, (std::vector<std::optional<int>>{0, 0})) << printed;
  // Each player's end makes its own report, naming the other player as ignored; both tell the same result.
  ASSERT_EQ(outcome.reports.size(), 2u) << printed;
  std::vector<std::string> ignored;
  for (const auto& report : outcome.reports) {
    EXPECT_EQ(report.winnerpoints(), 2) << DescribeReport(report);
    EXPECT_EQ(report.loserpoints(), outcome.reports[0].loserpoints());
    ASSERT_EQ(report.winnerteam_size(), 1);
    EXPECT_EQ(report.winnerteam(0).playerid(), outcome.reports[0].winnerteam(0).playerid());
    ignored.push_back(report.ignoredid());
  }
  // Each report names a replay file the server stored: the match's transmissions, then that report's end. Both
  // clients send their player's state every step, so each seat has a fair share of them, under its own seat.
  ASSERT_EQ(outcome.replays.size(), 2u) << printed;
  ASSERT_EQ(outcome.replaySeatTransmissions.size(), 2u);
  for (size_t i = 0; i < outcome.replays.size(); ++i) {
    const std::string& replay = outcome.replays[i];
    EXPECT_NE(replay.find(" transmissions ("), std::string::npos) << replay;
    EXPECT_NE(replay.find("then the end "), std::string::npos) << replay;
    const auto [first, second] = outcome.replaySeatTransmissions[i];
    EXPECT_GT(first + second, 0u) << replay;
    EXPECT_GE(first * 4, first + second) << replay;
    EXPECT_GE(second * 4, first + second) << replay;
  }
  // The first report's replay plays back headless with the goals the players saw, in their order, and their result.
  EXPECT_EQ(outcome.replayExitCode, 0) << printed;
  auto scores = [](const std::vector<std::string>& printedLines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& line : printedLines) {
      const size_t at = line.find("team A ");
      if (line.find(prefix) != std::string::npos && at != std::string::npos) found.push_back(line.substr(at));
    }
    return found;
  };
  ASSERT_EQ(outcome.clientLines.size(), 2u);
  EXPECT_FALSE(scores(outcome.clientLines[0], "Goal at ").empty()) << printed;
  EXPECT_EQ(scores(outcome.replayLines, "Goal at "), scores(outcome.clientLines[0], "Goal at ")) << printed;
  // Each report's replay is kept under its id and played back to what that report says.
  ASSERT_EQ(outcome.replayChecks.size(), 2u) << printed;
  for (const auto& check : outcome.replayChecks) {
    EXPECT_TRUE(check.starts_with("replay ") && check.ends_with(", as reported")) << check;
    const std::string id = check.substr(7, check.find(':') - 7);
    EXPECT_TRUE(std::filesystem::is_regular_file(options.logFolder / "replays" / (id + ".vrp"))) << check;
  }
  // The first report's replay with its transmissions cut, its recorded end kept, plays no goal: it fails the
  // playback and the run's check.
  {
    const std::string id = outcome.replayChecks[0].substr(7, outcome.replayChecks[0].find(':') - 7);
    std::ifstream in(options.logFolder / "replays" / (id + ".vrp"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<networking::Replay> stored = networking::ReplaySerializer::Parse(bytes, std::nullopt);
    ASSERT_TRUE(stored.has_value());
    std::vector<networking::Replay::Input> inputs;
    for (const auto& input : stored->Inputs()) {
      if (input.type != networking::InputMessageType::Transmission) inputs.push_back(input);
    }
    networking::InputMessageHistory history;
    for (const auto& entry : stored->MessageHistory().Messages()) {
      if (entry.inputMessage.Inputs.front().Type != networking::InputMessageType::Transmission) {
        history.AddInputMessage(entry.globalClockTick, entry.inputMessage);
      }
    }
    ASSERT_EQ(history.Messages().size(), 1u) << "only the end is left";
    const networking::Replay damaged(
        stored->GameplayVersion(), stored->ReplayVersion(), stored->Hash(), stored->MatchData(),
        dynamic_cast<const networking::GameplayRemoteConfig&>(stored->GameplayRemoteConfig()), std::move(inputs),
        std::move(history));
    const std::filesystem::path path = options.logFolder / "damaged.vrp";
    const std::vector<uint8_t> file = networking::ReplaySerializer::Serialize(damaged);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const std::filesystem::path log = options.logFolder / "replay-damaged.log";
    const pid_t replay =
        veskel::cluster::testing::SpawnProcess({options.clientProgram, "--replay", path.string()}, {}, log.string());
    EXPECT_EQ(WaitForExit(replay, std::chrono::seconds(60)), 1);
    const std::vector<std::string> damaged_lines = PrintedLines(log);
    std::string damaged_printed;
    for (const auto& line : damaged_lines) damaged_printed += line + "\n";
    EXPECT_NE(damaged_printed.find("The playback reached team A 0 - 0 team B where the replay records team A "),
              std::string::npos)
        << damaged_printed;
    const ReplayCheck check = CheckReplayResult(id, outcome.reports[0], "player-a", damaged_lines);
    EXPECT_FALSE(check.asReported) << check.line;
    EXPECT_NE(check.line.find(": 0 : 0, but the backend received "), std::string::npos) << check.line;
  }
  const std::vector<std::string> played = scores(outcome.clientLines[0], "result team A");
  const std::vector<std::string> replayed = scores(outcome.replayLines, "Played back: team A");
  ASSERT_EQ(played.size(), 1u) << printed;
  ASSERT_EQ(replayed.size(), 1u) << printed;
  EXPECT_EQ(replayed[0], played[0].substr(0, played[0].find(" team B") + 7)) << printed;
  std::sort(ignored.begin(), ignored.end());
  EXPECT_EQ(ignored, (std::vector<std::string>{"player-a", "player-b"}));
  EXPECT_EQ(outcome.serverExitCode, 0) << "drained, then stopped by itself";
  ASSERT_GE(outcome.schedulerStatuses.size(), 3u);
  EXPECT_EQ(outcome.schedulerStatuses.front(), "ready");
  EXPECT_EQ(outcome.schedulerStatuses.back(), "terminated");
  EXPECT_EQ(outcome.schedulerStatuses[outcome.schedulerStatuses.size() - 2], "terminating");

  // The boot downloaded its remote config from the run's stand-in and said what arrived and which group it joined.
  auto printed_line = [&lines](const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const std::string& line) { return line.starts_with("  " + start); });
  };
  EXPECT_TRUE(printed_line("remote config: 4 settings from http://127.0.0.1:")) << printed;
  EXPECT_TRUE(printed_line("A/B test hub_layout: group ")) << printed;

  // With every host it reaches standing in, a healthy client logs no Error or Fatal line.
  for (const char* log : {"client-boot.log", "client-network.log"}) {
    if (!std::filesystem::exists(options.logFolder / log)) continue;
    std::ifstream file(options.logFolder / log);
    for (std::string line; std::getline(file, line);) {
      EXPECT_EQ(line.find("\"level\":\"Error\""), std::string::npos) << log << ": " << line;
      EXPECT_EQ(line.find("\"level\":\"Fatal\""), std::string::npos) << log << ": " << line;
    }
  }

  // Every client of the run validates its trusted clock against the run's time service: none logs that it could not.
  size_t client_logs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(options.logFolder)) {
    if (!entry.path().filename().string().starts_with("client-")) continue;
    ++client_logs;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      EXPECT_EQ(line.find("did not validate the clock"), std::string::npos) << entry.path() << ": " << line;
    }
  }
  EXPECT_GE(client_logs, 2u) << "the boot's and the new player's";

  // What the boot said it delivered is what the collector took and stored, a line per batch.
  ASSERT_TRUE(outcome.telemetry);
  EXPECT_GT(outcome.telemetry->events, 0u);
  EXPECT_EQ(outcome.telemetry->dropped, 0u);
  const std::string delivered = " " + std::to_string(outcome.telemetry->events) + " events delivered, 0 dropped";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find("telemetry sent to ") != std::string::npos && line.find(delivered) != std::string::npos;
  })) << printed;
  size_t stored_batches = 0;
  size_t stored_events = 0;
  std::ifstream stored(options.logFolder / "telemetry.jsonl");
  for (std::string line; std::getline(stored, line); ++stored_batches) {
    stored_events += nlohmann::json::parse(line)["events"].size();
  }
  EXPECT_EQ(stored_batches, outcome.telemetry->batches);
  EXPECT_EQ(stored_events, outcome.telemetry->events);
  std::filesystem::remove_all(options.logFolder);
}

// The same run with the cluster over gRPC, cut to what proves the transport: the server downloads its configs from
// the backend, the backend creates the match on the server, and the server reports both ends to the backend.
TEST(LocalMatchTest, AMatchIsCreatedAndReportedOverAGrpcCluster) {
  LocalMatchOptions options;
  options.points = 1;
  options.clusterOverGrpc = true;
  const PlayedRun run = PlayWithThePrograms(options, "dp-local-match-grpc-");
  const LocalMatchOutcome& outcome = run.outcome;
  const std::string& printed = run.printed;
  ASSERT_EQ(outcome.error, "") << printed;
  EXPECT_EQ(outcome.createCode, "ZET-200");
  EXPECT_EQ(outcome.clientExitCodes, (std::vector<std::optional<int>>{0, 0})) << printed;
  ASSERT_EQ(outcome.reports.size(), 2u) << printed;
  for (const auto& report : outcome.reports) EXPECT_EQ(report.winnerpoints(), 1) << DescribeReport(report);
  EXPECT_EQ(outcome.serverExitCode, 0);

  // The server's log says it joined over gRPC, and a healthy run logs no Error or Fatal line there.
  std::ifstream log(options.logFolder / "match-server.log");
  bool joined = false;
  for (std::string line; std::getline(log, line);) {
    joined = joined || line.find("joined the cluster over gRPC, serving on 127.0.0.1:") != std::string::npos;
    EXPECT_EQ(line.find("\"level\":\"Error\""), std::string::npos) << line;
    EXPECT_EQ(line.find("\"level\":\"Fatal\""), std::string::npos) << line;
  }
  EXPECT_TRUE(joined) << printed;
  // The run starts only what it uses: no NATS server for a gRPC cluster.
  EXPECT_NE(printed.find("no nats-server, etcd on "), std::string::npos) << printed;
  std::filesystem::remove_all(options.logFolder);
}

// A stop request once the match server joined (as SIGTERM or SIGINT to the run command's program makes): the run
// returns at once with its error, the match server drained and stopped by itself, its config folder removed; the
// cluster goes with the run's end.
TEST(LocalMatchTest, AStopRequestEndsTheRunWithWhatItStartedStopped) {
  LocalMatchOptions options;
  options.matchServerProgram = DP_MATCH_SERVER_PROGRAM;
  options.clientProgram = DP_CLIENT_PROGRAM;
  options.logFolder = std::filesystem::temp_directory_path() / ("dp-local-match-stop-" + std::to_string(getpid()));
  std::string printed;
  std::string port;
  options.print = [&](const std::string& line) {
    printed += line + "\n";
    if (const size_t at = line.find("listening on UDP 127.0.0.1:"); at != std::string::npos) {
      port = line.substr(at + std::string("listening on UDP 127.0.0.1:").size());
    }
    if (line.starts_with("match server ")) StopLocalMatch(SIGTERM);
  };
  const LocalMatchOutcome outcome = PlayLocalMatch(options);
  EXPECT_EQ(LocalMatchStopSignal(), SIGTERM);
  StopLocalMatch(0);
  EXPECT_NE(outcome.error, "") << printed;
  EXPECT_TRUE(outcome.clientExitCodes.empty()) << "no client starts after the request: " << printed;
  EXPECT_EQ(outcome.serverExitCode, 0) << "drained, then stopped by itself: " << printed;
  ASSERT_FALSE(port.empty()) << printed;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / ("duelpitch-match-server-" + port)));
  std::filesystem::remove_all(options.logFolder);
}

// SIGTERM and SIGINT to the client program end it with 128 + the signal, its scratch folder removed; an account
// folder stays. A run's wait for a program sends it SIGTERM at a stop request.
TEST(LocalMatchTest, TheClientProgramRemovesItsScratchFolderAtSigtermAndSigint) {
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("dp-client-signal-" + std::to_string(getpid()) + ".log");
  const std::filesystem::path account =
      std::filesystem::temp_directory_path() / ("dp-client-signal-account-" + std::to_string(getpid()));
  const struct {
    int signal;
    bool withAccount;
    bool byStopRequest;
  } cases[] = {{SIGTERM, false, false}, {SIGINT, false, false}, {SIGTERM, true, true}};
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {DP_CLIENT_PROGRAM, "--new-player"};
    if (c.withAccount) arguments.insert(arguments.end(), {"--account", account.string()});
    const pid_t client = veskel::cluster::testing::SpawnProcess(arguments, {}, log.string());
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("duelpitch-boot-" + std::to_string(client));
    const std::filesystem::path used = c.withAccount ? account : scratch;
    // Its preferences are made once the boot's world is: the handler is in place by then.
    ASSERT_TRUE(veskel::cluster::testing::WaitFor([&] { return std::filesystem::exists(used / "persistent"); },
                                                  std::chrono::seconds(30)))
        << c.signal;
    if (c.byStopRequest) {
      StopLocalMatch(c.signal);
    } else {
      kill(client, c.signal);
    }
    EXPECT_EQ(WaitForExit(client, std::chrono::seconds(30)), 128 + c.signal) << c.signal;
    StopLocalMatch(0);
    EXPECT_FALSE(std::filesystem::exists(scratch)) << c.signal;
    EXPECT_EQ(std::filesystem::exists(account / "persistent"), c.withAccount) << c.signal;
  }
  std::filesystem::remove_all(account);
  std::filesystem::remove(log);
}

}  // namespace
}  // namespace testing_support
