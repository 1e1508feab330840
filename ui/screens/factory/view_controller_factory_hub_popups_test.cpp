// The hub's popups built through the screen factory over a hub of the hub
// bench: the double-loss offer the one-time offer cache holds, the hub's
// popup screens, its presentations and the purchases they start.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "match/networking/match_ended_message.h"
#include "metagame/clients/piggy_bank_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/clients/sync_google_play_provider.h"
#include "metagame/models/piggy_bank_contextual_offer.h"
#include "metagame/models/remote_offer.h"
#include "platform/native/games_services_sdk.h"
#include "ui/screens/economy/bag_open_view.h"
#include "ui/screens/economy/bag_open_view_controller.h"
#include "ui/screens/economy/bag_presenter.h"
#include "ui/screens/economy/double_loss_offer_view_controller.h"
#include "ui/screens/economy/skin_selection_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"
#include "ui/screens/progression/battle_pass_view_controller.h"
#include "ui/screens/progression/league_hub_view_controller.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/piggy_bank_popup_view_controller.h"
#include "ui/screens/shop/piggy_bank_shop_view_controller.h"
#include "ui/screens/shop/piggy_bank_tutorial_popup_view_controller.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"
#include "ui/screens/shop/shop_offer_sections.h"
#include "ui/screens/shop/shop_season_card_view_controller.h"
#include "ui/screens/shop/shop_view_controller.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/social/account_sync_popup_view_controller.h"
#include "ui/screens/social/change_player_name_view_controller.h"
#include "ui/screens/social/inbox_hub_view_controller.h"
#include "ui/screens/social/inbox_popup_view_controller.h"
#include "ui/screens/social/rating_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

// The economy view builders are registered in the constructor, before a test body runs, because
// the double-loss popup takes its view from one of them.
class FactoryHubPopupsTest : public main_hub::testing::HubBenchTest {
 protected:
  FactoryHubPopupsTest() { economy::RegisterViewBuilders(World()); }
};

// The popup is asked for by tour id alone. The amount it shows can therefore only come from the
// offer stored under the same id in the one-time offer cache.
TEST_F(FactoryHubPopupsTest, TheDoubleLossOfferOverTheHubShowsTheOfferTheCacheHolds) {
  BuildHub();
  const auto factory = fx.MakeFactory();
  const std::string tourId = Tours().GetTours().front().TourId();
  networking::MatchEndOfferMessage offer;
  offer.Id = "double_loss";
  offer.SoftCurrencyReward = 700;
  offer.HardCurrencyCost = 30;
  // Stored before the popup is created, since the factory call carries no offer.
  Caches().OneTimeOfferCache->AddOneTimeOffer(tourId, &offer);

  const auto popup = factory->CreateDoubleLossOfferViewController(tourId, hub.get());
  ASSERT_NE(popup->TView(), nullptr);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), economy::kDoubleLossOfferViewBuilder);
  // Only the number is searched for, so formatting around it, such as an icon or a sign, does not
  // break the check.
  const std::string coins = popup->TView()->_coins.Get()->GetText();
  EXPECT_NE(coins.find("700"), std::string::npos) << coins;
  // This popup was not presented, so no screen dismisses it and the test destroys it itself.
  popup->Destroy();
}

// The hub's own presentations and popup screens built by the factory over a
// hub of the hub bench, the factory's item art in place.
class FactoryHubPresentationsTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  // The hub with a recording home tab, made the root, one frame run.
  void PresentHub() {
    BuildHub();
    // The tabs are added and the hub made root in one step; the log lets the recording tab's calls
    // be read back later.
    AddTabsAndPresent(std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log));
    Bench().RunFrames(2);
  }
  // Counts sent requests whose route is an exact match, adding each comparison as 0 or 1. With
  // routes a, b, a sent, asking for a gives 2. An unanswered request counts as well.
  size_t Requests(const std::string& route) {
    size_t count = 0;
    for (const auto& request : fx.Backend().SentRequests()) count += request.route == route;
    return count;
  }
  // The screen the hub shows over itself, as T (null for another kind).
  template <typename T>
  T* Shown() {
    return dynamic_cast<T*>(hub->PresentedViewController().get());
  }
};

