// The offer layouts and the shop's popups built through the screen factory
// over the fixture login.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_factory.h"
#include "metagame/models/remote_offer.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/argument_localization.h"
#include "ui/screens/economy/buy_coins_pop_up_view_controller.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/progression/champion_badge_view_templates.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/piggy_bank_rewards_summary_view.h"
#include "ui/screens/shop/piggy_bank_shop_view_controller.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"
#include "ui/screens/shop/shop_coins_info.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {
namespace {

// Each test gets a fresh copy of this fixture, so object counts and registered builders never
// carry over from one test to the next.
class OfferFactoryTest : public ::testing::Test {
 protected:
  // The builders go in before a test can make a factory. The screens asserted below are looked up
  // by builder name, so both the economy and the shop sets have to be in the world by then.
  OfferFactoryTest() {
    economy::RegisterViewBuilders(fixture.Bench().World());
    shop::RegisterViewBuilders(fixture.Bench().World());
  }

  // The loop returns on its first pass, so the store's order decides which offer the tests see. An
  // empty list falls through to the throw, which fails the test with a readable message instead of
  // leaving it without an offer.
  const metagame::RemoteOffer& AnyOffer() {
    for (const metagame::RemoteOffer& offer : fixture.Backend().Caches().ShopCache->RemoteOffers()) return offer;
    throw std::logic_error("The fixture store lists no remote offer");
  }

  // Declared as a member so that it is complete before the constructor body registers builders in
  // its world, and so that it outlives the factories, which are locals of the tests.
  testing_factory::FactoryFixture fixture;
};

// The four layouts have to refuse alike when the factory has no item art: a logic_error that
// starts with the operation's own name, and nothing left behind in the world.
TEST_F(OfferFactoryTest, EveryOfferLayoutNeedsTheItemArtAndNamesItsOperationWithout) {
  const auto factory = fixture.MakeFactory();
  const metagame::RemoteOffer& offer = AnyOffer();
  // Counted before the first call and compared after the last, so an object made by any of the
  // four failing calls shows up as a difference.
  const size_t objects = fixture.Bench().World().ObjectCount();
  // The name is both the failure label and the start of the expected message, so it has to match
  // the method spelled in the lambda beside it. The lambdas capture by reference, which holds
  // because they run inside this test.
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"CreateOfferStoreLayoutViewController", [&] { factory->CreateOfferStoreLayoutViewController(offer); }},
      {"CreateOfferStoreDoubleLayoutLeftViewController",
       [&] { factory->CreateOfferStoreDoubleLayoutLeftViewController(offer); }},
      {"CreateOfferStoreDoubleLayoutRightViewController",
       [&] { factory->CreateOfferStoreDoubleLayoutRightViewController(offer); }},
      {"CreateOfferInfoLayoutViewController", [&] { factory->CreateOfferInfoLayoutViewController(offer); }},
  };
  for (const auto& [name, operation] : operations) {
    // A hand-written try instead of EXPECT_THROW, because the message is checked as well as the
    // type. ADD_FAILURE does not throw or return, so the loop goes on to the remaining operations.
    try {
      operation();
      ADD_FAILURE() << name << " built a layout without item art";
    } catch (const std::logic_error& error) {
      // For the popup layout the full text is "CreateOfferInfoLayoutViewController needs the item
      // art: none given".
      EXPECT_EQ(std::string(error.what()), std::string(name) + " needs the item art: none given");
    }
  }
  // The art has to be checked before a template is copied; a check made after the copy would raise
  // this count.
  EXPECT_EQ(fixture.Bench().World().ObjectCount(), objects);
}

