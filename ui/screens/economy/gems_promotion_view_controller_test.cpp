// The gems promotion popup on the screen bench over the fixture login with
// four gem packs and four promotional ones: the three cells chosen around
// each shortfall with the one enough mark, the switch that removes them, the
// packs the shop lacks left out, the analytics it sends on presenting, and
// the close after the reversed enter.

#include "ui/screens/economy/gems_promotion_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/shop_gems_test_support.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds an art table with one entry per id, in the order given. That order matters because the
// popup picks its cells by position in these lists, not by pack id.
template <typename Table>
std::shared_ptr<Table> Art(const std::vector<std::string>& ids) {
  auto table = std::make_shared<Table>();
  for (const std::string& id : ids) {
    table->cells.push_back(std::make_shared<assets::ShopGemsAssets>(
        assets::ShopGemsAssets{id, id + "_art", engine::Sprite::Named(id + "_art")}));
  }
  return table;
}

// "<id>" for a cell, "<id>!" when marked enough, "<id>*" when promotional.
std::vector<std::string> Cells(const std::vector<ShopGemsInfo>& infos) {
  // Keeps the display order, so one comparison checks both the choice and the placing of the
  // cells. The promotional mark is written before the enough mark, so a cell with both reads
  // "p4*!".
  std::vector<std::string> out;
  for (const ShopGemsInfo& info : infos) {
    out.push_back(info.cellId + (info.cellIsPromotional ? "*" : "") + (info.cellIsEnough ? "!" : ""));
  }
  return out;
}

// Each test gets its own backend, art tables and callback log. The services hold references to the
// art tables, so a test that swaps a table must build its popup after the swap.
class GemsPromotionTest : public ::testing::Test {
 protected:
  // The login comes first because it loads the caches that the edited store then overwrites. Shop
  // and promotional amounts interleave (80, 100, 250, 300, 500, 650, 1200, 1500), so a shortfall
  // can fall between a shop pack and the promotional pack beside it.
  GemsPromotionTest() {
    backend.Login().LoadAll();
    core::Json store = testing_support::FixtureFile("store");
    store["gemPacks"] = testing::GemPacks({{"g1", 80}, {"g2", 250}, {"g3", 500}, {"g4", 1200}});
    store["gemPromotionPacks"] = testing::GemPacks({{"p1", 100}, {"p2", 300}, {"p3", 650}, {"p4", 1500}});
    backend.Caches().ShopCache->UpdateCache(store);
  }

  std::shared_ptr<GemsPromotionViewController> NewPopup(shared::IWalletViewController* wallet = nullptr) {
    const metagame::CacheCollection& caches = backend.Caches();
    // This is aggregate initialization, so the values must stay in the order in which
    // GemsPromotionServices declares its fields.
    GemsPromotionServices services{backend.Analytics(),
                                   *caches.PlayerCache,
                                   *caches.ShopCache,
                                   *backend.Configs().ToursConfig(),
                                   *shopArt,
                                   *promotionArt,
                                   rig.bench.Configuration(),
                                   [] { return engine::Sprite::Named("char_a_card"); }};
    auto popup = std::make_shared<GemsPromotionViewController>(
        rig.bench.World(), rig.bench.Builder(kGemsPromotionViewTemplate), std::move(services), wallet);
    popup->SetupCallbacks(Note("Close"), Note("Opened"), Note("Dismissed"));
    return popup;
  }
  std::function<void()> Note(std::string what) {
    // The name is captured by value because the callback runs long after Note has returned. The
    // log is a fixture member and outlives the popups held in the test bodies.
    return [this, what] { log.push_back(what); };
  }
  std::vector<telemetry::RecordedEvent> Shown() {
    std::vector<telemetry::RecordedEvent> shown;
    // Other events may be recorded on the same backend, so the tests compare only the popup's own
    // event.
    for (const auto& event : backend.AnalyticsEvents()) {
      if (event.event_id == "CurrencyOfferPopUpShow") shown.push_back(event);
    }
    return shown;
  }

  testing_support::FakeBackend backend;
  // The rig must be declared before the host, since the host's initializer calls it and members
  // are built in declaration order.
  testing::PopupRig rig;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  std::shared_ptr<assets::ShopGemsAssetsFactory> shopArt = Art<assets::ShopGemsAssetsFactory>({"g1", "g2", "g3", "g4"});
  std::shared_ptr<assets::GemsPromotionFactory> promotionArt =
      Art<assets::GemsPromotionFactory>({"p1", "p2", "p3", "p4"});
  std::vector<std::string> log;
};

