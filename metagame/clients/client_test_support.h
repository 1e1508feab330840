#pragma once

// Shared by the client tests: one login on the fake backend with the
// fixture's start-up loads done, a log that the test's observers and
// callbacks write to in order, and the requests last asked and sent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/shop_client.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame::testing {

class ClientTestSession {
 protected:
  ClientTestSession() { backend_.Login().LoadAll(); }

  void Log(std::string entry) { log_.push_back(std::move(entry)); }
  std::function<void()> Logs(std::string entry) {
    return [this, entry] { Log(entry); };
  }
  const testing_support::FakeBackend::Asked& LastAsked() const { return backend_.AskedRequests().back(); }
  core::Json LastBody() const { return backend_.SentRequests().back().body; }

  // Logs describe(cache) at each notification of `cache`, for the session's life.
  template <typename Readonly, typename Cache>
  void Observe(Cache& cache, std::function<std::string(const Readonly&)> describe) {
    auto observer = core::MakeCacheObserver<Readonly>([this, describe](const Readonly& c) { Log(describe(c)); });
    cache.AddCacheObserverCallback(observer, true);
    observers_.push_back(observer);
  }
  // Logs "player <coins>/<gems>" at each notification of the player cache.
  void LogWallet() {
    Observe<IPlayerCacheReadonly>(*caches_.PlayerCache, [](const IPlayerCacheReadonly& player) {
      return "player " + std::to_string(player.SoftCurrency()) + "/" + std::to_string(player.HardCurrency());
    });
  }
  std::unique_ptr<ShopClient> MakeShopClient() {
    return std::make_unique<ShopClient>(backend_.Login().Player(), backend_.Client(), backend_.Queue(),
                                        *caches_.PlayerCache, *caches_.ShopCache, *caches_.OneTimeOfferCache,
                                        *caches_.InventoryCache, *caches_.BagCache, backend_.Analytics(),
                                        backend_.Login().Runtime());
  }

  testing_support::FakeBackend backend_;
  const CacheCollection& caches_ = backend_.Caches();
  std::vector<std::string> log_;

 private:
  std::vector<std::shared_ptr<const void>> observers_;
};

}  // namespace metagame::testing
