/*
 * Checks the order of cache changes and callbacks around a fake backend. Cache observers and
 * callbacks write to one shared log, so a single comparison covers the order across all of them,
 * and nothing is answered until Deliver runs.
 */
#include "metagame/clients/champion_badge_client.h"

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

class ChampionBadgeClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  ChampionBadgeClientTest() {
    LogWallet();
    Observe<IChampionBadgeCacheReadonly>(*caches_.ChampionBadgeCache, [](const IChampionBadgeCacheReadonly& badge) {
      return "badge level " + std::to_string(badge.Level()) + " gems " + std::to_string(badge.HardCurrency());
    });
  }

  std::unique_ptr<ShopClient> shop_ = MakeShopClient();
  // Declared after shop_ because its initializer dereferences that pointer, and members are built
  // in declaration order.
  ChampionBadgeClient badge_{backend_.Queue(), *caches_.ChampionBadgeCache, *caches_.PlayerCache, *shop_};
};

TEST_F(ChampionBadgeClientTest, ClaimingTheFreeBadgeCreditsItsGemsBeforeMovingToTheNextLevel) {
  ASSERT_EQ(caches_.ChampionBadgeCache->HardCurrency(), 4);
  badge_.ClaimFreeChampionBadge(Logs("success"), Logs("failure"));
  EXPECT_TRUE(log_.empty());  // the server decides
  EXPECT_EQ(LastAsked().route, ChampionBadgeClient::kClaimFreeRoute);
  EXPECT_EQ(LastBody(), Json::object());
  backend_.Deliver();
  // The wallet entry must come first: moving the badge on sets its gems to 0, so a later credit
  // would add nothing.
  EXPECT_EQ(log_, (std::vector<std::string>{"player 12500/344", "badge level 2 gems 0", "success"}));
}

TEST_F(ChampionBadgeClientTest, TheLastChanceIsMarkedBeforeSendingOnceAndKeptWhenItFails) {
  backend_.Answer(ChampionBadgeClient::kUseLastChanceRoute, Reply::Error("ZET-500", "boom"));
  badge_.UseLastChance(Logs("success"), Logs("failure"));
  // This entry appears before Deliver, which proves the mark is made inside the call. Level and
  // gems stay as they were.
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
