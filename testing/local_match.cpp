/*
 * Plays a whole match on one machine from real programs: the match server and the clients run as
 * child processes, while the backend, room scheduler, replay store and content hosts run inside
 * this one. PlayLocalMatch walks through the stages in order, and each optional stage ends the run
 * at its first failure. What the programs printed is read back from their logs and judged by text
 * functions that touch no process, such as CheckWalletAnswered and CheckReplayResult. One atomic
 * flag, set by StopLocalMatch, cuts the waits short.
 */
#include "testing/local_match.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string_view>
#include <system_error>
#include <thread>
#include <variant>

#include "match/networking/match_ended_message.h"
#include "match/networking/replay.h"
#include "platform/engine/temp_folder.h"
#include "platform/net/http_server_test_support.h"
#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "server/settings/server_defines.h"
#include "testing/analytics_collector.h"
#include "testing/content_hosts_stand_in.h"
#include "testing/remote_config_stand_in.h"
#include "testing/test_backend.h"
#include "testing/time_service_stand_in.h"

namespace testing_support {

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Relaxed order is enough: the flag stands alone and no other data is published with it.
bool StopAsked() { return g_stop_signal.load(std::memory_order_relaxed) != 0; }

// Every wait of a run also ends at a stop request, then false.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  // The flag is tested inside the poll to end it early, and again afterwards. A condition that
  // comes true together with a stop request therefore still answers false, and the caller takes
  // its failure path.
  return veskel::cluster::testing::WaitFor([&] { return StopAsked() || condition(); }, timeout) && !StopAsked();
}

constexpr const char* kMatchEndedRoute = "metagame.matchmakingRemote.matchEnded";
// The server downloads its configs after it finds the backend; until its remote exists a create call fails.
constexpr auto kCreateTimeout = std::chrono::seconds(20);
// With the 20 seconds above, this allows at most about 100 tries, and fewer when calls wait long
// for their answers.
constexpr auto kCreateRetry = std::chrono::milliseconds(200);
// A match to `points` takes about five seconds of play per point with the scripted players.
constexpr auto kPlayTimePerPoint = std::chrono::seconds(10);
// Added once to the time per point: a match to 3 points gets 3 * 10 + 30 = 60 seconds.
constexpr auto kPlayTimeSlack = std::chrono::seconds(30);
// The boot needs a few seconds; its own frames run out after a minute of game time.
constexpr auto kBootTimeout = std::chrono::seconds(120);
// A replay plays back on fixed frames, much faster than the match was played.
constexpr auto kReplayTimeout = std::chrono::seconds(60);
// The boot, then a tour match played in real time on the match server: a minute or two.
constexpr auto kNetworkPlayTimeout = std::chrono::seconds(240);
// The fixture's friend the friends page challenges first, and the token its client logs in with.
constexpr const char* kFriendId = "friend-1";
// The tour of the --join players' match, whose points the served matches config sets.
constexpr const char* kJoinTourId = "T1";
constexpr const char* kFriendToken = "friend-1-token";
// Why 128: the server names a replay by its match id, which the backend keeps short.
constexpr size_t kMaxReportIdLength = 128;
// The dot belongs to it, so cutting its four characters off "m1.vrp" leaves "m1".
constexpr std::string_view kReplayExtension = ".vrp";

// The replay file name a report's address names: its last path segment.
std::string ReplayFileName(const std::string& replayUrl) { return replayUrl.substr(replayUrl.find_last_of('/') + 1); }

// The id serves as the display name too. The tour id is what gives the match its points, since
// LocalConfigs sets them under that tour.
protos::TeamPlayer Player(const std::string& id, const std::string& token) {
  protos::TeamPlayer player;
  player.set_id(id);
  player.set_name(id);
  player.set_accesstoken(token);
  player.set_tourid(kJoinTourId);
  return player;
}

}  // namespace

// Brings the last wallet on each side to the same form and compares the two texts. Later lines
// replace earlier ones, so a log of several returns to the menu is judged by its latest.
WalletCheck CheckWalletAnswered(const std::vector<std::string>& clientLines,
                                const std::vector<std::string>& backendLines) {
  // "<T> trophies" and "<C> coins" out of a line, from where `after` ends; nullopt when it holds no such pair.
  const auto wallet = [](const std::string& line, size_t from) -> std::optional<std::string> {
    // The bracketed change is optional and is dropped: "130 trophies (+30), 520 coins" and "130
    // trophies, 520 coins" both become "130 trophies, 520 coins". '^' ties the match to the start
    // of `rest`, so a pair further along the line does not count.
    static const std::regex pair("^([0-9]+) trophies(?: \\([-+][0-9]+\\))?, ([0-9]+) coins");
    std::smatch found;
    const std::string rest = line.substr(from);
    if (!std::regex_search(rest, found, pair)) return std::nullopt;
    return found[1].str() + " trophies, " + found[2].str() + " coins";
  };
  std::optional<std::string> shown;
  constexpr std::string_view kBack = "back at the main menu: ";
  for (const std::string& line : clientLines) {
    // A last line without a readable pair sets this back to nullopt and is then reported as no
    // wallet at all.
    if (line.starts_with(kBack)) shown = wallet(line, kBack.size());
  }
  // A match of two players is answered for each: the one that counts is the player's the client logged in as.
  std::string player;
  constexpr std::string_view kLoggedIn = "logged in as ";
  for (const std::string& line : clientLines) {
    if (line.starts_with(kLoggedIn)) player = line.substr(kLoggedIn.size());
  }
  std::optional<std::string> answered;
  constexpr std::string_view kNow = ", now ";
  for (const std::string& line : backendLines) {
    const size_t now = line.rfind(kNow);
    // Matches a line such as "... ended (report r1): friend-1 ..., now 130 trophies, 520 coins".
    // The space after the player's name keeps "player-1" from matching "player-10". If the client
    // printed no login line, the last ended match counts, whoever played it.
    if (line.find(" ended (report ") != std::string::npos && now != std::string::npos &&
        (player.empty() || line.find("): " + player + " ") != std::string::npos)) {
      answered = wallet(line, now + kNow.size());
    }
  }
  if (!shown) return {false, "the client printed no wallet back at the main menu"};
  if (!answered) return {false, "the backend answered no end of that match"};
  if (*shown != *answered) return {false, "the wallet shows " + *shown + ", but the backend answered " + *answered};
  return {true, "the wallet shows what the backend answered: " + *shown};
}

