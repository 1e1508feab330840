/*
 * Bridges the remote-actions engine to the game's backend client, caches and analytics. An action
 * that names an offer goes through ContextualOffersClientAdapter to the metagame client; the
 * answer comes back wrapped in an OfferHandle, and ContextualOfferAnalytics unwraps that handle to
 * report it. MakeRemoteActions builds the executors through MakeRemoteActionExecutors and moves
 * the shared pointers down, so the adapters end up as co-owners of the services they wrap.
 */
#include "app/startup/remote_action_adapters.h"

#include <utility>

namespace startup {

void ContextualOfferAnalytics::ContextualOfferCreated(const services::IOffer& offer, int32_t action_id,
                                                      const std::string& location) {
  // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so an offer of
  // another type falls through without a report.
  if (const auto* handle = dynamic_cast<const OfferHandle*>(&offer)) {
    analytics_->ContextualOfferCreated(handle->Offer(), action_id, location);
  }
}

void ContextualOffersClientAdapter::CreateOffer(const services::CreateContextualOfferRequestPayload& request,
                                                std::function<void(std::shared_ptr<const services::IOffer>)> on_success,
                                                std::function<void()> on_failure) {
  metagame::CreateContextualOfferRequestPayload payload;
  payload.ID = request.ID;
  payload.ModelName = request.ModelName;
  payload.Parameters = request.Parameters;
  payload.Type = request.Type;
  // Both callbacks below need on_failure, and it can be moved into just one of them, so they share
  // it through one pointer.
  auto failure = std::make_shared<std::function<void()>>(std::move(on_failure));
  client_->CreateOffer(
      payload,
      [on_success = std::move(on_success), failure](const metagame::CreateContextualOfferResponsePayload& response) {
        if (response.Offer == nullptr) {
          // Calling an empty std::function throws std::bad_function_call, so the callbacks are
          // tested before use.
          if (*failure) (*failure)();
          return;
        }
        // The handle keeps a reference and does not copy the offer, so the offer must outlive the
        // handle.
        if (on_success) on_success(std::make_shared<OfferHandle>(*response.Offer));
      },
      [failure](const std::string&, const core::Json&) {
        if (*failure) (*failure)();
      });
}

void ShopCacheAdapter::SetPiggyBankOffer(services::PiggyBankContextualOffer offer) {
  cache_->SetPiggyBankContextualOffer(metagame::PiggyBankContextualOffer{std::move(offer.OfferId), offer.Level});
}

std::shared_ptr<services::RemoteActionExecutorDelegator> MakeRemoteActionExecutors(
    engine::World& world, std::shared_ptr<telemetry::IAnalytics> analytics,
    std::shared_ptr<metagame::IContextualOffersClient> offers, std::shared_ptr<metagame::PiggyBankCache> piggy_bank,
    std::shared_ptr<metagame::ShopCache> shop) {
  auto executors = std::make_shared<services::RemoteActionExecutorDelegator>(world);
  executors
      ->Add(std::make_shared<services::ContextualOfferRemoteActionExecutor>(
          std::make_shared<ContextualOfferAnalytics>(std::move(analytics)),
          std::make_shared<ContextualOffersClientAdapter>(std::move(offers))))
      .Add(std::make_shared<services::PiggyBankContextualOfferRemoteActionExecutor>(
          std::make_shared<PiggyBankCacheAdapter>(std::move(piggy_bank)),
          std::make_shared<ShopCacheAdapter>(std::move(shop))));
  return executors;
}

std::shared_ptr<services::IRemoteActions> MakeRemoteActions(
    engine::World& world, std::shared_ptr<telemetry::IAnalytics> analytics,
    std::shared_ptr<metagame::IContextualOffersClient> offers, std::shared_ptr<metagame::PiggyBankCache> piggy_bank,
    std::shared_ptr<metagame::ShopCache> shop, std::string player_id, std::shared_ptr<const core::RCConfig> settings) {
  auto fetchers = std::make_shared<services::CriteriaFieldFetcherDelegator>();
  // The four service pointers are moved on and are null after this call, so later code here must
  // not use them.
  auto executors =
      MakeRemoteActionExecutors(world, std::move(analytics), std::move(offers), std::move(piggy_bank), std::move(shop));
  return std::make_shared<services::RemoteActionsWrapper>(world, std::move(fetchers), std::move(executors),
                                                          std::move(player_id), std::move(settings));
}

}  // namespace startup
