/*
 * Exercises the shop cache against a real player cache, tours config and settable clock, loading
 * store payloads from JSON fixtures or building them in code. Most tests start from store.json,
 * then refresh, mark, buy or pay, and compare the offers and deals by id. An observer on the
 * shared cache counts notifications, so a silent load can be told from a refresh. The fixture's
 * player stands at Tour2 with 48 matches played, and the expected packs, deals and remote offers
 * follow from that. The two tables on payments and gem conversion build a new cache for each row.
 */
#include "metagame/caches/shop_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/cache_test_support.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/models/config_test_support.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

using testing::CountingObserver;

// The time the clock is set to, 12 hours before the end of the deals that Store writes.
constexpr const char* kNow = "2026-12-27T12:00:00Z";

// Walks the sequence at the time of the call, so a sequence obtained earlier gives the ids the
// cache holds now. UniqueId is the key of the seen marks and can differ from Id, as it does for
// the tour offer.
std::vector<std::string> Ids(const auto& offers) {
  std::vector<std::string> ids;
  for (const auto& offer : offers) ids.push_back(offer.UniqueId());
  return ids;
}

std::vector<std::string> PackIds(const std::vector<const PurchasePackData*>& packs) {
  std::vector<std::string> ids;
  for (const PurchasePackData* pack : packs) ids.push_back(pack->Id());
  return ids;
}

std::vector<std::string> DealIds(const std::vector<PlayerStoreDeal>& deals) {
  std::vector<std::string> ids;
  for (const PlayerStoreDeal& deal : deals) ids.push_back(deal.PackId());
  return ids;
}

// A payload of nothing but the deals' end and `extra`.
core::Json Store(core::Json extra = core::Json::object()) {
  core::Json store = {{"itemPacksValidUntil", "2026-12-28T00:00:00Z"}};
  // Members of `extra` replace those of the same name whole, so a test can also give another end
  // of the deals.
  store.update(extra);
  return store;
}

// Builds the object graph by member order: the cache keeps references to the player cache, tours,
// clock, configuration and texts, so these must be declared before it and are destroyed after it.
// The constructor body loads the tours, the time and the player, but no store, so each test begins
// with an empty shop.
class ShopCacheTest : public ::testing::Test {
 protected:
  ShopCacheTest() {
    tours_.UpdateConfig(testing::ModelsFixture("tours.json"));
    // The string converts to seconds and the device clock takes milliseconds, hence the factor of
    // 1000.
    device_->SetUtcMilliseconds(MetagameUtils::SecondsSinceStringDate(kNow) * 1000);
    player_cache_.UpdateCache(testing::CacheFixture("player.json"));
  }

  // Replaces the remote setting on the running configuration. No store load is needed afterwards,
  // because the threshold is looked up when the remote offers are walked.
  void SetRemoteOfferThreshold(int32_t matches) {
    runtime_.UpdateRemoteConfiguration(
        core::RemoteConfig::FromJson(core::Json{{"MinimumMatchesToShowRemoteOffers", matches}}));
  }
  // A tour offer's unique id is its pack id, an underscore and its end in seconds. The same pack
  // offered again with another end therefore counts as a new offer for the seen marks.
  std::string TourOfferId() const {
    return "tour_offer_2_" + std::to_string(MetagameUtils::SecondsSinceStringDate("2026-12-28T00:00:00Z"));
  }

  engine::Preferences preferences_;
  native::FileProtectedStore protected_store_{std::filesystem::temp_directory_path() / "dp_shop_cache_unused.json"};
  Player player_{{preferences_, protected_store_}, "prod", "token", "player-1"};
  PlayerLifetimeEvents lifetime_events_{player_, preferences_};
  ToursConfigs tours_;
  core::ReleaseRuntimeConfiguration runtime_;
  testing::OneKeyLocalization localization_;
  // Shared with the clock below, so that the time set on this pointer is the time the cache reads.
  std::shared_ptr<core::ManualDeviceClock> device_ = std::make_shared<core::ManualDeviceClock>();
  core::SystemClock clock_{device_};
  PlayerCache player_cache_{&player_, lifetime_events_, tours_, runtime_, localization_};
  ShopCache cache_{player_cache_, tours_, clock_, runtime_, localization_};
  // Declared last, so it goes away before the cache it observes. Count reads the number of
  // notifications; Take reads it and starts again from zero.
  CountingObserver<IShopCacheReadonly> observer_{cache_};
};

