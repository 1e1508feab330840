/*
 * Drives the analytics module through its static Analytics calls, on desktop doubles of the native
 * libraries. Most tests install a recording binding, so what the native SDK would receive can be
 * compared as whole lists of events and headers. The others leave the binding to the platform's
 * choice, to exercise the Android and the console bindings themselves. State hangs on an
 * engine::World, so a new world stands for a new start of the app, and doubles and settings are
 * put in place before Analytics::Initialize.
 */
#include "telemetry/analytics_module/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "platform/native/analytics_sdk.h"
#include "platform/native/monitoring_library.h"
#include "services/framework/module_resources.h"
#include "services/framework/player_profile.h"
#include "telemetry/analytics_module/analytics_helper.h"
#include "telemetry/analytics_module/analytics_test_support.h"
#include "telemetry/analytics_module/sedrin_analytics_logger.h"

namespace telemetry {
namespace {

using Events = std::vector<RecordedEvent>;

std::string BuildInfoText(const std::string& build_number) { return "[BuildInfo]\nBuildNumber: " + build_number; }

// The member order matters: world is declared first because the initialiser of sedrin uses it,
// which also means the recording binding is installed before any test body runs.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The invariant culture pins number texts, such as "1.5" with a point, whatever the machine's
    // locale.
    engine::CultureInfo::SetCurrent(world, engine::CultureInfo::Invariant());
    native::InstallMonitoringLibrary(world, monitoring);
  }
  void Settings(const std::string& json) { services::ModuleResources::Of(world).SetText("AnalyticsData", json); }
  // The events the native SDK received.
  const Events& SdkEvents() const { return sedrin->events; }

  engine::World world;
  std::shared_ptr<SedrinRecord> sedrin = InstallRecordingSedrin(world);
  std::shared_ptr<native::DesktopMonitoringLibrary> monitoring = std::make_shared<native::DesktopMonitoringLibrary>();
};

TEST_F(AnalyticsTest, WhatIsSentBeforeInitializeIsDroppedAndTheSameCallsAfterItReachEverySink) {
  Settings(R"({"AndroidKey": "key-1"})");
  auto early = std::make_shared<RecordingLogger>();
  // One set of calls, run before and after Initialize, so the difference in outcome comes from the
  // initialisation alone.
  const auto early_calls = [&] {
    Analytics::AddLogger(world, early);
    Analytics::SendEvent(world, "AppStarted");
    Analytics::SetHeaderModifier(world, "buildNumber", 42);
    Analytics::LogEvent(world, "second", {{"n", 1}});
  };
  early_calls();
  EXPECT_FALSE(Analytics::Initialized(world));

  Analytics::Initialize(world);
  // The key comes from the settings text, and false is the debug-build flag.
  EXPECT_EQ(sedrin->inits, (std::vector<std::pair<std::string, bool>>{{"key-1", false}}));
  EXPECT_TRUE(SdkEvents().empty()) << "nothing is queued for later";
  EXPECT_TRUE(sedrin->headers.empty());
  // This event reaches the SDK sink alone, which separates "was added too early" from "nothing was
  // sent".
  Analytics::SendEvent(world, "later");
  EXPECT_TRUE(early->events.empty()) << "a sink added before Initialize is not registered afterwards";
  EXPECT_EQ(Analytics::Internal(world)->Loggers().size(), 1u);

  early_calls();
  // "later" leads the SDK's list because it was sent before the second round; the early sink,
  // registered in that round, starts at "AppStarted". The integer 1 arrives as the text "1".
  EXPECT_EQ(SdkEvents(), (Events{{"later", {}, false}, {"AppStarted", {}, false}, {"second", {{"n", "1"}}, false}}));
  EXPECT_EQ(early->events, (Events{{"AppStarted", {}, false}, {"second", {{"n", "1"}}, false}}));
  EXPECT_EQ(sedrin->headers, (std::vector<std::pair<std::string, std::string>>{{"buildNumber", "42"}}));
}

