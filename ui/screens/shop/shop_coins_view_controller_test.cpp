// The shop's coins section and the coin pack's confirmation popup on the
// screen bench over the fixture login: cheapest first in a stable order,
// grouped amounts without the title, a pack without art left out, a tap
// handing the record and its cell on, and the popup's close (button and
// back key after the reverse effect) and buy (at once).

#include "ui/screens/shop/shop_coins_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shop/shop_confirm_buy_currency_view_controller.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;

// One coin pack in the shape of the store payload. The name key is derived from the id, so the
// pack big ends up titled big_name.
core::Json Pack(const std::string& id, int32_t gems, int32_t coins) {
  return {{"packInfo",
           {{"packId", id},
            {"name", id + "_name"},
            {"buyInfo", {{"hardCurrency", gems}}},
            {"reward", {{"softCurrency", coins}}}}}};
}

class ShopCoinsTest : public ::testing::Test {
 protected:
  // Art is added for four ids while the store offers five packs, so orphan reaches GetCellsInfo
  // without an entry. The packs are listed out of price order, with small ahead of same at 90
  // gems, to exercise both the sort and its tie.
  ShopCoinsTest() {
    RegisterViewBuilders(bench.World());
    login.LoadAll();
    // The packs are filed under the highest unlocked tour because the section offers that tour's
    // packs; LoadAll has to run first so the caches can name it.
    const std::string tour = login.Caches().PlayerCache->HighestUnlockedTour(*login.Configs().ToursConfig())->TourId();
    for (const char* id : {"big", "small", "same", "cheap"}) {
      auto cell = std::make_shared<assets::ShopCoinsAssets>();
      cell->cellId = id;
      cell->cellImage = engine::Sprite::Named(std::string(id) + "_art");
      art.cells.push_back(cell);
    }
    core::Json store = testing_support::FixtureLogin::Payload("store");
    // "orphan" has no art; "small" and "same" cost the same.
    store["goldPacks"] = {{tour,
                           {Pack("big", 1500, 120000), Pack("small", 90, 2000), Pack("orphan", 5, 100),
                            Pack("same", 90, 2500), Pack("cheap", 10, 400)}}};
    login.Caches().ShopCache->UpdateCache(store);
  }

  // Returns a section whose cells are already built from the constructor's store and whose view
  // sits in the host. It keeps references to the fixture's art, shop cache and texts, so it must
  // not outlive the fixture.
  std::shared_ptr<ShopCoinsViewController> Section() {
    auto section = std::make_shared<ShopCoinsViewController>(bench.World(), bench.Builder(kShopCoinsViewTemplate),
                                                             ShopCoinsServices{art, *login.Caches().ShopCache, texts});
    section->SetupCells();
    section->TView()->AddAsSubview(host->View());
    return section;
  }

  testing::ShopRig rig;
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  testing_support::FixtureLogin login;
  assets::ShopCoinsAssetsFactory art;
  testing_support::ArgumentLocalization texts;
};

TEST_F(ShopCoinsTest, PacksComeCheapestFirstEqualPricesInTheCachesOrderAndAPackWithoutArtIsLeftOut) {
  // The records are returned by value, so they stay valid although no variable keeps the section.
  const std::vector<ShopCoinsInfo> infos = Section()->GetCellsInfo();
  std::vector<std::string> ids;
  for (const ShopCoinsInfo& info : infos) ids.push_back(info.cellId);
  // The prices run 10, 90, 90, 1500. At 5 gems orphan would have come first had it been kept.
  EXPECT_THAT(ids, ElementsAre("cheap", "small", "same", "big"));
  EXPECT_EQ(infos[3].cellTitle, "big_name");
  EXPECT_EQ(infos[3].cellReward, 120000);
  EXPECT_EQ(infos[3].cellPrice, 1500);
  EXPECT_EQ(infos[3].cellImage, engine::Sprite::Named("big_art"));
}

TEST_F(ShopCoinsTest, CellsShowGroupedCoinsAndGemsWithoutTheTitleAndATapHandsTheRecordAndItsCellOn) {
  auto section = Section();
  std::vector<std::string> tapped;
  // The suffix is added only when the cell handed over is the very one the view finds under the
  // record's id, so a null or wrong cell shows up in the log.
  section->SetCoinsCallback([&](const ShopCoinsInfo& info, ShopCoinsViewCell* cell) {
    tapped.push_back(info.cellId + (cell == section->TView()->GetCellWithPackId(info.cellId) ? "+cell" : ""));
  });
  const std::vector<ShopCoinsViewCell*> cells = section->TView()->GetCellList();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[3]->_labelCoinPackValue->GetText(), "120,000");
  EXPECT_EQ(cells[3]->_labelCoinPackGems->GetText(), "1,500");
  EXPECT_EQ(cells[3]->_image->GetSprite(), engine::Sprite::Named("big_art"));
  // The lookup by name gives the first cell, which is the cheap pack with 400 coins.
  EXPECT_EQ(bench.TextOf("ShopCoinValue"), "400");
  cells[1]->Clicked();
  EXPECT_THAT(tapped, ElementsAre("small+cell"));
}

TEST_F(ShopCoinsTest, TheConfirmationPopupShowsThePackClosesAfterItsReverseEffectAndBuysAtOnce) {
  // Index 3 is the big pack, the dearest. It is copied because the vector it comes from is a
  // temporary.
  const ShopCoinsInfo info = Section()->GetCellsInfo()[3];
  // No wallet is given, so Present and Dismiss skip the bar. The price arrives as text already
  // grouped, while the reward is a number that the view groups itself.
  auto popup = std::make_shared<ShopConfirmBuyCurrencyViewController>(
      bench.World(), bench.Builder(kShopConfirmBuyCurrencyViewTemplate), info.cellImage, info.cellTitle,
      info.cellReward, economy::GroupedNumber(bench.World(), info.cellPrice), nullptr);
  std::vector<std::string> log;
  popup->BuyFunction = [&] { log.push_back("Buy"); };
  popup->CloseFunction = [&] { log.push_back("Close"); };
  host->PresentViewController(popup);
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(bench.TextOf("ShopConfirmTitle"), "big_name");
  EXPECT_EQ(bench.TextOf("ShopConfirmReward"), "120,000");
  EXPECT_EQ(bench.TextOf("ShopConfirmPrice"), "1,500");
  EXPECT_EQ(popup->TView()->_image->GetSprite(), engine::Sprite::Named("big_art"));

  ASSERT_TRUE(bench.Tap("ShopConfirmBuy"));
  EXPECT_THAT(log, ElementsAre("Buy")) << "no closing effect first";
  ASSERT_TRUE(bench.Tap("ShopConfirmClose"));
  EXPECT_THAT(log, ElementsAre("Buy")) << "close waits for the reverse effect";
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close"));

  // CloseFunction only logs here and nothing dismisses the popup, so the back key can run the same
  // close path a second time and add a second Close.
  popup->Back();
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close", "Close"));
}

}  // namespace
}  // namespace shop