// Binds to port 0 so that the system picks a port, then reads the choice back. The socket is
// closed before the port is returned, because the match server has to bind it itself; nothing
// holds the port in between. The answer is 0 when a call fails.
int FreeUdpPort() {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

// The exit code once the process ended by itself within `timeout`; nullopt (and killed) otherwise.
void StopLocalMatch(int signal) { g_stop_signal.store(signal, std::memory_order_relaxed); }

int LocalMatchStopSignal() { return g_stop_signal.load(std::memory_order_relaxed); }

// Polls the child without blocking. `ended` is kept apart from the wait's answer because WaitFor
// answers false at a stop request even if the child was reaped in that very poll; its status is
// then still used and the process id is not signalled again.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
  int status = 0;
  bool ended = false;
  if (!WaitFor([&] { return (ended = waitpid(pid, &status, WNOHANG) == pid); }, timeout) && !ended) {
    // Asked to stop: the program ends as at a signal of its own, and cleans up after itself.
    if (StopAsked()) return veskel::cluster::testing::StopProcess(pid, SIGTERM);
    // After the kill a blocking waitpid collects the child, so that no zombie is left.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
  }
  // A child killed by a signal has no exit code and gives nullopt, like one that timed out.
  // Callers test `code != 0`, which holds for nullopt too, so both count as failures.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

// The lines a program printed itself, without its JSON log lines.
std::vector<std::string> PrintedLines(const std::filesystem::path& log) {
  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    // A log line is told apart by its first character alone, so a program's own output must not
    // begin with '{'. A log that cannot be opened gives an empty list.
    if (!line.empty() && line.front() != '{') lines.push_back(line);
  }
  return lines;
}

// Builds the config files once and returns a function that answers download requests from them.
// The function holds its own copy of the texts, so it may outlive `gameData`.
std::function<protos::MetagameGetResponse(const protos::MetagameGetArg&)> LocalConfigs(
    int32_t points, const nlohmann::ordered_json& gameData) {
  nlohmann::ordered_json matches;
  if (gameData.is_object() && gameData.contains("matches")) {
    // A copy, so setting the points leaves the caller's data as it was.
    matches = gameData["matches"];
    // Only in the --join players' tour: a session player's match keeps the points its client's copy of the file
    // gives it, the other tours of the match type falling back as there.
    nlohmann::ordered_json& table = matches["pointsToWinMatch"];
    nlohmann::ordered_json& normal = table["normalMatch"];
    // Example: with {"default": {"default": 5}} and points 2, normalMatch becomes {"default": 5,
    // "T1": 2}, so the other tours keep 5. The contains() checks also matter for `normal`:
    // ordered_json keeps its members in a vector, and inserting into `table` here would invalidate
    // that reference. As the key is known to exist, table["default"] just reads.
    if (!normal.contains("default") && table.contains("default") && table["default"].contains("default")) {
      normal["default"] = table["default"]["default"];
    }
    normal[kJoinTourId] = points;
  } else {
    // Without a matches file the points apply to every match type and tour.
    matches["pointsToWinMatch"]["default"]["default"] = points;
  }
  // A file missing from `gameData` is served as a small valid default instead of being left out,
  // so the answer has the same three names each time.
  const auto given = [&gameData](const char* name, const char* otherwise) {
    return gameData.is_object() && gameData.contains(name) ? gameData[name].dump() : std::string(otherwise);
  };
  const std::vector<std::pair<std::string, std::string>> contents = {
      {"items", given("items", "{}")}, {"bots", given("bots", R"({"botsPerSkill": {}})")}, {"matches", matches.dump()}};
  return [contents](const protos::MetagameGetArg& arg) {
    protos::MetagameGetResponse response;
    response.set_code("ZET-200");
    auto& files = *response.mutable_payload()->mutable_files();
    for (const auto& [name, content] : contents) {
      // The hash is taken from the content, so the same text gives the same hash throughout this
      // process and a changed text is downloaded again.
      const std::string hash = "local-" + std::to_string(std::hash<std::string>{}(content));
      auto& file = files[name];
      const auto stored = arg.files().find(name);
      // Example: an asker that sends the hash it was given before gets "ZET-304" and no content;
      // one with another hash or none gets "ZET-200" and the text. The hash is set in both cases.
      const bool current = stored != arg.files().end() && stored->second == hash;
      file.set_code(current ? "ZET-304" : "ZET-200");
      if (!current) file.set_content(content);
      file.set_hash(hash);
    }
    return response;
  };
}

// Gives for example "match m1: player-a beat player-b 3-1 (ignored id player-b)". A team without
// players reads as "nobody".
std::string DescribeReport(const protos::MatchEndedArg& report) {
  auto names = [](const auto& team) {
    std::string text;
    for (const auto& player : team) text += (text.empty() ? "" : ", ") + player.playerid();
    return text.empty() ? std::string("nobody") : text;
  };
  std::string line = "match " + report.matchid() + ": " + names(report.winnerteam()) + " beat " +
                     names(report.loserteam()) + " " + std::to_string(report.winnerpoints()) + "-" +
                     std::to_string(report.loserpoints());
  if (!report.ignoredid().empty()) line += " (ignored id " + report.ignoredid() + ")";
  return line;
}