TEST_F(AnalyticsTest, ValuesBecomeTextsInOrderAndNullsAreLeftOut) {
  Analytics::Initialize(world);
  auto sink = std::make_shared<RecordingLogger>();
  Analytics::AddLogger(world, sink);
  // The monostate value makes "A" vanish, key included, while 3, 1.5f and true become "3", "1.5"
  // and "True" in the order given.
  Analytics::LogEvent(world, "e", {{"A", std::monostate{}}, {"B", 3}, {"C", 1.5f}, {"D", true}});
  // An event without parameters is still delivered, with an empty list.
  Analytics::SendEvent(world, "empty");
  const Events expected{{"e", {{"B", "3"}, {"C", "1.5"}, {"D", "True"}}, false}, {"empty", {}, false}};
  EXPECT_EQ(sink->events, expected);
  EXPECT_EQ(SdkEvents(), expected);
}

TEST_F(AnalyticsTest, OneSinkPerTypeAndReaddingPutsItLast) {
  Analytics::Initialize(world);
  // Each template argument makes a distinct concrete type, so <1> and <2> may stand side by side
  // while a second <1> may not.
  auto first = std::make_shared<RecordingLoggerOf<1>>();
  auto second = std::make_shared<RecordingLoggerOf<2>>();
  Analytics::AddLogger(world, first);
  Analytics::AddLogger(world, second);
  Analytics::AddLogger(world, std::make_shared<RecordingLoggerOf<1>>());
  const auto& loggers = Analytics::Internal(world)->Loggers();
  // The SDK sink at index 0 plus first and second make three; the third AddLogger was refused, and
  // index 1 still holds the original instance.
  ASSERT_EQ(loggers.size(), 3u);
  EXPECT_EQ(loggers[1], first);

  Analytics::RemoveLogger(world, first);
  Analytics::AddLogger(world, first);
  // loggers refers to the live list, so it shows the change: SDK, first, second has become SDK,
  // second, first. Removal freed the type, or the second add would have been ignored.
  EXPECT_EQ(loggers.back(), first);
  EXPECT_EQ(loggers[1], second);
}

TEST_F(AnalyticsTest, SettingsEntriesComeFromTheRegistryOnly) {
  AnalyticsLoggerRegistry::Register(world, "Broken", [](engine::World&) -> std::shared_ptr<IAnalyticsLogger> {
    throw std::runtime_error("cannot build");
  });
  // Each entry takes another path through SetupLoggers. The disabled console entry is skipped
  // without reserving its type, the Sedrin entry is refused as a second ISedrin, the path type has
  // no factory although it is a valid C++ name, "Broken" throws, and the last entry is added. With
  // the SDK sink that leaves two.
  Settings(R"({"AvailableAnalyticsLoggers": [
      {"Logger": "ConsoleAnalyticsLogger", "Enable": false},
      {"Logger": "SedrinAnalyticsLogger", "Enable": true},
      {"Logger": "std::filesystem::path", "Enable": true},
      {"Logger": "Broken", "Enable": true},
      {"Logger": "ConsoleAnalyticsLogger", "Enable": true}]})");
  Analytics::Initialize(world);
  const auto& loggers = Analytics::Internal(world)->Loggers();
  ASSERT_EQ(loggers.size(), 2u);
  EXPECT_EQ(LoggerTypeName(*loggers[0]), "telemetry::SedrinAnalyticsLogger");
  EXPECT_EQ(LoggerTypeName(*loggers[1]), "telemetry::ConsoleAnalyticsLogger");
  // Of the entries that yield no sink, only the throwing factory reports to the monitor; the
  // others give at most a warning through AnalyticsHelper.
  ASSERT_EQ(monitoring->events.size(), 1u);
  // The recorded name is the monitor id and the event id joined by a point.
  EXPECT_EQ(monitoring->events[0].name, "Analytics.faildToInstantiate");
  EXPECT_EQ(monitoring->events[0].parameters, (native::MonitoringParameters{{"logger", "Broken"}}));
}

