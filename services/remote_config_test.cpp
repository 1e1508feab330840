#include "services/remote_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/native/device_info_retriever.h"
#include "platform/native/monitoring_library.h"
#include "services/framework/module_resources.h"
#include "services/remote_config_test_support.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace services {
namespace {

struct Sample {
  int32_t value = 7;
  std::string name = "default";
  static Sample FromJson(const core::Json& member, const Sample& fallback) {
    if (!member.is_object()) throw core::JsonError("not an object");
    return {core::GetWithDefault<int32_t>(member, "value", fallback.value),
            core::GetWithDefault<std::string>(member, "name", fallback.name)};
  }
};

class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() {
    native::InstallMonitoringLibrary(world, monitoring);
    world.GetTime().SetMaximumDeltaTime(0.1f);
    subscriptions.push_back(RemoteConfig::DownloadStarted(world).Subscribe([this] { events.push_back("started"); }));
    subscriptions.push_back(RemoteConfig::DownloadFinished(world).Subscribe([this] { events.push_back("finished"); }));
    subscriptions.push_back(RemoteConfig::DownloadFailed(world).Subscribe([this] { events.push_back("failed"); }));
    subscriptions.push_back(RemoteConfig::Changed(world).Subscribe([this] { events.push_back("changed"); }));
    subscriptions.push_back(RemoteConfig::ConfigUnchanged(world).Subscribe([this] { events.push_back("unchanged"); }));
  }
  Sample Lookup() { return RemoteConfig::Get<Sample>(world, "Sample", Sample{}); }
  std::vector<std::string> MonitoringNames() const {
    std::vector<std::string> names;
    for (const auto& event : monitoring->events) names.push_back(event.name);
    return names;
  }

  engine::World world;
  std::shared_ptr<native::DesktopMonitoringLibrary> monitoring = std::make_shared<native::DesktopMonitoringLibrary>();
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> events;
};

TEST_F(RemoteConfigTest, FirstRunAnswersDefaultsThenTheDownloadedDocument) {
  testing::ScriptedRemoteConfigService service(world);
  EXPECT_EQ(Lookup().value, 7);
  EXPECT_TRUE(service.calls.empty());
  world.RunFrame(0.016f);
  ASSERT_EQ(service.calls.size(), 1u);
  EXPECT_EQ(service.calls[0].url, "https://config.example");
  EXPECT_EQ(service.calls[0].path, "/config");
  EXPECT_EQ(service.calls[0].login, "user");
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));

  service.Answer(true, R"({"Sample": {"value": 3}})");
  EXPECT_EQ(events, (std::vector<std::string>{"started", "changed", "finished"}));
  EXPECT_EQ(Lookup().value, 3);
  EXPECT_EQ(Lookup().name, "default");
  EXPECT_EQ(world.GetPreferences().GetString(RemoteConfig::kCacheDataKey), R"({"Sample": {"value": 3}})");
  EXPECT_EQ(MonitoringNames(), (std::vector<std::string>{"RemoteConfig.download"}));
  EXPECT_EQ(monitoring->events[0].parameters[0].second, "True");
}

TEST_F(RemoteConfigTest, StoredDocumentOfThePreviousRunIsInForceBeforeAnyDownload) {
  world.GetPreferences().SetString(RemoteConfig::kCacheDataKey, R"({"Sample": {"value": 11, "name": "old"}})");
  testing::ScriptedRemoteConfigService service(world);
  EXPECT_EQ(Lookup().value, 11);
  EXPECT_EQ(Lookup().name, "old");
}

TEST_F(RemoteConfigTest, SameDocumentRaisesUnchangedThenFinished) {
  testing::ScriptedRemoteConfigService service(world);
  world.RunFrame(0.016f);
  service.Answer(true, R"({"Sample": {"value": 9}})");
  EXPECT_EQ(Lookup().value, 9);
  events.clear();
  RemoteConfig::Instance(world)->Download();
  service.Answer(true, R"({"Sample": {"value": 9}})");
  EXPECT_EQ(events, (std::vector<std::string>{"started", "unchanged", "finished"}));
  EXPECT_EQ(Lookup().value, 9);
}

