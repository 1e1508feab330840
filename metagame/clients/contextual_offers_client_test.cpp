#include "metagame/clients/contextual_offers_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "metagame/clients/shop_client.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// One login with a contextual-offers client, logging the shop's notifications.
class ContextualOffersClientTest : public ::testing::Test {
 protected:
  ContextualOffersClientTest() {
    backend_.Login().LoadAll();
    shop_observer_ = core::MakeCacheObserver<IShopCacheReadonly>([this](const IShopCacheReadonly&) { Log("shop"); });
    caches_.ShopCache->AddCacheObserverCallback(shop_observer_, true);
  }

  void Log(std::string entry) { log_.push_back(std::move(entry)); }
  std::function<void()> Logs(std::string entry) {
    return [this, entry] { Log(entry); };
  }
  const FakeBackend::Asked& LastAsked() const { return backend_.AskedRequests().back(); }
  Json LastBody() const { return backend_.SentRequests().back().body; }

  FakeBackend backend_;
  const CacheCollection& caches_ = backend_.Caches();
  ShopClient shop_{backend_.Login().Player(), backend_.Client(),          backend_.Queue(),        *caches_.PlayerCache,
                   *caches_.ShopCache,        *caches_.OneTimeOfferCache, *caches_.InventoryCache, *caches_.BagCache,
                   backend_.Analytics(),      backend_.Login().Runtime()};
  PiggyBankClient piggy_{backend_.Queue(), *caches_.PiggyBankCache, *caches_.PlayerCache, *caches_.InventoryCache};
  ContextualOffersClient offers_{backend_.Queue(), *caches_.ShopCache, *caches_.BagCache, piggy_, shop_};
  std::vector<std::string> log_;
  core::CacheObserver<IShopCacheReadonly> shop_observer_;
};

Json ContextualOffer(const std::string& id) {
  return {{"id", id},
          {"validUntil", "2026-01-03T00:00:00Z"},
          {"packInfo", {{"packId", "ctx_pack"}, {"buyInfo", {{"hardCurrency", 30}}}}}};
}

TEST_F(ContextualOffersClientTest, AContextualOfferIsCreatedOnceAndAddedToTheShopSilently) {
  CreateContextualOfferRequestPayload request;
  request.ID = "inst-1";
  request.ModelName = "model-a";
  request.Parameters = Json::array({1, "two"});
  request.Type = "dynamic";
  std::vector<std::string> created;
  const auto on_success = [&](const CreateContextualOfferResponsePayload& response) {
    created.push_back(response.Offer->Id());
  };
  const auto on_error = [&](const std::string& code, const Json&) { Log("error " + code); };

  backend_.Answer(ContextualOffersClient::kCreateRoute, Reply::Success(ContextualOffer("ctx-1")));
  offers_.CreateOffer(request, on_success, on_error);
  EXPECT_EQ(LastBody().dump(), R"({"type":"dynamic","id":"inst-1","modelName":"model-a","parameters":[1,"two"]})");
  ASSERT_TRUE(LastAsked().options.has_value());
  EXPECT_EQ(LastAsked().options->MaxRetries, 0);
  EXPECT_EQ(LastAsked().options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::None);
  backend_.Deliver();
  offers_.CreateOffer(request, on_success, on_error);  // the same offer again: added once, nobody called
  backend_.Deliver();
  EXPECT_EQ(created, std::vector<std::string>{"ctx-1"});
  EXPECT_TRUE(log_.empty());  // neither the shop's observers nor on_error

  backend_.Answer(ContextualOffersClient::kCreateRoute, Reply::Success(Json::object()));
  offers_.CreateOffer(request, on_success, on_error);
  backend_.Deliver();
  EXPECT_EQ(created.size(), 1u);
  EXPECT_TRUE(log_.empty());
}

TEST_F(ContextualOffersClientTest, AContextualOfferThatFailsOrDoesNotReadReachesOnError) {
  CreateContextualOfferRequestPayload request;
  request.Type = "static";
  std::vector<std::string> errors;
  const auto on_error = [&](const std::string& code, const Json& data) {
    errors.push_back(code + " " + (data.is_object() ? data.value("msg", std::string()) : std::string()));
  };
  backend_.AnswerOnce(ContextualOffersClient::kCreateRoute, Reply::Error("ZET-422", "no rule"));
  offers_.CreateOffer(request, nullptr, on_error);
  backend_.AnswerOnce(ContextualOffersClient::kCreateRoute, Reply::Success({{"id", "ctx-2"}}));  // no validUntil
  offers_.CreateOffer(request, nullptr, on_error);
  backend_.Deliver();
  EXPECT_EQ(errors, (std::vector<std::string>{"ZET-422 no rule", "ZET-500 "}));
  EXPECT_TRUE(backend_.Aborts().empty());
}

}  // namespace
}  // namespace metagame