TEST_F(AnalyticsTest, AThrowingSinkIsReportedAndLaterSinksStillReceive) {
  Analytics::Initialize(world);
  auto failing = std::make_shared<RecordingLoggerOf<1>>();
  failing->throw_on_log = true;
  auto later = std::make_shared<RecordingLoggerOf<2>>();
  // The failing sink goes in first: delivery follows the list, so the later sink receives the
  // event only if the loop survives the exception.
  Analytics::AddLogger(world, failing);
  Analytics::AddLogger(world, later);
  Analytics::SendEvent(world, "purchase", {{"token", "secret-token"}});
  EXPECT_EQ(later->events.size(), 1u);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, "RecordingLoggerOf<1>"));
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, "purchase"));
  // Parameter values must stay out of the console, as they may carry player data; the type and the
  // event name are enough to find the failing sink.
  EXPECT_FALSE(world.GetConsole().Contains(engine::LogType::kError, "secret-token"));
}

TEST_F(AnalyticsTest, FactsAreNeutralUntilInitializedAndAFailedInitializeIsRetried) {
  // The facts are set on the double beforehand, so the neutral answers below come from the module
  // and not from an empty record.
  sedrin->ad_id = "ad-1";
  sedrin->session_count = 4;
  sedrin->first_session = true;
  sedrin->fail_next_initialize = true;
  EXPECT_EQ(Analytics::AdId(world), "");
  EXPECT_EQ(Analytics::SessionCount(world), 0);
  EXPECT_FALSE(Analytics::IsFirstSession(world));
  // The SDK's failure reaches the caller and leaves the module uninitialised. The flag fails one
  // attempt, so the second call succeeds with nothing reset in between.
  EXPECT_THROW(Analytics::Initialize(world), std::runtime_error);
  EXPECT_FALSE(Analytics::Initialized(world));
  EXPECT_EQ(Analytics::AdId(world), "");

  Analytics::Initialize(world);
  EXPECT_TRUE(Analytics::Initialized(world));
  EXPECT_EQ(Analytics::AdId(world), "ad-1");
  EXPECT_EQ(Analytics::SessionCount(world), 4);
  EXPECT_TRUE(Analytics::IsFirstSession(world));
}

TEST_F(AnalyticsTest, FirstFrameSetsThePlayerIdHeaderAndFollowsItsChanges) {
  services::PlayerProfile::SetPlayerId(world, "p-1");
  Analytics::Initialize(world);
  world.RunFrame(0.016f);
  services::PlayerProfile::SetPlayerId(world, "p-2");
  // "p-1" arrives with the frame, while "p-2" arrives without a further one, so later changes are
  // followed directly. Comparing the whole list also shows that no header was sent twice.
  EXPECT_EQ(sedrin->headers,
            (std::vector<std::pair<std::string, std::string>>{{"OrvoPlayerId", "p-1"}, {"OrvoPlayerId", "p-2"}}));
}