// The first report is written out and the later ones are compared with it as text, so a difference
// in the players or in the points shows. An example is "match m1: player-a beat player-b 3-1,
// reported by player-a's side; the second report, by the other player's (player-b's) side, says
// the same".
std::string DescribeMatchReports(const std::string& matchId, const std::vector<protos::MatchEndedArg>& reports) {
  if (reports.empty()) return "match " + matchId + ": no report";
  auto names = [](const auto& team) {
    std::string text;
    for (const auto& player : team) text += (text.empty() ? "" : ", ") + player.playerid();
    return text.empty() ? std::string("nobody") : text;
  };
  auto result = [&](const protos::MatchEndedArg& report) {
    return names(report.winnerteam()) + " beat " + names(report.loserteam()) + " " +
           std::to_string(report.winnerpoints()) + "-" + std::to_string(report.loserpoints());
  };
  // Each player's side reports for its own player, naming the other as ignored.
  auto whose = [](const protos::MatchEndedArg& report) {
    // The reporter is the first player of either team whose id is not the ignored one. With
    // player-b ignored in a match of player-a and player-b, that is player-a.
    if (report.ignoredid().empty()) return std::string("both players'");
    for (const auto* team : {&report.winnerteam(), &report.loserteam()}) {
      for (const auto& player : *team) {
        if (player.playerid() != report.ignoredid()) return player.playerid() + "'s";
      }
    }
    return std::string("nobody's");
  };
  std::string line =
      "match " + matchId + ": " + result(reports.front()) + ", reported by " + whose(reports.front()) + " side";
  for (size_t i = 1; i < reports.size(); ++i) {
    const std::string other = result(reports[i]);
    line += std::string("; ") + (i == 1 ? "the second report" : "another report") + ", by the other player's (" +
            whose(reports[i]) + ") side, " + (other == result(reports.front()) ? "says the same" : "says " + other);
  }
  return line;
}

namespace {

// The match server's cluster settings: NATS, or gRPC on a loopback port the system chooses.
std::vector<std::string> ServerEnvironment(const veskel::cluster::testing::ClusterTestServers& servers,
                                           const std::string& schedulerUrl, bool overGrpc) {
  std::vector<std::string> environment = {"GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=" + servers.EtcdAddress(),
                                          "ETCD_HEARTBEAT_TTL=2", "ETCD_SYNC_INTERVAL=1", "DRAVEL_URL=" + schedulerUrl};
  if (!overGrpc) {
    environment.push_back("GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=" + servers.NatsAddress());
  } else {
    environment.insert(environment.end(), {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED=true",
                                           "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST=127.0.0.1",
                                           "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT=0"});
  }
  return environment;
}

// What the descriptions need from a replay, collected in one pass: the transmissions per seat, the
// tick of the last entry and the recorded end as text.
struct ReplayFacts {
  std::array<size_t, 2> bySeat{};
  int32_t lastTick = 0;
  std::string end = "no end";
};

// lastTick is overwritten by each entry, so it ends as the tick of the last one in the history.
// Likewise a later end message replaces an earlier one.
ReplayFacts FactsOf(const networking::Replay& replay) {
  ReplayFacts facts;
  for (const auto& entry : replay.MessageHistory().Messages()) {
    facts.lastTick = entry.globalClockTick;
    for (const auto& input : entry.inputMessage.Inputs) {
      if (const auto* t = dynamic_cast<const networking::TransmissionInput*>(input.Message.get())) {
        // Seat 0 counts as the first seat and each other number as the second, which keeps the
        // index within the array.
        ++facts.bySeat[t->Seat == 0 ? 0 : 1];
      }
      if (const auto* e = dynamic_cast<const networking::ReplayMatchEndedMessage*>(input.Message.get())) {
        // Find answers a pointer, and a team without a score is written as 0.
        const int32_t* a = e->scores.Find(gameplay_data::Team::A);
        const int32_t* b = e->scores.Find(gameplay_data::Team::B);
        facts.end = "the end " + std::to_string(a ? *a : 0) + " : " + std::to_string(b ? *b : 0);
      }
    }
  }
  return facts;
}

}  // namespace

// A file that cannot be read still gives a sentence: a parse error with its reason, or a note that
// the parser answered no replay. A good one reads like "replay m1.vrp (2048 bytes): 12
// transmissions (7 from the first seat, 5 from the second) over 900 fixed steps, then the end 3 :
// 1".
std::string DescribeReplay(const std::string& fileName, const std::vector<uint8_t>& file) {
  std::optional<networking::Replay> replay;
  try {
    replay = networking::ReplaySerializer::Parse(file, std::nullopt);
  } catch (const std::exception& e) {
    return "replay " + fileName + " does not parse: " + e.what();
  }
  if (!replay) return "replay " + fileName + " is of another version";
  const ReplayFacts facts = FactsOf(*replay);
  return "replay " + fileName + " (" + std::to_string(file.size()) +
         " bytes): " + std::to_string(facts.bySeat[0] + facts.bySeat[1]) + " transmissions (" +
         std::to_string(facts.bySeat[0]) + " from the first seat, " + std::to_string(facts.bySeat[1]) +
         " from the second) over " + std::to_string(facts.lastTick) + " fixed steps, then " + facts.end;
}

// A file that does not parse gives zeros for both seats, the same as a replay without
// transmissions; DescribeReplay tells the two apart.
std::array<size_t, 2> TransmissionsBySeat(const std::vector<uint8_t>& file) {
  try {
    const std::optional<networking::Replay> replay = networking::ReplaySerializer::Parse(file, std::nullopt);
    return replay ? FactsOf(*replay).bySeat : std::array<size_t, 2>{};
  } catch (const std::exception&) {
    return {};
  }
}

