// The composition root over a scripted cluster and a recording scheduler library, with essential bundles packed into
// its world's shipped files: the bundles' load before the server's start whatever its outcome, the transport it
// chooses, the start failures, what exists before and after the configs arrive, and the drain.

#include "server/process/server_delegate.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/bundles/bundle_packer.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "match/networking/udp/udp_format.h"
#include "platform/dravel/dravel_library_test_support.h"
#include "platform/net/http_client_test_support.h"
#include "platform/net/udp_host.h"
#include "server/cluster_server_test_support.h"
#include "server/protocol/create_match.pb.h"
#include "server/protocol/create_match_response.pb.h"
#include "server/protocol/metagame.pb.h"
#include "testing/local_match.h"

namespace server::process {
namespace {

// What the world's shipped files hold: two essential bundles and their manifest.
const core::Json kEssentials = core::Json::parse(R"({"manifest": "assetbundlecollection.json", "bundles": [
  {"name": "sharedassetbundle", "isEssential": true, "records": [{"name": "DefaultWarmer", "text": "{}"}]},
  {"name": "viewsassetbundle", "isEssential": true, "records": [{"name": "BagAssetsFactory", "text": "{}"}]}]})");

class ServerDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(assets::PackBundles(kEssentials, folder_, Shipped()).Error, "");
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Warning), log_));
  }
  void TearDown() override {
    core::Logger::Install(nullptr);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path Shipped() const { return folder_ / "shipped"; }
  engine::WorldOptions WorldWithShippedFiles() const {
    engine::WorldOptions options;
    options.streaming_assets = Shipped();
    return options;
  }
  // Start, then the frames that load the bundles and start the server; whether it started.
  bool Started(ServerDelegate& delegate) {
    delegate.Start();
    for (int frame = 0; frame < 10 && !delegate.ServerStarted() && !delegate.QuitCode(); ++frame) Frames(delegate, 1);
    return delegate.ServerStarted();
  }
  bool Logged(core::LogEventLevel level, const std::string& text) const {
    const auto events = log_->Events();
    return std::any_of(events.begin(), events.end(), [&](const core::LogEvent& event) {
      return event.level == level && event.message_template.find(text) != std::string::npos;
    });
  }
  std::unique_ptr<ServerDelegate> Make(const std::string& networkingApi = "", std::optional<int32_t> port = 0) {
    defines_.networkingApi = networkingApi;
    ServerDelegateOptions options;
    options.listenHost = listen_host_;
    options.announceHost = announce_host_;
    options.listenPort = port;
    options.configFolder = folder_;
    options.http = http_;
    options.dravelLibrary = dravel_;
    options.cluster = [this](ClusterConfigs, const ServerDefines& defines, const MatchAddress& address,
                             std::function<void()> ready, std::shared_ptr<services::DispatchQueue>) {
      joined_as_ = defines.serverId;
      announced_ = address;
      auto cluster = std::make_unique<testing::FakeClusterServer>();
      cluster->idTakenBy = id_taken_by_;
      cluster_ = cluster.get();
      ready_ = std::move(ready);
      return cluster;
    };
    return std::make_unique<ServerDelegate>(world_, defines_, std::move(options));
  }
  void Frames(ServerDelegate& delegate, int n = 3) {
    for (int i = 0; i < n; ++i) {
      world_.RunFrame(1.0f / 60);
      delegate.Update(1.0f / 60);
    }
  }
  // The backend finds this server and answers the config download.
  void ServeConfigs(ServerDelegate& delegate, bool fail = false) {
    ready_();
    ASSERT_EQ(cluster_->calls.size(), 1u);
    auto call = cluster_->calls.front();
    EXPECT_EQ(call.route, ServerConfigClient::kRoute);
    protos::MetagameGetArg arg;
    arg.ParseFromString(call.bytes);
    if (fail) {
      call.failure({"ZET-500", "down"});
    } else {
      call.success(testing_support::LocalConfigs(3)(arg).SerializeAsString());
    }
    Frames(delegate);
  }
  // The answer code of a create call through the registered remote.
  std::string Create(ServerDelegate& delegate, const std::string& matchId) {
    std::optional<std::string> code;
    CallCreate(matchId, 0, code);
    Frames(delegate);
    return code.value_or("no answer");
  }
  // A create call that the next frame runs; `code` receives its answer code.
  void CallCreate(const std::string& matchId, int32_t roomIndex, std::optional<std::string>& code) {
    protos::CreateMatchArg arg;
    arg.set_matchid(matchId);
    arg.set_roomindex(roomIndex);
    arg.set_slowdownfactor(1.0);
    for (const char* side : {"a", "b"}) {
      auto* player = std::string(side) == "a" ? arg.add_teama() : arg.add_teamb();
      player->set_id(std::string("p-") + side);
      player->set_accesstoken(std::string("t-") + side);
    }
    const auto* method = cluster_->Method("createMatch");
    if (method == nullptr) {
      code = "no remote";
      return;
    }
    method->call(arg.SerializeAsString(), [&code](veskel::cluster::RawResult result) {
      if (auto* bytes = std::get_if<std::string>(&result)) {
        protos::CreateMatchResponse response;
        response.ParseFromString(*bytes);
        code = response.code();
      } else {
        code = std::get<veskel::cluster::RpcError>(result).code;
      }
    });
  }
  // The metadata of every scheduler status sent so far, in order.
  std::vector<std::string> StatusMetadata() {
    std::vector<std::string> sent;
    for (const std::string& call : dravel_->Calls()) {
      if (call.rfind("internal_room_", 0) == 0) sent.push_back(call.substr(call.find(' ') + 1));
    }
    return sent;
  }
  int Sent(const std::string& call) {
    const auto calls = dravel_->Calls();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(call, 0) == 0; }));
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("dp-server-delegate-" + std::to_string(getpid()));
  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_{WorldWithShippedFiles()};
  ServerDefines defines_;
  std::shared_ptr<net::IHttpClient> http_ = std::make_shared<net::NullHttpClient>();
  std::shared_ptr<dravel_testing::RecordingDravelLibrary> dravel_ =
      std::make_shared<dravel_testing::RecordingDravelLibrary>();
  testing::FakeClusterServer* cluster_ = nullptr;
  std::function<void()> ready_;
  std::string joined_as_;   // the id the cluster was given
  MatchAddress announced_;  // where its record says players reach it
  std::string listen_host_ = "127.0.0.1";
  std::string announce_host_;
  // Set: the cluster refuses the join, this member holding the id.
  std::optional<std::string> id_taken_by_;
};

