// The double-loss offer built through the screen factory over a hub of the
// hub bench: the offer the one-time offer cache holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/networking/match_ended_message.h"
#include "ui/screens/economy/double_loss_offer_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"

namespace screens {
namespace {

class FactoryHubPopupsTest : public main_hub::testing::HubBenchTest {
 protected:
  FactoryHubPopupsTest() { economy::RegisterViewBuilders(World()); }
};

TEST_F(FactoryHubPopupsTest, TheDoubleLossOfferOverTheHubShowsTheOfferTheCacheHolds) {
  BuildHub();
  const auto factory = fx.MakeFactory();
  const std::string tourId = Tours().GetTours().front().TourId();
  networking::MatchEndOfferMessage offer;
  offer.Id = "double_loss";
  offer.SoftCurrencyReward = 700;
  offer.HardCurrencyCost = 30;
  Caches().OneTimeOfferCache->AddOneTimeOffer(tourId, &offer);

  const auto popup = factory->CreateDoubleLossOfferViewController(tourId, hub.get());
  ASSERT_NE(popup->TView(), nullptr);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), economy::kDoubleLossOfferViewBuilder);
  const std::string coins = popup->TView()->_coins.Get()->GetText();
  EXPECT_NE(coins.find("700"), std::string::npos) << coins;
  popup->Destroy();
}

}  // namespace
}  // namespace screens
