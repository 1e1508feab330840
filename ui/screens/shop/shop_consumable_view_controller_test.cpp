// The shop's strings section and the rookie pack popup on the screen bench
// over the fixture login: records in the art repository's order with the
// cheapest pack and the owned copies, none without a pack, the rookie
// string in its own row shown only below the threshold while the section
// follows the inventory, a refresh of changed strings building the cells
// anew, and the popup's buttons, threshold and six flights.

#include "ui/screens/shop/shop_consumable_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_assets_collection.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/shop/shop_buy_rookie_consumable_limited_view_controller.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using economy::ShopConsumableInfo;
using ::testing::ElementsAre;

constexpr const char* kRookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;

// One string pack in the shape of the store payload: the price is in gems and the reward maps the
// item to the number of copies. All packs share one name because the section takes its titles from
// the item art instead.
core::Json Pack(const std::string& id, const std::string& item, int32_t gems, int32_t count) {
  return {{"packInfo",
           {{"packId", id},
            {"name", "strings"},
            {"buyInfo", {{"hardCurrency", gems}}},
            {"reward", {{"items", {{item, count}}}}}}}};
}

// A string collection holding just the ids given, in that order, which is the order the section's
// records must follow.
std::shared_ptr<const assets::BuiltinItemAssetsCollection> Strings(const std::vector<std::string>& ids) {
  auto collection = std::make_shared<assets::BuiltinItemAssetsCollection>();
  for (const std::string& id : ids) {
    auto asset = std::make_shared<assets::StringsItemAsset>();
    asset->_itemId = id;
    collection->_strings.push_back(asset);
  }
  return collection;
}

class ShopStringsTest : public ::testing::Test {
 protected:
  // string_gold has two packs, with the dearer one listed first, so choosing the first match
  // instead of the cheapest would show. The packs also come in another order than the repository's
  // strings, which tells the two orders apart in the results.
  ShopStringsTest() {
    RegisterViewBuilders(bench.World());
    login.LoadAll();
    // The fixture owns 2 rookie strings and 4 gold ones; "string_none" has no pack.
    SetPacks({Pack("gold_big", "string_gold", 50, 6), Pack("gold", "string_gold", 30, 3),
              Pack("plain", "string_plain", 20, 5), Pack("rookie", kRookie, 15, 3)});
  }

  // Replaces all string packs and leaves the rest of the fixture's store payload as it is. An
  // existing section does not notice until it is refreshed, as it observes only the inventory.
  void SetPacks(const core::Json& packs) {
    core::Json store = testing_support::FixtureLogin::Payload("store");
    store["consumablePacks"] = packs;
    login.Caches().ShopCache->UpdateCache(store);
  }
  // The section is set up but not presented, so it ignores inventory changes until a test calls
  // Present or UpdateCells. It refers to the fixture's members and must not outlive them.
  std::shared_ptr<ShopConsumableViewController> Section() {
    auto section = std::make_shared<ShopConsumableViewController>(
        bench.World(), bench.Builder(kShopConsumableViewTemplate),
        ShopConsumableServices{bench.Configuration(), *login.Caches().InventoryCache, itemAssets, repository,
                               *login.Caches().ShopCache});
    section->SetupCells();
    section->TView()->AddAsSubview(host->View());
    return section;
  }
  static std::vector<std::string> Ids(const std::vector<ShopConsumableViewCell*>& cells) {
    std::vector<std::string> ids;
    for (const ShopConsumableViewCell* cell : cells) ids.push_back(cell->GetItemId());
    return ids;
  }
  int32_t Rookies() const { return login.Caches().InventoryCache->GetCopiesOwned(kRookie); }

  testing::ShopRig rig;
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  testing_support::FixtureLogin login;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  // string_none stands before string_gold, so when it gains a pack later its cell has to appear in
  // the middle and not at the end.
  assets::ItemAssetRepository repository{Strings({"string_plain", kRookie, "string_none", "string_gold"})};
};

