// The daily deals section over the fixture login (tours 1 and 2 reached)
// with its own deals: the records and their order, the gift kinds, the
// locked and sold-out looks, taps reaching the shop tab's handlers, and
// refreshes in place versus rebuilds.

#include "ui/screens/shop/shop_item_cards_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;

// Drives the daily deals section through the login's caches: deals are written as store JSON,
// pushed into the shop cache, turned into cells by the section and checked on the cells' widgets
// and records. The cache must hold its deals before a section is made, because NewSection builds
// the cells at once. Tests pick a cell by pack id, so ids stay unique within one store. Taps of
// both handlers land in one list, as a kind word and the pack id, which shows who was told and in
// what order.
core::Json Deal(const std::string& packId, int32_t cost, core::Json reward, int32_t count = 0,
                const std::string& minTour = "", int32_t limit = 5) {
  // One cost serves as both the current and the initial price. The multiplier of 3 counts only
  // while the item is not owned: card_band at 30 shows 90, while card_coach1, whose item is owned,
  // stays at 20.
  core::Json info = {{"packId", packId},
                     {"buyInfo", {{"hardCurrency", cost}}},
                     {"initialPurchasePrice", cost},
                     {"purchaseCountLimit", limit},
                     {"lockedMultiplier", 3},
                     {"reward", std::move(reward)}};
  // The key is left out, not written empty, so open deals carry no tour at all.
  if (!minTour.empty()) info["minTour"] = minTour;
  // The player's count lies beside the pack, the limit inside it. A deal is sold out when they
  // meet: 5 of 5 for card_coach1, 1 of 1 for gift_money.
  return {{"packInfo", info}, {"purchaseCount", count}};
}

// The reward maps the item id to a number of copies, which for a card gift also decides between
// the single and the multiple art.
core::Json Items(const std::string& id, int32_t n) { return {{"items", {{id, n}}}}; }

