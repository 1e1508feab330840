// The shop's bags section and buy-bag popup on the screen bench over the
// fixture login: the records' order, texts and truncated rarity counts,
// packs left out for want of art, bag config or contents, a tap handing the
// record on, and the popup's shop form, close and buy.

#include "ui/screens/shop/shop_bags_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using shared::ShopBagsInfo;
using ::testing::ElementsAre;

// "tour_label" reads "TOUR <n>"; every other key as ArgumentLocalization has it.
class Texts final : public metagame::IMetagameLocalization {
 public:
  // Gives the tour label in upper case with a real number, so the tests can tell the cell's "TOUR
  // n" from the popup's title-cased "Tour n".
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override {
    if (key == "tour_label") return services::FormatLocalizedText("TOUR {0}", arguments);
    return keys_.GetLocalizedString(key, arguments);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }

 private:
  testing_support::ArgumentLocalization keys_;
};

// One store entry in the payload's shape: `gems` is the price and the reward is a single chest of
// type `bag`, the type the section looks up in the bag config.
core::Json Pack(const std::string& id, int32_t gems, const std::string& bag) {
  return {
      {"packInfo",
       {{"packId", id}, {"name", "bag"}, {"buyInfo", {{"hardCurrency", gems}}}, {"reward", {{"chests", {{bag, 1}}}}}}}};
}

// Sets up five packs of which three can be shown. The player and tours come from the fixture
// login, while the bag config, the art and the packs are adjusted here so that each left-out pack
// fails for one known reason.
class ShopBagsTest : public ::testing::Test {
 protected:
  ShopBagsTest() {
    RegisterViewBuilders(bench.World());
    // The caches and configs read below are filled by this call, so it comes before the tour is
    // looked up.
    login.LoadAll();
    // The tour is taken from the login rather than written out, and the bag contents and packs
    // below are keyed by it, so they match whatever tour the player has reached.
    tour = login.Caches().PlayerCache->HighestUnlockedTour(*login.Configs().ToursConfig())->TourId();
    // Silver: 10 cards, 35 % rare; gold: 6 cards, half epic.
    core::Json file = testing_support::FixtureFile("bags_match");
    // A reference into `file`: the edits below change the file itself and must all be made before
    // UpdateConfig reads it.
    core::Json& types = file["content"]["match"]["subType"];
    types["silver"]["itemProbabilities"] = {{"common", 0.65}, {"rare", 0.35}};
    // Silver's Tour1 contents are re-keyed to the player's tour, which becomes the only tour
    // silver has.
    types["silver"]["tours"] = {{tour, types["silver"]["tours"]["Tour1"]}};
    types["silver"]["tours"][tour]["numberOfRandomItems"] = 10;
    types["silver"].erase("tutorials");
    // Gold copies silver's contents for the tour, then takes its own count. The copy is separate,
    // so silver stays at 10 when gold is set to 6.
    types["gold"]["tours"] = {{tour, types["silver"]["tours"][tour]}};
    types["gold"]["tours"][tour]["numberOfRandomItems"] = 6;
    file["content"].update(testing_support::FixtureFile("bags_rest")["content"]);
    bagsConfig.UpdateConfig(file);
    // bag_d is absent from this list, while bag_e has art, so only its missing bag config can keep
    // it out.
    for (const char* id : {"bag_a", "bag_b", "bag_c", "bag_e"}) {
      auto cell = std::make_shared<assets::ShopBagsAssets>();
      cell->cellId = id;
      cell->cellName = std::string(id) + "_name";
      cell->bagSprite = engine::Sprite::Named(id);
      art.cells.push_back(cell);
    }
    core::Json store = testing_support::FixtureLogin::Payload("store");
    // The two packs to be left out cost 50 and 60, less than the others, so either would head the
    // list if it slipped through. bag_b and bag_c share the price 90 to show that ties keep the
    // cache's order.
    store["chestPacks"] = {{tour,
                            {Pack("bag_a", 1250, "silver"), Pack("bag_b", 90, "silver"), Pack("bag_c", 90, "gold"),
                             Pack("bag_d", 50, "silver"), Pack("bag_e", 60, "bronze")}}};
    login.Caches().ShopCache->UpdateCache(store);
  }

  // Builds the cells before the view goes under the host. The services are references to fixture
  // members, so the section must not be used beyond the test's own lifetime.
  std::shared_ptr<ShopBagsViewController> Section() {
    auto section = std::make_shared<ShopBagsViewController>(
        bench.World(), bench.Builder(kShopBagsViewTemplate),
        ShopBagsServices{art, *login.Caches().ShopCache, *login.Configs().ToursConfig(), *login.Caches().PlayerCache,
                         bagsConfig, texts});
    section->SetupCells();
    section->TView()->AddAsSubview(host->View());
    return section;
  }
  std::vector<std::string> Ids(const std::vector<ShopBagsInfo>& infos) {
    std::vector<std::string> ids;
    for (const ShopBagsInfo& info : infos) ids.push_back(info.cellId);
    return ids;
  }

  testing::ShopRig rig;
  // Refers into `rig`, and `host` is made by it, so `rig` has to be declared before both.
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  testing_support::FixtureLogin login;
  std::string tour;
  metagame::BagsConfig bagsConfig;
  assets::ShopBagsAssetsFactory art;
  Texts texts;
};

