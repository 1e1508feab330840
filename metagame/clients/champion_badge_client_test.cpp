#include "metagame/clients/champion_badge_client.h"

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

// One login with a champion-badge client, logging the notifications and callbacks in order.
class ChampionBadgeClientTest : public ::testing::Test {
 protected:
  ChampionBadgeClientTest() {
    backend_.Login().LoadAll();
    player_observer_ = core::MakeCacheObserver<IPlayerCacheReadonly>([this](const IPlayerCacheReadonly& player) {
      Log("player " + std::to_string(player.SoftCurrency()) + "/" + std::to_string(player.HardCurrency()));
    });
    caches_.PlayerCache->AddCacheObserverCallback(player_observer_, true);
    badge_observer_ =
        core::MakeCacheObserver<IChampionBadgeCacheReadonly>([this](const IChampionBadgeCacheReadonly& badge) {
          Log("badge level " + std::to_string(badge.Level()) + " gems " + std::to_string(badge.HardCurrency()));
        });
    caches_.ChampionBadgeCache->AddCacheObserverCallback(badge_observer_, true);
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
  ChampionBadgeClient badge_{backend_.Queue(), *caches_.ChampionBadgeCache, *caches_.PlayerCache, shop_};
  std::vector<std::string> log_;
  core::CacheObserver<IPlayerCacheReadonly> player_observer_;
  core::CacheObserver<IChampionBadgeCacheReadonly> badge_observer_;
};

TEST_F(ChampionBadgeClientTest, ClaimingTheFreeBadgeCreditsItsGemsBeforeMovingToTheNextLevel) {
  ASSERT_EQ(caches_.ChampionBadgeCache->HardCurrency(), 4);
  badge_.ClaimFreeChampionBadge(Logs("success"), Logs("failure"));
  EXPECT_TRUE(log_.empty());  // the server decides
  EXPECT_EQ(LastAsked().route, ChampionBadgeClient::kClaimFreeRoute);
  EXPECT_EQ(LastBody(), Json::object());
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"player 12500/344", "badge level 2 gems 0", "success"}));
}

TEST_F(ChampionBadgeClientTest, TheLastChanceIsMarkedBeforeSendingOnceAndKeptWhenItFails) {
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
