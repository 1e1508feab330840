#pragma once

// NotificationBannerHandler turns quest progress into banners: each pushed
// quest progress, and victory-bag points gained, becomes a quest banner
// passed to the enqueue behaviour in force, while the player has played a
// match. A push for a quest whose banner still waits or shows sets that
// banner up again (counting on from its first old score) instead of adding
// one; victory-bag points always add one. Screens swap the click and
// enqueue behaviours with one level of history. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "core/event.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/clients/quests_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/progression/quest_progress_notification_view.h"
#include "ui/screens/shared/quest_extensions.h"

namespace social {

// The screen factory's banners, as the handler needs them.
class INotificationViewFactory {
 public:
  virtual ~INotificationViewFactory() = default;
  // A new quest banner, not attached anywhere; null when it cannot be built.
  virtual progression::QuestProgressNotificationView* CreateQuestProgressNotificationView() = 0;
};

class NotificationBannerHandler final : public main_hub::INotificationBannerHandler,
                                        public metagame::IQuestProgressObserver {
 public:
  struct Services {
    // May be null: no quest pushes then. Shared, as the handler unregisters from it when it goes.
    std::shared_ptr<metagame::IQuestsClient> questsClient;
    const metagame::IBagCacheReadonly& bagCache;
    metagame::QuestsCache& questsCache;
    shared::QuestExtensions::ItemNameKeyLookup itemNameKey;
    const gameplay_data::IItemConfigCollection& itemConfigs;
    metagame::IMetagameLocalization& texts;
    main_hub::INotificationBannerQueue& queue;
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer;
  };

  // Setup. REQUIRES: every reference outlives the handler.
  explicit NotificationBannerHandler(Services services);
  ~NotificationBannerHandler() override;
  NotificationBannerHandler(const NotificationBannerHandler&) = delete;
  NotificationBannerHandler& operator=(const NotificationBannerHandler&) = delete;

  // Registers as the quests client's observer and listens to victory-bag points.
  void Setup();
  // Stops listening to victory-bag points; the quests observer stays.
  void Dispose();
  // REQUIRES: `factory` outlives the handler (null: no banners built).
  void SetViewControllerFactory(INotificationViewFactory* factory) { _factory = factory; }

  void OnQuestsProgressed(const std::vector<metagame::QuestProgressInfo>& progress) override;
  void HandleVictoryBagPointsChanged(const metagame::VictoryBag& bag, int32_t pointsAdded);
  void PresentQuestProgress(const metagame::QuestProgressInfo& info, bool forceCreate);

  // ---- main_hub::INotificationBannerHandler ----
  void SetNotificationClickBehaviour(std::shared_ptr<main_hub::INotificationClickBehaviour> behaviour) override;
  void RestorePreviousNotificationClickBehaviour() override;
  void SetNotificationEnqueueBehaviour(std::shared_ptr<main_hub::INotificationEnqueueBehaviour> behaviour) override;
  void RestorePreviousNotificationEnqueueBehaviour() override;

  // ---- Test hooks ----
  const std::shared_ptr<main_hub::INotificationClickBehaviour>& ClickBehaviour() const { return _click; }
  const std::shared_ptr<main_hub::INotificationEnqueueBehaviour>& EnqueueBehaviour() const { return _enqueue; }

 private:
  struct BannerSounds {
    engine::Weak<progression::QuestProgressNotificationView> banner;
    std::vector<engine::Subscription> subscriptions;
  };
  void AddSoundCallbacks(progression::QuestProgressNotificationView& banner);

  // Fixed after construction.
  Services _services;

  // Frame-loop state.
  INotificationViewFactory* _factory = nullptr;
  core::Subscription _victoryBagPoints;
  std::shared_ptr<main_hub::INotificationClickBehaviour> _click;
  std::shared_ptr<main_hub::INotificationClickBehaviour> _previousClick;
  std::shared_ptr<main_hub::INotificationEnqueueBehaviour> _enqueue;
  std::shared_ptr<main_hub::INotificationEnqueueBehaviour> _previousEnqueue;
  // One set of sounds per live banner, however often it is set up.
  std::vector<BannerSounds> _sounds;
};

}  // namespace social
