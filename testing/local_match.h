#pragma once

// PlayLocalMatch plays one online match end to end on this machine, every server on 127.0.0.1: it starts etcd and
// (unless the cluster's calls go over gRPC) nats-server on free ports, the test backend (serving the item, bot and
// match configs) and a loopback room scheduler that is also the replay bucket's object store, then the match-server
// program; once the server has joined and downloaded its configs the backend creates a match of two players, and
// two client programs join it, play it with scripted input through the server's relay and report its end. The outcome
// holds what the backend received, the replay file the server stored for each report and how every program ended; the
// server is drained with SIGTERM last, or while the match runs. With bootClient it first runs the client program
// without arguments: it boots against its in-process fake backend and plays a tour match from its main menu against a
// bot on an in-process match host, its telemetry sent to a collector and its remote config downloaded from a stand-in
// of the service (remote_config_stand_in.h), both on 127.0.0.1; every client program of the run downloads its strings
// and the players' pictures from a stand-in of those hosts (content_hosts_stand_in.h); with newPlayer it then runs it
// with
// --new-player, which plays a new player's onboarding through. With sessionMatches, once the server joined, the client
// program plays a tour match, a tournament match and a friendly match on it through a session backend first.
// Blocking; every wait is bounded.
// Progress lines and the clients' own lines go to `print`.

#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/protocol/match_ended.pb.h"
#include "server/protocol/metagame.pb.h"