// Hands the adapter a screen that is no main hub, so its cast gives null and each method called
// with that screen must return null. The same adapter is then used over the real hub, to show that
// the nulls came from the screen and not from a broken setup.
TEST_F(FactoryHubPresentationsTest, OverAnotherScreenThanTheMainHubEveryHubPopupIsNone) {
  progression::RegisterViewBuilders(World());
  PresentHub();
  // Built directly, without CreateMainHubPresentations. The hub therefore has no presenter yet,
  // which the maxed-card check further down relies on.
  const std::unique_ptr<main_hub::IMainHubPopupScreens> hubPopups = MakeHubPopupScreens(factory, &hub->Wallet());
  testing_main_hub::RecordingPopup other(World(), "Other", log);
  // Reads the first remote offer without a test for an empty list, so the fixture's store has to
  // sell at least one.
  const metagame::RemoteOffer& offer = *Caches().ShopCache->RemoteOffers().begin();
  EXPECT_EQ(hubPopups->CreateOfferInfoViewController(other, offer), nullptr);
  EXPECT_EQ(hubPopups->CreateBuyPiggyBankUseCase(other, "MainScreen"), nullptr);
  EXPECT_EQ(hubPopups->CreateDoubleLossOfferViewController("Tour1", other), nullptr);
  EXPECT_EQ(hubPopups->CreateLeagueTransitionViewController(other), nullptr);
  EXPECT_EQ(hubPopups->CreateChampionBadgePopupViewController(other), nullptr);
  EXPECT_EQ(hubPopups->CreateMaxedCardTradeAvailablePopupViewController(other), nullptr);
  EXPECT_EQ(hubPopups->CreateProfilePopupHubViewController(other, "p1", 0), nullptr);
  // The screen was not presented, so the test has to destroy it.
  other.Destroy();
  // Over the hub: a popup of each kind, the maxed-card one only once the hub has a presenter.
  EXPECT_NE(hubPopups->CreateOfferInfoViewController(*hub, offer), nullptr);
  EXPECT_NE(hubPopups->CreateLeagueRankingUpViewController(), nullptr);
  EXPECT_NE(hubPopups->CreateBuyPiggyBankUseCase(*hub, "MainScreen"), nullptr);
  // The hub is of the right kind here, so this null comes from the other condition: there is no
  // presenter to send the shop button through.
  EXPECT_EQ(hubPopups->CreateMaxedCardTradeAvailablePopupViewController(*hub), nullptr);
  // Dereferences the current season, so the fixture must have one running.
  const std::shared_ptr<main_hub::IBattlePassSubscriberPopupViewController> subscriber =
      hubPopups->CreateBattlePassSubscriberPopupViewController(*Caches().SeasonCache->CurrentSeason());
  ASSERT_NE(subscriber, nullptr);
  subscriber->Destroy();
  // Creating the presentations makes them the hub's presenter. The local pointer keeps them alive
  // for the last two checks.
  const auto presentations = factory->CreateMainHubPresentations(*hub, factory->CreateMainHubPopupEvents());
  EXPECT_EQ(hub->Presenter(), presentations.get());
  // Same adapter and same hub as in the null check above. Only the presenter has been added, which
  // proves that it is read at each call and not stored when the adapter is made.
  EXPECT_NE(hubPopups->CreateMaxedCardTradeAvailablePopupViewController(*hub), nullptr);
}

// Follows one purchase from end to end: presentations, popup, wrapped shop handler, request,
// balance, closing. The popup closes while its own handler is still working, which is the case
// KeptOfferPurchase exists for.
TEST_F(FactoryHubPresentationsTest, ARemoteOfferTheHubShowsIsBoughtByTheShopsHandlerThroughItsPopup) {
  PresentHub();
  const auto presentations = factory->CreateMainHubPresentations(*hub, factory->CreateMainHubPopupEvents());
  const metagame::RemoteOffer* offer = nullptr;
  // There is no break, so the last gem offer wins; which one is used does not matter. The pointer
  // leads into the cache, so the offers must not be refreshed before the purchase is done.
  for (const metagame::RemoteOffer& candidate : Caches().ShopCache->RemoteOffers()) {
    if (candidate.BuyInfo().Currency() == metagame::BuyInfo::CurrencyType::Hard) offer = &candidate;
  }
  ASSERT_NE(offer, nullptr) << "the fixture store sells no remote offer for gems";
  // Seven gems more than the price, so the remainder is known whatever the fixture charges. With a
  // price of 50 the balance is 57 before the purchase and 7 after it. A second charge or none at
  // all would leave another number.
  Caches().PlayerCache->SetHardCurrency(offer->BuyInfo().HardCurrency() + 7);
  int finished = 0;
  // A counter and not a flag, so that a callback run twice would show as 2.
  presentations->ShowRemoteOffer(nullptr, *offer, "MainMenu", nullptr, [&finished] { ++finished; });
  ASSERT_NE(Shown<shop::OfferInfoViewController>(), nullptr);
  Bench().RunFrames(2);

  ASSERT_TRUE(Bench().Tap("OfferBuy"));
  // Checked right after the tap, before the test runs frames or delivers a reply: the request has
  // gone out and the gems are already taken.
  EXPECT_EQ(Requests(metagame::ShopClient::kBuyRemotePackRoute), 1u);
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 7);
  // Gives the popup time to close. The finished callback and the empty place over the hub are
  // checked only after that.
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(finished, 1) << "the popup backs out once the purchase goes ahead";
  EXPECT_EQ(Shown<shop::OfferInfoViewController>(), nullptr);
}

