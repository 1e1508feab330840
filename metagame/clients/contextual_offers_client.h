#pragma once

// ContextualOffersClient asks the server to create an offer for the player
// from a live-operations rule and adds the created offer to the shop cache
// (the shop's observers are not told). The request is queued with strategy
// None and no retries. An absent answer (null or an empty object), or one
// describing an offer the shop already holds, calls nobody back; an answer
// that does not read adds nothing and reaches `onError` with "ZET-500". A
// failure hands on the code and the failure's JSON object. Callbacks may be
// empty, never run inside the call and never after the client is destroyed.
// Frame-loop only.

#include <functional>
#include <string>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/clients/piggy_bank_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/offer.h"

namespace metagame {

struct CreateContextualOfferRequestPayload {
  // The offer instance id.
  std::string ID;
  std::string ModelName;
  // A JSON array.
  core::Json Parameters = core::Json::array();
  // "static" or "dynamic".
  std::string Type;
};

struct CreateContextualOfferResponsePayload {
  // The offer added to the shop cache; valid for the cache's life.
  const IOffer* Offer = nullptr;
};

class IContextualOffersClient {
 public:
  virtual ~IContextualOffersClient() = default;
  virtual void CreateOffer(const CreateContextualOfferRequestPayload& payload,
                           std::function<void(const CreateContextualOfferResponsePayload&)> on_success,
                           std::function<void(const std::string& code, const core::Json& data)> on_error) = 0;
};

class ContextualOffersClient final : public IContextualOffersClient {
 public:
  static constexpr const char* kCreateRoute = "metagame.contextualOffersHandler.createContextualOffer";

  // REQUIRES: every reference outlives the client. The bag cache and the piggy-bank and shop clients are part
  // of the factory's signature; the offer's answer touches only the shop cache, so they are not kept.
  ContextualOffersClient(core::IMetagameClientQueue& queue, ShopCache& shop_cache, BagCache& bag_cache,
                         IPiggyBankClient& piggy_bank_client, IShopClient& shop_client);

  void CreateOffer(const CreateContextualOfferRequestPayload& payload,
                   std::function<void(const CreateContextualOfferResponsePayload&)> on_success,
                   std::function<void(const std::string& code, const core::Json& data)> on_error) override;

 private:
  core::IMetagameClientQueue& _queue;
  ShopCache& _shopCache;
  ClientLife life_;
};

}  // namespace metagame
