// The client program over the network: `duelpitch --server` boots through a loopback session connection to the
// test backend program's session port, and ends with a line saying why when that backend refuses, closes, answers
// garbage or never answers.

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
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "testing/local_match.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using veskel::cluster::testing::SpawnProcess;
using veskel::cluster::testing::StopProcess;
using veskel::cluster::testing::WaitFor;

// Why 120 s: a boot takes seconds; the slowest case waits out three request time-outs of 10 s.
constexpr auto kClientTimeout = std::chrono::seconds(120);
// Why 240 s: a play is a boot and a whole match, whose last goal may take a minute of play, and a loaded machine
// slows every frame of it.
constexpr auto kPlayTimeout = std::chrono::seconds(240);

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// `text` with a regular expression's '+' escaped.
std::string Escaped(const std::string& text) { return std::regex_replace(text, std::regex("\\+"), "\\+"); }

// The player id a client's log says it logged in as; empty when it says none.
std::string LoggedInAs(const fs::path& log) {
  const std::string text = ReadAll(log);
  std::smatch login;
  return std::regex_search(text, login, std::regex("logged in as ([^\n ]+)\n")) ? login[1].str() : std::string();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The Error and Fatal lines of a client's log that no entry of the client's list of expected faults allows: each
// entry ("level|message template|text the line also holds|why") allows the lines of its level and template that hold
// its text, the ones every run without the outside hosts logs (the fixture's pictures, the strings download).
std::string UnexpectedFaults(const fs::path& log) {
  struct Allowed {
    std::string level;
    std::string message;
    std::string holds;
  };
  std::vector<Allowed> allowed;
  std::ifstream list(DP_EXPECTED_LOG_FAULTS);
  for (std::string entry; std::getline(list, entry);) {
    if (entry.empty() || entry[0] == '#') continue;
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
      const size_t bar = entry.find('|', start);
      fields.push_back(entry.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    if (fields.size() >= 3) allowed.push_back({fields[0], fields[1], fields[2]});
  }
  EXPECT_FALSE(allowed.empty()) << "no expected faults read from " << DP_EXPECTED_LOG_FAULTS;
  std::ifstream in(log);
  std::string faults;
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_object()) {
      // A fault's line that does not read whole (cut short, or another write in its middle) is allowed by no entry.
      const bool fault = line.find("\"level\":\"Error\"") != std::string::npos ||
                         line.find("\"level\":\"Fatal\"") != std::string::npos;
      if (fault) faults += line + "\n";
      continue;
    }
    const std::string level = parsed.value("level", "");
    if (level != "Error" && level != "Fatal") continue;
    const std::string message = parsed.value("msg", "");
    const bool expected = std::any_of(allowed.begin(), allowed.end(), [&](const Allowed& entry) {
      return entry.level == level && entry.message == message && line.find(entry.holds) != std::string::npos;
    });
    if (!expected) faults += line + "\n";
  }
  return faults;
}

// The log check allows a healthy run's offline lines by their whole template and text, ignores the lines that are no
// fault, and keeps every other Error or Fatal line: another template that names "offline", an allowed template at
// another level or without its text, a fault's line that does not read whole.
TEST(SessionClientLogFaultsTest, OnlyTheExpectedLinesOfAHealthyRunAreAllowed) {
  const std::string picture = "Failed to fetch player picture using the provided URL. Error: {error}. URL: {url}";
  const std::string strings =
      "[Crashlytics] Error: [RemoteAssetsClient] Failed to get info from remote assets: offline";
  const std::vector<std::string> healthy = {
      R"({"time":"t","msg":")" + picture + R"(","level":"Error","error":"offline","url":"https://p.invalid/1.png"})",
      R"({"time":"t","msg":")" + strings + R"(","level":"Fatal"})",
      R"({"time":"t","msg":"Disconnecting","level":"Warning"})",
      "match ended: you 1 - 0 bot, won (offline)",
  };
  const std::vector<std::string> faults = {
      R"({"time":"t","msg":")" + picture + R"(","level":"Error","error":"timeout","url":"https://p.invalid/1.png"})",
      R"({"time":"t","msg":")" + picture + R"(","level":"Fatal","error":"offline","url":"https://p.invalid/1.png"})",
      R"({"time":"t","msg":"Config {configName} could not be stored: offline","level":"Error","configName":"c"})",
      R"({"time":"t","msg":")" + picture + R"(","level":"Error","error":"offl)",
  };
  const fs::path log = fs::path(::testing::TempDir()) / ("dp-log-faults-" + std::to_string(getpid()) + ".log");
  {
    std::ofstream out(log);
    for (size_t i = 0; i < faults.size(); ++i) out << healthy[i] << "\n" << faults[i] << "\n";
  }
  EXPECT_EQ(UnexpectedFaults(log), Joined(faults));
  std::error_code ignored;
  fs::remove(log, ignored);
}