// The factory's use case is released as soon as Buy returns, while the opening still waits for its
// reply. Whatever the opening needs later must therefore be held by something other than the use
// case.
TEST_F(FactoryHubPresentationsTest, APiggyBankOpeningOutlivesTheUseCaseThatStartedIt) {
  PresentHub();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  const int32_t cost = Caches().PiggyBankCache->GetCostToOpen();
  // With too few gems the purchase would show the gems promotion in place of opening the bank, and
  // the checks below would be about something else.
  ASSERT_GE(gems, cost);
  {
    // The parent view and the popup are both null, so this opening starts without a popup to
    // close. The inner block ends the use case right after Buy.
    const auto buy = factory->CreateBuyPiggyBankUseCase(*hub, nullptr, hub->Wallet(), "MainScreen");
    buy->Buy(nullptr, {0.0f, 0.0f});
  }
  // The bag screen has to stand over the hub although the use case that asked for it is gone.
  ASSERT_NE(Shown<economy::BagOpenViewController>(), nullptr);
  Bench().RunFrames(2);
  EXPECT_EQ(Requests(metagame::PiggyBankClient::kOpenRoute), 1u);
  // The gems are taken before the reply has been delivered.
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems - cost);
  // The bank as the reply describes it after the opening, with its points back at zero.
  const core::Json bank = {{"points", 0},
                           {"level", 2},
                           {"resets", 0},
                           {"tourID", "Tour3"},
                           {"startedAt", "2026-01-01T00:00:00Z"},
                           {"expiresAt", "2026-12-31T00:00:00Z"}};
  // Has to be in place before Deliver hands the reply to the waiting request. Both the reward and
  // the new bank belong to the reply.
  fx.Backend().AnswerOnce(metagame::PiggyBankClient::kOpenRoute,
                          testing_support::FakeBackend::Reply::Success(
                              {{"reward", {{"softCurrency", 300}, {"hardCurrency", 0}, {"items", core::Json::array()}}},
                               {"piggyBank", bank}}));
  fx.Backend().Deliver();
  Bench().RunFrames(2);
  const std::vector<std::string> events = Events();
  // Looked for only after the reply has been delivered and two frames have run, so it shows that
  // the opening carried on without its use case.
  EXPECT_NE(std::find(events.begin(), events.end(), "OpenPiggyBank"), events.end());
}

