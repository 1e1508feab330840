/*
 * Keeps the device's pending notifications in step with the app's state by clearing them and
 * scheduling them again, never by editing single ones. Awake prepares the plugin and push
 * delivery, Start or StartManually performs the start-up, and from then on pause, resume and quit
 * all pass through Reschedule. Local and retention notifications meet in Schedule, which picks the
 * plugin call from the members that are filled in. The configuration is looked up afresh at each
 * step, so a changed remote section counts from the next step on.
 */
#include "services/notifications.h"

#include <exception>
#include <limits>

#include "platform/native/app_activity.h"
#include "platform/native/notifications_plugin.h"
#include "services/device_info.h"
#include "services/framework/app_date_time.h"
#include "services/framework/player_profile.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

namespace {

constexpr const char* kLogPrefix = "[Notifications] ";

std::string Text(const core::Json& object, std::string_view key) {
  return core::GetWithDefault<std::string>(object, key, "");
}

// Whole seconds from now to `fire`, truncated toward zero and held to the plugin's 32 bits.
int32_t DelaySeconds(engine::World& world, std::chrono::system_clock::time_point fire) {
  // The cast drops the fraction: 90.9 s ahead gives 90, and 1 ms ago gives 0. The clamps below
  // keep a far date from wrapping into the opposite sign when narrowed.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(fire - AppDateTime::UtcNow(world)).count();
  if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}

}  // namespace

GameNotification GameNotification::FromJson(const core::Json& object) {
  GameNotification notification;
  notification.Message = Text(object, "Message");
  notification.Title = Text(object, "Title");
  notification.AnalyticsId = Text(object, "AnalyticsId");
  notification.PictureTitle = Text(object, "PictureTitle");
  notification.PictureText = Text(object, "PictureText");
  notification.PictureUrl = Text(object, "PictureUrl");
  notification.PictureName = Text(object, "PictureName");
  notification.PictureExtension = Text(object, "PictureExtension");
  notification.BackgroundImage = Text(object, "BackgroundImage");
  notification.BackgroundIcon = Text(object, "BackgroundIcon");
  notification.NotificationIcon = Text(object, "NotificationIcon");
  notification.TitleColor = Text(object, "TitleColor");
  notification.DescriptionColor = Text(object, "DescriptionColor");
  return notification;
}

// Starts from a copy of the fallback, so an absent member keeps its value there. A list that is
// present replaces the fallback's list whole: days [1, 3] over the default eight leave two days,
// and an empty list leaves none.
NotificationsConfig NotificationsConfig::FromJson(const core::Json& object, const NotificationsConfig& fallback) {
  NotificationsConfig config = fallback;
  config.Enable = core::GetWithDefault<bool>(object, "Enable", config.Enable);
  config.PushEnable = core::GetWithDefault<bool>(object, "PushEnable", config.PushEnable);
  config.LocalEnable = core::GetWithDefault<bool>(object, "LocalEnable", config.LocalEnable);
  config.RetentionEnable = core::GetWithDefault<bool>(object, "RetentionEnable", config.RetentionEnable);
  config.MinSdkVersion = core::GetWithDefault<int32_t>(object, "MinSdkVersion", config.MinSdkVersion);
  if (core::Get<std::optional<core::Json>>(object, "RetentionNotifications")) {
    config.RetentionNotifications.clear();
    for (const core::Json& element : core::GetList<core::Json>(object, "RetentionNotifications")) {
      config.RetentionNotifications.push_back(GameNotification::FromJson(element));
    }
  }
  if (core::Get<std::optional<core::Json>>(object, "RetentionDays")) {
    config.RetentionDays.clear();
    for (const int64_t day : core::GetList<int64_t>(object, "RetentionDays")) {
      // One bad day rejects the whole object instead of being skipped. The upper bound also keeps
      // later arithmetic in range: 3650 days are 315,360,000 seconds, well inside 32 bits.
      if (day < 0 || day > 3650) throw core::JsonError("RetentionDays holds a day outside 0 to 3650");
      config.RetentionDays.push_back(static_cast<int32_t>(day));
    }
  }
  return config;
}

NotificationsConfig NotificationsConfig::FromJson(const core::Json& object) {
  return FromJson(object, NotificationsConfig{});
}

NotificationsData NotificationsData::FromJson(const core::Json& object) {
  NotificationsData data;
  // Without a "Config" member the defaults of NotificationsConfig stay in force.
  if (const auto config = core::Get<std::optional<core::Json>>(object, "Config")) {
    data.Config = NotificationsConfig::FromJson(*config);
  }
  data.ProjectId = Text(object, "ProjectId");
  data.GoogleCloudManagerAppId = Text(object, "GoogleCloudManagerAppId");
  data.disableAutomaticStartup = core::GetWithDefault<bool>(object, "disableAutomaticStartup", false);
  return data;
}