TEST(AnalyticsStartTest, AppUpdateAcrossStartsOverAPreferencesFile) {
  // The process id keeps test runs that go on at the same time out of each other's folder, and
  // remove_all clears what an aborted run may have left.
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("analytics_app_update-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // One start of the app with the given build; the events the native SDK received.
  auto start = [&](const std::string& build_number) {
    engine::WorldOptions options;
    options.persistent_data = folder;
    // Each call has its own world, destroyed on return, so the folder is what carries the last
    // seen build from one start to the next.
    engine::World world(options);
    auto sedrin = InstallRecordingSedrin(world);
    services::ModuleResources::Of(world).SetText("BuildInfo", BuildInfoText(build_number));
    Analytics::Initialize(world);
    world.RunFrame(0.016f);
    return sedrin->events;
  };
  // With no build stored, the first start reports an update from "". The second start finds "100"
  // equal to its own build and sends nothing; the third finds "100" against "101" and reports the
  // old one.
  EXPECT_EQ(start("100"), (Events{{"AppUpdate", {{"OldVersion", ""}}, false}}));
  EXPECT_EQ(start("100"), Events{});
  EXPECT_EQ(start("101"), (Events{{"AppUpdate", {{"OldVersion", "100"}}, false}}));
  std::filesystem::remove_all(folder);
}

TEST(AnalyticsAndroidTest, TheDeviceSdkGetsNoEmptyTexts) {
  engine::WorldOptions options;
  // No binding factory is set here, so MakeBinding takes the Android branch and events pass
  // through SedrinAndroidLogger to the installed SDK double.
  options.platform = engine::RuntimePlatform::kAndroid;
  engine::World world(options);
  auto sdk = std::make_shared<native::DesktopAnalyticsSdk>();
  native::InstallAnalyticsSdk(world, sdk);
  sdk->facts.first_install_app_version = 12;
  services::ModuleResources::Of(world).SetText("BuildInfo", BuildInfoText("7"));
  Analytics::Initialize(world);
  world.RunFrame(0.016f);
  Analytics::SendEvent(world, "e", {{"kept", "x"}, {"", "no key"}, {"empty", ""}});
  ASSERT_EQ(sdk->events.size(), 2u);
  EXPECT_EQ(sdk->events[0].event_id, "AppUpdate");
  // The first start sends OldVersion as "", as in the preferences test; on this path the empty
  // value drops the parameter but not the event.
  EXPECT_TRUE(sdk->events[0].parameters.empty());
  // An empty key and an empty value each remove their pair, so one of three parameters is left.
  EXPECT_EQ(sdk->events[1].parameters, (native::AnalyticsSdkMap{{"kept", "x"}}));
  // The SDK double holds this fact as the number 12, and the module answers it as text.
  EXPECT_EQ(Analytics::FirstInstallAppVersion(world), "12");
}

TEST_F(AnalyticsTest, LastSessionIsStoredOnPauseAndAnUnreadableTextReadsAsNone) {
  Analytics::Initialize(world);
  world.RunFrame(0.016f);
  const auto instant = std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{8};
  Analytics::SetLastSession(world, instant);
  EXPECT_EQ(Analytics::LastSession(world), instant);
  const int saves = world.GetPreferences().SaveCount();
  world.SetApplicationPause(true);
  EXPECT_GT(world.GetPreferences().SaveCount(), saves);
  // Pausing stores a new time over the one just set, and the higher save count shows that the
  // preferences were written out as well.
  EXPECT_NE(Analytics::LastSession(world), instant);

  for (const char* unreadable : {"01.06.2025 08:00:00", "0001-01-01T00:00:00Z"}) {
    world.GetPreferences().SetString(Analytics::kLastSessionTimeKey, unreadable);
    // The strict comparison tells the cases apart: the first text, read day first, would give
    // exactly instant, and the second would lie far before it. A result after instant means that
    // neither was taken as a time.
    EXPECT_GT(Analytics::LastSession(world), instant) << unreadable;
  }
}

}  // namespace
}  // namespace telemetry

namespace telemetry {
namespace {

// Without a recording binding this world gets SedrinConsoleLogger, whose per-world events can be
// subscribed to before Initialize creates the binding.
TEST(SedrinConsoleLoggerTest, TheDevelopmentBindingRaisesItsEventsAndKeepsItsFirstInstallId) {
  engine::World world;
  std::vector<std::string> lines;
  AnalyticsHelper::SetWriter(world, [&](engine::LogType, const std::string& line) { lines.push_back(line); });
  std::vector<std::string> received;
  auto& events = SedrinConsoleLogger::EventsOf(world);
  auto on_event = events.ReceivedEvent.Subscribe(
      [&](const std::string& id, const AnalyticsParameters&, bool) { received.push_back(id); });
  auto on_header = events.HeaderModifiedEvent.Subscribe(
      [&](const std::string& key, const std::string& value) { received.push_back(key + "=" + value); });
  Analytics::Initialize(world);
  Analytics::SendEvent(world, "Opened", {{"Screen", "Shop"}, {"Tab", "2"}}, true);
  Analytics::SetHeaderModifier(world, "buildNumber", 7);
  EXPECT_EQ(received, (std::vector<std::string>{"Opened", "buildNumber=7"}));
  // Searched for rather than compared with the full list, as the same writer also receives texts
  // such as "Logger ... added.".
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "[SedrinConsoleLogger] LogEvent eventId:Opened oneTime:True\nparameters: Screen: Shop\nTab: 2\n"),
            lines.end());

