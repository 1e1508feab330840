/*
 * Plays a scripted client session against a local collector that answers with faults, and checks
 * that each event arrives once and in order across a restart while no secret reaches a log. The
 * game service raises events, the analytics module hands them both to the device binding, which
 * leads to the HTTP uplink, and to a recording logger. Keep turns the recorded events into the
 * expected list, and Received reads what the collector got in the same shape. Both clients of the
 * test share the fixture's folder, clock, caches and logs, so the second one continues where the
 * first one stopped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "platform/native/http_telemetry.h"
#include "services/framework/module_resources.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_helper.h"
#include "telemetry/analytics_module/sedrin_analytics_logger.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"
#include "testing/analytics_collector.h"
#include "testing/analytics_collector_test_support.h"

namespace testing_support {
namespace {

using Fault = AnalyticsCollector::Fault;
using telemetry::AnalyticsWrapper;

// Distinctive values, so that finding one of them, or a piece of one, in a log line or a payload
// can only mean that it leaked or was sent.
constexpr const char* kApiKey = "collector-key-5b1";
constexpr const char* kAccessToken = "access-token-7f3e";
constexpr const char* kProviderUserId = "fb-user-42";
constexpr const char* kInviteLink = "https://play.example/invite?id=me";
constexpr const char* kSignedBundleUrl = "https://cdn.example/bundles/arena_2?X-Amz-Signature=9c1d&X-Amz-Expires=600";

// One run of the client: a world with the analytics module started over the device binding, the HTTP analytics
// SDK and its uplink to the collector, and the game analytics service over the test's caches. A second sink
// records what the module delivered, as the module rendered it.
struct Client {
  Client(native::HttpTelemetrySettings settings, const std::function<engine::Subscription(engine::World&)>& watch_logs,
         const std::function<AnalyticsWrapper::Dependencies()>& dependencies) {
    // The invariant culture keeps number formatting independent of the machine, since the events
    // are compared as text.
    engine::CultureInfo::SetCurrent(world, engine::CultureInfo::Invariant());
    // Subscribed before the telemetry is installed, so that lines written while it starts are
    // searched for secrets too.
    log_watch = watch_logs(world);
    native::InstallHttpTelemetry(world, std::move(settings));
    // The key, the binding factory and the HTTP SDK are all in place before Initialize starts the
    // module.
    services::ModuleResources::Of(world).SetText("AnalyticsData", std::string(R"({"AndroidKey": ")") + kApiKey + "\"}");
    telemetry::AnalyticsInternal::SetBindingFactory(
        world, [](engine::World& w) { return std::make_unique<telemetry::SedrinAndroidLogger>(w); });
    telemetry::Analytics::Initialize(world);
    telemetry::Analytics::AddLogger(world, delivered);
    // The concrete type gives the test Seal and Uplink; the cast would leave null for any other
    // SDK.
    sdk = dynamic_cast<native::HttpAnalyticsSdk*>(&native::AnalyticsSdkOf(world));
    metagame::Player account({world.GetPreferences(), store}, "test", kAccessToken, "me");
    service = std::make_unique<AnalyticsWrapper>(world, account, dependencies());
  }

  // Members are destroyed in reverse order, so this one, declared first, goes last: the service,
  // the store and the subscription end while the world still stands.
  engine::World world;
  // Ends before the world does.
  engine::Subscription log_watch;
  native::MemoryProtectedStore store;
  std::shared_ptr<telemetry::RecordingLogger> delivered = std::make_shared<telemetry::RecordingLogger>();
  native::HttpAnalyticsSdk* sdk = nullptr;
  std::unique_ptr<AnalyticsWrapper> service;
};

class TelemetrySessionTest : public ::testing::Test {
 protected:
  TelemetrySessionTest() {
    // Verbose lets the lowest level through, so that the search for secrets covers debug lines as
    // well.
    auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Verbose);
    core::Logger::Install(core::LoggerConfiguration(level).WriteTo(log_sink_).CreateLogger());
    player_profile_.SetAttributes(2.0f);
    opponent_profile_.SetAttributes(4.0f);
    opponent_profile_.player_id = "rival";
  }
  // Install is static, so without this the sink of a finished test would stay in use for whatever
  // runs next.
  ~TelemetrySessionTest() override { core::Logger::Install(nullptr); }

  void SetUp() override {
    // The process id keeps parallel runs apart. The folder is also cleared before the test,
    // because unsent events left there by a run that ended early would show up as extra ones.
    folder_ = std::filesystem::path(::testing::TempDir()) / ("telemetry-session-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Builds a new client over the same folder, collector and clock. Calling it again after the
  // first client is destroyed is the restart: only what reached the folder carries over.
  std::unique_ptr<Client> Start() {
    native::HttpTelemetrySettings settings;
    settings.analytics_url = collector_.Url("/analytics");
    settings.folder = folder_;
    // Small enough that a session spans several batches: the eleven named events of FirstHalf need
    // at least three, so the faults and the restart fall between batches.
    settings.uplink.max_batch_events = 5;
    settings.uplink.timeout_s = 1;
    // The uplink reads the test's own time, which PumpUntil is given as well, so its waits need
    // not pass in real time. The lambda holds the fixture, which must outlive the client.
    settings.clock.monotonic_s = [this] { return now_; };
    return std::make_unique<Client>(
        std::move(settings),
        [this](engine::World& world) {
          // The analytics helper writes through its own writer and the rest through the console;
          // both end in logs_, so neither route escapes the search for secrets.
          telemetry::AnalyticsHelper::SetWriter(
              world, [this](engine::LogType, const std::string& message) { logs_.push_back(message); });
          return world.GetConsole().MessageLogged.Subscribe(
              [this](engine::LogType, const std::string& message, const std::string&) { logs_.push_back(message); });
        },
        [this] {
          AnalyticsWrapper::Dependencies dependencies;
          // These point into the fixture, so a client has to be gone before it; the scopes inside
          // the test see to that.
          dependencies.playerCache = &player_;
          dependencies.inventoryCache = &inventory_.cache;
          dependencies.leagueCache = &league_;
          dependencies.bagCache = &bags_;
          dependencies.tournamentCache = &tournaments_;
          dependencies.regionCache = &regions_;
          dependencies.itemsConfig = inventory_.catalogue;
          return dependencies;
        });
  }
  bool PumpUntil(Client& client, const std::function<bool()>& done) {
    return testing_support::PumpUntil(client.world, now_, done);
  }
  // What the module delivered, as the device binding hands it on: empty texts left out, compact JSON.
  void Keep(const Client& client) {
    for (const telemetry::RecordedEvent& event : client.delivered->events) {
      // The ordered type keeps the parameters as they were recorded. The plain one would sort the
      // keys, and the comparison with the received text would fail wherever that changes the
      // order.
      nlohmann::ordered_json params = nlohmann::ordered_json::object();
      for (const auto& [key, value] : event.parameters) {
        if (!key.empty() && !value.empty()) params[key] = value;
      }
      // An event with no parameter left is still expected, with {} as its text.
      expected_.push_back({event.event_id, params.dump()});
    }
    // Emptied so that Keep can be called after every step that may raise events without listing
    // one twice.
    client.delivered->events.clear();
  }

  // Login, a friend's invite and a won match.
  void FirstHalf(AnalyticsWrapper& service) {
    service.LoginSucceeded(false);
    service.LoginRequestDataSucceeded();
    service.AccountProviderLoginSuccess("Facebook", kProviderUserId);
    service.EnteredFriendsTab(3, true, kProviderUserId);
    service.GeneratedFriendInviteLink(kInviteLink);
    service.PressedEnterTour(100, 2, 420, 30);
    // Adds no event name of its own; it sets the match that the next two calls report on, under
    // the same id.
    service.SetMatchMemory(2, "m-1", "eu", "me", "rival");
    service.StartMatchEvent(2, "m-1", player_profile_, opponent_profile_);
    // One call may raise several events: this one accounts for WonMatch, MatchFinished and
    // SoftCurrencyVar in the expected names.
    service.WonMatch(player_profile_, opponent_profile_, 3.0f, false, 100, 0, 31, 6);
  }
  // A bag, a purchase and a download from a signed address.
  void SecondHalf(AnalyticsWrapper& service) {
    service.NewBag("silver_bag", "Tour2");
    service.OpenBag("silver_bag", "Tour2", 0, 50, {}, {}, 0, 3600);
    service.BuyConsumable("itemS", 2, 20, "Shop", false);
    service.AssetBundleDownloaded("arena_2", kSignedBundleUrl, 200, 4096, 1.0f, std::chrono::milliseconds(250), false);
  }

  std::vector<std::pair<std::string, std::string>> Received() const {
    std::vector<std::pair<std::string, std::string>> received;
    for (const auto& event : collector_.Events("analytics")) received.emplace_back(event.name, event.params);
    return received;
  }
  // Joins the two sources one after the other, not by time, which is enough for a search line by
  // line.
  std::vector<std::string> AllLogLines() const {
    std::vector<std::string> lines = logs_;
    for (const std::string& line : log_sink_->Lines()) lines.push_back(line);
    return lines;
  }

  std::filesystem::path folder_;
  // Kept here and not in Client, so that time does not jump back at the restart.
  double now_ = 0;
  AnalyticsCollector collector_;
  std::shared_ptr<core::RecordingLogSink> log_sink_ = std::make_shared<core::RecordingLogSink>();
  std::vector<std::string> logs_;
  // Grows over both clients, so an event lost or repeated at the restart breaks the final
  // comparison.
  std::vector<std::pair<std::string, std::string>> expected_;

  telemetry::testing::FakePlayerCache player_;
  telemetry::testing::FakeLeagueCache league_;
  telemetry::testing::FakeBagCache bags_;
  telemetry::testing::FakeTournamentCache tournaments_;
  telemetry::testing::FakeRegionCache regions_;
  telemetry::testing::InventoryFixture inventory_{telemetry::testing::InventoryPayload(
      {{"itemA", 3, 2}, {"itemB", 1, 1}, {"itemS", 4, 1}}, {{{{"character", "itemB"}}, "", true}})};
  telemetry::testing::FakeProfile player_profile_;
  telemetry::testing::FakeProfile opponent_profile_;
};

TEST_F(TelemetrySessionTest, AScriptedSessionArrivesOnceInOrderThroughFaultsAndARestart) {
  // The faults are queued before any client starts. A refused batch has to be sent again, and
  // after the cut connection the sender cannot tell whether its batch arrived, so a repeat must
  // not be counted twice.
  collector_.Script({Fault::kStatus, 503, {}});
  collector_.Script({Fault::kStatus, 200, {}});
  collector_.Script({Fault::kCutAfterBody, 200, {}});
  collector_.Script({Fault::kStatus, 429, "1"});
  {
    std::unique_ptr<Client> first = Start();
    FirstHalf(*first->service);
    // Kept before pumping, so the list already holds the scripted events when the first batch goes
    // out.
    Keep(*first);
    // Stops once a batch's worth has arrived, which leaves later events for the second client.
    ASSERT_TRUE(PumpUntil(*first, [&] { return collector_.EventCount("analytics") >= 5; }));
    Keep(*first);
    // The app goes to the background and is killed: the open batch is sealed, the rest still waits.
    first->world.SetApplicationPause(true);
    // The pause may raise events too, and the recording logger is lost with the client at the end
    // of this block.
    Keep(*first);
  }
  // Had everything arrived by now, the second client would have nothing to recover and the test
  // would prove little.
  ASSERT_LT(collector_.EventCount("analytics"), expected_.size()) << "the restart must come midway";
  {
    std::unique_ptr<Client> second = Start();
    SecondHalf(*second->service);
    // Closes the open batch: seven named events fill one batch of five and leave two that would
    // otherwise wait for more.
    second->sdk->Seal();
    Keep(*second);
    ASSERT_TRUE(PumpUntil(*second, [&] { return collector_.EventCount("analytics") == expected_.size(); }));
    // The collector can have an event before the client has handled the answer. Waiting for an
    // empty spool lets a late repeat show up before the comparison.
    ASSERT_TRUE(PumpUntil(*second, [&] { return second->sdk->Uplink()->SpooledEvents() == 0; }));
    Keep(*second);
  }

  EXPECT_EQ(Received(), expected_);
  EXPECT_EQ(collector_.Dropped("analytics"), 0u);
  std::vector<std::string> names;
  for (const auto& [name, params] : Received()) {
    // The update event is not part of the script, so its place is not fixed here; the comparison
    // with expected_ above still covers it.
    if (name != telemetry::Analytics::kAppUpdateEvent) names.push_back(name);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"LoginSucceeded", "LoginRequestDataSucceeded", "AccountProviderLoginSuccess",
                                      "EnteredFriendsTab", "GeneratedFriendInviteLink", "PressedEnterTour",
                                      "StartMatch", "StartMatchFirst", "WonMatch", "MatchFinished", "SoftCurrencyVar",
                                      // After the restart.
                                      "NewBag", "SoftCurrencyVar", "OpenBag", "CardVar", "BuyItem", "CardVar",
                                      "AssetBundleDownloaded"}));

  // Personal data reaches the analytics service; the signed address loses its query on the way.
  const std::string all_params = nlohmann::ordered_json(Received()).dump();
  // The parameters are JSON text inside JSON, so their quotes are escaped once more; the texts
  // looked for contain none and match unchanged.
  EXPECT_NE(all_params.find(kProviderUserId), std::string::npos);
  EXPECT_NE(all_params.find(kInviteLink), std::string::npos);
  EXPECT_EQ(all_params.find("X-Amz-Signature"), std::string::npos);

  // Catches any logged web address with a query, including ones the list of secrets does not name.
  // A space or a quote ends the address, so a question mark later in the sentence does not count.
  const std::regex url_with_query(R"(https?://[^\s"]*\?)");
  const std::vector<std::string> lines = AllLogLines();
  for (const std::string& line : lines) {
    for (const char* secret : {kApiKey, kAccessToken, kProviderUserId, "X-Amz-Signature", "invite?id="}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_FALSE(std::regex_search(line, url_with_query)) << line;
  }
}

}  // namespace
}  // namespace testing_support
