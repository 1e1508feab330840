#pragma once

// BagCache is the client's copy of the player's bags: the match-bag slots
// that matches fill and that unlock on a timer, the victory bags filled by
// match points, the free bags, the quest chest, the queue of pending bags
// (bought or granted, opened outside the slots), the queue of interrupted
// openings and when the daily speed-up counters refresh. A load reads the
// whole "chests" object aside and replaces everything only when it has read;
// a failing load changes nothing and notifies nobody. The collections are
// empty (the quest chest none) until the first load. Records handed out stay
// valid until the next write of their collection; readers look them up again
// after a notification. A slot index outside the slots throws
// std::out_of_range and changes nothing. Frame-loop only.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/free_bag.h"
#include "metagame/models/match_bag.h"
#include "metagame/models/opening_bag.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/quest_bag.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

class IBagCacheReadonly : public core::IMetagameCacheDelegate<IBagCacheReadonly> {
 public:
  using VictoryBagPointsChangedHandler = std::function<void(const VictoryBag&, int32_t points)>;

  // The slots, index = slot position.
  virtual const std::vector<MatchBag>& MatchBags() const = 0;
  // The oldest interrupted opening, or null.
  virtual const OpeningBag* NextOpeningBagInQueue() const = 0;
  // The speed-up refresh time is strictly before now.
  virtual bool Expired() const = 0;
  virtual bool IsAlreadyUnlocking() const = 0;
  // A slot is Opening and the first such slot is not `index`.
  virtual bool IsAnotherAlreadyUnlocking(int32_t index) const = 0;
  virtual bool HasInterruptedBagToOpen() const = 0;
  // The head of the pending queue, or null.
  virtual const MatchBag* NextPendingBag() const = 0;
  // The first Opening slot's bag, or null.
  virtual const MatchBag* GetUnlockingMatchBag() const = 0;
  // Smallest UnlockAt (first of equals) / largest (last of equals); null when none.
  virtual const VictoryBag* ClosestToOpenVictoryBag() const = 0;
  virtual const VictoryBag* FarthestToOpenVictoryBag() const = 0;
  virtual const FreeBag* ClosestToOpenFreeBag() const = 0;
  virtual const FreeBag* FarthestToOpenFreeBag() const = 0;
  virtual int32_t AvailableFreeChests() const = 0;
  virtual int32_t AvailableVictoryChests() const = 0;
  virtual int32_t EmptyMatchBagSlots() const = 0;
  // Some slot is ReadyToOpen and every slot is ReadyToOpen or Empty.
  virtual bool AvailableMatchBags() const = 0;
  // Some slot is Collect.
  virtual bool OpenMatchBags() const = 0;
  // The smallest time left over the Opening slots; the int64 maximum when none.
  virtual int64_t SecondsToNextMatchBagUnlock() const = 0;
  virtual bool HasPendingChest() const = 0;
  // Null before the first load.
  virtual const QuestBag* GetQuestChest() const = 0;
  // True at most once per cache, never while a slot is empty or the remote
  // switch is off.
  virtual bool ShouldShowFullSlotsPopup() const = 0;
  virtual bool SpeedUpDailyLimitReached() const = 0;
  virtual bool SpeedUpPerBagLimitReached(const MatchBag& bag) const = 0;
  // The handler stays until the subscription is reset or destroyed.
  [[nodiscard]] virtual core::Subscription AddVictoryBagPointsChangedObserver(
      VictoryBagPointsChangedHandler handler) const = 0;
  // The closest victory bag still needs points and waits; false without victory bags.
  virtual bool IsVictoryChestInCooldown() const = 0;
};

class BagCache final : public core::MetagameCache<IBagCacheReadonly> {
 public:
  static constexpr int64_t kNoUnlockingBag = std::numeric_limits<int64_t>::max();
  // The date the debug unlocks set: long past.
  static constexpr const char* kUnlockedDate = "2019-01-01T00:00:00Z";