TEST_F(ShopCacheTest, TheStorePayloadFillsTheCacheWithoutNotifying) {
  // Must exist before the load, since the load itself logs the message checked below.
  testing::LogRecorder log;
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  EXPECT_EQ(observer_.Count(), 0);

  EXPECT_EQ(DealIds(cache_.ShopItems()), (std::vector<std::string>{"deal_gift", "deal_diet", "deal_coach"}));
  EXPECT_EQ(cache_.FreeGift().PackId(), "deal_gift");
  EXPECT_TRUE(cache_.HasPendingGift());
  EXPECT_EQ(cache_.ShopItems()[2].PurchaseCount(), 1);
  EXPECT_EQ(cache_.ShopItems()[2].ItemCost(true), 50);
  // deal_diet is listed among the shop items but needs a higher tour than the player's Tour2, so
  // it drops out here.
  EXPECT_EQ(DealIds(cache_.UnlockedShopItems()), (std::vector<std::string>{"deal_gift", "deal_coach"}));

  // The player's highest tour is Tour2.
  EXPECT_EQ(cache_.ShopCoins().size(), 3u);
  EXPECT_EQ(cache_.ShopCoins().begin()->first, "gold_s");
  EXPECT_EQ(PackIds(cache_.GetBagPacks("epic")), (std::vector<std::string>{"bag_epic_a", "bag_epic_b"}));
  EXPECT_EQ(cache_.GetBagPack("rare")->Id(), "bag_rare");
  EXPECT_EQ(cache_.GetBagPack("legendary"), nullptr);
  EXPECT_EQ(PackIds(cache_.GetConsumablePacks("rookie")), (std::vector<std::string>{"strings_3", "strings_10"}));
  EXPECT_TRUE(cache_.HasConsumablePack("rookie"));
  EXPECT_FALSE(cache_.HasConsumablePack("diet-2"));
  EXPECT_EQ(cache_.GetSkinPack("red")->Id(), "skin_red");
  EXPECT_EQ(cache_.ShopGems().size(), 2u);
  EXPECT_EQ(cache_.GemsPromotions().begin()->first, "gems_promo");
  // The payload also picks a skin that has no purchase pack. That pick is logged and left out, and
  // the rest of the load still goes through.
  ASSERT_EQ(cache_.SelectedSkinPacks().size(), 1u);
  EXPECT_EQ(cache_.SelectedSkinPacks().begin()->first, "skin_blue");
  ASSERT_EQ(log.Events().size(), 1u);
  EXPECT_EQ(log.Events()[0].message_template, "We have a selected skin pack for a non existent skin purchase pack.");

  // Without "goldPerGem" the last tour's lowest rate stays: Tour2's 500 coins for 10 gems.
  EXPECT_DOUBLE_EQ(cache_.CoinsPerGem(), 50.0);
  EXPECT_EQ(cache_.TimeLeft(), 12 * 3600);
  EXPECT_FALSE(cache_.Expired());
  // 850 is 350 away from both the 500 and the 1200 coin pack; on a tie the later pack wins.
  EXPECT_EQ(cache_.GetCoinsPackIdClosestTo(850), "gold_m");
  EXPECT_EQ(cache_.GetGemsPackIdClosestTo(100), "gems_s");

  // Higher priority first, then less time left; readers skip the expired one.
  EXPECT_EQ(Ids(cache_.RemoteOffers()), (std::vector<std::string>{"r_top", "r_soon", "r_late", "r_popup"}));
  EXPECT_EQ(Ids(cache_.SpecialOffers()), (std::vector<std::string>{"starter"}));
  EXPECT_EQ(Ids(cache_.ArenaOffers()), (std::vector<std::string>{TourOfferId()}));
  // The tour and starter offers lead the list whatever the hooks. r_popup is missing because it
  // lacks the Store hook.
  EXPECT_EQ(Ids(cache_.AvailableOffersWithHooks({HookType::Store})),
            (std::vector<std::string>{TourOfferId(), "starter", "r_top", "r_soon", "r_late"}));
  EXPECT_EQ(cache_.AvailableOfferUniqueIdentifiersWithHooks({HookType::Intrusive}),
            (std::vector<std::string>{TourOfferId(), "starter", "r_popup"}));
  // A remote offer needs both hooks, so r_top, which has Store but not Automatic, falls out.
  EXPECT_EQ(cache_.AvailableOfferUniqueIdentifiersWithHooks({HookType::Store, HookType::Automatic}),
            (std::vector<std::string>{TourOfferId(), "starter", "r_soon", "r_late"}));
}

