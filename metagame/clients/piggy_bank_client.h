#pragma once

// PiggyBankClient opens the piggy bank: the server empties it into a bag
// prize and answers with the piggy bank's new state. The answer is read
// whole first; then the piggy-bank, player and inventory caches are written,
// in that order, and only then is `success` called with the prize. An
// answer that does not read, or names a card the catalogue lacks, changes no cache and reaches `error` with
// "ZET-500". Callbacks may be empty, never run inside the call and never
// after the client is destroyed. Frame-loop only.

#include <functional>
#include <string>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/bag_prize.h"

namespace metagame {

class IPiggyBankClient {
 public:
  virtual ~IPiggyBankClient() = default;
  virtual void Open(std::function<void(const BagPrize& prize)> success,
                    std::function<void(const std::string& code)> error) = 0;
};

class PiggyBankClient final : public IPiggyBankClient {
 public:
  static constexpr const char* kOpenRoute = "metagame.piggyBankHandler.open";

  // REQUIRES: every reference outlives the client.
  PiggyBankClient(core::IMetagameClientQueue& queue, PiggyBankCache& piggy_bank_cache, PlayerCache& player_cache,
                  InventoryCache& inventory_cache);

  void Open(std::function<void(const BagPrize& prize)> success,
            std::function<void(const std::string& code)> error) override;

 private:
  core::IMetagameClientQueue& _queue;
  PiggyBankCache& _piggyBankCache;
  PlayerCache& _playerCache;
  InventoryCache& _inventoryCache;
  ClientLife life_;
};

}  // namespace metagame
