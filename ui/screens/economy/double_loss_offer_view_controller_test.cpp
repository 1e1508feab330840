// The double-loss offer on the screen bench over the fixture login and the
// real shop client on the fake backend: the percentage rule, the popup's
// texts, a purchase with exactly the gems (fly-in before the answer, the
// answer's variations and the offer dropped), one gem short (the gems
// promotion over the popup, which stays), a buy after the offer has gone,
// the close button, and the home button's expiry.

#include "ui/screens/economy/double_loss_offer_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/shop_client.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/main_hub/recording_economy_factory.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;

// The percentage is the excess over the new price, not over the old one, so 125 against 100 gives
// 25 and not 20. 139 against 100 gives 39 and drops to 35, and 3 against 2 gives 50. An old price
// below the new one is not clamped: 90 against 100 gives -10. A new price of 0 gives no value,
// which avoids the division.
TEST(DoubleLossOfferPercentage, IsTheWholeSavingDownToAMultipleOfFive) {
  struct Case {
    int32_t oldPrice, newPrice;
    std::optional<int32_t> percentage;
  };
  for (const Case& c : {Case{125, 100, 25}, Case{130, 100, 30}, Case{139, 100, 35}, Case{100, 100, 0}, Case{3, 2, 50},
                        Case{90, 100, -10}, Case{50, 0, std::nullopt}}) {
    EXPECT_EQ(DoubleLossOfferPercentage(c.oldPrice, c.newPrice), c.percentage) << c.oldPrice << "/" << c.newPrice;
  }
}

// Puts the popup over real caches and a real shop client, with a fake backend that answers only
// when a test asks it to. Popup callbacks and the recording factory write to one log, so a test
// can check the order of events across both. The members are built in declaration order, and the
// popup's services refer to them, so they must outlive it.
class DoubleLossOfferTest : public ::testing::Test {
 protected:
  static constexpr int32_t kCoins = 1000;
  static constexpr int32_t kGems = 10;

  DoubleLossOfferTest() {
    backend.Login().LoadAll();
    RegisterViewBuilders(bench.World());
    offer.Id = "offer-1";
    offer.TourID = "Tour2";
    offer.SoftCurrencyReward = kCoins;
    offer.HardCurrencyCost = kGems;
    // The offer enters the cache before the test body runs, so each test starts with a valid one.
    // The expiry test counts its 600 seconds on the fake clock from here.
    Caches().OneTimeOfferCache->AddOneTimeOffer("Tour1", &offer);
  }

  const metagame::CacheCollection& Caches() { return backend.Caches(); }
  std::shared_ptr<DoubleLossOfferViewController> Open() {
    auto popup = std::make_shared<DoubleLossOfferViewController>(
        bench.World(), bench.Builder(kDoubleLossOfferViewTemplate), "Tour2", offer,
        DoubleLossOfferServices{shopClient, *Caches().PlayerCache, *Caches().ShopCache, *Caches().OneTimeOfferCache,
                                *backend.Configs().ToursConfig(), screens, backend.Analytics(), banners, texts},
        nullptr);
    // Both callbacks append to the same log as the factory's popups, which makes a missing
    // "Finished" proof that the popup has not been dismissed.
    popup->SetCallbacks([this](int32_t coins) { log->push_back("FlyIn(" + std::to_string(coins) + ")"); },
                        [this] { log->push_back("Finished"); });
    host->PresentViewController(popup);
    // Runs slightly past the enter effect, so taps and closes in the tests start from a popup that
    // has settled.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    return popup;
  }
  // Counts over the whole test: clearing the log does not reset it. Each comparison adds 0 or 1.
  int Events(const std::string& name) {
    int count = 0;
    for (const auto& event : backend.AnalyticsEvents()) count += event.event_id == name;
    return count;
  }
  void Gems(int32_t gems) { Caches().PlayerCache->SetHardCurrency(gems); }
  // Call it after the buy has been asked. Until the delivery here, a test sees only what the
  // client changed by itself. The reply spends gems alone and rewards coins alone, with explicit
  // zeros for the other two amounts.
  void AnswerPurchase() {
    backend.Answer(metagame::ShopClient::kBuyTemporaryPackRoute,
                   Reply::Success({{"pack",
                                    {{"buyInfo", {{"softCurrency", 0}, {"hardCurrency", kGems}}},
                                     {"reward", {{"softCurrency", kCoins}, {"hardCurrency", 0}}}}}}));
    backend.Deliver();
  }

