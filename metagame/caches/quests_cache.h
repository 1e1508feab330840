#pragma once

// QuestsCache holds the player's quests: the active daily, lifetime and
// premium quests (kept sorted: unclaimed, then claimable, then by type, by
// difficulty from hard, by id), the expired quests not yet claimed, the
// rerolls used, the per-player mark of the daily set seen
// ("dailyQuestsExpiration") and the device-wide mark of the almost-completed
// reminder ("scheduledAlmostCompletedNotificationsKey", default 1). Premium
// quests are dropped from a load while the premium switch is off. A load
// reads every quest aside and replaces the lists only once all have read, so
// a bad quest leaves the cache as it was. Quests are shared records: claims
// and progress change them in place. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/models/free_bag.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/quest.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/reward_track_config.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"

namespace metagame {

using QuestPtr = std::shared_ptr<Quest>;
using QuestList = std::vector<QuestPtr>;

class IQuestsCacheReadonly : public core::IMetagameCacheDelegate<IQuestsCacheReadonly> {
 public:
  virtual const QuestList& ActiveQuests() const = 0;
  // The held expired quests not Claimed; a new list.
  virtual QuestList UnclaimedExpiredQuests() const = 0;
  virtual QuestList ActiveLifetimeQuests() const = 0;
  virtual QuestList ActiveDailyQuests() const = 0;
  virtual QuestList ActivePremiumQuests() const = 0;
  // The active quests then the unclaimed expired ones, as of the last load.
  virtual const QuestList& AllQuests() const = 0;
  virtual bool HasActiveQuests() const = 0;
  virtual bool HasUnclaimedExpiredQuests() const = 0;
  virtual int32_t RerollCount() const = 0;
  // Stores without notifying.
  virtual void SetRerollCount(int32_t value) = 0;
  virtual int32_t MaxNumberOfRerolls() const = 0;
  // True without active quests.
  virtual bool Expired() const = 0;
  virtual bool RerollEnabled() const = 0;
  // The first active quest's time left; 0 without active quests.
  virtual int64_t TimeToExpire() const = 0;
  // Null when every active quest is completed (or there is none).
  virtual QuestPtr GetRandomIncompleteQuest() const = 0;
  virtual QuestList GetIncompleteQuests() const = 0;
  virtual QuestList GetClaimableQuests() const = 0;
  virtual QuestList GetActiveQuestsByType(QuestType type) const = 0;
  virtual bool HasAnyIncompleteQuest() const = 0;
  // The stored daily-set expiry differs from the first active quest's.
  virtual bool HasUnseenQuest() const = 0;
  // Stores the daily set as seen and notifies; nothing when already seen.
  virtual void SetQuestSeen() = 0;
  // The active quest of that id, else the first held expired one. Throws
  // std::out_of_range when neither list holds it.
  virtual QuestPtr GetClaimableQuestById(const std::string& id) const = 0;
  virtual bool HasAnyAlmostCompletedQuest() const = 0;
  virtual bool HasQuestsToClaim() const = 0;
  // Quests to claim, or a filled quest chest.
  virtual bool HasQuestsRewardsToClaim() const = 0;
  // Claimable active quests + held expired quests + 1 for a victory bag ready to open.
  virtual int32_t CountQuestsToClaim() const = 0;
  // When every quest is completed and claimed: the victory bag's cooldown; else false.
  virtual bool HasNoQuestsLeft() const = 0;
  virtual bool HasScheduledAlmostCompletedQuestNotification() const = 0;
  // A placeholder quest "VictoryBagFakeQuest" showing the bag's points as progress.
  virtual QuestProgressInfo WrapVictoryBagInQuestProgressInfo(const VictoryBag& victory_bag,
                                                              int32_t points_added) const = 0;
  // The player has played a match.
  virtual bool IsNotificationEnabled() const = 0;
  virtual void SetScheduledAlmostCompletedQuestNotification(bool scheduled) = 0;
};

class QuestsCache final : public core::MetagameCache<IQuestsCacheReadonly> {
 public:
  static constexpr const char* kRerollCountJsonKey = "rerollCount";
  static constexpr const char* kActiveQuestsJsonKey = "activeQuests";
  static constexpr const char* kUnclaimedExpiredQuestsJsonKey = "unclaimedExpiredQuests";
  static constexpr const char* kUpdatedPlayerQuestsJsonKey = "updatedPlayerQuests";
  static constexpr const char* kDailyQuestsExpirationPrefsKey = "dailyQuestsExpiration";
  static constexpr const char* kScheduledAlmostCompletedNotificationsKey = "scheduledAlmostCompletedNotificationsKey";
  static constexpr const char* kVictoryBagFakeQuestId = "VictoryBagFakeQuest";
  static constexpr const char* kVictoryBagFakeTemplateId = "points_bag";

  // `preferences` holds the device-wide reminder mark; `random` picks the
  // random incomplete quest. REQUIRES: every reference outlives the cache.
  QuestsCache(const IPlayerCacheReadonly& player_cache, const IPremiumCacheReadonly& premium_cache,
              const IBagCacheReadonly& bag_cache, IPlayerLifetimeEvents& lifetime_events,
              const IQuestsConfig& quests_config, const IRewardTrackConfig& reward_track_config,
              const core::IClock& clock, engine::Preferences& preferences, engine::Random& random);

