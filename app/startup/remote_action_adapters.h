#pragma once

// The remote-actions engine of one login over the game's own services: the
// contextual-offer executor asks the backend, through a new contextual-offers
// client of the client factory, for the offer an action names, and reports
// each offer made to the analytics; the piggy-bank executor then marks the
// piggy-bank offer of the bank's current level in the shop cache. The adapters turn the engine's narrow
// interfaces into the game's clients and analytics: an offer the client
// reports travels as an OfferHandle to the analytics, which reads the shop
// offer behind it. Frame-loop only.

#include <memory>
#include <string>

#include "core/config/remote_config.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/contextual_offers_client.h"
#include "metagame/models/offer.h"
#include "services/remote_actions_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace engine {
class World;
}

namespace startup {

// A shop offer as the engine passes it on; the offer lives in the shop cache.
class OfferHandle final : public services::IOffer {
 public:
  explicit OfferHandle(const metagame::IOffer& offer) : offer_(offer) {}
  const metagame::IOffer& Offer() const { return offer_; }

 private:
  const metagame::IOffer& offer_;
};

// Reports the offers made to the game's analytics; an offer of another kind is not reported.
class ContextualOfferAnalytics final : public services::IGameAnalytics {
 public:
  explicit ContextualOfferAnalytics(std::shared_ptr<telemetry::IAnalytics> analytics)
      : analytics_(std::move(analytics)) {}
  void ContextualOfferCreated(const services::IOffer& offer, int32_t action_id, const std::string& location) override;

 private:
  const std::shared_ptr<telemetry::IAnalytics> analytics_;
};

// The game's contextual-offers client behind the engine's: an answer
// without an offer, and every error, is a failure.
class ContextualOffersClientAdapter final : public services::IContextualOffersClient {
 public:
  explicit ContextualOffersClientAdapter(std::shared_ptr<metagame::IContextualOffersClient> client)
      : client_(std::move(client)) {}
  void CreateOffer(const services::CreateContextualOfferRequestPayload& request,
                   std::function<void(std::shared_ptr<const services::IOffer>)> on_success,
                   std::function<void()> on_failure) override;

 private:
  const std::shared_ptr<metagame::IContextualOffersClient> client_;
};

// The piggy bank's level; the piggy-bank config file names no store offer
// per level, so the offer identifier is empty.
class PiggyBankCacheAdapter final : public services::IPiggyBankCache {
 public:
  explicit PiggyBankCacheAdapter(std::shared_ptr<const metagame::IPiggyBankCacheReadonly> cache)
      : cache_(std::move(cache)) {}
  int32_t CurrentLevel() const override { return cache_->Level(); }
  std::string OfferIdForLevel(int32_t) const override { return std::string(); }

 private:
  const std::shared_ptr<const metagame::IPiggyBankCacheReadonly> cache_;
};

// Replaces the shop cache's piggy-bank offer (which tells its observers).
class ShopCacheAdapter final : public services::IShopCache {
 public:
  explicit ShopCacheAdapter(std::shared_ptr<metagame::ShopCache> cache) : cache_(std::move(cache)) {}
  void SetPiggyBankOffer(services::PiggyBankContextualOffer offer) override;

 private:
  const std::shared_ptr<metagame::ShopCache> cache_;
};

// The game's executors in the engine's order: contextual offers over
// `analytics` and `offers`, then the piggy-bank offer over `piggy_bank` and `shop`.
// REQUIRES: no argument is null; the world outlives the executors.
std::shared_ptr<services::RemoteActionExecutorDelegator> MakeRemoteActionExecutors(
    engine::World& world, std::shared_ptr<telemetry::IAnalytics> analytics,
    std::shared_ptr<metagame::IContextualOffersClient> offers, std::shared_ptr<metagame::PiggyBankCache> piggy_bank,
    std::shared_ptr<metagame::ShopCache> shop);

// The engine with MakeRemoteActionExecutors' executors, for `player_id`
// under the remote configuration's `settings`.
// REQUIRES: as MakeRemoteActionExecutors; the world outlives the engine.
std::shared_ptr<services::IRemoteActions> MakeRemoteActions(
    engine::World& world, std::shared_ptr<telemetry::IAnalytics> analytics,
    std::shared_ptr<metagame::IContextualOffersClient> offers, std::shared_ptr<metagame::PiggyBankCache> piggy_bank,
    std::shared_ptr<metagame::ShopCache> shop, std::string player_id, std::shared_ptr<const core::RCConfig> settings);

}  // namespace startup
