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
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {
namespace {

class OfferFactoryTest : public ::testing::Test {
 protected:
  OfferFactoryTest() {
    economy::RegisterViewBuilders(fixture.Bench().World());
    shop::RegisterViewBuilders(fixture.Bench().World());
  }

  const metagame::RemoteOffer& AnyOffer() {
    for (const metagame::RemoteOffer& offer : fixture.Backend().Caches().ShopCache->RemoteOffers()) return offer;
    throw std::logic_error("The fixture store lists no remote offer");
  }

  testing_factory::FactoryFixture fixture;
};

TEST_F(OfferFactoryTest, EveryOfferLayoutNeedsTheItemArtAndNamesItsOperationWithout) {
  const auto factory = fixture.MakeFactory();
  const metagame::RemoteOffer& offer = AnyOffer();
  const size_t objects = fixture.Bench().World().ObjectCount();
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"CreateOfferStoreLayoutViewController", [&] { factory->CreateOfferStoreLayoutViewController(offer); }},
      {"CreateOfferStoreDoubleLayoutLeftViewController",
       [&] { factory->CreateOfferStoreDoubleLayoutLeftViewController(offer); }},
      {"CreateOfferStoreDoubleLayoutRightViewController",
       [&] { factory->CreateOfferStoreDoubleLayoutRightViewController(offer); }},
      {"CreateOfferInfoLayoutViewController", [&] { factory->CreateOfferInfoLayoutViewController(offer); }},
  };
  for (const auto& [name, operation] : operations) {
    try {
      operation();
      ADD_FAILURE() << name << " built a layout without item art";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()), std::string(name) + " needs the item art: none given");
    }
  }
  EXPECT_EQ(fixture.Bench().World().ObjectCount(), objects);
}

TEST_F(OfferFactoryTest, EachPlacementBuildsItsTemplateWithTheContentsOfItsSize) {
  // The item art over the bench's bundles, with no item records.
  engine::World& world = fixture.Bench().World();
  assets::IAssetBundleLibrary& library = *fixture.Bench().Library();
  assets::ItemAssetRepository repository(std::make_shared<assets::BuiltinItemAssetsCollection>());
  assets::SkinAssetsCollection skins;
  testing_support::ArgumentLocalization texts;
  assets::BasicItemAssetsFactory basic(world, library, library.BundleItemAssets(), library.BundleStringSharedAssets(),
                                       repository, skins, texts);
  ViewControllerFactoryDependencies dependencies = fixture.Dependencies();
  dependencies.itemAssetsFactory = std::make_shared<assets::ItemAssetsFactory>(
      world, library, basic, repository, *fixture.Backend().Configs().ItemsConfig(), skins);
  const auto factory = std::make_shared<ViewControllerFactory>(world, dependencies);
  // A reward without bags: the fallback layouts.
  const metagame::RemoteOffer& offer = AnyOffer();
  ASSERT_FALSE(offer.Reward().HasChests());

  const auto row = factory->CreateOfferStoreLayoutViewController(offer);
  EXPECT_EQ(row->TView()->GetGameObject().Name(), shop::kOfferStoreLayoutViewBuilder);
  EXPECT_EQ(row->TView()->Contents()->GetGameObject().Name(), "shop.FallbackBigOfferContents");
  const auto popup = factory->CreateOfferInfoLayoutViewController(offer);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), shop::kOfferInfoLayoutViewBuilder);
  EXPECT_EQ(popup->TView()->Contents()->GetGameObject().Name(), "shop.FallbackBigOfferContents");
  for (const auto& half : {factory->CreateOfferStoreDoubleLayoutLeftViewController(offer),
                           factory->CreateOfferStoreDoubleLayoutRightViewController(offer)}) {
    EXPECT_EQ(half->TView()->GetGameObject().Name(), shop::kOfferStoreLayoutDoubleViewBuilder);
    EXPECT_EQ(half->TView()->Contents()->GetGameObject().Name(), "shop.FallbackSmallOfferContents");
  }
  EXPECT_EQ(
      dynamic_cast<shop::DoubleOfferView*>(factory->CreateOfferStoreDoubleLayoutLeftViewController(offer)->TView())
          ->anchoredBg->AnchorMin()
          .x,
      0.0f);
}

TEST_F(OfferFactoryTest, TheShopsPopupsAreTheFactorysOwn) {
  const auto factory = fixture.MakeFactory();
  shop::IShopViewControllerFactory& screens = factory->ShopScreens();
  EXPECT_NE(screens.CreateGenericPopupViewController(), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<economy::BuyCoinsPopUpViewController>(
                screens.CreateBuyCoinsPopupViewController(nullptr)),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<economy::GemsPromotionViewController>(
                screens.CreateGemsPromotionViewController(nullptr)),
            nullptr);
}

}  // namespace
}  // namespace screens
