// One login's clients, made by the client factory, against the session
// library's test server on loopback with scripted routes: login, the config
// download, a match-bag opening, a tour match request and its found-match
// push, a coin-pack purchase and a friendly-match request reaching the
// long-lived battle-requests client. Real time passes only for socket I/O,
// waited for by polling with a bound.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/connection/metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/connection/metagame_config_loader.h"
#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "metagame/clients/client_factory.h"
#include "metagame/clients/config_client.h"
#include "metagame/clients/login_client.h"
#include "metagame/clients/match_push_test_support.h"
#include "platform/engine/world.h"
#include "platform/veskel/testing/veskel_test_server.h"
#include "platform/veskel/veskel_client.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fixture_login.h"

namespace metagame {
namespace {

namespace fs = std::filesystem;
using core::Json;
using testing_support::FixtureLogin;
using veskel_testing::Reply;
using veskel_testing::ServerMessage;
using veskel_testing::VeskelTestServer;

// Each poll waits at most 1 ms for I/O.
constexpr int kMaxPolls = 10000;

// The download's entry for one fixture file: new, with its content and hash.
Json NewFile(const std::string& name) {
  // The configuration list names tours_next separately, but it is served from the same fixture as
  // tours. All other names map to the fixture of their own name.
  Json entry = testing_support::FixtureFile(name == "tours_next" ? "tours" : name);
  entry["code"] = "200";
  entry["msg"] = "";
  return entry;
}

Json Member(const std::string& id) { return {{"id", id}, {"name", "n-" + id}, {"providerUserPicURL", "pic"}}; }

// Holds both ends of the conversation: the scripted server, whose handlers run on its own thread,
// and the client side, which moves only when the test polls. Asked() gives the routes the server
// noted, in order of arrival, and is the one piece of state shared between the two threads, hence
// the mutex.
class ClientFactoryIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / "dp_client_factory_integration";
    // Clears what an interrupted earlier run may have left, so the config download starts from an
    // empty folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    login_.LoadAll();

