#pragma once

// BagsClient sends every bag route through the request queue: the match-bag
// slots with their unlock timers, the free, victory and quest bags, the
// pending bags, the interrupted openings, the reroll of a drawn card and the
// full reload. The server decides what a bag holds and when an unlock ends;
// the client writes that into the bag, player and inventory caches when the
// answer comes. Starting an unlock, the seen mark and crediting an opened
// bag change the caches at call time and are never rolled back. An opened
// bag's prize is not credited until ApplyOpeningChestRewards, once the
// player has seen it. An answer whose prize, date or bags do not read (a
// card the catalogue lacks included), or that no longer fits the caches (a
// slot gone), changes nothing and takes the operation's failure path with
// kMalformedAnswerCode. The callbacks (each may be empty) run later, on the
// frame loop, also after the client is gone. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/connection/metagame_client_queue.h"
#include "core/event.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/match_bag.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace metagame {

class IBagsClient {
 public:
  using Action = std::function<void()>;
  using Failure = std::function<void(const std::string& code)>;
  using PrizeSuccess = std::function<void(const BagPrize& prize)>;
  // (prize, gems spent to open it).
  using MatchPrizeSuccess = std::function<void(const BagPrize& prize, int32_t gems)>;
  // (old item id, new item id, quantity of the new card).
  using RerollSuccess =
      std::function<void(const std::string& old_item_id, const std::string& new_item_id, int32_t quantity)>;

  virtual ~IBagsClient() = default;
  virtual bool WaitingForRefresh() const = 0;
  // Raised after each successful full reload; the listener stays until the
  // subscription is reset or destroyed.
  [[nodiscard]] virtual core::Subscription AddLoadedBagsListener(Action listener) = 0;
  // The pending bag being opened (a copy of the queue's head), or none.
  virtual std::optional<MatchBag> CollectPendingChest(PrizeSuccess success, Failure failure) = 0;
  virtual bool HasPendingChest() const = 0;
  virtual void UnlockBag(int32_t index, Action success) = 0;
  virtual void MarkBagNotNew(int32_t index, Action success) = 0;
  virtual void CollectBagPrize(int32_t index, bool force_open, MatchPrizeSuccess success, Failure failure,
                               const core::IClock& clock) = 0;
  virtual void CollectVictoryChest(PrizeSuccess success, Failure failure) = 0;
  virtual void CollectFreeChest(PrizeSuccess success, Failure failure) = 0;
  virtual void ApplyOpeningChestRewards(const BagPrize& bag_prize, Action success) = 0;
  virtual void GetOpeningChests(Action success, Action failure) = 0;
  virtual void ClaimQuestChest(PrizeSuccess success, Failure failure) = 0;
  virtual void TryRefreshBags() = 0;
  virtual void RerollItem(const std::string& opening_chest_id, const std::string& item_id, const std::string& location,
                          RerollSuccess success, Failure failure) = 0;
  virtual void CollectCurrentOpeningBag() = 0;
};

class BagsClient final : public IBagsClient {
 public:
  static constexpr const char* kOpenPendingChestRoute = "metagame.chestHandler.openPendingChest";
  static constexpr const char* kStartUnlockingRoute = "metagame.chestHandler.startUnlockingMatchChest";
  static constexpr const char* kMatchChestSeenRoute = "metagame.chestHandler.matchChestSeen";
  static constexpr const char* kOpenMatchChestRoute = "metagame.chestHandler.openMatchChest";
  static constexpr const char* kOpenVictoryChestRoute = "metagame.chestHandler.openVictoryChest";
  static constexpr const char* kOpenFreeChestRoute = "metagame.chestHandler.openFreeChest";
  static constexpr const char* kApplyOpeningChestRewardsRoute = "metagame.chestHandler.applyOpeningChestRewards";
  static constexpr const char* kGetOpeningChestsRoute = "metagame.chestHandler.getOpeningChests";
  static constexpr const char* kOpenQuestChestRoute = "metagame.chestHandler.openQuestChest";
  static constexpr const char* kGetPlayerChestsRoute = "metagame.chestHandler.getPlayerChests";
  static constexpr const char* kRerollItemRoute = "metagame.chestHandler.rerollItem";
  static constexpr const char* kMalformedAnswerCode = "ZET-500";
  // Attempts after the first of the full reload.
  static constexpr int32_t kRefreshMaxRetries = 3;

