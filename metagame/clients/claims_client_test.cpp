/*
 * Runs ClaimsClient against a fake backend and checks both what reaches the caches and which
 * callback is called. Session logs in, observes the player and inventory caches, and writes their
 * notifications and the chosen callback into one log, so a single comparison proves the order of
 * events. The fixture inherits a Session for the tests of successful claims, while the failure
 * test builds a new one for each case.
 */
#include "metagame/clients/claims_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// One login with a claims client, logging the cache notifications and the
// path a claim took.
struct Session {
  Session() {
    // The client was bound to the caches before this body runs, so loading has to fill those same
    // cache objects for the credits to show.
    backend_.Login().LoadAll();
    const CacheCollection& caches = backend_.Caches();
    player_observer_ = core::MakeCacheObserver<IPlayerCacheReadonly>(
        [this](const IPlayerCacheReadonly&) { log_.push_back("player"); });
    inventory_observer_ = core::MakeCacheObserver<IInventoryCacheReadonly>(
        [this](const IInventoryCacheReadonly&) { log_.push_back("inventory"); });
    caches.PlayerCache->AddCacheObserverCallback(player_observer_, true);
    caches.InventoryCache->AddCacheObserverCallback(inventory_observer_, true);
  }

  // Claims with `answer`; the log ends with the path taken.
  std::optional<PackReward> Claim(const Reply& answer) {
    backend_.AnswerOnce(ClaimsClient::kClaimRewardRoute, answer);
    // The callbacks capture this local by reference, so the answer must be delivered before Claim
    // returns. It stays empty unless `success` runs.
    std::optional<PackReward> claimed;
    client_.ClaimRewards(
        "claim-1",
        [&](const PackReward& reward) {
          claimed.emplace(reward);
          log_.push_back("success");
        },
        [this] { log_.push_back("failure"); }, [this] { log_.push_back("already claimed"); });
    // Nothing is logged until here, because the client does not call back from inside
    // ClaimRewards.
    backend_.Deliver();
    return claimed;
  }

  FakeBackend backend_;
  ClaimsClient client_{backend_.Queue(), *backend_.Caches().PlayerCache, *backend_.Caches().BagCache,
                       *backend_.Caches().InventoryCache};
  // Declared before the observers that write to it, so it is destroyed after them.
  std::vector<std::string> log_;
  core::CacheObserver<IPlayerCacheReadonly> player_observer_;
  core::CacheObserver<IInventoryCacheReadonly> inventory_observer_;
};

class ClaimsClientTest : public ::testing::Test, protected Session {};

TEST_F(ClaimsClientTest, AClaimIsReadWholeThenCreditedToPlayerInventoryAndBags) {
  const CacheCollection& caches = backend_.Caches();
  // Taken before the claim, so the check below measures the two added chests whatever the login
  // loaded.
  const int32_t bags_before = caches.BagCache->CountPendingChests();
  const std::optional<PackReward> reward = Claim(Reply::Success(Json::parse(R"({
      "softCurrencyDelta": 100, "hardCurrencyDelta": 5,
      "itemsReward": [{"itemId": "band", "itemAmount": 2}, {"itemId": "band", "itemAmount": 1}],
      "chestsReward": [{"chestType": "gold", "chestTour": "Tour1"}, {"chestType": "gold", "chestTour": "Tour2"}]})")));
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->Chests(), (PackReward::Counts{{"gold", 2}}));
  EXPECT_EQ(reward->ChestsTourId(), "Tour2");
  EXPECT_EQ(reward->Items(), (PackReward::Counts{{"band", 3}}));
  // Bags have no observer in Session, so their credit does not show in the log; the pending chest
  // count below covers it.
  EXPECT_EQ(log_, (std::vector<std::string>{"player", "inventory", "success"}));
  // The login starts with 12500 soft and 340 hard currency, so deltas of 100 and 5 give 12600 and
  // 345.
  EXPECT_EQ(caches.PlayerCache->SoftCurrency(), 12600);
  EXPECT_EQ(caches.PlayerCache->HardCurrency(), 345);
  EXPECT_EQ(caches.InventoryCache->GetCopiesOwned("band"), 3);
  EXPECT_EQ(caches.BagCache->CountPendingChests(), bags_before + 2);

  const FakeBackend::Asked& asked = backend_.AskedRequests().back();
  ASSERT_TRUE(asked.options.has_value());
  EXPECT_EQ(asked.options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::Recover);
  EXPECT_EQ(backend_.SentRequests().back().body, Json({{"claimId", "claim-1"}}));
}

TEST_F(ClaimsClientTest, AClaimWithoutItemsOrBagsCreditsOnlyTheCurrencies) {
  const int32_t bags_before = backend_.Caches().BagCache->CountPendingChests();
  // The soft currency and both lists are left out, so their defaults are what is tested: zero and
  // empty arrays.
  const std::optional<PackReward> reward = Claim(Reply::Success({{"hardCurrencyDelta", 7}}));
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->SoftCurrency(), 0);
  EXPECT_TRUE(reward->Items().empty());
  EXPECT_EQ(reward->ChestsTourId(), "");
  EXPECT_EQ(backend_.Caches().PlayerCache->HardCurrency(), 347);
  EXPECT_EQ(backend_.Caches().BagCache->CountPendingChests(), bags_before);
}

TEST(ClaimsClient, FailuresTakeThePathOfTheirCodeAndChangeNothing) {
  struct Case {
    Reply reply;
    const char* path;
  };
  // The last row also offers 5 soft currency. A balance still at 12500 rather than 12505 shows
  // that the item check comes before the player credit.
  const std::vector<Case> cases = {
      {Reply::Error("ZET-427", "claimed"), "already claimed"},
      {Reply::Error("ZET-404", "gone"), "failure"},
      {Reply::Error("zet-427"), "failure"},                                    // the code is compared exactly
      {Reply::Success({{"itemsReward", {{{"itemId", "band"}}}}}), "failure"},  // no amount: does not read
      {Reply::Success({{"softCurrencyDelta", 5}, {"itemsReward", {{{"itemId", "no_such"}, {"itemAmount", 1}}}}}),
       "failure"},  // a card the catalogue lacks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new session for each case keeps one row's log and balances out of the next.
    Session session;
    EXPECT_FALSE(session.Claim(c.reply).has_value());
    // A log with this single entry also proves that neither observed cache sent a notification.
    EXPECT_EQ(session.log_, std::vector<std::string>{c.path});
    EXPECT_EQ(session.backend_.Caches().PlayerCache->SoftCurrency(), 12500);
  }
}

}  // namespace
}  // namespace metagame