// Uses the hub that the factory builds with its presentations already attached, where the tests
// above attach them by hand.
TEST_F(FactoryHubPresentationsTest, TheGameHubPresentsThroughItsOwnPresentationsWhichTheHomeTabsButtonsOpen) {
  // The current configuration is copied, changed and put back as a new record; the live one is not
  // edited. This comes before the hub is made, so the hub is built with the new values.
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  // With a minimum of zero matches the shop is open from the start, whatever the fixture player
  // has played.
  record->SetMinimumMatchesToUnlockShop(0);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  social::RegisterViewBuilders(World());
  // No friend's challenge waits to open its popup over the hub, and the home tab opens no automatic popup.
  Caches().BattleRequestsCache->UpdateCache(core::Json());
  const auto gameHub = factory->CreateGameMainHubViewController();
  // Set before the hub is presented. Otherwise an automatic popup could already be standing over
  // it when the test looks for its own.
  gameHub->SetSuppressPresentRequestPool(true);
  auto* presentations = dynamic_cast<main_hub::MainHubPresentations*>(gameHub->Presenter());
  ASSERT_NE(presentations, nullptr);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  // The home tab is at index 1 in this hub; the shop tab is at index 0.
  auto* homeTab = dynamic_cast<main_hub::MainMenuViewController*>(gameHub->ViewControllerAtIndex(1).get());
  ASSERT_NE(homeTab, nullptr);
  EXPECT_NE(homeTab->OfferButton(), nullptr) << "the home tab shows the store's offer";

  presentations->ShowPiggyBankOffer("MainMenu", nullptr, nullptr);
  EXPECT_NE(dynamic_cast<shop::PiggyBankPopupViewController*>(gameHub->PresentedViewController().get()), nullptr);
  // Dismissed so that the next check can only find the inbox, not the piggy bank left open.
  gameHub->DismissViewController(gameHub->PresentedViewController());

  // The home tab's inbox button opens the inbox hub over the hub.
  homeTab->OpenInbox();
  EXPECT_NE(dynamic_cast<social::InboxHubViewController*>(gameHub->PresentedViewController().get()), nullptr);
  // The tabs measure with the factory's monitors: the hub goes before the factory.
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

// Takes the request pool through its stages: no hub yet, a hub created, its popups opened one
// trigger at a time, and finally the hub gone. The pool has to answer correctly at each stage
// without being set up again by the test.
TEST_F(FactoryHubPresentationsTest, TheGameHubSetsUpThePoolWhoseRequestsOpenTheHubsOwnPopups) {
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  record->SetEnableCustomRatingPopup(true);
  core::InboxPopupRemoteConfiguration inbox;
  inbox.SetMessageId("welcome");
  record->SetInboxPopup(inbox);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  Caches().BattleRequestsCache->UpdateCache(core::Json());
  // Filed while the pool has no preferences to write to, so this warning is dropped. A check
  // further down confirms that no trace of it was stored.
  presentRequests->RequestPresentMatchWarning("lost before the hub");
  EXPECT_FALSE(presentRequests->ShouldShowInboxPopup()) << "no hub has set the pool up";

  // Creating the hub is enough to set the pool up. The next line checks that before the hub is
  // presented.
  auto gameHub = factory->CreateGameMainHubViewController();
  EXPECT_TRUE(presentRequests->ShouldShowInboxPopup());
  // The home tab asks nothing of the pool on its own: each request is tried here.
  gameHub->SetSuppressPresentRequestPool(true);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  // Asks the hub each time it is called, so each check sees the popup that is open at that moment.
  const auto shown = [&]() -> framework::IViewController* { return gameHub->PresentedViewController().get(); };
  ASSERT_EQ(shown(), nullptr);

  // Only the rating trigger is passed, so a popup that appears must come from this request and not
  // from the inbox message that also waits.
  presentRequests->RequestPresentRating();
  EXPECT_TRUE(presentRequests->PresentAny(gameHub->Presenter(), {main_hub::MainHubTrigger::Rating}));
  ASSERT_NE(dynamic_cast<social::RatingViewController*>(shown()), nullptr) << "the game's own rating prompt";
  gameHub->DismissViewController(gameHub->PresentedViewController());
  Bench().RunFrames(2);

  // No request is filed for the inbox. It comes from the message configured at the top of the
  // test, and showing it once uses it up.
  EXPECT_TRUE(presentRequests->PresentAny(gameHub->Presenter(), {main_hub::MainHubTrigger::InboxPopup}));
  ASSERT_NE(dynamic_cast<social::InboxPopupViewController*>(shown()), nullptr);
  EXPECT_FALSE(presentRequests->ShouldShowInboxPopup()) << "shown once";
  gameHub->DismissViewController(gameHub->PresentedViewController());
  Bench().RunFrames(2);

  // A match warning is kept for the player until the hub shows it: the one filed before any hub was dropped.
  const std::string warning =
      fx.Backend().Login().PlayerId() + "_" + main_hub::MainHubPresentRequestPool::kMessageWarning;
  EXPECT_FALSE(World().GetPreferences().HasKey(warning));
  // With a hub set up, the warning goes to the preferences under the player's id, an underscore
  // and the pool's own suffix. Each player therefore has a separate entry, and a warning is not
  // shown to another account on the same device.
  presentRequests->RequestPresentMatchWarning("the match was cancelled");
  EXPECT_EQ(World().GetPreferences().GetString(warning), "the match was cancelled");
  // Showing the warning removes the stored entry, so it cannot come up a second time.
  presentRequests->PresentWarnings();
  EXPECT_FALSE(World().GetPreferences().HasKey(warning));

  // The pool outlives the hub: a match's requests still find what the last hub set it up with.
  const std::weak_ptr<main_hub::MainHubViewController> gone = gameHub;
  // Two owners have to let go before the hub can end: this pointer, and the wireframe, which drops
  // the hub when another screen becomes the root.
  gameHub.reset();
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
  Bench().RunFrames(2);
  // The checks after this mean something only if the hub is really gone, so the test stops here if
  // something still holds it.
  ASSERT_TRUE(gone.expired());
  // Reaches the preferences through dependencies that the vanished hub's events object supplied.
  // If that object had ended with the hub, this call would use destroyed objects.
  presentRequests->RequestPresentMatchWarning("no opponent");
  EXPECT_EQ(World().GetPreferences().GetString(warning), "no opponent");
  EXPECT_FALSE(presentRequests->ShouldShowInboxPopup());
}

// A piggy-bank offer that a remote action marks opens the piggy-bank popup over the game's hub, in offer mode at
// "MainScreenForced", once per mark.
TEST_F(FactoryHubPresentationsTest, AMarkedPiggyBankOfferOpensItsPopupOverTheHubOncePerMark) {
  Caches().BattleRequestsCache->UpdateCache(core::Json());
  const auto gameHub = factory->CreateGameMainHubViewController();
  gameHub->SetSuppressPresentRequestPool(true);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  // Asks for the piggy-bank trigger alone, so true means that a piggy-bank popup was opened and
  // not some other waiting one.
  const auto present = [&] {
    return presentRequests->PresentAny(gameHub->Presenter(), {main_hub::MainHubTrigger::PiggyBank});
  };
  const auto shown = [&] {
    return dynamic_cast<shop::PiggyBankPopupViewController*>(gameHub->PresentedViewController().get());
  };
  // The starting point: without a mark the pool has nothing to show. A popup seen later must
  // therefore come from a mark.
  ASSERT_FALSE(present()) << "nothing marked, and the bank's own popup is not due";
  ASSERT_EQ(gameHub->PresentedViewController(), nullptr);

  // A player whose shop is still locked (no match played yet) is shown no marked offer; the mark waits.
  metagame::PlayerCache& player = *Caches().PlayerCache;
  // The fixture's results are remembered, because the second half of the test needs the shop open
  // again.
  const int32_t wins = player.Wins();
  const int32_t losses = player.Losses();
  player.SetWins(0);
  player.SetLosses(0);
  ASSERT_FALSE(player.IsShopUnlocked());
  // The mark is made while the shop is locked. What matters next is that no popup opens and that
  // the mark is not recorded as seen, or it would be lost to the player.
  Caches().ShopCache->SetPiggyBankContextualOffer(metagame::PiggyBankContextualOffer{"", 2});
  present();
  EXPECT_EQ(gameHub->PresentedViewController(), nullptr) << "locked shop";
  EXPECT_FALSE(Caches().ShopCache->HasSeenPiggyBankContextualOfferPopup());
  player.SetWins(wins);
  player.SetLosses(losses);

  // Two marks in turn show that a new mark clears the seen state of the one before. For level 2
  // the calls give true, then false with the popup open, then false after it is dismissed; setting
  // level 3 makes the next call true again.
  for (const int32_t level : {2, 3}) {
    Caches().ShopCache->SetPiggyBankContextualOffer(metagame::PiggyBankContextualOffer{"", level});
    EXPECT_TRUE(present()) << "the mark of level " << level;
    const shop::PiggyBankPopupViewController* popup = shown();
    ASSERT_NE(popup, nullptr) << level;
    EXPECT_EQ(popup->Location(), "MainScreenForced");
    EXPECT_EQ(popup->GetMode(), shop::PiggyBankPopupView::Mode::Offer);
    // The popup is still open here, so this refusal alone could mean that the hub is busy. The
    // same call after the dismissal rules that out.
    EXPECT_FALSE(present()) << "shown: no second popup for the same mark";
    gameHub->DismissViewController(gameHub->PresentedViewController());
    Bench().RunFrames(2);
    EXPECT_FALSE(present()) << "dismissed: the mark stays shown";
    EXPECT_EQ(gameHub->PresentedViewController(), nullptr);
  }
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

// The home tab's name plate opens the rename screen and its ranking entry the league screen, both over the hub.
TEST_F(FactoryHubPresentationsTest, TheHomeTabsNamePlateRenamesAndItsRankingEntryOpensTheLeagues) {
  Caches().BattleRequestsCache->UpdateCache(core::Json());
  social::RegisterViewBuilders(World());
  const auto gameHub = factory->CreateGameMainHubViewController();
  gameHub->SetSuppressPresentRequestPool(true);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  // Lets the hub settle before its buttons are tapped. Nothing may stand over it, or the taps
  // below would land on that screen.
  Bench().RunSeconds(1.0f);
  ASSERT_EQ(gameHub->PresentedViewController(), nullptr);
  EXPECT_FALSE(Bench().IsVisible("HomeChangeNameTutorial")) << "the tutorial's own control waits for the tutorial";

  // A real tap by control name, so the control has to be visible and reachable, not merely wired
  // up.
  ASSERT_TRUE(Bench().Tap("HomeChangeName"));
  Bench().RunFrames(2);
  auto* rename = dynamic_cast<social::ChangePlayerNameViewController*>(gameHub->PresentedViewController().get());
  ASSERT_NE(rename, nullptr);
  // Closed by the player, it goes once (its dismissal runs the close callback, which dismisses it).
  rename->Back();
  // Gives the rename screen time to close. It has to be gone before the ranking entry beneath it
  // can be tapped.
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(gameHub->PresentedViewController(), nullptr);

  ASSERT_TRUE(Bench().Tap("HomeRanking"));
  Bench().RunFrames(2);
  EXPECT_NE(dynamic_cast<progression::LeagueHubViewController*>(gameHub->PresentedViewController().get()), nullptr);
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

// The hub's first presentation opens the fixture player's interrupted bag over it, and the player's taps reach the
// bag, not the hub's tabs beneath.
TEST_F(FactoryHubPresentationsTest, TheBagWaitingOverTheHubOpensOnItsOwnAndTakesThePlayersTaps) {
  // The automatic popups are left on in this test, unlike in the others that use the game hub: the
  // bag has to open without being asked for.
  Caches().BattleRequestsCache->UpdateCache(core::Json());
  // The fixture player must have left a bag half opened, otherwise nothing would come up over the
  // hub.
  ASSERT_TRUE(Caches().BagCache->HasInterruptedBagToOpen());
  const auto gameHub = factory->CreateGameMainHubViewController();
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunSeconds(1.0f);
  auto* bag = dynamic_cast<economy::BagOpenViewController*>(gameHub->PresentedViewController().get());
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(bag->TView()->Presenter(), nullptr) << "the bag's look has its timeline";
  // The state is remembered and compared, not checked against a fixed value, so the test holds
  // whichever step the fixture's bag resumes at.
  const economy::BagState before = bag->TView()->Presenter()->CurrentState();
  ASSERT_TRUE(Bench().Tap("BagNextButton"));
  Bench().RunSeconds(1.0f);
  // A changed state shows that the tap arrived at the bag; a tap taken by a tab beneath would
  // leave it as it was.
  EXPECT_NE(bag->TView()->Presenter()->CurrentState(), before);
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

// Goes through the shop tab's piggy-bank section in the order a player would: the info page, then
// the popup, then the opening. Each step starts only when the screen of the step before is out of
// the way.
TEST_F(FactoryHubPresentationsTest, TheShopTabsPiggyBankSectionOpensItsPagesAndItsPopupOverTheHub) {
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  record->SetMinimumMatchesToUnlockShop(0);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  social::RegisterViewBuilders(World());
  // Past the bank's first tour: the shop shows it.
  Caches().PlayerCache->UpdateCache(core::Json{{"tours", {{"Tour3", {{"trophies", 0}, {"relocked", false}}}}}});
  ASSERT_TRUE(Caches().PiggyBankCache->ShouldDisplayPiggyBank());
  // Decides which view the section uses, so it is made certain before the check for the small one.
  ASSERT_FALSE(Caches().PiggyBankCache->IsFull());
  const auto gameHub = factory->CreateGameMainHubViewController();
  gameHub->SetSuppressPresentRequestPool(true);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  // The tab is looked up by name, so this call does not depend on the order of the tabs.
  gameHub->Show(gameHub->TabIndex(ViewControllerFactory::shopTabName));
  Bench().RunFrames(2);
  const auto* shopTab = dynamic_cast<shop::ShopViewController*>(gameHub->ViewControllerAtIndex(0).get());
  ASSERT_NE(shopTab, nullptr);
  auto* section = dynamic_cast<shop::PiggyBankShopViewController*>(shopTab->PiggyBankSection().get());
  ASSERT_NE(section, nullptr) << "the bank is shown: the section is the factory's";
  EXPECT_EQ(section->TView()->GetGameObject().Name(), shop::kSmallPiggyBankShopViewBuilder)
      << "not full: the small one";

  // The section's buttons, as its view raises them.
  shop::PiggyBankShopView& buttons = *section->TView();
  // The view's own handlers are called in place of taps, so this test does not depend on where the
  // buttons lie on the page.
  buttons.HandleInfoClicked();
  EXPECT_NE(dynamic_cast<shop::PiggyBankTutorialPopupViewController*>(gameHub->PresentedViewController().get()),
            nullptr);
  // The info page dismisses itself here, as it would from its own close control. It must be gone
  // before the popup opens.
  gameHub->PresentedViewController()->DismissViewController();
  Bench().RunFrames(2);
  buttons.HandlePanelClick();
  auto* popup = dynamic_cast<shop::PiggyBankPopupViewController*>(gameHub->PresentedViewController().get());
  ASSERT_NE(popup, nullptr);
  // Its open button: the popup closes and the bag opening comes over the hub.
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  // Raising the event takes the place of a press on the popup's open button. The check that
  // follows runs no frame first, so the popup has to give way to the bag within the event itself.
  popup->Purchased.Raise();
  EXPECT_NE(dynamic_cast<economy::BagOpenViewController*>(gameHub->PresentedViewController().get()), nullptr);
  Bench().RunFrames(2);
  // The balance is compared with its value just before the event, so exactly one opening has been
  // paid for.
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems - Caches().PiggyBankCache->GetCostToOpen())
      << "the opening has started";
  fx.Backend().Deliver();  // the requests sent before it
  // Counted after the earlier requests have been delivered, since the opening waits behind them.
  // One request means that the event started a single opening.
  EXPECT_EQ(Requests(metagame::PiggyBankClient::kOpenRoute), 1u);
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

class FactoryShopTabTest : public FactoryHubPresentationsTest {
 protected:
  // The game hub made the root with the shop unlocked and shown; its shop tab.
  shop::ShopViewController* ShowShop(bool premium) {
    // Set before the factory is made again, because the one the base fixture built came before the
    // choice was known.
    fx.SetPremium(premium);
    factory = MakeFactory();
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    record->SetMinimumMatchesToUnlockShop(0);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
    gameHub = factory->CreateGameMainHubViewController();
    gameHub->SetSuppressPresentRequestPool(true);
    Bench().Wireframe().PresentViewController(gameHub, nullptr);
    Bench().RunFrames(2);
    gameHub->Show(gameHub->TabIndex(ViewControllerFactory::shopTabName));
    Bench().RunFrames(2);
    // Null if the tab is of another kind. The tests assert on the result before they use it.
    return dynamic_cast<shop::ShopViewController*>(
        gameHub->ViewControllerAtIndex(gameHub->TabIndex(ViewControllerFactory::shopTabName)).get());
  }
  // Runs even when an ASSERT ends a test early. The new root makes the wireframe drop the hub; the
  // gameHub member then lets go of it, and only after that is the base class destroyed with its
  // factory. That keeps the hub from outliving the monitors its tabs use.
  ~FactoryShopTabTest() override {
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                              nullptr);
  }

  // Shared with the wireframe. It keeps the hub reachable for the tests and for the destructor's
  // hand-over.
  std::shared_ptr<main_hub::MainHubViewController> gameHub;
};

TEST_F(FactoryShopTabTest, WithThePremiumFeatureOnTheSeasonCardFollowsTheOffersAndOpensTheSeasonPass) {
  shop::ShopViewController* shopTab = ShowShop(true);
  ASSERT_NE(shopTab, nullptr);
  const std::shared_ptr<shop::ShopSeasonCardViewController>& card = shopTab->SeasonSection();
  ASSERT_NE(card, nullptr) << "the fixture's season has the default look, which is there at once";
  EXPECT_EQ(card->TView()->GetGameObject().Name(), shop::kShopSeasonCardViewBuilder);
  // A copy of the page's order, used to compare positions. The sections may belong to different
  // types, so they are compared by address.
  const std::vector<shop::ShopView::Controller> page = shopTab->TView()->SectionControllers();
  // Gives the section's index, or the page's size if it is not on the page: in a page of five
  // sections a missing one gives 5.
  const auto at = [&page](const framework::IViewController* section) {
    return std::find_if(page.begin(), page.end(), [section](const auto& c) { return c.get() == section; }) -
           page.begin();
  };
  // Comes before the checks on order, because the size returned for a missing section would
  // otherwise pass as a position greater than zero.
  ASSERT_NE(at(card.get()), static_cast<std::ptrdiff_t>(page.size()));
  // Right before the daily deals, the first catalogue section: every offer section comes before it.
  EXPECT_EQ(at(card.get()) + 1, at(shopTab->Sections().deals.get()));
  // Together with the line above this fixes the place from both sides. A card at index 3, for
  // example, has the deals at 4 and at least one offer section before it.
  EXPECT_GT(at(card.get()), 0) << "the fixture's shop has offer sections";
  ASSERT_NE(card->GetSectionTitle(), nullptr);

  // Its tap: the season pass over the hub, closed by its own close action.
  card->TView()->HandleClicked();
  auto* pass = dynamic_cast<progression::BattlePassViewController*>(gameHub->PresentedViewController().get());
  ASSERT_NE(pass, nullptr);
  Bench().RunFrames(2);
  // The event shows that the pass was really entered, not only created and presented.
  EXPECT_TRUE(std::any_of(fx.Backend().AnalyticsEvents().begin(), fx.Backend().AnalyticsEvents().end(),
                          [](const auto& event) { return event.event_id == "EnteredBattlePassScreen"; }));
}

// An offer's outfit details in the shop open the outfit's preview over the hub; leaving it gives the shop back its
// camera, off.
TEST_F(FactoryShopTabTest, AnOffersOutfitDetailsOpenTheOutfitsPreviewOverTheHub) {
  shop::ShopViewController* shopTab = ShowShop(false);
  ASSERT_NE(shopTab, nullptr);
  std::shared_ptr<shop::OfferViewController> cell;
  // Takes the first offer of the first offer section that has one. Sections of other kinds fail
  // the cast and are passed over, and so are empty offer sections.
  for (const shop::ShopView::Controller& section : shopTab->TView()->SectionControllers()) {
    const auto* offers = dynamic_cast<shop::ShopOfferSections::Section*>(section.get());
    if (offers && !offers->Controllers().empty()) cell = offers->Controllers().front().second;
    if (cell) break;
  }
  ASSERT_NE(cell, nullptr) << "the fixture's shop shows no offer";
  // Raises the event the offer's cell would raise for its outfit, so the test does not need an
  // offer with a button in view.
  cell->OpenedSkinDetails.Raise("skin_red");
  // A shared pointer, so the preview stays alive while its own back action removes it from the
  // hub.
  const auto preview =
      std::dynamic_pointer_cast<economy::SkinSelectionViewController>(gameHub->PresentedViewController());
  ASSERT_NE(preview, nullptr) << "the outfit details opened nothing";
  Bench().RunFrames(2);
  preview->OnBackClicked();
  Bench().RunSeconds(1.0f);
  // Checked once the preview has had a second to leave. A camera left on would mean that the
  // preview had not put the hub back as the shop needs it.
  EXPECT_FALSE(gameHub->GetMainHubCamera()->GetCameraActive());
}

// The counterpart of the premium test. The section must be null, and the whole world is searched
// as well, so that a card's view cannot be left behind without a controller.
TEST_F(FactoryShopTabTest, WithThePremiumFeatureOffTheShopHasNoSeasonCard) {
  shop::ShopViewController* shopTab = ShowShop(false);
  ASSERT_NE(shopTab, nullptr);
  EXPECT_EQ(shopTab->SeasonSection(), nullptr);
  EXPECT_EQ(World().FindObjectOfType<shop::ShopSeasonCardView>(true), nullptr);
}

// The game hub's account check over the factory's account-sync popups and the client factory's sync providers:
// a platform user of another game account is offered the switch; a sign-in that fails, or a user of this very
// account, is offered nothing.
class FactoryAccountSyncTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  // Prepares a signed-in platform user, the remote switch for the sync, and a link to a different
  // user. All of it is in place before a test creates its hub, since the hub's check starts on its
  // own after a delay.
  FactoryAccountSyncTest() {
    // The client factory's providers take the SDK of the backend's world.
    native::InstallGamesServicesSdk(fx.Backend().World(), sdk);
    // This address differs from the linked one set below. The two do not match, so the check
    // cannot settle the question itself and has to ask the backend who owns the account.
    sdk->email = "player@example.org";
    sdk->id_token = "gp-token";
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    record->SetEnableGooglePlaySync(true);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
    // Linked once to another platform user: the check asks whose account the signed-in one is.
    Caches().PlayerCache->SetSyncProviderId(metagame::SyncProviderType::GooglePlay, "linked@example.org");
    Caches().BattleRequestsCache->UpdateCache(core::Json::object());
  }
  // Replaces the root so that the wireframe lets go of the last hub before the SDK and the base
  // fixture are destroyed.
  ~FactoryAccountSyncTest() override {
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "End", log),
                                              nullptr);
  }

  // Initialised before the constructor body runs, which installs it and fills in the user. The
  // tests keep this pointer to answer sign-ins and to read the recorded calls.
  std::shared_ptr<native::DesktopGamesServicesSdk> sdk = std::make_shared<native::DesktopGamesServicesSdk>();
};

