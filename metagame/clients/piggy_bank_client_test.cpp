#include "metagame/clients/piggy_bank_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/clients/champion_badge_client.h"
#include "metagame/clients/contextual_offers_client.h"
#include "metagame/clients/shop_client.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// One login with the three economy clients and a log of the notifications
// and callbacks, in order.
class EconomyClientsTest : public ::testing::Test {
 protected:
  EconomyClientsTest() {
    backend_.Login().LoadAll();
    player_observer_ = core::MakeCacheObserver<IPlayerCacheReadonly>([this](const IPlayerCacheReadonly& player) {
      Log("player " + std::to_string(player.SoftCurrency()) + "/" + std::to_string(player.HardCurrency()));
    });
    inventory_observer_ = core::MakeCacheObserver<IInventoryCacheReadonly>([this](const IInventoryCacheReadonly& i) {
      Log("inventory band " + std::to_string(i.GetCopiesOwned("band")));
    });
    piggy_observer_ = core::MakeCacheObserver<IPiggyBankCacheReadonly>(
        [this](const IPiggyBankCacheReadonly& piggy) { Log("piggy level " + std::to_string(piggy.Level())); });
    badge_observer_ =
        core::MakeCacheObserver<IChampionBadgeCacheReadonly>([this](const IChampionBadgeCacheReadonly& badge) {
          Log("badge level " + std::to_string(badge.Level()) + " gems " + std::to_string(badge.HardCurrency()));
        });
    shop_observer_ = core::MakeCacheObserver<IShopCacheReadonly>([this](const IShopCacheReadonly&) { Log("shop"); });
    caches_.PlayerCache->AddCacheObserverCallback(player_observer_, true);
    caches_.InventoryCache->AddCacheObserverCallback(inventory_observer_, true);
    caches_.PiggyBankCache->AddCacheObserverCallback(piggy_observer_, true);
    caches_.ChampionBadgeCache->AddCacheObserverCallback(badge_observer_, true);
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
  ChampionBadgeClient badge_{backend_.Queue(), *caches_.ChampionBadgeCache, *caches_.PlayerCache, shop_};
  std::vector<std::string> log_;
  core::CacheObserver<IPlayerCacheReadonly> player_observer_;
  core::CacheObserver<IInventoryCacheReadonly> inventory_observer_;
  core::CacheObserver<IPiggyBankCacheReadonly> piggy_observer_;
  core::CacheObserver<IChampionBadgeCacheReadonly> badge_observer_;
  core::CacheObserver<IShopCacheReadonly> shop_observer_;
};

TEST_F(EconomyClientsTest, OpeningThePiggyBankWritesItsThreeCachesInOrderBeforeSuccess) {
  backend_.Answer(PiggyBankClient::kOpenRoute, Reply::Success(Json::parse(R"({
      "reward": {"softCurrency": 0, "hardCurrency": 120, "items": [{"itemID": "band", "quantity": 2}]},
      "piggyBank": {"points": 0, "level": 2, "resets": 0, "tourID": "Tour3",
                    "startedAt": "2026-01-01T00:00:00Z", "expiresAt": "2026-12-31T00:00:00Z"}})")));
  piggy_.Open(
      [this](const BagPrize& prize) {
        Log("success " + std::to_string(prize.HardCurrency()) + ", band held " +
            std::to_string(caches_.InventoryCache->GetCopiesOwned("band")));
      },
      nullptr);
  EXPECT_EQ(LastAsked().route, PiggyBankClient::kOpenRoute);
  EXPECT_FALSE(LastAsked().options.has_value());
  EXPECT_EQ(LastBody(), Json::object());
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"piggy level 2", "player 12500/460", "inventory band 2",
                                            "success 120, band held 2"}));
}

TEST_F(EconomyClientsTest, APiggyBankAnswerThatDoesNotReadOrAFailureChangesNothing) {
  std::vector<std::string> codes;
  const auto error = [&](const std::string& code) { codes.push_back(code); };
  backend_.AnswerOnce(PiggyBankClient::kOpenRoute,
                      Reply::Success({{"reward", {{"softCurrency", 0}, {"hardCurrency", 5}, {"items", Json::array()}}},
                                      {"piggyBank", {{"points", 0}}}}));
  piggy_.Open(nullptr, error);
  backend_.Deliver();
  backend_.AnswerOnce(PiggyBankClient::kOpenRoute, Reply::Error("ZET-403", "not full"));
  piggy_.Open(nullptr, error);
  backend_.Deliver();
  EXPECT_EQ(codes, (std::vector<std::string>{"ZET-500", "ZET-403"}));
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(caches_.PiggyBankCache->Level(), 1);
}

Json ContextualOffer(const std::string& id) {
  return {{"id", id},
          {"validUntil", "2026-01-03T00:00:00Z"},
          {"packInfo", {{"packId", "ctx_pack"}, {"buyInfo", {{"hardCurrency", 30}}}}}};
}

TEST_F(EconomyClientsTest, AContextualOfferIsCreatedOnceAndAddedToTheShopSilently) {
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

TEST_F(EconomyClientsTest, AContextualOfferThatFailsOrDoesNotReadReachesOnError) {
  CreateContextualOfferRequestPayload request;
  request.Type = "static";
  std::vector<std::string> errors;
  const auto on_error = [&](const std::string& code, const Json& data) {
    errors.push_back(code + " " + data.value("msg", std::string()));
  };
  backend_.AnswerOnce(ContextualOffersClient::kCreateRoute, Reply::Error("ZET-422", "no rule"));
  offers_.CreateOffer(request, nullptr, on_error);
  backend_.AnswerOnce(ContextualOffersClient::kCreateRoute, Reply::Success({{"id", "ctx-2"}}));  // no validUntil
  offers_.CreateOffer(request, nullptr, on_error);
  backend_.Deliver();
  EXPECT_EQ(errors, (std::vector<std::string>{"ZET-422 no rule", "ZET-500 "}));
  EXPECT_TRUE(backend_.Aborts().empty());
}

TEST_F(EconomyClientsTest, ClaimingTheFreeBadgeCreditsItsGemsBeforeMovingToTheNextLevel) {
  ASSERT_EQ(caches_.ChampionBadgeCache->HardCurrency(), 4);
  badge_.ClaimFreeChampionBadge(Logs("success"), Logs("failure"));
  EXPECT_TRUE(log_.empty());  // the server decides
  EXPECT_EQ(LastAsked().route, ChampionBadgeClient::kClaimFreeRoute);
  EXPECT_EQ(LastBody(), Json::object());
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"player 12500/344", "badge level 2 gems 0", "success"}));
}

TEST_F(EconomyClientsTest, TheLastChanceIsMarkedBeforeSendingOnceAndKeptWhenItFails) {
  backend_.Answer(ChampionBadgeClient::kUseLastChanceRoute, Reply::Error("ZET-500", "boom"));
  badge_.UseLastChance(Logs("success"), Logs("failure"));
  EXPECT_EQ(log_, std::vector<std::string>{"badge level 1 gems 4"});
  backend_.Deliver();
  EXPECT_EQ(log_.back(), "failure");
  EXPECT_TRUE(caches_.ChampionBadgeCache->UsedLastChance());
  log_.clear();
  badge_.UseLastChance(nullptr, nullptr);
  EXPECT_TRUE(log_.empty());  // already used: the badge does not notify again
}

}  // namespace
}  // namespace metagame
