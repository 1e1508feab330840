/*
 * Runs the trusted clock on a scripted device, so that no test waits in real time or needs a
 * network. The fixture is the device and StartApp one run of the app on it: calling it again is a
 * restart that keeps wall clock, boot instant and preferences file but gets a fresh world and HTTP
 * client. A typical test makes the clock object, runs a frame to send the request, queues an
 * answer and runs two more frames to have it delivered and adopted. Frames runs the engine while
 * the device's clock stands still; Pass moves both together.
 */
#include "services/framework/app_date_time.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/build_date.h"
#include "core/logging/logger.h"
#include "platform/native/device_info_retriever.h"
#include "services/framework/plausible_time.h"
#include "services/framework/time_text.h"

namespace services {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using Instant = AppDateTime::Instant;

// In seconds. The retry test counts its pauses in frames of this length: 23 frames are 2.3 s.
constexpr float kFrame = 0.1f;
// Midnight after the build's date, so that the device's boot an hour before falls on that date at 23:00.
constexpr int64_t kDeviceStartMs = (core::kBuildDateUnixSeconds + 86400) * 1000;
constexpr int64_t kServerSeconds = kDeviceStartMs / 1000 + 3600;  // an hour ahead of the device

// An HTTP client whose answers the test gives; they arrive at the next Poll.
class ScriptedHttpClient final : public net::IHttpClient {
 public:
  // Nothing is answered here: the callback waits in pending_ until the test calls Answer or
  // FailNetwork and a later Poll runs it. Ids start at 1 and are not reused within a client.
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    urls.push_back(request.url);
    pending_.push_back({++last_id_, std::move(callback)});
    return last_id_;
  }
  void Cancel(uint64_t id) override {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
  }
  // Counts requests the test has not answered yet. An answered one drops out as soon as Deliver
  // queues it, before its callback has run, so a count of 1 after a failure means that a new
  // request was sent.
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override {
    // The queue is emptied before the callbacks run, so a callback that leads to another delivery
    // appends to a fresh vector instead of the one being iterated; that answer then waits for the
    // next Poll.
    auto ready = std::exchange(ready_, {});
    for (auto& [callback, response] : ready) {
      if (callback) callback(response);
    }
  }

  // Answers the oldest request; false when none waits.
  bool Answer(std::string body, int32_t status = 200) {
    net::HttpResponse response;
    response.status = status;
    response.status_line = "HTTP/1.1 " + std::to_string(status);
    response.body = std::move(body);
    return Deliver(std::move(response));
  }
  bool FailNetwork() {
    net::HttpResponse response;
    // A failure of the connection itself, unlike a 503 passed to Answer, which is a complete
    // response with a bad status. The retry test looks for the text below in the console.
    response.error = net::HttpError::kTimeout;
    response.error_text = "Timeout was reached";
    return Deliver(std::move(response));
  }

  // The address of each Send since this client was made, in order. Answering or cancelling removes
  // nothing, so its size is the number of synchronisations that reached the HTTP service.
  std::vector<std::string> urls;

 private:
  struct Pending {
    uint64_t id;
    net::HttpCallback callback;
  };
  // Moves the oldest request, with its response, to the queue that Poll empties. Answers are thus
  // matched to requests by order of sending, not by id or address.
  bool Deliver(net::HttpResponse response) {
    if (pending_.empty()) return false;
    ready_.emplace_back(std::move(pending_.front().callback), std::move(response));
    pending_.pop_front();
    return true;
  }
  std::deque<Pending> pending_;
  std::vector<std::pair<net::HttpCallback, net::HttpResponse>> ready_;
  uint64_t last_id_ = 0;
};