TEST_F(ServerDelegateTest, ChoosesTheTransportByNameOrNumberAndRefusesOthersWithTheCrashText) {
  struct Case {
    const char* api;
    networking::API expected;
  };
  // clang-format off
  const Case cases[] = {{"", networking::API::UdpLibrary}, {"udplibrary", networking::API::UdpLibrary},
                        {"2", networking::API::UdpLibrary}};
  // clang-format on
  for (const auto& c : cases) {
    auto delegate = Make(c.api);
    ASSERT_TRUE(Started(*delegate)) << c.api;
    EXPECT_EQ(delegate->SelectedApi(), c.expected) << c.api;
    EXPECT_GT(delegate->ListeningPort(), 0) << c.api;
  }
  // The start runs inside a frame, which catches the error: the engine's log of it ends the process as a crash.
  for (const char* api : {"7", "Carrier"}) {
    auto delegate = Make(api);
    EXPECT_FALSE(Started(*delegate)) << api;
    EXPECT_TRUE(
        world_.GetConsole().Contains(engine::LogType::kException, std::string("Unknown networking API: ") + api))
        << api;
    EXPECT_TRUE(Logged(core::LogEventLevel::Error, "Crash:: {error}")) << api;
    EXPECT_EQ(delegate->QuitCode(), defines_.exitCodeOnException) << api;
  }
}

TEST_F(ServerDelegateTest, OnlyAnExceptionInTheEnginesLogEndsTheProcessWithTheSettingsCode) {
  defines_.exitCodeOnException = 4;
  auto delegate = Make();
  for (const engine::LogType type :
       {engine::LogType::kLog, engine::LogType::kWarning, engine::LogType::kError, engine::LogType::kAssert}) {
    world_.GetConsole().Write(type, "not a crash");
    EXPECT_EQ(delegate->QuitCode(), std::nullopt) << engine::LogTypeName(type);
  }
  EXPECT_FALSE(Logged(core::LogEventLevel::Error, "Crash::"));
  world_.GetConsole().LogException("boom", "at Frame");
  EXPECT_EQ(delegate->QuitCode(), 4);
}