TEST_F(ShopBagsTest, PacksComeCheapestFirstInTheCachesOrderAndThoseLackingArtConfigOrContentsAreLeftOut) {
  // bag_d has no art, bag_e's bronze bag no config.
  const std::vector<ShopBagsInfo> infos = Section()->GetCellsInfo();
  EXPECT_THAT(Ids(infos), ElementsAre("bag_b", "bag_c", "bag_a"));
  const ShopBagsInfo& silver = infos[0];
  EXPECT_EQ(silver.cellTitle, "bag_shop_cell_title(bag_b_name)");
  // The expected number is read from the config, so the label checks hold for whichever tour the
  // login unlocks.
  const int32_t number = login.Configs().ToursConfig()->GetTourById(tour).TourNumber();
  EXPECT_EQ(silver.cellDescription, "TOUR " + std::to_string(number));
  EXPECT_EQ(silver.tourName, "Tour " + std::to_string(number));
  EXPECT_EQ(silver.cellPrice, 90);
  EXPECT_EQ(silver.bagSprite, engine::Sprite::Named("bag_b"));
  // 35 % of 10 cards is 3.5: 3 rare.
  EXPECT_EQ(std::vector<int32_t>({silver.totalLoot, silver.rareNumber, silver.epicNumber, silver.uniqueNumber}),
            std::vector<int32_t>({10, 3, 0, 0}));
  // Gold: half of 6 cards is 3 epic, and no rare.
  EXPECT_EQ(std::vector<int32_t>({infos[1].totalLoot, infos[1].rareNumber, infos[1].epicNumber}),
            std::vector<int32_t>({6, 0, 3}));
}

TEST_F(ShopBagsTest, TheCellsShowTheirRecordsAndATapHandsTheRecordAndItsCellOn) {
  auto section = Section();
  std::vector<std::string> tapped;
  // "+cell" is added only when the cell handed over is the very one the view finds for the
  // record's id. `section` is captured by reference: a copied shared_ptr inside the section's own
  // callback would keep it alive forever.
  section->SetBagsCallback([&](const ShopBagsInfo& info, ShopBagsViewCell* cell) {
    tapped.push_back(info.cellId + (cell == section->TView()->GetCellWithPackId(info.cellId) ? "+cell" : ""));
  });
  const std::vector<ShopBagsViewCell*> cells = section->TView()->GetCellList();
  // ASSERT, because cells[2] is read below and would be out of range with fewer cells.
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[2]->_labelBagValue->GetText(), "1,250");
  EXPECT_EQ(cells[0]->_labelBagName->GetText(), "bag_shop_cell_title(bag_b_name)");
  // Index 2 is the dearest pack, bag_a at 1250.
  cells[2]->Clicked();
  EXPECT_THAT(tapped, ElementsAre("bag_a+cell"));
}

TEST_F(ShopBagsTest, WithoutAnUnlockedTourTheSectionIsEmpty) {
  // Declared before the section, which keeps a reference to it. The player and the five packs stay
  // as they are, so the empty tour config alone must empty the list.
  metagame::ToursConfigs noTours;
  auto section = std::make_shared<ShopBagsViewController>(
      bench.World(), bench.Builder(kShopBagsViewTemplate),
      ShopBagsServices{art, *login.Caches().ShopCache, noTours, *login.Caches().PlayerCache, bagsConfig, texts});
  EXPECT_TRUE(section->GetCellsInfo().empty());
}

TEST_F(ShopBagsTest, TheBuyBagPopupShowsTheShopFormClosesAfterItsExitAndBuysAtOnce) {
  // Copied, since the vector it comes from is gone after this statement. Index 2 is bag_a: 1250
  // gems, silver, 10 cards.
  const ShopBagsInfo info = Section()->GetCellsInfo()[2];
  auto popup = std::make_shared<ShopBuyBagsPopupController>(
      bench.World(), bench.Builder(economy::kBagContentViewTemplate), info, nullptr);
  std::vector<std::string> log;
  popup->BuyFunction = [&] { log.push_back("Buy"); };
  popup->CloseFunction = [&] { log.push_back("Close"); };
  host->PresentViewController(popup);
  // Runs just past the entry effect, with 0.05 s to spare, before the texts are read.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(bench.TextOf("BagContentName"), info.cellTitle + " - " + info.tourName);
  EXPECT_EQ(bench.TextOf("BagContentShopPrice"), "1,250");
  EXPECT_EQ(bench.TextOf("BagContentRare"), "x3");
  EXPECT_TRUE(bench.IsVisible("BagContentShopBuy"));
  for (const char* hidden : {"BagContentOpenNow", "BagContentStartUnlocking", "BagContentUnlockLabels"}) {
    EXPECT_FALSE(bench.IsVisible(hidden)) << hidden;
  }
  EXPECT_FALSE(popup->TView()->ShouldTick()) << "no countdown in the shop";

  ASSERT_TRUE(bench.Tap("BagContentShopBuy"));
  EXPECT_THAT(log, ElementsAre("Buy"));
  // Back starts the exit effect only: the log must still read "Buy" right after it, and gains
  // "Close" once the effect has had its time.
  popup->Back();
  EXPECT_THAT(log, ElementsAre("Buy"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close"));
}

}  // namespace
}  // namespace shop