// With four packs the walk looks at positions 0 and 1 only. For 200, g1 (80) falls short and g2
// (250) covers it, so p is 1 and the cells are g2, the promotional pack at 2 and g3. For 600
// neither covers it, so p is 2; g3 (500) stays unmarked, p4 (1500) takes the mark, and g4 (1200)
// stays unmarked although it would cover 600 as well.
TEST_F(GemsPromotionTest, ThreeCellsAroundTheShortfallAndOnlyTheFirstThatCoversItIsMarked) {
  struct Case {
    int32_t missing;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {1, {"g1!", "p2*", "g2"}},     // no larger than the first pack
      {80, {"g1!", "p2*", "g2"}},    // exactly covered
      {200, {"g2!", "p3*", "g3"}},   // the walk stops at the first covering pack
      {400, {"g3!", "p4*", "g4"}},   // none of 0 to count - 3 covers it: count - 2
      {600, {"g3", "p4*!", "g4"}},   // only the promotional pack covers it
      {1300, {"g3", "p4*!", "g4"}},  // the later shop pack is not marked again
      {5000, {"g3", "p4*", "g4"}},   // larger than every pack
  };
  // The enough flag is a member of the controller, so each row needs a popup of its own that
  // starts with the flag unset.
  for (const Case& c : cases) {
    auto popup = NewPopup();
    EXPECT_EQ(Cells(popup->GetCellsInfo(c.missing)), c.cells) << c.missing;
    popup->Destroy();
  }
}

TEST_F(GemsPromotionTest, TheCellsShowTheirPackBigWithTheRandomCharacterCard) {
  auto popup = NewPopup();
  popup->SetupView(200, "Shop");
  const std::vector<ShopGemsViewCell*> cells = popup->TView()->GetCellList();
  ASSERT_EQ(cells.size(), 3u);
  const ShopGemsInfo& promotional = cells[1]->CellInfo();
  // The closing false is the enough flag: p3 would cover 200 too, but g2 stands before it and has
  // already taken the mark.
  EXPECT_EQ(promotional, ShopGemsInfo("p3", "p3_name", 650, engine::Sprite::Named("p3_art"), "", true, true, false));
  // SetupView alone leaves each cell at full scale; the plain packs shrink only when the cards
  // animation is played.
  for (ShopGemsViewCell* cell : cells) {
    EXPECT_EQ(cell->GetGameObject().Parent(), popup->TView()->_cellsHolder.Get());
    EXPECT_EQ(cell->GetGameObject().GetTransform().LocalScale().x, 1.0f) << cell->CellInfo().cellId;
  }
  EXPECT_EQ(popup->TView()->_promotionImage->GetSprite(), engine::Sprite::Named("char_a_card"));
  EXPECT_EQ(popup->PromotionalPack()->Id(), "p3");
  EXPECT_TRUE(popup->EnoughFound());
}

TEST_F(GemsPromotionTest, PresentingSendsTheOfferShownAndAddsTheWallet) {
  auto wallet = rig.NewWallet();
  auto popup = NewPopup(wallet.get());
  // A shortfall of 600 puts p4 in the middle, so the event below must carry that pack's 1500 gems
  // and not the shortfall.
  popup->SetupView(600, "EquipConsumable");
  host->PresentViewController(popup);
  EXPECT_THAT(log, ElementsAre("Opened"));
  EXPECT_EQ(wallet->TView()->Parent(), popup->View());
  EXPECT_EQ(wallet->Usages().size(), 1u);
  // The expected tour and trophies are read from the same cache and configuration the popup was
  // given, so the test does not depend on the fixture's numbers.
  const metagame::PlayerCache& player = *backend.Caches().PlayerCache;
  const auto tour = player.HighestUnlockedTour(*backend.Configs().ToursConfig());
  // Stops the test here if no tour is unlocked, since the expected event dereferences it.
  ASSERT_TRUE(tour);
  EXPECT_THAT(Shown(), ElementsAre(telemetry::RecordedEvent{"CurrencyOfferPopUpShow",
                                                            {{"HighestUnlockedTourId", tour->TourId()},
                                                             {"TotalTrophies", std::to_string(player.Trophies())},
                                                             {"CurrencyOffered", "HardCurrency"},
                                                             {"CurrencyAmount", "1500"},
                                                             {"PriceText", ""},
                                                             {"Location", "EquipConsumable"}}}));
  // Dismissing must also end the wallet's usage, which the empty list below shows.
  host->DismissViewController(popup);
  EXPECT_THAT(log, ElementsAre("Opened", "Dismissed"));
  EXPECT_THAT(wallet->Usages(), IsEmpty());
}

