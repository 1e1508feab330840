/*
 * Queues a request for one server-made offer and turns the answer into an entry of the shop cache.
 * The result of AddRemotePack, read through TryRead, decides between the callbacks. Both handlers
 * go through `life_`, which ties them to the client, because the success handler uses `this`.
 */
#include "metagame/clients/contextual_offers_client.h"

#include <optional>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {

ContextualOffersClient::ContextualOffersClient(core::IMetagameClientQueue& queue, ShopCache& shop_cache,
                                               BagCache& /*bag_cache*/, IPiggyBankClient& /*piggy_bank_client*/,
                                               IShopClient& /*shop_client*/)
    : _queue(queue), _shopCache(shop_cache) {}

void ContextualOffersClient::CreateOffer(
    const CreateContextualOfferRequestPayload& payload,
    std::function<void(const CreateContextualOfferResponsePayload&)> on_success,
    std::function<void(const std::string& code, const core::Json& data)> on_error) {
  core::IMetagameClientQueue::RequestOptions options;
  options.MaxRetries = 0;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::None;
  core::Json body = core::Json::object();
  body["type"] = payload.Type;
  body["id"] = payload.ID;
  body["modelName"] = payload.ModelName;
  body["parameters"] = payload.Parameters;
  // `on_error` is copied because both handlers need it, while `on_success` can be moved into the
  // one that uses it.
  _queue.Request(kCreateRoute, options, BodyOf(std::move(body)),
                 life_.Guard([this, on_success = std::move(on_success), on_error](const core::Json& answer) {
                   if (answer.is_null() || (answer.is_object() && answer.empty())) return;
                   // The result has two kinds of nothing: no value means that the answer did not
                   // read, and a null pointer inside means that no new offer was added. Only a
                   // pointer that is not null reaches `on_success`.
                   const std::optional<const RemoteOffer*> added =
                       TryRead(kCreateRoute, [&] { return _shopCache.AddRemotePack(answer); });
                   if (!added) {
                     if (on_error) on_error(std::string(protocol::VeskelCodes::Internal), core::Json());
                     return;
                   }
                   if (*added != nullptr && on_success) on_success(CreateContextualOfferResponsePayload{*added});
                 }),
                 life_.Guard([on_error](const std::string& code, const core::Json& data) {
                   if (on_error) on_error(code, data);
                 }));
}

}  // namespace metagame
