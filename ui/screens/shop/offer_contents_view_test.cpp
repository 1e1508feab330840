// The offers' contents layouts on the screen bench: which template a reward
// picks (the fixture catalogue's "coach_1" and "band" are cards,
// "string_gold" and "string_new" strings), that every template of the view
// bundle builds the contents of its family, and how each family fills its
// cells.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/shop/custom_offer_contents_view.h"
#include "ui/screens/shop/fallback_offer_contents_view.h"
#include "ui/screens/shop/offer_contents_view_factory.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using Summary = OfferContentsViewFactory::ContentSummary;

// Makes the protected Create public, so a test can build a layout by template name without finding
// a reward that selects it.
class OpenFactory final : public OfferContentsViewFactory {
 public:
  using OfferContentsViewFactory::Create;
  using OfferContentsViewFactory::OfferContentsViewFactory;
};

class OfferContentsTest : public ::testing::Test {
 protected:
  OfferContentsTest() {
    backend.Login().LoadAll();
    // Create instantiates through the world, so the builders are registered before a test body
    // asks for a template.
    RegisterViewBuilders(bench.World());
  }

  // Summarises a JSON reward against the fixture's items config, so the ids used in a reward
  // decide whether it counts as a card, a string or an unknown item.
  Summary Of(const char* reward) {
    return Summary::Of(metagame::PackReward(core::Json::parse(reward)), *backend.Configs().ItemsConfig());
  }
  // Gives null when the built contents belong to another family than T, which lets a test check
  // the family through the pointer alone.
  template <typename T>
  T* Make(const std::string& name) {
    OfferContentsView* contents = factory.Create(name);
    // One frame passes before the contents are handed back, so tests using Make fill cells that
    // have already started.
    bench.RunFrames(1);
    return dynamic_cast<T*>(contents);
  }
  // A dead reference gives a readable placeholder, so the comparison fails with a message instead
  // of dereferencing null.
  static std::string TextOf(const engine::Weak<ui::Text>& text) { return text ? text->GetText() : "<none>"; }
  static bool Shown(const engine::Weak<engine::GameObject>& object) { return object && object->ActiveSelf(); }

  // Members are built in this order and destroyed in reverse. The item assets and the factory are
  // made from the bench and the backend, so those two have to stay first.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  OpenFactory factory{bench.World(), bench.Views(), *backend.Configs().ItemsConfig()};
};