// One device (clock, boot instant, stored preferences) on which apps start and stop.
class AppDateTimeTest : public ::testing::Test {
 protected:
  AppDateTimeTest() {
    // The process id and the test's name keep tests that run at the same time, in one process or
    // several, off each other's file. The removal below clears what an aborted run under the same
    // name may have left.
    preferences_file_ = std::filesystem::temp_directory_path() /
                        ("app_date_time_test_" + std::to_string(::getpid()) + "_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::filesystem::remove(preferences_file_);
    // One hour of uptime: 23:00 on the build's date, with the wall clock at the following
    // midnight.
    device->boot_time_ms = kDeviceStartMs - 3600000;
  }
  ~AppDateTimeTest() override {
    // The logger is global to the process; without this, the one a test installed would go on
    // receiving the lines of later tests. The world is destroyed before the file is removed, so
    // that nothing is left that could write it again.
    core::Logger::Install(nullptr);
    world.reset();
    std::filesystem::remove(preferences_file_);
  }

  // Starts the app: a new world on the device's stored preferences.
  engine::World& StartApp() {
    // The old world ends before the new one opens the same preferences file, as two runs of an app
    // follow each other.
    world.reset();
    engine::WorldOptions options;
    options.preferences_file = preferences_file_;
    world = std::make_unique<engine::World>(options);
    native::InstallDeviceInfoRetriever(*world, device);
    http = std::make_shared<ScriptedHttpClient>();
    // Settings are read when the clock object is made, so they have to be in place before its
    // first use. StartApp stops short of Initialize, which lets a test still change a setting or
    // the boot instant.
    AppDateTimeSettings& settings = AppDateTimeSettings::Of(*world);
    settings.http_time_url = "http://time.test/";
    settings.http_client = http;
    settings.device_clock = clock;
    validation_changes.clear();
    listening = AppDateTime::OnValidationChanged(*world).Subscribe([this](bool v) { validation_changes.push_back(v); });
    return *world;
  }
  // A device on which the app never ran.
  void ForgetStoredValues() {
    world.reset();
    std::filesystem::remove(preferences_file_);
  }
  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) world->RunFrame(dt);
  }
  // Moves the device's wall clock; the boot instant moves with it, as it does on a device.
  void ChangeDeviceClock(std::chrono::milliseconds by) {
    // The boot instant is wall time minus uptime. Setting the clock 5 hours ahead therefore turns
    // a boot at 23:00 into one at 04:00 the next day, and that shift is what gives the change
    // away.
    clock->AdvanceMilliseconds(by.count());
    device->boot_time_ms += by.count();
  }
  // Time passing on the device and in the app.
  void Pass(std::chrono::milliseconds elapsed) {
    // The clock moves first, so the frame already sees the new device time. The whole span is a
    // single frame: Pass(minutes(1)) runs one frame of 60 s, not 600 of 0.1 s.
    clock->AdvanceMilliseconds(elapsed.count());
    Frames(1, static_cast<float>(elapsed.count()) / 1000.0f);
  }
  Instant DeviceNow() const { return Instant(milliseconds(clock->UtcMilliseconds())); }
  // Starts the app and lets the HTTP time service answer.
  void StartAndSynchronise() {
    // The device's clock does not move in here, so when called at kDeviceStartMs the learned
    // offset is exactly one hour. An ASSERT in a helper leaves just the helper; the calling test
    // goes on.
    StartApp();
    AppDateTime::Initialize(*world);
    Frames(1);
    ASSERT_TRUE(http->Answer(std::to_string(kServerSeconds)));
    Frames(2);
    ASSERT_TRUE(AppDateTime::Validated(*world));
  }
  std::string Stored(const char* key) { return world->GetPreferences().GetString(key); }

  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>(kDeviceStartMs);
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  std::unique_ptr<engine::World> world;
  // The client of the latest StartApp; requests and answers of earlier runs are gone with the old
  // one.
  std::shared_ptr<ScriptedHttpClient> http;
  std::vector<bool> validation_changes;
  engine::Subscription listening;

 private:
  std::filesystem::path preferences_file_;
};