// Deals and packs are replaced by a refresh, while remote and starter offers are merged by id and
// the tour offer changes only when the payload brings one.
TEST_F(ShopCacheTest, ARefreshMergesTheOffersAndNotifiesOnce) {
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  cache_.RefreshCache(testing::CacheFixture("store_refresh.json"));
  EXPECT_EQ(observer_.Take(), 1);

  EXPECT_EQ(DealIds(cache_.ShopItems()), (std::vector<std::string>{"deal_kneepad"}));
  EXPECT_FALSE(cache_.HasPendingGift());
  EXPECT_EQ(cache_.FreeGift().PackId(), "");
  // The first load had bags for Tour2. They are gone because pack lists are not carried over from
  // the previous payload.
  EXPECT_TRUE(cache_.ShopBags().empty());
  EXPECT_DOUBLE_EQ(cache_.CoinsPerGem(), 10.0);
  // A lower count does not lower a held one; offers missing from the refresh stay.
  EXPECT_EQ(Ids(cache_.RemoteOffers()), (std::vector<std::string>{"r_top", "r_new", "r_soon", "r_late", "r_popup"}));
  EXPECT_EQ(cache_.RemoteOffers().begin()->PurchaseCount(), 1);
  // A held starter offer is left as it was; a new one is appended.
  EXPECT_EQ(Ids(cache_.SpecialOffers()), (std::vector<std::string>{"starter", "starter_2"}));
  EXPECT_EQ(cache_.SpecialOffers().begin()->Value(), 400);
  // No "tourPack": the held tour offer stays.
  EXPECT_EQ(Ids(cache_.ArenaOffers()), (std::vector<std::string>{TourOfferId()}));

  core::Json new_tour = Store({{"tourPack", testing::CacheFixture("store.json")["tourPack"]}});
  new_tour["tourPack"]["packInfo"]["packId"] = "tour_offer_3";
  cache_.RefreshCache(new_tour);
  EXPECT_EQ(cache_.ArenaOffers().begin()->Id(), "tour_offer_3");
  // A null refresh changes nothing and still notifies.
  cache_.RefreshCache(nullptr);
  // Two since the last Take: one for the new tour offer and one for the null payload.
  EXPECT_EQ(observer_.Take(), 2);
  EXPECT_EQ(cache_.ArenaOffers().begin()->Id(), "tour_offer_3");
}