// The fixture owns everything a section refers to, and the handlers capture it. Each test keeps
// its section in a local variable, so the section goes before the caches and assets it reads.
class DealsSectionTest : public ::testing::Test {
 protected:
  DealsSectionTest() {
    UErrorCode status = U_ZERO_ERROR;
    // Currency amounts are grouped by the default locale, so it is pinned: 1250 has to read
    // "1,250" on any machine.
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    login.LoadAll();
    // The single list has just a common entry and the multiple list just a rare one, so a card
    // gift finds its art only if the rarity of its item fits its count.
    rarity.singleCard.push_back(Rarity(gameplay_data::ItemRarity::COMMON, "common_card"));
    rarity.multipleCards.push_back(Rarity(gameplay_data::ItemRarity::RARE, "rare_cards"));
    auto silver = std::make_shared<assets::BagAssets>();
    silver->bagSprite = engine::Sprite::Named("silver_art");
    silver->nameKey = "silver_name";
    // Has to equal the chest key in gift_bag's reward, which is how the gift finds this bag's name
    // and art.
    silver->bagType = "silver_bag";
    bags.bagAssets.push_back(silver);
    // Open and locked deals, cards and gifts are mixed, and Tour4 stands before Tour3, so a
    // correct display order cannot be this order passed through. coach_2 is in two deals on
    // purpose of the lookup test, the locked one first. Gifts have a limit of 1, so a count of 1
    // means claimed.
    Store({
        Deal("card_band", 30, Items("band", 1)),
        Deal("locked_t4", 50, Items("coach_2", 1), 0, "Tour4"),
        Deal("card_coach2", 40, Items("coach_2", 1), 2),
        Deal("gift_bag", 0, {{"chests", {{"silver_bag", 1}}}, {"chestsTourId", "Tour2"}}, 0, "", 1),
        Deal("locked_t3", 50, Items("char_b", 1), 0, "Tour3"),
        Deal("card_coach1", 20, Items("coach_1", 1), 5),
        Deal("gift_money", 0, {{"hardCurrency", 10}, {"softCurrency", 1250}}, 1, "", 1),
        Deal("card_unknown", 20, Items("nope", 1)),
        Deal("gift_card", 0, Items("coach_1", 1), 0, "", 1),
        Deal("gift_cards", 0, Items("char_b", 3), 0, "", 1),
        Deal("gift_string", 0, Items("string_gold", 2), 0, "", 1),
    });
  }
  // The fixture's inventory with a change to its items, notifying the observers.
  void Inventory(const std::function<void(core::Json&)>& change) {
    // Starts from the fixture's inventory on each call, so changes do not add up: a second call
    // undoes what the first one did.
    core::Json inventory = testing_support::FixtureFile("player")["inventory"];
    change(inventory["items"]);
    login.Caches().InventoryCache->UpdateCache(inventory);
  }
  // Title key and sprite both derive from the name, so a test can tell from either which entry was
  // used.
  static assets::CardRarityAssetPtr Rarity(gameplay_data::ItemRarity rarity, const std::string& name) {
    return std::make_shared<assets::CardRarityAsset>(
        assets::CardRarityAsset{rarity, name + "_key", engine::Sprite::Named(name)});
  }
  // Replaces the packs and keeps the rest of the fixture's store. The section observes the
  // inventory, not the shop cache, so a test has to call ResetCells to see the new deals.
  void Store(std::vector<core::Json> deals) {
    core::Json store = testing_support::FixtureFile("store");
    store["itemPacks"] = std::move(deals);
    login.Caches().ShopCache->UpdateCache(store);
  }
  std::shared_ptr<ShopItemCardsViewController> NewSection() {
    auto section = std::make_shared<ShopItemCardsViewController>(
        rig.bench.World(), rig.bench.Builder(kShopCardsViewTemplate),
        ShopItemCardsDependencies{rarity, bags, art, attributes, *login.Configs().ItemsConfig(),
                                  *login.Configs().ToursConfig(), *login.Caches().InventoryCache,
                                  *login.Caches().ShopCache, *login.Caches().PlayerCache, argumentTexts});
    section->View()->AddAsSubview(host->View());
    section->SetItemCardsCallback([this](const ShopCardsInfo& info, ShopDealCardsViewCell* cell) {
      taps.push_back("item " + info.packId);
      tappedCells.push_back(cell);
    });
    section->SetGiftCardsCallback([this](const ShopCardsInfo& info, ShopDealCardsViewCell* cell) {
      taps.push_back("gift " + info.packId);
      tappedCells.push_back(cell);
    });
    // Builds the cells without Present, so the inventory is not observed yet; a test that needs
    // that presents the section itself.
    section->SetupCells();
    return section;
  }
  // Comparing ids instead of pointers makes a wrong order readable in the failure text.
  static std::vector<std::string> Packs(const std::vector<ShopDealCardsViewCell*>& cells) {
    std::vector<std::string> out;
    for (ShopDealCardsViewCell* cell : cells) out.push_back(cell->CellInfo().packId);
    return out;
  }
  // The pack has to be on show: a miss is recorded as a failure and gives null, and the test runs
  // on.
  static ShopDealCardsViewCell* Cell(ShopItemCardsViewController& section, const std::string& packId) {
    for (ShopDealCardsViewCell* cell : section.TView()->GetCellList()) {
      if (cell->CellInfo().packId == packId) return cell;
    }
    ADD_FAILURE() << "no cell " << packId;
    return nullptr;
  }
  // Reaches the widgets of one kind of cell. The cell must really be a T, since the expectation
  // records a mismatch without ending the test.
  template <typename T>
  static T& As(ShopDealCardsViewCell* cell) {
    T* typed = dynamic_cast<T*>(cell);
    EXPECT_NE(typed, nullptr);
    return *typed;
  }

