#pragma once

// ShopClient is the one long-lived client of the shop for a login: it loads
// and refreshes the player's store and carries out every purchase paid with
// in-game currency. A purchase is applied to the caches in the call that
// queues its route (the price taken, the goods granted); the answer only
// confirms, except for bags, whose prizes come from a second route once the
// purchase is confirmed. A refused purchase gives back exactly what its call
// changed in the wallet, the inventory and the deal's purchase count (and
// takes it again should the purchase still be answered), except the goods of
// a remote offer's reward, which stay until the next refresh.
// Every purchase looks up its pack first: an id the shop does not hold, or a
// pack holding a card the catalogue does not know, throws (std::out_of_range,
// std::logic_error) before anything changes or is sent. A price the shop
// cache refuses to charge (see ShopCache::Pay: the wallet does not cover it)
// and a skin owned already buy nothing: the refusal is logged, nothing is
// sent and nobody is called. A refresh answer that does not read changes no cache; a refresh
// started by TryRefreshShop clears WaitingForRefresh however it ends, so a
// later expiry check asks again. Callbacks may be empty and never run inside
// the call (except the remote offer's success, which runs at once); none runs
// after the client is destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/event.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/one_time_offer_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/reward_claimer.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/clients/local_change.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/player.h"
#include "metagame/models/remote_offer.h"

namespace telemetry {
class IAnalytics;
}

namespace metagame {

class IShopClient {
 public:
  using Action = std::function<void()>;
  // (claimed reward, coins paid, gems paid).
  using RemoteOfferSuccess = std::function<void(const ClaimedReward& reward, int32_t coins, int32_t gems)>;
  using UpdateSuccess = std::function<void(const core::Json& answer)>;
  // (the failure's JSON object, code).
  using UpdateFailure = std::function<void(const core::Json& data, const std::string& code)>;
  // (prize, bag type).
  using BagSuccess = std::function<void(const BagPrize& prize, const std::string& bag_type)>;
  using CodeFailure = std::function<void(const std::string& code)>;
  // The prize of the gift's first bag; none when the gift holds no bag.
  using GiftSuccess = std::function<void(const std::optional<BagPrize>& prize)>;
  // (price coins, price gems, reward coins, reward gems).
  using TemporaryPackSuccess = std::function<void(int32_t, int32_t, int32_t, int32_t)>;

  virtual ~IShopClient() = default;

  virtual bool WaitingForRefresh() const = 0;
  // A refresh is starting.
  virtual core::Event<>& LoadingShop() = 0;
  // A refresh answer has been applied to the shop cache.
  virtual core::Event<>& LoadedShop() = 0;
  // A purchase has been applied to the caches, or a bought bag opened.
  virtual core::Event<>& TransactionFinished() = 0;

  // Pays the offer's price (coins lacking bought with gems when `use_gems`),
  // claims its reward, queues the purchase and calls `success` at once.
  virtual void BuyRemoteOfferWithCurrency(RemoteOffer& offer, bool use_gems, RemoteOfferSuccess success) = 0;
  // The store, straight on the connection; the caches are not touched.
  virtual void UpdateShop(UpdateSuccess success, UpdateFailure failure) = 0;
  // UpdateShop, then the shop cache refreshed with the answer.
  virtual void RefreshShop() = 0;
  // A queued reload (3 retries) behind WaitingForRefresh and the two events.
  virtual void TryRefreshShop() = 0;
  // Each `failure` below (may be empty) runs when the backend refuses the
  // queued purchase or its answer does not read, after the refusal is logged
  // by its code and message and what the call changed is given back.
  virtual void BuySkinWithId(const std::string& pack_id, Action success, Action failure) = 0;
  // The deal's card: its gems, one copy and one purchase of the deal.
  virtual void BuyCardWithId(const std::string& pack_id, Action success, CodeFailure failure) = 0;
  virtual void BuyConsumableWithId(const std::string& pack_id, Action success, Action failure) = 0;
  virtual void BuyBagPackWithId(const std::string& id, BagSuccess success, CodeFailure failure) = 0;
  virtual void BuyCoinsPackWithId(const std::string& id, Action success) = 0;
  // A gift claimed already or on its way (no purchase left) changes and sends
  // nothing and calls nobody; a refused one is there to be claimed again.
  virtual void BuyGiftPackWithId(const std::string& pack_id, GiftSuccess success, CodeFailure failure) = 0;
  // Throws std::logic_error, changing nothing, without a held one-time offer
  // or when `id` is not its id. While one is being bought (BuyingTemporaryPack)
  // it changes and sends nothing and calls nobody. `failure` (may be empty)
  // runs, after the wallet is put back as it was before the call, when the
  // backend refuses the purchase; the offer stays held.
  virtual void BuyTemporaryPack(const std::string& id, TemporaryPackSuccess success, CodeFailure failure) = 0;
  // A one-time offer's purchase was sent and is not answered yet.
  virtual bool BuyingTemporaryPack() const = 0;
  // Tops the coins up to `coins` with gems; nothing changes when they suffice.
  // A refusal puts the coins and gems back.
  virtual void ConvertGemsToPayCoins(int32_t coins, Action success) = 0;
};

class ShopClient final : public IShopClient {
 public:
  static constexpr const char* kGetPlayerStoreRoute = "metagame.gemStoreHandler.getPlayerStore";
  static constexpr const char* kBuyPackRoute = "metagame.gemStoreHandler.buyPack";
  static constexpr const char* kBuyTemporaryPackRoute = "metagame.gemStoreHandler.buyTemporaryPack";
  static constexpr const char* kConvertGemsToPayCoinsRoute = "metagame.gemStoreHandler.convertGemsToPayCoins";
  static constexpr const char* kBuyRemotePackRoute = "metagame.gemStoreHandler.buyRemotePack";
  static constexpr const char* kOpenPendingChestRoute = "metagame.chestHandler.openPendingChest";
  static constexpr int32_t kRefreshMaxRetries = 3;

