/*
 * Drives live-ops actions by name through MakeRemoteActionExecutors and checks where they land.
 * The fixture joins real piggy-bank and shop caches to a recording offers client, so one test
 * reads the offer left in the shop cache while the other reads the IDs that reached the client.
 * Both tests also check that the other executor's target stayed untouched.
 */
#include "app/startup/remote_action_adapters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fixture_login.h"

namespace startup {
namespace {

// Keeps the requested IDs and drops both callbacks, so a request gets neither a success nor a
// failure.
class RecordingOffersClient final : public metagame::IContextualOffersClient {
 public:
  void CreateOffer(const metagame::CreateContextualOfferRequestPayload& payload,
                   std::function<void(const metagame::CreateContextualOfferResponsePayload&)>,
                   std::function<void(const std::string&, const core::Json&)>) override {
    ids.push_back(payload.ID);
  }
  std::vector<std::string> ids;
};

// The login's executors over the fixture's real piggy-bank and shop caches.
class RemoteActionExecutorsTest : public ::testing::Test {
 protected:
  RemoteActionExecutorsTest() {
    login.LoadAll();
    executors = MakeRemoteActionExecutors(world, std::make_shared<telemetry::NullAnalytics>(), offers,
                                          login.Caches().PiggyBankCache, login.Caches().ShopCache);
  }

  engine::World world;
  testing_support::FixtureLogin login;
  std::shared_ptr<RecordingOffersClient> offers = std::make_shared<RecordingOffersClient>();
  // Declared last and so destroyed first: the executors are built over world, which must outlive
  // them.
  std::shared_ptr<services::RemoteActionExecutorDelegator> executors;
};

TEST_F(RemoteActionExecutorsTest, PiggyBankActionMarksTheOfferOfTheCurrentLevelInTheShopCache) {
  metagame::ShopCache& shop = *login.Caches().ShopCache;
  int notified = 0;
  shop.AddCacheObserverCallback(
      core::MakeCacheObserver<metagame::IShopCacheReadonly>([&](const metagame::IShopCacheReadonly&) { ++notified; }),
      true);
  ASSERT_FALSE(shop.PiggyBankContextualOffer().has_value());

  login.Caches().PiggyBankCache->SetLevel(3);
  executors->ExecuteLiveOpsAction("piggyBankContextualOffer", "", 12);
  ASSERT_TRUE(shop.PiggyBankContextualOffer().has_value());
  EXPECT_EQ(shop.PiggyBankContextualOffer()->PiggyBankLevel, 3);
  // One action gives one notification; neither registering the observer nor SetLevel(3) adds to
  // the count.
  EXPECT_EQ(notified, 1);

  login.Caches().PiggyBankCache->SetLevel(4);
  // The second action replaces the offer of level 3, and it passes "{}" where the first passed an
  // empty string.
  executors->ExecuteLiveOpsAction("piggyBankContextualOffer", "{}", 13);
  EXPECT_EQ(shop.PiggyBankContextualOffer()->PiggyBankLevel, 4);
  EXPECT_TRUE(offers->ids.empty());
}

TEST_F(RemoteActionExecutorsTest, ContextualOfferActionAsksTheOffersClientAndLeavesThePiggyBankOffer) {
  executors->ExecuteLiveOpsAction("contextualOffer", R"({"offerInstanceID":"o1","params":[]})", 7);
  EXPECT_EQ(offers->ids, (std::vector<std::string>{"o1"}));
  EXPECT_FALSE(login.Caches().ShopCache->PiggyBankContextualOffer().has_value());
}

}  // namespace
}  // namespace startup
