// The deal-card buy popup on the screen bench: the price in both buttons
// grouped after SetupCard and plain after SetupCardPrice, the disabled
// button at the limit, one bar per relevant identifier, the hold switch,
// a pool of flights that grows only while all are busy and spreads their
// start, and a shop refresh closing the popup as the close button does.

#include "ui/screens/shop/shop_buy_card_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_test_support.h"
#include "platform/engine/random.h"
#include "testing/fixtures/fake_backend.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace shop {
namespace {

using gameplay_data::AttributeIdentifierType;
using ::testing::ElementsAre;
using Attributes = ShopBuyCardView::Attributes;

// Runs the popup against a real ShopClient on a fake backend. Members are destroyed in reverse
// order, so `popup`, declared after `shopClient`, goes first, and the client outlives it as the
// controller requires. `log` records the two callbacks in the order they run.
class ShopBuyCardTest : public ::testing::Test {
 protected:
  ShopBuyCardTest() {
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    // A fixed seed makes the random flight starts the same on every run, so the comparison of two
    // starts cannot pass or fail by chance.
    engine::Random::Of(bench.World()).InitState(7);
    popup = std::make_shared<ShopBuyCardViewController>(bench.World(), bench.Builder(kShopBuyCardsViewTemplate),
                                                        *shopClient, nullptr);
    popup->SetCallbacks([this] { log.push_back("Close"); }, [this] { log.push_back("Buy"); });
  }

  const metagame::CacheCollection& Caches() const { return backend.Caches(); }
  // The scale is fixed at 100, so a bar's fraction can be read off the value: 40 gives 0.4.
  assets::ItemAttributeData Attribute(AttributeIdentifierType type, float value, bool relevant = true) {
    return assets::ItemAttributeData(std::make_shared<assets::IntegerDisplayFormatter>(), type, value, 100.0f, relevant,
                                     localization);
  }
  // Only the price, the copies left and the purchase flag vary between tests. The attribute list
  // is empty, so bars come only from a test's own SetupAttributes call.
  void Card(int32_t price, int32_t copiesLeft, bool canPurchase) {
    popup->SetupCard("Racket", price, nullptr, gameplay_data::ItemRarity::EPIC, 3, 10, 4, 8, copiesLeft, false, false,
                     canPurchase, {});
  }
  // Reads the object's own active flag, not its parents'. The result of Find is dereferenced, so
  // the name has to exist in the template.
  bool Shown(const char* name) { return bench.Driver().Find(name)->ActiveSelf(); }
  ShopBuyCardView& View() { return *popup->TView(); }

  testing::ShopRig rig;
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  ::testing_support::FakeBackend backend;
  assets::testing::FakeLocalization localization;
  // Default member initialisers run before the constructor body, so the client is built before
  // LoadAll and the caches dereferenced here must already exist by then.
  std::shared_ptr<metagame::ShopClient> shopClient = std::make_shared<metagame::ShopClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *Caches().PlayerCache, *Caches().ShopCache,
      *Caches().OneTimeOfferCache, *Caches().InventoryCache, *Caches().BagCache, backend.Analytics(),
      backend.Login().Runtime());
  std::shared_ptr<ShopBuyCardViewController> popup;
  std::vector<std::string> log;
};

TEST_F(ShopBuyCardTest, ThePriceIsGroupedAfterSetupCardPlainAfterSetupCardPriceAndTheLimitShowsTheDisabledButton) {
  // Four digits are needed to tell the two formats apart: 1500 shows as "1,500" grouped and "1500"
  // plain, while a price below 1000 would look the same in both.
  Card(1500, 3, true);
  EXPECT_EQ(bench.TextOf("ShopBuyCardPrice"), "1,500");
  EXPECT_EQ(bench.TextOf("ShopBuyCardPriceDisabled"), "1,500");
  EXPECT_EQ(bench.TextOf("ShopBuyCardName"), "Racket");
  // The shipped strings lack the key, so it shows as it is.
  EXPECT_EQ(bench.TextOf("ShopBuyCardLeft"), " segmented_offers_purchases_left");
  EXPECT_TRUE(Shown("ShopBuyCardBuy"));
  EXPECT_FALSE(Shown("ShopBuyCardSoldOut"));

  popup->SetupCardPrice(1500, 0, false);
  EXPECT_EQ(bench.TextOf("ShopBuyCardPrice"), "1500");
  EXPECT_EQ(bench.TextOf("ShopBuyCardPriceDisabled"), "1500");
  EXPECT_FALSE(Shown("ShopBuyCardBuy"));
  EXPECT_TRUE(Shown("ShopBuyCardSoldOut"));

  // The shop tab's refill after the purchase groups the price again.
  Card(1500, 0, false);
  EXPECT_EQ(bench.TextOf("ShopBuyCardPrice"), "1,500");
  EXPECT_TRUE(Shown("ShopBuyCardSoldOut"));
}