  testing_support::FakeBackend backend;
  testing::PopupRig rig;
  // A reference into the rig, so the rig has to be declared first; the host and the factory below
  // are built from the same rig.
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  testing_support::ArgumentLocalization texts;
  // Shared ownership lets the factory, its popups and the popup callbacks hold one list. It must
  // be declared before the factory that takes it.
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_main_hub::RecordingEconomyFactory screens{bench.World(), log};
  testing_main_hub::RecordingNotificationBannerHandler banners;
  metagame::ShopClient shopClient{backend.Login().Player(), backend.Client(),    backend.Queue(),
                                  *Caches().PlayerCache,    *Caches().ShopCache, *Caches().OneTimeOfferCache,
                                  *Caches().InventoryCache, *Caches().BagCache,  backend.Analytics(),
                                  backend.Login().Runtime()};
  networking::MatchEndOfferMessage offer;
};

TEST_F(DoubleLossOfferTest, ThePopupShowsTheCoinsBothPricesTheSavingAndTheTour) {
  // The old price and the tour are read from the loaded data rather than written out, so the test
  // follows the fixture if its shop prices or tours change.
  const int32_t oldPrice = Caches().ShopCache->GetSoftCurrencyCost(kCoins);
  const metagame::TourConfig tour = backend.Configs().ToursConfig()->GetTourById("Tour2");
  Open();
  EXPECT_EQ(bench.TextOf("DoubleLossCoins"), "1,000");
  EXPECT_EQ(bench.TextOf("DoubleLossNewPrice"), "10");
  EXPECT_EQ(bench.TextOf("DoubleLossOldPrice"), std::to_string(oldPrice));
  // The fake texts render a key with its arguments in brackets, so this checks both the key used
  // and the number passed to it.
  EXPECT_EQ(bench.TextOf("DoubleLossPercentage"),
            "double_loss_offer_percentage(" + std::to_string(*DoubleLossOfferPercentage(oldPrice, kGems)) + ")");
  EXPECT_EQ(bench.TextOf("DoubleLossTourNumber"), "tour_label(" + std::to_string(tour.TourNumber()) + ")");
  EXPECT_EQ(bench.TextOf("DoubleLossText"), "double_loss_offer_text(<b>" + tour.TourNameKey() + "</b>)");
  EXPECT_EQ(Events("DoubleDefeatOfferPopUpShow"), 1);
  // The banners' current click behaviour must be the one that does nothing while the popup shows.
  EXPECT_NE(std::dynamic_pointer_cast<main_hub::NullNotificationClickBehaviour>(banners.Current()), nullptr);
}

TEST_F(DoubleLossOfferTest, ExactlyThePriceBuysTheOfferFliesTheCoinsInAtOnceAndTheAnswerDropsTheOffer) {
  // The boundary case: 10 gems against a price of 10 must count as enough and leave 0.
  Gems(kGems);
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  Open();
  ASSERT_TRUE(bench.Tap("DoubleLossBuy"));
  // No answer has been delivered yet, so the fly-in and the two balances below come from the
  // client's immediate change.
  EXPECT_THAT(*log, ElementsAre("FlyIn(1000)")) << "before the backend answers";
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 0);
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), coins + kCoins);
  ASSERT_FALSE(backend.AskedRequests().empty());
  EXPECT_EQ(backend.AskedRequests().back().route, metagame::ShopClient::kBuyTemporaryPackRoute);
  // Closing plays the enter effect backwards, so the same time is enough for it to finish.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(*log, ElementsAre("FlyIn(1000)", "Finished")) << "closed after the reversed enter";
  EXPECT_EQ(banners.Current(), banners.Original());

  // The popup has already closed when the answer arrives, so the analytics and the dropping of the
  // offer must not depend on it still being there.
  AnswerPurchase();
  EXPECT_EQ(Events("DoubleDefeatOfferPopUpClick"), 1);
  // The gems cost and the coins reward; the zero amounts are not reported.
  EXPECT_EQ(Events("SoftCurrencyVar"), 1);
  EXPECT_EQ(Events("HardCurrencyVar"), 1);
  EXPECT_FALSE(Caches().OneTimeOfferCache->HasValidOffer());
}