TEST_F(ShopStringsTest, RecordsFollowTheRepositoryWithTheCheapestPackAndTheOwnedCopiesAndNoneWithoutAPack) {
  auto section = Section();
  const std::vector<ShopConsumableInfo> infos = section->GetCellsInfo();
  std::vector<std::string> ids;
  for (const ShopConsumableInfo& info : infos) ids.push_back(info.cellId);
  EXPECT_THAT(ids, ElementsAre("string_plain", kRookie, "string_gold"));
  const ShopConsumableInfo& gold = infos[2];
  // Of the two gold packs, the one at 30 gems wins over the one at 50, and its price and its 3
  // copies come along with it.
  EXPECT_EQ(gold.packId, "gold");
  EXPECT_EQ(gold.cellPrice, 30);
  EXPECT_EQ(gold.cellRewardedQuantity, 3);
  EXPECT_EQ(gold.cellQuantity, 4) << "the copies owned, not the pack's";
  EXPECT_EQ(gold.cellTitle, "name_string_gold");
  // The fixture holds no plain strings, and a missing inventory entry reads as 0.
  EXPECT_EQ(infos[0].cellQuantity, 0);

  // The rookie string in its row, the others in the grid, in order.
  EXPECT_THAT(Ids(section->TView()->GetCellList()), ElementsAre("string_plain", kRookie, "string_gold"));
  // The list keeps the repository's order across both holders: index 1 is the rookie string in the
  // row, while its neighbours sit in the grid.
  EXPECT_EQ(section->TView()->GetCellList()[1]->GetGameObject().Parent(), section->TView()->_listHolder.Get());
  EXPECT_EQ(section->TView()->GetCellList()[2]->GetGameObject().Parent(), section->TView()->_gridHolder.Get());
  EXPECT_EQ(bench.TextOf("ShopStringBuy"), "button_buy");
  EXPECT_FALSE(bench.IsVisible("ShopStringGem"));

  std::vector<ShopConsumableInfo> tapped;
  section->SetConsumablesCallback([&](const ShopConsumableInfo& info) { tapped.push_back(info); });
  // The rookie row can be tapped because the 2 owned copies are below the threshold.
  ASSERT_TRUE(bench.Tap("ShopRookieString"));
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0].cellId, kRookie);
  EXPECT_EQ(tapped[0].cellQuantity, 2);
}

TEST_F(ShopStringsTest, TheRookieRowHidesFromTheThresholdOnAndReturnsBelowItWhilePresented) {
  auto section = Section();
  section->Present();
  EXPECT_TRUE(section->TView()->ListHolderVisible());
  // Tops the rookie strings up to exactly 10: the fixture's 2 plus 8. Since 10 is not below 10,
  // the row hides.
  login.Caches().InventoryCache->EarnItem(kRookie, 10 - Rookies());
  EXPECT_FALSE(section->TView()->ListHolderVisible()) << "at the default threshold of 10";
  // One copy less leaves 9, which is below the threshold again. No refresh is called here, so the
  // change can only arrive through the observer.
  login.Caches().InventoryCache->Consume(kRookie, 1);
  EXPECT_TRUE(section->TView()->ListHolderVisible());

  section->Dismiss();
  // This makes 14 copies, yet the row keeps its last state because Dismiss removed the observer.
  // The explicit UpdateCells that follows reads the new count and hides it.
  login.Caches().InventoryCache->EarnItem(kRookie, 5);
  EXPECT_TRUE(section->TView()->ListHolderVisible()) << "no longer observing";
  section->UpdateCells();
  EXPECT_FALSE(section->TView()->ListHolderVisible());
}

