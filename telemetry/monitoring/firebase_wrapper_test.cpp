/*
 * Drives the wrapper against a desktop crash SDK that records its calls, and compares those calls
 * by content and order. The fixture holds the readiness check, so a test can queue work first and
 * then call Ready, which answers the check from a second thread and runs one frame. That frame
 * matters: until it runs, the wrapper's calls sit in the main-thread dispatcher and the SDK has
 * seen none of them. The fatal report is the exception, as it reaches the SDK directly. The last
 * test checks the text of analytics breadcrumbs and needs no world.
 */
#include "telemetry/monitoring/firebase_wrapper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/logging/logger.h"
#include "metagame/models/player.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "platform/native/crash_reporting_sdk.h"
#include "platform/native/protected_store.h"
#include "services/region.h"
#include "services/remote_config_test_support.h"
#include "telemetry/monitoring/crashlytics_analytics_logger.h"

namespace native {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Call;
// failed comparisons then show readable calls.
void PrintTo(const DesktopCrashReportingSdk::Call& call, std::ostream* out) {
  *out << call.name << "(" << call.first << ", " << call.second << ")";
}
}  // namespace native

namespace telemetry {
namespace {

using Call = native::DesktopCrashReportingSdk::Call;
using engine::LogType;

// 2024-03-01 13:05:09 UTC, a Friday.
const std::chrono::system_clock::time_point kSessionStart{std::chrono::seconds(1709298309)};

// The structured logger's Fatal and Error lines of one test.
class LoggerCapture {
 public:
  // With a sink passed in, events go there and not to `sink_`, so Messages returns nothing.
  explicit LoggerCapture(std::shared_ptr<core::ILogSink> sink = nullptr)
      : sink_(std::make_shared<core::RecordingLogSink>()) {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink ? sink : sink_));
  }
  // The logger is process-wide; taking this one out keeps later tests from writing into its sink.
  ~LoggerCapture() { core::Logger::Install(nullptr); }
  std::vector<std::string> Messages(core::LogEventLevel level) const {
    std::vector<std::string> messages;
    for (const core::LogEvent& event : sink_->Events()) {
      // Compares the template, not the rendered text, which is why an expected line can still
      // contain "{0}".
      if (event.level == level) messages.push_back(event.message_template);
    }
    return messages;
  }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_;
};

// A world whose crash SDK holds its readiness check until the test answers it, from a thread of its own.
class FirebaseWrapperTest : public ::testing::Test {
 protected:
  FirebaseWrapperTest() {
    sdk_->SetHoldCheck(true);
    // Must come before the first wrapper call, here SetClock: that call creates the world's state,
    // which looks up the SDK once.
    native::InstallCrashReportingSdk(world_, sdk_);
    // Fixes the date and time patterns, so the expected session keys do not depend on the
    // machine's locale.
    engine::CultureInfo::SetCurrent(world_, engine::CultureInfo::Invariant());
    FirebaseWrapper::SetClock(world_, [] { return kSessionStart; });
  }
  // Answers the held check on a worker thread, then lets the frame loop hand the calls to the SDK.
  void Ready(native::DependencyStatus status = native::DependencyStatus::kAvailable) {
    sdk_->SetCheckStatus(status);
    std::thread worker([this] { sdk_->CompleteCheck(); });
    // Joining first means the worker has handed over every call before the frame runs, so one
    // frame is enough to deliver them.
    worker.join();
    world_.RunFrame(0.016f);
  }
  std::vector<Call> CallsAfterSetUp() const {
    std::vector<Call> calls = sdk_->Calls();
    const std::vector<Call> set_up{{"SetAnalyticsCollectionEnabled", "true"},
                                   {"SetCrashlyticsCollectionEnabled", "true"},
                                   {"ObtainDefaultInstance"}};
    // The set-up calls are removed only when all three stand first and in this order. Otherwise
    // they stay in the list, and a test comparing the whole of it fails.
    if (calls.size() >= 3 && std::vector<Call>(calls.begin(), calls.begin() + 3) == set_up)
      calls.erase(calls.begin(), calls.begin() + 3);
    return calls;
  }
  std::vector<std::string> Breadcrumbs() const {
    std::vector<std::string> crumbs;
    for (const Call& call : sdk_->Calls()) {
      if (call.name == "Log") crumbs.push_back(call.first);
    }
    return crumbs;
  }