// The server starts only once the essential bundles' load called back, on a later frame, whatever its outcome; then
// it finds its configs and hosts a match. A healthy start logs no error.
TEST_F(ServerDelegateTest, TheServerStartsOnceTheEssentialBundlesLoadedOrFailedToLoad) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    bool loads;
    bool answersAtOnce;  // nothing to read, so the load fails inside the call
  };
  // Each case damages the shipped files further.
  const Case cases[] = {
      {"every bundle shipped", [] {}, true, false},
      {"a bundle missing", [this] { std::filesystem::remove(Shipped() / "viewsassetbundle"); }, false, false},
      {"no shipped files", [this] { std::filesystem::remove_all(Shipped()); }, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    log_->Clear();
    auto delegate = Make();
    delegate->Start();
    EXPECT_EQ(delegate->ServerStarted(), c.answersAtOnce) << "the server waits for the bundles";
    EXPECT_EQ(delegate->Configuration() != nullptr, c.answersAtOnce);
    for (int frame = 0; frame < 10 && !delegate->ServerStarted(); ++frame) Frames(*delegate, 1);
    ASSERT_TRUE(delegate->ServerStarted());
    EXPECT_GT(delegate->ListeningPort(), 0);
    EXPECT_NE(delegate->Configuration(), nullptr);
    if (c.loads) {
      EXPECT_TRUE(delegate->AssetBundles()->BundleSharedAssets()->ContainsAsset("DefaultWarmer"));
      EXPECT_TRUE(delegate->AssetBundles()->BundleViewTemplates()->ContainsAsset("BagAssetsFactory"));
    }
    EXPECT_EQ(Logged(core::LogEventLevel::Warning, "essential asset bundles"), !c.loads);

    ServeConfigs(*delegate);
    ASSERT_NE(delegate->Router(), nullptr);
    EXPECT_EQ(Create(*delegate, "m-1"), "ZET-200");
    EXPECT_EQ(delegate->QuitCode(), std::nullopt);
    // Without any shipped file the library says so as an error itself.
    if (!c.answersAtOnce) {
      EXPECT_FALSE(Logged(core::LogEventLevel::Error, "") || Logged(core::LogEventLevel::Fatal, ""));
    }
  }
}

TEST_F(ServerDelegateTest, APortInUseFailsTheStartBeforeTheClusterIsJoined) {
  const int taken = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);

  auto delegate = Make("", ntohs(address.sin_port));
  EXPECT_FALSE(Started(*delegate));
  close(taken);
  const auto failure = delegate->StartFailed();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(delegate->QuitCode(), ServerDelegate::kExitListen);
  EXPECT_TRUE(Logged(core::LogEventLevel::Fatal, "Not starting"));
  EXPECT_EQ(failure->exitCode, ServerDelegate::kExitListen);
  EXPECT_NE(failure->reason.find("cannot listen on UDP port " + std::to_string(ntohs(address.sin_port))),
            std::string::npos);
}

TEST_F(ServerDelegateTest, RouterRemoteAndSchedulerStatusFollowTheConfigs) {
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  Frames(*delegate);
  EXPECT_EQ(delegate->Router(), nullptr);
  EXPECT_FALSE(cluster_->remote.has_value());
  EXPECT_EQ(Sent("internal_room_ready"), 0) << "no scheduler status before the configs";

  ServeConfigs(*delegate);
  ASSERT_NE(delegate->Router(), nullptr);
  EXPECT_EQ(cluster_->remoteName, "gameRemote");
  EXPECT_GE(Sent("internal_room_ready"), 1);
  const int before = Sent("internal_room_ready");
  EXPECT_EQ(Create(*delegate, "m-1"), "ZET-200");
  EXPECT_EQ(delegate->Report().MatchesCount, 1);
  EXPECT_EQ(Sent("internal_room_ready"), before + 1) << "a room start sends the status within its frame";
}

