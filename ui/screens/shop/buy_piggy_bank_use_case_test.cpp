// Opening the piggy bank for gems on the screen bench over the fake backend:
// the real piggy-bank client and caches of the fixture login (a level-1 bank
// of Tour3 at 60 points of 100, 50 gems to open; 12500 coins, 340 gems),
// recording screens for the popup, the parent shop, the promotion and the
// bag opening (the shop tab's recording factory), and recording analytics and fly-ins in one log.

#include "ui/screens/shop/buy_piggy_bank_use_case.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/piggy_bank_client.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/screen_bench.h"
#include "testing/shop/recording_piggy_bank_analytics.h"
#include "testing/shop/recording_shop_tab.h"
#include "ui/screens/shop/display_gems_promotion_use_case.h"

namespace shop {
namespace {

using core::Json;
using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;
using testing_main_hub::TabLog;

// Joins the recording screen with the interface that Buy takes. The callbacks are ignored because
// the tests call Buy themselves instead of pressing the popup's button.
class RecordingPiggyBankPopup final : public testing_main_hub::RecordingPopup,
                                      public main_hub::IPiggyBankPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetCallbacks(main_hub::PopupAction, main_hub::PopupAction, main_hub::PopupAction) override {}
};

// Writes each fly-in as "Coins(start, delta) at (x, y, z)".
class LoggedFlyIns final : public main_hub::ICurrencyAnimator {
 public:
  explicit LoggedFlyIns(TabLog log) : _log(std::move(log)) {}
  void RunCoinsAnimation(int64_t coins, int32_t delta, engine::Vector3 origin, std::function<void()>) override {
    Note("Coins", coins, delta, origin);
  }
  void RunGemsAnimation(int32_t gems, int32_t delta, engine::Vector3 origin, std::function<void()>) override {
    Note("Gems", gems, delta, origin);
  }

 private:
  void Note(const char* what, int64_t start, int32_t delta, engine::Vector3 origin) {
    // Coordinates are cut to whole numbers, so 10.0 is written as "10" and a fraction would be
    // lost; the tests use whole spawn points.
    _log->push_back(std::string(what) + "(" + std::to_string(start) + ", " + std::to_string(delta) + ") at (" +
                    std::to_string(static_cast<int>(origin.x)) + ", " + std::to_string(static_cast<int>(origin.y)) +
                    ", " + std::to_string(static_cast<int>(origin.z)) + ")");
  }
  TabLog _log;
};

// A success body with the given coins and gems, one item entry of quantity 2, and the bank back at
// 0 points on level 2. The analytics log counts entries, not quantities, hence "1 items" in the
// expectations.
Json OpenAnswer(int coins, int gems) {
  return {
      {"reward", {{"softCurrency", coins}, {"hardCurrency", gems}, {"items", {{{"itemID", "band"}, {"quantity", 2}}}}}},
      {"piggyBank",
       {{"points", 0},
        {"level", 2},
        {"resets", 0},
        {"tourID", "Tour3"},
        {"startedAt", "2026-01-01T00:00:00Z"},
        {"expiresAt", "2026-12-31T00:00:00Z"}}}};
}

// One login on the screen bench with the piggy-bank client and recording screens.
struct PiggyBankBench {
  PiggyBankBench() {
    backend.Login().LoadAll();
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    root = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "Root", log);
    shop = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "Shop", log);
    popup = std::make_shared<RecordingPiggyBankPopup>(bench.World(), "PiggyPopup", log);
    // Analytics, screens and fly-ins write to the same log, which is what lets a test check their
    // order relative to each other.
    analytics.log = log;
    bench.Wireframe().ShowOnWindow(*root);
    root->PresentImplementation();
    // The popup stands over the root as it does when its open button is pressed. Clearing the log
    // afterwards leaves each test with the entries of its own actions.
    root->PresentViewController(popup);
    TakeLog();
  }

  // The shop screen is passed as the parent to dismiss, or null as the hub does. The root presents
  // the bag opening in both cases.
  std::unique_ptr<BuyPiggyBankUseCase> UseCase(bool withParent, const std::string& location) {
    return std::make_unique<BuyPiggyBankUseCase>(
        BuyPiggyBankServices{bench.Wireframe(), screens, *caches.PlayerCache, *caches.ShopCache, *caches.PiggyBankCache,
                             client, flyIns, promotions, *root, withParent ? shop.get() : nullptr, analytics, texts},
        location);
  }
  // Empties the vector in place and returns what it held, so the recorders sharing it keep writing
  // to the same log and each check sees just the entries since the last one.
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }
  int32_t Gems() const { return caches.PlayerCache->HardCurrency(); }
  // Counts the requests already sent on the open route; the comparison adds 1 for a match and 0
  // otherwise.
  size_t OpenRequests() const {
    size_t count = 0;
    for (const auto& request : backend.SentRequests()) count += request.route == metagame::PiggyBankClient::kOpenRoute;
    return count;
  }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  // Declaration order matters from here on: the caches come from the backend, and the log must
  // exist before the recorders that take it.
  const metagame::CacheCollection& caches = backend.Caches();
  testing_support::ArgumentLocalization texts;
  TabLog log = std::make_shared<std::vector<std::string>>();
  testing_shop::RecordingPiggyBankAnalytics analytics;
  testing_shop::RecordingShopTabScreens screens{bench.World(), log};
  LoggedFlyIns flyIns{log};
  DisplayGemsPromotionUseCase promotions{screens, nullptr};
  metagame::PiggyBankClient client{backend.Queue(), *caches.PiggyBankCache, *caches.PlayerCache,
                                   *caches.InventoryCache};
  std::shared_ptr<testing_main_hub::RecordingPopup> root;
  std::shared_ptr<testing_main_hub::RecordingPopup> shop;
  std::shared_ptr<RecordingPiggyBankPopup> popup;
};

