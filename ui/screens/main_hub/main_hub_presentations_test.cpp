// The hub's popup presentations on the screen bench over the fixture login
// and the fake backend, with recording stand-ins for the screens they open:
// which screen each operation presents through the hub's queue, when the
// chooser's two callbacks run, the analytics they send, and the requests of
// the bag openings.

#include "ui/screens/main_hub/main_hub_presentations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/bags_client.h"
#include "testing/main_hub/recording_hub_events.h"
#include "testing/main_hub/recording_hub_popup_screens.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"

namespace main_hub {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Reply = testing_support::FakeBackend::Reply;

class PresentationsTest : public testing::HubBenchTest {
 protected:
  // Dependencies() dereferences the hub and the bags client, so it is called after Open().
  PresentationsTest() {
    Open();
    presentations = std::make_unique<MainHubPresentations>(Dependencies());
    // The tour selection the bench put over the home tab goes, so the hub's queue is empty.
    home->DismissViewController(selection);
    // Throws away the lines logged by the opening and the dismissal, so a test's first Take()
    // starts with its own lines.
    Take();
  }
  // The presentations hold references to the recorders below and to the bench's hub. This body
  // runs before the members and the base are destroyed, so the presentations still find a living
  // hub to withdraw from.
  ~PresentationsTest() override { presentations.reset(); }

  // Without an asset loader: every offer's art counts as ready.
  MainHubPresentationsDependencies Dependencies() {
    // Designated initializers must keep the order of the struct's fields. The asset loader is not
    // named and stays null; a test that needs one sets it on the returned copy.
    return MainHubPresentationsDependencies{
        .hub = *hub,
        .screens = popups,
        .rating = rating,
        .tournamentEvent = tournament,
        .inboxPopupEvent = inbox,
        .sceneWireframe = Bench().Wireframe(),
        .configuration = fx.Backend().Login().Runtime(),
        .playerCache = *Caches().PlayerCache,
        .shopCache = *Caches().ShopCache,
        .bagCache = *Caches().BagCache,
        .oneTimeOfferCache = *Caches().OneTimeOfferCache,
        .seasonCache = *Caches().SeasonCache,
        .championBadgeCache = *Caches().ChampionBadgeCache,
        .tournamentCache = *Caches().TournamentCache,
        .bagsClient = *bagsClient,
        .analytics = fx.Backend().Analytics(),
        .texts = texts,
    };
  }