  // Members are built in this order and the later ones lean on the earlier: the art needs the
  // rig's world, the attributes need the login's item configuration and the texts, the host needs
  // the rig. Keep the order when adding one.
  assets::testing::LogCapture log;
  testing::ShopRig rig;
  testing_support::FixtureLogin login;
  assets::CardRarityAssetsCollection rarity;
  assets::BagAssetsFactory bags;
  testing_screens::FakeItemAssetsFactory art{rig.bench.World()};
  assets::testing::FakeLocalization texts;
  // Gives back the key with its arguments in brackets, as in "tour_label(2)", so a test sees which
  // values reached the text and not just which key.
  testing_support::ArgumentLocalization argumentTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*login.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  std::vector<std::string> taps;
  // Bare pointers, good for comparing only until a rebuild replaces the cells.
  std::vector<ShopDealCardsViewCell*> tappedCells;
};

// Being sold out does not move a deal: card_coach1 at 5 of 5 and the claimed gift_money keep their
// sorted places.
TEST_F(DealsSectionTest, OpenDealsComeFirstGiftsLeadAndCardsGoByRarityThenItemId) {
  auto section = NewSection();
  // Open gifts in cache order; open cards common then rare, by item id (the
  // unknown item's empty id first) whatever their prices; then locked deals
  // by tour. The cache puts deals of equal price step in its own order.
  EXPECT_THAT(Packs(section->TView()->GetCellList()),
              ElementsAre("gift_bag", "gift_money", "gift_card", "gift_cards", "gift_string", "card_unknown",
                          "card_band", "card_coach1", "card_coach2", "locked_t3", "locked_t4"));
  for (ShopDealCardsViewCell* cell : section->TView()->GetCellList()) {
    EXPECT_EQ(cell->GetGameObject().Parent(), section->TView()->_gridLayout.Get());
    // The record's kind and the cell's class are chosen separately, one from the deal and one by
    // the template, so they are checked against each other.
    EXPECT_EQ(cell->IsFreeGift(), dynamic_cast<ShopGiftCardsViewCell*>(cell) != nullptr);
  }
}

TEST_F(DealsSectionTest, CardRecordsPriceOwnedAndLockedItemsAndTheUnknownOneIsLoggedOnEveryBuild) {
  auto section = NewSection();
  // The lookup ignores locks and display order: coach_2 answers with locked_t4, the last cell on
  // screen, not with the open card_coach2. The other records are therefore fetched through their
  // cells.
  const ShopCardsInfo coach2 = section->GetCellInfo("coach_2");
  EXPECT_EQ(coach2.packId, "locked_t4") << "the first card deal of the item in cache order";
  const ShopCardsInfo band = Cell(*section, "card_band")->CellInfo();
  EXPECT_EQ(band.price, 90) << "not owned: the initial price times the locked multiplier";
  EXPECT_FALSE(band.owned);
  EXPECT_EQ(band.title, "name_band");
  // The limit less what was bought: 5 - 0 here, and 5 - 5 = 0 for card_coach1 below.
  EXPECT_EQ(band.cardsAvailableToPurchase, 5);
  const ShopCardsInfo owned = Cell(*section, "card_coach1")->CellInfo();
  EXPECT_TRUE(owned.owned);
  EXPECT_EQ(owned.price, 20);
  EXPECT_EQ(owned.copiesOwned, 5);
  EXPECT_TRUE(owned.purchaseLimitReached);
  EXPECT_EQ(owned.cardsAvailableToPurchase, 0);

  const ShopCardsInfo unknown = Cell(*section, "card_unknown")->CellInfo();
  EXPECT_EQ(unknown.title, "UNKNOWN");
  EXPECT_EQ(unknown.price, -1);
  EXPECT_EQ(unknown.copiesForUpgrade, 1);
  EXPECT_FALSE(unknown.itemId);
  auto notFound = [&] {
    int lines = 0;
    // Matches the template, not the finished text, so the line counts whichever id was missing;
    // the comparison adds 0 or 1.
    for (const core::LogEvent& event : log.Events()) lines += event.message_template == "Item id not found: {itemId}";
    return lines;
  };
  EXPECT_EQ(notFound(), 1);
  // Eleven deals meet eleven cells, so this refresh is in place. The records are still made anew,
  // which logs the missing item a second time.
  section->ResetCells();
  EXPECT_EQ(notFound(), 2);
  EXPECT_EQ(section->GetCellInfo("nowhere").packId, "") << "no deal: an empty record";
}

