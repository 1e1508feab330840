/*
 * Runs the notifications module in a desktop world whose plugin records each call, then compares
 * the recorded calls with what every life-cycle step should produce. The fixture installs the
 * clock, plugin, device and player id before any module exists; a test then sets the asset,
 * registers schedulers, creates the module and moves it through pause, resume or quit. Take
 * returns only the calls made since it was last used, so each step is checked by itself. A derived
 * fixture repeats the setup on Android for the API level check.
 */
#include "services/notifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "platform/native/notifications_plugin.h"
#include "services/framework/app_date_time.h"
#include "services/framework/module_resources.h"
#include "services/framework/player_profile.h"

namespace services {
namespace {

using Call = native::DesktopNotificationsPlugin::Call;
using std::chrono::milliseconds;

// A fixed present, shared by the device clock and Note, which makes every expected delay an exact
// number.
constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int32_t kDayS = 24 * 3600;

// A negative `ahead` gives a notification that is already past. The title is built from
// AnalyticsId because `tag` has been moved from by then.
GameNotification Note(std::string tag, milliseconds ahead) {
  GameNotification notification;
  notification.AnalyticsId = std::move(tag);
  notification.Title = "title " + notification.AnalyticsId;
  notification.Message = "message";
  notification.FireUtcDate = std::chrono::system_clock::time_point(milliseconds(kNowMs) + ahead);
  return notification;
}

class NotificationsTest : public ::testing::Test {
 protected:
  // The platform is a parameter because the world takes it at construction; the Android fixture
  // passes its own.
  explicit NotificationsTest(engine::RuntimePlatform platform = engine::RuntimePlatform::kDesktop)
      : world(Options(platform)) {
    AppDateTimeSettings::Of(world).device_clock = clock;
    native::InstallNotificationsPlugin(world, plugin);
    native::InstallDeviceInfoRetriever(world, device);
    // Set before the module is created, so its Awake already finds an id and enables push for
    // "p-1".
    PlayerProfile::SetPlayerId(world, "p-1");
  }
  static engine::WorldOptions Options(engine::RuntimePlatform platform) {
    engine::WorldOptions options;
    options.platform = platform;
    return options;
  }
  // Call this before registering or creating anything, since both consult the settings to see
  // whether the module is enabled.
  void Asset(const std::string& json) { ModuleResources::Of(world).SetText(NotificationsData::kTypeName, json); }
  // Creates the module and runs its first frame.
  void Create() {
    // Initialize brings the module up, which yields Init and EnablePush; the frame then runs
    // Start, which yields the first Clear and the retention series.
    Notifications::Initialize(world);
    world.RunFrame(0.0f);
  }
  // The calls since the last Take.
  std::vector<Call> Take() {
    // The plugin's list is never trimmed; `taken` marks how far earlier calls have read.
    std::vector<Call> calls(plugin->calls.begin() + static_cast<long>(taken), plugin->calls.end());
    taken = plugin->calls.size();
    return calls;
  }
  static std::vector<std::string> Operations(const std::vector<Call>& calls) {
    std::vector<std::string> operations;
    for (const Call& call : calls) operations.push_back(call.operation);
    return operations;
  }
  // The tags of the calls, which are all DisplayLater.
  static std::vector<std::string> Tags(const std::vector<Call>& calls) {
    std::vector<std::string> tags;
    // Clear carries no arguments, so its operation name stands in for a tag and its place in the
    // sequence can be checked too.
    for (const Call& call : calls) tags.push_back(call.arguments.empty() ? call.operation : call.arguments[0]);
    return tags;
  }

  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>(kNowMs);
  engine::World world;
  std::shared_ptr<native::DesktopNotificationsPlugin> plugin = std::make_shared<native::DesktopNotificationsPlugin>();
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  size_t taken = 0;
};

const std::vector<std::string> kRetentionTags{"retention1", "retention2", "retention3", "retention4",
                                              "retention5", "retention6", "retention7", "retention8"};

TEST_F(NotificationsTest, PauseAndResumeCyclesRescheduleThroughThePlugin) {
  Asset(R"({"ProjectId": "proj", "GoogleCloudManagerAppId": "cloud"})");
  auto scheduler = std::make_shared<const Notifications::Scheduler>([] {
    // Three cases in one batch: PAST is 1 ms old and must be dropped, SOON has a fraction of a
    // second to truncate, and the picture must take another plugin call.
    GameNotification picture = Note("BAG", milliseconds(60'000));
    picture.PictureName = "bag";
    return std::vector<GameNotification>{Note("PAST", milliseconds(-1)), Note("SOON", milliseconds(90'900)), picture};
  });
  Notifications::ClearRegisterLocalSchedulers(world);
  Notifications::RegisterLocalScheduler(world, scheduler);
  // The same pointer again, which must be ignored; if it were kept, the pause below would give 13
  // calls instead of 11.
  Notifications::RegisterLocalScheduler(world, scheduler);
  Notifications::RegisterCustomRetentationMessages(world, [] {
    // The tags "a" and "b" and the zero offsets are overwritten for each retention day; only title
    // and message survive.
    return std::vector<GameNotification>{Note("a", milliseconds(0)), Note("b", milliseconds(0))};
  });
  Create();

  std::vector<Call> calls = Take();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], (Call{"Init", {"proj", "cloud", "false"}}));
  EXPECT_EQ(calls[1], (Call{"EnablePush", {"p-1"}}));
  // Start-up schedules no local notifications, so SOON and BAG are absent until the pause.
  EXPECT_EQ(Tags({calls.begin() + 2, calls.end()}),
            (std::vector<std::string>{"Clear", "retention1", "retention2", "retention3", "retention4", "retention5",
                                      "retention6", "retention7", "retention8"}));

  world.SetApplicationPause(true);
  calls = Take();
  // One Clear, two local notifications and eight retention reminders.
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls[0].operation, "Clear");
  EXPECT_EQ(calls[1], (Call{"DisplayLater", {"SOON", "title SOON", "message", "90"}}));
  EXPECT_EQ(calls[2],
            (Call{"DisplayLaterWithLocalPicture", {"BAG", "title BAG", "message", "60", "notification_bag", "", ""}}));
  for (size_t day = 1; day <= 8; ++day) {
    // Index 0 is Clear and 1 and 2 are the local ones, so day 1 sits at 3 and day 8 at 10.
    const Call& retention = calls[2 + day];
    EXPECT_EQ(retention.arguments[0], kRetentionTags[day - 1]);
    // The pick is random, so either title of the pool is right.
    EXPECT_TRUE(retention.arguments[1] == "title a" || retention.arguments[1] == "title b") << retention.arguments[1];
    EXPECT_EQ(retention.arguments[3], std::to_string(kDayS * static_cast<int32_t>(day)));
  }

  world.SetApplicationPause(false);
  calls = Take();
  // Coming back gives Clear and the eight reminders, without the local notifications.
  EXPECT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[0].operation, "Clear");
  EXPECT_EQ(Tags({calls.begin() + 1, calls.end()}), kRetentionTags);

  world.Quit();
  calls = Take();
  // Quitting schedules the same set as a pause, after clearing the previous one.
  EXPECT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls[1].arguments[0], "SOON");
}

TEST_F(NotificationsTest, FailingSchedulerLeavesTheOthersAndTheRetentionSeries) {
  Asset(R"({"Config": {"RetentionNotifications": [{"Title": "come back", "Message": "m"}], "RetentionDays": [1, 3]}})");
  // The throwing scheduler is registered first, so LEAGUE_ENDED can appear only if the loop
  // carries on after the failure.
  Notifications::RegisterLocalScheduler(
      world, std::make_shared<const Notifications::Scheduler>(
                 []() -> std::vector<GameNotification> { throw std::runtime_error("cache not loaded"); }));
  Notifications::RegisterLocalScheduler(
      world, std::make_shared<const Notifications::Scheduler>(
                 [] { return std::vector<GameNotification>{Note("LEAGUE_ENDED", milliseconds(5'000))}; }));
  Create();
  Take();
  world.SetApplicationPause(true);
  // The asset's [1, 3] replaces the default eight days, hence two reminders.
  EXPECT_EQ(Tags(Take()), (std::vector<std::string>{"Clear", "LEAGUE_ENDED", "retention1", "retention3"}));
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kError, "[Notifications] Scheduler failed: cache not loaded"));
}

TEST_F(NotificationsTest, ScheduledFormFollowsThePictureAndStyleMembers) {
  Create();
  GameNotification url = Note("URL", milliseconds(10'000));
  url.PictureUrl = "https://cdn.example/p.png";
  // Both picture members are set to show that the URL takes precedence and the name goes unused.
  url.PictureName = "ignored";
  url.PictureTitle = "pt";
  GameNotification styled = Note("STYLED", milliseconds(10'000));
  // A title colour alone is enough to choose the styled form.
  styled.TitleColor = "#ff0000";
  Notifications::RegisterLocalScheduler(world, std::make_shared<const Notifications::Scheduler>([=] {
                                          return std::vector<GameNotification>{url, styled};
                                        }));
  Take();
  world.SetApplicationPause(true);
  const std::vector<Call> calls = Take();
  ASSERT_EQ(calls.size(), 3u);  // no retention pool
  EXPECT_EQ(calls[1], (Call{"DisplayLaterWithUrlPicture",
                            {"URL", "title URL", "message", "10", "https://cdn.example/p.png", "pt", ""}}));
  EXPECT_EQ(calls[2], (Call{"DisplayLaterWithCustomNotification",
                            {R"({"backgroundImage":"notification_","backgroundIcon":"notification_",)"
                             R"("notificationIcon":"notification_","title":"title STYLED","titleColor":"#ff0000",)"
                             R"("description":"message","descriptionColor":"","tag":"STYLED","delayInSeconds":10})"}}));
}

TEST_F(NotificationsTest, NothingHappensBeforeStartUp) {
  Asset(R"({"disableAutomaticStartup": true, "Config": {"RetentionNotifications": [{"Title": "t"}]}})");
  Create();
  // No Clear either: without start-up the module leaves pending notifications alone.
  EXPECT_EQ(Operations(Take()), (std::vector<std::string>{"Init", "EnablePush"}));
  world.SetApplicationPause(true);
  world.SetApplicationPause(false);
  // A whole pause and resume cycle passes without a single plugin call.
  EXPECT_TRUE(Take().empty());
  Notifications::StartManually(world);
  EXPECT_EQ(Tags(Take()), (std::vector<std::string>{"Clear", "retention1", "retention2", "retention3", "retention4",
                                                    "retention5", "retention6", "retention7", "retention8"}));
  PlayerProfile::SetPlayerId(world, "p-2");
  // The new id reaches the plugin through the change event, with no frame in between.
  EXPECT_EQ(Take(), (std::vector<Call>{{"EnablePush", {"p-2"}}}));
}

TEST_F(NotificationsTest, SwitchedOffLocalDeliveryOnlyCancels) {
  Asset(R"({"Config": {"LocalEnable": false, "PushEnable": false, "RetentionNotifications": [{"Title": "t"}]}})");
  Create();
  world.SetApplicationPause(true);
  // One Clear comes from start-up and one from the pause. EnablePush is missing because PushEnable
  // is off, while Init does not depend on either switch.
  EXPECT_EQ(Operations(Take()), (std::vector<std::string>{"Init", "Clear", "Clear"}));
}

TEST_F(NotificationsTest, DisabledModuleRemovesItselfAndIgnoresRegistrations) {
  Asset(R"({"Config": {"Enable": false}})");
  // The wrapped function is empty, which does no harm here: the registration is turned away before
  // anything could call it.
  Notifications::RegisterLocalScheduler(world, std::make_shared<const Notifications::Scheduler>());
  Create();
  world.RunFrame(0.0f);
  EXPECT_EQ(world.FindObjectOfType<Notifications>(), nullptr);
  world.SetApplicationPause(true);
  // Not even Init was called, since Awake returns before it reaches the plugin.
  EXPECT_TRUE(plugin->calls.empty());
}

class AndroidNotificationsTest : public NotificationsTest {
 protected:
  AndroidNotificationsTest() : NotificationsTest(engine::RuntimePlatform::kAndroid) {}
};

TEST_F(AndroidNotificationsTest, ApiLevelBelowTheMinimumDisablesTheModule) {
  Asset(R"({"Config": {"MinSdkVersion": 26}})");
  device->sdk_int = 25;
  EXPECT_FALSE(Notifications::IsEnabled(world));
  device->sdk_int = 26;  // read once per world: still 25
  EXPECT_FALSE(Notifications::IsEnabled(world));
  // A second world reads the level afresh and gets 26, which equals the minimum and so passes.
  // Device and asset are installed again because both belong to a world.
  engine::World newer(Options(engine::RuntimePlatform::kAndroid));
  native::InstallDeviceInfoRetriever(newer, device);
  ModuleResources::Of(newer).SetText(NotificationsData::kTypeName, R"({"Config": {"MinSdkVersion": 26}})");
  EXPECT_TRUE(Notifications::IsEnabled(newer));
}

}  // namespace
}  // namespace services
