/*
 * Runs the client against a fake backend and real caches, with observers that write a line to a
 * shared log on each cache change. The order of cache writes and callbacks can then be checked as
 * a list of strings, and an empty log means that no observed cache was changed. Answers are
 * prepared first, then Open is called, and Deliver brings the answer to the client.
 */
#include "metagame/clients/piggy_bank_client.h"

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

class PiggyBankClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  PiggyBankClientTest() {
    LogWallet();
    Observe<IInventoryCacheReadonly>(*caches_.InventoryCache, [](const IInventoryCacheReadonly& inventory) {
      return "inventory band " + std::to_string(inventory.GetCopiesOwned("band"));
    });
    Observe<IPiggyBankCacheReadonly>(*caches_.PiggyBankCache, [](const IPiggyBankCacheReadonly& piggy) {
      return "piggy level " + std::to_string(piggy.Level());
    });
  }

  PiggyBankClient piggy_{backend_.Queue(), *caches_.PiggyBankCache, *caches_.PlayerCache, *caches_.InventoryCache};
};

TEST_F(PiggyBankClientTest, OpeningThePiggyBankWritesItsThreeCachesInOrderBeforeSuccess) {
  backend_.Answer(PiggyBankClient::kOpenRoute, Reply::Success(Json::parse(R"({
      "reward": {"softCurrency": 0, "hardCurrency": 120, "items": [{"itemID": "band", "quantity": 2}]},
      "piggyBank": {"points": 0, "level": 2, "resets": 0, "tourID": "Tour3",
                    "startedAt": "2026-01-01T00:00:00Z", "expiresAt": "2026-12-31T00:00:00Z"}})")));
  piggy_.Open(
      [this](const BagPrize& prize) {
        // The count is read inside the callback, so "band held 2" in the log proves that the
        // inventory was written before success ran.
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

TEST_F(PiggyBankClientTest, APiggyBankAnswerThatDoesNotReadOrAFailureChangesNothing) {
  std::vector<std::string> codes;
  const auto error = [&](const std::string& code) { codes.push_back(code); };
  // The reward is well formed but the piggy bank has only its points, so the refusal comes from
  // the piggy-bank part. The 5 hard currency must not reach the player even though the prize
  // itself could be read.
  backend_.AnswerOnce(PiggyBankClient::kOpenRoute,
                      Reply::Success({{"reward", {{"softCurrency", 0}, {"hardCurrency", 5}, {"items", Json::array()}}},
                                      {"piggyBank", {{"points", 0}}}}));
  piggy_.Open(nullptr, error);
  backend_.Deliver();
  // Here both parts read, and the unknown card is the one thing wrong. Were it noticed only by the
  // inventory, the piggy bank would already be at level 2.
  Json unknown_card = Json::parse(R"({
      "reward": {"softCurrency": 0, "hardCurrency": 5, "items": [{"itemID": "no_such", "quantity": 1}]},
      "piggyBank": {"points": 0, "level": 2, "resets": 0, "tourID": "Tour3",
                    "startedAt": "2026-01-01T00:00:00Z", "expiresAt": "2026-12-31T00:00:00Z"}})");
  backend_.AnswerOnce(PiggyBankClient::kOpenRoute, Reply::Success(unknown_card));
  piggy_.Open(nullptr, error);
  backend_.Deliver();
  backend_.AnswerOnce(PiggyBankClient::kOpenRoute, Reply::Error("ZET-403", "not full"));
  piggy_.Open(nullptr, error);
  backend_.Deliver();
  // The first two codes are the client's own for answers it refuses; the third is the server's
  // code, passed on unchanged.
  EXPECT_EQ(codes, (std::vector<std::string>{"ZET-500", "ZET-500", "ZET-403"}));
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(caches_.PiggyBankCache->Level(), 1);
}

}  // namespace
}  // namespace metagame
