// The remote-actions engine, through the game adapter, against a rules
// service on loopback: analytics events fire rules whose criteria read the
// counters, the game's executors run, and the counters persist.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/net/http_server_test_support.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/remote_actions_game_fakes.h"
#include "services/remote_actions_test_support.h"
#include "services/remote_actions_wrapper.h"
#include "services/secure_networking.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace services {
namespace {

using namespace testing_support;

// Analytics events sent into a world reach the rule engine, which checks them against rules
// fetched over HTTP and calls recording fakes in place of the game. StartLogin wires one world and
// creates the engine; RunUntil then drives frames and polls until a named analytics event shows
// up. The service, the fakes and the data folder belong to the fixture and are shared by the two
// worlds that the test opens one after the other. What the first world stored is therefore there
// for the second.
constexpr int kMaxPolls = 200;
constexpr int32_t kPollWaitMs = 50;

// The piggy-bank offer runs on every second "match_won" of the session; the contextual offer
// whenever the event's level is above 3, with the level in its payload.
constexpr const char* kRules = R"({
  "triggers": [{"id": 1, "event_name": "match_won", "rules": [
      {"id": 11, "criteria": [{"id": 101}], "action": {"id": 201}},
      {"id": 12, "criteria": [{"id": 102}], "action": {"id": 202}}]}],
  "criteria": [
      {"id": 101, "operation": ["!event.level", "$GT", "3"]},
      {"id": 102, "operation": ["!counter.sessions.0.triggers.match_won", "$EQ", "2"]}],
  "actions": [
      {"id": 201, "type": "dynamic-offer", "composable": true,
       "payload": "{\"offerInstanceID\": \"lvl\", \"params\": [\"$!event.level$\"]}"},
      {"id": 202, "type": "piggyBankContextualOffer", "payload": ""}]
})";

// The handler fills both lists on a server thread under lock_, and the accessors return copies
// taken under the same lock. Entry i of the two lists belongs to the same request.
class RulesService {
 public:
  RulesService()
      : server_([this](httplib::Server& server) {
          server.set_keep_alive_max_count(1);
          // The pattern leaves the bundle part open, so the handler answers whatever stands there;
          // the test checks the exact target.
          server.Get(R"(/api/v1/bundles/.*/rules)",
                     [this](const httplib::Request& request, httplib::Response& response) {
                       std::lock_guard<std::mutex> guard(lock_);
                       targets_.push_back(request.target);
                       authorizations_.push_back(request.get_header_value("Authorization"));
                       response.set_content(kRules, "application/json");
                     });
        }) {}
  std::string BaseUrl() const { return server_.Url("/"); }
  std::vector<std::string> Targets() {
    std::lock_guard<std::mutex> guard(lock_);
    return targets_;
  }
  std::vector<std::string> Authorizations() {
    std::lock_guard<std::mutex> guard(lock_);
    return authorizations_;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> targets_;
  std::vector<std::string> authorizations_;
  net_testing::LoopbackHttpServer server_;
};

class RemoteActionsIntegrationTest : public ::testing::Test {
 protected:
  // The folder is made once per fixture and not per world, which lets the counters outlast the
  // first world.
  RemoteActionsIntegrationTest() { options.persistent_data = FreshFolder("dp_remote_actions_integration"); }
  // The client and the analytics logger are in place before the engine is created, so its first
  // request and its events go through them. A second call replaces remote_actions, so the earlier
  // engine is disposed of first.
  void StartLogin(engine::World& world) {
    const auto sedrin = telemetry::InstallRecordingSedrin(world);
    // Both runs report the same session count, so the second world goes on with the same session
    // and its counters.
    sedrin->session_count = 5;
    telemetry::Analytics::Initialize(world);
    telemetry::Analytics::AddLogger(world, analytics);
    MainThreadDispatcher::Create(world);
    SecureNetworkingSettings::Of(world).client = client;
    auto config = std::make_shared<core::RCConfig>();
    config->Setenabled(true);
    config->SetapiToken("t0k3n");
    remote_actions =
        CreateRemoteActions(world, game_analytics, offers, piggy_bank, shop, "p-1", config, service.BaseUrl());
  }
  // Looks through everything recorded so far, not just what this call brings. An event left from
  // an earlier run would end the wait after one round. The bound is 200 polls of up to 50 ms,
  // about 10 seconds.
  bool RunUntil(engine::World& world, const std::string& event) {
    for (int i = 0; i < kMaxPolls; ++i) {
      world.RunFrame(0.016f);
      client->PollFor(kPollWaitMs);
      if (analytics->Find(event) != nullptr) return true;
    }
    return false;
  }