TEST_F(AppDateTimeTest, FirstRunIsFrozenUntilAServerAnswersThenFollowsIt) {
  StartApp();
  // No Initialize before it: this first UtcNow makes the clock object. With no last valid time
  // stored, the device's time at this call becomes the frozen time.
  const Instant first = AppDateTime::UtcNow(*world);
  EXPECT_EQ(first, DeviceNow());
  Pass(seconds(5));
  // The device's clock is 5 s further on, yet the answer has not moved.
  EXPECT_EQ(AppDateTime::UtcNow(*world), first);
  EXPECT_FALSE(AppDateTime::Validated(*world));
  ASSERT_EQ(http->urls, (std::vector<std::string>{"http://time.test/"}));

  ASSERT_TRUE(http->Answer(std::to_string(kServerSeconds)));
  Frames(2);
  EXPECT_TRUE(AppDateTime::Validated(*world));
  EXPECT_EQ(validation_changes, (std::vector<bool>{true}));
  // The answer arrives with the device at start + 5 s and the server at start + 3600 s, which
  // makes the offset 3595 s, stored below as 00:59:55. After 30 s more, start + 35 s + 3595 s is
  // the server's time + 30 s.
  EXPECT_EQ(AppDateTime::UtcNow(*world), Instant(seconds(kServerSeconds)));
  Pass(seconds(30));
  EXPECT_EQ(AppDateTime::UtcNow(*world), Instant(seconds(kServerSeconds + 30)));
  EXPECT_EQ(Stored(AppDateTime::kServerOffsetKey), "00:59:55");
  EXPECT_EQ(Stored(DateChangedDetector::kBootKey), std::string(core::kBuildDateText) + " 23:00:00");
  EXPECT_FALSE(Stored(AppDateTime::kLatestValidTimeKey).empty());
}

TEST_F(AppDateTimeTest, HttpAnswersAreReadAsUnixSecondsAndBadOnesAreLogged) {
  // Refusals reach the logger as well as the console: a run shows them.
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(std::make_shared<core::StructuredLogger>(
      std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Warning), sink));
  const int64_t floor = core::kBuildDateUnixSeconds;
  const std::string floor_text = std::to_string(floor);
  const std::string before_build = std::string(" is before the build's date ") + core::kBuildDateText;
  const std::string past_build = std::string(" is past the build's date ") + core::kBuildDateText;
  const std::string console_prefix = "Core: error while getting remote clock: ";
  // An empty warning goes with an accepted body. Otherwise it is the whole console message, prefix
  // included, or a fragment of it.
  struct Case {
    std::string body;
    int32_t status;
    bool ready;
    std::string warning;
  };
  // Both bounds are inclusive: the build's date itself and kLatestPlausibleUnixSeconds pass, one
  // second beyond either is refused. Twenty nines exceed a 64-bit integer and fail as text, while
  // eighteen nines parse and fail as a time.
  const Case cases[] = {
      {floor_text, 200, true, ""},
      {" " + floor_text + "\n", 200, true, ""},
      {std::to_string(floor + 1), 200, true, ""},
      {std::to_string(kServerSeconds), 200, true, ""},
      {std::to_string(kLatestPlausibleUnixSeconds), 200, true, ""},
      {"tomorrow", 200, false, "Core: error while getting remote clock: failed to parse text to date tomorrow"},
      {"99999999999999999999", 200, false, "failed to parse text to date 99999999999999999999"},
      {"", 200, false, "Core: error while getting remote clock: an empty answer"},
      {" \r\n", 200, false, "an empty answer"},
      {"0", 200, false, "Core: error while getting remote clock: the time 1970-01-01 00:00:00 UTC" + before_build},
      {"-5", 200, false, console_prefix + "the time 1969-12-31 23:59:55 UTC" + before_build},
      {"-99999999999", 200, false, "the time -99999999999 (Unix seconds)" + before_build},
      {std::to_string(floor - 1), 200, false, " 23:59:59 UTC" + before_build},
      {std::to_string(kLatestPlausibleUnixSeconds + 1), 200, false, past_build + " by more than 50 years"},
      {"7258118400", 200, false, "the year 2200" + past_build + " by more than 50 years"},
      {"32503680000", 200, false, console_prefix + "the year 3000" + past_build + " by more than 50 years"},
      {"999999999999999999", 200, false, "the time 999999999999999999 (Unix seconds)" + past_build},
      {floor_text, 503, false, "Core: error while getting remote clock: HTTP/1.1 503"},
  };
  for (const Case& c : cases) {
    // Without this, the offset stored by an accepted case would be restored in the next one, and a
    // refused answer would still find the clock validated.
    ForgetStoredValues();
    sink->Clear();
    StartApp();
    AppDateTime::Initialize(*world);
    Frames(1);
    ASSERT_TRUE(http->Answer(c.body, c.status));
    Frames(2);
    HTTPClock* http_clock = AppDateTime::GetHttpClock(*world);
    EXPECT_EQ(http_clock->Ready(), c.ready) << c.body;
    EXPECT_EQ(AppDateTime::Validated(*world), c.ready) << c.body;
    const std::vector<std::string> lines = sink->Lines();
    if (c.ready) {
      // std::stoll skips leading white space and stops at the line break, so the padded body
      // yields the same number here.
      EXPECT_EQ(http_clock->ServerTime(), Instant(seconds(std::stoll(c.body)))) << c.body;
      EXPECT_TRUE(lines.empty()) << c.body;
    } else {
      EXPECT_TRUE(world->GetConsole().Contains(engine::LogType::kWarning, c.warning)) << c.body;
      // Exactly one line: the two frames, 0.2 s, end well before the shortest retry pause of 2.5 s
      // could bring a second failure.
      ASSERT_EQ(lines.size(), 1u) << c.body;
      EXPECT_NE(lines[0].find("\"level\":\"Warning\""), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("\"url\":\"http://time.test/\""), std::string::npos) << lines[0];
      // A warning given whole is the whole reason; any other a part of it.
      const std::string reason = c.warning.starts_with(console_prefix)
                                     ? "\"reason\":\"" + c.warning.substr(console_prefix.size()) + "\""
                                     : c.warning;
      EXPECT_NE(lines[0].find(reason), std::string::npos) << lines[0];
    }
  }
}