  // REQUIRES: every pointer not null; `queue` and `analytics` outlive the
  // client and its requests.
  BagsClient(core::IMetagameClientQueue& queue, std::shared_ptr<BagCache> bag_cache,
             std::shared_ptr<PlayerCache> player_cache, std::shared_ptr<InventoryCache> inventory_cache,
             std::shared_ptr<const IBagsConfig> bags_config, telemetry::IAnalytics& analytics);

  bool WaitingForRefresh() const override { return _state->waiting_for_refresh; }
  void SetWaitingForRefresh(bool value) { _state->waiting_for_refresh = value; }
  core::Subscription AddLoadedBagsListener(Action listener) override {
    return _state->loaded_bags.Subscribe(std::move(listener));
  }

  // Sends position 0 even without a pending bag; on success the head of the
  // pending queue (if any) is removed.
  std::optional<MatchBag> CollectPendingChest(PrizeSuccess success, Failure failure) override;
  bool HasPendingChest() const override { return _bagsCache->HasPendingChest(); }
  // Predicts the unlock time at once; the answer's "lockedUntil" (UTC)
  // replaces it without a second notification. Throws what
  // BagCache::StartUnlockingBag throws, before sending.
  void UnlockBag(int32_t index, Action success) override;
  // Throws std::out_of_range for a slot outside the slots, before sending.
  void MarkBagNotNew(int32_t index, Action success) override;
  // On the answer: the gems to force the bag open in its state by `clock`
  // (0 once its timer is over), debited; the slot emptied; then
  // success(prize, gems). REQUIRES: `clock` outlives the request.
  void CollectBagPrize(int32_t index, bool force_open, MatchPrizeSuccess success, Failure failure,
                       const core::IClock& clock) override;
  void CollectVictoryChest(PrizeSuccess success, Failure failure) override;
  void CollectFreeChest(PrizeSuccess success, Failure failure) override;
  // Credits the prize (player, inventory, the inventory observers told once
  // more), drops its interrupted-opening entries and confirms it; a failed
  // confirmation is dropped. A card the catalogue lacks is logged and skipped.
  void ApplyOpeningChestRewards(const BagPrize& bag_prize, Action success) override;
  void GetOpeningChests(Action success, Action failure) override;
  void ClaimQuestChest(PrizeSuccess success, Failure failure) override;
  // Reloads every bag. WaitingForRefresh is true until the reload succeeded
  // or failed for good, so a later expiry check can ask again.
  void TryRefreshBags() override;
  void RerollItem(const std::string& opening_chest_id, const std::string& item_id, const std::string& location,
                  RerollSuccess success, Failure failure) override;
  // Credits the oldest interrupted opening's reward to the player and the
  // inventory; sends nothing.
  void CollectCurrentOpeningBag() override;
  // A prize read from an answer object, credited as ApplyOpeningChestRewards
  // credits (nothing sent). Throws core::JsonError before crediting anything.
  BagPrize CollectPrizeAndNotifyInventoryObservers(const core::Json& data);

 private:
  struct State {
    bool waiting_for_refresh = false;
    core::Event<> loaded_bags;
  };

  // Queues `route` with a body and options; `on_answer` gets the payload.
  void Send(const char* route, std::optional<core::IMetagameClientQueue::RequestOptions> options, core::Json body,
            core::QueueSuccess on_answer, Failure failure);
  // The prize routes: the answer's prize, `apply` (which may throw
  // core::JsonError or std::logic_error before changing anything), success.
  void OpenBag(const char* route, const core::IMetagameClientQueue::RequestOptions& options, core::Json body,
               std::function<void(const core::Json& payload)> apply, PrizeSuccess success, Failure failure);

  // Fixed after construction.
  core::IMetagameClientQueue& _queue;
  const std::shared_ptr<BagCache> _bagsCache;
  const std::shared_ptr<PlayerCache> _playerCache;
  const std::shared_ptr<InventoryCache> _inventoryCache;
  const std::shared_ptr<const IBagsConfig> _bagsConfig;
  telemetry::IAnalytics& _analytics;

  // Frame-loop state, shared with the requests in flight.
  const std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace metagame