// Turns "m1.vrp" into "m1", or answers nullopt when the name cannot serve as a local file name.
// The allowed characters contain no '/', and an id starting with '.' is refused, which rules out
// "..".
std::optional<std::string> ReplayReportId(const std::string& fileName) {
  // A bare ".vrp" is refused here, so the id below has at least one character and front() is
  // valid.
  if (fileName.size() <= kReplayExtension.size() || !fileName.ends_with(kReplayExtension)) return std::nullopt;
  std::string id = fileName.substr(0, fileName.size() - kReplayExtension.size());
  if (id.size() > kMaxReportIdLength || id.front() == '.') return std::nullopt;
  const bool safe = std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
  if (!safe) return std::nullopt;
  return id;
}

// Puts the report into team order, finds the two result lines the replay client printed and
// compares the scores. The text it returns serves as the error or as the line to print.
ReplayCheck CheckReplayResult(const std::string& reportId, const protos::MatchEndedArg& report,
                              const std::string& teamAPlayer, const std::vector<std::string>& replayLines) {
  // Example: player-a is on team A and lost 1 to 3. The winners do not include player-a, so a
  // takes the loser's 1 and b the winner's 3, giving "1 : 3". Without this step a win by team B
  // would be compared the wrong way round.
  const bool a_won = std::any_of(report.winnerteam().begin(), report.winnerteam().end(),
                                 [&](const auto& player) { return player.playerid() == teamAPlayer; });
  const int32_t reported_a = a_won ? report.winnerpoints() : report.loserpoints();
  const int32_t reported_b = a_won ? report.loserpoints() : report.winnerpoints();
  const std::string reported = std::to_string(reported_a) + " : " + std::to_string(reported_b);
  // "<prefix>team A <a> - <b> team B", anything after it; nullopt when no line has that form.
  struct Score {
    int a = 0;
    int b = 0;
    bool forfeit = false;
  };
  auto find = [&replayLines](std::string_view prefix) -> std::optional<Score> {
    // The first line with the prefix decides: if its form is wrong the answer is nullopt, and no
    // later line is tried.
    for (const std::string& line : replayLines) {
      if (!line.starts_with(prefix)) continue;
      Score score;
      char tail[8] = {};
      // From "team A 3 - 1 team B" this reads 3, 1 and "B". %1s takes a single character, so text
      // after it does no harm, and requiring all three conversions rejects a line that breaks off.
      if (std::sscanf(line.c_str() + prefix.size(), "team A %d - %d team %1s", &score.a, &score.b, tail) != 3 ||
          tail[0] != 'B') {
        return std::nullopt;
      }
      score.forfeit = line.find(" forfeited") != std::string::npos;
      return score;
    }
    return std::nullopt;
  };
  const std::optional<Score> played = find("Played back: ");
  const std::optional<Score> recorded = find("Recorded result: ");
  if (!played) return {false, "replay " + reportId + ": no result played back; the backend received " + reported};
  // A forfeit's score is the server's ruling, which the report carries; the playback's own stops where play stopped.
  const Score& result = recorded && recorded->forfeit ? *recorded : *played;
  const std::string shown = std::to_string(result.a) + " : " + std::to_string(result.b);
  if (result.a != reported_a || result.b != reported_b) {
    return {false, "replay " + reportId + ": " + shown + ", but the backend received " + reported};
  }
  // Tested after the scores, so a wrong score is reported first. A replay that agrees but carries
  // no recorded end still fails.
  if (!recorded) return {false, "replay " + reportId + ": " + shown + " played back, but no recorded end came"};
  return {true, "replay " + reportId + ": " + shown + ", as reported"};
}

std::string DescribeTelemetry(const TelemetryArrivals& arrivals) {
  return "telemetry: " + std::to_string(arrivals.events) + " events (" + std::to_string(arrivals.analytics) +
         " analytics) in " + std::to_string(arrivals.batches) + " batches, " + std::to_string(arrivals.dropped) +
         " dropped";
}

// Answers an empty string when all is well, otherwise the first reason found: the remote config
// comes first, then the telemetry, from nothing arriving at all down to no analytics among it.
std::string CheckBootResult(const std::vector<std::string>& bootLines, const TelemetryArrivals& arrivals) {
  constexpr std::string_view kRemoteConfig = "remote config: ";
  const auto remote_config = std::find_if(bootLines.begin(), bootLines.end(),
                                          [&](const std::string& line) { return line.starts_with(kRemoteConfig); });
  if (remote_config == bootLines.end()) return "the client printed no remote config line";
  int settings = 0;
  char from[8] = {};
  // Accepts a line such as "remote config: 12 settings from ...", whatever follows. The width of 4
  // fits the buffer, and a line worded otherwise yields fewer conversions or another word and is
  // quoted in the error.
  if (std::sscanf(remote_config->c_str() + kRemoteConfig.size(), "%d settings %4s", &settings, from) != 2 ||
      std::string_view(from) != "from") {
    return "the client's remote config did not arrive: " + *remote_config;
  }
  if (arrivals.events == 0) return "no telemetry arrived: " + DescribeTelemetry(arrivals);
  if (arrivals.dropped > 0) return "telemetry was dropped: " + DescribeTelemetry(arrivals);
  if (arrivals.analytics == 0) return "no analytics event arrived: " + DescribeTelemetry(arrivals);
  return {};
}