TEST_F(AppDateTimeTest, UnansweredSynchronisationIsRetriedAfterAGrowingPause) {
  StartApp();
  AppDateTime::Initialize(*world);
  Frames(1);
  ASSERT_TRUE(http->FailNetwork());
  Frames(2);
  EXPECT_TRUE(world->GetConsole().Contains(engine::LogType::kWarning, "Timeout was reached"));
  // The first pause lies in [2.5 s, 5 s].
  Frames(23);
  // 2.3 s, or 2.5 s with the two frames above that include the delivery: even the shortest pause
  // has not run out.
  EXPECT_EQ(http->PendingCount(), 0u);
  // Now 50 frames, 5.0 s, plus the two above: past the longest first pause, whatever value was
  // drawn.
  Frames(27);
  ASSERT_EQ(http->PendingCount(), 1u);

  ASSERT_TRUE(http->FailNetwork());
  Frames(2);
  // The second in [5 s, 10 s].
  Frames(48);
  // The same bracket with the pause doubled: 48 frames stay under 5 s, and the next 52 complete 10
  // s.
  EXPECT_EQ(http->PendingCount(), 0u);
  Frames(52);
  ASSERT_EQ(http->PendingCount(), 1u);

  ASSERT_TRUE(http->Answer(std::to_string(kServerSeconds)));
  Frames(2);
  EXPECT_TRUE(AppDateTime::Validated(*world));
  // 20 s, the upper end of what a third pause would be. The count stays at three, so a successful
  // answer ends the retries.
  Frames(200);
  EXPECT_EQ(http->urls.size(), 3u);
}