  // REQUIRES: client != nullptr; every reference outlives the client. The analytics and the runtime
  // configuration are part of the factory's signature; no route of the client uses them, so they are not kept.
  ShopClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
             PlayerCache& player_cache, ShopCache& shop_cache, OneTimeOfferCache& one_time_offer_cache,
             InventoryCache& inventory_cache, BagCache& bag_cache, telemetry::IAnalytics& analytics,
             const core::IRuntimeConfiguration& runtime_configuration);

  bool WaitingForRefresh() const override { return waiting_for_refresh_; }
  core::Event<>& LoadingShop() override { return loading_shop_; }
  core::Event<>& LoadedShop() override { return loaded_shop_; }
  core::Event<>& TransactionFinished() override { return transaction_finished_; }

  void BuyRemoteOfferWithCurrency(RemoteOffer& offer, bool use_gems, RemoteOfferSuccess success) override;
  void UpdateShop(UpdateSuccess success, UpdateFailure failure) override;
  void RefreshShop() override;
  void TryRefreshShop() override;
  void BuySkinWithId(const std::string& pack_id, Action success, Action failure) override;
  void BuyCardWithId(const std::string& pack_id, Action success, CodeFailure failure) override;
  void BuyConsumableWithId(const std::string& pack_id, Action success, Action failure) override;
  void BuyBagPackWithId(const std::string& id, BagSuccess success, CodeFailure failure) override;
  void BuyCoinsPackWithId(const std::string& id, Action success) override;
  void BuyGiftPackWithId(const std::string& pack_id, GiftSuccess success, CodeFailure failure) override;
  void BuyTemporaryPack(const std::string& id, TemporaryPackSuccess success, CodeFailure failure) override;
  bool BuyingTemporaryPack() const override { return buying_temporary_pack_; }
  void ConvertGemsToPayCoins(int32_t coins, Action success) override;

  // Opens the pending bag a purchase gave; a prize that does not read calls nobody.
  void OpenBoughtBag(const std::string& bag_type, BagSuccess success);

 private:
  // Queues "itemID" = `id` on the pack route; a failure reaches `failure`.
  void QueueBuyPack(const std::string& id, core::QueueSuccess success, core::QueueFailure failure);
  // The answer of a purchase that `change` made: applied again if a refusal took it back, then `success`.
  core::QueueSuccess Confirming(const std::shared_ptr<LocalChange>& change, Action success) const;
  // Pays `gems` for the pack; false, charging nothing and logging why, when they are not held.
  bool PayGems(const std::string& pack_id, int32_t gems);
  // Throws std::logic_error for an item the catalogue does not know.
  void CheckGoods(const std::string& pack_id, const PackReward::Counts& items) const;
  // One purchase more of the deal, taken back with `change`.
  void BuyDeal(LocalChange& change, const std::string& pack_id);
  // Applies a refresh answer; false when it did not read.
  bool ApplyRefresh(const core::Json& answer);

  // Fixed after construction.
  const Player& player_;
  const std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  PlayerCache& _playerCache;
  ShopCache& _shopCache;
  OneTimeOfferCache& _oneTimeOfferCache;
  InventoryCache& _inventoryCache;
  RewardClaimer _rewardClaimer;

  // Frame-loop state.
  bool waiting_for_refresh_ = false;
  bool buying_temporary_pack_ = false;
  core::Event<> loading_shop_;
  core::Event<> loaded_shop_;
  core::Event<> transaction_finished_;
  ClientLife life_;
};

}  // namespace metagame