TEST_F(ShopStringsTest, ARefreshRefillsTheCellsInPlaceOrBuildsThemAnewWhenTheStringsChanged) {
  auto section = Section();
  // These pointers are kept to compare identity: a refill must leave the same cell objects in
  // place, not merely equal ones.
  const std::vector<ShopConsumableViewCell*> before = section->TView()->GetCellList();
  login.Caches().InventoryCache->EarnItem("string_plain", 7);
  // The section is not presented, so the 7 earned copies reach the cells only through this call.
  section->UpdateCells();
  EXPECT_EQ(section->TView()->GetCellList(), before) << "same strings: the same cells";
  EXPECT_EQ(before[0]->CellInfo().cellQuantity, 7);

  // The plain string's pack is gone and a new one comes at the end of the repository's order.
  SetPacks({Pack("gold", "string_gold", 30, 3), Pack("rookie", kRookie, 15, 3), Pack("none", "string_none", 5, 1)});
  // There are three strings before and after, so the count alone would not trigger a rebuild. The
  // ids already differ at index 0, where the plain string's cell meets the rookie record.
  section->UpdateCells();
  bench.RunFrames(1);
  EXPECT_THAT(Ids(section->TView()->GetCellList()), ElementsAre(kRookie, "string_none", "string_gold"));
  for (ShopConsumableViewCell* cell : section->TView()->GetCellList()) {
    EXPECT_EQ(cell->CellInfo().cellId, cell->GetItemId());
  }
  // Two of the three new cells belong in the grid, string_none and string_gold. Leftovers from the
  // first build would raise the number.
  EXPECT_EQ(section->TView()->_gridHolder->Children().size(), 2u) << "no cell of the old build is left";
  std::vector<std::string> tapped;
  section->SetConsumablesCallback([&](const ShopConsumableInfo& info) { tapped.push_back(info.cellId); });
  // Clicking a cell made by the rebuild shows that UpdateCells connected the new cells too; index
  // 1 is string_none.
  section->TView()->GetCellList()[1]->Clicked();
  EXPECT_THAT(tapped, ElementsAre("string_none"));
}

// ---- The rookie pack popup ----

class RookiePopupTest : public ShopStringsTest {
 protected:
  // The base fixture has registered the view builders by the time this runs, so the popup's
  // template can be built here. The popup gets no wallet and is presented past its entry effect
  // before a test starts.
  RookiePopupTest() {
    popup = std::make_shared<ShopBuyRookieConsumableLimitedViewController>(
        bench.World(), bench.Builder(kShopBuyRookieConsumableLimitedViewTemplate), bench.Configuration(), nullptr);
    // The two amounts are large enough to need a thousands separator, which the first checks rely
    // on.
    popup->Setup(
        1000, 1500, [this] { log.push_back("Buy"); }, [this] { log.push_back("Close"); });
    host->PresentViewController(popup);
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }

  std::shared_ptr<ShopBuyRookieConsumableLimitedViewController> popup;
  std::vector<std::string> log;
};

TEST_F(RookiePopupTest, ItShowsThePackBuysAtOnceClosesAfterItsReverseEffectAndStopsBuyingAtTheThreshold) {
  EXPECT_EQ(bench.TextOf("ShopRookieQuantity"), "1,000");
  EXPECT_EQ(bench.TextOf("ShopRookiePrice"), "1,500");
  ASSERT_TRUE(bench.Tap("ShopRookieBuy"));
  EXPECT_THAT(log, ElementsAre("Buy"));
  popup->Back();
  // Back has only started the reverse effect, so Close is not logged until the time below has run.
  EXPECT_THAT(log, ElementsAre("Buy"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close"));

  ui::Selectable& buy = *popup->TView()->BuyButton.Get();
  // With 9 rookie strings against the threshold of 10 the purchase stays open; at 10 in the next
  // update the button goes dead, the same limit that hides the rookie row.
  popup->UpdateInformation(3, 9, true);
  EXPECT_TRUE(buy.IsInteractable());
  popup->UpdateInformation(3, 10, true);
  EXPECT_FALSE(buy.IsInteractable());
}

TEST_F(RookiePopupTest, APurchaseFliesSixCardsAFreshOneEachDestroyedOnLandingTheLastCarryingTheCompletion) {
  int completed = 0;
  popup->PlayBuyAnimation([&] { ++completed; });
  EXPECT_EQ(popup->TView()->Flights().size(), 6u);
  // The first lands after its effect, the last 0.25 s later.
  bench.RunSeconds(kShopBuyFlightSeconds + 0.1f);
  // The time is now 0.1 s past the first landing, between it and the last one at 0.25 s. Some
  // cards are gone, but the completion has not run because it belongs to the last.
  EXPECT_EQ(completed, 0);
  EXPECT_LT(popup->TView()->Flights().size(), 6u);
  bench.RunSeconds(0.25f);
  // By now 0.35 s have passed since the first landing, which is beyond the last. The counter shows
  // that the completion ran once and not once per card.
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(popup->TView()->Flights().empty());

  // An empty completion is accepted, and the full six start again although the earlier flights
  // have all been destroyed.
  popup->PlayBuyAnimation(nullptr);
  EXPECT_EQ(popup->TView()->Flights().size(), 6u) << "new flights each purchase";
}

}  // namespace
}  // namespace shop