TEST_F(AppDateTimeTest, RestartOnTheSameBootRestoresTheOffsetAtOnce) {
  StartAndSynchronise();
  Pass(minutes(1));
  StartApp();
  // Changed after StartApp but before Initialize, which is when the stored boot instant is
  // compared. A shift of 5 s still counts as the same boot; the next test shows that 10 s either
  // way does not.
  device->boot_time_ms += 5000;  // the boot instant jitters by a few seconds between readings
  AppDateTime::Initialize(*world);
  // No frame has run and the new client has answered nothing: the offset comes from the
  // preferences alone.
  EXPECT_TRUE(AppDateTime::Validated(*world));
  EXPECT_EQ(AppDateTime::UtcNow(*world), DeviceNow() + hours(1));
}

TEST_F(AppDateTimeTest, AfterARebootOrAClockChangeTheStoredOffsetIsNotTrusted) {
  for (int64_t boot_shift_ms : {int64_t{10000}, int64_t{-10000}, int64_t{86400000}}) {
    StartAndSynchronise();
    StartApp();
    device->boot_time_ms += boot_shift_ms;
    AppDateTime::Initialize(*world);
    EXPECT_FALSE(AppDateTime::Validated(*world)) << boot_shift_ms;
    // Puts the boot instant back, so that the next round synchronises on the original boot and
    // tests its own shift alone.
    device->boot_time_ms -= boot_shift_ms;
  }
}