LocalMatchOutcome PlayLocalMatch(const LocalMatchOptions& options) {
  LocalMatchOutcome outcome;
  auto print = [&](const std::string& line) {
    if (options.print) options.print(line);
  };
  std::filesystem::create_directories(options.logFolder);
  // The hosts the clients' strings download and the players' pictures come from, and the time service their trusted
  // clocks validate against (the public ones are out of a local run's reach), for every client program of the run.
  const ContentHostsStandIn content_hosts(DP_BUILTIN_STRINGS_FOLDER);
  const TimeServiceStandIn time_service;
  const std::vector<std::string> content_environment = {
      "DUELPITCH_REMOTE_ASSETS_URL=" + content_hosts.RemoteAssetsUrl(),
      "DUELPITCH_PICTURES_URL=" + content_hosts.PicturesUrl(), "DUELPITCH_TIME_SERVICE_URL=" + time_service.Url()};
  print("strings tables and players' pictures from the content hosts' stand-in on " + content_hosts.RemoteAssetsUrl());
  // Takes the environment by value and appends to that copy, so the caller's list is unchanged.
  auto with_content = [&content_environment](std::vector<std::string> environment) {
    environment.insert(environment.end(), content_environment.begin(), content_environment.end());
    return environment;
  };

  if (options.bootClient) {
    // Collector and remote config serve this stage alone and end with the block, which is why the
    // counts are copied into the outcome before it closes.
    const AnalyticsCollector collector(0, options.logFolder / "telemetry.jsonl");
    const RemoteConfigStandIn remote_config;
    const auto boot_log = options.logFolder / "client-boot.log";
    print(
        "the client boots against its in-process fake backend and plays a tour match from its main menu against a "
        "bot on an in-process match host, telemetry to the collector on " +
        collector.Url("") + ", its remote config from " + remote_config.Url());
    // The stand-in's address and credentials: the client's built-in settings name no service.
    std::vector<std::string> boot_environment = remote_config.Environment();
    boot_environment.push_back("DUELPITCH_COLLECTOR_URL=" + collector.Url(""));
    const pid_t boot = veskel::cluster::testing::SpawnProcess({options.clientProgram}, with_content(boot_environment),
                                                              boot_log.string());
    const std::optional<int> code = WaitForExit(boot, kBootTimeout);
    // Read and printed before the exit code is judged, so a failed boot still shows what the
    // client said.
    const std::vector<std::string> boot_lines = PrintedLines(boot_log);
    for (const auto& line : boot_lines) print("  " + line);
    outcome.telemetry = TelemetryArrivals{collector.EventCount(), collector.Batches(), collector.Dropped(),
                                          collector.EventCount("analytics")};
    if (code != 0) {
      outcome.error = "the client did not boot and play from its main menu; see " + boot_log.string();
      return outcome;
    }
    if (const std::string fault = CheckBootResult(boot_lines, *outcome.telemetry); !fault.empty()) {
      outcome.error = fault + "; see " + boot_log.string();
      return outcome;
    }
    if (std::none_of(boot_lines.begin(), boot_lines.end(),
                     [](const std::string& line) { return line.starts_with("trusted clock: validated by "); })) {
      outcome.error = "the client's trusted clock reached no time server (the stand-in is on " + time_service.Url() +
                      "); see " + boot_log.string();
      return outcome;
    }
  }

  if (options.newPlayer) {
    const auto log = options.logFolder / "client-new-player.log";
    print("the client boots as a new player and plays the onboarding through to the regular main hub");
    const pid_t run = veskel::cluster::testing::SpawnProcess({options.clientProgram, "--new-player"},
                                                             content_environment, log.string());
    const std::optional<int> code = WaitForExit(run, kBootTimeout);
    for (const auto& line : PrintedLines(log)) print("  " + line);
    if (code != 0) {
      outcome.error = "the new player's onboarding did not finish; see " + log.string();
      return outcome;
    }
  }

  // A cluster whose calls go over gRPC uses no NATS server: none is started.
  veskel::cluster::testing::ClusterTestServers servers(!options.clusterOverGrpc);
  // The address is empty when no NATS server was started, and the printed line then says so.
  const std::string nats = servers.NatsAddress();
  print((nats.empty() ? std::string("no nats-server, ") : "nats-server on " + nats + ", ") + "etcd on " +
        servers.EtcdAddress() + "; cluster calls over " + (options.clusterOverGrpc ? "gRPC" : "NATS"));

  // The scheduler's routes run on its own thread while this one reads, so each container travels
  // with its mutex. The routes hold the pair by shared_ptr, which keeps it alive for as long as a
  // route can run.
  auto statuses = std::make_shared<std::pair<std::mutex, std::vector<std::string>>>();
  auto replays = std::make_shared<std::pair<std::mutex, std::map<std::string, std::vector<uint8_t>>>>();
  // The room scheduler and the replay bucket's object store on loopback.
  net_testing::LoopbackHttpServer scheduler([statuses, replays](httplib::Server& s) {
    s.Put(R"(/rooms/[^/]+/status)", [statuses](const httplib::Request& request, httplib::Response& response) {
      // Parsing without exceptions: a body that is malformed or has no status text is still
      // answered 200 and just leaves no entry.
      const auto body = nlohmann::ordered_json::parse(request.body, nullptr, false);
      if (body.is_object() && body.contains("status") && body["status"].is_string()) {
        std::lock_guard<std::mutex> guard(statuses->first);
        statuses->second.push_back(body["status"].get<std::string>());
      }
      response.status = 200;
    });
    s.Put(R"(/rooms/[^/]+(/ping)?)",
          [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    // The replay bucket's object store: "/<project>/replay/<file>".
    s.Put(R"(/[^/]+/replay/[^/]+)", [replays](const httplib::Request& request, httplib::Response& response) {
      // Stored under the file name alone, the last part of the path, because a report's address is
      // cut down the same way when the file is looked up. A second upload under one name replaces
      // the first.
      const std::string name = ReplayFileName(request.path);
      std::lock_guard<std::mutex> guard(replays->first);
      replays->second[name].assign(request.body.begin(), request.body.end());
      response.status = 200;
    });
  });

  TestBackendOptions backend_options;
  backend_options.natsAddress = servers.NatsAddress();
  backend_options.useGrpc = options.clusterOverGrpc;
  backend_options.etcdAddress = servers.EtcdAddress();
  // Chosen this early because the session setup, the config folder's name, the server's id and its
  // command line must all use the same port.
  const int port = FreeUdpPort();
  TestBackend backend(backend_options);
  // Set before the backend starts, so the first config request already finds its answer.
  backend.onConfigGet = LocalConfigs(options.points);
  // After the backend, whose calls it makes: it goes first.
  SessionMatches session;
  if (options.sessionMatches) session = options.sessionMatches(backend, port);
  if (auto error = backend.Start()) {
    outcome.error = "the test backend cannot join: " + *error;
    return outcome;
  }
  print("test backend joined the cluster");

  // The server keeps its downloaded configs between runs in a folder named by its port; this port was a one-off.
  struct RemovedAtTheEnd {
    std::filesystem::path folder;
    // Runs on each way out of the function, and on the paths through `finish` after the server has
    // stopped. The error_code form does not throw, which matters in a destructor.
    ~RemovedAtTheEnd() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } server_configs{engine::TempFolder() / ("duelpitch-match-server-" + std::to_string(port))};
  // Computed from the defines, the machine name and the port rather than asked from the server.
  // The wait for its joining and the create calls address the server by this id.
  const std::string server_id = server::ClusterServerId(server::ServerDefines{}, server::MachineName(), port);
  const auto server_log = options.logFolder / "match-server.log";
  const pid_t server = veskel::cluster::testing::SpawnProcess(
      {options.matchServerProgram, "--listen-host", "127.0.0.1", "--listen-port", std::to_string(port),
       // The bucket's name goes before the host; any name under "localhost" is loopback.
       "--replay-storage", "http://localhost:" + std::to_string(scheduler.Port())},
      ServerEnvironment(servers, scheduler.Url(""), options.clusterOverGrpc), server_log.string());
  // The statuses are read after the stop, so those the server sends while it shuts down are
  // included. The lock is needed because the scheduler's thread may still be writing.
  auto finish = [&](std::string error) {
    outcome.error = std::move(error);
    outcome.serverExitCode = veskel::cluster::testing::StopProcess(server, SIGTERM);
    std::lock_guard<std::mutex> guard(statuses->first);
    outcome.schedulerStatuses = statuses->second;
    return outcome;
  };
  if (!backend.WaitForGameServer(server_id, true))
    return finish("the match server did not join; see " + server_log.string());
  print("match server " + server_id + " joined, listening on UDP 127.0.0.1:" + std::to_string(port));

  if (session.keeper) {
    // The server asks for its configs once it found the backend; a match created before has none.
    if (!backend.WaitForRequest("metagame.metagameRemote.get", nullptr, std::chrono::seconds(20))) {
      return finish("the match server did not download its configs; see " + server_log.string());
    }
    print(
        "the client plays a tour match from its main menu on the match server, through the test backend's session "
        "port 127.0.0.1:" +
        std::to_string(session.port) + ":");
    const auto log = options.logFolder / "client-network.log";
    const pid_t run = veskel::cluster::testing::SpawnProcess(
        {options.clientProgram, "--server", "127.0.0.1:" + std::to_string(session.port), "--play"}, content_environment,
        log.string());
    const std::optional<int> code = WaitForExit(run, kNetworkPlayTimeout);
    // Kept in the outcome before the exit code is checked, so the caller has the lines of a failed
    // play too.
    outcome.networkLines = PrintedLines(log);
    for (const auto& line : outcome.networkLines) print("  " + line);
    if (code != 0) return finish("the tour match through the test backend did not finish; see " + log.string());
  }
  if (session.keeper) {
    struct Mode {
      const char* flag;
      std::string heading;
      const char* log;
      // Points at the field of `outcome` this play fills, so a later `finish` returns its lines as
      // well.
      std::vector<std::string>* lines;
    };
    const Mode modes[] = {
        {"--play-tournament",
         "the client plays a tournament match from its Events tab on the match server (the cup's sign-up, its Play, "
         "the match, the round's end), through the test backend:",
         "client-tournament.log", &outcome.tournamentLines},
        {"--play-friendly",
         "the client plays a friendly match on the match server from a challenge it sends to a second client of the "
         "run, logged in as its friend " +
             std::string(kFriendId) + ", which accepts it from its own popup and plays the same match:",
         "client-friendly.log", &outcome.friendlyLines},
    };
    std::vector<std::string> backend_lines;
    // The wallet a play came back to against the backend's answer to its match's end, which reaches the backend's
    // lines after the client's match-ended message: a moment later. Empty, or why it differs.
    const auto check_wallet = [&](const std::vector<std::string>& lines, const std::filesystem::path& log) {
      if (!session.takeLines) return std::string();
      WalletCheck check;
      WaitFor([&] {
        for (std::string& line : session.takeLines()) backend_lines.push_back(std::move(line));
        check = CheckWalletAnswered(lines, backend_lines);
        return check.asAnswered;
      });
      if (!check.asAnswered) return check.line + "; see " + log.string();
      print(check.line);
      return std::string();
    };
    if (const std::string error = check_wallet(outcome.networkLines, options.logFolder / "client-network.log");
        !error.empty()) {
      return finish(error);
    }
    // Emptied between plays, so that the end of an earlier match does not stand in for the next
    // one.
    backend_lines.clear();
    const std::string backend_address = "127.0.0.1:" + std::to_string(session.port);
    for (const Mode& mode : modes) {
      print(mode.heading);
      const auto log = options.logFolder / mode.log;
      // The challenged friend plays the same match at the same time, from a client of its own.
      const bool friendly = std::string_view(mode.flag) == "--play-friendly";
      const auto friend_log = options.logFolder / "client-friend.log";
      std::vector<std::string> friend_environment = content_environment;
      friend_environment.push_back(std::string("DUELPITCH_ACCESS_TOKEN=") + kFriendToken);
      // The friend's client is started ahead of the challenger's, and both then run at the same
      // time. Outside the friendly play the id stays 0 and is not waited for.
      const pid_t friend_run =
          friendly ? veskel::cluster::testing::SpawnProcess({options.clientProgram, "--server", backend_address,
                                                             "--player", kFriendId, "--accept-friendly"},
                                                            friend_environment, friend_log.string())
                   : 0;
      const pid_t run = veskel::cluster::testing::SpawnProcess(
          {options.clientProgram, "--server", backend_address, mode.flag}, content_environment, log.string());
      const std::optional<int> code = WaitForExit(run, kNetworkPlayTimeout);
      // Both clients are waited for before either result is judged, so a failed challenger does
      // not leave the friend's process behind. In a play without a friend the code is 0 and passes
      // the check below.
      const std::optional<int> friend_code = friendly ? WaitForExit(friend_run, kNetworkPlayTimeout) : 0;
      *mode.lines = PrintedLines(log);
      for (const auto& line : *mode.lines) print("  " + line);
      if (friendly) {
        print("the friend's client (" + std::string(kFriendId) + ") played it from its own screens:");
        outcome.friendLines = PrintedLines(friend_log);
        for (const auto& line : outcome.friendLines) print("  " + line);
      }
      if (code != 0) return finish(std::string("the ") + mode.flag + " play did not finish; see " + log.string());
      if (friend_code != 0) {
        return finish("the friend's --accept-friendly play did not finish; see " + friend_log.string());
      }
      if (const std::string error = check_wallet(*mode.lines, log); !error.empty()) return finish(error);
      // The backend answered each player's end on its own: the friend's wallet is checked against its answer.
      if (friendly) {
        // backend_lines is not emptied between the two checks: both answers belong to the same
        // match, and the friend's may have been taken along with the challenger's. The login line
        // in each client's log selects the right one.
        if (const std::string error = check_wallet(outcome.friendLines, friend_log); !error.empty()) {
          return finish(error);
        }
      }
      backend_lines.clear();
    }
  }
  // The reports of the --join clients' match come after those of the match above.
  size_t earlier_reports = 0;
  // Adds 1 for each match end received so far, as the comparison counts as 0 or 1.
  for (const auto& request : backend.Requests()) earlier_reports += request.route == kMatchEndedRoute;

  const std::string team_a = "player-a";
  const std::string team_b = "player-b";
  protos::CreateMatchArg arg;
  arg.set_matchid(options.matchId);
  arg.set_tourid(kJoinTourId);
  arg.set_type("normalMatch");
  arg.set_slowdownfactor(1.0);
  *arg.add_teama() = Player(team_a, "token-a");
  *arg.add_teamb() = Player(team_b, "token-b");
  // The answer code of one create call, "no answer" when none came in time.
  auto create = [&](const protos::CreateMatchArg& request) {
    // Held by shared_ptr because the answer may come after the wait below has given up; the
    // callback then writes to memory that still exists.
    auto answer = std::make_shared<std::pair<std::mutex, std::optional<std::string>>>();
    backend.CallGameRemote(server_id, "createMatch", request, [answer](auto result) {
      std::lock_guard<std::mutex> guard(answer->first);
      if (auto* response = std::get_if<protos::CreateMatchResponse>(&result)) {
        answer->second = response->code();
      } else {
        // A failed call reports its error code in the same string as a normal answer, so the
        // caller compares a single value.
        answer->second = std::get<veskel::cluster::RpcError>(result).code;
      }
    });
    WaitFor(
        [&] {
          std::lock_guard<std::mutex> guard(answer->first);
          return answer->second.has_value();
        },
        std::chrono::seconds(6));
    // Locked again, as the callback can still arrive after the wait has timed out.
    std::lock_guard<std::mutex> guard(answer->first);
    return answer->second.value_or("no answer");
  };
  const bool created = WaitFor(
      [&] {
        // Each try overwrites the code, so after a failure the message names the last answer. Any
        // code but "ZET-200" is tried again until the time runs out.
        outcome.createCode = create(arg);
        if (outcome.createCode == "ZET-200") return true;
        std::this_thread::sleep_for(kCreateRetry);
        return false;
      },
      kCreateTimeout);
  if (!created) return finish("the match was not created (" + outcome.createCode + "); see " + server_log.string());
  print("the backend created match " + options.matchId + " of " + team_a + " (team A) and " + team_b + " (team B)");

  std::vector<pid_t> clients;
  std::vector<std::filesystem::path> client_logs;
  // Each client presents the token that the create request above set for its player, and both name
  // the same match and teams.
  for (const auto& [player, token] : {std::pair{team_a, "token-a"}, std::pair{team_b, "token-b"}}) {
    client_logs.push_back(options.logFolder / ("client-" + player + ".log"));
    clients.push_back(veskel::cluster::testing::SpawnProcess(
        {options.clientProgram, "--join", "127.0.0.1:" + std::to_string(port), "--match", options.matchId, "--player",
         player, "--team-a", team_a, "--team-b", team_b, "--points", std::to_string(options.points)},
        {std::string("DUELPITCH_ACCESS_TOKEN=") + token}, client_logs.back().string()));
  }
  if (options.drainDuringMatch) {
    // Sent while both clients are starting or playing: the server has to refuse new matches and
    // still see this one to its end.
    kill(server, SIGTERM);
    // The stop request reaches the server's main loop within a frame or two; the scheduler hears of it.
    WaitFor([&] {
      // The last status counts, not just any, so the late call goes out once the server has
      // announced that it is stopping.
      std::lock_guard<std::mutex> guard(statuses->first);
      return !statuses->second.empty() && statuses->second.back() == "terminating";
    });
    protos::CreateMatchArg late = arg;
    // An id of its own, so the answer cannot be that of a match that already exists. The call is
    // made once, without the retries used above, because a refusal is an expected answer here.
    late.set_matchid(options.matchId + "-late");
    outcome.drainingCreateCode = create(late);
    print("SIGTERM sent to the match server; a create call while it drains is answered " + outcome.drainingCreateCode);
  }
  const auto play_time = kPlayTimePerPoint * options.points + kPlayTimeSlack;
  for (size_t i = 0; i < clients.size(); ++i) {
    // The clients play at the same time but are waited for in turn, so the second one's time
    // starts when the first has ended. Both results are collected before one is judged.
    outcome.clientExitCodes.push_back(
        WaitForExit(clients[i], std::chrono::duration_cast<std::chrono::milliseconds>(play_time)));
    outcome.clientLines.push_back(PrintedLines(client_logs[i]));
    for (const auto& line : outcome.clientLines.back()) print("  " + line);
  }

  WaitFor(
      [&] {
        size_t n = 0;
        // Waits for one further report per client. Running out of time is no error in itself: the
        // run goes on with the reports that came and fails below if there are none.
        for (const auto& request : backend.Requests()) n += request.route == kMatchEndedRoute;
        return n >= earlier_reports + clients.size();
      },
      std::chrono::seconds(10));
  size_t seen_reports = 0;
  for (const auto& request : backend.Requests()) {
    // The counter moves for match ends alone, since the left side skips the other routes first.
    // With 2 earlier reports, the match ends seen at 0 and 1 are passed over and the third is the
    // first one kept.
    if (request.route != kMatchEndedRoute || seen_reports++ < earlier_reports) continue;
    protos::MatchEndedArg report;
    if (report.ParseFromString(request.bytes)) outcome.reports.push_back(report);
  }
  print("the backend received: " + DescribeMatchReports(options.matchId, outcome.reports));
  for (const auto& code : outcome.clientExitCodes) {
    if (code != 0) return finish("a client did not finish its match; see " + options.logFolder.string());
  }
  if (outcome.reports.empty()) return finish("the backend received no match end");
  // Each report's file is on its way before the report.
  auto stored = [&](const std::string& name) {
    // Answers a copy made under the lock, so the bytes can be used while the store takes further
    // uploads.
    std::lock_guard<std::mutex> guard(replays->first);
    auto it = replays->second.find(name);
    return it == replays->second.end() ? std::optional<std::vector<uint8_t>>() : it->second;
  };
  for (const auto& report : outcome.reports) {
    // An address without a '/' is used whole, because npos + 1 wraps to 0.
    const std::string name = ReplayFileName(report.replayurl());
    WaitFor([&] { return stored(name).has_value(); }, std::chrono::seconds(5));
    const auto file = stored(name);
    if (!file) return finish("the match server stored no replay at " + report.replayurl());
    outcome.replays.push_back(DescribeReplay(name, *file));
    outcome.replaySeatTransmissions.push_back(TransmissionsBySeat(*file));
    print("the match server stored " + outcome.replays.back());
    // Without watchReplay, it is enough that the file was stored and described.
    if (!options.watchReplay) continue;
    // The name comes out of a report and is about to become a path on this machine, so it passes
    // ReplayReportId first.
    const std::optional<std::string> id = ReplayReportId(name);
    if (!id) return finish("the report of " + report.matchid() + " names a replay file unfit as a file name");
    const std::filesystem::path folder = options.logFolder / "replays";
    const std::filesystem::path path = folder / (*id + ".vrp");
    // Written aside and renamed, so that the folder never holds half a replay.
    std::filesystem::create_directories(folder);
    const std::filesystem::path partial = folder / (*id + ".vrp.partial");
    {
      // The block closes the stream before the rename, and flush() brings a write error to light
      // while the file still has its partial name.
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
      if (!out.flush()) return finish("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
    const std::filesystem::path replay_log = options.logFolder / ("replay-" + *id + ".log");
    const pid_t replay = veskel::cluster::testing::SpawnProcess({options.clientProgram, "--replay", path.string()}, {},
                                                                replay_log.string());
    const std::optional<int> code = WaitForExit(replay, kReplayTimeout);
    const std::vector<std::string> lines = PrintedLines(replay_log);
    // replayChecks grows only after a replay passed, so the outcome keeps the exit code and lines
    // of the first replay, and a second one does not overwrite them.
    if (outcome.replayChecks.empty()) {
      outcome.replayExitCode = code;
      outcome.replayLines = lines;
    }
    print("the replay " + path.string() + " played back:");
    for (const auto& line : lines) print("  " + line);
    // The exit code comes before the scores: lines printed by a playback that broke off are not
    // worth comparing.
    if (code != 0) return finish("the replay " + *id + " did not play back; see " + replay_log.string());
    const ReplayCheck check = CheckReplayResult(*id, report, team_a, lines);
    if (!check.asReported) return finish(check.line + "; see " + replay_log.string());
    outcome.replayChecks.push_back(check.line);
    print(check.line);
  }
  if (options.drainDuringMatch) {
    // The server was told to stop during the match, so it should end by itself now that the match
    // is over. Waiting without another signal shows whether the drain really finishes.
    outcome.serverExitCode = WaitForExit(server, std::chrono::seconds(10));
    std::lock_guard<std::mutex> guard(statuses->first);
    outcome.schedulerStatuses = statuses->second;
  } else {
    // Called for its effects alone: it stops the server and fills in the exit code and statuses,
    // while the empty error marks success.
    finish("");
  }
  // "none" stands for a server that did not exit by itself with a code.
  print("match server drained and stopped with exit code " +
        (outcome.serverExitCode ? std::to_string(*outcome.serverExitCode) : std::string("none")));
  return outcome;
}

}  // namespace testing_support
