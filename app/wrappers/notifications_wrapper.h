#pragma once

// NotificationsWrapper decides which local notifications the game leaves
// behind while the player is away: onboarding reminders, bag timers, shop
// refresh and expiring offers, the end of the league week, tournament
// deadlines, quest resets and season changes. It reads the caches afresh at
// every build and keeps nothing itself; its one lasting effect is the quests
// cache's scheduled-almost-completed flag. Initialize replaces the
// notifications module's schedulers with its own.
//
// Texts are localization keys resolved at build time. "now" is the device's
// UTC time; bag times are the server seconds left by the injected server
// clock; season ends are compared with now as UTC instants. Notifications
// whose fire date is not in the future are built and left to the module to
// drop. On Android 5.1 (API 22) and older, titles and messages lose their
// emoji. Frame-loop only.

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/clock.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "services/notifications.h"

namespace assets {
class BagAssetsFactory;
}
namespace engine {
class World;
}

namespace services {

class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void AskForPermission() = 0;
  virtual void Initialize() = 0;
  virtual void Debug() = 0;
};

class NotificationsWrapper final : public INotifications {
 public:
  static constexpr int64_t QuestsRemainingTimeToTriggerNotification = 3600;
  static constexpr int64_t kNextSeasonStartNotificationDelay = 1800;
  static constexpr const char* TagQuestsResetNotification = "QUESTS_RESET_NOTIFICATION";
  static constexpr const char* TagQuestsUncompletedAndAlmostResetting = "QUESTS_UNCOMPLETED_ALMOST_RESETTING";
  static constexpr const char* TagQuestsAlmostCompleted = "QUESTS_RESET_ALMOST_COMPLETED";
  static constexpr const char* TagSeasonStarted = "SEASON_STARTED";
  static constexpr const char* TagSeasonEnded = "SEASON_ENDED";
  // The last API level whose notification texts cannot show emoji.
  static constexpr int32_t kLastSdkWithoutEmoji = 22;

  // What the wrapper reads; none may be null.
  struct Sources {
    std::shared_ptr<metagame::IBagCacheReadonly> bag_cache;
    std::shared_ptr<metagame::IPlayerCacheReadonly> player_cache;
    std::shared_ptr<metagame::IShopCacheReadonly> shop_cache;
    std::shared_ptr<metagame::ILeagueCacheReadonly> league_cache;
    std::shared_ptr<metagame::ITutorialCacheReadonly> tutorial_cache;
    std::shared_ptr<metagame::ITournamentCacheReadonly> events_cache;
    std::shared_ptr<metagame::ISeasonCacheReadonly> season_cache;
    std::shared_ptr<metagame::IQuestsCacheReadonly> quests_cache;
    std::shared_ptr<const metagame::IToursConfig> tours_config;
    std::shared_ptr<const assets::BagAssetsFactory> bag_assets_factory;
    // Server time.
    std::shared_ptr<const core::IClock> clock;
    std::shared_ptr<const core::IDeviceClock> device_clock;
    std::shared_ptr<metagame::IMetagameLocalization> localization;
  };

  // REQUIRES: every source is set.
  NotificationsWrapper(engine::World& world, Sources sources);
  ~NotificationsWrapper() override { *self_ = nullptr; }
  NotificationsWrapper(const NotificationsWrapper&) = delete;
  NotificationsWrapper& operator=(const NotificationsWrapper&) = delete;

  void AskForPermission() override { Notifications::AskForPermission(world_); }
  // Clears the module's schedulers, registers the local and the retention lists, starts the module.
  void Initialize() override;
  void Debug() override;

  std::vector<GameNotification> GetLocalNotifications();
  std::vector<GameNotification> GetRetentionNotifications();

 private:
  using Instant = std::chrono::system_clock::time_point;

  Instant Now() const;
  std::string Text(const std::string& key, const LocalizationArguments& arguments = {});
  std::string PlayerName() const { return sources_.player_cache->Name(); }
  const std::string& Pick(std::mt19937& random, const std::vector<std::string>& choices);
  void AddNotification(std::vector<GameNotification>& list, std::string title, std::string message, Instant fire,
                       std::string tag);
  void SanitizeNotification(GameNotification& notification);

  void AddTutorialNotifications(std::vector<GameNotification>& list);
  void AddBagNotifications(std::vector<GameNotification>& list);
  void AddShopNotifications(std::vector<GameNotification>& list);
  void AddLeagueNotification(std::vector<GameNotification>& list);
  void AddTournamentNotifications(std::vector<GameNotification>& list);
  void AddQuestNotifications(std::vector<GameNotification>& list);
  void AddSeasonNotifications(std::vector<GameNotification>& list);

  // Fixed after construction.
  engine::World& world_;
  Sources sources_;
  // Lets the functions registered with the module see that the wrapper is gone (they answer nothing).
  std::shared_ptr<NotificationsWrapper*> self_;
};

}  // namespace services
