/*
 * Checks what the request holds and which callback each kind of answer reaches, using a fake
 * backend and the test session's caches. The shop's observer and the first test's error callback
 * write to one log, so an empty log shows that neither ran. Answers are set up before the request
 * and arrive with Deliver.
 */
#include "metagame/clients/contextual_offers_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

class ContextualOffersClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  ContextualOffersClientTest() {
    Observe<IShopCacheReadonly>(*caches_.ShopCache, [](const IShopCacheReadonly&) { return "shop"; });
  }

  std::unique_ptr<ShopClient> shop_ = MakeShopClient();
  PiggyBankClient piggy_{backend_.Queue(), *caches_.PiggyBankCache, *caches_.PlayerCache, *caches_.InventoryCache};
  // Declared last because it is built from `piggy_` and `*shop_`, and members are initialized in
  // the order of their declaration.
  ContextualOffersClient offers_{backend_.Queue(), *caches_.ShopCache, *caches_.BagCache, piggy_, *shop_};
};

// An answer that the shop cache can read; the last test sends an id alone, which it cannot.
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

  // Answer stays in force, unlike AnswerOnce, so the repeated request below gets the same offer.
  backend_.Answer(ContextualOffersClient::kCreateRoute, Reply::Success(ContextualOffer("ctx-1")));
  offers_.CreateOffer(request, on_success, on_error);
  // Comparing the text fixes the order of the keys as well as their values.
  EXPECT_EQ(LastBody().dump(), R"({"type":"dynamic","id":"inst-1","modelName":"model-a","parameters":[1,"two"]})");
  ASSERT_TRUE(LastAsked().options.has_value());
  EXPECT_EQ(LastAsked().options->MaxRetries, 0);
  EXPECT_EQ(LastAsked().options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::None);
  backend_.Deliver();
  offers_.CreateOffer(request, on_success, on_error);  // the same offer again: added once, nobody called
  backend_.Deliver();
  EXPECT_EQ(created, std::vector<std::string>{"ctx-1"});
  EXPECT_TRUE(log_.empty());  // neither the shop's observers nor on_error

  // An empty object stands for no offer, so the count stays at the one from before.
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
  // Each AnswerOnce serves one request: the first call gets the error, the second an offer that
  // does not read.
  backend_.AnswerOnce(ContextualOffersClient::kCreateRoute, Reply::Error("ZET-422", "no rule"));
  offers_.CreateOffer(request, nullptr, on_error);
  backend_.AnswerOnce(ContextualOffersClient::kCreateRoute, Reply::Success({{"id", "ctx-2"}}));  // no validUntil
  offers_.CreateOffer(request, nullptr, on_error);
  backend_.Deliver();
  // The second text ends in a blank because an unreadable answer hands on null JSON, which has no
  // "msg" to add.
  EXPECT_EQ(errors, (std::vector<std::string>{"ZET-422 no rule", "ZET-500 "}));
  EXPECT_TRUE(backend_.Aborts().empty());
}

}  // namespace
}  // namespace metagame