namespace testing_support {

class TestBackend;

// A session backend a run makes on its test backend (session_backend.h): it lives as long as `keeper`, and players
// reach it on 127.0.0.1:`port`.
struct SessionMatches {
  std::shared_ptr<void> keeper;
  uint16_t port = 0;
  // Its log lines since the last call (SessionBackend::TakeLines); unset: none are read.
  std::function<std::vector<std::string>()> takeLines;
};

struct LocalMatchOptions {
  std::string matchServerProgram;
  std::string clientProgram;
  int32_t points = 3;  // that win the match
  std::string matchId = "local-match-1";
  // SIGTERM goes to the server as soon as the match exists, and a second create call is made while it drains;
  // the server must then end by itself once the match is over.
  bool drainDuringMatch = false;
  // First `clientProgram` without arguments (boot, then a tour match from the main menu), with a collector that writes
  // each batch it takes as a JSON line to "telemetry.jsonl" in the log folder; a result CheckBootResult faults fails
  // the run.
  bool bootClient = false;
  // Then `clientProgram --new-player`: a new player's onboarding, from the first match to the regular main hub.
  bool newPlayer = false;
  // Last, each report's replay file is kept as "replays/<report id>.vrp" in the log folder and played back with
  // `clientProgram --replay`; a playback that fails or plays to another score than the report says fails the run.
  bool watchReplay = false;
  // Set: it makes a session backend on the test backend before that starts, given the match server's UDP port, and
  // once the server joined, `clientProgram --server 127.0.0.1:<its port> --play` plays a tour match from its main
  // menu on that server through it, then `--play-tournament` a tournament match from its Events tab and
  // `--play-friendly` a friendly match from a challenge to a second client at the same time, `--player friend-1
  // --accept-friendly`, which accepts it and plays the same match; each wallet checked against the backend's end
  // answer for its player (with takeLines), before the two clients' match.
  std::function<SessionMatches(TestBackend& backend, int udpPort)> sessionMatches;
  // The cluster's calls between the test backend and the match server over gRPC (the server with useGRPC set, each
  // serving on a 127.0.0.1 port the system chooses) instead of NATS.
  bool clusterOverGrpc = false;
  // The programs' logs; the caller removes the folder.
  std::filesystem::path logFolder;
  std::function<void(const std::string&)> print;
};

// What the collector took.
struct TelemetryArrivals {
  size_t events = 0;
  size_t batches = 0;
  uint64_t dropped = 0;
  // Of `events`, those the analytics SDK posted.
  size_t analytics = 0;
};

struct LocalMatchOutcome {
  // Empty when every step came through; else the first step that did not.
  std::string error;
  // The match-end reports the backend received, in arrival order.
  std::vector<protos::MatchEndedArg> reports;
  std::vector<std::optional<int>> clientExitCodes;
  std::optional<int> serverExitCode;
  // The room states the scheduler was sent, in order.
  std::vector<std::string> schedulerStatuses;
  // The create call's answer code.
  std::string createCode;
  // With drainDuringMatch: the answer code of the create call made while draining.
  std::string drainingCreateCode;
  // The replay file each report names, as the match server stored it, one line each, in report order.
  std::vector<std::string> replays;
  // The transmissions each of those files recorded from the first and from the second seat; zeros when it does
  // not parse.
  std::vector<std::array<size_t, 2>> replaySeatTransmissions;
  // With bootClient, once the boot ended.
  std::optional<TelemetryArrivals> telemetry;
  // With sessionMatches: the lines the client that played through the session backend printed itself.
  std::vector<std::string> networkLines;
  // With sessionMatches: what the same client printed for its tournament match, then for its friendly match.
  std::vector<std::string> tournamentLines;
  std::vector<std::string> friendlyLines;
  // With sessionMatches: what the challenged friend's client printed for the same friendly match.
  std::vector<std::string> friendLines;
  // The lines each client printed itself, in the clients' order (team A's first).
  std::vector<std::vector<std::string>> clientLines;
  // With watchReplay: how the first report's playback ended and the lines it printed.
  std::optional<int> replayExitCode;
  std::vector<std::string> replayLines;
  // With watchReplay, one line per report played back to its result: "replay <id>: A : B, as reported".
  std::vector<std::string> replayChecks;
};

// The configs a local backend serves: no items or bots, and `points` to win every match. With `gameData` (the
// "items", "bots" and "matches" contents by name, each a JSON object), those instead, and `points` to win a match of
// type "normalMatch" in the two --join players' tour; every other match gets the points of the given file.
std::function<protos::MetagameGetResponse(const protos::MetagameGetArg&)> LocalConfigs(
    int32_t points, const nlohmann::ordered_json& gameData = nlohmann::ordered_json());

// A line naming the winner, the loser and the points of one match-end report.
std::string DescribeReport(const protos::MatchEndedArg& report);
// One line for the reports of the match `matchId` (each player's side reports under an id of its own): the first
// report's result and whose it is, and whether each later one, the other player's, says the same.
std::string DescribeMatchReports(const std::string& matchId, const std::vector<protos::MatchEndedArg>& reports);

// A line of a stored replay file: its size, its transmissions (in all and from each seat), its fixed steps and its
// end; or why it does not parse.
std::string DescribeReplay(const std::string& fileName, const std::vector<uint8_t>& file);
// The transmissions a stored replay file recorded from the first and from the second seat; zeros when it does not
// parse.
std::array<size_t, 2> TransmissionsBySeat(const std::vector<uint8_t>& file);

// The report id a replay file name gives ("<id>.vrp"), when it is safe as a file name in a folder of ours: letters,
// digits, '-', '_' and '.', not starting with '.', at most 128 characters; nullopt otherwise.
std::optional<std::string> ReplayReportId(const std::string& fileName);

// Compares what `duelpitch --replay` played back (its "Played back: team A <a> - <b> team B" line) with a report,
// whose team A is `teamAPlayer`; after a forfeit, the recorded result's line ("Recorded result: ...") instead, whose
// score the server ruled. Success: "replay <id>: <a> : <b>, as reported". Failure: a line saying what differs, that
// nothing was played back or that no recorded end came.
struct ReplayCheck {
  bool asReported = false;
  std::string line;
};
ReplayCheck CheckReplayResult(const std::string& reportId, const protos::MatchEndedArg& report,
                              const std::string& teamAPlayer, const std::vector<std::string>& replayLines);

// Compares the wallet a play came back to (its last "back at the main menu: <T> trophies (<d>), <C> coins (<d>)" line)
// with the backend's answer to the end of its match (the session backend's last "... ended (report ...): <player>
// ..., now <T> trophies, <C> coins" line, of the player the client's "logged in as <player>" names, when it does).
// Success: "the wallet shows what the backend answered: <T> trophies, <C> coins". Failure: a line saying what differs
// or which line is missing.
struct WalletCheck {
  bool asAnswered = false;
  std::string line;
};
WalletCheck CheckWalletAnswered(const std::vector<std::string>& clientLines,
                                const std::vector<std::string>& backendLines);

// "telemetry: N events (A analytics) in M batches, D dropped".
std::string DescribeTelemetry(const TelemetryArrivals& arrivals);

// Why the boot's printed lines and what the collector took tell a failed result: its remote config did not arrive
// ("remote config: nothing from ...", or no "remote config: N settings from ..." line), no telemetry event arrived,
// some were dropped, or no analytics event arrived. Empty when none.
std::string CheckBootResult(const std::vector<std::string>& bootLines, const TelemetryArrivals& arrivals);

LocalMatchOutcome PlayLocalMatch(const LocalMatchOptions& options);

// Asks a run under way to stop, from a handler of `signal` (SIGTERM, SIGINT): async-signal-safe. Every wait of the run
// then ends at once, the program it waits for gets SIGTERM (SIGKILL if it does not end in time), the match server is
// drained, the cluster stopped, and the run returns with an error. The signal asked for; 0 while none was.
void StopLocalMatch(int signal);
int LocalMatchStopSignal();

// A UDP port on 127.0.0.1 that was free a moment ago; 0 when none could be had.
int FreeUdpPort();
// The exit code once the process ended by itself within `timeout`; nullopt (and killed) otherwise. At a stop request
// the process gets SIGTERM and a bounded wait for its end, its exit code then answered.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout);
// The lines a program printed itself, without its JSON log lines.
std::vector<std::string> PrintedLines(const std::filesystem::path& log);

}  // namespace testing_support