TEST_F(FactoryAccountSyncTest, APlatformUserOfAnotherAccountIsOfferedTheSwitchInTheFactorysPopup) {
  // Each refused case differs from the first in one thing only. The second keeps the other owner
  // but fails the sign-in; the third signs in but the account is the player's own. A wrong answer
  // therefore points to one condition.
  const struct {
    const char* what;
    bool signedIn;
    std::string accountOwner;
    bool offered;
  } cases[] = {
      {"another account's user", true, "other-player", true},
      {"a failed sign-in", false, "other-player", false},
      {"this account's own user", true, Caches().PlayerCache->PlayerId(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Signed out, as at every start: the check signs in.
    sdk->SignOut();
    // Set again in each round, because the owner named in the reply changes with the case.
    fx.Backend().Answer(
        metagame::SyncGooglePlayProvider::kCredentialsRoute,
        testing_support::FakeBackend::Reply::Success(
            {{"playerId", c.accountOwner}, {"playerAccessToken", "other-token"}, {"name", "Other"}, {"trophies", 7}}));
    // A new hub for each case, since presenting a hub is what starts the check.
    const auto gameHub = factory->CreateGameMainHubViewController();
    gameHub->SetSuppressPresentRequestPool(true);
    Bench().Wireframe().PresentViewController(gameHub, nullptr);
    // A tenth of a second past the check's delay, so the sign-in has been requested and is now
    // waiting for its answer.
    Bench().RunSeconds(main_hub::MainHubViewController::kAccountCheckDelaySeconds + 0.1f);
    // Fails the test if no sign-in is waiting. Without this, a check that did not start would look
    // like a correct refusal in the two cases that offer nothing.
    ASSERT_TRUE(sdk->AnswerAuthentication(c.signedIn, c.signedIn ? "" : "sign-in failed", "gp-user"))
        << "the check never signed in";
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "silent"), 1)
        << "the check signs in without the platform's screen";
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "interactive"), 0);
    // Cleared for the next round. Otherwise the second case would count two silent sign-ins and
    // fail.
    sdk->calls.clear();
    // Delivers the account owner's reply. The popup depends on it, so it can be looked for only
    // after this.
    fx.Backend().Deliver();
    Bench().RunFrames(2);
    // Holds the popup through the dismissal, so that it still exists when Destroy is called on it.
    const framework::ViewControllerPtr shown = gameHub->PresentedViewController();
    EXPECT_EQ(dynamic_cast<social::AccountSyncPopupViewController*>(shown.get()) != nullptr, c.offered);
    if (shown) {
      shown->DismissViewController();
      shown->Destroy();
    }
    // Takes this round's hub off the wireframe, so that only the loop's own pointer is left and
    // the hub ends with the round. The next case then starts without an old hub still running its
    // check.
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                              nullptr);
    Bench().RunFrames(2);
  }
}

}  // namespace
}  // namespace screens