class BuyPiggyBankTest : public ::testing::Test, protected PiggyBankBench {};

TEST_F(BuyPiggyBankTest, OneGemShortShowsThePromotionForOneGemAtTheShopAndChangesNothingElse) {
  // One gem below the cost of 50, so the promotion is set up for 1 gem. Its location is "Shop"
  // although the click is reported from "MainScreen".
  caches.PlayerCache->SetHardCurrency(49);
  UseCase(true, "MainScreen")->Buy(*popup, {10.0f, 20.0f});
  EXPECT_THAT(TakeLog(), ElementsAre("PiggyBankClick(popup, MainScreen, false, NotEnoughGems)",
                                     "GemsPromotion.SetupView(1, Shop)", "GemsPromotion.Present"));
  EXPECT_EQ(Gems(), 49);
  EXPECT_TRUE(popup->Shown());
  EXPECT_EQ(screens.bagOpen, nullptr);
  // Frames are run first so that a request waiting to be sent would show up in the count.
  bench.RunFrames(2);
  EXPECT_EQ(OpenRequests(), 0u);
}

TEST_F(BuyPiggyBankTest, TheShopsOpeningRunsTheAnalyticsThenThePrizesThenTheFlyIns) {
  // Exactly the cost, the smallest balance that passes the broker's check.
  caches.PlayerCache->SetHardCurrency(50);
  caches.PlayerCache->SetSoftCurrency(1000);
  // Read before the opening, because the answer carries a new expiry date for the bank while the
  // analytics must report the old remaining time.
  const int64_t remaining = caches.PiggyBankCache->GetRemainingTimeToExpire();
  UseCase(true, "Shop")->Buy(*popup, {10.0f, 20.0f});
  // The shop goes first, the popup is closed, the bag opening comes over the root.
  EXPECT_THAT(TakeLog(), ElementsAre("Shop.Dismiss", "PiggyPopup.Dismiss", "BagOpen.Present"));
  ASSERT_NE(screens.bagOpen, nullptr);

  // Plays the screen asking for its bag; until this call no gems are debited and no request is
  // sent.
  const main_hub::BagData bag = screens.bagOpen->open();
  EXPECT_EQ(bag.AssetBagType(), caches.PiggyBankCache->GetBagType());
  EXPECT_FALSE(bag.MetagameBagType().has_value());
  EXPECT_EQ(bag.MaxNumberOfRerolls(), 0);
  EXPECT_EQ(Gems(), 0);  // exactly the cost, debited before the answer
  EXPECT_EQ(OpenRequests(), 1u);

  // Gems go 50 - 50 + 120 = 120, a variation of 70 against the 50 held before; coins go from 1000
  // to 1300, a variation of 300.
  backend.AnswerOnce(metagame::PiggyBankClient::kOpenRoute, Reply::Success(OpenAnswer(300, 120)));
  backend.Deliver();
  EXPECT_THAT(TakeLog(),
              ElementsAre("PiggyBankClickSuccess(popup, Shop, 60, 50)", "PiggyBankBuy(popup, Shop, 60, 50)",
                          "OpenPiggyBank(Shop, 1 items, 1000, 50, 50, 60, " + std::to_string(remaining) + ")",
                          "GemsVariation(70, PiggyBank)", "CoinsVariation(300, PiggyBank)", "BagOpen.ShowFinalPrizes"));

  // Leaving the prizes starts the fly-ins from the balances without the prize, 1300 - 300 = 1000
  // coins and 120 - 120 = 0 gems, and the screen is dismissed after both have been started.
  screens.bagOpen->LeavePrizes();
  EXPECT_THAT(TakeLog(),
              ElementsAre("Coins(1000, 300) at (10, 20, 0)", "Gems(0, 120) at (10, 20, 0)", "BagOpen.Dismiss"));
}