TEST_F(ShopCacheTest, AFailingLoadChangesNothingAndNotifiesNobody) {
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  const core::Json good = testing::CacheFixture("store_refresh.json");
  // Starts from a fresh copy of a payload that loads, so each row has just the fault its name
  // tells and fails for that reason.
  const auto with = [&good](const std::string& key, core::Json value) {
    core::Json store = good;
    store[key] = std::move(value);
    return store;
  };
  core::Json no_end = good;
  no_end.erase("itemPacksValidUntil");
  const core::Json pack = {{"packInfo", {{"packId", "p"}, {"buyInfo", core::Json::object()}, {"reward", {}}}}};
  const std::vector<std::pair<const char*, core::Json>> bad = {
      {"no end of the deals", no_end},
      {"a fraction in the end", with("itemPacksValidUntil", "2026-12-29T00:00:00.5Z")},
      {"a deal without packInfo", with("itemPacks", {{{"purchaseCount", 1}}})},
      {"a deal without its gem price", with("itemPacks", {{{"packInfo", {{"buyInfo", core::Json::object()}}}}})},
      {"a pack listed twice", with("gemPacks", {pack, pack})},
      {"no coin packs for a tour and no rate",
       [&] {
         core::Json store = with("goldPacks", {{"Tour2", core::Json::array()}});
         // Both members have to go. With goldPerGem the rate would be known without packs; without
         // it the rate comes from a tour's coin packs, and here that list is empty.
         store.erase("goldPerGem");
         return store;
       }()},
      {"a remote offer without its date", with("segmentedPacks", {{{"id", "r_x"}}})},
      {"a starter offer without its value", with("specialPacks", {{{"validUntil", kNow}, {"packInfo", {}}}})},
      {"offers of the wrong kind", with("segmentedPacks", {{"id", "r_x"}})},
      {"a tour offer without its date", with("tourPack", {{"packInfo", good["itemPacks"][0]["packInfo"]}})},
      {"not an object", core::Json::array()},
  };
  // The rows share one cache, so a partial change left by one row would also show up in the rows
  // after it.
  for (const auto& [name, store] : bad) {
    SCOPED_TRACE(name);
    // RefreshCache rather than UpdateCache, to show that the exception leaves before the observers
    // are told.
    EXPECT_THROW(cache_.RefreshCache(store), core::JsonError);
    EXPECT_EQ(observer_.Take(), 0);
    EXPECT_EQ(DealIds(cache_.ShopItems()), (std::vector<std::string>{"deal_gift", "deal_diet", "deal_coach"}));
    EXPECT_EQ(Ids(cache_.RemoteOffers()), (std::vector<std::string>{"r_top", "r_soon", "r_late", "r_popup"}));
    EXPECT_EQ(Ids(cache_.SpecialOffers()), (std::vector<std::string>{"starter"}));
    EXPECT_DOUBLE_EQ(cache_.CoinsPerGem(), 50.0);
    EXPECT_EQ(cache_.TimeLeft(), 12 * 3600);
    EXPECT_EQ(cache_.ShopCoins().size(), 3u);
  }
}

TEST_F(ShopCacheTest, RemoteOffersWaitForTheMatchThresholdReadWhenWalked) {
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  const OfferSequence<RemoteOffer> remote = cache_.RemoteOffers();
  // With no hooks asked for, each remote offer that can be bought qualifies, so only the match
  // threshold can keep them out.
  const OfferSequence<IOffer> available = cache_.AvailableOffersWithHooks({});
  SetRemoteOfferThreshold(49);  // the player has played 48
  EXPECT_TRUE(remote.Empty());
  EXPECT_EQ(Ids(available), (std::vector<std::string>{TourOfferId(), "starter"}));
  // The limit is inclusive: 48 matches are not fewer than 48, so the same sequence object now
  // yields the four unexpired offers.
  SetRemoteOfferThreshold(48);
  EXPECT_EQ(Ids(remote).size(), 4u);

  // A walk that meets a refresh goes on over the new content.
  std::vector<std::string> walked;
  for (const RemoteOffer& offer : remote) {
    walked.push_back(offer.Id());
    // The refresh runs once, while the walk stands on r_top. r_top stays first and r_new is sorted
    // in second, so the next step meets r_new and nothing is repeated or skipped. The reference in
    // hand stays good because the cache holds each offer by its own pointer, which growing or
    // sorting the list does not move.
    if (walked.size() == 1) cache_.RefreshCache(testing::CacheFixture("store_refresh.json"));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"r_top", "r_new", "r_soon", "r_late", "r_popup"}));
}