TEST_F(RemoteConfigTest, FailedDownloadKeepsTheDocumentAndReportsTheAnswer) {
  testing::ScriptedRemoteConfigService service(world);
  world.RunFrame(0.016f);
  service.Answer(true, R"({"Sample": {"value": 5}})");
  monitoring->events.clear();
  events.clear();
  world.SetApplicationPause(true);
  world.RunFrame(700.0f);
  world.SetApplicationPause(false);
  service.Answer(false, "Bad Gateway");
  EXPECT_EQ(events, (std::vector<std::string>{"started", "failed"}));
  EXPECT_EQ(Lookup().value, 5);
  ASSERT_EQ(monitoring->events.size(), 1u);
  const auto& parameters = monitoring->events[0].parameters;
  ASSERT_EQ(parameters.size(), 3u);
  EXPECT_EQ(parameters[0].second, "False");
  EXPECT_EQ(parameters[1], (std::pair<std::string, std::string>{"response", "Bad Gateway"}));
  EXPECT_EQ(parameters[2].first, "duration");
}

TEST_F(RemoteConfigTest, ASuccessfulAnswerThatIsNoDocumentIsRefusedAndTheStoredOneStays) {
  const std::string stored = R"({"Sample": {"value": 5}})";
  for (const std::string body : {"", "<html>Not here</html>", R"({"Sample": {"va)", "[1, 2]", "null"}) {
    engine::World fresh;
    fresh.GetPreferences().SetString(RemoteConfig::kCacheDataKey, stored);
    testing::ScriptedRemoteConfigService service(fresh);
    std::vector<std::string> seen;
    const engine::Subscription failed =
        RemoteConfig::DownloadFailed(fresh).Subscribe([&seen] { seen.push_back("failed"); });
    const engine::Subscription finished =
        RemoteConfig::DownloadFinished(fresh).Subscribe([&seen] { seen.push_back("finished"); });
    fresh.RunFrame(0.016f);
    service.Answer(true, body);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed"})) << body;
    EXPECT_EQ(RemoteConfig::Get<Sample>(fresh, "Sample", Sample{}).value, 5) << body;
    EXPECT_EQ(fresh.GetPreferences().GetString(RemoteConfig::kCacheDataKey), stored) << body;
    EXPECT_TRUE(fresh.GetConsole().Contains(engine::LogType::kWarning, "the answer is no JSON object")) << body;
  }
}

TEST_F(RemoteConfigTest, ForceUpdateDuringADownloadDropsTheFirstAnswerAndDownloadsAgain) {
  testing::ScriptedRemoteConfigService service(world);
  world.RunFrame(0.016f);
  service.Answer(true, R"({"Sample": {"value": 1}})");
  RemoteConfig::ForceUpdate(world);
  ASSERT_EQ(service.calls.size(), 2u);
  RemoteConfig::ForceUpdate(world);
  EXPECT_EQ(service.calls.size(), 2u);
  EXPECT_EQ(Lookup().value, 7);
  events.clear();

  service.Answer(true, R"({"Sample": {"value": 2}})");
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));
  ASSERT_EQ(service.calls.size(), 3u);
  EXPECT_EQ(Lookup().value, 7);
  service.Answer(true, R"({"Sample": {"value": 4}})");
  EXPECT_EQ(Lookup().value, 4);
}

TEST_F(RemoteConfigTest, ResumeDownloadsOnlyAfterTheExpiryTime) {
  testing::ScriptedRemoteConfigService service(world);
  world.RunFrame(0.016f);
  service.Answer(true, "{}");
  const auto resume_after = [&](float seconds) {
    world.SetApplicationPause(true);
    world.RunFrame(seconds);
    world.SetApplicationPause(false);
  };
  resume_after(600.0f);
  EXPECT_EQ(service.calls.size(), 1u);
  resume_after(61.0f);
  EXPECT_EQ(service.calls.size(), 2u);
}

TEST_F(RemoteConfigTest, MemberOfTheWrongShapeGivesTheDefaultAndIsMonitored) {
  const std::string documents[] = {R"({"Sample": [1, 2]})", R"({"Sample": {"value": "many"}})", "not json"};
  for (const std::string& document : documents) {
    engine::World fresh;
    auto library = std::make_shared<native::DesktopMonitoringLibrary>();
    native::InstallMonitoringLibrary(fresh, library);
    fresh.GetPreferences().SetString(RemoteConfig::kCacheDataKey, document);
    testing::ScriptedRemoteConfigService service(fresh);
    EXPECT_EQ(RemoteConfig::Get<Sample>(fresh, "Sample", Sample{}).value, 7) << document;
    ASSERT_EQ(library->events.size(), 1u) << document;
    EXPECT_EQ(library->events[0].name, "RemoteConfig.failToDeserializeResponse");
    EXPECT_EQ(library->events[0].parameters[0].second, document);
  }
}

