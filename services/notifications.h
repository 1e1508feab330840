#pragma once

// Notifications is the maker's notifications module: a manager that owns the
// device's scheduled local notifications. Games register scheduler functions
// that produce GameNotification records. Once started (its first frame,
// unless the settings asset disables that, or StartManually), going to the
// background and the app's end cancel every pending notification and
// schedule the schedulers' notifications whose fire date is in the future,
// then a retention reminder for each of the configured days; coming back
// cancels them and schedules the retention reminders only. Push delivery is
// enabled for the current player id. The configuration in force is the
// remote-config section "OrvoNotifications" over the settings asset's.
//
// Each scheduler runs on its own: one that throws is logged
// ("[Notifications] Scheduler failed: <what>") and the others, and the
// retention reminders, are still scheduled. Every call to the native library
// goes through the world's notifications plugin; without one nothing is
// scheduled or cancelled. Per world; frame-loop only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "platform/engine/event.h"
#include "services/framework/module_data.h"
#include "services/framework/singleton.h"

namespace services {

struct GameNotification {
  std::string Message;
  std::string Title;
  std::string AnalyticsId;
  std::string PictureTitle;
  std::string PictureText;
  std::string PictureUrl;
  std::string PictureName;
  std::string PictureExtension;
  std::string BackgroundImage;
  std::string BackgroundIcon;
  std::string NotificationIcon;
  std::string TitleColor;
  std::string DescriptionColor;
  std::chrono::system_clock::time_point FireUtcDate;

  // The text members by name (missing ones empty); the fire date is not read.
  static GameNotification FromJson(const core::Json& object);
};

struct NotificationsConfig {
  bool Enable = true;
  bool PushEnable = true;
  bool LocalEnable = true;
  bool RetentionEnable = true;
  std::vector<GameNotification> RetentionNotifications;
  std::vector<int32_t> RetentionDays{1, 2, 3, 4, 5, 6, 7, 8};
  int32_t MinSdkVersion = 0;

  // The members present in `object` over `fallback`.
  static NotificationsConfig FromJson(const core::Json& object, const NotificationsConfig& fallback);
  static NotificationsConfig FromJson(const core::Json& object);
};

// The module's settings asset.
struct NotificationsData : ModuleData {
  static constexpr const char* kTypeName = "NotificationsData";
  NotificationsConfig Config;
  std::string ProjectId;
  std::string GoogleCloudManagerAppId;
  bool disableAutomaticStartup = false;
  std::any ConfigObject() const override { return Config; }
  static NotificationsData FromJson(const core::Json& object);
};

class Notifications final : public AutoCreateManager<Notifications> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Modules.Notifications";
  static constexpr const char* kRemoteConfigKey = "OrvoNotifications";
  static constexpr const char* kPicturePrefix = "notification_";
  static constexpr const char* kRetentionTag = "retention";

  using Scheduler = std::function<std::vector<GameNotification>()>;
  using RetentionMessages = std::function<std::vector<GameNotification>()>;

  // Config.Enable and, on Android, the API level at least Config.MinSdkVersion.
  static bool IsEnabled(engine::World& world);
  // When enabled: adds the scheduler unless that same object is registered.
  static void RegisterLocalScheduler(engine::World& world, std::shared_ptr<const Scheduler> scheduler);
  static void ClearRegisterLocalSchedulers(engine::World& world);
  // When enabled: replaces the pool of retention messages.
  static void RegisterCustomRetentationMessages(engine::World& world, RetentionMessages messages);
  // When enabled: starts, cancels everything and schedules the retention reminders.
  static void StartManually(engine::World& world);
  static void AskForPermission(engine::World& /*world*/) {}
  static void Initialize(engine::World& world) { Instance(world); }
  // The remote section "OrvoNotifications" when present, else the settings asset's (else defaults).
  static NotificationsConfig Config(engine::World& world);

  // The styled record of `notification`, firing `delay_s` from now.
  static std::string AndroidCustomNotificationJson(const GameNotification& notification, int32_t delay_s);

  bool DidStartup() const { return did_startup_; }
  size_t SchedulerCount() const { return schedulers_.size(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void StartUp();
  void UpdatePlayerId();
  // Cancel, then the local notifications when going away, then the retention reminders.
  void Reschedule(bool going_away);
  void ScheduleLocalNotifications();
  void ScheduleRetentionNotifications();
  void Schedule(const GameNotification& notification);
  void Cancel();

  // Frame-loop state.
  std::vector<std::shared_ptr<const Scheduler>> schedulers_;
  RetentionMessages custom_retention_messages_;
  bool did_startup_ = false;
  // Switched off at creation: the object is on its way out.
  bool disabled_ = false;
  engine::Subscription player_id_changed_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace services