TEST_F(ShopCacheTest, SeenMarksArePerPlayerAndAllSeenWhenThereIsNothing) {
  // With no offers to check, "all seen" holds, so an empty shop has nothing new to show.
  EXPECT_TRUE(cache_.HasSeenAllShopOffers());
  EXPECT_TRUE(cache_.HasSeenAllAutomaticOfferPopups());
  EXPECT_TRUE(cache_.HasSeenAllIntrusiveOfferPopups());

  cache_.UpdateCache(testing::CacheFixture("store.json"));
  EXPECT_FALSE(cache_.HasSeenAllShopOffers());
  // Taken just before the call, so the difference counts only its saves: five offers are marked
  // (tour, starter, r_top, r_soon, r_late) with a single save.
  const int saves = preferences_.SaveCount();
  cache_.SeenShopOffers();
  EXPECT_EQ(preferences_.SaveCount(), saves + 1);
  EXPECT_TRUE(cache_.HasSeenAllShopOffers());
  // The key is the player id, an underscore, the prefix and the unique id, with nothing between
  // the last two.
  EXPECT_TRUE(preferences_.HasKey("player-1_SeenOfferr_top"));
  EXPECT_TRUE(cache_.HasSeenOffer(TourOfferId()));
  EXPECT_FALSE(cache_.HasSeenOffer("r_popup"));

  // Having seen an offer in the shop does not count as having seen its popup; the two marks use
  // different prefixes.
  EXPECT_FALSE(cache_.HasSeenAllAutomaticOfferPopups());
  for (const std::string& id : cache_.AvailableOfferUniqueIdentifiersWithHooks({HookType::Automatic})) {
    cache_.SeenOfferPopup(id);
  }
  EXPECT_TRUE(cache_.HasSeenAllAutomaticOfferPopups());
  EXPECT_TRUE(preferences_.HasKey("player-1_SeenOfferPopupr_soon"));
  EXPECT_FALSE(cache_.HasSeenAllIntrusiveOfferPopups());
  // One mark is enough here. The tour and starter offers belong to the intrusive list too, and
  // their popups were marked in the automatic loop above.
  cache_.SeenOfferPopup("r_popup");
  EXPECT_TRUE(cache_.HasSeenAllIntrusiveOfferPopups());

  EXPECT_FALSE(cache_.HasSeenShop());
  // Stores the end of the current deals, not a plain yes, so deals with another end count as
  // unseen without any reset.
  cache_.SeenShop();
  EXPECT_TRUE(cache_.HasSeenShop());
  EXPECT_TRUE(preferences_.HasKey("player-1_LastSeenShop"));
  // The next deals are new again; the refresh's new offers are unseen.
  cache_.RefreshCache(testing::CacheFixture("store_refresh.json"));
  EXPECT_FALSE(cache_.HasSeenShop());
  EXPECT_FALSE(cache_.HasSeenAllShopOffers());
}

TEST_F(ShopCacheTest, DealsAreBoughtByPackIdAndUnknownIdsFail) {
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  cache_.UpdateBoughtStoreItem("deal_gift");
  EXPECT_EQ(cache_.GetStoreItem("deal_gift").PurchaseCount(), 1);
  // One purchase uses up the gift, so it is no longer pending although the deal stays in the list.
  EXPECT_FALSE(cache_.HasPendingGift());
  EXPECT_EQ(observer_.Count(), 0);
  EXPECT_THROW(cache_.GetStoreItem("deal_none"), std::out_of_range);
  EXPECT_THROW(cache_.UpdateBoughtStoreItem("deal_none"), std::out_of_range);
}