// The test backend program serving its session port (with `fault` when not empty), and the client booted
// against it, each logging to a folder of its own.
class SessionClientProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dp-session-client-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    StopMatchServers();
    if (backend_ > 0) StopProcess(backend_, SIGTERM);
    if (!HasFailure()) fs::remove_all(folder_);
  }
  // Each server's exit code, in the order started; each keeps its configs for a later run on the same port, which
  // these one-off ports never see.
  std::vector<std::optional<int>> StopMatchServers() {
    std::vector<std::optional<int>> codes;
    if (server_ > 0) codes.push_back(StopProcess(server_, SIGTERM));
    for (const pid_t more : more_servers_) codes.push_back(StopProcess(more, SIGTERM));
    server_ = 0;
    more_servers_.clear();
    std::error_code ignored;
    for (const int udp_port : std::exchange(server_udp_ports_, {})) {
      fs::remove_all(fs::temp_directory_path() / ("duelpitch-match-server-" + std::to_string(udp_port)), ignored);
    }
    return codes;
  }

  // The session port it printed; 0 when it did not come up.
  int StartBackend(const std::string& fault = {}, const std::vector<std::string>& more = {},
                   const std::vector<std::string>& environment = {}) {
    std::vector<std::string> argv = {DP_TEST_BACKEND_PROGRAM, "--port", "0"};
    if (!fault.empty()) argv.insert(argv.end(), {"--fault", fault});
    argv.insert(argv.end(), more.begin(), more.end());
    backend_ = SpawnProcess(argv, environment, BackendLog().string());
    const std::regex printed("session backend on 127\\.0\\.0\\.1:([0-9]+)");
    std::smatch match;
    std::string text;
    WaitFor([&] {
      text = ReadAll(BackendLog());
      return std::regex_search(text, match, printed);
    });
    return match.empty() ? 0 : std::stoi(match[1]);
  }
  // The client's exit code (none when it did not end in time) and its own lines.
  std::optional<int> Boot(int port, bool play = false, const char* playFlag = "--play") {
    return Run({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port)}, play, playFlag, {});
  }
  // The same, logged in as the returning player `player` with `token`.
  std::optional<int> BootAs(int port, const std::string& player, const std::string& token, bool play = false) {
    return Run({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--player", player}, play, "--play",
               {"DUELPITCH_ACCESS_TOKEN=" + token});
  }
  std::optional<int> Run(std::vector<std::string> argv, bool play, const char* playFlag,
                         const std::vector<std::string>& environment) {
    const fs::path log = folder_ / "client.log";
    if (play) argv.push_back(playFlag);
    const pid_t client = SpawnProcess(argv, environment, log.string());
    const std::optional<int> code = WaitForExit(
        client, std::chrono::duration_cast<std::chrono::milliseconds>(play ? kPlayTimeout : kClientTimeout));
    clientLines_ = Joined(PrintedLines(log));
    return code;
  }
  fs::path BackendLog() const { return folder_ / "backend.log"; }
  // The fixture's first friend, the one the friends page challenges, answering with `flag` from a client of its own
  // (logging to "friend.log"), started now.
  pid_t StartFriend(int port, const char* flag) {
    return SpawnProcess(
        {DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--player", "friend-1", flag},
        {"DUELPITCH_ACCESS_TOKEN=friend-1-token"}, (folder_ / "friend.log").string());
  }
  // The friend's exit code (none when it did not end in time) and its own lines.
  std::optional<int> WaitForFriend(pid_t friendClient) {
    const std::optional<int> code =
        WaitForExit(friendClient, std::chrono::duration_cast<std::chrono::milliseconds>(kPlayTimeout));
    friendLines_ = Joined(PrintedLines(folder_ / "friend.log"));
    return code;
  }

  // The cluster, and the test backend on it creating its players' matches on the cluster's match servers (over gRPC
  // with `grpc`), sending the players where each server's record says; the session port, 0 when it did not come up.
  int StartMatchmakingBackend(const std::string& fault = {}, bool grpc = false,
                              const std::vector<std::string>& more = {}) {
    cluster_.emplace();
    grpc_ = grpc;
    std::vector<std::string> options = {"--etcd", cluster_->EtcdAddress()};
    if (grpc) {
      options.insert(options.end(), {"--cluster-rpc", "grpc"});
    } else {
      options.insert(options.end(), {"--nats", cluster_->NatsAddress()});
    }
    options.insert(options.end(), more.begin(), more.end());
    return StartBackend(fault, options);
  }
  // The cluster, the backend (with the options `more`) and a match server at a free UDP port (`udpPort`), joined;
  // the session port, 0 when any did not come up (their logs say why).
  int StartMatchCluster(int& udpPort, const std::vector<std::string>& more = {}) {
    udpPort = FreeUdpPort();
    if (udpPort == 0) return 0;
    const int port = StartMatchmakingBackend({}, false, more);
    return port != 0 && StartMatchServer(udpPort) ? port : 0;
  }
  // The fixture player challenging its first friend from a client of its own (logging to "client.log"), started now.
  pid_t StartChallenger(int port) {
    return SpawnProcess({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--play-friendly"}, {},
                        (folder_ / "client.log").string());
  }
  // A match server on `udpPort` (logging to "<name>.log"), joined and with its configs downloaded; false when it did
  // not get there. The first one started is server_, the others are in more_servers_.
  bool StartMatchServer(int udpPort, const std::string& name = "match-server",
                        const std::vector<std::string>& more = {}) {
    const fs::path log = folder_ / (name + ".log");
    std::vector<std::string> settings = {"GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=" + cluster_->EtcdAddress(),
                                         "ETCD_HEARTBEAT_TTL=2", "ETCD_SYNC_INTERVAL=1"};
    settings.insert(settings.end(), more.begin(), more.end());
    if (grpc_) {
      settings.insert(settings.end(), {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED=true",
                                       "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST=127.0.0.1",
                                       "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT=0"});
    } else {
      settings.push_back("GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=" + cluster_->NatsAddress());
    }
    const pid_t started =
        SpawnProcess({DP_MATCH_SERVER_PROGRAM, "--listen-host", "127.0.0.1", "--listen-port", std::to_string(udpPort)},
                     settings, log.string());
    (server_ == 0 ? server_ : more_servers_.emplace_back()) = started;
    server_udp_ports_.push_back(udpPort);
    // It asks for its configs once it found the backend; the backend knows it a sync interval later.
    const size_t servers = server_udp_ports_.size();
    return WaitFor(
        [&] {
          const std::string text = ReadAll(BackendLog());
          size_t asked = 0;
          for (size_t at = text.find("request metagame.metagameRemote.get"); at != std::string::npos;
               at = text.find("request metagame.metagameRemote.get", at + 1)) {
            ++asked;
          }
          return asked >= servers;
        },
        std::chrono::seconds(20));
  }

  std::optional<veskel::cluster::testing::ClusterTestServers> cluster_;
  bool grpc_ = false;
  fs::path folder_;
  pid_t backend_ = 0;
  std::vector<int> server_udp_ports_;
  pid_t server_ = 0;
  std::vector<pid_t> more_servers_;
  std::string clientLines_;
  std::string friendLines_;
};

// The fixture player's name, as its friend's screens show the challenger.
constexpr const char* kChallengerName = "guest48213";

TEST_F(SessionClientProgramTest, BootsToTheMainHubOverTheSessionConnection) {
  const int port = StartBackend();
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  EXPECT_EQ(Boot(port), 0) << clientLines_;
  EXPECT_TRUE(std::regex_search(clientLines_, std::regex("^essentials loaded\nlogged in as ([0-9a-f-]+)\n"
                                                         "load succeeded \\(server stack fixture-stack\\)\n"
                                                         "main menu shown\n$")))
      << clientLines_;
  // Its log names the backend it was given, not the build's environment.
  EXPECT_NE(ReadAll(folder_ / "client.log")
                .find("\"metagameUrl\":\"127.0.0.1\",\"metagamePort\":" + std::to_string(port) + ",\"useSsl\":false"),
            std::string::npos);
  // The login, the load and the hub's own requests reached the backend, each known by its player.
  const std::string backend = ReadAll(BackendLog());
  for (const char* route : {"metagame.playerHandler.create", "metagame.metagameHandler.get",
                            "metagame.playerHandler.getPlayer", "metagame.gemStoreHandler.getPlayerStore"}) {
    EXPECT_TRUE(std::regex_search(backend, std::regex(std::string("session request ") + route + " from [0-9a-f-]+\n")))
        << route << " in " << backend;
  }
}

// How the client meets a backend that misbehaves: each case's exit code and the line that says why.
TEST_F(SessionClientProgramTest, EndsWithAReasonOrRecoversWhenTheBackendFails) {
  struct Case {
    const char* name;
    // Empty: nothing listens (the connection is refused).
    const char* fault;
    int exitCode;
    const char* line;
    // What the backend logged; empty: nothing checked.
    const char* backendLine = "";
    // The logins whose connection the backend closed; -1: not counted.
    int closedLogins = -1;
  };
  const Case cases[] = {
      {"refused", nullptr, 1,
       "No connection: [^\n]* \\(retry 2 of 2\\)\n"
       "boot failed: gave up on the backend at 127\\.0\\.0\\.1:[0-9]+ after 2 retries: No connection: "},
      // The connection policy reconnects after the loss and logs in again.
      {"closed mid-login", "close-first-login", 0, "main menu shown\n$",
       "request metagame.playerHandler.create: connection closed\n[^\n]*request metagame.playerHandler.create from "},
      // The first login, four reconnections after growing pauses, then the popup's two retries: no flood.
      {"closed at every login", "close-every-login", 1,
       "No connection: [^\n]* \\(retry 2 of 2\\)\n"
       "boot failed: gave up on the backend at 127\\.0\\.0\\.1:[0-9]+ after 2 retries: No connection: ",
       "", 7},
      {"garbage", "garbage", 1, "\\(retry 2 of 2\\)\nboot failed: gave up on the backend at [^\n]* after 2 retries: "},
      {"never answers", "silent", 1,
       "\\(retry 2 of 2\\)\nboot failed: gave up on the backend at [^\n]* after 2 retries: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int port = veskel::cluster::testing::FreeLoopbackPort();
    if (c.fault != nullptr) {
      port = StartBackend(c.fault);
      ASSERT_NE(port, 0) << ReadAll(BackendLog());
    }
    EXPECT_EQ(Boot(port), c.exitCode) << clientLines_;
    EXPECT_TRUE(std::regex_search(clientLines_, std::regex(c.line))) << clientLines_;
    if (c.fault != nullptr) {
      EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
      backend_ = 0;
      const std::string backend = ReadAll(BackendLog());
      EXPECT_TRUE(std::regex_search(backend, std::regex(c.backendLine))) << backend;
      if (c.closedLogins >= 0) {
        const std::regex closed("request metagame.playerHandler.create: connection closed");
        EXPECT_EQ(std::distance(std::sregex_iterator(backend.begin(), backend.end(), closed), std::sregex_iterator()),
                  c.closedLogins)
            << backend;
      }
    }
  }
}

// The backend refuses a login whose token is not its player's, or of a player it does not know, and the client ends
// naming the refused login; told to create players, it takes an unknown one. No line of either names a token.
TEST_F(SessionClientProgramTest, ALoginWithTheWrongTokenOrOfAnUnknownPlayerIsRefused) {
  struct Case {
    const char* player;
    const char* token;
    bool createPlayers;
    // DUELPITCH_PLAYER_TOKENS of the backend; empty: unset.
    const char* backendTokens;
    int exitCode;
    // The client's lines and the backend's, as regular expressions.
    const char* line;
    const char* backendLine;
  };
  const Case cases[] = {
      {"friend-1", "friend-1-token", false, "", 0, "logged in as friend-1\n[^]*main menu shown\n$",
       "session request metagame.playerHandler.authenticate from friend-1\n"},
      {"friend-1", "not-the-token", false, "", 1,
       "\nboot failed: the backend at 127\\.0\\.0\\.1:[0-9]+ refused the login of friend-1 as "
       "unauthorized \\(DUELPITCH_ACCESS_TOKEN is not that player's token, or the backend knows no such player\\)\n$",
       "session request metagame.playerHandler.authenticate: refused the login of friend-1 \\(not that player's "
       "access token\\)\n"},
      {"nobody-42", "nobody-42-token", false, "", 1,
       "boot failed: the backend at [^\n]* refused the login of nobody-42 ",
       "refused the login of nobody-42 \\(an unknown player\\)\n"},
      {"nobody-42", "nobody-42-token", true, "", 0, "logged in as nobody-42\n[^]*main menu shown\n$",
       "session registered player nobody-42\nsession request metagame.playerHandler.authenticate from nobody-42\n"},
      // The backend's setting gives the friend another token: the default one no longer logs in.
      {"friend-1", "its-own-token", false, "friend-1=its-own-token", 0, "logged in as friend-1\n",
       "session request metagame.playerHandler.authenticate from friend-1\n"},
      // Spaces around an id and its token are no part of them.
      {"friend-2", "spaced-token", false, " friend-1 = its-own-token , friend-2 =spaced-token ", 0,
       "logged in as friend-2\n", "session request metagame.playerHandler.authenticate from friend-2\n"},
      {"friend-1", "friend-1-token", false, "friend-1=its-own-token", 1, "refused the login of friend-1 ",
       "refused the login of friend-1 \\(not that player's access token\\)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " with " + c.token + (c.createPlayers ? ", creating players" : ""));
    std::vector<std::string> environment;
    if (*c.backendTokens != '\0') environment.push_back(std::string("DUELPITCH_PLAYER_TOKENS=") + c.backendTokens);
    const int port = StartBackend(
        {}, c.createPlayers ? std::vector<std::string>{"--create-players"} : std::vector<std::string>{}, environment);
    ASSERT_NE(port, 0) << ReadAll(BackendLog());
    // The play is never reached when the login is refused.
    EXPECT_EQ(BootAs(port, c.player, c.token, /*play=*/c.exitCode != 0), c.exitCode) << clientLines_;
    EXPECT_TRUE(std::regex_search(clientLines_, std::regex(c.line))) << clientLines_;
    // A refusal is final: no retry from a popup.
    EXPECT_EQ(clientLines_.find("retry"), std::string::npos) << clientLines_;
    EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
    backend_ = 0;
    const std::string backend = ReadAll(BackendLog());
    EXPECT_TRUE(std::regex_search(backend, std::regex(c.backendLine))) << backend;
    EXPECT_EQ(backend.find(c.token), std::string::npos) << backend;
    EXPECT_EQ(ReadAll(folder_ / "client.log").find(c.token), std::string::npos);
  }
}

// The client finds a tour match through the backend, plays it against the bot seat on the real match server, and
// comes back to the main menu with the wallet the backend's end answer gave; twice, as the same player: after a won
// match the hub opens its offers over the home tab, which the play closes, buying nothing.
TEST_F(SessionClientProgramTest, PlaysATourMatchOnTheMatchServerThroughTheBackend) {
  const int udp_port = FreeUdpPort();
  ASSERT_NE(udp_port, 0);
  const int port = StartMatchmakingBackend();
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  for (const char* play : {"first", "second"}) {
    SCOPED_TRACE(play);
    EXPECT_EQ(Boot(port, true), 0) << clientLines_;
    // The play's lines, in order, with what the hub shows between them.
    EXPECT_TRUE(
        std::regex_search(clientLines_, std::regex("main menu shown\n[^]*wallet: [0-9]+ trophies, [0-9]+ coins\n"
                                                   "match found: 5e550000-[0-9a-f-]+ against Bot\n"
                                                   "(Goal at [^\n]*\n)+match ended: you [0-9]+ - [0-9]+ bot, "
                                                   "(won|lost)\n[^]*back at the main menu: [0-9]+ trophies "
                                                   "\\([-+][0-9]+\\), [0-9]+ coins \\([-+][0-9]+\\)\n$")))
        << clientLines_;
  }
  // Each client left its match as it went back to the hub, and a stop waits for no room.
  EXPECT_EQ(StopMatchServers(), std::vector<std::optional<int>>{0});
  const std::string server = ReadAll(folder_ / "match-server.log");
  const std::string before_stop = server.substr(0, server.find("Stop requested"));
  const std::regex left("\"msg\":\"Player \\{gameId\\} left on connection");
  EXPECT_EQ(std::distance(std::sregex_iterator(before_stop.begin(), before_stop.end(), left), std::sregex_iterator()),
            2)
      << server;
  EXPECT_TRUE(std::regex_search(server, std::regex("Stop requested: draining \\{Matches\\} running matches\"[^\n]*"
                                                   "\"Matches\":0[,}]")))
      << server;
  // The end reports reached the backend, which answered each for that player; stopped, it has printed every line.
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  const std::regex ended(
      "session match 5e550000-[0-9a-f-]+ ended \\(report [0-9a-f-]+\\): [0-9a-f-]+ (won|lost) [0-9]+-[0-9]+, now "
      "[0-9]+ "
      "trophies");
  EXPECT_EQ(std::distance(std::sregex_iterator(backend.begin(), backend.end(), ended), std::sregex_iterator()), 2)
      << backend;
  // The plays meant no purchase.
  EXPECT_EQ(backend.find("buyRemotePack"), std::string::npos) << backend;
}

// Two match servers in one cluster, over either transport: the backend creates each search's match on one of them and
// sends the client to the one that took it, so every search plays; its line names that server and its address. Once
// the server that took the first search's match stops, the second search can only be made on the other: each server
// takes a match, whichever the first search found, so a backend that sends every player to one server fails.
TEST_F(SessionClientProgramTest, WithTwoMatchServersEverySearchPlaysOnTheServerThatTookItsMatch) {
  for (const bool grpc : {false, true}) {
    SCOPED_TRACE(grpc ? "gRPC" : "NATS");
    const int port = StartMatchmakingBackend({}, grpc);
    ASSERT_NE(port, 0) << ReadAll(BackendLog());
    const int first = FreeUdpPort();
    int second = FreeUdpPort();
    while (second == first) second = FreeUdpPort();
    ASSERT_TRUE(StartMatchServer(first, "match-server")) << ReadAll(BackendLog());
    ASSERT_TRUE(StartMatchServer(second, "match-server-2")) << ReadAll(BackendLog());
    // The UDP port of the server each match was made on, in the order made: "on 127.0.0.1:<port> (match server
    // <host>-<port>)", the address its record announced, of the server named.
    const auto taken = [this] {
      const std::string backend = ReadAll(BackendLog());
      const std::regex created(
          "creating botMatch 5e550000-[0-9a-f-]+ on 127\\.0\\.0\\.1:([0-9]+) \\(match server "
          "[^\n]*-([0-9]+)\\), metagame\\.matchmakingHandler\\.matchFound pushed\n");
      std::vector<int> ports;
      for (auto it = std::sregex_iterator(backend.begin(), backend.end(), created); it != std::sregex_iterator();
           ++it) {
        EXPECT_EQ((*it)[1].str(), (*it)[2].str()) << it->str();
        ports.push_back(std::stoi((*it)[1].str()));
      }
      return ports;
    };
    EXPECT_EQ(Boot(port, true), 0) << clientLines_;
    EXPECT_NE(clientLines_.find("\nmatch ended: you "), std::string::npos) << clientLines_;
    const std::vector<int> made_first = taken();
    ASSERT_EQ(made_first.size(), 1u) << ReadAll(BackendLog());
    ASSERT_TRUE(made_first[0] == first || made_first[0] == second) << made_first[0];
    const int other = made_first[0] == first ? second : first;
    // The one that took it leaves the cluster (its record goes with its stop).
    if (made_first[0] == first) {
      StopProcess(std::exchange(server_, 0), SIGTERM);
    } else {
      StopProcess(more_servers_.back(), SIGTERM);
      more_servers_.pop_back();
    }
    EXPECT_EQ(Boot(port, true), 0) << clientLines_;
    EXPECT_NE(clientLines_.find("\nmatch ended: you "), std::string::npos) << clientLines_;
    EXPECT_EQ(taken(), (std::vector<int>{made_first[0], other})) << ReadAll(BackendLog());
    StopMatchServers();
    EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
    backend_ = 0;
    cluster_.reset();
  }
}

// Returning players other than the fixture's, each logged in with its own token, play a tour match and a tournament
// match as themselves: seated with that token, the join is accepted, and the wallet shows what the backend answered.
TEST_F(SessionClientProgramTest, AReturningPlayerPlaysEachModeAsItself) {
  const int udp_port = FreeUdpPort();
  ASSERT_NE(udp_port, 0);
  const int port = StartMatchmakingBackend();
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  struct Case {
    const char* player;
    const char* flag;
    const char* opponent;
  };
  for (const Case& c : {Case{"friend-1", "--play", "Bot"}, Case{"friend-2", "--play-tournament", "Bot"}}) {
    SCOPED_TRACE(c.flag);
    EXPECT_EQ(Run({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--player", c.player}, true,
                  c.flag, {"DUELPITCH_ACCESS_TOKEN=" + std::string(c.player) + "-token"}),
              0)
        << clientLines_;
    EXPECT_TRUE(std::regex_search(clientLines_, std::regex(std::string("logged in as ") + c.player +
                                                           "\n[^]*match found: 5e550000-[0-9a-f-]+ against " +
                                                           c.opponent + "\n(Goal at [^\n]*\n)+match ended: ")))
        << clientLines_;
    // The backend's answer to the match's end reaches its log a moment after the client's end.
    WalletCheck check;
    WaitFor([&] {
      std::vector<std::string> lines;
      std::istringstream text(ReadAll(BackendLog()));
      for (std::string line; std::getline(text, line);) lines.push_back(line);
      check = CheckWalletAnswered(PrintedLines(folder_ / "client.log"), lines);
      return check.asAnswered;
    });
    EXPECT_TRUE(check.asAnswered) << check.line << "\n" << clientLines_;
  }
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  EXPECT_EQ(backend.find("given back"), std::string::npos) << "every match started: " << backend;
  EXPECT_NE(backend.find("request metagame.eventsRemote.tournamentMatchEnded"), std::string::npos) << backend;
}

// The backend's match is on a match server the client cannot reach (nothing listens where the backend sends it):
// the search's popup shows, and the play ends with a line naming that server, exit 1, no crash and no scratch folder
// left. A join the server refuses is the matchmaking screen's test, over the same transport.
TEST_F(SessionClientProgramTest, EndsTheMatchSearchNamingTheMatchServerThatDoesNotAnswerTheJoin) {
  const int udp_port = FreeUdpPort();
  ASSERT_NE(udp_port, 0);
  int nowhere = FreeUdpPort();
  while (nowhere == udp_port) nowhere = FreeUdpPort();
  cluster_.emplace();
  const int port = StartBackend({}, {"--nats", cluster_->NatsAddress(), "--etcd", cluster_->EtcdAddress(),
                                     "--match-server", "127.0.0.1:" + std::to_string(nowhere)});
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  const fs::path scratch = folder_ / "scratch";
  fs::create_directories(scratch);
  const fs::path log = folder_ / "client.log";
  const pid_t client = SpawnProcess({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--play"},
                                    {"TMPDIR=" + scratch.string()}, log.string());
  const std::optional<int> code =
      WaitForExit(client, std::chrono::duration_cast<std::chrono::milliseconds>(kClientTimeout));
  clientLines_ = Joined(PrintedLines(log));
  EXPECT_EQ(code, 1) << clientLines_;
  EXPECT_TRUE(
      std::regex_search(clientLines_, std::regex("play failed: the match search: the match server at "
                                                 "127\\.0\\.0\\.1:" +
                                                 std::to_string(nowhere) + " did not answer \\(no connection\\)\n$")))
      << clientLines_;
  EXPECT_TRUE(fs::is_empty(scratch)) << "the client's scratch folder stays behind";
}

// A match mode played from the client's own screens on the real match server, after a tour match as the run command
// plays it: with a match behind it, the player's hub opens its offers over the tab it comes to and its friends page
// reloads its recycled rows.
struct ModeCase {
  const char* flag;
  const char* start;  // the line before the match's
  const char* opponent;
  const char* ended;  // who "match ended" names
  const char* backendLine;
  const char* route;  // of the match's report
  bool roundEnd;      // the round's end follows the way back
  const char* coins;  // the coins' change, as printed
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.flag; }

class SessionModeProgramTest : public SessionClientProgramTest, public ::testing::WithParamInterface<ModeCase> {};

// A tournament match from the Events tab's sign-up, to the round's end the backend then tells of, and a friendly
// match from a challenge that a second client, logged in as the friend, accepts from its own popup, both playing the
// one match. Each comes back to the hub with the wallet the backend's end answer gave it.
TEST_P(SessionModeProgramTest, PlaysTheModesMatchOnTheMatchServerThroughTheBackendAfterATourMatch) {
  const ModeCase& c = GetParam();
  const int udp_port = FreeUdpPort();
  ASSERT_NE(udp_port, 0);
  const int port = StartMatchmakingBackend();
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  // The backend counted the hub's bag opening before it as the client did: nothing else changes the wallet.
  const auto played = [](const std::string& start, const std::string& opponent, const std::string& ended,
                         const std::string& coins) {
    // The friends' own challenges the hub opens on the way are refused.
    const std::string refused = "(?:friendly match refused: [^\n]*\n)*";
    return std::regex(std::string("main menu shown\n[^]*wallet: ([0-9]+) trophies, ([0-9]+) coins\n") + refused +
                      start + "\n" + refused + "match found: (5e550000-[0-9a-f-]+) against " + opponent +
                      "\n(Goal at [^\n]* " + ended + "\n)+match ended: you ([0-9]+) - ([0-9]+) " + ended +
                      ", (won|lost)\n[^]*back at the main menu: \\1 trophies \\(\\+0\\), [0-9]+ coins \\(" +
                      Escaped(coins) + "\\)\n");
  };
  // "<trophies> trophies, <coins> coins" after the play `found` matched, the coins moved by `coins`.
  const auto wallet = [](const std::smatch& found, const std::string& coins) {
    return found[1].str() + " trophies, " + std::to_string(std::stoll(found[2].str()) + std::stoll(coins)) + " coins";
  };
  // The wallet each of the player's plays came back to, as "<trophies> trophies, <coins> coins".
  std::vector<std::string> wallets;
  EXPECT_EQ(Boot(port, true), 0) << clientLines_;
  std::smatch tour;
  EXPECT_TRUE(std::regex_search(
      clientLines_, tour, std::regex("back at the main menu: ([0-9]+) trophies \\([-+][0-9]+\\), ([0-9]+) coins")))
      << clientLines_;
  if (!tour.empty()) wallets.push_back(tour[1].str() + " trophies, " + tour[2].str() + " coins");

  const bool friendly = std::string(c.flag) == "--play-friendly";
  // The friend plays the same match at the same time, on its own screens.
  const pid_t friend_client = friendly ? StartFriend(port, "--accept-friendly") : 0;
  EXPECT_EQ(Boot(port, true, c.flag), 0) << clientLines_;
  std::smatch found;
  EXPECT_TRUE(std::regex_search(clientLines_, found, played(c.start, c.opponent, c.ended, c.coins))) << clientLines_;
  if (!found.empty()) {
    wallets.push_back(wallet(found, c.coins));
    // The round's end shows the match on the score card the backend answered.
    const std::string round_end =
        "round ended: qualified for the next round; score card: " + found[5].str() + " - " + found[6].str() + "\n";
    EXPECT_EQ(found.suffix().str(), c.roundEnd ? round_end : "") << clientLines_;
  }
  std::string friend_wallet;
  if (friendly) {
    EXPECT_EQ(WaitForFriend(friend_client), 0) << friendLines_;
    for (const char* log : {"client.log", "friend.log"}) {
      EXPECT_EQ(UnexpectedFaults(folder_ / log), "") << log;
    }
    std::smatch friends;
    EXPECT_TRUE(
        std::regex_search(friendLines_, friends,
                          played(std::string("challenge received from ") + kChallengerName + "\nchallenge accepted",
                                 kChallengerName, kChallengerName, "+0")))
        << friendLines_;
    if (!friends.empty()) {
      EXPECT_EQ(friends.suffix().str(), "") << friendLines_;
      friend_wallet = wallet(friends, "+0");
      if (!found.empty()) {
        EXPECT_EQ(friends[3].str(), found[3].str()) << "the two play one match";
        // Each saw the same match: the friend's "you X - Y" is the challenger's mirrored.
        EXPECT_EQ(friends[5].str() + " - " + friends[6].str(), found[6].str() + " - " + found[5].str())
            << clientLines_ << friendLines_;
      }
    }
  }
  // The match's report reached the backend on its kind's route, and each wallet shows what the backend answered.
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  EXPECT_TRUE(std::regex_search(backend, std::regex(c.backendLine))) << backend;
  EXPECT_NE(backend.find(std::string("request ") + c.route), std::string::npos) << backend;
  // One sign-up reached the backend: it logs each request it answers on a line of its own, after what it did with it.
  const std::regex signUp("request metagame\\.eventsHandler\\.tournamentSignUp from [0-9a-f-]+\n");
  EXPECT_EQ(std::distance(std::sregex_iterator(backend.begin(), backend.end(), signUp), std::sregex_iterator()),
            friendly ? 0 : 1)
      << backend;
  // A friendly match's end is answered for both players, each wallet on its own.
  std::vector<std::string> answered;
  std::string friend_answered;
  const std::regex ended("session match 5e550000-[0-9a-f-]+ ended \\(report [^)]*\\): ([^ ]+) [^\n]*, now ([^\n]*)\n");
  for (auto it = std::sregex_iterator(backend.begin(), backend.end(), ended); it != std::sregex_iterator(); ++it) {
    ((*it)[1].str() == "friend-1" ? friend_answered : answered.emplace_back()) = (*it)[2].str();
  }
  EXPECT_EQ(answered, wallets) << backend;
  EXPECT_EQ(friend_answered, friend_wallet) << backend;
}

// The sign-up takes the entry of the league it suggests, the pro league's 200 coins; neither kind of match moves the
// totals.
INSTANTIATE_TEST_SUITE_P(
    Modes, SessionModeProgramTest,
    ::testing::Values(
        ModeCase{"--play-tournament", "signed up to the tournament", "Bot", "bot",
                 "session request metagame.eventsHandler.tournamentSignUp from [0-9a-f-]+: signed up to pro, entry 200 "
                 "paid",
                 "metagame.eventsRemote.tournamentMatchEnded", true, "-200"},
        ModeCase{
            "--play-friendly", "challenge sent", "Friend One", "Friend One",
            "session request metagame.friendsHandler.friendMatchJoin from friend-1: challenge challenge-1 accepted",
            "metagame.matchmakingRemote.friendMatchEnded", false, "+0"}),
    [](const ::testing::TestParamInfo<ModeCase>& mode) {
      return std::string(mode.param.flag) == "--play-friendly" ? "Friendly" : "Tournament";
    });

// A challenge the friend refuses from its popup, and one no friend answers before the backend's time-out: the
// challenger's popup shows its message, the challenger is back at the hub with nothing charged, and no match is made.
TEST_F(SessionClientProgramTest, AChallengeRefusedOrTimedOutEndsBackAtTheHubWithNothingCharged) {
  const int udp_port = FreeUdpPort();
  ASSERT_NE(udp_port, 0);
  const int port = StartMatchmakingBackend({}, false, {"--challenge-timeout", "3"});
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  const std::regex unplayed(
      "wallet: ([0-9]+) trophies, ([0-9]+) coins\nchallenge sent\nfriend_invite_canceled\n[^]*back at the hub: "
      "([0-9]+) trophies \\(\\+0\\), ([0-9]+) coins \\(\\+0\\)\nplay failed: the match search: the challenge to "
      "Friend One was called off after [0-9]+ s \\(Friend One refused it, or did not answer in the backend's "
      "time\\)\n$");
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "timed out");
    const pid_t friend_client = refused ? StartFriend(port, "--refuse-friendly") : 0;
    EXPECT_EQ(Boot(port, true, "--play-friendly"), 1) << clientLines_;
    std::smatch found;
    EXPECT_TRUE(std::regex_search(clientLines_, found, unplayed)) << clientLines_;
    if (!found.empty()) {
      EXPECT_EQ(found[1].str(), found[3].str());
      EXPECT_EQ(found[2].str(), found[4].str());
    }
    EXPECT_EQ(UnexpectedFaults(folder_ / "client.log"), "");
    if (!refused) continue;
    EXPECT_EQ(WaitForFriend(friend_client), 0) << friendLines_;
    EXPECT_EQ(UnexpectedFaults(folder_ / "friend.log"), "");
    EXPECT_TRUE(
        std::regex_search(friendLines_, std::regex(std::string("challenge received from ") + kChallengerName +
                                                   "\nfriendly match refused: " + kChallengerName +
                                                   "\n[^]*back at the main menu: [0-9]+ trophies \\(\\+0\\), [0-9]+ "
                                                   "coins \\(\\+0\\)\n$")))
        << friendLines_;
  }
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  EXPECT_NE(backend.find("request metagame.friendsHandler.cancelFriendMatch from friend-1: challenge challenge-1 "
                         "cancelled"),
            std::string::npos)
      << backend;
  EXPECT_NE(backend.find("challenge challenge-2 to friend-1 timed out"), std::string::npos) << backend;
  EXPECT_EQ(backend.find("creating friendMatch"), std::string::npos) << backend;
}

// A program of the play killed mid-match, after its first goal: the client's line names what it lost, last, with
// no goal or result after it. The match server: its link times out (10 s) and the match screen's disconnection
// popup stops the play within 40 s. The backend: the match server still relays the match to its end, whose answer
// cannot come.
TEST_F(SessionClientProgramTest, EndsThePlayNamingTheMatchServerOrTheBackendKilledMidMatch) {
  struct Case {
    const char* killed;
    bool server;
  };
  for (const Case c : {Case{"the match server", true}, Case{"the backend", false}}) {
    SCOPED_TRACE(c.killed);
    const int udp_port = FreeUdpPort();
    ASSERT_NE(udp_port, 0);
    const int port = StartMatchmakingBackend();
    ASSERT_NE(port, 0) << ReadAll(BackendLog());
    ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
    const fs::path log = folder_ / "client.log";
    const pid_t client =
        SpawnProcess({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--play"}, {}, log.string());
    // Under way: its first goal scored.
    ASSERT_TRUE(WaitFor([&] { return ReadAll(log).find("\nGoal at ") != std::string::npos; }, kClientTimeout))
        << ReadAll(log);
    pid_t& killed = c.server ? server_ : backend_;
    StopProcess(killed, SIGKILL);
    killed = 0;
    const auto at_kill = std::chrono::steady_clock::now();
    const std::optional<int> code =
        WaitForExit(client, std::chrono::duration_cast<std::chrono::milliseconds>(kClientTimeout));
    const auto took = std::chrono::steady_clock::now() - at_kill;
    clientLines_ = Joined(PrintedLines(log));
    EXPECT_EQ(code, 1) << clientLines_;
    const std::string lost =
        c.server ? "the match: the match server at 127\\.0\\.0\\.1:" + std::to_string(udp_port) +
                       " was lost \\(the popup \"Error: The connection to the game server was lost\\.\" shows\\)"
                 : "the end screen: the backend at 127\\.0\\.0\\.1:" + std::to_string(port) + " was lost";
    EXPECT_TRUE(std::regex_search(clientLines_,
                                  std::regex("match found: [^\n]+\n(Goal at [^\n]*\n)*play failed: " + lost + "\n$")))
        << clientLines_;
    if (c.server) {
      EXPECT_LT(took, std::chrono::seconds(40));
    }
    StopMatchServers();
    if (backend_ > 0) StopProcess(backend_, SIGTERM);
    backend_ = 0;
  }
}

// The backend frozen mid-match (SIGSTOP, a stalled process) past the client's heartbeats and the match server's first
// end report, then running again: the client's backend link drops meanwhile, yet the report's retry reaches the
// backend, whose answer the end screen shows; the play ends at the main menu with the wallet the backend answered
// (the client logs in again as it leaves the end screen), and the backend records that result once.
TEST_F(SessionClientProgramTest, ABackendThatStallsMidMatchAndComesBackEndsThePlayWithTheResultItRecorded) {
  int udp_port = 0;
  const int port = StartMatchCluster(udp_port);
  ASSERT_NE(port, 0) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  const fs::path log = folder_ / "client.log";
  const pid_t client =
      SpawnProcess({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--play"}, {}, log.string());
  ASSERT_TRUE(WaitFor([&] { return ReadAll(log).find("\nGoal at ") != std::string::npos; }, kClientTimeout))
      << ReadAll(log);
  ASSERT_EQ(::kill(backend_, SIGSTOP), 0);
  // Frozen until the match server felt it: the match ended and its report's first attempt went unanswered, by when
  // the client has long missed the backend's heartbeats.
  const bool felt = WaitFor(
      [&] { return ReadAll(folder_ / "match-server.log").find("end report failed, retrying") != std::string::npos; },
      kClientTimeout);
  ASSERT_EQ(::kill(backend_, SIGCONT), 0);
  ASSERT_TRUE(felt) << ReadAll(folder_ / "match-server.log");
  const std::optional<int> code =
      WaitForExit(client, std::chrono::duration_cast<std::chrono::milliseconds>(kPlayTimeout));
  clientLines_ = Joined(PrintedLines(log));
  EXPECT_EQ(code, 0) << clientLines_;
  std::smatch ended;
  EXPECT_TRUE(
      std::regex_search(clientLines_, ended,
                        std::regex("\nmatch ended: you ([0-9]+) - ([0-9]+) bot, (won|lost)\n[^]*back at the main "
                                   "menu: [0-9]+ trophies \\([-+][0-9]+\\), [0-9]+ coins \\([-+][0-9]+\\)\n$")))
      << clientLines_;
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  const std::string score = ended.empty() ? "[0-9]+-[0-9]+" : ended[1].str() + "-" + ended[2].str();
  const std::string result = ended.empty() ? "(won|lost)" : ended[3].str();
  const std::regex recorded("ended \\(report [^)]*\\): " + LoggedInAs(log) + " " + result + " " + score + ",");
  EXPECT_EQ(std::distance(std::sregex_iterator(backend.begin(), backend.end(), recorded), std::sregex_iterator()), 1)
      << backend;
}

// No match server answers the create call: the match search ends with the message of a refused search.
TEST_F(SessionClientProgramTest, EndsTheMatchSearchWithAMessageWhenNoMatchServerAnswers) {
  const int port = StartMatchmakingBackend();
  ASSERT_NE(port, 0) << ReadAll(BackendLog());
  EXPECT_EQ(Boot(port, true), 1) << clientLines_;
  EXPECT_TRUE(std::regex_search(
      clientLines_, std::regex("play failed: the match search: the backend found no match \\([^\n]*: no match server "
                               "answered\\)\n$")))
      << clientLines_;
  // Stopped, the backend has printed every line it logged.
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  EXPECT_TRUE(std::regex_search(ReadAll(BackendLog()), std::regex("no match server answered")))
      << ReadAll(BackendLog());
}

// A tournament's two ways to fail before its match: the backend refuses the sign-up, or the match server it asks for
// the match never answers (stopped: the call times out). Each play ends at the hub with the Part's message and the
// wallet it had, nothing charged, and no match is played.
TEST_F(SessionClientProgramTest, EndsATournamentPlayAtTheHubWhenTheSignUpIsRefusedOrNoMatchServerAnswers) {
  struct Case {
    const char* name;
    const char* fault;
    const char* coins;        // the coins' change back at the hub, as printed
    const char* failure;      // the play's last line
    const char* backendLine;  // what the backend logged of it
  };
  const Case cases[] = {
      // The sign-up's failure is left to the request queue, which shows nothing; the entry taken comes back.
      {"sign-up refused", "refuse-sign-up", "+0", "play failed: the sign-up: not signed up, no message shown\n",
       "session request metagame.eventsHandler.tournamentSignUp from [0-9a-f-]+: refused \\(ZET-403\\)"},
      // The entry the client paid shows until its next load: the backend gives it back with the sign-up, as the
      // match never started.
      {"match server silent", "", "-200",
       "play failed: the match search: the backend found no match \\(ZET-500: no match server answered\\)\n",
       "session request metagame.eventsHandler.findTournamentMatch from [0-9a-f-]+: creating tournamentMatch "
       "5e550000-[0-9a-f-]+: no match server answered, the failure pushed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int udp_port = FreeUdpPort();
    ASSERT_NE(udp_port, 0);
    const int port = StartMatchmakingBackend(c.fault);
    ASSERT_NE(port, 0) << ReadAll(BackendLog());
    ASSERT_TRUE(StartMatchServer(udp_port)) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
    // Stopped, the server is still a member of the cluster, and answers nothing.
    const bool silent = c.fault[0] == '\0';
    if (silent) {
      ASSERT_EQ(kill(server_, SIGSTOP), 0);
    }
    EXPECT_EQ(Boot(port, true, "--play-tournament"), 1) << clientLines_;
    std::smatch wallet;
    EXPECT_TRUE(std::regex_search(clientLines_, wallet, std::regex("wallet: ([0-9]+) trophies, [0-9]+ coins\n")))
        << clientLines_;
    // Matched from the last line back at the hub on: a pattern spanning the whole text recurses once per character.
    const size_t back = clientLines_.rfind("back at the hub: ");
    const std::string tail = back == std::string::npos ? std::string() : clientLines_.substr(back);
    std::smatch hub;
    EXPECT_TRUE(std::regex_match(tail, hub,
                                 std::regex("back at the hub: ([0-9]+) trophies \\(\\+0\\), ([0-9]+) coins \\(" +
                                            Escaped(c.coins) + "\\)\n" + c.failure)))
        << clientLines_;
    if (!wallet.empty() && !hub.empty()) {
      EXPECT_EQ(hub[1].str(), wallet[1].str()) << clientLines_;
    }
    EXPECT_EQ(clientLines_.find("signed up to the tournament\n") != std::string::npos, silent) << clientLines_;
    EXPECT_EQ(clientLines_.find("match found"), std::string::npos) << clientLines_;
    if (silent) kill(server_, SIGCONT);
    EXPECT_EQ(StopMatchServers(), std::vector<std::optional<int>>{0});
    EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
    backend_ = 0;
    const std::string backend = ReadAll(BackendLog());
    EXPECT_TRUE(std::regex_search(backend, std::regex(c.backendLine))) << backend;
    EXPECT_EQ(backend.find("request metagame.eventsRemote.tournamentMatchEnded"), std::string::npos) << backend;
    // The hub shows the coins the backend held after the entry it took, or untouched; the entry of a match that
    // never started comes back.
    std::smatch paid;
    const bool took = std::regex_search(backend, paid, std::regex("entry ([0-9]+) paid, now ([0-9]+) coins"));
    EXPECT_EQ(took, silent) << backend;
    std::smatch given_back;
    EXPECT_EQ(std::regex_search(backend, given_back,
                                std::regex("tournament entry ([0-9]+) of [0-9a-f-]+ given back with its sign-up: "
                                           "match 5e550000-[0-9a-f-]+ never started \\(no match server answered\\), "
                                           "now ([0-9]+) coins")),
              silent)
        << backend;
    if (took && !hub.empty()) {
      EXPECT_EQ(paid[2].str(), hub[2].str()) << backend;
      if (!given_back.empty()) {
        EXPECT_EQ(given_back[1].str(), paid[1].str());
        EXPECT_EQ(std::stoll(given_back[2].str()), std::stoll(hub[2].str()) + std::stoll(paid[1].str())) << backend;
      }
    }
    cluster_.reset();
  }
}

// The scratch folder a client program of `pid` boots in (a tournament play's account lives there too).
fs::path ScratchOf(pid_t pid) { return fs::temp_directory_path() / ("duelpitch-boot-" + std::to_string(pid)); }

// A challenge to a friend who is in a match (its match server held, so that the match goes on) is refused at once:
// the play ends saying the backend refused it, the client's log holds the backend's reason, and no challenge was
// made or held for the friend.
TEST_F(SessionClientProgramTest, AChallengeToAFriendInAMatchIsRefusedAndThePlaySaysSo) {
  int udp_port = 0;
  const int port = StartMatchCluster(udp_port);
  ASSERT_NE(port, 0) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  const pid_t friend_client = StartFriend(port, "--play");
  ASSERT_TRUE(
      WaitFor([&] { return ReadAll(folder_ / "friend.log").find("\nGoal at ") != std::string::npos; }, kClientTimeout))
      << ReadAll(folder_ / "friend.log");
  ASSERT_EQ(kill(server_, SIGSTOP), 0);
  const std::optional<int> code = Boot(port, true, "--play-friendly");
  kill(server_, SIGCONT);
  EXPECT_EQ(code, 1) << clientLines_;
  EXPECT_TRUE(std::regex_search(clientLines_, std::regex("\nplay failed: the challenge's send: the backend refused the "
                                                         "challenge to Friend One \\(the client's log says why\\)\n$")))
      << clientLines_;
  EXPECT_EQ(clientLines_.find("challenge sent"), std::string::npos) << clientLines_;
  // The one fault the client logs is the refusal, with the backend's words.
  const std::string faults = UnexpectedFaults(folder_ / "client.log");
  EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << faults;
  EXPECT_NE(faults.find("ZET-409"), std::string::npos) << faults;
  EXPECT_NE(faults.find("Friend One is in a match"), std::string::npos) << faults;
  StopProcess(friend_client, SIGKILL);
  std::error_code ignored;
  fs::remove_all(ScratchOf(friend_client), ignored);
  StopMatchServers();
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  EXPECT_NE(backend.find("request metagame.friendsHandler.createFriendMatch from " +
                         LoggedInAs(folder_ / "client.log") + ": refused (ZET-409), Friend One is in a match"),
            std::string::npos)
      << backend;
  EXPECT_EQ(backend.find("held for its login"), std::string::npos) << backend;
}

// A friendly match the match server cancels before it starts, as its timeout does when one of the two never joins: a
// phone that hangs after the friend's accept. The one left waiting shows the cancel, is back at the hub with nothing
// charged and fails naming the match server, its scratch folder removed. Either role may be the one that hangs: the
// challenger stopped once its challenge went out, before the friend logs in to accept it; or the friend stopped once
// the backend has its accept, the match server held meanwhile (stopped), so that the friend never joins.
TEST_F(SessionClientProgramTest, AFriendlyMatchCancelledBeforeItStartsEndsTheOtherPlayAtTheHubNamingTheMatchServer) {
  for (const bool challengerHangs : {true, false}) {
    SCOPED_TRACE(challengerHangs ? "the challenger hangs" : "the friend hangs");
    int udp_port = 0;
    // The friend boots only after the challenge went out: the challenge waits for it long enough.
    const int port = StartMatchCluster(udp_port, {"--challenge-timeout", "300"});
    ASSERT_NE(port, 0) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
    const fs::path challenger_log = folder_ / "client.log";
    const fs::path friend_log = folder_ / "friend.log";
    const auto shows = [](const fs::path& log, const std::string& text) {
      return WaitFor([&] { return ReadAll(log).find(text) != std::string::npos; }, kClientTimeout);
    };
    pid_t challenger = 0;
    pid_t friend_client = 0;
    if (challengerHangs) {
      challenger = StartChallenger(port);
      ASSERT_TRUE(shows(challenger_log, "\nchallenge sent\n")) << ReadAll(challenger_log);
      // The backend holds the challenge for the friend's login.
      ASSERT_TRUE(shows(BackendLog(), " to friend-1, held for its login")) << ReadAll(BackendLog());
      ASSERT_EQ(kill(challenger, SIGSTOP), 0);
      friend_client = StartFriend(port, "--accept-friendly");
    } else {
      friend_client = StartFriend(port, "--accept-friendly");
      challenger = StartChallenger(port);
      ASSERT_TRUE(shows(friend_log, "\nchallenge received from ")) << ReadAll(friend_log);
      // Held, the match server cannot create the match before the friend stops: no join comes from the friend.
      ASSERT_EQ(kill(server_, SIGSTOP), 0);
      const bool accepted = WaitFor(
          [&] { return ReadAll(BackendLog()).find("friendMatchJoin from friend-1: challenge") != std::string::npos; },
          std::chrono::seconds(5));
      kill(friend_client, SIGSTOP);
      kill(server_, SIGCONT);
      ASSERT_TRUE(accepted) << ReadAll(BackendLog());
    }
    const pid_t stayer = challengerHangs ? friend_client : challenger;
    const pid_t hung = challengerHangs ? challenger : friend_client;
    const fs::path& stayer_log = challengerHangs ? friend_log : challenger_log;
    const std::optional<int> code =
        WaitForExit(stayer, std::chrono::duration_cast<std::chrono::milliseconds>(kClientTimeout));
    const std::string lines = Joined(PrintedLines(stayer_log));
    EXPECT_EQ(code, 1) << lines;
    EXPECT_TRUE(std::regex_search(
        lines, std::regex("\nmatch_timeout_error\n[^]*back at the hub: [0-9]+ trophies \\(\\+0\\), [0-9]+ coins "
                          "\\(\\+0\\)\nplay failed: the match search: the match server at 127\\.0\\.0\\.1:" +
                          std::to_string(udp_port) + " cancelled the match before it started\n$")))
        << lines;
    EXPECT_EQ(lines.find("match ended"), std::string::npos) << lines;
    EXPECT_EQ(UnexpectedFaults(stayer_log), "") << lines;
    EXPECT_FALSE(fs::exists(ScratchOf(stayer)));
    EXPECT_NE(ReadAll(folder_ / "match-server.log").find("Match cancelled on timeout"), std::string::npos);
    StopProcess(hung, SIGKILL);
    std::error_code ignored;
    fs::remove_all(ScratchOf(hung), ignored);
    StopMatchServers();
    StopProcess(backend_, SIGTERM);
    backend_ = 0;
    cluster_.reset();
  }
}

// A play whose client is killed after its first goal forfeits: the backend records the loss 0 to the points the match
// is played to (5, as the client plays it), also with a forfeit time-out set, when the room's last player is gone
// before it runs out; a tournament's entry stays spent. A match server stopped (SIGSTOP) past the link time-out and
// resumed once its client gave it up charges nobody: it says the match ended without a result, and the backend
// records no end.
TEST_F(SessionClientProgramTest, AKilledClientForfeitsAtThePointsPlayedToAndAStalledMatchServerChargesNobody) {
  struct Case {
    const char* name;
    const char* play;
    std::vector<std::string> server;
    bool stallServer;
  };
  const Case cases[] = {
      {"tour, the client killed", "--play", {}, false},
      {"tournament, the client killed, a forfeit time-out",
       "--play-tournament",
       {"MATCH_AUTO_FORFEIT_TIMEOUT=30"},
       false},
      {"tour, the match server stopped", "--play", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int udp_port = FreeUdpPort();
    ASSERT_NE(udp_port, 0);
    const int port = StartMatchmakingBackend();
    ASSERT_NE(port, 0) << ReadAll(BackendLog());
    ASSERT_TRUE(StartMatchServer(udp_port, "match-server", c.server)) << ReadAll(folder_ / "match-server.log");
    const fs::path log = folder_ / "client.log";
    const pid_t client =
        SpawnProcess({DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), c.play}, {}, log.string());
    ASSERT_TRUE(WaitFor([&] { return ReadAll(log).find("\nGoal at ") != std::string::npos; }, kPlayTimeout))
        << ReadAll(log);
    const fs::path server_log = folder_ / "match-server.log";
    if (c.stallServer) {
      ASSERT_EQ(kill(server_, SIGSTOP), 0);
      // The client gives the server up once its link timed out (10 s): the server has been stopped longer.
      const std::optional<int> code =
          WaitForExit(client, std::chrono::duration_cast<std::chrono::milliseconds>(kClientTimeout));
      ASSERT_EQ(kill(server_, SIGCONT), 0);
      EXPECT_EQ(code, 1) << Joined(PrintedLines(log));
      EXPECT_TRUE(WaitFor([&] { return ReadAll(server_log).find("ended without a result") != std::string::npos; },
                          std::chrono::seconds(30)))
          << ReadAll(server_log);
    } else {
      StopProcess(client, SIGKILL);
      std::error_code ignored;
      fs::remove_all(ScratchOf(client), ignored);
      EXPECT_TRUE(WaitFor([&] { return ReadAll(BackendLog()).find(" ended (report ") != std::string::npos; },
                          std::chrono::seconds(60)))
          << ReadAll(BackendLog());
    }
    StopMatchServers();
    EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
    backend_ = 0;
    const std::string backend = ReadAll(BackendLog());
    EXPECT_EQ(backend.find("given back"), std::string::npos) << backend;
    const std::regex forfeited(" ended \\(report [0-9a-f-]+\\): [0-9a-f-]+ lost 0-5, now ");
    EXPECT_EQ(std::regex_search(backend, forfeited), !c.stallServer) << backend;
    if (c.stallServer) {
      EXPECT_EQ(backend.find(" ended (report "), std::string::npos) << backend;
    }
  }
}

// A friendly match whose player who scored first is killed mid-match: the one who stays wins by the leaver's
// forfeit, says so from its end screen, and the backend records it the winner with the score both reports carry.
TEST_F(SessionClientProgramTest, TheStayerOfAFriendlyMatchWhoseOpponentLeftSaysItWonAsTheMatchsEndSays) {
  int udp_port = 0;
  const int port = StartMatchCluster(udp_port);
  ASSERT_NE(port, 0) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
  const fs::path challenger_log = folder_ / "client.log";
  const fs::path friend_log = folder_ / "friend.log";
  const pid_t friend_client = StartFriend(port, "--accept-friendly");
  const pid_t challenger = StartChallenger(port);
  // The challenger's first goal line says who scored: "you 1 - 0" is its own goal.
  std::smatch goal;
  std::string text;
  ASSERT_TRUE(WaitFor(
      [&] {
        text = ReadAll(challenger_log);
        return std::regex_search(text, goal, std::regex("\nGoal at [^\n]*: you ([01]) - ([01]) [^\n]*\n"));
      },
      kClientTimeout))
      << text;
  const bool challenger_scored = goal[1].str() == "1";
  const pid_t leaver = challenger_scored ? challenger : friend_client;
  const pid_t stayer = challenger_scored ? friend_client : challenger;
  const fs::path& stayer_log = challenger_scored ? friend_log : challenger_log;
  StopProcess(leaver, SIGKILL);
  std::error_code ignored;
  fs::remove_all(ScratchOf(leaver), ignored);
  const std::optional<int> code =
      WaitForExit(stayer, std::chrono::duration_cast<std::chrono::milliseconds>(kClientTimeout));
  const std::string lines = Joined(PrintedLines(stayer_log));
  EXPECT_EQ(code, 0) << lines;
  const std::string leaver_name = challenger_scored ? kChallengerName : "Friend One";
  std::smatch ended;
  EXPECT_TRUE(std::regex_search(lines, ended,
                                std::regex("\nmatch ended: you ([0-9]+) - ([0-9]+) " + leaver_name +
                                           ", won: the opponent left the match\n[^]*back at the main menu: ")))
      << lines;
  std::smatch login;
  ASSERT_TRUE(std::regex_search(lines, login, std::regex("logged in as ([^\n ]+)\n"))) << lines;
  EXPECT_EQ(StopProcess(backend_, SIGTERM), 0);
  backend_ = 0;
  const std::string backend = ReadAll(BackendLog());
  // The line's score is the one the backend records.
  const std::string score = ended.empty() ? "[0-9]+-[0-9]+" : ended[1].str() + "-" + ended[2].str();
  EXPECT_TRUE(
      std::regex_search(backend, std::regex("ended \\(report [^)]*\\): " + login[1].str() + " won " + score + ",")))
      << backend;
  // And the leaver's record holds the loss, the same score from its side: its match is neither lost nor refunded.
  const std::string leaver_id = challenger_scored ? LoggedInAs(challenger_log) : std::string("friend-1");
  ASSERT_FALSE(leaver_id.empty()) << ReadAll(challenger_log);
  const std::string lost = ended.empty() ? "[0-9]+-[0-9]+" : ended[2].str() + "-" + ended[1].str();
  EXPECT_TRUE(std::regex_search(backend, std::regex("ended \\(report [^)]*\\): " + leaver_id + " lost " + lost + ",")))
      << backend;
}

// SIGTERM at any step of a tournament play, whose account lives as long as the process: the program ends with 143
// and leaves no folder behind, neither its scratch folder nor the account's.
TEST_F(SessionClientProgramTest, ATournamentPlayStoppedAtAnyStepLeavesNoFolderBehind) {
  const char* steps[] = {"logged in as ", "the player leaves and comes back\n",
                         "wallet: ",      "signed up to the tournament\n",
                         "match found: ", "\nGoal at "};
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    // Each play makes the fixture's account anew, which a backend signs up once: a backend of its own.
    int udp_port = 0;
    const int port = StartMatchCluster(udp_port);
    ASSERT_NE(port, 0) << ReadAll(BackendLog()) << ReadAll(folder_ / "match-server.log");
    const fs::path log = folder_ / "client.log";
    const pid_t client = SpawnProcess(
        {DP_CLIENT_PROGRAM, "--server", "127.0.0.1:" + std::to_string(port), "--play-tournament"}, {}, log.string());
    ASSERT_TRUE(WaitFor([&] { return ReadAll(log).find(step) != std::string::npos; }, kClientTimeout)) << ReadAll(log);
    kill(client, SIGTERM);
    EXPECT_EQ(WaitForExit(client, std::chrono::seconds(30)), 143) << ReadAll(log);
    for (const char* kind : {"duelpitch-boot-", "duelpitch-account-"}) {
      EXPECT_FALSE(fs::exists(fs::temp_directory_path() / (kind + std::to_string(client)))) << kind;
    }
    StopMatchServers();
    StopProcess(backend_, SIGTERM);
    backend_ = 0;
    cluster_.reset();
  }
}

}  // namespace
}  // namespace testing_support