TEST_F(DoubleLossOfferTest, OneGemShortOpensTheGemsPromotionOverThePopupWhichStays) {
  // With 9 gems against a price of 10 the shortfall is 1, the number the promotion receives below.
  Gems(kGems - 1);
  auto popup = Open();
  ASSERT_TRUE(bench.Tap("DoubleLossBuy"));
  EXPECT_THAT(*log, ElementsAre("GemsPromotion.SetupView(1, DoubleLossOffer)", "GemsPromotion.Present"));
  // A refused buy is counted under the same event id as a successful one, so the count alone does
  // not tell them apart.
  EXPECT_EQ(Events("DoubleDefeatOfferPopUpClick"), 1);
  EXPECT_TRUE(backend.AskedRequests().empty());
  // Runs the close action the popup handed to the recorded promotion. Only the promotion's
  // dismissal joins the log; without a "Finished" the offer popup is still open.
  screens.gemsPromotion->close();
  EXPECT_THAT(*log, ElementsAre("GemsPromotion.SetupView(1, DoubleLossOffer)", "GemsPromotion.Present",
                                "GemsPromotion.Dismiss"));
  EXPECT_TRUE(popup->TView()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Caches().OneTimeOfferCache->HasValidOffer());
}

TEST_F(DoubleLossOfferTest, ABuyAfterTheOfferHasGoneClosesThePopupWithoutAPurchase) {
  // Enough gems, so the missing offer is the one thing that can stop the purchase.
  Gems(kGems);
  Open();
  // The popup still holds its own offer message, but the buy has to go by the cache.
  Caches().OneTimeOfferCache->ResetOffer();
  ASSERT_TRUE(bench.Tap("DoubleLossBuy"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(*log, ElementsAre("Finished"));
  EXPECT_TRUE(backend.AskedRequests().empty());
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), kGems);
}

TEST_F(DoubleLossOfferTest, TheCloseButtonReportsTheCloseAndTheBackKeyDoesNot) {
  Open();
  ASSERT_TRUE(bench.Tap("DoubleLossClose"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(*log, ElementsAre("Finished"));
  EXPECT_EQ(Events("DoubleDefeatOfferPopUpClick"), 1);
  // Clears the log but not the analytics, so the final count of 1 covers both rounds: one from the
  // close button, none from going back.
  log->clear();
  auto popup = Open();
  popup->Back();
  // The second call lands while the exit effect is running and must not finish the popup twice.
  popup->Back();
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(*log, ElementsAre("Finished")) << "closed once";
  EXPECT_EQ(Events("DoubleDefeatOfferPopUpClick"), 1);
}

TEST_F(DoubleLossOfferTest, TheHomeButtonShowsTheOfferAndExpiresOnceAtSixHundredSeconds) {
  // Declared before the button, which requires its references to outlive it.
  const assets::ShopCoinsAssetsFactory coinsArt;
  DoubleLossOfferButtonViewController button(bench.World(), bench.Builder(kDoubleLossOfferButtonViewTemplate),
                                             *Caches().ShopCache, *Caches().OneTimeOfferCache, coinsArt);
  int expired = 0;
  int clicked = 0;
  // As the home tab sets it up.
  button.SetupCallbacks([&] { ++expired; }, nullptr, [&] { ++clicked; });
  button.TView()->AddAsSubview(host->View());
  button.PresentImplementation();
  EXPECT_EQ(bench.TextOf("DoubleLossButtonCoins"), "1,000");
  EXPECT_EQ(bench.TextOf("DoubleLossButtonGems"), "10");
  ASSERT_TRUE(bench.Tap("DoubleLossButton"));
  EXPECT_EQ(clicked, 1);
  // 599 seconds is the last whole second at which the offer is valid; one more ends it. The button
  // notices this in its per-frame update, so frames must run after each clock change.
  backend.Login().Clock().Advance(599);
  bench.RunFrames(3);
  EXPECT_EQ(expired, 0);
  backend.Login().Clock().Advance(1);
  bench.RunFrames(3);
  EXPECT_EQ(expired, 1);
  // Further frames with the offer still expired must not raise the event again.
  bench.RunFrames(3);
  EXPECT_EQ(expired, 1);
  // Destroys the button while the counters its callbacks capture by reference still exist.
  button.Destroy();
}

}  // namespace
}  // namespace economy