TEST_F(ShopCacheTest, TheGemValueOfCoinsUsesTheCheapestPackLargeEnough) {
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  EXPECT_EQ(cache_.GetSoftCurrencyCost(1000), 16);  // floor(20 / 1200 x 1000)
  // Priced by the pack of exactly 500 coins: 10 / 500 x 500 = 10. The rate of the 1200 pack would
  // give 8.
  EXPECT_EQ(cache_.GetSoftCurrencyCost(500), 10);
  EXPECT_EQ(cache_.GetSoftCurrencyCost(10000), 10000);
  EXPECT_EQ(cache_.GetSoftCurrencyCost(0), 0);
}

TEST_F(ShopCacheTest, PaymentsOverThePlayerCache) {
  // A coin pack whose empty buyInfo makes it cost 0 gems, which leaves no finite coins-per-gem
  // rate to pay with.
  const core::Json zero_gem_pack = {
      {"Tour2",
       {{{"packInfo", {{"packId", "g"}, {"buyInfo", core::Json::object()}, {"reward", {{"softCurrency", 100}}}}}}}}};
  struct Row {
    const char* name;
    core::Json store;
    int64_t coins;
    int64_t price_coins;
    int32_t price_gems;
    bool use_gems;
    std::optional<ShopCache::Payment> charged;
    int64_t coins_after;
    int32_t gems_after;
  };
  // At this rate a price of 300 with 100 coins held lacks 200, so 20 gems are added and 340 falls
  // to 320. For 3000 coins and 50 gems with no coins held, the 300 gems for the coins would fit in
  // 340, but together with the 50 they make 350, so nothing is charged.
  const core::Json rate_10 = Store({{"goldPerGem", 10}});
  // clang-format off
  const std::vector<Row> rows = {
      {"coins topped up with gems",  rate_10, 100, 300, 0,  true,  ShopCache::Payment{100, 20}, 0,   320},
      {"101 coins at 10 are 11 gems", rate_10, 0,   101, 0,  true,  ShopCache::Payment{0, 11},   0,   329},
      {"enough coins",               rate_10, 500, 300, 5,  true,  ShopCache::Payment{300, 5},  200, 335},
      {"short of coins, no gems",    rate_10, 100, 300, 0,  false, std::nullopt,                100, 340},
      {"all the gems held",          rate_10, 0,   0,   340, false, ShopCache::Payment{0, 340}, 0,   0},
      {"gems short",                 rate_10, 0,   0,   400, false, std::nullopt,                0,   340},
      {"coins topped up beyond the gems", rate_10, 0, 3000, 50, true, std::nullopt,             0,   340},
      {"a negative price",           rate_10, 100, -50, 0,  false, std::nullopt,                100, 340},
      {"no rate yet",                nullptr, 100, 300, 0,  true,  std::nullopt,                100, 340},
      {"a rate of 0",                Store({{"goldPerGem", 0}}),  100, 300, 0, true, std::nullopt, 100, 340},
      {"a rate below 0",             Store({{"goldPerGem", -5}}), 100, 300, 0, true, std::nullopt, 100, 340},
      {"a 0-gem coin pack",          Store({{"goldPacks", zero_gem_pack}}), 100, 300, 0, true, std::nullopt, 100, 340},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A cache per row keeps a rate from leaking into the next one; the row with a null payload
    // relies on the rate still being 0. The player cache is shared, so both balances are set again
    // below.
    ShopCache cache(player_cache_, tours_, clock_, runtime_, localization_);
    cache.UpdateCache(row.store);
    player_cache_.SetSoftCurrency(row.coins);
    player_cache_.SetHardCurrency(340);
    EXPECT_EQ(cache.Pay(row.price_coins, row.price_gems, row.use_gems), row.charged);
    EXPECT_EQ(player_cache_.SoftCurrency(), row.coins_after);
    EXPECT_EQ(player_cache_.HardCurrency(), row.gems_after);
  }
  // A price in BuyInfo pays the same way.
  cache_.UpdateCache(rate_10);
  player_cache_.SetSoftCurrency(50);
  // BuyInfo takes gems first, then coins, the reverse of the other Pay overload. Of 80 coins 50
  // are held; the missing 30 cost 3 gems, which with the 3 of the price make 6.
  EXPECT_EQ(cache_.Pay(BuyInfo(3, 80), true), (ShopCache::Payment{50, 6}));
}