  engine::WorldOptions options;
  RulesService service;
  std::shared_ptr<net::CurlHttpClient> client = std::make_shared<net::CurlHttpClient>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingGameAnalytics> game_analytics = std::make_shared<RecordingGameAnalytics>();
  std::shared_ptr<RecordingOffersClient> offers = std::make_shared<RecordingOffersClient>();
  std::shared_ptr<FakePiggyBank> piggy_bank = std::make_shared<FakePiggyBank>();
  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
  // The engine is a member while the worlds are locals of the test, so it outlives them; Dispose
  // is called while its world still exists.
  std::unique_ptr<IRemoteActions> remote_actions;
};

TEST_F(RemoteActionsIntegrationTest, EventsFireRulesWithCountersAndCallTheGameExecutors) {
  {
    engine::World world(options);
    StartLogin(world);
    ASSERT_TRUE(RunUntil(world, "ra:get-rules-success"));
    EXPECT_EQ(service.Targets(), (std::vector<std::string>{"/api/v1/bundles//rules?player_id=p-1"}));
    // The header carries the configured token in Base64 after the word Bearer.
    EXPECT_EQ(service.Authorizations(), (std::vector<std::string>{"Bearer dDBrM24="}));

    // Neither rule holds: level 2 is not above 3, and this first win brings the session's counter
    // to 1, not 2.
    telemetry::Analytics::SendEvent(world, "match_won", {{"level", "2"}});
    EXPECT_TRUE(offers->requests.empty());
    EXPECT_TRUE(shop->offers.empty());
    // Now both hold: 5 is above 3 and the counter reaches 2. No frame runs before the checks
    // below, so the executors have run by the time SendEvent returns.
    telemetry::Analytics::SendEvent(world, "match_won", {{"level", "5"}});
    ASSERT_EQ(offers->requests.size(), 1u);
    EXPECT_EQ(offers->requests[0].ID, "lvl");
    // The placeholder in the payload is replaced by the event's level, which stays a string: "5",
    // not 5.
    EXPECT_EQ(offers->requests[0].Parameters, core::Json::parse(R"(["5"])"));
    EXPECT_EQ(offers->requests[0].Type, "dynamic");
    ASSERT_EQ(game_analytics->created.size(), 1u);
    EXPECT_EQ(game_analytics->created[0].action_id, 201);
    EXPECT_EQ(shop->offers, (std::vector<PiggyBankContextualOffer>{{1, "piggy_1"}}));
    remote_actions->Dispose();
  }
  // The next run of the same session reads the stored counts: a third win is no second one.
  offers->requests.clear();
  shop->offers.clear();
  // Without this, the first run's success event would satisfy RunUntil before the new world has
  // its rules.
  analytics->events.clear();
  // The first world was closed at the end of its block, so the two are not open on the folder
  // together.
  engine::World world(options);
  StartLogin(world);
  ASSERT_TRUE(RunUntil(world, "ra:get-rules-success"));
  telemetry::Analytics::SendEvent(world, "match_won", {{"level", "1"}});
  // The criterion is equality with 2, so the offer does not come again at a count of 3, nor would
  // it at 4 or 6.
  EXPECT_TRUE(shop->offers.empty());
  remote_actions->Dispose();
}

}  // namespace
}  // namespace services