TEST_F(OfferFactoryTest, EachPlacementBuildsItsTemplateWithTheContentsOfItsSize) {
  // The item art over the bench's bundles, with no item records.
  engine::World& world = fixture.Bench().World();
  assets::IAssetBundleLibrary& library = *fixture.Bench().Library();
  // The repository, skins, texts and basic factory are locals declared ahead of the screen
  // factory. Locals are destroyed in reverse order, so they are still there when the factory and
  // its screens go.
  assets::ItemAssetRepository repository(std::make_shared<assets::BuiltinItemAssetsCollection>());
  assets::SkinAssetsCollection skins;
  testing_support::ArgumentLocalization texts;
  assets::BasicItemAssetsFactory basic(world, library, library.BundleItemAssets(), library.BundleStringSharedAssets(),
                                       repository, skins, texts);
  // Starts from the fixture's full set and replaces just the item art, so the art is the one
  // difference from the factory that MakeFactory gives.
  ViewControllerFactoryDependencies dependencies = fixture.Dependencies();
  dependencies.itemAssetsFactory = std::make_shared<assets::ItemAssetsFactory>(
      world, library, basic, repository, *fixture.Backend().Configs().ItemsConfig(), skins);
  // The factory has to be owned by a shared_ptr: it hands weak_from_this() to the screen adapters
  // it makes, and that would be empty for a factory on the stack.
  const auto factory = std::make_shared<ViewControllerFactory>(world, dependencies);
  // A reward without bags: the fallback layouts.
  const metagame::RemoteOffer& offer = AnyOffer();
  // The content names expected below belong to an offer without chests. ASSERT stops here if the
  // fixture's offer changes, instead of letting a row of name mismatches follow.
  ASSERT_FALSE(offer.Reward().HasChests());

  // Two names are checked for each placement: the outer layout, chosen by where the offer is
  // shown, and the contents inside it, chosen by size. The store row and the popup differ in the
  // first and share the big contents.
  const auto row = factory->CreateOfferStoreLayoutViewController(offer);
  EXPECT_EQ(row->TView()->GetGameObject().Name(), shop::kOfferStoreLayoutViewBuilder);
  EXPECT_EQ(row->TView()->Contents()->GetGameObject().Name(), "shop.FallbackBigOfferContents");
  const auto popup = factory->CreateOfferInfoLayoutViewController(offer);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), shop::kOfferInfoLayoutViewBuilder);
  EXPECT_EQ(popup->TView()->Contents()->GetGameObject().Name(), "shop.FallbackBigOfferContents");
  // Both halves are built before the first check, and the braced list needs them to have one type.
  // They share the double layout's template and the small contents, so these names cannot tell
  // left from right.
  for (const auto& half : {factory->CreateOfferStoreDoubleLayoutLeftViewController(offer),
                           factory->CreateOfferStoreDoubleLayoutRightViewController(offer)}) {
    EXPECT_EQ(half->TView()->GetGameObject().Name(), shop::kOfferStoreLayoutDoubleViewBuilder);
    EXPECT_EQ(half->TView()->Contents()->GetGameObject().Name(), "shop.FallbackSmallOfferContents");
  }
  // The anchor is what sets the left half apart: its background starts at x = 0, the left edge.
  // The controller is a temporary, but it lives until the comparison is done, so the view is still
  // there when x is read.
  EXPECT_EQ(
      dynamic_cast<shop::DoubleOfferView*>(factory->CreateOfferStoreDoubleLayoutLeftViewController(offer)->TView())
          ->anchoredBg->AnchorMin()
          .x,
      0.0f);
}

// The shop interface returns base types, so the casts prove which controller was really made. A
// cast yields null both for a null result and for another type, so one check covers both.
TEST_F(OfferFactoryTest, TheShopsPopupsAreTheFactorysOwn) {
  const auto factory = fixture.MakeFactory();
  // A reference into the factory, so the factory has to stay alive for as long as the screens are
  // asked for.
  shop::IShopViewControllerFactory& screens = factory->ShopScreens();
  EXPECT_NE(screens.CreateGenericPopupViewController(), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<economy::BuyCoinsPopUpViewController>(
                screens.CreateBuyCoinsPopupViewController(nullptr)),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<economy::GemsPromotionViewController>(
                screens.CreateGemsPromotionViewController(nullptr)),
            nullptr);
}

TEST_F(OfferFactoryTest, TheShopTabsPopupsAreBuiltOnTheirOwnTemplates) {
  const auto factory = fixture.MakeFactory();
  shop::IShopViewControllerFactory& screens = factory->ShopScreens();
  // Generic because the screens have different controller types. The deduced return type drops any
  // reference, so the name is a value that outlasts the temporary screen it came from.
  const auto nameOf = [](const auto& screen) { return screen->TView()->GetGameObject().Name(); };
  // The deal cards: one controller type, two templates.
  EXPECT_EQ(nameOf(screens.CreateShopBuyCardViewController(nullptr)), "shop.ShopBuyCardsView");
  EXPECT_EQ(nameOf(screens.CreateShopBuyCharacterViewController(nullptr)), "shop.ShopBuyCharacterView");
  EXPECT_EQ(nameOf(screens.CreateShopBuyRookieConsumableLimitedViewController(nullptr)),
            "shop.ShopBuyRookieConsumableLimitedView");
  // This popup and the bags popup are asked of the shop's screens but carry names with the economy
  // prefix.
  EXPECT_EQ(nameOf(screens.CreateConsumableInfoViewController(nullptr, true)), "economy.ShopBuyConsumableView");
  EXPECT_EQ(nameOf(screens.CreateShopBuyBagsPopupController(shared::ShopBagsInfo{}, nullptr)),
            "economy.BagContentView");
}