  // LoadQuestsCache, then a new daily set clears the reminder mark; notifies
  // (also for null). Throws what LoadQuestsCache throws, notifying nobody.
  void UpdateCache(const core::Json& data) override;
  // Nothing for null; else replaces the count and both lists. Throws
  // core::JsonError without "rerollCount" or for a malformed quest, leaving
  // the cache unchanged. No notification.
  void LoadQuestsCache(const core::Json& data);

  const QuestList& ActiveQuests() const override { return active_quests_; }
  QuestList UnclaimedExpiredQuests() const override;
  QuestList ActiveLifetimeQuests() const override { return GetActiveQuestsByType(QuestType::Lifetime); }
  QuestList ActiveDailyQuests() const override { return GetActiveQuestsByType(QuestType::Daily); }
  QuestList ActivePremiumQuests() const override { return GetActiveQuestsByType(QuestType::Premium); }
  const QuestList& AllQuests() const override { return all_quests_; }
  bool HasActiveQuests() const override { return !active_quests_.empty(); }
  bool HasUnclaimedExpiredQuests() const override { return !UnclaimedExpiredQuests().empty(); }
  int32_t RerollCount() const override { return reroll_count_; }
  void SetRerollCount(int32_t value) override { reroll_count_ = value; }
  int32_t MaxNumberOfRerolls() const override;
  bool Expired() const override { return TimeToExpire() <= 0; }
  bool RerollEnabled() const override { return MaxNumberOfRerolls() > 0; }
  int64_t TimeToExpire() const override;
  QuestPtr GetRandomIncompleteQuest() const override;
  QuestList GetIncompleteQuests() const override;
  QuestList GetClaimableQuests() const override;
  QuestList GetActiveQuestsByType(QuestType type) const override;
  bool HasAnyIncompleteQuest() const override { return !GetIncompleteQuests().empty(); }
  bool HasUnseenQuest() const override;
  void SetQuestSeen() override;
  QuestPtr GetClaimableQuestById(const std::string& id) const override;
  bool HasAnyAlmostCompletedQuest() const override;
  bool HasQuestsToClaim() const override { return CountQuestsToClaim() > 0; }
  bool HasQuestsRewardsToClaim() const override;
  int32_t CountQuestsToClaim() const override;
  bool HasNoQuestsLeft() const override;
  bool HasScheduledAlmostCompletedQuestNotification() const override;
  QuestProgressInfo WrapVictoryBagInQuestProgressInfo(const VictoryBag& victory_bag,
                                                      int32_t points_added) const override;
  bool IsNotificationEnabled() const override { return player_cache_.TotalMatches() > 0; }
  void SetScheduledAlmostCompletedQuestNotification(bool scheduled) override;

  // The active quest of that id, or null.
  QuestPtr GetQuestById(const std::string& id) const;
  // Null when no active quest has the id.
  const QuestRewards* GetQuestRewards(const std::string& id) const;
  bool HasAnyClaimableQuest() const { return !GetClaimableQuests().empty() || HasUnclaimedExpiredQuests(); }
  void ClaimById(const std::string& id) { Claim(GetQuestById(id)); }
  // Marks the quest claimed, drops its id from the held expired quests,
  // re-sorts and notifies; nothing for null.
  void Claim(const QuestPtr& quest);
  // Takes a refused Claim back: the quest is claimable again (an expired one
  // is held again), re-sorts and notifies; nothing for a quest the cache no
  // longer holds (a reload replaced it).
  void Unclaim(const QuestPtr& quest);
  // For each pushed quest in order, an active quest of its id whose score
  // rises takes the new score (nothing else); re-sorts, notifies when one
  // rose and answers (quest, old score) in push order. Throws core::JsonError
  // without "updatedPlayerQuests" or for a malformed quest, changing nothing.
  std::vector<QuestProgressInfo> UpdateProgress(const core::Json& data);
  // Appends a quest to the active list and AllQuests and re-sorts; no
  // notification. Throws core::JsonError for a malformed quest.
  void AddQuest(const core::Json& quest_data);
  // Not completed, and the truncated percentage or the points left reach the
  // config's thresholds.
  bool IsQuestAlmostCompleted(const Quest& quest) const;

 private:
  QuestPtr ReadQuest(const core::Json& data) const;
  // The quests of the array under `key` (none when missing), premium ones
  // only while premium is on.
  QuestList ReadQuests(const core::Json& data, const char* key) const;
  void SortActiveQuests();
  int64_t GetQuestsExpiresAt() const;

  // Fixed after construction.
  const IBagCacheReadonly& bag_cache_;
  const core::IClock& clock_;
  IPlayerLifetimeEvents& lifetime_events_;
  const IPlayerCacheReadonly& player_cache_;
  const IPremiumCacheReadonly& premium_cache_;
  const IQuestsConfig& quests_config_;
  const IRewardTrackConfig& reward_track_config_;
  engine::Preferences& preferences_;
  engine::Random& random_;

  // Frame-loop state.
  QuestList unclaimed_expired_quests_;
  int32_t reroll_count_ = 0;
  QuestList active_quests_;
  QuestList all_quests_;
};

}  // namespace metagame