  engine::World world_;
  // Room for every call of the busiest test.
  std::shared_ptr<native::DesktopCrashReportingSdk> sdk_ = std::make_shared<native::DesktopCrashReportingSdk>(4096);
};

// The start time leaves 47109 seconds after midnight UTC: 46800 make 13 hours, and the other 309
// make 5 minutes and 9 seconds.
const std::vector<Call> kSessionKeys{{"SetCustomKey", "StartSessionDate", "Friday, 01 March 2024"},
                                     {"SetCustomKey", "StartSessionTime", "13:05:09"}};

TEST_F(FirebaseWrapperTest, QueuedCallsReachTheSdkOnceInOrderBeforeTheSessionKeys) {
  FirebaseWrapper::SetCrashlyticsKeyValue(world_, "LastExecutedRoute", "metagame.a");
  FirebaseWrapper::SafeLog(world_, "paused");
  FirebaseWrapper::InitializeFirebase(world_);
  FirebaseWrapper::SetCrashlyticsKeyValue(world_, "Trophies", "12");
  EXPECT_EQ(FirebaseWrapper::Status(world_), FirebaseStatus::Initializing);
  // A frame with the check still held: the dispatcher has nothing to deliver, because the actions
  // are waiting in the wrapper's queue.
  world_.RunFrame(0.016f);
  EXPECT_TRUE(sdk_->Calls().empty());

  Ready();
  EXPECT_EQ(FirebaseWrapper::Status(world_), FirebaseStatus::Ready);
  std::vector<Call> expected{
      {"SetCustomKey", "LastExecutedRoute", "metagame.a"}, {"Log", "paused"}, {"SetCustomKey", "Trophies", "12"}};
  expected.insert(expected.end(), kSessionKeys.begin(), kSessionKeys.end());
  EXPECT_EQ(CallsAfterSetUp(), expected);

  // Ready: at once, still through the frame loop.
  FirebaseWrapper::SafeLog(world_, "resumed");
  world_.RunFrame(0.016f);
  EXPECT_EQ(CallsAfterSetUp().back(), (Call{"Log", "resumed"}));
  // One call more than before, so the session keys were not written a second time.
  EXPECT_EQ(CallsAfterSetUp().size(), expected.size() + 1);
}

TEST_F(FirebaseWrapperTest, SetPlayerSetsBothUserIdsThePlayerIdAndTheRegion) {
  // The process id in the path keeps test processes running side by side from sharing a store.
  native::FileProtectedStore store(std::filesystem::path(::testing::TempDir()) /
                                   ("firebase-player-store-" + std::to_string(getpid())));
  const metagame::Player player({world_.GetPreferences(), store}, "prod", "secret-token", "p-42");
  FirebaseWrapper::SetPlayer(world_, player);
  FirebaseWrapper::InitializeFirebase(world_);
  Ready();
  const std::vector<Call> calls = CallsAfterSetUp();
  // An assertion that stops the test, since the range of four below would otherwise run past the
  // end.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::vector<Call>(calls.begin(), calls.begin() + 4),
            (std::vector<Call>{{"SetUserId", "p-42"},
                               {"SetAnalyticsUserId", "p-42"},
                               {"SetCustomKey", "PlayerId", "p-42"},
                               {"SetCustomKey", "Region", services::Region::Id(world_)}}));
}