TEST_F(ServerDelegateTest, TheRoomsStartedAndEndedInOneFrameReachTheSchedulerInOneStatus) {
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  ServeConfigs(*delegate);
  const size_t before = StatusMetadata().size();
  std::optional<std::string> codes[4];
  for (int32_t i = 0; i < 3; ++i) CallCreate("m-" + std::to_string(i), i, codes[i]);
  Frames(*delegate, 1);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(codes[i], "ZET-200") << i;
  std::vector<std::string> sent = StatusMetadata();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_NE(sent.back().find(R"("0":"occupied","1":"occupied","2":"occupied"})"), std::string::npos) << sent.back();

  delegate->Router()->CancelMatchServer("m-1", [] {});
  CallCreate("m-3", 3, codes[3]);
  Frames(*delegate, 1);
  sent = StatusMetadata();
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_NE(sent.back().find(R"("0":"occupied","1":"ready","2":"occupied","3":"occupied"})"), std::string::npos)
      << sent.back();
  Frames(*delegate);
  EXPECT_EQ(StatusMetadata().size(), before + 2) << "frames without a room change send no status";
}

// Nothing calls the registration at start-up: the room it names is the listen port's, the one listened on once
// started.
TEST_F(ServerDelegateTest, RegistersIntoTheMatchmakerWithTheListenPortAndLogsARefusalsStatus) {
  auto http = std::make_shared<net_testing::RecordingHttpClient>();
  http->response.status = 503;
  http_ = http;
  defines_.matchmakerUrl = "http://mm.test";
  defines_.region = "us";
  defines_.maxNumberOfMatches = 5;
  const std::string line = "Server: error when registering into matchmaker: {code}";
  {
    auto delegate = Make("", std::nullopt);
    delegate->RegisterIntoMatchmaker();
    ASSERT_EQ(http->requests.size(), 1u);
    EXPECT_EQ(http->requests[0].url, "http://mm.test/games/soccer/rooms/default/room/registerRoom");
    const core::Json metadata = core::Json::parse(http->requests[0].body)["metadata"];
    EXPECT_EQ(metadata["host"], ServerDefines::localhost() + ":3000");
    EXPECT_EQ(metadata["region"], "us");
    EXPECT_EQ(metadata["max_matches"], 5);
    EXPECT_FALSE(Logged(core::LogEventLevel::Error, line)) << "the answer comes with the HTTP client's poll";
    http->Poll();
    const auto events = log_->Events();
    const auto refusal = std::find_if(events.begin(), events.end(),
                                      [&](const core::LogEvent& event) { return event.message_template == line; });
    ASSERT_NE(refusal, events.end());
    EXPECT_EQ(refusal->level, core::LogEventLevel::Error);
    ASSERT_NE(refusal->FindProperty("code"), nullptr);
    EXPECT_EQ(*refusal->FindProperty("code"), 503);
  }
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  ASSERT_NE(delegate->ListeningPort(), 0);
  delegate->RegisterIntoMatchmaker();
  EXPECT_EQ(core::Json::parse(http->requests.back().body)["metadata"]["host"],
            ServerDefines::localhost() + ":" + std::to_string(delegate->ListeningPort()));
}

TEST_F(ServerDelegateTest, AMetagameConnectionThatFailsOrDropsAsksTheSchedulerToTerminate) {
  struct Case {
    void (ServerDelegate::*handler)();
    const char* line;
  };
  for (const Case& c : {Case{&ServerDelegate::ConnectionFailure, "ServerDelegate: Connection Failed"},
                        Case{&ServerDelegate::Disconnected, "ServerDelegate: Disconnected"}}) {
    dravel_ = std::make_shared<dravel_testing::RecordingDravelLibrary>();
    auto delegate = Make();
    ASSERT_TRUE(Started(*delegate));
    ServeConfigs(*delegate);
    ASSERT_EQ(Sent("internal_room_terminating"), 0);
    ((*delegate).*c.handler)();
    Frames(*delegate);
    EXPECT_TRUE(Logged(core::LogEventLevel::Error, c.line)) << c.line;
    EXPECT_EQ(Sent("internal_room_terminating"), 1) << c.line;
  }
}

TEST_F(ServerDelegateTest, DrainingRefusesNewMatchesAndQuitsWithZeroOnceTheLastOneEnds) {
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  ServeConfigs(*delegate);
  ASSERT_EQ(Create(*delegate, "m-1"), "ZET-200");

  dravel_->RaiseTerminating();  // the scheduler's stop request, SIGTERM in the program
  Frames(*delegate);
  EXPECT_TRUE(delegate->Draining());
  EXPECT_EQ(Sent("internal_room_terminating"), 1);
  EXPECT_EQ(Create(*delegate, "m-2"), "ZET-503");
  EXPECT_EQ(delegate->Report().MatchesCount, 1);
  EXPECT_EQ(delegate->QuitCode(), std::nullopt) << "a match still runs";

  delegate->Router()->CancelMatchServer("m-1", [] {});
  Frames(*delegate);
  EXPECT_EQ(Sent("internal_room_terminated"), 1);
  EXPECT_EQ(delegate->QuitCode(), 0);
}