TEST_F(ShopCacheTest, CoinsConvertToGemsByTheCeilingOrNotAtAll) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    core::Json store;
    int64_t coins;
    std::optional<int32_t> gems;
  };
  const core::Json zero_gem_pack = {
      {"Tour2",
       {{{"packInfo", {{"packId", "g"}, {"buyInfo", core::Json::object()}, {"reward", {{"softCurrency", 100}}}}}}}}};
  // Part gems round up: 101 / 10 becomes 11, and 3 / 0.5 is exactly 6. 3'000'000'000 / 0.001 is
  // far above the range of int32_t, so it has no answer instead of a wrapped one. Rates of 0 and
  // infinity give none as well; dividing by infinity would otherwise make any amount of coins cost
  // 0 gems.
  const std::vector<Row> rows = {
      {Store({{"goldPerGem", 10}}), 101, 11},
      {Store({{"goldPerGem", 10}}), 100, 10},
      {Store({{"goldPerGem", 10}}), 0, 0},
      {Store({{"goldPerGem", 0.5}}), 3, 6},
      {Store({{"goldPerGem", 0.001}}), 3'000'000'000, std::nullopt},
      {Store({{"goldPerGem", 0}}), 10, std::nullopt},
      {Store({{"goldPacks", zero_gem_pack}}), 10, std::nullopt},
      {nullptr, 10, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.store.dump());
    ShopCache cache(player_cache_, tours_, clock_, runtime_, localization_);
    cache.UpdateCache(row.store);
    // The null store has no members, so contains is false for it and the check is passed over.
    if (row.store.contains("goldPacks")) {
      EXPECT_EQ(cache.CoinsPerGem(), inf);
    }
    EXPECT_EQ(MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(cache, row.coins), row.gems);
  }
}

TEST_F(ShopCacheTest, OffersAddedBesideTheStorePayload) {
  cache_.UpdateCache(testing::CacheFixture("store.json"));
  // Made after the load, so the message that store.json causes about its selected skin is not
  // among the events counted below.
  testing::LogRecorder log;
  // Ends an hour after the clock's time, so readers do not skip it as expired.
  const core::Json offer = {{"id", "r_ctx"}, {"validUntil", "2026-12-27T13:00:00Z"}};
  const RemoteOffer* added = cache_.AddRemotePack(offer);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Ids(cache_.RemoteOffers()).back(), "r_ctx");  // appended, not sorted in
  EXPECT_EQ(cache_.AddRemotePack(offer), nullptr);
  ASSERT_EQ(log.Events().size(), 1u);
  EXPECT_EQ(log.Events()[0].message_template, "Tried to add an already existing Remote Offer");
  EXPECT_EQ(Ids(cache_.RemoteOffers()).size(), 5u);

  // The date string carries its own quotation marks. The first argument becomes the offer's Id and
  // the closing "Tour3" its PackId, as the checks below show.
  networking::MatchEndArenaOfferMessage message(
      networking::MatchEndOfferMessage("m3", "tour_name", "sku", "epic", "gems", 0, 0, 80, 0, "Tour3"), 300,
      "\"2026-12-27T18:00:00Z\"");
  cache_.AddArenaOffer(message);
  EXPECT_EQ(cache_.ArenaOffers().begin()->PackId(), "Tour3");
  message.Id = "m4";
  message.DateString = "tomorrow";
  // The date is read before the held offer is replaced, so m3 remains although the message already
  // names m4.
  EXPECT_THROW(cache_.AddArenaOffer(message), core::JsonFormatError);
  EXPECT_EQ(cache_.ArenaOffers().begin()->Id(), "m3");
  // Neither adding a remote offer nor replacing the tour offer told the observers.
  EXPECT_EQ(observer_.Count(), 0);
}

}  // namespace
}  // namespace metagame
