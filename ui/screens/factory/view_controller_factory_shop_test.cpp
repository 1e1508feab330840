// The shop sections and maxed-card trade screens the screen factory builds
// over the built-in content: each a new controller on its own template, the
// screens that show item art refused by name without it, and the trade
// section's need of a hub.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "testing/factory/factory_fixture.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {
namespace {

// Every test gets a new fixture and factory, so screens made in one test cannot show up in
// another. Both the economy and the shop view builders are registered, because the table of the
// first test draws on names from the two sets.
class FactoryShopTest : public ::testing::Test {
 protected:
  FactoryShopTest() {
    economy::RegisterViewBuilders(fixture.Bench().World());
    shop::RegisterViewBuilders(fixture.Bench().World());
    factory = fixture.MakeFactory();
  }

  testing_factory::FactoryFixture fixture;
  // Declared after the fixture, so it is destroyed first and this reference to the factory is gone
  // before the fixture it was made from.
  std::shared_ptr<ViewControllerFactory> factory;
};

// Some rows call the factory itself and others its ShopScreens interface, so both ways in are
// covered. The operation text only labels failures; the builder is the name the view's game object
// must carry.
TEST_F(FactoryShopTest, EachScreenIsANewControllerOnItsOwnTemplate) {
  testing_main_hub::RecordingMainHubPresenter presenter;
  shop::IShopViewControllerFactory& shopScreens = factory->ShopScreens();
  const struct {
    const char* operation;
    std::function<framework::ViewControllerPtr()> create;
    const char* builder;
  } screens[] = {
      {"CreateMaxedCardTradeAvailablePopupViewController",
       [&] { return factory->CreateMaxedCardTradeAvailablePopupViewController(presenter); },
       economy::kMaxedCardTradeAvailablePopupViewBuilder},
      {"CreateMaxedCardTradeInfoPopupViewController",
       [&] { return shopScreens.CreateMaxedCardTradeInfoPopupViewController(); },
       economy::kMaxedCardTradeInfoPopupViewBuilder},
      {"CreateMaxedCardTradeBuyRefreshPopupViewController",
       [&] { return shopScreens.CreateMaxedCardTradeBuyRefreshPopupViewController(); },
       economy::kMaxedCardTradeInfoPopupViewBuilder},
      {"CreateShopCoinsViewController", [&] { return factory->CreateShopCoinsViewController(); },
       shop::kShopCoinsViewBuilder},
  };
  // Two screens are made per row, because a single one could not show that a second call builds a
  // new view.
  for (const auto& [operation, create, builder] : screens) {
    SCOPED_TRACE(operation);
    const framework::ViewControllerPtr first = create();
    const framework::ViewControllerPtr second = create();
    // Stops the test on a missing view, since the next line dereferences it.
    ASSERT_NE(first->View(), nullptr);
    EXPECT_EQ(first->View()->GetGameObject().Name(), builder);
    EXPECT_NE(first->View(), second->View());
    first->Destroy();
    second->Destroy();
  }
  // The info and buy-refresh popups share one view builder, so the name check in the table cannot
  // tell them apart. The cast to the concrete type does that.
  const auto refresh = shopScreens.CreateMaxedCardTradeBuyRefreshPopupViewController();
  EXPECT_NE(dynamic_cast<economy::MaxedCardTradeBuyRefreshPopupViewController*>(refresh.get()), nullptr);
  refresh->Destroy();
}

// The fixture supplies no item art, which is what makes the art rows fail. The two rows that pass
// a null hub expect the error to name the hub, although the art is absent there as well.
TEST_F(FactoryShopTest, ScreensThatShowItemArtOrTheTradeSectionWithoutAHubAreRefusedByName) {
  shop::IShopViewControllerFactory& shopScreens = factory->ShopScreens();
  const struct {
    std::function<void()> create;
    const char* message;
  } refused[] = {
      {[&] { factory->CreateShopCardsViewController(); },
       "CreateShopCardsViewController needs the item art: none given"},
      {[&] { shopScreens.CreateMaxedCardTradeOpenConfirmationPopupViewController(); },
       "CreateMaxedCardTradeOpenConfirmationPopupViewController needs the item art: none given"},
      {[&] { shopScreens.CreatePrismBagOpenViewController(); },
       "CreatePrismBagOpenViewController needs the item art: none given"},
      {[&] { factory->CreateShopMaxedCardTradeViewController(nullptr); },
       "CreateShopMaxedCardTradeViewController needs the main hub: no main hub given"},
      {[&] { factory->CreateSkinCardsViewController(); },
       "CreateSkinCardsViewController needs the item art: none given"},
      {[&] { factory->CreateShopConsumablesViewController(); },
       "CreateShopConsumablesViewController needs the item art: none given"},
      {[&] { factory->CreateShopViewController(nullptr); },
       "CreateShopViewController needs the main hub: no main hub given"},
  };
  for (const auto& [create, message] : refused) {
    try {
      create();
      // Reached only when create returned normally. The failure is non-fatal, so the remaining
      // rows still run.
      ADD_FAILURE() << "no error: " << message;
    } catch (const std::logic_error& thrown) {
      // The whole text is compared, so rewording an error in the factory also means changing its
      // row here.
      EXPECT_STREQ(thrown.what(), message);
    }
  }
}

}  // namespace
}  // namespace screens