TEST_F(GemsPromotionTest, WithThePromotionSwitchedOffNoCellAndNoAnalytics) {
  // The switch is turned off before the popup is set up, as the cells are chosen during SetupView.
  // The character card does not depend on the switch and still shows.
  rig.bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableGemsPromotion(false); });
  auto popup = NewPopup();
  popup->SetupView(200, "Shop");
  host->PresentViewController(popup);
  EXPECT_THAT(popup->TView()->GetCellList(), IsEmpty());
  EXPECT_EQ(popup->TView()->_promotionImage->GetSprite(), engine::Sprite::Named("char_a_card"));
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(GemsPromotionTest, PacksTheShopLacksOrPositionsOutsideTheListsAreLeftOut) {
  // The art names a pack the store does not hold, and the promotional list is short.
  shopArt = Art<assets::ShopGemsAssetsFactory>({"g1", "gone"});
  // Two shop entries give p = 0. There g1 (80) covers 50, position 1 is past the end of the
  // promotional list, and "gone" is not in the store, so one cell is left.
  promotionArt = Art<assets::GemsPromotionFactory>({"p1"});
  EXPECT_EQ(Cells(NewPopup()->GetCellsInfo(50)), std::vector<std::string>({"g1!"}));
  // A single shop pack: p = -1, so only its counterparts at 0 remain.
  shopArt = Art<assets::ShopGemsAssetsFactory>({"g2"});
  // The store still holds four packs, so the count behind p comes from the art list. Here p1 (100)
  // covers 50 first and takes the mark, which leaves g2 (250) plain.
  EXPECT_EQ(Cells(NewPopup()->GetCellsInfo(50)), std::vector<std::string>({"p1*!", "g2"}));
  shopArt = Art<assets::ShopGemsAssetsFactory>({});
  auto none = NewPopup();
  none->SetupView(50, "Shop");
  host->PresentViewController(none);
  EXPECT_THAT(none->TView()->GetCellList(), IsEmpty());
  EXPECT_THAT(Shown(), IsEmpty()) << "no promotional pack shown";
}

TEST_F(GemsPromotionTest, ClosingWaitsForTheReversedEnter) {
  auto popup = NewPopup();
  popup->SetupView(50, "Shop");
  host->PresentViewController(popup);
  // Lets the enter effect finish before the tap; the extra 0.05 seconds carries the bench past the
  // last frame of the effect.
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  ASSERT_TRUE(rig.bench.Tap("GemsPromotionClose"));
  popup->Back();  // a second close while the reverse plays adds nothing
  // The close callback must not have run yet, because the reversed effect has only just begun.
  EXPECT_THAT(log, ElementsAre("Opened"));
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Opened", "Close"));
}

TEST_F(GemsPromotionTest, TheTourSelectionSetsItUpThroughItsInterface) {
  std::shared_ptr<main_hub::IGemsPromotionViewController> popup = NewPopup();
  // The interface has only the two-callback form, which passes an empty dismissed callback. It
  // replaces the one NewPopup set, so the dismissal below adds nothing to the log.
  popup->SetupCallbacks(Note("TourClose"), Note("TourOpened"));
  popup->SetupView(50, "Tour");
  host->PresentViewController(popup);
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  popup->Back();
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  host->DismissViewController(popup);
  EXPECT_THAT(log, ElementsAre("TourOpened", "TourClose"));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].parameters.back(), (std::pair<std::string, std::string>("Location", "Tour")));
}

TEST_F(GemsPromotionTest, TheCardsAnimationLeavesThePlainPacksSmall) {
  auto popup = NewPopup();
  popup->SetupView(50, "Shop");
  host->PresentViewController(popup);
  popup->TView()->PlayGemsCardsAnimation(0.1);
  // The run covers the animation's own delay, the cells' enter and a small margin, so the scales
  // are read after they have settled.
  rig.bench.RunSeconds(0.1f + shared::kPopupEnterSeconds + 0.05f);
  std::vector<float> scales;
  for (ShopGemsViewCell* cell : popup->TView()->GetCellList()) {
    scales.push_back(cell->GetGameObject().GetTransform().LocalScale().x);
  }
  // A shortfall of 50 shows g1, p2 and g2, so only the middle cell is promotional and keeps its
  // full size.
  EXPECT_THAT(scales, ElementsAre(ShopGemsViewCell::kSmallCellScale, 1.0f, ShopGemsViewCell::kSmallCellScale));
}

}  // namespace
}  // namespace economy
