/*
 * Checks the currency pictures, and beside them the shop cell, piggy-bank, offer and statistics
 * records, against one bundle packed by the fixture. The fixture's constructor leaves the shop
 * cache unfilled, so a test that needs packs updates it before calling Factory(). Sprites are
 * compared by name; in the gem and coin tables a cell's id is also its image's name, so the name
 * tells which pack was selected. An empty name stands for no sprite.
 */
#include "assets/items/currency_assets_factory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/items/art_tables_test_support.h"
#include "assets/items/offer_assets.h"
#include "assets/items/piggy_bank_assets.h"
#include "assets/items/profile_stats_entry_assets.h"
#include "core/config/runtime_configuration.h"
#include "metagame/caches/cache_test_support.h"

namespace assets {
namespace {

using core::Json;
using testing::NameOf;

// The currency is the key of the reward's amount, so one helper makes both gem packs
// ("hardCurrency") and coin packs ("softCurrency").
Json Pack(const std::string& id, const char* currency, int32_t amount) {
  return {{"packInfo", {{"packId", id}, {"buyInfo", Json::object()}, {"reward", {{currency, amount}}}}}};
}

Json Cell(const std::string& id) { return {{"cellId", id}, {"cellImage", id}}; }

// A store payload with these gem packs, and these coin packs for the
// player's highest tour ("Tour2") beside others for "Tour1".
Json Store(Json gem_packs, Json coin_packs) {
  return {{"itemPacksValidUntil", "2026-12-28T00:00:00Z"},
          {"goldPerGem", 25},
          {"gemPacks", std::move(gem_packs)},
          {"goldPacks",
           {{"Tour1", Json::array({Pack("gold_t1", "softCurrency", 100)})}, {"Tour2", std::move(coin_packs)}}}};
}

// The shop, piggy-bank, offer and statistics tables packed into one bundle
// with their art, and a shop cache filled from a store payload as at login.
class ShopTablesTest : public testing::ArtTablesTest {
 protected:
  // The members below are already built when this body runs. The bundle is opened only after all
  // art and records are in it, and the two tables are read from it last.
  ShopTablesTest() {
    tours_.UpdateConfig(metagame::testing::ModelsFixture("tours.json"));
    player_cache_.UpdateCache(metagame::testing::CacheFixture("player.json"));
    testing::TestBundle pack;
    // Each name here becomes a sprite that the records below can refer to; a name left out could
    // not be resolved.
    const std::vector<std::string> cells = {"gems_s", "gems_m", "gems_m_promo", "gems_xl", "gold_s",
                                            "gold_m", "gold_l", "gold_t1",      "bag_a",   "border"};
    for (const std::string& sprite : cells) pack.Sprite(sprite);
    for (const char* material : {"empty_popup", "partial_popup", "full_popup"}) pack.Material(material);
    pack.Record("Gems", {{"cells", {Cell("gems_s"), Cell("gems_m"), Cell("gems_m_promo"), Cell("gems_xl")}}});
    pack.Record("Coins", {{"cells", {Cell("gold_s"), Cell("gold_m"), Cell("gold_l"), Cell("gold_t1")}}});
    // "bag_a" is listed twice, and only its first cell has a sprite; "bag_b" has none at all. The
    // test of cell lookup depends on both.
    pack.Record("Bags", {{"cells",
                          {{{"cellId", "bag_a"}, {"cellName", "first"}, {"bagSprite", "bag_a"}},
                           {{"cellId", "bag_a"}, {"cellName", "second"}},
                           {{"cellId", "bag_b"}, {"cellName", "b"}}}}});
    pack.Record(
        "Consumables",
        {{"cells", Json::array({Json{{"cellId", "boost"}, {"cellImage", "gems_s"}, {"cellBorder", "border"}}})}});
    pack.Record(PiggyBankAssets::kAssetName, Json::parse(R"({
        "EmptyState": {"PopupBackground": "empty_popup"},
        "PartiallyFullState": {"PopupBackground": "partial_popup"},
        "FullState": {"PopupBackground": "full_popup"},
        "SummaryAssets": [{"Type": "gems", "expandedSize": 3, "isSingleIcon": true}]})"));
    // The colour has no "a" and the pivot no "y", so the offer test also sees what absent members
    // turn into.
    pack.Record("Offer", Json::parse(R"({"contentType": 1,
        "buttonCustomization": {"timerColor": {"r": 1, "g": 1, "b": 0}},
        "layoutCustomization": {"titleAlignment": 1, "backgroundType": 1, "cropPivot": {"x": 0.5}}})"));
    pack.Record("WinRatio", {{"statType", 2}, {"titleKey", "win_ratio"}, {"format", "{0}%"}});
    bundle_ = pack.Open();
    gems_ = Read<ShopGemsAssetsFactory>("Gems");
    coins_ = Read<ShopCoinsAssetsFactory>("Coins");
  }