TEST_F(ShopBuyCardTest, OneBarPerRelevantIdentifierAndHoldingShowsTheMaximumUntilReleased) {
  // The lists are paired by index, so `now` and `top` keep the same order. Index 1 is dropped as
  // not relevant and index 2 as a second POWER, which leaves indices 0 and 3.
  const Attributes now = {
      Attribute(AttributeIdentifierType::POWER, 40.0f), Attribute(AttributeIdentifierType::SERVE, 20.0f, false),
      Attribute(AttributeIdentifierType::POWER, 10.0f), Attribute(AttributeIdentifierType::AGILITY, 30.0f)};
  const Attributes top = {
      Attribute(AttributeIdentifierType::POWER, 60.0f), Attribute(AttributeIdentifierType::SERVE, 30.0f, false),
      Attribute(AttributeIdentifierType::POWER, 20.0f), Attribute(AttributeIdentifierType::AGILITY, 45.0f)};
  // The repeated call checks that a refill does not add to the earlier bars: there must be two
  // afterwards, not four.
  popup->SetupAttributes(now, top);
  popup->SetupAttributes(now, top);
  bench.RunFrames(1);
  const std::vector<economy::UpgradeableAttributeView*> bars = View().Bars();
  ASSERT_EQ(bars.size(), 2u) << "the first POWER and AGILITY; SERVE is not relevant";
  // 40 of 100 gives 0.4. Had the later POWER entry replaced the first, this would read 0.1.
  EXPECT_FLOAT_EQ(bars[0]->NormalizedCurrentValue(), 0.4f);

  ui::Text& value = *bars[0]->_attributeValueText.Get();
  // Copied before the press, because the same text object is rewritten while the area is held and
  // must return to exactly this string on release.
  const std::string current = value.GetText();
  team::HoldControl& hold = *bench.Driver().Get<team::HoldControl>("ShopBuyCardSeeMax");
  ui::PointerEventData press;
  hold.OnPointerDown(press);
  EXPECT_FLOAT_EQ(View()._seeMaxStatsImage->Color().a, ShopBuyCardView::kHeldAlpha);
  EXPECT_EQ(value.GetText(), "60");
  hold.OnPointerUp(press);
  EXPECT_FLOAT_EQ(View()._seeMaxStatsImage->Color().a, ShopBuyCardView::kReleasedAlpha);
  EXPECT_EQ(value.GetText(), current);

  // A maximum list shorter than the current one pairs nothing past its end.
  popup->SetupAttributes(now, {top[0]});
  bench.RunFrames(1);
  // Only index 0 has a partner now, so POWER keeps its bar and AGILITY at index 3 loses the one it
  // had.
  EXPECT_EQ(View().Bars().size(), 1u);
}

TEST_F(ShopBuyCardTest, FlightsOfBusyPurchasesAreNewLandedOnesAreReusedAndStartsSpreadWithinTheirRange) {
  host->PresentViewController(popup);
  int landed = 0;
  // No frame runs between the two calls, so the first flight is still showing when the second
  // looks for a hidden one, and the pool has to grow to two.
  popup->PlayBuyAnimation([&] { ++landed; });
  popup->PlayBuyAnimation([&] { ++landed; });
  ASSERT_EQ(View().Flights().size(), 2u);
  // A set keeps one copy of equal values, so two flights that began at the same x would leave a
  // single entry.
  std::set<float> starts;
  for (ShopBuyCardAnimation* flight : View().Flights()) {
    EXPECT_TRUE(flight->GetGameObject().ActiveSelf());
    const float source = flight->_transformOriginSource->GetTransform().LocalPosition().x;
    const float start = flight->_transformOrigin->GetTransform().LocalPosition().x;
    EXPECT_LE(std::abs(start - source), ShopBuyCardAnimation::kSpreadX);
    starts.insert(start);
  }
  EXPECT_EQ(starts.size(), 2u) << "each purchase draws its own start";
  // The extra 0.05 s carries the clock past the end of both flights, which started together
  // without a delay.
  bench.RunSeconds(kShopBuyFlightSeconds + 0.05f);
  EXPECT_EQ(landed, 2);
  // Landed flights are hidden but stay in the pool, which is what lets the next purchase take one
  // without growing it.
  for (ShopBuyCardAnimation* flight : View().Flights()) EXPECT_FALSE(flight->GetGameObject().ActiveSelf());

  popup->PlayBuyAnimation([&] { ++landed; });
  EXPECT_EQ(View().Flights().size(), 2u) << "a landed flight is reused";
  bench.RunSeconds(kShopBuyFlightSeconds + 0.05f);
  EXPECT_EQ(landed, 3);
}

TEST_F(ShopBuyCardTest, AShopRefreshClosesThePopupOnceAsTheCloseButtonDoesAndNotAfterDismiss) {
  Card(90, 2, true);
  host->PresentViewController(popup);
  popup->Present();  // subscribed once however often presented
  // Lets the entry effect finish before the button is tapped.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  ASSERT_TRUE(bench.Tap("ShopBuyCardBuy"));
  EXPECT_THAT(log, ElementsAre("Buy"));

  // The refresh takes the same path as Back: the entry effect in reverse, and only at its end the
  // close callback. The log therefore must not change yet. A second subscription from the repeated
  // Present would risk a second "Close" below.
  shopClient->LoadingShop().Raise();
  EXPECT_THAT(log, ElementsAre("Buy")) << "the reverse effect plays first";
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close"));

  // The close callback only writes to the log here, so the popup still exists and can be presented
  // again, this time to be closed by its button.
  popup->Present();
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  ASSERT_TRUE(bench.Tap("ShopBuyCardClose"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close", "Close"));

  popup->Dismiss();
  shopClient->LoadingShop().Raise();
  // The wait is as long as for a real close, so a "Close" arriving late, at the end of a reverse
  // effect, would still be caught.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Buy", "Close", "Close"));
}

}  // namespace
}  // namespace shop