NotificationsConfig Notifications::Config(engine::World& world) {
  const NotificationsData* data = ModuleSettings<NotificationsData>::Data(world);
  // The asset's configuration serves as the fallback; a world without the asset falls back to the
  // built-in defaults.
  return RemoteConfig::Get<NotificationsConfig>(world, kRemoteConfigKey, data ? data->Config : NotificationsConfig{});
}

bool Notifications::IsEnabled(engine::World& world) {
  const NotificationsConfig config = Config(world);
  if (!config.Enable) return false;
  // The minimum is compared on Android only and is inclusive; elsewhere Enable alone decides.
  if (world.GetApplication().Platform() == engine::RuntimePlatform::kAndroid) {
    return DeviceInfo::SystemSdkInt(world) >= config.MinSdkVersion;
  }
  return true;
}

void Notifications::RegisterLocalScheduler(engine::World& world, std::shared_ptr<const Scheduler> scheduler) {
  if (!scheduler || !IsEnabled(world)) return;
  Notifications* module = Instance(world);
  if (!module) return;
  // Sameness is that of the shared pointer, since std::function objects cannot be compared with
  // each other. Two pointers wrapping equal lambdas are both kept, and both run.
  for (const auto& held : module->schedulers_) {
    if (held == scheduler) return;
  }
  module->schedulers_.push_back(std::move(scheduler));
}

void Notifications::ClearRegisterLocalSchedulers(engine::World& world) {
  if (!IsEnabled(world)) return;
  if (Notifications* module = Instance(world)) module->schedulers_.clear();
}

// An empty function is accepted and puts the configured RetentionNotifications back in use. New
// messages show up at the next scheduling, not at once.
void Notifications::RegisterCustomRetentationMessages(engine::World& world, RetentionMessages messages) {
  if (!IsEnabled(world)) return;
  if (Notifications* module = Instance(world)) module->custom_retention_messages_ = std::move(messages);
}

// May be called again after start-up: it clears everything and schedules the retention series
// only, so local notifications return with the next pause or quit.
void Notifications::StartManually(engine::World& world) {
  if (!IsEnabled(world)) return;
  if (Notifications* module = Instance(world)) module->StartUp();
}

void Notifications::Awake() {
  AutoCreateManager<Notifications>::Awake();
  engine::World& world = GetWorld();
  player_id_changed_ = PlayerProfile::PlayerIdChanged(world).Subscribe([this] { UpdatePlayerId(); });
  if (!IsEnabled(world)) {
    // The object goes at the end of the frame; its Start must not run the start-up before.
    disabled_ = true;
    world.Destroy(&GetGameObject());
    return;
  }
  telemetry::Analytics::Initialize(world);
  if (!RemoteConfig::Initialized(world)) RemoteConfig::Initialize(world);
  const NotificationsData* data = ModuleSettings<NotificationsData>::Data(world);
  if (native::INotificationsPlugin* plugin = native::NotificationsPluginOf(world)) {
    // Init has to come before UpdatePlayerId below, which may call EnablePush on the same plugin.
    plugin->Init(native::AppActivityOf(world), data ? data->ProjectId : "", data ? data->GoogleCloudManagerAppId : "",
                 false);
  }
  UpdatePlayerId();
}

void Notifications::Start() {
  if (disabled_) return;
  const NotificationsData* data = ModuleSettings<NotificationsData>::Data(GetWorld());
  // A missing settings asset counts as automatic start-up.
  if (!data || !data->disableAutomaticStartup) StartUp();
}

void Notifications::StartUp() {
  did_startup_ = true;
  // Removes what is still pending, so the new retention series does not come on top of an older
  // one.
  Cancel();
  ScheduleRetentionNotifications();
}

// Runs from Awake and again on each change of the player id. An empty id is not passed on; push
// then waits for the change that brings a real one.
void Notifications::UpdatePlayerId() {
  engine::World& world = GetWorld();
  if (!Config(world).PushEnable) return;
  const std::string player_id = PlayerProfile::PlayerId(world);
  native::INotificationsPlugin* plugin = native::NotificationsPluginOf(world);
  if (!player_id.empty() && plugin) plugin->EnablePush(player_id);
}

void Notifications::OnApplicationPause(bool paused) { Reschedule(paused); }

void Notifications::OnApplicationQuit() {
  AutoCreateManager<Notifications>::OnApplicationQuit();
  Reschedule(true);
}

// Before start-up this leaves the plugin untouched, so pausing a game that has yet to call
// StartManually neither clears nor schedules. Cancelling first keeps repeated cycles, or a pause
// followed by a quit, from piling up duplicates.
void Notifications::Reschedule(bool going_away) {
  if (!did_startup_ || disabled_) return;
  Cancel();
  if (going_away) ScheduleLocalNotifications();
  ScheduleRetentionNotifications();
}