  const std::string fiu = Analytics::FirstInstallId(world);
  EXPECT_EQ(fiu.size(), 36u);
  // Asking again must give the same id; after ClearFiu the next request makes a different one.
  EXPECT_EQ(Analytics::FirstInstallId(world), fiu);
  SedrinConsoleLogger::ClearFiu(world);
  EXPECT_NE(Analytics::FirstInstallId(world), fiu);

  SedrinConsoleLogger::CleanupEvents(world);
  Analytics::SendEvent(world, "After");
  // Still the two entries from before: CleanupEvents detached the subscribers, so "After" is sent
  // but not received here.
  EXPECT_EQ(received.size(), 2u);
}

// A sink that sends an event of its own when handed the first event.
class ResendingLogger final : public IAnalyticsLogger {
 public:
  explicit ResendingLogger(engine::World& world) : world_(world) {}
  void LogEvent(const std::string& event_id, const AnalyticsParameters&, bool) override {
    // The nested event comes back to this sink too; the test on "Outer" is what ends the
    // recursion. "Inner" has more and longer parameters than "Outer", so storage shared between
    // the two would show in what the next sink receives.
    if (event_id == "Outer") Analytics::LogEvent(world_, "Inner", {{"B", 2}, {"Long", std::string(40, 'x')}});
  }

 private:
  engine::World& world_;
};

// The event's texts, the sinks' list and the console text are kept between events: a nested event has its own.
TEST(SedrinConsoleLoggerTest, AnEventSentWhileOneIsDeliveredKeepsEachOnesParameters) {
  engine::World world;
  engine::CultureInfo::SetCurrent(world, engine::CultureInfo::Invariant());
  std::vector<std::string> lines;
  AnalyticsHelper::SetWriter(world, [&](engine::LogType, const std::string& line) { lines.push_back(line); });
  Analytics::Initialize(world);
  // Placed between the SDK sink and the recording one, so "Inner" is sent when the first has
  // already handled "Outer" and the second has not.
  Analytics::AddLogger(world, std::make_shared<ResendingLogger>(world));
  auto later = std::make_shared<RecordingLogger>();
  Analytics::AddLogger(world, later);
  // Drops the texts from initialising and adding sinks, which lets the full list be compared
  // below.
  lines.clear();

  Analytics::LogEvent(world, "Outer", {{"A", 1}});
  Analytics::SendEvent(world, "After");
  const std::string prefix = "[SedrinConsoleLogger] LogEvent eventId:";
  const std::string x40(40, 'x');
  // The console binding sits in front of the resending sink and so prints "Outer" first. "After"
  // has no parameters, and its bare ending shows that nothing of the earlier texts is left in the
  // kept storage.
  EXPECT_EQ(lines, (std::vector<std::string>{prefix + "Outer oneTime:False\nparameters: A: 1\n",
                                             prefix + "Inner oneTime:False\nparameters: B: 2\nLong: " + x40 + "\n",
                                             prefix + "After oneTime:False\nparameters: "}));
  // For the last sink the order is reversed: "Inner" is delivered completely inside the resending
  // sink's call, and only then does the outer loop go on with "Outer", its parameter still "1".
  const Events expected{
      {"Inner", {{"B", "2"}, {"Long", x40}}, false}, {"Outer", {{"A", "1"}}, false}, {"After", {}, false}};
  EXPECT_EQ(later->events, expected);
}

}  // namespace
}  // namespace telemetry