// Each reward is checked for both sizes, since the two rule sets differ. For example, string_gold
// with coach_1 and band gives one string and c = 2, so the big layout is
// StringTwoItemsBigOfferContents; with no bag, the small one is the fallback.
TEST_F(OfferContentsTest, TheRewardsKindsPickTheFirstMatchingLayout) {
  struct Case {
    const char* reward;
    const char* big;
    const char* small;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {R"({"skins": ["s"], "items": {"coach_1": 1}})", "SkinOneItemBigOfferContents", "FallbackSmallOfferContents"},
      {R"({"skins": ["s"], "items": {"coach_1": 1}, "softCurrency": 5})", "SkinTwoItemsBigOfferContents",
       "FallbackSmallOfferContents"},
      {R"({"skins": ["s"]})", "FallbackBigOfferContents", "FallbackSmallOfferContents"},
      {R"({"skins": ["s"], "chests": {"gold": 1}, "hardCurrency": 5})", "SkinBagItemsBigOfferContents",
       "BagOneItemSmallOfferContents"},
      // Row 3 needs I <= 1: a card and coins fall through to the bag rows, the skin unshown.
      {R"({"skins": ["s"], "chests": {"gold": 1}, "items": {"coach_1": 1}, "softCurrency": 5})",
       "BagTwoItemsBigOfferContents", "BagTwoItemsSmallOfferContents"},
      {R"({"skins": ["s"], "chests": {"gold": 1, "rare": 2}})", "SkinTwoBagsBigOfferContents",
       "BagsSmallOfferContents"},
      {R"({"items": {"string_gold": 2, "coach_1": 1, "band": 1}})", "StringTwoItemsBigOfferContents",
       "FallbackSmallOfferContents"},
      {R"({"items": {"string_gold": 2}, "hardCurrency": 5})", "StringOneItemBigOfferContents",
       "FallbackSmallOfferContents"},
      {R"({"items": {"string_gold": 2}, "chests": {"gold": 1}})", "StringBagItemsBigOfferContents",
       "BagOneItemSmallOfferContents"},
      {R"({"items": {"string_gold": 2}, "chests": {"gold": 1, "rare": 1}})", "StringTwoBagsBigOfferContents",
       "BagsOneItemSmallOfferContents"},
      {R"({"items": {"string_gold": 2}, "chests": {"gold": 1, "rare": 1}, "softCurrency": 1})",
       "FallbackBigOfferContents", "FallbackSmallOfferContents"},
      // Two strings are two items, no string layout.
      {R"({"items": {"string_gold": 2, "string_new": 1}, "chests": {"gold": 1}})", "BagTwoItemsBigOfferContents",
       "BagTwoItemsSmallOfferContents"},
      {R"({"chests": {"gold": 1}})", "BagBigOfferContents", "BagSmallOfferContents"},
      {R"({"chests": {"gold": 1}, "softCurrency": 1, "hardCurrency": 1})", "BagTwoItemsBigOfferContents",
       "BagTwoItemsSmallOfferContents"},
      {R"({"chests": {"gold": 1, "rare": 3}})", "BagsBigOfferContents", "BagsSmallOfferContents"},
      {R"({"chests": {"gold": 1, "rare": 3, "epic": 1}})", "FallbackBigOfferContents", "FallbackSmallOfferContents"},
      // Entries with a count of 0, and items the catalogue lacks, are not counted.
      {R"({"chests": {"gold": 1, "rare": 0}, "items": {"band": 0, "no_such_item": 2}})", "BagBigOfferContents",
       "BagSmallOfferContents"},
      {R"({"softCurrency": 10})", "FallbackBigOfferContents", "FallbackSmallOfferContents"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The reward is streamed into the message so that a failure tells which row of the table
    // broke.
    EXPECT_EQ(OfferContentsViewFactory::BigTemplateFor(Of(c.reward)), c.big) << c.reward;
    EXPECT_EQ(OfferContentsViewFactory::SmallTemplateFor(Of(c.reward)), c.small) << c.reward;
  }
  // Checks the counts themselves: two skin ids; one bag type, as gold's quantity of 2 is not added
  // up and rare has 0; one string and one card, as band has 0. Items is therefore 1 + 1 = 2, and
  // coins alone make one currency.
  EXPECT_EQ(Of(R"({"skins": ["a", "b"], "chests": {"gold": 2, "rare": 0}, "softCurrency": 3,
                   "items": {"string_gold": 1, "coach_1": 2, "band": 0}})"),
            (Summary{.Skins = 2, .Bags = 1, .Items = 2, .Cards = 1, .Strings = 1, .Currencies = 1}));
}

// The lists cover the twenty names that the factory's operations build: four with skins, four with
// strings, ten with bags and two fallbacks. A template whose contents had the wrong class would
// come back from Make as null.
TEST_F(OfferContentsTest, EveryTemplateOfTheViewBundleBuildsTheContentsOfItsFamily) {
  for (const char* name : {"SkinTwoBagsBigOfferContents", "SkinBagItemsBigOfferContents", "SkinOneItemBigOfferContents",
                           "SkinTwoItemsBigOfferContents"}) {
    EXPECT_NE(Make<SkinOfferContentsView>(name), nullptr) << name;
  }
  for (const char* name : {"StringTwoBagsBigOfferContents", "StringBagItemsBigOfferContents",
                           "StringOneItemBigOfferContents", "StringTwoItemsBigOfferContents"}) {
    EXPECT_NE(Make<StringOfferContentsView>(name), nullptr) << name;
  }
  for (const char* name :
       {"BagsOneItemBigOfferContents", "BagsBigOfferContents", "BagBigOfferContents", "BagTwoItemsBigOfferContents",
        "BagOneItemBigOfferContents", "BagsOneItemSmallOfferContents", "BagsSmallOfferContents",
        "BagSmallOfferContents", "BagTwoItemsSmallOfferContents", "BagOneItemSmallOfferContents"}) {
    EXPECT_NE(Make<BagOfferContentsView>(name), nullptr) << name;
  }
  for (const char* name : {"FallbackBigOfferContents", "FallbackSmallOfferContents"}) {
    EXPECT_NE(Make<FallbackOfferContentsView>(name), nullptr) << name;
  }
  // A name the bundle lacks has to throw, so callers do not have to handle a null layout.
  EXPECT_THROW(factory.Create("NoSuchView"), std::logic_error);
}