    server_.Handle(LoginClient::kAuthenticateRoute, [this](const ServerMessage& m) {
      Note(m.route);
      return Reply::Answer("ZET-200", "", Json{{"time", FixtureLogin::kNow}, {"newPlayerAccessToken", "t-2"}});
    });
    // Every name the config client may ask for gets an entry, built from the same list that client
    // is given later.
    Json files = Json::object();
    for (const std::string& name : names_.GetAllConfigs()) files[name] = NewFile(name);
    server_.HandleWith(core::kMetagameConfigRoute, "ZET-200", Json{{"files", files}});
    server_.Handle(BagsClient::kOpenMatchChestRoute, [this](const ServerMessage& m) {
      Note(m.route);
      return Reply::Answer("ZET-200", "",
                           Json{{"openingChestId", "op-1"},
                                {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", Json::array()}}}});
    });
    server_.Handle(MatchmakingClient::kFindMatchRoute, [this](const ServerMessage& m) {
      Note(m.route);
      return Reply::Answer("ZET-200", "", Json{{"estimatedTime", 4.5}});
    });
    server_.Handle(ShopClient::kBuyPackRoute, [this](const ServerMessage& m) {
      // The item id is noted along with the route, so the final check also proves which pack was
      // asked for: buying gold_s adds the route, a space and "gold_s".
      Note(m.route + " " + Json::parse(m.message).value("itemID", std::string()));
      return Reply::Answer("ZET-200", "", Json::object());
    });
    // Answers without noting the route, as the config route does, so neither shows up in Asked().
    server_.Handle("connector.healthCheckHandler.healthCheck",
                   [](const ServerMessage&) { return Reply::Answer("ZET-200", "", Json::object()); });
    // Started once all routes are in place, and before the client is made, which needs the port.
    server_.Start();

    auto library = std::make_unique<veskel::VeskelClient>();
    // Taken before the move below, which hands ownership to the client; the polling loop still
    // needs to reach the library.
    library_ = library.get();
    client_ = std::make_shared<core::MetagameClient>("127.0.0.1", server_.Port(), std::move(library), 0);
    queue_ = std::make_unique<core::MetagameClientQueue>(client_, routines_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // On the server's thread.
  void Note(std::string entry) {
    std::lock_guard lock(mutex_);
    asked_.push_back(std::move(entry));
  }
  std::vector<std::string> Asked() {
    // Returns a copy made under the lock, so the caller can compare it while the server thread
    // goes on noting.
    std::lock_guard lock(mutex_);
    return asked_;
  }

  // Runs the client side until done() holds. The limit is 10000 rounds of at most 1 ms, so about
  // 10 seconds of waiting for I/O, and the world's clock moves at most 10000 * 0.001 = 10 seconds.
  // After success done() is called once more by the assertion, so it must be repeatable and free
  // of side effects.
  void PollUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxPolls && !done(); ++i) {
      library_->PollFor(std::chrono::milliseconds(1));
      // Polling alone moves only the sockets; work that waits for a frame needs the world to run
      // as well.
      world_.RunFrame(0.001f);
    }
    ASSERT_TRUE(done());
  }

  // Called after the config download, because the factory is built from the loaded collection.
  std::unique_ptr<ClientFactory> MakeFactory(const ConfigCollection& configs) {
    ClientFactoryServices services{&world_, &login_.MutablePlayer(), &login_.Preferences(), &localization_,
                                   std::make_shared<net::NullHttpClient>()};
    auto factory = std::make_unique<ClientFactory>(client_, *queue_, login_.Caches(), configs, data_factory_, routines_,
                                                   analytics_, ui::Sprite(), ui::Sprite(), std::move(services));
    factory->SetRuntimeConfig(login_.Runtime());
    // Gives the battle-requests client the factory for its gameplay clients, before any push can
    // reach it through the test.
    factory->CreateBattleRequestsClient()->SetClientFactory(&factory->GameplayClients());
    return factory;
  }

  // Declaration order matters: members are built from top to bottom and destroyed in reverse. The
  // world therefore exists before the coroutine host that uses it, and the queue goes before the
  // client it was made from.
  engine::World world_;
  core::CoroutineWrapper routines_{world_, "client-factory-integration"};
  VeskelTestServer server_;
  // Not owned; valid as long as client_ holds the library.
  veskel::VeskelClient* library_ = nullptr;
  std::shared_ptr<core::MetagameClient> client_;
  std::unique_ptr<core::MetagameClientQueue> queue_;
  FixtureLogin login_;
  testing_support::KeyLocalization localization_;
  telemetry::NullAnalytics analytics_;
  match_descriptors::testing::DescriptorConfigs descriptor_configs_;
  // Has to follow descriptor_configs_, whose members its initializer uses.
  match_descriptors::MatchmakingDataFactory data_factory_{descriptor_configs_.items, descriptor_configs_.bots,
                                                          descriptor_configs_.matches};
  gameplay_data::DownloadableConfigs names_ = testing_support::FixtureDownloadableConfigs();
  fs::path folder_;
  std::mutex mutex_;
  std::vector<std::string> asked_;
};

// The steps depend on each other: connection, login, configs, then the factory that needs those
// configs. The server's scripted answers carry values the test can recognise, so each check shows
// that a reply got all the way to its callback.
TEST_F(ClientFactoryIntegration, OneLoginsClientsEndToEnd) {
  client_->Connect();
  PollUntil([&] { return client_->IsConnected(); });
  queue_->ResumeRequests();

  std::optional<std::string> token;
  LoginClient loginClient(
      client_, LoginEnvironment{[] { return std::string("1.0.0"); }, [] { return services::NameValueCollection(); },
                                [] { return std::string(); }});
  // The token sent is t-1 and the scripted answer holds t-2, so finding t-2 shows that it came
  // from the reply.
  loginClient.AuthenticatePlayer(
      login_.PlayerId(), "t-1",
      [&](const std::string& newToken, const Json&, int64_t, const std::string&) { token = newToken; }, nullptr);
  PollUntil([&] { return token.has_value(); });
  EXPECT_EQ(*token, "t-2");

  // Declared before the factory, so it is destroyed after it.
  std::optional<ConfigCollection> configs;
  ConfigClient configClient(client_, names_, login_.Runtime(), folder_);
  configClient.GetMetagameConfigs([&](const ConfigCollection& loaded) { configs = loaded; }, nullptr);
  PollUntil([&] { return configs.has_value(); });
  ASSERT_NE(configs->ItemsConfig(), nullptr);

  std::unique_ptr<ClientFactory> factory = MakeFactory(*configs);

  // Read before the bag is opened, to be compared at the end; the scripted reward contains 25 soft
  // currency.
  const int64_t coins = login_.Caches().PlayerCache->SoftCurrency();
  std::optional<int32_t> spent;
  // Only the arrival of the prize is awaited; the gems passed along are stored as the signal and
  // not compared with anything.
  factory->CreateBagsClient()->CollectBagPrize(
      2, true, [&](const BagPrize&, int32_t gems) { spent = gems; }, nullptr, login_.Clock());
  PollUntil([&] { return spent.has_value(); });

  std::shared_ptr<IMatchmakingClient> matchmaking = factory->CreateMatchmakingClient();
  std::optional<float> estimate;
  std::optional<std::string> matchId;
  // Finding a match has two stages: the answer to the request brings the estimate, and the match
  // itself comes later as a push. The test waits for the first before it sends the second.
  matchmaking->RequestMatch(
      [&](const gameplay_data::MatchmakingData& data, const std::shared_ptr<networking::IGameplayClient>& gameplay,
          const std::shared_ptr<const networking::IGameplayRemoteConfig>&) {
        matchId = data.MatchId();
        // No match is played, so the gameplay client is disposed of as soon as it is handed over.
        if (gameplay) gameplay->Dispose();
      },
      [&](float seconds) { estimate = seconds; }, nullptr, "Tour1", MatchPaymentMethod::SoftCurrency);
  PollUntil([&] { return estimate.has_value(); });
  EXPECT_FLOAT_EQ(*estimate, 4.5f);
  server_.Push(MatchmakingClient::kFoundMatchRoute, testing::MatchPush().dump());
  PollUntil([&] { return matchId.has_value(); });
  EXPECT_EQ(*matchId, "m-1");

  bool bought = false;
  factory->CreateShopClient()->BuyCoinsPackWithId("gold_s", [&] { bought = true; });
  PollUntil([&] { return bought; });

  const BattlesRequestCache& requests = *login_.Caches().BattleRequestsCache;
  // The size is copied while requests stays a reference to the live cache. Counting from held lets
  // the fixture start with requests of its own: with 2 held, the wait below ends at 3.
  const size_t held = requests.GetRequests().size();
  // A request from "friend" on one side to the logged-in player on the other, with nobody joined
  // yet.
  const Json request = {{"friendMatchId", "fm-1"},
                        {"levelCap", 7},
                        {"tourId", "Tour1"},
                        {"allowAllStrings", true},
                        {"joined", Json::array()},
                        {"teamA", Json::array({Member("friend")})},
                        {"teamB", Json::array({Member(login_.PlayerId())})}};
  server_.Push(BattleRequestsClient::kRequestPushRoute, Json{{"payload", request}}.dump());
  PollUntil([&] { return requests.GetRequests().size() == held + 1; });

  // Compares the whole list, so a missing, repeated or reordered call fails as well.
  EXPECT_EQ(Asked(), (std::vector<std::string>{LoginClient::kAuthenticateRoute, BagsClient::kOpenMatchChestRoute,
                                               MatchmakingClient::kFindMatchRoute,
                                               std::string(ShopClient::kBuyPackRoute) + " gold_s"}));
  EXPECT_NE(login_.Caches().PlayerCache->SoftCurrency(), coins);

  // Disposing has to end the long-lived client's listening too, so the same push sent again must
  // leave the count at held + 1.
  factory->Dispose();
  server_.Push(BattleRequestsClient::kRequestPushRoute, Json{{"payload", request}}.dump());
  // The next answer proves the push above has been read, and reached nobody.
  bool answered = false;
  // Goes through client_, which outlives the disposed factory. Success and failure both count,
  // since only the arrival of an answer matters.
  client_->HealthCheck([&] { answered = true; }, [&](const std::string&, const std::string&) { answered = true; });
  PollUntil([&] { return answered; });
  EXPECT_EQ(requests.GetRequests().size(), held + 1);
}

}  // namespace
}  // namespace metagame
