// The offer layouts and the shop's popups built through the screen factory
// over the fixture login.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "metagame/models/remote_offer.h"
#include "testing/factory/factory_fixture.h"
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