void Notifications::ScheduleLocalNotifications() {
  engine::World& world = GetWorld();
  // A copy: a scheduler may register or clear schedulers.
  const auto schedulers = schedulers_;
  for (const auto& scheduler : schedulers) {
    std::vector<GameNotification> notifications;
    try {
      // An empty std::function throws std::bad_function_call here, which is caught and logged like
      // any other scheduler failure.
      notifications = (*scheduler)();
    } catch (const std::exception& error) {
      world.GetConsole().LogError(std::string(kLogPrefix) + "Scheduler failed: " + error.what());
      continue;
    }
    for (const GameNotification& notification : notifications) {
      // Strictly later than now. A record whose FireUtcDate was never set holds the clock's epoch
      // and is therefore dropped.
      if (notification.FireUtcDate > AppDateTime::UtcNow(world)) Schedule(notification);
    }
  }
}

void Notifications::ScheduleRetentionNotifications() {
  engine::World& world = GetWorld();
  const NotificationsConfig config = Config(world);
  if (!config.RetentionEnable) return;
  std::vector<GameNotification> pool;
  if (custom_retention_messages_) {
    try {
      pool = custom_retention_messages_();
    } catch (const std::exception& error) {
      world.GetConsole().LogError(std::string(kLogPrefix) + "Retention messages failed: " + error.what());
      // A failing custom source ends the retention pass; the configured pool does not step in for
      // it.
      return;
    }
  } else {
    pool = config.RetentionNotifications;
  }
  // Must come before the distribution: with an empty pool, size() - 1 would wrap to the largest
  // size_t and the pick would index outside the vector.
  if (pool.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  for (const int32_t day : config.RetentionDays) {
    // A copy, because the tag and date are overwritten per day while the pool entry may be drawn
    // again. Draws are independent, so several days can carry the same message.
    GameNotification notification = pool[pick(random_)];
    notification.AnalyticsId = std::string(kRetentionTag) + std::to_string(day);
    // Counts full 24-hour steps from this moment, not calendar days: day 3 is 72 hours, or 259,200
    // seconds. Day 0 is due at once, and no future check applies on this path.
    notification.FireUtcDate = AppDateTime::UtcNow(world) + std::chrono::hours(24) * day;
    Schedule(notification);
  }
}

std::string Notifications::AndroidCustomNotificationJson(const GameNotification& notification, int32_t delay_s) {
  core::Json record = core::Json::object();
  // The prefix is added even to an empty name, so an unset image is sent as "notification_". The
  // members are written out in the order assigned here, which the test compares as text.
  record["backgroundImage"] = kPicturePrefix + notification.BackgroundImage;
  record["backgroundIcon"] = kPicturePrefix + notification.BackgroundIcon;
  record["notificationIcon"] = kPicturePrefix + notification.NotificationIcon;
  record["title"] = notification.Title;
  record["titleColor"] = notification.TitleColor;
  record["description"] = notification.Message;
  record["descriptionColor"] = notification.DescriptionColor;
  record["tag"] = notification.AnalyticsId;
  record["delayInSeconds"] = delay_s;
  // Compact output with non-ASCII text left as it is. The replace handler swaps invalid UTF-8 for
  // the replacement character, where the default handler would throw out of the scheduling loop.
  return record.dump(-1, ' ', false, core::Json::error_handler_t::replace);
}

void Notifications::Schedule(const GameNotification& n) {
  engine::World& world = GetWorld();
  native::INotificationsPlugin* plugin = native::NotificationsPluginOf(world);
  // LocalEnable gates retention reminders as well as the schedulers' notifications, as both end
  // here.
  if (!plugin || !Config(world).LocalEnable) return;
  const int32_t delay = DelaySeconds(world, n.FireUtcDate);
  // The first match wins: a picture URL beats a picture name, and either beats styling, so colours
  // set beside a picture are not sent. BackgroundIcon or NotificationIcon alone does not select
  // the styled form.
  if (!n.PictureUrl.empty()) {
    plugin->DisplayLaterWithUrlPicture(n.AnalyticsId, n.Title, n.Message, delay, n.PictureUrl, n.PictureTitle,
                                       n.PictureText);
  } else if (!n.PictureName.empty()) {
    plugin->DisplayLaterWithLocalPicture(n.AnalyticsId, n.Title, n.Message, delay, kPicturePrefix + n.PictureName,
                                         n.PictureTitle, n.PictureText);
  } else if (!n.BackgroundImage.empty() || !n.TitleColor.empty() || !n.DescriptionColor.empty()) {
    plugin->DisplayLaterWithCustomNotification(AndroidCustomNotificationJson(n, delay));
  } else {
    plugin->DisplayLater(n.AnalyticsId, n.Title, n.Message, delay);
  }
}

// Not tied to LocalEnable, so notifications scheduled earlier are still cleared after local
// delivery is switched off.
void Notifications::Cancel() {
  if (native::INotificationsPlugin* plugin = native::NotificationsPluginOf(GetWorld())) plugin->Clear();
}

}  // namespace services