TEST_F(ServerDelegateTest, StopBeforeTheConfigsQuitsAtOnceAndAFailedDownloadEndsTheServer) {
  {
    auto delegate = Make();
    ASSERT_TRUE(Started(*delegate));
    delegate->Terminate();
    EXPECT_EQ(delegate->QuitCode(), 0);
  }
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  ServeConfigs(*delegate, /*fail=*/true);
  EXPECT_EQ(delegate->Router(), nullptr);
  EXPECT_EQ(delegate->QuitCode(), ServerDelegate::kExitConfigs);
}

// A cluster with no backend server of its stack: it waits a minute, then ends as a failed download does; a backend
// found within the minute ends the wait.
TEST_F(ServerDelegateTest, WithNoBackendServerItWaitsAMinuteThenEndsAsWithoutConfigs) {
  for (const bool found : {false, true}) {
    auto delegate = Make();
    ASSERT_TRUE(Started(*delegate));
    for (int second = 1; second < ServerDelegate::kBackendWaitS; ++second) delegate->Update(1.0f);
    EXPECT_EQ(delegate->QuitCode(), std::nullopt) << found;
    if (found) ready_();
    for (int second = 0; second < 2 * ServerDelegate::kBackendWaitS; ++second) delegate->Update(1.0f);
    EXPECT_EQ(delegate->QuitCode(), found ? std::nullopt : std::optional<int>(ServerDelegate::kExitConfigs)) << found;
    delegate.reset();
  }
}

// A backend found that does not answer (a crashed one whose record is still leased, or one that lapsed meanwhile)
// counts as none yet: the download is tried again, with growing pauses, until one answers or the minute is over; a
// backend that answered badly ends the server at once.
TEST_F(ServerDelegateTest, ABackendFoundThatDoesNotAnswerIsWaitedOutWithinTheMinute) {
  const struct {
    const char* code;
    bool waited;
  } cases[] = {{"ZET-503", true}, {"ZET-504", true}, {"ZET-404", true}, {"ZET-500", false}};
  for (const auto& c : cases) {
    auto delegate = Make();
    ASSERT_TRUE(Started(*delegate));
    ready_();
    ASSERT_EQ(cluster_->calls.size(), 1u);
    cluster_->calls.back().failure({c.code, "down"});
    for (int second = 0; second < 3 && !delegate->QuitCode(); ++second) delegate->Update(1.0f);
    if (!c.waited) {
      EXPECT_EQ(delegate->QuitCode(), ServerDelegate::kExitConfigs) << c.code;
      EXPECT_EQ(cluster_->calls.size(), 1u) << c.code;
      continue;
    }
    EXPECT_EQ(delegate->QuitCode(), std::nullopt) << c.code;
    ASSERT_EQ(cluster_->calls.size(), 2u) << c.code << ": tried again after a pause";
    protos::MetagameGetArg arg;
    arg.ParseFromString(cluster_->calls.back().bytes);
    cluster_->calls.back().success(testing_support::LocalConfigs(3)(arg).SerializeAsString());
    Frames(*delegate);
    EXPECT_NE(delegate->Router(), nullptr) << c.code;
    EXPECT_TRUE(Logged(core::LogEventLevel::Warning, "A backend server answered")) << c.code;
  }

  // Never answered: a few tries, then the end of the minute ends it as no backend would.
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  ready_();
  size_t answered = 0;
  for (int second = 0; second < 2 * ServerDelegate::kBackendWaitS && !delegate->QuitCode(); ++second) {
    for (; answered < cluster_->calls.size(); ++answered) cluster_->calls[answered].failure({"ZET-503", "nobody"});
    delegate->Update(1.0f);
  }
  EXPECT_EQ(delegate->QuitCode(), ServerDelegate::kExitConfigs);
  EXPECT_GE(cluster_->calls.size(), 10u);
  EXPECT_LE(cluster_->calls.size(), 20u) << "the pauses grow";
}

