/*
 * Applies quest actions to the local caches and reconciles them with the backend's answers.
 * Request handlers own the Shared state jointly with the client, so they can finish their work
 * after it is destroyed, while the push handler holds it only weakly and falls silent. A claim
 * takes the longest path: each local effect is registered in a LocalChange with a step that takes
 * it back and a step that applies it again, and only then is the request queued, whose answer
 * settles the change.
 */
#include "metagame/clients/quests_client.h"

#include <cassert>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/local_change.h"
#include "metagame/models/quest_utils.h"

namespace metagame {
namespace {

// A difficulty without a text is reported to analytics as an empty string.
std::string DifficultyText(QuestDifficulty difficulty) {
  return std::string(QuestUtils::QuestDifficultyToString(difficulty).value_or(""));
}

std::string MainRewardText(const Quest& quest) {
  return std::string(QuestUtils::QuestRewardTypeToString(quest.Rewards.GetMainRewardType()));
}

}  // namespace

// Kept apart from QuestsClient so that a handler can own the state without owning the client. The
// references are not owned, and handlers use them, so they must stay valid for as long as an
// answer can still arrive.
struct QuestsClient::Shared {
  Shared(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue, QuestsCache& quests_cache,
         PlayerCache& player_cache, InventoryCache& inventory_cache, const IPremiumCacheReadonly& premium_cache,
         BagCache& bag_cache, SeasonCache& season_cache, const IQuestsConfig& quests_config,
         telemetry::IAnalytics& analytics)
      : _client(std::move(client)),
        _queue(queue),
        _questsCache(quests_cache),
        _playerCache(player_cache),
        _inventoryCache(inventory_cache),
        _premiumCache(premium_cache),
        _bagCache(bag_cache),
        _seasonCache(season_cache),
        _questsConfig(quests_config),
        _analytics(analytics) {}

  // May be null: Subscribe and Unsubscribe then do nothing. Dispose resets it, which also marks
  // the client as disposed.
  std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  QuestsCache& _questsCache;
  PlayerCache& _playerCache;
  InventoryCache& _inventoryCache;
  const IPremiumCacheReadonly& _premiumCache;
  BagCache& _bagCache;
  SeasonCache& _seasonCache;
  const IQuestsConfig& _questsConfig;
  telemetry::IAnalytics& _analytics;

  bool waiting_for_refresh = false;
  core::Event<> loading_quests;
  core::Event<> loaded_quests;
  IQuestProgressObserver* _observer = nullptr;
  // Quest id -> its claims applied and not taken back.
  std::map<std::string, int32_t> claims_standing;