TEST_F(RemoteConfigTest, QueryDescribesTheDeviceInOrderThenTheCustomCollections) {
  auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  device->region_code = "FR";
  device->language_code = "fr";
  native::InstallDeviceInfoRetriever(world, device);
  const auto sedrin = telemetry::InstallRecordingSedrin(world);
  sedrin->ad_id = "ad-1";
  sedrin->activation_date = "2026-01-02";
  sedrin->first_install_id = "fiu-1";
  sedrin->first_session = true;
  sedrin->session_count = 3;
  telemetry::Analytics::Initialize(world);
  auto custom = std::make_shared<NameValueCollection>();
  custom->Add("region", "again");
  custom->Add("abt[x]", "2");
  RemoteConfig::AddCustomParameters(world, custom);
  RemoteConfig::AddCustomParameters(world, custom);
  RemoteConfig::AddCustomParameters(world, std::make_shared<NameValueCollection>());

  const NameValueCollection query = RemoteConfig::GetQueryParameters(world);
  std::vector<std::string> keys;
  for (const auto& entry : query.Entries()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"region", "language", "os_v", "device_type", "adid", "activation_date",
                                            "fiu", "fresh_install", "platform", "build_n", "lib_v", "game_v",
                                            "bundle_id", "abt[x]"}));
  EXPECT_EQ(*query.Values("region"), (std::vector<std::optional<std::string>>{"FR", "again"}));
  EXPECT_EQ(*query.Values("language"), (std::vector<std::optional<std::string>>{"fr"}));
  EXPECT_EQ(*query.Values("fresh_install"), (std::vector<std::optional<std::string>>{"True"}));
  EXPECT_EQ(*query.Values("lib_v"), (std::vector<std::optional<std::string>>{"2.1.0"}));
  EXPECT_EQ(*query.Values("os_v"), (std::vector<std::optional<std::string>>{"TestOS 1.0"}));
  EXPECT_EQ(*query.Values("abt[x]"), (std::vector<std::optional<std::string>>{"2"}));
}

TEST_F(RemoteConfigTest, WithoutItsSettingsAssetNothingIsDownloaded) {
  int requests = 0;
  RemoteConfig::Initialize(world, [&](auto&&...) { ++requests; });
  world.RunFrame(0.016f);
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
  // A build without the asset is expected (a desktop or test build): a warning, not an error the crash reporter takes.
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kWarning, "RemoteConfigData"));
  EXPECT_EQ(world.GetConsole().ErrorCount(), 0u);
}

// Nothing is downloaded without an address, a user and a password, whatever the address (this machine's too): the
// refusal comes before anything is sent, with a warning that says why.
TEST_F(RemoteConfigTest, AServiceWithoutAnAddressOrCredentialsIsRefused) {
  struct Case {
    const char* url;
    const char* user;
    const char* password;
    bool downloads;
  };
  const Case cases[] = {
      {"", "u", "p", false},
      {"https://config.example", "u", "", false},
      {"https://config.example", "", "p", false},
      {"https://config.example", "", "", false},
      {"http://127.0.0.1:47310/", "", "", false},
      {"http://localhost/", "", "", false},
      {"http://[::1]:8080/", "u", "", false},
      {"https://config.example", "u", "p", true},
      {"http://127.0.0.1:47310/", "u", "p", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " " + c.user + ":" + c.password);
    engine::World fresh;
    const core::Json access = {
        {"Access", {{"productionUrl", c.url}, {"productionUserName", c.user}, {"productionPassword", c.password}}}};
    ModuleResources::Of(fresh).SetText(RemoteConfigData::kTypeName, access.dump());
    std::vector<std::string> logins;
    int failed = 0;
    const engine::Subscription failures = RemoteConfig::DownloadFailed(fresh).Subscribe([&] { ++failed; });
    RemoteConfig::Initialize(
        fresh, [&](const std::string&, const std::string&, const std::string& login, const std::string& password,
                   auto&&...) { logins.push_back(login + ":" + password); });
    fresh.RunFrame(0.016f);
    EXPECT_EQ(logins, c.downloads ? std::vector<std::string>{std::string(c.user) + ":" + c.password}
                                  : std::vector<std::string>{});
    EXPECT_EQ(failed, c.downloads ? 0 : 1);
    EXPECT_EQ(fresh.GetConsole().Contains(engine::LogType::kWarning, "nothing is downloaded"), !c.downloads);
    EXPECT_EQ(fresh.GetConsole().ErrorCount(), 0u);
  }
}

TEST_F(RemoteConfigTest, SecondInitializeOnlyLogs) {
  testing::ScriptedRemoteConfigService service(world);
  RemoteConfig::Initialize(world);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "RemoteConfig lib is already initialized"));
  EXPECT_TRUE(RemoteConfig::Initialized(world));
}

}  // namespace
}  // namespace services
