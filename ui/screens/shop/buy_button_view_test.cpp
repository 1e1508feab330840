// The price button: one visual at a time, the same grouped cost in both
// texts, and a tap that raises its event only for its subscribers.

#include "ui/screens/shop/buy_button_view.h"

#include <gtest/gtest.h>

#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using Currency = metagame::BuyInfo::CurrencyType;

class BuyButtonTest : public ::testing::Test {
 protected:
  // Joins the names of the visible visuals in a fixed order, so one comparison proves both that
  // the expected visual is shown and that the others are hidden. With two visible it would return
  // "BuyButtonSoftBuyButtonHard".
  std::string Shown() {
    std::string shown;
    for (const char* visual : {"BuyButtonSoft", "BuyButtonHard", "BuyButtonFree"}) {
      if (rig.bench.IsVisible(visual)) shown += visual;
    }
    return shown;
  }

  // Members are built in the order declared: the host comes from the rig, and the button is
  // instantiated under the host's view.
  testing::ShopRig rig;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  BuyButtonView* button =
      rig.bench.World().Instantiate<BuyButtonView>(kBuyButtonViewBuilder, &host->View()->GetGameObject());
};

TEST_F(BuyButtonTest, EachTypeShowsOnlyItsVisual) {
  EXPECT_EQ(Shown(), "") << "no type set yet";
  button->SetType(Currency::Soft);
  EXPECT_EQ(Shown(), "BuyButtonSoft");
  button->SetType(Currency::Hard);
  EXPECT_EQ(Shown(), "BuyButtonHard");
  button->SetType(Currency::None);
  EXPECT_EQ(Shown(), "BuyButtonFree");
}

TEST_F(BuyButtonTest, TheCostGoesGroupedIntoBothTexts) {
  button->SetType(Currency::Hard);
  button->SetCurrencyCost(12345);
  EXPECT_EQ(button->_softCost->GetText(), "12,345");
  EXPECT_EQ(button->_hardCost->GetText(), "12,345");
  // Below a thousand there is no separator, and the new text replaces the old one whole.
  button->SetCurrencyCost(999);
  EXPECT_EQ(button->_softCost->GetText(), "999");
}

TEST_F(BuyButtonTest, ATapRaisesOnClickForItsSubscribersOnly) {
  button->SetType(Currency::Soft);
  EXPECT_TRUE(rig.bench.Tap("BuyButton")) << "no subscriber: nothing happens";
  int taps = 0;
  core::Subscription subscription = button->OnClick.Subscribe([&] { ++taps; });
  EXPECT_TRUE(rig.bench.Tap("BuyButton"));
  EXPECT_EQ(taps, 1);
  // Once the subscription is reset the tap still lands on the button, but the count stays at 1.
  subscription.Reset();
  EXPECT_TRUE(rig.bench.Tap("BuyButton"));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace shop