  // REQUIRES: every reference outlives the cache.
  BagCache(const IPlayerCacheReadonly& player_cache, const IPremiumCacheReadonly& premium_cache,
           SeasonCache& season_cache, const IBagsConfig& bags_config, const core::IRuntimeConfiguration& configuration,
           const IQuestsConfig& quests_config, const IToursConfig& tours_config, const core::IClock& clock);

  // Replaces every collection from a "chests" object and notifies once.
  // Throws core::JsonError for a malformed object (also for no slot or no
  // quest chest) and std::out_of_range for a quest sub-type the config
  // lacks; the cache is then unchanged and nobody is notified.
  void UpdateCache(const core::Json& chests) override;

  const std::vector<MatchBag>& MatchBags() const override { return state_.match_bags; }
  const OpeningBag* NextOpeningBagInQueue() const override;
  bool Expired() const override { return state_.speed_up_refresh_time < clock_.Now(); }
  bool IsAlreadyUnlocking() const override { return GetUnlockingMatchBag() != nullptr; }
  bool IsAnotherAlreadyUnlocking(int32_t index) const override;
  bool HasInterruptedBagToOpen() const override { return !state_.opening_bag_queue.empty(); }
  const MatchBag* NextPendingBag() const override;
  const MatchBag* GetUnlockingMatchBag() const override;
  const VictoryBag* ClosestToOpenVictoryBag() const override;
  const VictoryBag* FarthestToOpenVictoryBag() const override;
  const FreeBag* ClosestToOpenFreeBag() const override;
  const FreeBag* FarthestToOpenFreeBag() const override;
  int32_t AvailableFreeChests() const override;
  int32_t AvailableVictoryChests() const override;
  int32_t EmptyMatchBagSlots() const override;
  bool AvailableMatchBags() const override;
  bool OpenMatchBags() const override;
  int64_t SecondsToNextMatchBagUnlock() const override;
  bool HasPendingChest() const override { return !state_.pending_chests.empty(); }
  const QuestBag* GetQuestChest() const override { return state_.quest_chest ? &*state_.quest_chest : nullptr; }
  bool ShouldShowFullSlotsPopup() const override;
  bool SpeedUpDailyLimitReached() const override;
  bool SpeedUpPerBagLimitReached(const MatchBag& bag) const override;
  core::Subscription AddVictoryBagPointsChangedObserver(VictoryBagPointsChangedHandler handler) const override {
    return victory_bag_points_changed_.Subscribe(std::move(handler));
  }
  bool IsVictoryChestInCooldown() const override;