  // The two callbacks of one operation, each writing a line.
  IMainHubPresenter::Callback Line(const std::string& line) {
    // The text is captured by value because the callback outlives the argument. It also captures
    // the fixture, so it must not run after the test is over.
    return [this, line] { log->push_back(line); };
  }
  // Publishes a changed copy of the current remote configuration. Because the copy starts from the
  // current record, changes add up within a test: a switch set by one call keeps its value until a
  // later call sets it again.
  void Remote(const std::function<void(core::RemoteConfig&)>& change) {
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    change(*record);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(record);
  }
  // Puts the whole count into losses, so wins and losses together make `matches`. The "shop
  // locked" case uses 0 for a player without a match.
  void SetMatches(int32_t matches) {
    Caches().PlayerCache->SetWins(0);
    Caches().PlayerCache->SetLosses(matches);
  }
  // A remote offer with the automatic hook, its art in `bundle` when given.
  static core::Json AutomaticOffer(const std::string& id, int priority, const std::string& bundle = "") {
    core::Json metadata = {{"priority", priority}, {"hooks", {{{"type", "Automatic"}}}}};
    // Without a bundle the offer's metadata names no art at all, rather than an empty one.
    if (!bundle.empty()) metadata["customization"] = {{"name", "art"}, {"bundle", bundle}};
    // The offer's own id and its pack id differ: "next" gets the pack "seg_next". The seen marks
    // in the tests go by the offer's id, without the prefix.
    return core::Json{{"id", id},
                      {"validUntil", "2026-12-29T12:00:00Z"},
                      {"packInfo",
                       {{"packId", "seg_" + id},
                        {"buyInfo", {{"hardCurrency", 10}}},
                        {"reward", {{"softCurrency", 100}}},
                        {"metadata", std::move(metadata)}}}};
  }
  // The backend's reply to opening a pending bag: 25 soft and 3 hard currency and no items.
  static core::Json Prize() {
    return {{"openingChestId", "o1"},
            {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", core::Json::array()}}}};
  }

  // The recorders are handed to the presentations by reference. They are declared before
  // `presentations` so that they are built earlier and destroyed later.
  testing_main_hub::RecordingHubPopupScreens popups{World(), log};
  testing_main_hub::RecordingRatingPrompts rating{World(), log};
  testing_main_hub::RecordingTournamentEvent tournament;
  testing_main_hub::RecordingInboxPopupEvent inbox;
  shared::AssetLoader assetLoader{World(), library};
  std::unique_ptr<MainHubPresentations> presentations;
};

TEST_F(PresentationsTest, TheFirstRatingSwitchOnChoosesThePromptAndNoneFinishesAtOnce) {
  struct Case {
    bool custom, customSoft, native, nativeSoft;
    std::vector<std::string> lines;
  };
  // Going down the rows, one more switch is off each time, so a row shows which prompt comes next
  // in precedence. With all four off, the finished callback runs before the other one.
  const std::vector<Case> cases = {
      {true, true, true, true, {"Rating.Present", "callback"}},
      {false, true, true, true, {"GenericRating.Present", "callback"}},
      {false, false, true, true, {"NativeRating", "callback"}},
      {false, false, false, true, {"NativeSoftRating", "callback"}},
      {false, false, false, false, {"finished", "callback"}},
  };
  for (const Case& c : cases) {
    Remote([&](core::RemoteConfig& r) {
      r.SetEnableCustomRatingPopup(c.custom);
      r.SetEnableCustomSoftRatingPopup(c.customSoft);
      r.SetEnableNativeRatingPopup(c.native);
      r.SetEnableNativeSoftRatingPopup(c.nativeSoft);
    });
    // Forgets the popup of the case before, so that the check after the call sees just what this
    // case opened.
    rating.popup.reset();
    presentations->PresentRating(Line("callback"), Line("finished"));
    EXPECT_EQ(Take(), c.lines);
    // A popup left over the hub would make the next case's screen wait in the queue. The Take()
    // that follows drops the lines of this dismissal.
    if (rating.popup) rating.popup->DismissViewController();
    Take();
  }
}

TEST_F(PresentationsTest, NoAutomaticOfferWhileOffersAreOffTheShopIsLockedOrTooFewMatchesWerePlayed) {
  // Each setup breaks one condition of a state that otherwise allows offers. In the last one the
  // baseline's 10 matches fall short of the required 50.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"offers off", [this] { Remote([](core::RemoteConfig& r) { r.SetEnableOffers(false); }); }},
      {"shop locked", [this] { SetMatches(0); }},
      {"too few matches",
       [this] { Remote([](core::RemoteConfig& r) { r.SetMinimumMatchesToShowAutomaticPopupOffers(50); }); }},
  };
  // Gives each case a piggy-bank offer with its own number: 2, 3 and 4, since it is raised before
  // it is read.
  int32_t level = 1;
  for (const auto& [name, setup] : cases) {
    // Restores all three conditions first, because the match count and the remote switches of the
    // previous case are still in force.
    SetMatches(10);
    Remote([](core::RemoteConfig& r) {
      r.SetEnableOffers(true);
      r.SetMinimumMatchesToShowAutomaticPopupOffers(0);
    });
    setup();
    EXPECT_FALSE(presentations->CanShowOffersAutomatically()) << name;
    presentations->PresentOffers(Line("callback"), Line("finished"));
    EXPECT_THAT(Take(), ElementsAre("finished", "callback")) << name;
    presentations->PresentPiggyBank(nullptr, Line("finished"));
    // The switch for offers does not hold back the bank's automatic popup; the locked shop and the
    // missing matches do. So a popup is expected in the "offers off" case alone.
    EXPECT_EQ(popups.piggyBank == nullptr, std::string(name) != "offers off") << name;
    popups.piggyBank.reset();
    Take();
    // A piggy-bank offer a remote action marked waits behind the same shop and match checks, still unseen.
    Caches().ShopCache->SetPiggyBankContextualOffer(metagame::PiggyBankContextualOffer{"", ++level});
    presentations->PresentPiggyBank(nullptr, Line("finished"));
    const bool held = std::string(name) != "offers off";
    EXPECT_EQ(popups.piggyBank == nullptr, held) << name;
    // Where the popup opens, the offer already counts as seen when PresentPiggyBank returns. Where
    // it is held back, it must stay unseen so that it can still be shown later.
    EXPECT_EQ(Caches().ShopCache->HasSeenPiggyBankContextualOfferPopup(), !held) << name;
    // In the "offers off" case the popup is still open and has not finished, so this exact list
    // applies to the held cases.
    if (held) {
      EXPECT_THAT(Take(), ElementsAre("finished")) << name;
    }
    popups.piggyBank.reset();
    // Without this the next case's first PresentPiggyBank would meet a marked offer instead of
    // testing the automatic popup.
    Caches().ShopCache->SetPiggyBankContextualOffer(std::nullopt);
    Take();
  }
}

TEST_F(PresentationsTest, TheFirstUnseenAutomaticRemoteOfferShowsMarkedSeenAndItsBackFinishes) {
  SetMatches(10);
  core::Json store = testing_support::FixtureLogin::Payload("store");
  // The seen offer is both first in the list and higher in priority, 20 against 19, so reaching
  // "next" proves that it was skipped.
  store["segmentedPacks"] = core::Json::array({AutomaticOffer("seen", 20), AutomaticOffer("next", 19)});
  Caches().UpdateShopCache(store);
  metagame::IShopCacheReadonly& shop = *Caches().ShopCache;
  shop.SeenOfferPopup("seen");

  presentations->PresentOffers(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("RemoteHandler(next, MainScreenForced).Bind", "OfferInfo(next).Present", "callback"));
  auto screen = popups.offerInfo;
  ASSERT_NE(screen, nullptr);
  // Presenting is not yet showing: the offer is marked seen when the screen reports itself
  // presented, so one that still waits in the queue stays unseen.
  EXPECT_FALSE(shop.HasSeenOfferPopup("next"));
  screen->presented();
  EXPECT_TRUE(shop.HasSeenOfferPopup("next"));
  screen->closed();
  screen->backed();
  EXPECT_THAT(Take(), ElementsAre("OfferInfo(next).Dismiss", "finished"));
  EXPECT_THAT(Events(), ElementsAre("OfferShow", "OfferClose"));
}

TEST_F(PresentationsTest, AnOfferWhoseArtStillLoadsIsNeitherShownNorSeen) {
  SetMatches(10);
  // The bundle is remote, so asking for the art starts a download that is not complete within the
  // call.
  library.AddRemote("offer_art", 100);
  core::Json store = testing_support::FixtureLogin::Payload("store");
  store["segmentedPacks"] = core::Json::array({AutomaticOffer("art", 20, "offer_art")});
  Caches().UpdateShopCache(store);

  MainHubPresentationsDependencies dependencies = Dependencies();
  dependencies.assetLoader = &assetLoader;
  // The new presentations are constructed before the assignment destroys the old ones, so two
  // exist over the same hub for a moment. The test then calls the new ones directly, not through
  // the hub.
  presentations = std::make_unique<MainHubPresentations>(dependencies);
  presentations->PresentOffers(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("finished", "callback"));
  EXPECT_TRUE(library.IsDownloading("offer_art")) << "the load goes on";
  EXPECT_FALSE(Caches().ShopCache->HasSeenOfferPopup("art"));
}

TEST_F(PresentationsTest, TheHomeTabsOffersOpenTheirDetailScreensAndThePiggyBankAndDoubleLossTheirOwn) {
  const metagame::SpecialOfferPackData& special = *Caches().ShopCache->SpecialOffers().begin();
  // Both the position reference and the presented callback may be null.
  presentations->ShowSpecialOffer(nullptr, special, "MainScreen", nullptr, Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("SpecialHandler(starter, MainScreen).Bind", "OfferInfo(starter).Present"));
  popups.offerInfo->backed();
  EXPECT_THAT(Take(), ElementsAre("OfferInfo(starter).Dismiss", "finished"));

  presentations->ShowPiggyBankOffer("MainScreen", Line("presented"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("PiggyBank(MainScreen).Present"));
  popups.piggyBank->presented();
  popups.piggyBank->purchased();
  popups.piggyBank->finished();
  EXPECT_THAT(Take(), ElementsAre("presented", "BuyPiggyBank", "finished"));
  // Finishing does not take the popup down, so the test dismisses it to free the hub's queue. The
  // line this logs is drained by the next Take(), which is why the double-loss list starts with
  // the piggy bank's dismissal.
  popups.piggyBank->DismissViewController();

  // The cache is given the address of this message, which stays alive until the test ends.
  networking::MatchEndOfferMessage message;
  message.SoftCurrencyReward = 500;
  Caches().OneTimeOfferCache->AddOneTimeOffer("Tour2", &message);
  presentations->PresentDoubleLossOffer(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("PiggyBank(MainScreen).Dismiss", "DoubleLoss(Tour2).Present", "callback"));
  // Buying reaches the wallet but does not finish the offer: no "finished" line follows here.
  popups.doubleLoss->buy(500);
  EXPECT_THAT(Take(), ElementsAre("Wallet.Coins"));
}

TEST_F(PresentationsTest, PendingChestsOpenOneAfterAnotherAndFinishOnceWhenNoneIsLeft) {
  const core::Json bag = {{"occupied", true},      {"tour", "Tour1"}, {"lockedUntil", "0001-01-01T00:00:00Z"},
                          {"subType", "silver"},   {"isNew", false},  {"speedUpCount", 0},
                          {"todaySpeedUpCount", 0}};
  core::Json slots = core::Json::array({core::Json{{"occupied", false}, {"todaySpeedUpCount", 0}}});
  slots.front()["speedUpRefreshTime"] = "2026-01-02T00:00:00Z";
  const core::Json questChests = core::Json::array(
      {core::Json{{"tour", "Tour1"}, {"pointsFilled", 0}, {"subType", "q_small"}, {"positionInCycle", 1}}});
  // The two pending bags are identical, so the chain has to count entries and cannot tell them
  // apart by content.
  Caches().BagCache->UpdateCache({{"matchChests", slots},
                                  {"victoryChests", core::Json::array()},
                                  {"freeChests", core::Json::array()},
                                  {"pendingChests", core::Json::array({bag, bag})},
                                  {"questChests", questChests},
                                  {"openingChestQueue", core::Json::array()}});
  presentations->PresentPendingChests(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Present", "callback"));
  for (int opened = 0; opened < 2; ++opened) {
    // Keeps this pass's screen, since leaving its prizes opens the next bag and replaces the
    // recorded one.
    auto screen = popups.bagOpen;
    // The reply is prepared before open() sends the request. open() returns the bag's look at
    // once; the prize arrives with Deliver().
    fx.Backend().Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Success(Prize()));
    EXPECT_EQ(screen->open().AssetBagType(), "silver");
    fx.Backend().Deliver();
    Take();
    screen->LeavePrizes();
  }
  // Holds the lines of the second bag's LeavePrizes() alone. Those of the first, with the second
  // screen's presentation, were dropped by the Take() inside the second pass.
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Dismiss", "finished"));
  // OpenPendingBag is logged as the prize's currency and card changes, once per bag.
  EXPECT_THAT(Events(), ElementsAre("HardCurrencyVar", "SoftCurrencyVar", "CardVar", "HardCurrencyVar",
                                    "SoftCurrencyVar", "CardVar"));

  // A failed collection shows the code and finishes the chain.
  Caches().BagCache->UpdateCache({{"matchChests", slots},
                                  {"victoryChests", core::Json::array()},
                                  {"freeChests", core::Json::array()},
                                  {"pendingChests", core::Json::array({bag})},
                                  {"questChests", questChests},
                                  {"openingChestQueue", core::Json::array()}});
  presentations->PresentPendingChests(nullptr, Line("finished"));
  fx.Backend().Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Error("503"));
  popups.bagOpen->open();
  fx.Backend().Deliver();
  // Other lines may accompany the failure, so the check asks just for the finish.
  EXPECT_THAT(Take(), Contains("finished"));
  EXPECT_EQ(Message(), "generic_error(503)");
}

TEST_F(PresentationsTest, InterruptedBagsReopenWithTheirRerollsOneAfterAnother) {
  core::Json slots = core::Json::array({core::Json{{"occupied", false}, {"todaySpeedUpCount", 0}}});
  slots.front()["speedUpRefreshTime"] = "2026-01-02T00:00:00Z";
  // An opening the player left midway, with its prize already in the cache. That is why this test
  // prepares no backend reply, unlike the one for pending bags.
  const auto opening = [](const std::string& id) {
    return core::Json{{"openingChestId", id},
                      {"tour", "Tour1"},
                      {"contentType", "victory"},
                      {"rerollsLeft", 2},
                      {"reward", {{"softCurrency", 25}, {"hardCurrency", 0}, {"items", core::Json::array()}}}};
  };
  Caches().BagCache->UpdateCache(
      {{"matchChests", slots},
       {"victoryChests", core::Json::array()},
       {"freeChests", core::Json::array()},
       {"pendingChests", core::Json::array()},
       {"questChests", core::Json::array({core::Json{
                           {"tour", "Tour1"}, {"pointsFilled", 0}, {"subType", "q_small"}, {"positionInCycle", 1}}})},
       {"openingChestQueue", core::Json::array({opening("o1"), opening("o2")})}});
  presentations->PresentInterruptedBag(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Present", "callback"));
  for (int opened = 0; opened < 2; ++opened) {
    auto screen = popups.bagOpen;
    const BagData data = screen->open();
    EXPECT_EQ(data.AssetBagType(), "gold") << "a victory bag opens with the gold look";
    EXPECT_EQ(data.MaxNumberOfRerolls(), 2);
    // The stored prize is handed to the screen after it has been presented, so `drawn` is checked
    // from here on. The ids come in queue order, "o1" and then "o2".
    screen->postPresent();
    ASSERT_TRUE(screen->drawn.has_value());
    EXPECT_EQ(screen->drawn->Id(), opened == 0 ? "o1" : "o2");
    screen->LeavePrizes();
  }
  // Nothing is drained inside the loop, so this list spans both bags. The first bag's presentation
  // was taken before the loop; the one in the middle is the second bag's.
  EXPECT_THAT(Take(), ElementsAre("BagOpen.ShowDrawnPrizes", "BagOpen.Dismiss", "BagOpen.Present",
                                  "BagOpen.ShowDrawnPrizes", "BagOpen.Dismiss", "finished"));
  EXPECT_FALSE(Caches().BagCache->HasInterruptedBagToOpen());
}

TEST_F(PresentationsTest, TheSeasonStartPopupReportsItsShowClickAndCloseAndFinishesAtClose) {
  const metagame::PlayerSeason* season = Caches().SeasonCache->CurrentSeason();
  ASSERT_NE(season, nullptr);
  presentations->PresentSeasonStart(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(), ElementsAre("Subscriber.WithSeasonStart", "Subscriber.Present"));
  auto popup = popups.subscriber;
  // Raising the event stands for the popup appearing, and this marks the season's start as seen.
  // The flag is read through the pointer fetched before the popup opened.
  popup->presented.Raise();
  EXPECT_TRUE(season->SeenSeasonStart());
  popup->click("Subscribe");
  popup->close();
  EXPECT_THAT(Take(), ElementsAre("Subscriber.Dismiss", "finished")) << "the callback is not called";
  EXPECT_THAT(Events(), ElementsAre("SubscriptionPopupShow", "SubscriptionPopupClick", "SubscriptionPopupClose"));
}

TEST_F(PresentationsTest, TheChampionBadgePopupFinishesWhileItIsStillOpen) {
  ASSERT_TRUE(Caches().ChampionBadgeCache->HasBadge());
  presentations->PresentChampionBadgePopup(Line("callback"), Line("finished"));
  EXPECT_THAT(Take(),
              ElementsAre("ChampionBadge.Setup(MainScreenForced)", "ChampionBadge.Present", "callback", "finished"));
  // Closing later just dismisses the popup and does not run the finished callback a second time.
  popups.championBadge->close();
  EXPECT_THAT(Take(), ElementsAre("ChampionBadge.Dismiss"));
}

TEST_F(PresentationsTest, TheRankUpReportsTheChangeAndFinishesAfterItsExit) {
  presentations->PresentLeagueRankUp(metagame::LeagueRanking(3, 3, {}), 5, 2, Line("callback"), Line("finished"));
  // The setup takes the current position first: a move from 5 to 2 is passed to the operation as
  // (5, 2) and logged as (2, 5). The analytics event is sent on presenting, before the exit.
  EXPECT_THAT(Take(), ElementsAre("RankUp.Setup(2, 5)", "RankUp.Present", "callback"));
  EXPECT_THAT(Events(), ElementsAre("RankingChangeAfterMatch"));
  popups.rankUp->exit();
  EXPECT_THAT(Take(), ElementsAre("RankUp.Dismiss", "finished"));
}

TEST_F(PresentationsTest, TheSettingsButtonOpensTheProfileAndATourUnlockWithoutAHomeTabDoesNothing) {
  // Goes through the hub, which reaches the presentations because they registered themselves as
  // its profile popup.
  hub->ShowProfilePopup(0);
  EXPECT_THAT(Take(), ElementsAre("Profile(" + Caches().PlayerCache->PlayerId() + ", 0).Present"));
  popups.profile->close();
  EXPECT_THAT(Take(), ElementsAre("Profile(" + Caches().PlayerCache->PlayerId() + ", 0).Dismiss"));

  presentations->PresentTourUnlock(Tour("Tour2"), Line("callback"));
  // An empty log covers both halves: no screen was presented and the callback did not run.
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace main_hub