TEST_F(BuyPiggyBankTest, TheHubsOpeningDismissesNoScreenAndAPrizeWithoutCoinsSendsNoCoinsVariation) {
  caches.PlayerCache->SetHardCurrency(340);
  UseCase(false, "MainScreen")->Buy(*popup, {0.0f, 0.0f});
  EXPECT_THAT(TakeLog(), ElementsAre("PiggyPopup.Dismiss", "BagOpen.Present"));
  screens.bagOpen->open();
  backend.AnswerOnce(metagame::PiggyBankClient::kOpenRoute, Reply::Success(OpenAnswer(0, 120)));
  backend.Deliver();
  const std::vector<std::string> answered = TakeLog();
  // Guards the index from the end below, which would run out of range on a shorter log.
  ASSERT_GE(answered.size(), 2u);
  EXPECT_EQ(answered[answered.size() - 2], "GemsVariation(70, PiggyBank)");  // no coins variation after it
  screens.bagOpen->LeavePrizes();
  // The coins fly-in runs even with nothing won, here with a delta of 0, unlike the coins
  // variation. Gems start at 340 - 50 = 290.
  EXPECT_THAT(TakeLog(), ElementsAre("Coins(12500, 0) at (0, 0, 0)", "Gems(290, 120) at (0, 0, 0)", "BagOpen.Dismiss"));
}

TEST_F(BuyPiggyBankTest, AFailedOpenGivesTheGemsBackClosesTheBagOpeningAndShowsTheCode) {
  caches.PlayerCache->SetHardCurrency(80);
  {
    // The opening outlives the use case (the hub's popup that held it is gone).
    UseCase(false, "MainScreen")->Buy(popup.get(), {0.0f, 0.0f});
  }
  // The temporary use case was destroyed at the end of its statement, so this call works through
  // the shared services and the opening's record alone.
  screens.bagOpen->open();
  // 80 - 50 = 30 while the request is pending; the failure below brings the balance back to 80.
  EXPECT_EQ(Gems(), 30);
  TakeLog();
  backend.AnswerOnce(metagame::PiggyBankClient::kOpenRoute, Reply::Error("ZET-403", "not full"));
  backend.Deliver();
  EXPECT_THAT(TakeLog(), ElementsAre("PiggyBankClick(popup, MainScreen, false, ZET-403)", "BagOpen.Dismiss"));
  EXPECT_EQ(Gems(), 80);
  EXPECT_EQ(bench.TextOf("ShortLivedMessage"), "generic_error(ZET-403)");
}

// Restart on errors off, the queue sends the failed opening again: accepted
// then, it is paid for once, after a refusal or a lost transport alike.
TEST(BuyPiggyBank, AnOpeningFailedThenResentAndAcceptedIsPaidOnce) {
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "transport lost" : "refused");
    PiggyBankBench t;
    t.caches.PlayerCache->SetHardCurrency(340);
    // The first request gets the failure, and the standing answer set next serves the one sent
    // again.
    t.backend.AnswerOnce(metagame::PiggyBankClient::kOpenRoute,
                         lost ? Reply::Transport("UNAVAILABLE") : Reply::Error("ZET-503"));
    t.backend.Answer(metagame::PiggyBankClient::kOpenRoute, Reply::Success(OpenAnswer(0, 120)));
    t.UseCase(false, "MainScreen")->Buy(*t.popup, {0.0f, 0.0f});
    t.screens.bagOpen->open();
    EXPECT_EQ(t.Gems(), 290);
    t.backend.Deliver();
    // The debit is undone as soon as the failure arrives, although the queue still keeps the
    // request.
    EXPECT_EQ(t.Gems(), 340);
    // A lost transport is sent again after reconnecting, a refusal once the queue is resumed.
    if (lost) {
      t.backend.Reconnect();
    } else {
      t.backend.RealQueue().ResumeRequests();
    }
    t.backend.Deliver();
    // 340 - 50 paid + 120 won, as the backend holds.
    EXPECT_EQ(t.Gems(), 410);
  }
}

// Runs both rounds on the same use case, so anything the first promotion left behind would show in
// the second as an extra dismissal or as a popup still presenting.
TEST_F(BuyPiggyBankTest, EachPromotionShownClosesAndIsDismissedOnItsOwn) {
  caches.PlayerCache->SetHardCurrency(0);
  const std::unique_ptr<BuyPiggyBankUseCase> buy = UseCase(true, "Shop");
  for (int round = 0; round < 2; ++round) {
    buy->Buy(*popup, {0.0f, 0.0f});
    ASSERT_NE(screens.gemsPromotion, nullptr);
    // Drops the click and the promotion's own entries, leaving just what closing it writes.
    TakeLog();
    screens.gemsPromotion->close();
    EXPECT_THAT(TakeLog(), ElementsAre("GemsPromotion.Dismiss")) << round;
    EXPECT_FALSE(popup->Presenting()) << round;
  }
}

}  // namespace
}  // namespace shop