// Uses a layout with two prize cells and one bag cell, and adds one prize more than fits, to show
// both the order of filling and what happens when the cells run out.
TEST_F(OfferContentsTest, AFixedLayoutHandsOutItsCellsInOrderAndForwardsTheirPresses) {
  auto* contents = Make<BagOfferContentsView>("BagTwoItemsBigOfferContents");
  ASSERT_NE(contents, nullptr);
  // Cells start hidden, so a prize that was not added leaves no empty cell on the screen.
  for (OfferCellView* cell : contents->_prizeViews) EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
  EXPECT_FALSE(contents->_bagPrizeViews[0]->GetGameObject().ActiveSelf());
  int clicks = 0;
  std::vector<std::string> infos;
  // The handlers write to the two locals above, which are declared first and so outlive the
  // subscriptions.
  core::Subscription clicked = contents->Clicked.Subscribe([&] { ++clicks; });
  core::Subscription info = contents->InfoClicked.Subscribe([&](const std::string& id) { infos.push_back(id); });

  // The bag comes between the coins and the card on purpose: it takes a cell from its own list, so
  // the card still gets prize cell 1, not 2.
  contents->AddSoftReward(engine::Sprite::Named("coins"), 1500);
  contents->AddBagReward("gold bag", engine::Sprite::Named("bag"), "tour 2", 2, true);
  contents->AddCardReward("band", "Band", items.GetItemSprite("band"), engine::Gradient(), 3);
  // No cell is left for a third prize: nothing shows it.
  contents->AddHardReward(engine::Sprite::Named("gems"), 10);

  OfferCellView& coins = *contents->_prizeViews[0];
  EXPECT_TRUE(Shown(coins._softView));
  EXPECT_FALSE(Shown(coins._hardView));
  // A coin amount is grouped by thousands and has no "x", unlike the item amount checked below.
  EXPECT_EQ(TextOf(coins._softAmount), "1,500");
  OfferCellView& card = *contents->_prizeViews[1];
  EXPECT_TRUE(Shown(card._itemView));
  EXPECT_EQ(TextOf(card._itemAmount), "x3");
  EXPECT_EQ(TextOf(card._itemName), "Band");
  EXPECT_FALSE(Shown(card._itemInfoButton));
  // Among bags a card's picture uses the pivot (0.5, 0.25); the string layout's test expects the
  // centred one for the same kind of card.
  EXPECT_EQ(ui::RectTransform::Of(card._itemImage->GetGameObject())->Pivot(), kBagCardPivot);
  OfferCellBagView& bag = *contents->_bagPrizeViews[0];
  EXPECT_TRUE(bag.GetGameObject().ActiveSelf());
  // A bag cell writes the "x" after the number, while the item card above writes it before: "2x"
  // against "x3".
  EXPECT_EQ(TextOf(bag._amountDescription), "2x");
  EXPECT_TRUE(Shown(bag._amount));

  // Calls the handlers that the template's buttons are bound to. The two presses travel
  // separately: the info press adds the item id to infos but leaves clicks at 1.
  card.OnClick();
  card.OnConsumableInfoClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(infos, std::vector<std::string>({"band"}));
}

TEST_F(OfferContentsTest, AStringLayoutShowsTheStandByRacketThenTheDownloadedOne) {
  auto* contents = Make<StringOfferContentsView>("StringTwoItemsBigOfferContents");
  ASSERT_NE(contents, nullptr);
  EXPECT_TRUE(contents->IsTitleLateral());
  // The racket is passed as a function that yields a promise, and its stand-by is on show as soon
  // as this call returns, with no frame run in between.
  contents->AddConsumableReward([this] { return items.GetDefaultRacketMeshWithString("string_gold"); }, "string_gold",
                                "Gold", items.GetItemSprite("string_gold"), 3);
  contents->AddCardReward("band", "Band", items.GetItemSprite("band"), engine::Gradient(), 1);

  engine::GameObject* alternate = contents->_stringView->_consumable3DImage->racketContainer2.Get();
  ASSERT_EQ(alternate->ChildCount(), 1);
  engine::GameObject* standBy = &alternate->GetChild(0);
  EXPECT_EQ(standBy->Name(), "Racket_string_gold");
  EXPECT_EQ(TextOf(contents->_stringView->_amount), "3x");
  // The card took the first prize cell, centred.
  EXPECT_TRUE(Shown(contents->_prizeViews[0]->_itemView));
  EXPECT_EQ(ui::RectTransform::Of(contents->_prizeViews[0]->_itemImage->GetGameObject())->Pivot(),
            kCentredPicturePivot);

  // Taken before the download completes, so that the check at the end can tell a destroyed racket
  // from one merely detached.
  const engine::Weak<engine::GameObject> oldRacket(standBy);
  // Completing the promise by hand stands for the end of the download, which keeps the moment of
  // the swap under the test's control.
  items.rackets["string_gold"]->Complete(assets::GameObjectAsset(bench.World().CreateGameObject("Downloaded")));
  bench.RunFrames(1);
  // The count is still one because the downloaded racket replaces the stand-by instead of joining
  // it.
  ASSERT_EQ(alternate->ChildCount(), 1);
  EXPECT_EQ(alternate->GetChild(0).Name(), "Downloaded");
  EXPECT_FALSE(oldRacket);
}

