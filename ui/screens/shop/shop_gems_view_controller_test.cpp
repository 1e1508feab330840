// The gems section over the fixture login's shop cache with its own gem
// packs: cells from the smallest pack to the largest (equal ones in the
// cache's order), every one big and unmarked, refreshed in place only,
// disabled with the loading overlay, and a tap handing over the record and
// its cell.

#include "ui/screens/shop/shop_gems_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/shop_gems_test_support.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using economy::ShopGemsInfo;
using economy::ShopGemsViewCell;
using ::testing::ElementsAre;

// The caches, the art and the rig are members, so they outlive the sections, which are locals of
// the tests and hold references to them. host has to stay declared after rig, because its
// initialiser uses it.
class GemsSectionTest : public ::testing::Test {
 protected:
  GemsSectionTest() {
    login.LoadAll();
    // The packs are out of order and two of them tie at 250, so both the sort and its stability
    // show in the cells. mid_b is left out of the art below.
    Store({{"large", 500}, {"small", 80}, {"mid_a", 250}, {"mid_b", 250}});
    for (const char* id : {"large", "small", "mid_a"}) {
      art.cells.push_back(std::make_shared<assets::ShopGemsAssets>(
          assets::ShopGemsAssets{id, id, engine::Sprite::Named(std::string(id) + "_art")}));
    }
  }
  // Replaces only the gem packs in the fixture's store file and feeds the whole store to the
  // cache; a live section does not change until it is reloaded.
  void Store(const std::vector<std::pair<std::string, int32_t>>& packs) {
    core::Json store = testing_support::FixtureFile("store");
    store["gemPacks"] = economy::testing::GemPacks(packs);
    login.Caches().ShopCache->UpdateCache(store);
  }
  // The cells exist as soon as the constructor returns; the host only gives the section's view a
  // parent.
  std::shared_ptr<ShopGemsViewController> NewSection() {
    auto section = std::make_shared<ShopGemsViewController>(rig.bench.World(), rig.bench.Builder(kShopGemsViewTemplate),
                                                            *login.Caches().ShopCache, art);
    section->View()->AddAsSubview(host->View());
    return section;
  }
  // One string per cell, the record's id and then the label's text, such as small 80, so one match
  // covers order, record and display.
  static std::vector<std::string> Cells(const std::vector<ShopGemsViewCell*>& cells) {
    std::vector<std::string> out;
    for (ShopGemsViewCell* cell : cells) {
      out.push_back(cell->CellInfo().cellId + " " + cell->_labelGemPackQnt->GetText());
    }
    return out;
  }

  testing::ShopRig rig;
  testing_support::FixtureLogin login;
  assets::ShopGemsAssetsFactory art;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
};

TEST_F(GemsSectionTest, CellsGoFromTheSmallestPackAndEqualPacksKeepTheCachesOrder) {
  auto section = NewSection();
  EXPECT_THAT(Cells(section->TView()->GetCellList()), ElementsAre("small 80", "mid_a 250", "mid_b 250", "large 500"));
  for (ShopGemsViewCell* cell : section->TView()->GetCellList()) {
    EXPECT_EQ(cell->GetGameObject().Parent(), section->TView()->_gridLayout.Get());
    // Scale 1 is the big cell; the next test shows the small one at kSmallCellScale.
    EXPECT_EQ(cell->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(cell->_specialOffer->ActiveSelf());
    EXPECT_FALSE(cell->_enoughGems->ActiveSelf());
    EXPECT_FALSE(cell->_loadingModal->IsActive());
  }
  ShopGemsViewCell* small = section->TView()->GetCellWithPackId("small");
  EXPECT_EQ(small->_image->GetSprite(), engine::Sprite::Named("small_art"));
  EXPECT_EQ(section->TView()->GetCellWithPackId("mid_b")->_image->GetSprite(), std::nullopt) << "no art";
}

TEST_F(GemsSectionTest, ASmallCellStandsBackAndShowsTheMarksOfItsRecord) {
  auto section = NewSection();
  ShopGemsViewCell* cell = section->TView()->GetCellWithPackId("small");
  // Set up through the view, since the controller's own records are big and unmarked. The record's
  // three flags here mean not big, then both marks on.
  section->TView()->SetupSingleCell(*cell, ShopGemsInfo("small", "Small", 1500, std::nullopt, "", false, true, true),
                                    false);
  EXPECT_EQ(cell->GetGameObject().GetTransform().LocalScale(),
            (engine::Vector3{ShopGemsViewCell::kSmallCellScale, ShopGemsViewCell::kSmallCellScale, 1.0f}));
  EXPECT_TRUE(cell->_specialOffer->ActiveSelf());
  EXPECT_TRUE(cell->_enoughGems->ActiveSelf());
  EXPECT_TRUE(cell->IsPromotional());
  EXPECT_EQ(cell->_labelGemPackQnt->GetText(), "1,500");
}

TEST_F(GemsSectionTest, AReloadRefreshesTheLiveCellsAndCreatesNone) {
  auto section = NewSection();
  // The new pack would sort first but has no cell, the two mid packs are gone from the cache yet
  // keep their cells, and small stays in first place although its 1200 now exceeds the 500 of
  // large.
  Store({{"small", 1200}, {"new", 10}, {"large", 500}});
  section->ReloadCellsWithoutInstantiate();
  EXPECT_THAT(Cells(section->TView()->GetCellList()),
              ElementsAre("small 1,200", "mid_a 250", "mid_b 250", "large 500"));
}

TEST_F(GemsSectionTest, ATapHandsTheRecordAndItsCellToTheHandler) {
  auto section = NewSection();
  section->TView()->GetCellWithPackId("mid_a")->Clicked();  // no handler yet: nothing
  std::vector<std::pair<ShopGemsInfo, ShopGemsViewCell*>> taps;
  section->SetGemsCallback([&](const ShopGemsInfo& info, ShopGemsViewCell* cell) { taps.emplace_back(info, cell); });
  ShopGemsViewCell* large = section->TView()->GetCellWithPackId("large");
  large->Clicked();
  // Just one entry: the earlier tap on mid_a came before the handler was set and was not kept for
  // it.
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].first.cellId, "large");
  EXPECT_EQ(taps[0].first.cellReward, 500);
  EXPECT_EQ(taps[0].second, large);
}

TEST_F(GemsSectionTest, ADisabledCellTakesNoTapsAndShowsItsLoadingOverlay) {
  auto section = NewSection();
  int taps = 0;
  section->SetGemsCallback([&](const ShopGemsInfo&, ShopGemsViewCell*) { ++taps; });
  // The view is called directly because the controller's own reload passes false for the flag.
  section->TView()->ReloadCellsWithoutInstantiate(section->GetCellsInfo(), true);
  ShopGemsViewCell* cell = section->TView()->GetCellWithPackId("small");
  EXPECT_TRUE(cell->_loadingModal->IsActive());
  EXPECT_TRUE(rig.bench.IsVisible("GemPackLoadingPanel"));
  EXPECT_FALSE(cell->_cellButton->Interactable());
  // Press goes through the button, whose interactable state blocks it, whereas Clicked would call
  // the cell directly.
  cell->_cellButton->Press();
  EXPECT_EQ(taps, 0);
  // This reload passes false, which lifts the overlay and lets the same cell take taps again.
  section->ReloadCellsWithoutInstantiate();
  EXPECT_FALSE(cell->_loadingModal->IsActive());
  cell->_cellButton->Press();
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace shop
