// Loading a store payload of 200 packs and 30 offers into the shop cache
// (first load, and a refresh that merges the held offers), and one walk of
// the offers the shop shows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/shop_cache.h"
#include "platform/engine/temp_folder.h"
#include "platform/native/protected_store.h"

namespace {

// Measures how the shop cache loads a synthetic store, refreshes from it and lists its offers.
// StorePayload makes the JSON, partly through Pack, and Shop wires a cache to the player, clock,
// configuration and localization it depends on. The first-load benchmark builds a new Shop for
// each iteration; the other two load one Shop before timing and reuse it. FixedLocalization hands
// keys back as text, so no translation lookup enters the figures.
class FixedLocalization final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

// Fills only packInfo. Deals and offers also carry fields beside it, such as purchaseCount or
// validUntil, so they are spelled out by hand below.
core::Json Pack(const std::string& id, int gems, core::Json reward) {
  return {{"packInfo", {{"packId", id}, {"name", id}, {"buyInfo", {{"hardCurrency", gems}}}, {"reward", reward}}}};
}

// 10 tours x (6 coin + 6 bag packs) + 20 gem, 10 promotion, 30 skin and 20 consumable packs, 20 deals;
// 24 remote offers, 5 starter offers and the tour offer.
core::Json StorePayload() {
  core::Json store = core::Json::object();
  for (int deal = 0; deal < 20; ++deal) {
    // The missing key starts as null and the first push_back makes it an array. Remainders vary
    // the deals: deal 5 has 2 of 5 purchases used, a price of 25 and a delta of 5. Only deal 0
    // costs 0.
    store["itemPacks"].push_back({{"purchaseCount", deal % 3},
                                  {"packInfo",
                                   {{"packId", "deal" + std::to_string(deal)},
                                    {"buyInfo", {{"hardCurrency", deal == 0 ? 0 : 20 + deal}}},
                                    {"initialPurchasePrice", 20 + deal},
                                    {"priceDeltaPerPurchase", deal % 7},
                                    {"purchaseCountLimit", 5},
                                    {"lockedMultiplier", 3},
                                    {"reward", {{"items", {{"item" + std::to_string(deal), 2}}}}}}}});
  }
  for (int tour = 1; tour <= 10; ++tour) {
    const std::string id = "Tour" + std::to_string(tour);
    for (int i = 0; i < 6; ++i) {
      // The price grows with i, the reward with i and the tour: Tour3_gold2 costs 30 and gives 500
      // * 3 * 3 = 4500.
      store["goldPacks"][id].push_back(
          Pack(id + "_gold" + std::to_string(i), 10 * (i + 1), {{"softCurrency", 500 * (i + 1) * tour}}));
      store["chestPacks"][id].push_back(
          Pack(id + "_bag" + std::to_string(i), 90 * (i + 1), {{"chests", {{"bag" + std::to_string(i % 3), 1}}}}));
    }
  }
  for (int i = 0; i < 20; ++i) store["gemPacks"].push_back(Pack("gems" + std::to_string(i), 0, {{"hardCurrency", 80}}));
  for (int i = 0; i < 10; ++i) {
    store["gemPromotionPacks"].push_back(Pack("promo" + std::to_string(i), 0, {{"hardCurrency", 1200}}));
  }
  for (int i = 0; i < 30; ++i) {
    store["skinPacks"].push_back(Pack("skin" + std::to_string(i), 150, {{"skins", {"skin" + std::to_string(i)}}}));
  }
  for (int i = 0; i < 20; ++i) {
    store["consumablePacks"].push_back(
        Pack("consumable" + std::to_string(i), 15 + i, {{"items", {{"rookie", 3 + i}}}}));
  }
  for (int i = 0; i < 24; ++i) {
    // The day runs from 10 to 27, so it has two digits without padding; remote18 starts again at
    // 10. At most 1 purchase stands against a limit of 3, so no remote offer is used up.
    store["segmentedPacks"].push_back({{"id", "remote" + std::to_string(i)},
                                       {"validUntil", "2026-12-" + std::to_string(10 + i % 18) + "T12:00:00Z"},
                                       {"purchaseCount", i % 2},
                                       {"packInfo",
                                        {{"packId", "seg" + std::to_string(i)},
                                         {"purchaseCountLimit", 3},
                                         {"buyInfo", {{"hardCurrency", 100}}},
                                         {"reward", {{"softCurrency", 8000}}},
                                         {"metadata", {{"priority", i % 4}, {"segment", {{"payer", true}}}}}}}});
  }
  for (int i = 0; i < 5; ++i) {
    store["specialPacks"].push_back({{"validUntil", "2026-12-31T00:00:00Z"},
                                     {"packInfo",
                                      {{"packId", "starter" + std::to_string(i)},
                                       {"buyInfo", {{"hardCurrency", 99}}},
                                       {"reward", {{"hardCurrency", 500}}},
                                       {"metadata", {{"offerValue", 400}}}}}});
  }
  // Unlike the other dates, this validUntil has quote characters inside the string, and the cache
  // receives them as part of the value.
  store["tourPack"] = {{"validUntil", "\"2026-12-28T00:00:00Z\""},
                       {"packInfo",
                        {{"packId", "tour"},
                         {"name", "tour"},
                         {"buyInfo", {{"hardCurrency", 120}}},
                         {"reward", {{"softCurrency", 3000}}},
                         {"metadata", {{"tour", "Tour2"}, {"offerValue", 250}}}}}};
  store["itemPacksValidUntil"] = "2026-12-28T00:00:00Z";
  store["shopSkinsPacks"] = {"skin1", "skin2", "skin3"};
  return store;
}

// Members are built in declaration order, and later ones take earlier ones: player needs both
// stores, player_cache needs player and lifetime_events, cache needs player_cache. Keep that
// order.
struct Shop {
  engine::Preferences preferences;
  native::FileProtectedStore protected_store{engine::TempFolder() / "dp_shop_bench_unused.json"};
  metagame::Player player{{preferences, protected_store}, "prod", "token", "player-1"};
  metagame::PlayerLifetimeEvents lifetime_events{player, preferences};
  metagame::ToursConfigs tours;
  core::ReleaseRuntimeConfiguration runtime;
  FixedLocalization localization;
  core::NullClock clock;
  metagame::PlayerCache player_cache{&player, lifetime_events, tours, runtime, localization};
  metagame::ShopCache cache{player_cache, tours, clock, runtime, localization};
};

void BM_ShopCacheFirstLoad(benchmark::State& state) {
  const core::Json payload = StorePayload();
  for (auto _ : state) {
    // A second UpdateCache on the same Shop would meet offers already held, hence a new one each
    // time, built and destroyed off the clock.
    state.PauseTiming();
    auto shop = std::make_unique<Shop>();
    state.ResumeTiming();
    shop->cache.UpdateCache(payload);
    benchmark::DoNotOptimize(shop->cache.ShopItems().data());
    state.PauseTiming();
    shop.reset();
    // The timer must be running again when the iteration ends.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopCacheFirstLoad);

void BM_ShopCacheRefresh(benchmark::State& state) {
  const core::Json payload = StorePayload();
  Shop shop;
  // Untimed; it supplies the offers that each refresh meets again under the same ids.
  shop.cache.UpdateCache(payload);
  for (auto _ : state) {
    shop.cache.RefreshCache(payload);
    benchmark::DoNotOptimize(shop.cache.ShopItems().data());
  }
}
BENCHMARK(BM_ShopCacheRefresh);

void BM_ShopCacheAvailableOffers(benchmark::State& state) {
  Shop shop;
  shop.cache.UpdateCache(StorePayload());
  // The time covers the call and the whole walk, so it is per list, not per offer.
  for (auto _ : state) {
    int count = 0;
    for (const metagame::IOffer& offer : shop.cache.AvailableOffersWithHooks({metagame::HookType::Store})) {
      benchmark::DoNotOptimize(&offer);
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_ShopCacheAvailableOffers);

}  // namespace