TEST_F(AppDateTimeTest, ClockChangedInTheBackgroundFreezesAtTheTimeSavedAtPause) {
  StartAndSynchronise();
  Pass(minutes(2));
  world->SetApplicationPause(true);
  // Read after the pause, but the device's clock has not moved since, so it equals what the pause
  // stored: start + 2 min + 1 h.
  const Instant saved_at_pause = AppDateTime::UtcNow(*world);
  EXPECT_EQ(ParseDateText(Stored(AppDateTime::kLatestValidTimeKey)), saved_at_pause);

  ChangeDeviceClock(hours(5));
  const size_t requests = http->urls.size();
  world->SetApplicationPause(false);
  EXPECT_EQ(http->urls.size(), requests);  // still validated at resume: no synchronisation
  EXPECT_FALSE(AppDateTime::Validated(*world));
  // One change each way: true from the first synchronisation, false from the boot check at resume.
  EXPECT_EQ(validation_changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(AppDateTime::UtcNow(*world), saved_at_pause);
  Pass(minutes(1));
  EXPECT_EQ(AppDateTime::UtcNow(*world), saved_at_pause);

  // The next resume finds the clock unvalidated and synchronises again.
  world->SetApplicationPause(true);
  world->SetApplicationPause(false);
  Frames(1);
  ASSERT_TRUE(http->Answer(std::to_string(kServerSeconds)));
  Frames(2);
  EXPECT_TRUE(AppDateTime::Validated(*world));
}

TEST_F(AppDateTimeTest, LastValidTimeIsSavedOnceTenMinutesHavePassed) {
  StartAndSynchronise();
  const std::string first = Stored(AppDateTime::kLatestValidTimeKey);
  // Exactly ten minutes is not enough; the threshold has to be exceeded, which the extra second
  // does.
  Pass(minutes(10));
  EXPECT_EQ(Stored(AppDateTime::kLatestValidTimeKey), first);
  Pass(seconds(1));
  EXPECT_NE(Stored(AppDateTime::kLatestValidTimeKey), first);
}

TEST_F(AppDateTimeTest, UnparsableStoredValuesFallBackSafely) {
  StartAndSynchronise();
  // The boot instant still matches here, so the unreadable offset alone keeps the clock from being
  // validated. The unreadable last valid time makes it fall back to the device's time.
  world->GetPreferences().SetString(AppDateTime::kServerOffsetKey, "an hour");
  world->GetPreferences().SetString(AppDateTime::kLatestValidTimeKey, "long ago");
  world->GetPreferences().Save();
  StartApp();
  AppDateTime::Initialize(*world);
  EXPECT_FALSE(AppDateTime::Validated(*world));
  EXPECT_EQ(AppDateTime::UtcNow(*world), DeviceNow());

  // The reverse case: the offset is readable, but without a readable boot instant it cannot be
  // tied to this boot.
  world->GetPreferences().SetString(AppDateTime::kServerOffsetKey, "01:00:00");
  world->GetPreferences().SetString(DateChangedDetector::kBootKey, "not a date");
  world->GetPreferences().Save();
  StartApp();
  AppDateTime::Initialize(*world);
  EXPECT_FALSE(AppDateTime::Validated(*world));

  // Dates the core reads but an instant cannot hold.
  world->GetPreferences().SetString(DateChangedDetector::kBootKey, "0001-01-01T00:00:00Z");
  world->GetPreferences().SetString(AppDateTime::kLatestValidTimeKey, "9999-12-31T23:59:59Z");
  world->GetPreferences().Save();
  StartApp();
  AppDateTime::Initialize(*world);
  EXPECT_FALSE(AppDateTime::Validated(*world));
  EXPECT_EQ(AppDateTime::UtcNow(*world), DeviceNow());
  EXPECT_TRUE(world->GetConsole().Contains(engine::LogType::kWarning, "0001-01-01T00:00:00Z"));
  EXPECT_TRUE(world->GetConsole().Contains(engine::LogType::kWarning, "9999-12-31T23:59:59Z"));
}

TEST_F(AppDateTimeTest, EnabledIsAlwaysTrueAndItsSetterOnlyStores) {
  StartApp();
  AppDateTime::SetIsEnabled(*world, false);
  EXPECT_TRUE(AppDateTime::IsEnabled(*world));
  // The default of -1 differs from both stored values, so a setter that stored nothing would fail
  // here.
  EXPECT_EQ(world->GetPreferences().GetInt(AppDateTime::kIsEnabledKey, -1), 0);
  AppDateTime::SetIsEnabled(*world, true);
  EXPECT_EQ(world->GetPreferences().GetInt(AppDateTime::kIsEnabledKey, -1), 1);
}

TEST_F(AppDateTimeTest, WhileTheAppQuitsTheDeviceTimeIsAnswered) {
  StartApp();
  // Quits before the clock's first use: UtcNow then answers without making an object, as the
  // search below confirms.
  world->Quit();
  EXPECT_EQ(AppDateTime::UtcNow(*world), DeviceNow());
  EXPECT_EQ(world->FindObjectOfType<AppDateTime>(), nullptr);
}

TEST_F(AppDateTimeTest, WithoutATimeServiceTheClockStaysFrozenThroughItsRetries) {
  StartApp();
  // The world's default has no network-time servers either, so each synchronisation ends without
  // an answer. It must precede Initialize, which reads the settings.
  AppDateTimeSettings::Of(*world).http_time_url.clear();
  AppDateTime::Initialize(*world);
  const Instant frozen = AppDateTime::UtcNow(*world);
  // A minute of frames: retries after 2.5-5 s, 5-10 s, 10-20 s and 20-40 s.
  for (int i = 0; i < 600; ++i) Pass(milliseconds(100));
  // Even the longest first three pauses, 5 + 10 + 20 s, fit into the minute, so at least three
  // retries have come up empty by now.
  EXPECT_TRUE(AppDateTime::Instance(*world)->WaitingClock());
  EXPECT_FALSE(AppDateTime::Validated(*world));
  EXPECT_EQ(AppDateTime::UtcNow(*world), frozen);
  EXPECT_TRUE(http->urls.empty());
}

// Uses a bare world instead of the fixture, whose StartApp would already have installed an HTTP
// address.
TEST(AppDateTimeDefaults, AWorldNamesNoTimeServerUntilOneIsInstalled) {
  engine::World world;
  const AppDateTimeSettings& settings = AppDateTimeSettings::Of(world);
  EXPECT_TRUE(settings.ntp.servers.empty());
  EXPECT_TRUE(settings.http_time_url.empty());
  EXPECT_EQ(AppDateTimeSettings::PublicDefaults().ntp.servers.size(), 10u);
}

}  // namespace
}  // namespace services
