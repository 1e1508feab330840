/*
 * Exercises the load routing on a login filled from fixture payloads: the tests edit a payload,
 * load it, and check which caches took the new data. Where a load fails, caches before the failing
 * one must show the change, and the failing one and those after it their old content.
 */
#include "metagame/caches/cache_collection.h"

#include <gtest/gtest.h>

#include "testing/fixtures/fixture_login.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FixtureLogin;

class CacheCollectionTest : public ::testing::Test {
 protected:
  FixtureLogin login_;
  // Refers to what login_ hands out, so login_ has to be declared first.
  const CacheCollection& caches_ = login_.Caches();
};

TEST_F(CacheCollectionTest, ACopyTakenBeforeTheLoadsShowsWhatTheyFilled) {
  const CacheCollection copy = caches_;
  login_.LoadAll();
  EXPECT_EQ(copy.PlayerCache, caches_.PlayerCache);
  EXPECT_EQ(copy.PlayerCache->Name(), "guest48213");
  EXPECT_EQ(copy.BattleRequestsCache->GetRequests().size(), 2u);
}

TEST_F(CacheCollectionTest, APlayerLoadStopsAtTheFailingCacheAndTheRestKeepTheirs) {
  login_.LoadAll();
  Json player = FixtureLogin::Payload("player");
  player["name"] = "renamed";
  player["inventory"]["items"]["char_b"]["quantity"] = 9;
  // The league is the part that fails; the two edits after it are there to show up if the later
  // caches were reached.
  player["league"]["validUntil"] = "not a date";
  player["friendMatches"] = Json::array();
  player["quests"]["activeQuests"] = Json::array();
  EXPECT_THROW(caches_.UpdatePlayerCache(player), core::JsonError);
  // Before the league: loaded; the league and after it: as they were.
  EXPECT_EQ(caches_.PlayerCache->Name(), "renamed");
  EXPECT_EQ(caches_.InventoryCache->Inventory().at("char_b")->CopiesOwned(), 9);
  EXPECT_EQ(caches_.LeagueCache->Type(), "gold");
  EXPECT_EQ(caches_.BattleRequestsCache->GetRequests().size(), 2u);
  EXPECT_EQ(caches_.QuestsCache->ActiveDailyQuests().size(), 2u);
}

TEST_F(CacheCollectionTest, APlayerPayloadWithoutQuestsKeepsTheQuests) {
  login_.LoadAll();
  Json player = FixtureLogin::Payload("player");
  // Without quests the cache is handed null and keeps its content; without friend matches the
  // requests cache still sees the payload and ends up empty.
  player.erase("quests");
  player.erase("friendMatches");
  caches_.UpdatePlayerCache(player);
  EXPECT_EQ(caches_.QuestsCache->ActiveDailyQuests().size(), 2u);
  EXPECT_TRUE(caches_.BattleRequestsCache->GetRequests().empty());
}

TEST_F(CacheCollectionTest, AShopLoadEndsWithTheOneTimeOfferSeeingAnEmptyObject) {
  login_.LoadAll();
  caches_.OneTimeOfferCache->AddOneTimeOffer("Tour2", nullptr);
  caches_.UpdateShopCache(FixtureLogin::Payload("store"));
  EXPECT_TRUE(caches_.OneTimeOfferCache->HasValidOffer());  // still valid: kept
  // Advancing by exactly the lifetime is enough for the offer to count as over.
  login_.Clock().Advance(OneTimeOfferCache::kOfferLifetimeSeconds);
  caches_.UpdateShopCache(FixtureLogin::Payload("store"));
  EXPECT_THROW(caches_.OneTimeOfferCache->GetTourId(), std::logic_error);  // dropped
}

TEST_F(CacheCollectionTest, AFailingShopLoadLeavesTheLaterCachesUnreached) {
  login_.LoadAll();
  caches_.OneTimeOfferCache->AddOneTimeOffer("Tour2", nullptr);
  // The offer is already over, so a call to its cache would drop it; finding it still there proves
  // the load stopped earlier.
  login_.Clock().Advance(OneTimeOfferCache::kOfferLifetimeSeconds);
  Json store = FixtureLogin::Payload("store");
  // The piggy bank loads before the badge fails, so its 80 points stay.
  store["piggyBank"]["points"] = 80;
  store["championBadge"].erase("level");
  EXPECT_THROW(caches_.UpdateShopCache(store), core::JsonError);
  EXPECT_EQ(caches_.PiggyBankCache->Score(), 80);
  EXPECT_EQ(caches_.ChampionBadgeCache->Level(), 1);
  EXPECT_NO_THROW(caches_.OneTimeOfferCache->GetTourId());  // never reached
}

}  // namespace
}  // namespace metagame