  int32_t CountPendingChests() const { return static_cast<int32_t>(state_.pending_chests.size()); }
  // UnlockAt = now + the bag type's SecondsToOpen; notifies. Throws
  // std::out_of_range for a type the bags config lacks.
  void StartUnlockingBag(int32_t index);
  // UnlockAt = timestamp (Unix seconds); no notification.
  void UnlockedBag(int32_t index, int64_t timestamp);
  // No notification.
  void MarkBagNotNew(int32_t index);
  // A rewarded video shortened the slot's unlock: its speed-up counts +1,
  // UnlockAt - minutes x 60; notifies, so the slot shows the new time.
  void SpedUpBag(int32_t index, int32_t minutes);
  // The slot reads empty (its other fields stay); notifies.
  void CollectedPrize(int32_t index);
  // Puts a new not-started bag into an empty slot, keeping the slot's
  // TodaySpeedUpCount, and notifies. An occupied slot keeps its bag: the won
  // bag is logged as dropped (the next load brings the server's state) and
  // nobody is notified.
  void AddBagAtIndex(int32_t index, const std::string& bag_type, const std::string& tour_id,
                     const std::optional<std::string>& tutorial_id, int32_t max_number_of_rerolls);
  // The lowest empty slot, or -1.
  int32_t GetFirstEmptyMatchBagSlot() const;
  // Adds victory points to the closest victory bag once its waiting time is
  // over; points beyond what it misses go to the farthest bag when that one's
  // time is reached. Raises the points event for the first bag only (with its
  // share); no notification. Returns the closest bag while it is not yet
  // ready to open, else null (also without victory bags).
  const VictoryBag* IncrementPoints(int32_t points);
  // The closest victory bag restarts at 0 points until next_date; then, with
  // premium, the reward track gains the bag's claim score (and the season
  // calls on_incremented), else the quest chest gains the bag's quest-chest
  // points. Notifies. Throws std::logic_error without victory bags or quest
  // chest, core::JsonFormatError for a malformed date and what the quests
  // config throws, all before anything changes.
  void CollectedVictoryBag(const std::string& next_date, const SeasonScoreIncremented& on_incremented);
  // The closest free bag waits until next_date; notifies. Throws
  // std::logic_error without free bags, core::JsonFormatError for a bad date.
  void CollectedFreeBag(const std::string& next_date);
  // Notifies. Throws std::logic_error before the first load.
  void IncreaseQuestChestPoints(int32_t points);
  // Claims the quest chest for GetFreeChestSuitableTour with the quest-bag
  // config and notifies. Throws std::logic_error before the first load and
  // what QuestBag::Claim throws, leaving the chest unchanged.
  void ClaimQuestChest();
  // Debug: the quest chest is full; notifies.
  void MakeQuestChestFull();
  // The highest tour the player holds whose share of its trophy ceiling
  // (computed in single precision) the player's trophies there reach; else
  // the first non-practice tour.
  std::string GetFreeChestSuitableTour() const;
  void InsertPendingChest(MatchBag bag) { state_.pending_chests.push_back(std::move(bag)); }
  // The head, removed; none when empty.
  std::optional<MatchBag> DequePendingBag();
  void UpdatePendingChests(std::vector<MatchBag> bags);
  // One pending bag per element of a JSON array of match-bag objects, bag id
  // = index (null: none). Throws core::JsonError, leaving the queue as it was.
  void UpdatePendingChestsList(const core::Json& array);
  // Queues pending bags for the reward's bags, ascending by type, as many of
  // each as its count, for the reward's tour. No notification.
  void AddReward(const PackReward& reward);
  // Takes a predicted AddReward back: for each bag of the reward, the last
  // pending bag of its type and tour is removed; one opened meanwhile stays
  // opened. No notification.
  void TakeBackReward(const PackReward& reward);
  // Removes every interrupted opening with that id; no notification.
  void RemoveOpeningBag(const std::string& id);
  // Replaces the opening queue (null: empty). Throws core::JsonError, leaving
  // the queue as it was; no notification.
  void UpdateOpeningChestQueue(const core::Json& array);
  // Debug: every free (victory) bag is available at once; victory bags also
  // get their points to unlock. No notification.
  void UnlockFreeChests();
  void UnlockVictoryChests();

 private:
  struct State {
    std::deque<MatchBag> pending_chests;
    std::vector<FreeBag> free_bags;
    std::vector<OpeningBag> opening_bag_queue;
    std::optional<QuestBag> quest_chest;
    int64_t speed_up_refresh_time = 0;
    std::vector<VictoryBag> victory_bags;
    std::vector<MatchBag> match_bags;
  };

  MatchBag& Slot(int32_t index);
  VictoryBag* MutableClosestVictoryBag();
  QuestBag& RequireQuestChest();
  std::vector<MatchBag> ReadMatchBags(const core::Json& array, std::string_view what) const;

  // Fixed after construction.
  const IPlayerCacheReadonly& player_cache_;
  const IPremiumCacheReadonly& premium_cache_;
  SeasonCache& season_cache_;
  const IBagsConfig& bags_config_;
  const core::IRuntimeConfiguration& configuration_;
  const IQuestsConfig& quests_config_;
  const IToursConfig& tours_config_;
  const core::IClock& clock_;

  // Frame-loop state.
  State state_;
  // The full-slots popup was asked for in this run; never reset.
  mutable bool displayed_full_slots_popup_ = false;
  // Subscribing changes no state that readers see.
  mutable core::Event<const VictoryBag&, int32_t> victory_bag_points_changed_;
};

}  // namespace metagame
