#include "services/customer_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/native/monitoring_library.h"
#include "platform/native/support_sdk.h"
#include "platform/native/url_opener.h"
#include "services/ab_tests.h"
#include "services/framework/player_profile.h"
#include "services/remote_config_test_support.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace services {
namespace {

// Keeps each event with its parameters in arrival order, so a test can check both the number of
// events and their sequence.
class RecordingSink final : public telemetry::IAnalyticsLogger {
 public:
  void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters, bool) override {
    events.push_back({event_id, parameters});
  }
  std::vector<std::pair<std::string, telemetry::AnalyticsParameters>> events;
};

class CustomerSupportTest : public ::testing::Test {
 protected:
  // The members declared below are initialised before this body runs, so sdk and sink already
  // exist when they are installed here.
  CustomerSupportTest() {
    native::InstallMonitoringLibrary(world, std::make_shared<native::DesktopMonitoringLibrary>());
    native::InstallSupportSdk(world, sdk);
    // The settings must be in place before a test calls into CustomerSupport, which reads its
    // keys, domain and app name from them.
    ModuleResources::Of(world).SetText(
        CustomerSupportData::kTypeName,
        R"({"SupportApiKey": "key-secret", "SupportAndroidAppId": "app_1", "SupportAppName": "duel",
            "SupportDomain": "support.example"})");
    // These values come back as the adid, activation_date and fiu issue fields in the screen test.
    const auto sedrin = telemetry::InstallRecordingSedrin(world);
    sedrin->ad_id = "ad-1";
    sedrin->activation_date = "2026-01-02";
    sedrin->first_install_id = "fiu-1";
    sedrin->session_count = 1;
    telemetry::Analytics::Initialize(world);
    telemetry::Analytics::AddLogger(world, sink);
  }

  engine::World world;
  std::shared_ptr<native::DesktopSupportSdk> sdk = std::make_shared<native::DesktopSupportSdk>();
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(CustomerSupportTest, InitializeInstallsTheSdkWithoutLoggingItsKey) {
  CustomerSupport::Initialize(world, [] { return "fb-1"; });
  ASSERT_EQ(sdk->installs.size(), 1u);
  // The order is that of the Install call: key, domain, Android app id.
  EXPECT_EQ(sdk->installs[0], (std::vector<std::string>{"key-secret", "support.example", "app_1"}));
  EXPECT_EQ(sdk->install_config, (native::SupportPairs{{"screenOrientation", "10"}}));
  // Goes through every console entry whatever its type, so a key leaked in a warning or error
  // would fail the test as well.
  for (const auto& entry : world.GetConsole().Entries()) EXPECT_EQ(entry.message.find("key-secret"), std::string::npos);
}

// The built-in settings carry no key or domain: the SDK is not installed without them, and the log says which
// settings are missing.
TEST_F(CustomerSupportTest, WithoutItsKeyOrDomainTheSdkIsNotInstalled) {
  // The first asset lacks the key and the second lacks the domain; either gap alone must stop the
  // installation.
  for (const char* asset : {R"({"SupportAndroidAppId": "app_1", "SupportDomain": "support.example"})",
                            R"({"SupportApiKey": "key-secret", "SupportAndroidAppId": "app_1"})"}) {
    SCOPED_TRACE(asset);
    // A new world for each asset, so that neither the settings nor the console lines of one case
    // can satisfy the checks of the other.
    engine::World fresh;
    const auto fresh_sdk = std::make_shared<native::DesktopSupportSdk>();
    native::InstallSupportSdk(fresh, fresh_sdk);
    ModuleResources::Of(fresh).SetText(CustomerSupportData::kTypeName, asset);
    CustomerSupport::Initialize(fresh, {});
    EXPECT_TRUE(fresh_sdk->installs.empty());
    EXPECT_TRUE(fresh.GetConsole().Contains(engine::LogType::kWarning, "names no SupportApiKey or SupportDomain"));
    // Missing settings are an expected state, so they may warn but must not raise the error count.
    EXPECT_EQ(fresh.GetConsole().ErrorCount(), 0u);
  }
}