TEST_F(FirebaseWrapperTest, AFailedCheckGoesBackToWaitingKeepingTheQueueAndASecondStartAddsNoHook) {
  LoggerCapture logger;
  FirebaseWrapper::SetCrashlyticsKeyValue(world_, "k", "v");
  FirebaseWrapper::InitializeFirebase(world_);
  FirebaseWrapper::InitializeFirebase(world_);  // while Initializing: nothing
  EXPECT_EQ(sdk_->CheckCount(), 1u);
  // Despite its name, the helper here answers the check with a failure; the status goes back to
  // Waiting.
  Ready(native::DependencyStatus::kUnavailableMissing);
  EXPECT_EQ(FirebaseWrapper::Status(world_), FirebaseStatus::Waiting);
  EXPECT_EQ(logger.Messages(core::LogEventLevel::Error),
            std::vector<std::string>{"[FirebaseWrapper] Dependency error: {0}"});
  // The one action left is the key "k", which the failed check did not consume.
  EXPECT_EQ(FirebaseWrapper::QueuedActions(world_), 1u);
  EXPECT_TRUE(sdk_->Calls().empty());

  FirebaseWrapper::InitializeFirebase(world_);
  EXPECT_EQ(sdk_->CheckCount(), 2u);
  world_.GetConsole().LogError("once");
  Ready();
  FirebaseWrapper::InitializeFirebase(world_);  // Ready: nothing
  EXPECT_EQ(sdk_->CheckCount(), 2u);
  EXPECT_EQ(CallsAfterSetUp().front(), (Call{"SetCustomKey", "k", "v"}));
  // InitializeFirebase ran four times, yet the record gives one breadcrumb, so the console hook
  // was attached once. The text ends in a line break because the stack trace after it is empty.
  EXPECT_EQ(Breadcrumbs(), std::vector<std::string>{"Error: once\n"});
}

TEST_F(FirebaseWrapperTest, AtTheBoundTheOldestWaitingBreadcrumbsGoAndKeysStay) {
  FirebaseWrapper::SetMaxQueuedBreadcrumbs(world_, 2);
  // With a bound of 2, "c" pushes out "a", and later "d" pushes out "b". That makes two drops and
  // leaves c, k1, d, k2; the keys neither count towards the bound nor lose their place.
  for (const char* crumb : {"a", "b", "c"}) FirebaseWrapper::SafeLog(world_, crumb);
  FirebaseWrapper::SetCrashlyticsKeyValue(world_, "k1", "1");
  FirebaseWrapper::SafeLog(world_, "d");
  FirebaseWrapper::SetCrashlyticsKeyValue(world_, "k2", "2");
  EXPECT_EQ(FirebaseWrapper::DroppedBreadcrumbs(world_), 2u);
  FirebaseWrapper::InitializeFirebase(world_);
  Ready();
  std::vector<Call> expected{{"Log", "c"}, {"SetCustomKey", "k1", "1"}, {"Log", "d"}, {"SetCustomKey", "k2", "2"}};
  expected.insert(expected.end(), kSessionKeys.begin(), kSessionKeys.end());
  EXPECT_EQ(CallsAfterSetUp(), expected);
}

TEST_F(FirebaseWrapperTest, ActionsQueuedWhileTheWorkerDrainsRunOnceInCallOrder) {
  // The main thread keeps queueing while the worker drains; the count and the order must hold.
  FirebaseWrapper::InitializeFirebase(world_);
  constexpr int kKeys = 2000;
  // Not joined until the loop below has ended, so the keys can arrive before, during or after the
  // drain. Some actions may run on the worker and later ones on this thread.
  std::thread worker([this] { sdk_->CompleteCheck(); });
  for (int i = 0; i < kKeys; ++i) FirebaseWrapper::SetCrashlyticsKeyValue(world_, "k", std::to_string(i));
  worker.join();
  world_.RunFrame(0.016f);
  std::vector<std::string> values;
  for (const Call& call : CallsAfterSetUp()) {
    // Filtered by key because the session keys can land between two of these values when the queue
    // runs empty for a moment.
    if (call.first == "k") values.push_back(call.second);
  }
  // Stops the test on a wrong count, so that `values[i]` below stays in range.
  ASSERT_EQ(values.size(), static_cast<size_t>(kKeys));
  for (int i = 0; i < kKeys; ++i) ASSERT_EQ(values[i], std::to_string(i));
}