// Hidden parts are checked along with the shown ones, because a gift cell can be set up again in
// place for another sort of gift and must then drop the parts of the former one.
TEST_F(DealsSectionTest, GiftsShowTheLastKindTheirRewardHolds) {
  auto section = NewSection();
  auto& bag = As<ShopGiftCardsViewCell>(Cell(*section, "gift_bag"));
  EXPECT_EQ(bag._giftTextTitle->GetText(), "shop_arena_bag_title(silver_name)");
  // The 2 comes from the reward's "Tour2", not from the player's own tour.
  EXPECT_EQ(bag._giftDescription->GetText(), "tour_label(2)");
  EXPECT_TRUE(economy::IsVisible(bag._giftDescription));
  EXPECT_EQ(bag._giftSprite->GetSprite(), engine::Sprite::Named("silver_art"));
  EXPECT_EQ(bag.CellInfo().chestType, "silver_bag");
  EXPECT_TRUE(economy::IsVisible(bag._nonItemBackground));
  EXPECT_FALSE(economy::IsVisible(bag._giftQuantity));

  auto& money = As<ShopGiftCardsViewCell>(Cell(*section, "gift_money"));
  EXPECT_EQ(money.CellInfo().coins, 1250);
  EXPECT_EQ(money.CellInfo().gems, 0) << "coins win over gems";
  EXPECT_EQ(money._giftCurrencyTitle->GetText(), "1,250");
  EXPECT_FALSE(economy::IsVisible(money._giftSprite));
  EXPECT_FALSE(economy::IsVisible(money._giftTextTitle));
  EXPECT_TRUE(economy::IsVisible(money._softCurrencyIcon));
  EXPECT_FALSE(economy::IsVisible(money._hardCurrencyIcon));

  struct Case {
    std::string pack, title, art, quantity;
  };
  // One coach_1 takes the common entry of the single list and three char_b the rare entry of the
  // multiple list. string_gold is no card, so its two copies show the item's own name and art.
  for (const Case& c : {Case{"gift_card", "common_card_key", "common_card", "1x"},
                        Case{"gift_cards", "rare_cards_key", "rare_cards", "3x"},
                        Case{"gift_string", "name_string_gold", "string_gold_card", "2x"}}) {
    auto& gift = As<ShopGiftCardsViewCell>(Cell(*section, c.pack));
    EXPECT_EQ(gift._giftTextTitle->GetText(), c.title) << c.pack;
    EXPECT_EQ(gift._giftSprite->GetSprite(), engine::Sprite::Named(c.art)) << c.pack;
    EXPECT_EQ(gift._giftQuantity->GetText(), c.quantity) << c.pack;
    EXPECT_TRUE(economy::IsVisible(gift._giftQuantity)) << c.pack;
    EXPECT_TRUE(economy::IsVisible(gift._itemBackground)) << c.pack;
    EXPECT_TRUE(gift.CellInfo().owned);
    EXPECT_EQ(gift.CellInfo().price, 0);
  }
}