  // Each call reads the shop anew, so factories made before and after a shop update can hold
  // different packs.
  CurrencyAssetsFactory Factory() const { return CurrencyAssetsFactory(shop_, gems_, coins_); }

  // Null until the constructor has read the bundle, so Factory() can only be used after that.
  std::shared_ptr<ShopGemsAssetsFactory> gems_;
  std::shared_ptr<ShopCoinsAssetsFactory> coins_;

  // The order of these members matters: the player is built from the two stores, the player cache
  // from the player, and the shop cache from the player cache and the clock. Each must come after
  // what it takes, and is then destroyed before it.
  engine::Preferences preferences_;
  native::FileProtectedStore protected_store_{std::filesystem::temp_directory_path() /
                                              "dp_currency_assets_unused.json"};
  metagame::Player player_{{preferences_, protected_store_}, "prod", "token", "player-1"};
  metagame::PlayerLifetimeEvents lifetime_events_{player_, preferences_};
  metagame::ToursConfigs tours_;
  core::ReleaseRuntimeConfiguration runtime_;
  metagame::testing::OneKeyLocalization localization_;
  std::shared_ptr<core::ManualDeviceClock> device_ = std::make_shared<core::ManualDeviceClock>();
  core::SystemClock clock_{device_};
  metagame::PlayerCache player_cache_{&player_, lifetime_events_, tours_, runtime_, localization_};
  metagame::ShopCache shop_{player_cache_, tours_, clock_, runtime_, localization_};
};

TEST_F(ShopTablesTest, AnAmountShowsTheLargestPackNotAboveItOrTheSmallest) {
  // The packs are listed out of order, so the expected lists below hold only if the factory sorts.
  // "gems_no_cell" is a pack whose id has no cell in the "Gems" table.
  shop_.UpdateCache(Store(
      {Pack("gems_xl", "hardCurrency", 1200), Pack("gems_s", "hardCurrency", 80), Pack("gems_m", "hardCurrency", 500),
       Pack("gems_m_promo", "hardCurrency", 500), Pack("gems_no_cell", "hardCurrency", 3000)},
      {Pack("gold_s", "softCurrency", 500), Pack("gold_l", "softCurrency", 3000),
       Pack("gold_m", "softCurrency", 1200)}));
  const CurrencyAssetsFactory factory = Factory();
  EXPECT_EQ(factory.GemPacks(),
            (CurrencyAssetsFactory::AmountPacks{
                {80, "gems_s"}, {500, "gems_m"}, {500, "gems_m_promo"}, {1200, "gems_xl"}, {3000, "gems_no_cell"}}));
  // clang-format off
  const std::vector<std::pair<int32_t, std::string>> gems = {
      {1200, "gems_xl"}, {1199, "gems_m_promo"},  // of two equal packs the later listed wins
      {500, "gems_m_promo"}, {499, "gems_s"}, {80, "gems_s"}, {40, "gems_s"}, {-5, "gems_s"},
      {2999, "gems_xl"}, {3000, ""}, {100000, ""}};  // a pack without a shop cell shows nothing
  // Were Tour1's pack of 100 among these, an amount of 0 would show "gold_t1" as the smallest
  // instead of "gold_s".
  const std::vector<std::pair<int32_t, std::string>> coins = {
      {0, "gold_s"}, {1200, "gold_m"}, {2999, "gold_m"}, {1000000, "gold_l"}};  // Tour1's pack is not the shop's
  // clang-format on
  for (const auto& [amount, cell] : gems) EXPECT_EQ(NameOf(factory.GetGemsSprite(amount)), cell) << amount;
  for (const auto& [amount, cell] : coins) EXPECT_EQ(NameOf(factory.GetCoinsSprite(amount)), cell) << amount;
  // A pack without a cell gives no sprite silently; only a currency with no packs at all is
  // logged.
  EXPECT_TRUE(log_.Templates().empty());
}

TEST_F(ShopTablesTest, TheShopIsReadOnceWhenTheFactoryIsBuilt) {
  shop_.UpdateCache(Store({Pack("gems_s", "hardCurrency", 80)}, {Pack("gold_s", "softCurrency", 500)}));
  const CurrencyAssetsFactory factory = Factory();
  // The new packs have other ids, so the names below tell which state of the shop a factory holds.
  shop_.RefreshCache(Store({Pack("gems_xl", "hardCurrency", 10)}, {Pack("gold_l", "softCurrency", 5)}));
  // With the old packs, 100 gems is above the only pack (80), while 100 coins is below the only
  // one (500) and falls back to it.
  EXPECT_EQ(NameOf(factory.GetGemsSprite(100)), "gems_s");
  EXPECT_EQ(NameOf(factory.GetCoinsSprite(100)), "gold_s");
  // A factory built now finds only the pack of 10 gems, hence the other sprite for the same
  // amount.
  EXPECT_EQ(NameOf(Factory().GetGemsSprite(100)), "gems_xl");
}

TEST_F(ShopTablesTest, AShopWithoutPacksOfACurrencyShowsNoneAndLogs) {
  shop_.UpdateCache(Store(Json::array(), {Pack("gold_s", "softCurrency", 500)}));
  const CurrencyAssetsFactory factory = Factory();
  // This ask finds a pack and logs nothing, so the list checked below holds just the error of the
  // gem ask.
  EXPECT_EQ(NameOf(factory.GetCoinsSprite(10)), "gold_s");
  EXPECT_EQ(factory.GetGemsSprite(10), std::nullopt);
  EXPECT_EQ(log_.Templates(), std::vector<std::string>{"The shop has no gem packs to show 10"});

  // This shop cache was never updated, so it has no packs. It is a temporary that ends with this
  // declaration; the ask below still works because the factory copied what it needed. It comes
  // after the log check, as its ask logs an error too.
  const CurrencyAssetsFactory before_login(metagame::ShopCache(player_cache_, tours_, clock_, runtime_, localization_),
                                           gems_, coins_);
  EXPECT_EQ(before_login.GetCoinsSprite(10), std::nullopt);
}

TEST_F(ShopTablesTest, ACellIsTheFirstOfItsIdInAuthoredOrder) {
  const auto bags = Read<ShopBagsAssetsFactory>("Bags");
  EXPECT_EQ(bags->GetCell("bag_a")->cellName, "first");
  EXPECT_EQ(NameOf(bags->GetCellBagSprite("bag_a")), "bag_a");
  EXPECT_EQ(bags->GetCellBagSprite("bag_b"), std::nullopt);  // a cell without art
  // Ids are matched by exact case, and an unknown id gives a null cell.
  EXPECT_EQ(bags->GetCell("Bag_a"), nullptr);
  EXPECT_EQ(bags->GetCellBagSprite("bag_c"), std::nullopt);
  // The list keeps the duplicate that lookup by id passes over: two cells of "bag_a" and one of
  // "bag_b". The size is asserted first because the next line indexes into the list.
  ASSERT_EQ(bags->GetShopCellList().size(), 3u);
  EXPECT_EQ(bags->GetShopCellList()[1]->cellName, "second");

  const auto consumables = Read<ShopConsumablesAssetsFactory>("Consumables");
  EXPECT_EQ(NameOf(consumables->GetCellSprite("boost")), "gems_s");
  EXPECT_EQ(NameOf(consumables->GetCell("boost")->cellBorder), "border");
  // Asking a table for an unknown id is an ordinary miss, without an error in the log.
  EXPECT_EQ(gems_->GetCellSprite("gems_none"), std::nullopt);
  EXPECT_TRUE(log_.Templates().empty());
}

// The casts to 7 and -1 make states outside the named ones, one on either side, and both must fall
// back to the full art.
TEST_F(ShopTablesTest, APiggyStateShowsItsOwnArtAndAnyOtherStateTheFullOne) {
  const auto piggy = Read<PiggyBankAssets>(PiggyBankAssets::kAssetName);
  // clang-format off
  const std::vector<std::pair<metagame::PiggyBankState, std::string>> cases = {
      {metagame::PiggyBankState::Empty, "empty_popup"},
      {metagame::PiggyBankState::PartiallyFull, "partial_popup"},
      {metagame::PiggyBankState::Full, "full_popup"},
      {static_cast<metagame::PiggyBankState>(7), "full_popup"},
      {static_cast<metagame::PiggyBankState>(-1), "full_popup"}};
  // clang-format on
  for (const auto& [state, material] : cases) {
    EXPECT_EQ(piggy->GetAssets(state).PopupBackground->Name(), material) << static_cast<int>(state);
  }
  ASSERT_EQ(piggy->SummaryAssets.size(), 1u);
  EXPECT_EQ(piggy->SummaryAssets[0].expandedSize, 3);
  EXPECT_TRUE(piggy->SummaryAssets[0].isSingleIcon);
}

TEST_F(ShopTablesTest, OfferLooksAreCopiedOutAndStatisticsRowsKeepTheirFields) {
  const auto offer = Read<OfferAssets>("Offer");
  EXPECT_EQ(offer->ContentType(), ContentLayoutType::Colored);
  // The record gives no alpha, and the colour still comes out opaque.
  EXPECT_EQ(offer->HomeButtonCustomization().timerColor, engine::Color(1, 1, 0, 1));
  // Taken by value on purpose: the copy is changed below, and a second ask must still give the
  // pivot from the record.
  LayoutCustomization layout = offer->OfferCustomization();
  EXPECT_EQ(layout.titleAlignment, TitleAlignment::LeftAligned);
  EXPECT_EQ(layout.backgroundType, ui::Image::Type::kSliced);
  EXPECT_EQ(layout.cropPivot, engine::Vector2(0.5f, 0));
  layout.cropPivot = {1, 1};
  EXPECT_EQ(offer->OfferCustomization().cropPivot, engine::Vector2(0.5f, 0));

  const auto row = Read<ProfileStatsEntryAssets>("WinRatio");
  EXPECT_EQ(row->statType, metagame::PlayerStatType::WinRatio);
  EXPECT_EQ(row->format, "{0}%");
  // A row can also be made directly in code, with a sprite that is not in the bundle.
  const ProfileStatsEntryAssets made("streak", "{0}", engine::Sprite::Named("flame"),
                                     metagame::PlayerStatType::MaxWinStreak);
  EXPECT_EQ(made.titleKey, "streak");
  EXPECT_EQ(made.format, "{0}");
  EXPECT_EQ(NameOf(made.icon), "flame");
  EXPECT_EQ(made.statType, metagame::PlayerStatType::MaxWinStreak);
}

}  // namespace
}  // namespace assets