// The price passes from the plain number in the pack to the label: 12500 has to read "12,500",
// while the title is shown as given.
TEST_F(OfferFactoryTest, ACoinPacksPriceIsWrittenWithGroupedThousands) {
  const auto factory = fixture.MakeFactory();
  shop::ShopCoinsInfo pack;
  pack.cellId = "coins_big";
  pack.cellTitle = "Big pile";
  pack.cellReward = 40000;
  pack.cellPrice = 12500;
  const auto popup = factory->ShopScreens().CreateShopBuyCoinsController(pack, nullptr);
  // ASSERT, because the lines below dereference the popup.
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), "shop.ShopConfirmBuyCurrencyView");
  EXPECT_EQ(popup->TView()->_price.Get()->GetText(), "12,500");
  EXPECT_EQ(popup->TView()->_title.Get()->GetText(), "Big pile");
}

// The shop section needs the item art and the button does not, so the same factory without art has
// to throw for one and build the other.
TEST_F(OfferFactoryTest, ThePiggyBankScreensNeedTheItemArtAndAreBuiltOnTheirTemplates) {
  {
    const auto lacking = fixture.MakeFactory();
    EXPECT_THROW(lacking->CreateBigPiggyBankShopViewController(), std::logic_error);
    EXPECT_NO_THROW(lacking->CreatePiggyBankButtonViewController());
  }
  // Made before the factory so that it is destroyed after it. Apply writes into the dependencies,
  // so it has to run before they are given to the constructor.
  testing::ItemArt art(fixture);
  ViewControllerFactoryDependencies dependencies = fixture.Dependencies();
  art.Apply(dependencies);
  const auto factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), dependencies);
  const auto nameOf = [](const auto& screen) { return screen->TView()->GetGameObject().Name(); };
  EXPECT_EQ(nameOf(factory->CreatePiggyBankButtonViewController()), shop::kPiggyBankButtonViewBuilder);
  // The big and the small section: one controller type on two templates.
  EXPECT_EQ(nameOf(factory->CreateBigPiggyBankShopViewController()), shop::kBigPiggyBankShopViewBuilder);
  EXPECT_EQ(nameOf(factory->CreateSmallPiggyBankShopViewController()), shop::kSmallPiggyBankShopViewBuilder);
  EXPECT_EQ(nameOf(factory->CreatePiggyBankTutorialPopupViewController()), shop::kPiggyBankTutorialPopupViewBuilder);
}

TEST_F(OfferFactoryTest, TheOfferButtonStartsItsOwnArtLoadAndCopiesOfKnownOfferKinds) {
  testing::ItemArt art(fixture);
  ViewControllerFactoryDependencies dependencies = fixture.Dependencies();
  art.Apply(dependencies);
  const auto factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), dependencies);
  const metagame::RemoteOffer& offer = AnyOffer();
  // CopyOffer is static and returns an offer with its own lifetime, which a button can share
  // without depending on the store's list.
  const std::shared_ptr<const metagame::IOffer> copy = ViewControllerFactory::CopyOffer(offer);
  ASSERT_NE(copy, nullptr);
  // The cast brings both sides to the IOffer address, so the comparison asks whether they are
  // different objects; the equal id below shows that the content came along.
  EXPECT_NE(copy.get(), static_cast<const metagame::IOffer*>(&offer));
  EXPECT_EQ(copy->Id(), offer.Id());
  // Two buttons of one offer: two screens, each over the offer.
  const auto first = factory->CreateOfferButtonViewController(copy);
  const auto second = factory->CreateOfferButtonViewController(copy);
  EXPECT_EQ(first->TView()->GetGameObject().Name(), shop::kOfferButtonViewBuilder);
  EXPECT_NE(first->TView(), second->TView());
  // The offer copy is a good one, as the two buttons above show, so this throw can only come from
  // the factory's lack of item art.
  EXPECT_THROW(fixture.MakeFactory()->CreateOfferButtonViewController(copy), std::logic_error);
}

// The offer popup and the piggy-bank popup over a hub of the hub bench.
class OfferPopupFactoryTest : public main_hub::testing::HubBenchTest {
 protected:
  // The base class is complete before this body runs, so its world is ready to take the builders.
  OfferPopupFactoryTest() {
    economy::RegisterViewBuilders(World());
    shop::RegisterViewBuilders(World());
  }
};