TEST_F(ServerDelegateTest, TheServerTakesAnIdOfItsHostAndPortAndTheSchedulerIsToldIt) {
  for (const std::string setting : {"", "game-a"}) {
    defines_.serverId = setting;
    auto delegate = Make();
    ASSERT_TRUE(Started(*delegate));
    const std::string expected =
        setting.empty() ? MachineName() + "-" + std::to_string(delegate->ListeningPort()) : setting;
    EXPECT_EQ(delegate->ServerId(), expected);
    EXPECT_EQ(joined_as_, expected);
    // The players reach it on the host it listens on, at the port it listens on.
    EXPECT_EQ(announced_, (MatchAddress{"127.0.0.1", delegate->ListeningPort()}));
    ServeConfigs(*delegate);
    ASSERT_FALSE(StatusMetadata().empty());
    EXPECT_NE(StatusMetadata().back().find("\"veskel_server_id\":\"" + expected + "\""), std::string::npos)
        << StatusMetadata().back();
  }
}

// The record sends players to the address to announce when one is given, else to the host listened on, or the
// machine's name for every interface.
TEST_F(ServerDelegateTest, TheRecordAnnouncesTheAddressGivenElseTheHostListenedOn) {
  struct Case {
    std::string listen;
    std::string announce;
    std::string announced;
  };
  const std::vector<Case> cases = {{"127.0.0.1", "", "127.0.0.1"},
                                   {"127.0.0.1", "play-1.example.test", "play-1.example.test"},
                                   {"0.0.0.0", "", MachineName()},
                                   {"0.0.0.0", "198.51.100.7", "198.51.100.7"}};
  for (const Case& c : cases) {
    listen_host_ = c.listen;
    announce_host_ = c.announce;
    auto delegate = Make();
    ASSERT_TRUE(Started(*delegate)) << c.listen;
    EXPECT_EQ(announced_, (MatchAddress{c.announced, delegate->ListeningPort()})) << c.listen << " " << c.announce;
    EXPECT_EQ(delegate->Address(), announced_);
  }
}

// Two servers given one id: the second does not start, naming the id and the live one that holds it.
TEST_F(ServerDelegateTest, AnIdALiveServerHoldsEndsTheStartNamingThatServer) {
  defines_.serverId = "game-a";
  id_taken_by_ = "a game server at 10.0.0.7:3001 (host vm-2)";
  auto delegate = Make();
  EXPECT_FALSE(Started(*delegate));
  EXPECT_EQ(delegate->QuitCode(), ServerDelegate::kExitIdTaken);
  const auto& failure = delegate->StartFailed();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason,
            "the server id game-a is held by a game server at 10.0.0.7:3001 (host vm-2), which is live: two servers "
            "of one id (GAME_VESKEL_SERVER_ID)");
}

TEST_F(ServerDelegateTest, TheLoopServicesTheTransportBetweenFrames) {
  // One frame a second: a connect answered within the frame it began in was serviced as it arrived.
  defines_.targetFrameRate = 1;
  auto delegate = Make();
  ASSERT_TRUE(Started(*delegate));
  std::atomic<int> frames{0};
  std::atomic<bool> done{false};
  int connectedInFrame = 0;
  int acceptedInFrame = 0;
  std::thread client([&] {
    net::UdpHostOptions options;
    options.channel_count = udp::format::kChannelCount;
    auto host = net::UdpHost::Create(options);
    while (frames.load() == 0) std::this_thread::yield();
    connectedInFrame = frames.load();
    host->Connect("127.0.0.1", static_cast<uint16_t>(delegate->ListeningPort()), 0);
    net::UdpEvent event;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (acceptedInFrame == 0 && std::chrono::steady_clock::now() < until) {
      host->WaitForTraffic(std::chrono::milliseconds(5));
      while (host->Service(event)) {
        if (event.type == net::UdpEvent::Type::kReceive && event.channel == udp::format::kControlChannel) {
          acceptedInFrame = frames.load();
        }
      }
    }
    done = true;
  });
  delegate->Run([&] {
    ++frames;
    return done.load();
  });
  client.join();
  ASSERT_NE(acceptedInFrame, 0) << "no accept";
  EXPECT_EQ(acceptedInFrame, connectedInFrame);
}

}  // namespace
}  // namespace server::process