TEST_F(DealsSectionTest, LockedSoldOutAndDisabledCellsAnswerTapsAsTheyShould) {
  auto section = NewSection();
  auto& locked = As<ShopItemCardsViewCell>(Cell(*section, "locked_t3"));
  // Tour 3 is just one above the highest tour reached, the closest a deal can be and still be
  // locked.
  EXPECT_TRUE(locked.IsLocked());
  EXPECT_EQ(locked._minTourLabel->GetText(), "matchlog_tour_label(3)");
  EXPECT_TRUE(economy::IsVisible(locked._lockedCard));
  EXPECT_FALSE(economy::IsVisible(locked._itemCardView));
  EXPECT_FALSE(As<ShopItemCardsViewCell>(Cell(*section, "card_band")).IsLocked());
  auto& band = As<ShopItemCardsViewCell>(Cell(*section, "card_band"));
  EXPECT_EQ(band._textPrice->GetText(), "90");

  locked.Clicked();  // the shop tab refuses it, but it is told
  band.Clicked();
  Cell(*section, "card_coach1")->Clicked();  // sold out: dropped
  auto* claimed = Cell(*section, "gift_money");
  EXPECT_TRUE(economy::IsVisible(claimed->_disabledButton));
  EXPECT_FALSE(economy::IsVisible(As<ShopGiftCardsViewCell>(claimed)._giftTag));
  claimed->Clicked();  // a claimed gift keeps reporting
  EXPECT_THAT(taps, ElementsAre("item locked_t3", "item card_band", "gift gift_money"));
  EXPECT_EQ(tappedCells.back(), claimed);

  section->SetupDisabled(true);
  EXPECT_FALSE(band._cellButton->Interactable());
  EXPECT_TRUE(band._loadingOverlay->IsActive());
  // Press goes through the button, unlike the direct Clicked calls above, so here the disabled
  // button has to hold the tap back and the count stays at 3.
  band._cellButton->Press();
  EXPECT_EQ(taps.size(), 3u);
  // Enabling restores the same cell with its handler; no rebuild is involved, so the reference to
  // the band cell is still good.
  section->SetupDisabled(false);
  band._cellButton->Press();
  EXPECT_EQ(taps.back(), "item card_band");
}

TEST_F(DealsSectionTest, ARefreshOfTheSameCountReusesTheCellsAndAChangeOfKindOrCountRebuilds) {
  auto section = NewSection();
  const std::vector<ShopDealCardsViewCell*> before = section->TView()->GetCellList();
  // Equal pointers alone would not show objects made and left over on the side, so the world's
  // object count is compared too.
  const size_t objects = rig.bench.World().ObjectCount();
  // The band bought once more and now owned: same deals, new price.
  Inventory([](core::Json& items) {
    // Owning the band removes the multiplier of 3, so its price falls from 90 to 30.
    items["band"] = {{"id", "band"}, {"quantity", 1}, {"level", 0}, {"equipped", false}, {"new", false}};
  });
  // Nothing was observing when the inventory changed, so the new price shows that Present
  // refreshes by itself.
  section->Present();
  EXPECT_EQ(section->TView()->GetCellList(), before);
  EXPECT_EQ(rig.bench.World().ObjectCount(), objects);
  EXPECT_EQ(As<ShopItemCardsViewCell>(Cell(*section, "card_band"))._textPrice->GetText(), "30");

  // A position that turns from a gift into a card cell is rebuilt, not kept.
  Store({Deal("card_band", 30, Items("band", 1)), Deal("card_coach1", 20, Items("coach_1", 1))});
  section->ResetCells();
  EXPECT_THAT(Packs(section->TView()->GetCellList()), ElementsAre("card_band", "card_coach1"));
  // Still two deals for two cells, so the count alone would allow a refresh in place. The first
  // position going from card to gift is what forces the rebuild.
  Store({Deal("gift_card", 0, Items("coach_1", 1)), Deal("card_coach1", 20, Items("coach_1", 1))});
  section->ResetCells();
  ASSERT_THAT(Packs(section->TView()->GetCellList()), ElementsAre("gift_card", "card_coach1"));
  EXPECT_NE(dynamic_cast<ShopGiftCardsViewCell*>(section->TView()->GetCellList()[0]), nullptr);
  Cell(*section, "gift_card")->Clicked();
  EXPECT_EQ(taps.back(), "gift gift_card");

  section->Dismiss();
  // The store is emptied before the inventory changes: a refresh still set off by the inventory
  // would leave no cells, so finding two proves that the observer is gone.
  Store({});
  Inventory([](core::Json& items) { items.erase("char_b"); });
  EXPECT_EQ(section->TView()->GetCellList().size(), 2u) << "no refresh once dismissed";
  section->ResetCells();
  EXPECT_TRUE(section->TView()->GetCellList().empty());
  // The completion travels with the cells' own transitions, so with an empty section a caller
  // cannot wait for it.
  bool completed = false;
  section->TransitionEnter(0.0, [&] { completed = true; });
  EXPECT_FALSE(completed) << "no cell carries the completion";
}

}  // namespace
}  // namespace shop
