#pragma once

// MaxedCardTradeClient is the client of the maxed-card trade: it loads the
// trade offer, opens the trade bag, confirms the option the player chose and
// buys an unlock with gems. Confirming and unlocking are predicted right
// after the request is queued (the caches change at once, the inventory or
// player cache notifying before the trade cache); a confirmation the server
// refuses takes its prediction back (the copies, the reward, the claim and
// the lock, notifying again; once however often it is refused), so choosing
// again applies nothing twice, and a refused choice the queue sends again and
// the backend accepts is predicted once more; a
// refused unlock gives its gems back and locks the trade again (and takes
// them again when the queue sends it once more and it is accepted); every
// applied answer replaces the offer. The option is
// checked before anything is queued or changed: an unknown option id throws
// std::logic_error "Maxed card trade option id not found", an option of no
// known kind or a maxed card the inventory lacks throws std::logic_error too.
// A client built without caches (the loader's) only hands answers on; an
// answer the cache cannot read changes nothing and fails with "ZET-500". A
// reload started by TryRefreshPlayerMaxedCardTrade clears WaitingForRefresh
// however it ends. Callbacks may be empty, never run inside the call and
// never after the client is destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"

namespace metagame {

class IMaxedCardTradeClient {
 public:
  using Action = std::function<void()>;
  using CodeFailure = std::function<void(const std::string& code)>;

  virtual ~IMaxedCardTradeClient() = default;
  virtual bool WaitingForRefresh() const = 0;
  virtual void UpdatePlayerMaxedCardTrade(
      std::function<void(const core::Json& answer)> success,
      std::function<void(const std::string& code, const core::Json& answer)> failure) = 0;
  virtual void OpenPlayerMaxedCardTradeBag(Action success, CodeFailure failure) = 0;
  virtual void ConfirmPlayerMaxedCardTradeOption(const std::string& trade_option_id, Action success,
                                                 CodeFailure failure) = 0;
  virtual void BuyRefreshPlayerMaxedCardTrade(Action success, CodeFailure failure) = 0;
  virtual void TryRefreshPlayerMaxedCardTrade() = 0;
};

class MaxedCardTradeClient final : public IMaxedCardTradeClient {
 public:
  static constexpr const char* kGetRoute = "metagame.maxedCardsTradeHandler.getPlayerMaxedCardTrade";
  static constexpr const char* kOpenBagRoute = "metagame.maxedCardsTradeHandler.openPlayerMaxedCardTradeBag";
  static constexpr const char* kConfirmRoute = "metagame.maxedCardsTradeHandler.confirmPlayerMaxedCardTradeOption";
  static constexpr const char* kBuyRefreshRoute = "metagame.maxedCardsTradeHandler.buyRefreshPlayerMaxedCardTrade";
  static constexpr const char* kOptionNotFound = "Maxed card trade option id not found";

  // The caches are all set (a full client) or all null (the loader's).
  // REQUIRES: client != nullptr; the others outlive the client.
  MaxedCardTradeClient(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
                       MaxedCardTradeCache* maxed_card_trade_cache, InventoryCache* inventory_cache,
                       PlayerCache* player_cache);

  bool WaitingForRefresh() const override { return waiting_for_refresh_; }
  void SetWaitingForRefresh(bool value) { waiting_for_refresh_ = value; }
  void UpdatePlayerMaxedCardTrade(
      std::function<void(const core::Json& answer)> success,
      std::function<void(const std::string& code, const core::Json& answer)> failure) override;
  // The next three REQUIRE a full client.
  void OpenPlayerMaxedCardTradeBag(Action success, CodeFailure failure) override;
  void ConfirmPlayerMaxedCardTradeOption(const std::string& trade_option_id, Action success,
                                         CodeFailure failure) override;
  void BuyRefreshPlayerMaxedCardTrade(Action success, CodeFailure failure) override;
  void TryRefreshPlayerMaxedCardTrade() override;

  // Gives up the maxed card's copies, credits the option, claims the trade;
  // the inventory notifies, then the trade cache. Throws std::logic_error,
  // changing nothing, for an option id the offer lacks, an option of no known
  // kind, or a maxed card the inventory lacks.
  void PredictConfirmTrade(MaxedCardTradeCache& cache, const std::string& trade_option_id,
                           InventoryCache& inventory_cache);
  // Takes TradeCost gems (none when 0) and unlocks; the player cache
  // notifies, then the trade cache.
  static void PredictTradeUnlock(MaxedCardTradeCache& cache, PlayerCache& player_cache);

 private:
  // The option of that id, checked to be tradeable. Throws as PredictConfirmTrade.
  static const PlayerMaxedCardTradeOption& CheckedOption(const MaxedCardTradeCache& cache,
                                                         const std::string& trade_option_id,
                                                         const InventoryCache& inventory_cache);
  // Applies an answer to the cache, when there is one; false when it did not read.
  bool Apply(const char* route, const core::Json& answer);
  // A queued request without options whose answer replaces the offer;
  // `refused` runs before `failure` when the server refuses it, `accepted`
  // before the answer is applied when it accepts it.
  void QueueUpdate(const char* route, core::Json body, Action success, CodeFailure failure, Action refused = nullptr,
                   Action accepted = nullptr);
  // What takes back PredictConfirmTrade of that option, made before it.
  Action UndoConfirmTrade(const std::string& trade_option_id);

  // Fixed after construction.
  const std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _clientQueue;
  MaxedCardTradeCache* const _maxedCardTradeCache;
  InventoryCache* const _inventoryCache;
  PlayerCache* const _playerCache;

  // Frame-loop state.
  bool waiting_for_refresh_ = false;
  ClientLife life_;
};

}  // namespace metagame