TEST_F(FirebaseWrapperTest, RecordsOfErrorAssertAndExceptionAreReportedAndOthersIgnored) {
  struct Case {
    LogType type;
    std::vector<std::string> fatal;
    std::vector<std::string> crumbs;
  };
  // clang-format off
  const std::vector<Case> cases{
      {LogType::kLog, {}, {}},
      {LogType::kWarning, {}, {}},
      {LogType::kError, {"[Crashlytics] Error: m"}, {"Error: m\nat f"}},
      {LogType::kAssert, {"[Crashlytics] Assert: m"}, {"Assert: m\nat f"}},
      {LogType::kException, {"[Crashlytics] Exception: m", "[Crashlytics] Exception tack trace: at f"},
       {"Exception: m\nat f"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A world of its own for each case keeps the breadcrumbs of one record type out of the next.
    // This SDK is not told to hold its check, so the test waits for Ready instead of answering.
    engine::World world;
    auto sdk = std::make_shared<native::DesktopCrashReportingSdk>();
    native::InstallCrashReportingSdk(world, sdk);
    LoggerCapture logger;
    FirebaseWrapper::InitializeFirebase(world);
    while (FirebaseWrapper::Status(world) != FirebaseStatus::Ready) std::this_thread::yield();
    // Written directly with a stack, so the expected texts show where the type, message and trace
    // end up.
    world.GetConsole().Write(c.type, "m", "at f");
    world.RunFrame(0.016f);
    EXPECT_EQ(logger.Messages(core::LogEventLevel::Fatal), c.fatal) << engine::LogTypeName(c.type);
    std::vector<std::string> crumbs;
    for (const Call& call : sdk->Calls()) {
      if (call.name == "Log") crumbs.push_back(call.first);
    }
    EXPECT_EQ(crumbs, c.crumbs) << engine::LogTypeName(c.type);
  }
}

// A logger output that is itself an engine error record, as a console sink on a device is.
class ConsoleEchoSink : public core::ILogSink {
 public:
  explicit ConsoleEchoSink(engine::World& world) : world_(world) {}
  // Sends each log event back to the console as an error, which raises MessageLogged again while
  // the first record is still being handled.
  void Emit(const core::LogEvent& event) override {
    ++emitted;
    world_.GetConsole().LogError(event.message_template);
  }
  int emitted = 0;

 private:
  engine::World& world_;
};

TEST_F(FirebaseWrapperTest, ARecordRaisedWhileARecordIsHandledIsNotHandledAgain) {
  auto sink = std::make_shared<ConsoleEchoSink>(world_);
  LoggerCapture logger(sink);
  FirebaseWrapper::InitializeFirebase(world_);
  world_.GetConsole().LogError("first");
  // "first" produces one Fatal line, whose echo comes back as an error record and is turned away
  // by the thread's flag. Without the flag each echo would write another line, and the recursion
  // would not end.
  EXPECT_EQ(sink->emitted, 1);
  Ready();
  EXPECT_EQ(Breadcrumbs(), std::vector<std::string>{"Error: first\n"});
}

TEST_F(FirebaseWrapperTest, RemoteEnableLogsOffSilencesAnalyticsBreadcrumbsButNotEngineErrors) {
  services::testing::ScriptedRemoteConfigService service(world_);
  world_.RunFrame(0.016f);
  service.Answer(true, R"({"FirebaseWrapper": {"EnableLogs": false}})");
  EXPECT_FALSE(FirebaseWrapper::Config(world_).EnableLogs);
  // The answer leaves this member out, so it keeps its default.
  EXPECT_TRUE(FirebaseWrapper::Config(world_).EnableQuitOnNonFatal);
  FirebaseWrapper::InitializeFirebase(world_);
  CrashlyticsAnalyticsLogger sink(world_);
  sink.LogEvent("X", {{"a", "1"}}, false);
  // The console hook queues its breadcrumb without reading EnableLogs, so this one still arrives
  // while the analytics event does not.
  world_.GetConsole().LogError("still");
  Ready();
  EXPECT_EQ(Breadcrumbs(), std::vector<std::string>{"Error: still\n"});
}

TEST_F(FirebaseWrapperTest, AnUncaughtExceptionIsRecordedReportedAndQuitsWhileTheSwitchIsOn) {
  LoggerCapture logger;
  FirebaseWrapper::InitializeFirebase(world_);
  Ready();
  FirebaseWrapper::HandleException(world_, "boom", "at g");
  EXPECT_TRUE(world_.GetApplication().IsQuitting());
  EXPECT_EQ(logger.Messages(core::LogEventLevel::Fatal),
            (std::vector<std::string>{"[Crashlytics] Exception: boom", "[Crashlytics] Exception tack trace: at g"}));
  world_.RunFrame(0.016f);
  const std::vector<Call> calls = CallsAfterSetUp();
  ASSERT_GE(calls.size(), 3u);
  // The report comes before the two breadcrumbs although they were issued first: it was recorded
  // inside HandleException, while they waited for the frame. Its last field joins the same two
  // texts with a line break.
  EXPECT_EQ(calls[calls.size() - 3], (Call{"RecordFatalException", "boom\nat g",
                                           "Exception: boom\nat g\nForcing app to be closed on non fatal."}));
  EXPECT_EQ(calls[calls.size() - 2], (Call{"Log", "Exception: boom\nat g"}));
  EXPECT_EQ(calls.back(), (Call{"Log", FirebaseWrapper::kQuitNotice}));
}

TEST_F(FirebaseWrapperTest, WithQuitOffAnUncaughtExceptionIsReportedAndTheAppGoesOn) {
  services::testing::ScriptedRemoteConfigService service(world_);
  world_.RunFrame(0.016f);
  service.Answer(true, R"({"FirebaseWrapper": {"EnableQuitOnNonFatal": false}})");
  FirebaseWrapper::InitializeFirebase(world_);
  Ready();
  FirebaseWrapper::HandleException(world_, "boom", "at g");
  world_.RunFrame(0.016f);
  EXPECT_FALSE(world_.GetApplication().IsQuitting());
  // The exception is the sole breadcrumb; with the switch off, the quit notice is not written.
  EXPECT_EQ(Breadcrumbs(), std::vector<std::string>{"Exception: boom\nat g"});
}

TEST(CrashlyticsAnalyticsLoggerTest, WritesTheEventAsABreadcrumbWithoutSecretsOrQueries) {
  // Parameters appear one to a line, in the order given, and the flag is written as "True" or
  // "False".
  EXPECT_EQ(CrashlyticsAnalyticsLogger::Breadcrumb("X", {{"a", "1"}, {"b", "2"}}, false),
            "Event: X - Timed: False\nParams:\na: 1\nb: 2\n");
  // Three outcomes in one event: the token's value is replaced whole, the URL loses everything
  // from the "?" on, and the plain value is kept.
  EXPECT_EQ(CrashlyticsAnalyticsLogger::Breadcrumb(
                "Login", {{"AccessToken", "t0k"}, {"ReplayUrl", "https://s.example/r?sig=abc"}, {"Kind", "x"}}, true),
            "Event: Login - Timed: True\nParams:\nAccessToken: [redacted]\nReplayUrl: https://s.example/r\nKind: x\n");
  // InviteLink is replaced whole, where ReplayUrl above kept its path. FriendId passes unchanged,
  // so ending in "Id" is not enough for a name to be redacted.
  EXPECT_EQ(CrashlyticsAnalyticsLogger::Breadcrumb("Friends",
                                                   {{"FacebookId", "fb-42"},
                                                    {"InviteLink", "https://play.example/invite?id=me"},
                                                    {"ProviderUserId", "g-7"},
                                                    {"FriendId", "pal"}},
                                                   false),
            "Event: Friends - Timed: False\nParams:\nFacebookId: [redacted]\nInviteLink: [redacted]\n"
            "ProviderUserId: [redacted]\nFriendId: pal\n");
}

}  // namespace
}  // namespace telemetry