TEST_F(OfferPopupFactoryTest, TheOfferPopupIsOverTheHubAndItsBodyIsTheFactorysLayout) {
  // Has to come first: hub is passed to the screens below, and the test needs a real one to tell
  // apart from the null case.
  BuildHub();
  testing::ItemArt art(fx);
  ViewControllerFactoryDependencies dependencies = fx.Dependencies();
  art.Apply(dependencies);
  const auto factory = std::make_shared<ViewControllerFactory>(World(), dependencies);
  const metagame::RemoteOffer& offer = *Caches().ShopCache->RemoteOffers().begin();
  // The art is present here, so the missing hub alone is what makes the call throw.
  EXPECT_THROW(factory->CreateOfferInfoViewController(nullptr, offer), std::logic_error);

  const auto popup = factory->CreateOfferInfoViewController(hub.get(), offer);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), shop::kOfferInfoViewBuilder);
  // The caller owns this adapter. The hub is bound when it is made, which is why the layout call
  // below takes the offer alone.
  const std::unique_ptr<shop::IOfferScreens> offerScreens = factory->OfferScreens(hub.get());
  EXPECT_EQ(offerScreens->CreateOfferInfoLayoutViewController(offer)->TView()->GetGameObject().Name(),
            shop::kOfferInfoLayoutViewBuilder);
  // Unlike the offer popup, which throws without a hub, the skin preview answers null, so a caller
  // has to test the result.
  EXPECT_EQ(factory->OfferScreens(nullptr)->CreateSkinPreviewViewController("skin", true, nullptr), nullptr)
      << "no preview without a hub";

  const auto piggy = factory->CreatePiggyBankPopupViewController(hub->Wallet(), "Shop");
  EXPECT_EQ(piggy->TView()->GetGameObject().Name(), shop::kPiggyBankPopupViewBuilder);
  // The popup and its rewards summary draw with the view bundle's piggy-bank art, without which no reward has a row.
  const std::shared_ptr<const assets::PiggyBankAssets> piggyArt = factory->Loader().LoadPiggyBankAssets();
  ASSERT_NE(piggyArt, nullptr);
  // Compares the pointers, not the contents: the popup has to share the very instance that the
  // loader returns.
  EXPECT_EQ(piggy->TView()->_piggyBankAssets, piggyArt);
  ASSERT_NE(piggy->TView()->RewardsSummary(), nullptr);
  EXPECT_EQ(piggy->TView()->RewardsSummary()->_piggyBankAssets, piggyArt);
  // So do the shop's sections, whose templates hold the miniature and the summary.
  for (const auto& section :
       {factory->CreateBigPiggyBankShopViewController(), factory->CreateSmallPiggyBankShopViewController()}) {
    EXPECT_EQ(section->TView()->_piggyBankAssets, piggyArt);
    EXPECT_NE(shop::WidgetOf<shop::IPiggyBankMiniature>(section->TView()->_piggyBankView), nullptr);
    const auto* summary = shop::WidgetOf<shop::PiggyBankRewardsSummaryView>(section->TView()->_rewardsSummaryView);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->_piggyBankAssets, piggyArt);
  }
}

TEST_F(OfferPopupFactoryTest, TheChampionBadgePopupIsOverTheHubsWalletAndOpensItsInfoPopup) {
  BuildHub();
  // The fixture registers the economy and shop builders alone, so the badge templates have to be
  // added before a badge popup is built.
  progression::RegisterViewBuilders(World());
  {
    const auto lacking = fx.MakeFactory();
    try {
      lacking->CreateChampionBadgePopupViewController(hub.get());
      ADD_FAILURE() << "built without the badge art";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "CreateChampionBadgePopupViewController needs the badge art: none given");
    }
  }
  ViewControllerFactoryDependencies dependencies = fx.Dependencies();
  dependencies.championBadgeAssetsFactory = std::make_shared<assets::ChampionBadgeAssetsFactory>();
  const auto factory = std::make_shared<ViewControllerFactory>(World(), dependencies);
  // With the badge art now in place, the null hub is the one thing left to refuse.
  EXPECT_THROW(factory->CreateChampionBadgePopupViewController(nullptr), std::logic_error);
  const auto popup = factory->CreateChampionBadgePopupViewController(hub.get());
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), progression::kChampionBadgePopupViewBuilder);
  const auto info = factory->CreateChampionBadgeInfoPopupViewController();
  EXPECT_EQ(info->TView()->GetGameObject().Name(), progression::kChampionBadgeInfoPopupViewBuilder);
}

}  // namespace
}  // namespace screens