// The cell asks for its character once it has both started and been set up, so the test covers
// both orders: setup before the first frame, then setup after it.
TEST_F(OfferContentsTest, AnOutfitLayoutStagesTheOutfitsCharacterOnceStartedAndSetUp) {
  // The outfit's model name has to match the template registered on the next line, since the
  // character is built from that template.
  items.models["char_b"] = "testing.OfferCharacter";
  bench.World().RegisterTemplate("testing.OfferCharacter", &testing_screens::FakeItemAssetsFactory::BuildCharacter);
  // Set up before its first frame, as an offer layout fills it.
  auto* early = dynamic_cast<SkinOfferContentsView*>(factory.Create("SkinOneItemBigOfferContents"));
  ASSERT_NE(early, nullptr);
  early->AddSkinReward("char_b", "skin_blue", "Blue", items);
  // Setup alone requests nothing; the request follows in the frame below, when the cell starts.
  EXPECT_TRUE(items.offerCharacters.empty());
  bench.RunFrames(1);
  EXPECT_EQ(items.offerCharacters, std::vector<std::string>({"char_b/skin_blue"}));
  EXPECT_NE(early->_skinView->_characterBuilder->Character(), nullptr);

  // Set up after it started.
  auto* late = Make<SkinOfferContentsView>("SkinTwoItemsBigOfferContents");
  late->AddSkinReward("char_b", "skin_gold", "Gold", items);
  // No frame runs between the setup and this check, so a started cell must ask at once. The last
  // entry is read because the early layout's request is already in the list.
  EXPECT_EQ(items.offerCharacters.back(), "char_b/skin_gold");
  EXPECT_NE(late->_skinView->_characterBuilder->Character(), nullptr);
}

// Fallback cells are made one per prize as prizes are added, so new art reaches only the cells
// made after it. Changing the art between two adds shows this.
TEST_F(OfferContentsTest, FallbackCellsKeepTheArtCurrentWhenEachWasMade) {
  auto* contents = Make<FallbackOfferContentsView>("FallbackBigOfferContents");
  ASSERT_NE(contents, nullptr);
  // Each call makes a separate art set in which only the info image is filled in; that image is
  // what tells later which art a cell received.
  const auto art = [](const char* info) {
    auto assets = std::make_shared<assets::OfferAssets>();
    assets->layoutCustomization.infoImage = engine::Sprite::Named(info);
    return std::shared_ptr<const assets::OfferAssets>(assets);
  };
  contents->SetCustomization(art("default_info"));
  contents->AddHardReward(engine::Sprite::Named("gems"), 5);
  contents->SetCustomization(art("downloaded_info"));
  contents->AddBagReward("bag", engine::Sprite::Named("bag"), "tour", 1, false);

  engine::GameObject* holder = contents->_cellHolder.Get();
  // One child for each add, in the order of the adds, so child 0 is the gems cell and child 1 the
  // bag cell.
  ASSERT_EQ(holder->ChildCount(), 2);
  auto* first = holder->GetChild(0).GetComponent<OfferCellView>();
  auto* second = holder->GetChild(1).GetComponent<OfferCellView>();
  // The gems cell keeps its first image even though the second art was set while it was already on
  // show.
  EXPECT_EQ(first->_itemInfoImage->GetSprite(), engine::Sprite::Named("default_info"));
  EXPECT_EQ(second->_itemInfoImage->GetSprite(), engine::Sprite::Named("downloaded_info"));
  EXPECT_TRUE(Shown(first->_hardView));
  EXPECT_TRUE(Shown(second->_bagView));
  // The bag was added with showAmount false, so its view is shown while the amount's frame stays
  // hidden.
  EXPECT_FALSE(Shown(second->_bagAmountFrame));
}

}  // namespace
}  // namespace shop