  void OnQuestsProgressed(const core::Json& push);
};

QuestsClient::QuestsClient(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
                           QuestsCache& quests_cache, PlayerCache& player_cache, InventoryCache& inventory_cache,
                           const IPremiumCacheReadonly& premium_cache, BagCache& bag_cache, SeasonCache& season_cache,
                           const IQuestsConfig& quests_config, telemetry::IAnalytics& analytics)
    : shared_(std::make_shared<Shared>(std::move(client), queue, quests_cache, player_cache, inventory_cache,
                                       premium_cache, bag_cache, season_cache, quests_config, analytics)) {}

bool QuestsClient::WaitingForRefresh() const { return shared_->waiting_for_refresh; }
void QuestsClient::SetWaitingForRefresh(bool value) { shared_->waiting_for_refresh = value; }
core::Event<>& QuestsClient::LoadingQuests() { return shared_->loading_quests; }
core::Event<>& QuestsClient::LoadedQuests() { return shared_->loaded_quests; }

void QuestsClient::GetQuests(std::function<void()> success) {
  // Copied into the handler, which must not capture this: the client may be gone when the answer
  // comes.
  std::shared_ptr<Shared> shared = shared_;
  shared_->_queue.Request(
      kGetQuestsRoute, BodyOf(core::Json::object()),
      [shared, success = std::move(success)](const core::Json& payload) {
        // TryRead gives an empty result when the payload does not read, so the true returned here
        // only says that UpdateCache got through.
        const auto read = TryRead(kGetQuestsRoute, [&] {
          shared->_questsCache.UpdateCache(payload);
          return true;
        });
        if (read && success) success();
      },
      nullptr);
}

void QuestsClient::TryRefreshQuests() {
  shared_->loading_quests.Raise();
  shared_->waiting_for_refresh = true;
  core::IMetagameClientQueue::RequestOptions options;
  // Three retries on top of the first send make four sends before the failure handler runs.
  options.MaxRetries = kRefreshRetries;
  std::shared_ptr<Shared> shared = shared_;
  shared_->_queue.Request(
      kGetQuestsRoute, options, BodyOf(core::Json::object()),
      [shared](const core::Json& payload) {
        const auto read = TryRead(kGetQuestsRoute, [&] {
          shared->_questsCache.UpdateCache(payload);
          return true;
        });
        // Cleared even when the answer did not read, and ahead of the event: a listener that
        // starts the next refresh from LoadedQuests sets the flag again, and clearing it
        // afterwards would wipe that out.
        shared->waiting_for_refresh = false;
        if (read) shared->loaded_quests.Raise();
      },
      // A flag left set would keep the hub from ever asking again.
      [shared](const std::string&, const core::Json&) { shared->waiting_for_refresh = false; });
}

void QuestsClient::RerollQuest(const std::string& id, const std::string& location, std::function<void()> success) {
  QuestsCache& cache = shared_->_questsCache;
  cache.SetRerollCount(cache.RerollCount() + 1);
  // Can be null, which is why an empty Quest may be reported below. The handler captures it
  // because the reload may drop the quest from the cache before it is reported.
  QuestPtr old_quest = cache.GetQuestById(id);
  if (old_quest) old_quest->Rerolled = true;
  std::shared_ptr<Shared> shared = shared_;
  shared_->_queue.Request(
      kRerollQuestRoute, BodyOf({{"questId", id}}),
      [shared, location, old_quest, success = std::move(success)](const core::Json& payload) {
        // The ids must be collected before UpdateCache replaces the list. Taking them when the
        // answer arrives, not when the request leaves, means a quest brought in by another reload
        // meanwhile counts as known.
        std::set<std::string> known;
        for (const QuestPtr& quest : shared->_questsCache.AllQuests()) known.insert(quest->Id);
        const auto read = TryRead(kRerollQuestRoute, [&] {
          shared->_questsCache.UpdateCache(payload);
          return true;
        });
        if (!read) return;
        const Quest* new_quest = nullptr;
        for (const QuestPtr& quest : shared->_questsCache.AllQuests()) {
          // With q-win and q-goals known and an answer holding q-new and q-goals, this stops at
          // q-new. If no id is new, new_quest stays null and an empty Quest is reported.
          if (known.count(quest->Id) == 0) {
            new_quest = quest.get();
            break;
          }
        }
        shared->_analytics.SubscriptionUseQuestRerollPerk(location, old_quest ? *old_quest : Quest(),
                                                          new_quest != nullptr ? *new_quest : Quest());
        if (success) success();
      },
      nullptr);
}

// Checks the quest, applies the claim, its points and its reward locally, then queues the request.
// Each local effect needs its counterpart in change before the request goes out, or a refusal
// would leave that effect behind.
int32_t QuestsClient::ClaimQuest(const std::string& id, const std::string& location, std::function<void()> success) {
  const core::Json parameters{{"questId", id}};
  QuestPtr quest;
  // The lookup signals a missing claimable quest by throwing, so it stands ahead of everything
  // that changes a cache or sends.
  try {
    quest = shared_->_questsCache.GetClaimableQuestById(id);
  } catch (const std::out_of_range&) {
    core::Logger::LogError("Quest {questId} not claimed: no claimable quest has that id", id);
    return 0;
  }
  if (quest->Claimed) {
    // Claimed already, or its claim is on its way: a second claim would credit the reward twice.
    core::Logger::LogWarning("Quest {questId} not claimed: claimed already", id);
    return 0;
  }
  const QuestRewards rewards = quest->Rewards;
  const int32_t quest_chest_points = rewards.QuestChestPoints;
  // Shared between the success and the refusal handler. Both can run for one claim, when it is
  // refused, kept by the queue and accepted on a resend.
  auto change = std::make_shared<LocalChange>(shared_->_playerCache);
  std::shared_ptr<Shared> shared = shared_;
  // Claims of one quest can overlap (one refused and kept, the next sent): the
  // quest stays claimed while any of them stands.
  const auto claim = [shared, quest] {
    ++shared->claims_standing[quest->Id];
    shared->_questsCache.Claim(quest);
  };
  // Runs once now; the same function is also handed to Add as the step that applies the claim
  // again.
  claim();
  change->Add(
      [shared, quest] {
        // Example: a claim makes the count 1 and its refusal 0, so the quest reopens. A second
        // claim makes it 1, the first one accepted on its resend 2, and the refusal of the second
        // 1, so the quest stays claimed. At zero the entry is erased, leaving only quests with a
        // standing claim in the map.
        int32_t& standing = shared->claims_standing[quest->Id];
        if (--standing <= 0) {
          shared->claims_standing.erase(quest->Id);
          shared->_questsCache.Unclaim(quest);
        }
      },
      claim);

  int32_t points = 0;
  // The two kinds of points exclude each other: with the feature on the claim feeds the season
  // track and leaves the quest bag alone, otherwise it fills the bag and points stays 0.
  if (shared_->_premiumCache.IsEnabled()) {
    telemetry::IAnalytics& analytics = shared_->_analytics;
    const PlayerSeason* season = shared_->_seasonCache.CurrentSeasonToUpdate();
    // Remembered so that a later refusal can tell whether the season is still the one that
    // received the points.
    const std::string season_id = season != nullptr ? season->Id() : std::string();
    points = shared_->_seasonCache.GiveQuestPoints(quest->Difficulty, [&analytics](const RewardsTrack::Progress& p) {
      analytics.BattlePassProgress(telemetry::SeasonPointsSource::QuestPoints, p);
    });
    if (points > 0 && !season_id.empty()) {
      // The claim's own points, not where the track stood: another claim's may have come or gone since.
      const auto track = [shared, season_id]() -> RewardsTrack* {
        // Looked up afresh on each use instead of keeping a pointer. If another season has started
        // by then, the result is null and its track is left alone.
        PlayerSeason* current = shared->_seasonCache.CurrentSeasonToUpdate();
        return current != nullptr && current->Id() == season_id ? &current->RewardsTrack() : nullptr;
      };
      change->Add(
          [shared, track, points] {
            if (RewardsTrack* held = track()) {
              // Say the track stood at 10, this claim added 10 and another added 10 more, making
              // 30. Taking back 10 leaves 20, while restoring the earlier 10 would also lose the
              // other claim's points.
              held->TakeBackScore(points, true);
              // The score was changed on the track itself, not through the cache, so the observers
              // have to be told here.
              shared->_seasonCache.NotifyObservers();
            }
          },
          [shared, track, points] {
            if (RewardsTrack* held = track()) {
              held->IncrementScore(points, true);
              shared->_seasonCache.NotifyObservers();
            }
          });
    }
  } else {
    shared_->_bagCache.IncreaseQuestChestPoints(quest_chest_points);
    // Taken back by adding the negative amount, so points that other claims put in the bag
    // meanwhile survive.
    change->Add([shared, quest_chest_points] { shared->_bagCache.IncreaseQuestChestPoints(-quest_chest_points); },
                [shared, quest_chest_points] { shared->_bagCache.IncreaseQuestChestPoints(quest_chest_points); });
  }
  if (quest->IsPremium()) shared_->_analytics.SubscriptionUsePremiumQuestPerk(location, *quest);
  change->AddReward(shared_->_inventoryCache, rewards.Reward);
  change->Measure();
  shared_->_analytics.QuestsClaimReward(quest->Type, quest->Id, quest->TemplateId, DifficultyText(quest->Difficulty),
                                        MainRewardText(*quest), rewards.GetMainRewardAmount());

  shared_->_queue.Request(
      kClaimQuestRoute, BodyOf(parameters),
      [shared, change, success = std::move(success)](const core::Json& payload) {
        // Comes before the payload is read: the backend has accepted the claim even if its answer
        // turns out unreadable, so the local effects must stand.
        change->Accept();
        const auto read = TryRead(kClaimQuestRoute, [&] {
          // The list is replaced, not added to. An answer without the key reads as an empty array
          // and so empties it.
          shared->_bagCache.UpdatePendingChestsList(
              core::GetWithDefault<core::Json>(payload, kPendingChestsJsonKey, core::Json::array()));
          return true;
        });
        if (read && success) success();
      },
      // Not claimed: the quest is there to be claimed again.
      UndoOnRefusal(change, nullptr));
  // Handed back before any answer, so a refusal that comes later is not reflected in what the
  // caller got.
  return points;
}

void QuestsClient::Subscribe() {
  if (!shared_->_client) return;
  // A strong pointer would form a cycle, since Shared owns the connection and the connection would
  // hold this handler. With a weak one, a push after the state is gone is ignored.
  std::weak_ptr<Shared> weak = shared_;
  shared_->_client->Subscribe(kQuestsProgressPushRoute, [weak](const core::Json& push) {
    if (const std::shared_ptr<Shared> shared = weak.lock()) shared->OnQuestsProgressed(push);
  });
}

void QuestsClient::Unsubscribe() {
  if (shared_->_client) shared_->_client->Unsubscribe(kQuestsProgressPushRoute);
}

void QuestsClient::Dispose() {
  if (!shared_->_client) return;
  // Must precede the reset, because Unsubscribe does nothing without a connection. Later calls
  // return at the top, so an explicit Dispose and the destructor's own can both run.
  Unsubscribe();
  shared_->_client.reset();
}

void QuestsClient::RegisterUniqueObserver(IQuestProgressObserver* observer) { shared_->_observer = observer; }

// Updates the cache first, so analytics and the observer both see the new scores.
void QuestsClient::Shared::OnQuestsProgressed(const core::Json& push) {
  const auto progress = TryRead(kQuestsProgressPushRoute, [&] { return _questsCache.UpdateProgress(push); });
  if (!progress) return;
  telemetry::IAnalytics& analytics = _analytics;
  for (const QuestProgressInfo& info : *progress) {
    const Quest& quest = info.Quest();
    const std::string difficulty = DifficultyText(quest.Difficulty);
    // The old score plus the difference is the quest's present score, for example 1 + 2 = 3.
    analytics.QuestsProgress(quest.Type, quest.Id, quest.TemplateId, difficulty, info.OldScore(), info.DiffScore(),
                             quest.Score, quest.TargetScore, quest.Completed());
    // The list holds only quests whose score grew, so a repeated push with the same score does not
    // report the completion a second time.
    if (quest.Completed()) {
      analytics.QuestCompletion(quest.Type, quest.Id, quest.TemplateId, difficulty, quest.TargetScore,
                                MainRewardText(quest), quest.Rewards.GetMainRewardAmount());
    }
  }
  if (_observer != nullptr) _observer->OnQuestsProgressed(*progress);
}

// Takes the same path as a subscribed push, and works without a connection.
void QuestsClient::OnQuestsProgressed(const core::Json& push) { shared_->OnQuestsProgressed(push); }

}  // namespace metagame
