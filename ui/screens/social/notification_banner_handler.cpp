/*
 * Two routes lead to a banner: the quests client calls OnQuestsProgressed, and the bag cache fires
 * the subscription made in Setup. Both check that notifications are enabled and end in
 * PresentQuestProgress, which looks in the queue for the quest's id and either refreshes the
 * banner found there or builds one, wires its sounds and passes it to the current enqueue
 * behaviour. The queue and that behaviour settle when a banner shows; the handler keeps a weak
 * reference to it beside its sound subscriptions.
 */
#include "ui/screens/social/notification_banner_handler.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace social {

// Setup comes last because it hands out `this`, so the members have to be ready. Restoring the
// enqueue behaviour before any Set installs the Null one, not the Show one.
NotificationBannerHandler::NotificationBannerHandler(Services services)
    : _services(std::move(services)),
      _click(std::make_shared<main_hub::NullNotificationClickBehaviour>()),
      _previousClick(std::make_shared<main_hub::NullNotificationClickBehaviour>()),
      _enqueue(std::make_shared<main_hub::NotificationShowBehaviour>()),
      _previousEnqueue(std::make_shared<main_hub::NullNotificationEnqueueBehaviour>()) {
  Setup();
}

NotificationBannerHandler::~NotificationBannerHandler() {
  Dispose();
  // The client must not call a destroyed observer.
  if (_services.questsClient) _services.questsClient->RegisterUniqueObserver(nullptr);
}

void NotificationBannerHandler::Setup() {
  if (_services.questsClient) _services.questsClient->RegisterUniqueObserver(this);
  _victoryBagPoints = _services.bagCache.AddVictoryBagPointsChangedObserver(
      [this](const metagame::VictoryBag& bag, int32_t points) { HandleVictoryBagPointsChanged(bag, points); });
}

void NotificationBannerHandler::Dispose() { _victoryBagPoints.Reset(); }

void NotificationBannerHandler::OnQuestsProgressed(const std::vector<metagame::QuestProgressInfo>& progress) {
  if (!_services.questsCache.IsNotificationEnabled()) return;
  for (const metagame::QuestProgressInfo& entry : progress) {
    // A quest missing from the cache skips localising but still goes on to its banner.
    if (const metagame::QuestPtr quest = _services.questsCache.GetQuestById(entry.Quest().Id)) {
      shared::QuestExtensions::Localize(*quest, _services.itemConfigs, _services.itemNameKey, _services.texts);
    }
    PresentQuestProgress(entry, false);
  }
}

void NotificationBannerHandler::HandleVictoryBagPointsChanged(const metagame::VictoryBag& bag, int32_t pointsAdded) {
  if (pointsAdded <= 0 || !_services.questsCache.IsNotificationEnabled()) return;
  // Victory-bag entries share one fake quest id, so without the forced create a second gain would
  // land on the first one's banner.
  PresentQuestProgress(_services.questsCache.WrapVictoryBagInQuestProgressInfo(bag, pointsAdded), true);
}

void NotificationBannerHandler::PresentQuestProgress(const metagame::QuestProgressInfo& info, bool forceCreate) {
  const std::string& id = info.Quest().Id;
  if (!forceCreate) {
    const main_hub::BannerEvent queued = _services.queue.GetEventById(id);
    // An id that is not queued, or is queued with another kind of view, gives null here and falls
    // through to a new banner.
    auto* banner = dynamic_cast<progression::QuestProgressNotificationView*>(queued.View.Get());
    if (banner && banner->ProgressInfo()) {
      // The banner counts on from the score it first started from.
      banner->Setup(metagame::QuestProgressInfo(info.QuestPtr(), banner->ProgressInfo()->OldScore()));
      AddSoundCallbacks(*banner);
      return;
    }
  }
  progression::QuestProgressNotificationView* banner =
      _factory ? _factory->CreateQuestProgressNotificationView() : nullptr;
  // Without a factory, or when it fails, this progress is dropped, not kept for later.
  if (!banner) return;
  banner->texts = &_services.texts;
  banner->Setup(info);
  AddSoundCallbacks(*banner);
  // The show behaviour can start the banner inside this call, so its texts, progress and sounds
  // have to be in place first.
  _enqueue->Enqueue(_services.queue, main_hub::BannerEvent{id, banner});
}

void NotificationBannerHandler::AddSoundCallbacks(progression::QuestProgressNotificationView& banner) {
  std::erase_if(_sounds, [](const BannerSounds& sounds) { return !sounds.banner.Get(); });
  const auto has = [&banner](const BannerSounds& sounds) { return sounds.banner.Get() == &banner; };
  // A banner set up again is already listed; subscribing twice would play each sound twice.
  if (std::any_of(_sounds.begin(), _sounds.end(), has) || !_services.audioPlayer) return;
  BannerSounds sounds{&banner, {}};
  const std::weak_ptr<const assets::MetagameAudioCollection::Player> audio = _services.audioPlayer;
  sounds.subscriptions.push_back(banner.PlayCompletionSoundCallback.Subscribe([audio] {
    if (const auto player = audio.lock()) player->PlayBattlePassToastComplete();
  }));
  sounds.subscriptions.push_back(banner.PlayTranslationSoundCallback.Subscribe([audio] {
    if (const auto player = audio.lock()) player->PlayBattlePassToastInOut();
  }));
  sounds.subscriptions.push_back(banner.PlayProgressSoundLoopCallback.Subscribe([audio] {
    if (const auto player = audio.lock()) player->PlayBattlePassToastProgress();
  }));
  _sounds.push_back(std::move(sounds));
}

void NotificationBannerHandler::SetNotificationClickBehaviour(
    std::shared_ptr<main_hub::INotificationClickBehaviour> behaviour) {
  assert(behaviour);
  _previousClick = std::exchange(_click, std::move(behaviour));
}

void NotificationBannerHandler::RestorePreviousNotificationClickBehaviour() { _click = _previousClick; }

void NotificationBannerHandler::SetNotificationEnqueueBehaviour(
    std::shared_ptr<main_hub::INotificationEnqueueBehaviour> behaviour) {
  assert(behaviour);
  // Disabled while still current, since the exchange below makes `_enqueue` the new one.
  _enqueue->OnDisable();
  _previousEnqueue = std::exchange(_enqueue, std::move(behaviour));
}

void NotificationBannerHandler::RestorePreviousNotificationEnqueueBehaviour() {
  _enqueue->OnDisable();
  // Copied, not swapped: a second restore disables the same behaviour again and leaves it in
  // place.
  _enqueue = _previousEnqueue;
}

}  // namespace social