TEST_F(CustomerSupportTest, ScreensReportTheirPlacementAndCarryThePlayersIdentifiers) {
  // Set before the screens open, because the configuration reads the player id at that time.
  PlayerProfile::SetPlayerId(world, "player-9");
  CustomerSupport::Initialize(world, [] { return "fb-1"; });
  CustomerSupport::Show(world, "banned");
  CustomerSupport::ShowFAQSection(world, "settings", "section-3");
  CustomerSupport::ShowSingleFAQ(world, "tour", "question-4");

  ASSERT_EQ(sink->events.size(), 3u);
  // The first event is compared with its parameters, the other two by name only.
  EXPECT_EQ(sink->events[0], (std::pair<std::string, telemetry::AnalyticsParameters>{"ORVO_SHOW_PLAYER_SUPPORT",
                                                                                     {{"placement", "banned"}}}));
  EXPECT_EQ(sink->events[1].first, "ORVO_SHOW_PLAYER_SUPPORT_FAQ_SECTION");
  EXPECT_EQ(sink->events[2].first, "ORVO_SHOW_PLAYER_SUPPORT_SINGLE_FAQ");
  ASSERT_EQ(sdk->screens.size(), 3u);
  EXPECT_EQ(sdk->screens[0].kind, "faqs");
  // The publish id carries the section for one screen and the question for the other.
  EXPECT_EQ(sdk->screens[1].publish_id, "section-3");
  EXPECT_EQ(sdk->screens[2].publish_id, "question-4");
  const native::SupportScreenConfig& config = sdk->screens[0].config;
  EXPECT_EQ(config.options, (native::SupportPairs{{"enableContactUs", "after_viewing_faqs"}}));
  std::vector<std::string> fields;
  // Flattens each field to "name=type:value", so one comparison covers the content, the count and
  // the order of the fields.
  for (const auto& field : config.custom_issue_fields)
    fields.push_back(field.name + "=" + field.type + ":" + field.value);
  EXPECT_EQ(fields, (std::vector<std::string>{"player_id=sl:player-9", "facebook_id=sl:fb-1", "adid=sl:ad-1",
                                              "fiu=sl:fiu-1", "activation_date=sl:2026-01-02"}));
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "[CustomerSupport] Will show FAQs"));
}

// Before Initialize the version counts as too old: each screen opens the web site's FAQ page instead, with no analytics
// and no SDK screen; without a domain nothing opens.
TEST_F(CustomerSupportTest, BeforeInitializeTheScreensOpenTheFaqPageInTheBrowser) {
  const auto opener = std::make_shared<native::DesktopUrlOpener>();
  native::InstallUrlOpener(world, opener);
  CustomerSupport::Show(world, "banned");
  CustomerSupport::ShowFAQSection(world, "settings", "section-3");
  CustomerSupport::ShowSingleFAQ(world, "tour", "question-4");
  // All three calls lead to the same page: the section and question ids play no part in the
  // address.
  EXPECT_EQ(opener->opened, std::vector<std::string>(3, "https://support.example/a/duel/?p=ios"));
  EXPECT_TRUE(sink->events.empty());
  EXPECT_TRUE(sdk->screens.empty());

  // This world's settings name the app but no domain, so the call ends in a warning before the
  // opener is reached.
  engine::World bare;
  const auto bare_opener = std::make_shared<native::DesktopUrlOpener>();
  native::InstallUrlOpener(bare, bare_opener);
  ModuleResources::Of(bare).SetText(CustomerSupportData::kTypeName, R"({"SupportAppName": "duel"})");
  CustomerSupport::Show(bare, "banned");
  EXPECT_TRUE(bare_opener->opened.empty());
  EXPECT_TRUE(bare.GetConsole().Contains(engine::LogType::kWarning, "names no SupportDomain"));
}

TEST_F(CustomerSupportTest, MetadataKeepsTheFirstValueOfEachKey) {
  // Refused because the version is still empty. The pair is not stored either: "early" is absent
  // from the list checked at the end.
  CustomerSupport::SetTicketExtraData(world, {{"early", "1"}});
  EXPECT_TRUE(sdk->metadata_sets.empty());
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "Not setting metadata on iOS smaller than 10"));

  CustomerSupport::Initialize(world, {});
  CustomerSupport::SetTicketExtraData(world, {{"level", "3"}});
  CustomerSupport::SetTicketExtraData(world, {{"level", "4"}, {"league", "gold"}});
  // An empty batch does not reach the SDK, which is why two hand-overs are expected from three
  // calls after Initialize.
  CustomerSupport::SetTicketExtraData(world, {});
  ASSERT_EQ(sdk->metadata_sets.size(), 2u);
  // The second hand-over holds the whole list: "level" stays at 3 although 4 was offered, and
  // "league" is appended after it.
  EXPECT_EQ(sdk->metadata_sets[1], (native::SupportPairs{{"level", "3"}, {"league", "gold"}}));
}

TEST_F(CustomerSupportTest, ABTestsJoinTheMetadataOnceWithTheirFirstGroup) {
  testing::ScriptedRemoteConfigService service(world);
  ABTest::Initialize(world);
  world.RunFrame(0.016f);
  // The first answer puts test x in group A, version 2, which the first metadata update records.
  service.Answer(true, R"({"OrvoABTests": {"tests": [{"name": "x", "group": "A", "version": 2, "state": "on"}]}})");
  CustomerSupport::Initialize(world, {});
  CustomerSupport::UpdateSupportMetadata(world, "unused");
  // A second download lets the same test come back in group B, version 3, before the metadata is
  // updated again.
  RemoteConfig::Instance(world)->Download();
  service.Answer(true, R"({"OrvoABTests": {"tests": [{"name": "x", "group": "B", "version": 3, "state": "on"}]}})");
  CustomerSupport::UpdateSupportMetadata(world, "unused");
  // Each update hands the list over, even the second one, which adds no pair.
  ASSERT_EQ(sdk->metadata_sets.size(), 2u);
  EXPECT_EQ(sdk->metadata_sets[1], (native::SupportPairs{{"abtest_x", "group=A version=2"}}));
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "[CustomerSupport] Adding 1 ab tests to the ticket"));
}

}  // namespace
}  // namespace services
