// The bag screens and the shop's gem and bag sections the screen factory
// builds over the built-in content: one template serving the three bag
// content popups, a new controller on every call, and the bag opening
// refused by name without the art it shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "testing/factory/factory_fixture.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {
namespace {

// Holds a factory whose dependencies are complete enough for six of the screens; the item art is
// left out, which the refusal test relies on.
class FactoryBagsTest : public ::testing::Test {
 protected:
  FactoryBagsTest() {
    // The builders go into the same world the factory builds in, and before any test asks for a
    // screen.
    economy::RegisterViewBuilders(fixture.Bench().World());
    shop::RegisterViewBuilders(fixture.Bench().World());
    screens::ViewControllerFactoryDependencies deps = fixture.Dependencies();
    // The bag content popup insists on ads, so a scripted one is set before the dependencies are
    // moved away.
    deps.ads = std::make_shared<main_hub::testing::ScriptedAds>();
    factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), std::move(deps));
    info.cellTitle = "Gold bag";
    info.tourName = "tour_1";
    info.totalLoot = 12;
    info.cellPrice = 90;
  }

  // Declared first and therefore destroyed last, so the world outlives the factory built on it.
  testing_factory::FactoryFixture fixture;
  std::shared_ptr<ViewControllerFactory> factory;
  shared::ShopBagsInfo info;
};

TEST_F(FactoryBagsTest, EachScreenIsANewControllerOnItsTemplateAndBagContentServesThree) {
  // Each row gives the builder name and the exact type to expect. The first three rows share a
  // builder, so only the type tells them apart. Bag opening has no row because this fixture cannot
  // build it.
  const struct {
    const char* operation;
    std::function<framework::ViewControllerPtr()> create;
    const char* builder;
    // A type_info cannot be copied, hence the reference.
    const std::type_info& type;
  } screens[] = {
      {"CreateBagContentViewController", [&] { return factory->CreateBagContentViewController(nullptr); },
       economy::kBagContentViewBuilder, typeid(economy::BagContentViewController)},
      {"CreateShopBuyBagsPopupController", [&] { return factory->CreateShopBuyBagsPopupController(info, nullptr); },
       economy::kBagContentViewBuilder, typeid(shop::ShopBuyBagsPopupController)},
      {"CreateRankingBagPopupController", [&] { return factory->CreateRankingBagPopupController(info, nullptr); },
       economy::kBagContentViewBuilder, typeid(economy::BagRankingContentViewController)},
      {"CreateBagSlotsFullViewController", [&] { return factory->CreateBagSlotsFullViewController(); },
       economy::kBagSlotsFullViewBuilder, typeid(economy::BagSlotsFullViewController)},
      {"CreateShopGemsViewController", [&] { return factory->CreateShopGemsViewController(); },
       shop::kShopGemsViewBuilder, typeid(shop::ShopGemsViewController)},
      {"CreateShopBagsViewController", [&] { return factory->CreateShopBagsViewController(); },
       shop::kShopBagsViewBuilder, typeid(shop::ShopBagsViewController)},
  };
  for (const auto& [operation, create, builder, type] : screens) {
    SCOPED_TRACE(operation);
    const framework::ViewControllerPtr first = create();
    // Both controllers are alive during the comparison below, so differing view addresses really
    // mean two views.
    const framework::ViewControllerPtr second = create();
    ASSERT_NE(first->View(), nullptr);
    EXPECT_EQ(first->View()->GetGameObject().Name(), builder);
    // Dereferencing makes typeid report the dynamic type; a class derived from the expected one
    // would fail.
    EXPECT_EQ(typeid(*first), type);
    EXPECT_NE(first->View(), second->View());
    first->Destroy();
    second->Destroy();
  }
}

TEST_F(FactoryBagsTest, ScreensWithoutTheArtTheyShowAreRefusedByName) {
  // The inner catch checks the message and rethrows, which lets the outer check see the type. If
  // nothing is thrown, the outer check fails.
  EXPECT_THROW(
      {
        try {
          factory->CreateBagOpenViewController();
        } catch (const std::logic_error& error) {
          EXPECT_STREQ(error.what(), "CreateBagOpenViewController needs the item art: none given");
          throw;
        }
      },
      std::logic_error);
  screens::ViewControllerFactoryDependencies deps = fixture.Dependencies();
  // Only the gem art is removed. The same screen is built with the full set in the test above, so
  // the throw points to this one gap.
  deps.shopGemsFactory = nullptr;
  const auto bare = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), std::move(deps));
  EXPECT_THROW(bare->CreateShopGemsViewController(), std::logic_error);
}

}  // namespace
}  // namespace screens
