// A player's tournament profile on the screen bench over the fake backend, composed as the screen factory does:
// the scorecard tab first, the profile tab second. The hub loads through its barrier over both answers and asks once;
// the profile tab asks for its own profile the first time it is shown and fills its figures and the capped team; a
// failed request closes the hub with a toast and the other answer, late, touches nothing; a team is copied only when
// every item is owned; a string pack is bought with gems or the promotion offered.

#include "ui/screens/tournaments/tournament_profile_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/shop_client.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournament_profile_tab_view_controller.h"
#include "ui/screens/tournaments/tournament_profile_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using core::Json;
using gameplay_data::ItemType;
using Reply = testing_support::FakeBackend::Reply;

constexpr const char* kRival = "rival-1";
constexpr const char* kTournament = "cup-1";
constexpr const char* kNone = "00000000-0000-0000-0000-000000000000";

// The fixture player's own shape under another name, its hero a level above a cap of 1, its wristband `wristband`.
Json RivalAnswer(const std::string& wristband = kNone, const std::string& string = "string_gold") {
  Json answer = testing_support::FixtureLogin::Payload("player");
  answer["id"] = kRival;
  // The tags stay in the name so a test can tell plain display from rich text: the hub must show
  // them as typed.
  answer["name"] = "<b>Rival</b>";
  answer["providerUserPicURL"] = "https://pictures/rival";
  answer["softCurrency"] = 0;
  answer["inventory"]["items"]["char_a"]["level"] = 2;
  // The rival owns the band while the local player doesn't, so putting it in the rival's deck
  // gives a team that can't be copied.
  answer["inventory"]["items"]["band"] = {
      {"id", "band"}, {"quantity", 1}, {"level", 0}, {"equipped", true}, {"new", false}};
  answer["inventory"]["decks"][0]["wristband"] = wristband;
  answer["inventory"]["decks"][0]["string"] = string;
  return answer;
}

// Builds one store entry that sells `count` of `item` for `price` gems: ("gold_12", "string_gold",
// 90, 12) costs 90 and rewards 12 gold strings. The count is keyed by the item id under the
// reward's items.
Json StringPack(const std::string& id, const std::string& item, int32_t price, int32_t count) {
  return Json{{"packInfo",
               {{"packId", id},
                {"name", "strings"},
                {"buyInfo", {{"hardCurrency", price}}},
                {"reward", {{"items", {{item, count}}}}}}}};
}

// Holds the fake backend, the clients over it and the controllers of the hub under test.
// googletest builds a new instance for each test, so requests, analytics and caches start afresh
// there, but a test that calls Open several times shares them between its hubs.
class TournamentProfileTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TournamentProfileTest() {
    economy::RegisterViewBuilders(bench.World());
    team::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    testing::RegisterTestViewBuilders(bench.World());
    backend.Login().LoadAll();
    Json store = testing_support::FixtureLogin::Payload("store");
    // Two packs of gold strings with a plain one between them, so that a lookup by item has
    // something to leave out and the order of what remains can be seen.
    store["consumablePacks"] =
        Json::array({StringPack("gold_12", "string_gold", 90, 12), StringPack("plain_5", "string_plain", 20, 5),
                     StringPack("gold_3", "string_gold", 30, 3)});
    backend.Caches().ShopCache->UpdateCache(store);
    itemAssets.names = {{"band", "Band"}, {"char_a", "Hero"}};
  }

  // Opens a hub for `playerId` as the current one, replacing `hub`, `scorecard` and `profileTab`.
  // The requests go out during the presentation, but the answers the backend holds come with
  // Deliver, so a test can look at the loading state in between. `cap` reaches the profile tab
  // alone.
  std::shared_ptr<TournamentProfileViewController> Open(const std::string& playerId, int32_t cap = 1) {
    hub = std::make_shared<TournamentProfileViewController>(
        bench.World(), kTournamentProfileViewBuilder,
        TournamentProfileServices{bench.Wireframe(), texts, profileClient, pictures, eventsClient}, playerId,
        kTournament);
    scorecard = std::make_shared<testing::RecordingScorecardTab>(bench.World());
    const metagame::CacheCollection& caches = backend.Caches();
    profileTab = std::make_shared<TournamentProfileTabViewController>(
        bench.World(), kTournamentProfileTabViewBuilder,
        TournamentProfileTabServices{bench.Wireframe(), screens, itemAssets, viewAssets, attributes,
                                     *backend.Configs().ItemsConfig(), *caches.PlayerCache, *caches.ShopCache,
                                     *caches.InventoryCache, playerClient, profileClient, shopClient,
                                     backend.Analytics(), backend.Login().Runtime(), texts},
        cap, nullptr);
    hub->AddTab(scorecard, nullptr);
    hub->SetTournamentScorecard(scorecard);
    hub->AddTab(profileTab, nullptr);
    // The first tab is shown before the presentation, so the hub has a shown tab to tell when the
    // enter effect ends.
    hub->ShowInitial(0);
    // Plays the opener's part: it takes the hub off the host and destroys it. The log gets one
    // entry per run, which lets the tests check that the hub closed once or not at all.
    hub->SetCloseCallback([this] {
      log.push_back("Closed");
      host->DismissViewController(hub);
      hub->Destroy();
    });
    host->PresentViewController(hub);
    return hub;
  }
  // Adds up the comparisons, worth 0 or 1, over the requests the backend has been asked so far; a
  // test that opens several hubs therefore gets the sum for them all.
  size_t Asked(const std::string& route) const {
    size_t n = 0;
    for (const auto& asked : backend.AskedRequests()) n += asked.route == route;
    return n;
  }
  size_t Count(const std::string& eventId) {
    size_t n = 0;
    for (const auto& event : backend.AnalyticsEvents()) n += event.event_id == eventId;
    return n;
  }
  // The text is read before time moves. The 2.5 s that follow also let a closing hub finish its
  // exit, which the failure test counts on when it checks the log.
  std::string TakeToast() {
    std::string text = bench.TextOf("ShortLivedMessage");
    bench.RunSeconds(2.5f);
    return text;
  }
  TournamentProfileTabView& Tab() { return *profileTab->TView(); }
  // Goes through the button's own callback, as a tap does, so the hub's Show runs with index 1. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void ShowProfileTab() {
    ASSERT_TRUE(hub->TView()->GetItemViewAtIndex(1));
    hub->TView()->GetItemViewAtIndex(1)->OnClick();
  }
  // The rival's profile tab, filled.
  void OpenRivalTab(const Json& answer = RivalAnswer()) {
    // A lasting answer, since the route is asked twice: by the hub when it is presented and by the
    // tab when it is first shown. The first Deliver below settles the hub's requests, the second
    // fills the tab.
    backend.Answer(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Success(answer));
    Open(kRival);
    backend.Deliver();
    ShowProfileTab();
    backend.Deliver();
  }
  std::vector<std::string> StatTexts() {
    std::vector<std::string> shown;
    for (const auto& row : Tab().stats) shown.push_back(row->_value->GetText());
    return shown;
  }

  // Members are built in this order and destroyed in reverse. The bench and the backend come first
  // because the initialisers below take references to them, and the controllers come after the
  // clients they are given, so they are released before them.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  shared::ViewAssetsFactory viewAssets{nullptr};
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  testing_team::RecordingTeamScreens team{bench, backend, bench.Wireframe(), texts};
  // Built over `team`, so the popups the profile tab opens can be found in the fields of `team`,
  // while `built` keeps their names in the order they were asked for.
  testing::RecordingTournamentScreens screens{bench.World(), team};
  std::shared_ptr<economy::testing::FakePictures> pictures = std::make_shared<economy::testing::FakePictures>();
  std::shared_ptr<metagame::ProfileClient> profileClient = std::make_shared<metagame::ProfileClient>(
      backend.Queue(), *backend.Caches().PlayerCache, *backend.Caches().InventoryCache, *backend.Caches().LeagueCache,
      *backend.Configs().LeaguesConfig(), backend.Configs().ItemsConfig(), *backend.Configs().SkinsConfig(),
      backend.Configs().PlayerConfig().get(), backend.Configs().PremiumConfig().get());
  std::shared_ptr<metagame::EventsClient> eventsClient = std::make_shared<metagame::EventsClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *backend.Caches().PlayerCache,
      *backend.Caches().InventoryCache, *backend.Caches().ShopCache, *backend.Caches().TournamentCache,
      *backend.Caches().RegionCache);
  std::shared_ptr<metagame::ShopClient> shopClient = std::make_shared<metagame::ShopClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *backend.Caches().PlayerCache,
      *backend.Caches().ShopCache, *backend.Caches().OneTimeOfferCache, *backend.Caches().InventoryCache,
      *backend.Caches().BagCache, backend.Analytics(), backend.Login().Runtime());
  std::shared_ptr<metagame::PlayerClient> playerClient = std::make_shared<metagame::PlayerClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), backend.Caches().PlayerCache,
      backend.Caches().TutorialCache, backend.Caches().InventoryCache, backend.Configs().ItemsConfig(),
      backend.Configs().PacksConfig().get(), backend.Caches().ShopCache, backend.Analytics());
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<TournamentProfileViewController> hub;
  std::shared_ptr<testing::RecordingScorecardTab> scorecard;
  std::shared_ptr<TournamentProfileTabViewController> profileTab;
  std::vector<std::string> log;
};

TEST_F(TournamentProfileTest, HubLoadsThroughItsBarrierOnTheScorecardTabAndAsksOnce) {
  backend.Answer(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Success(RivalAnswer()));
  // The one-time answer is used first: the hub's profile request gets silence, and the tab's later
  // request gets the lasting success.
  backend.AnswerOnce(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Silence());
  backend.Answer(metagame::EventsClient::kGetTournamentScoreCardRoute,
                 Reply::Success({{"scoresByRound", Json::array({Json::object(), Json::object()})}}));
  Open(kRival);
  EXPECT_EQ(scorecard->playerId, kRival);
  EXPECT_FALSE(profileTab->HasFocus());
  EXPECT_TRUE(scorecard->HasFocus());
  EXPECT_TRUE(bench.IsVisible("TournamentProfileLoading"));
  EXPECT_FALSE(bench.IsVisible("TournamentProfileLoaded"));
  EXPECT_EQ(hub->TView()->GetItemViewAtIndex(1)->_label->GetText(), "profile_label");

  // Only the score card has come: still loading.
  backend.Deliver();
  EXPECT_EQ(scorecard->rounds, (std::vector<size_t>{2}));
  EXPECT_TRUE(bench.IsVisible("TournamentProfileLoading"));
  const std::vector<testing_support::FakeBackend::Sent> sent = backend.SentRequests();
  // The silent request is answered by hand through its place in the sent list. Only the hub has
  // asked for a profile so far, so the loop finds one match.
  for (size_t i = 0; i < sent.size(); ++i) {
    if (sent[i].route == metagame::ProfileClient::kGetPublicProfileRoute) {
      backend.AnswerSent(i, Reply::Success(RivalAnswer()));
    }
  }
  backend.Deliver();
  EXPECT_TRUE(bench.IsVisible("TournamentProfileLoaded"));
  EXPECT_FALSE(bench.IsVisible("TournamentProfileLoading"));
  EXPECT_EQ(bench.TextOf("TournamentProfileName"), "<b>Rival</b>");
  EXPECT_FALSE(hub->TView()->_playerName->SupportRichText());
  EXPECT_EQ(bench.TextOf("TournamentProfileTrophies"), "512");
  ASSERT_EQ(pictures->requests.size(), 1u);
  EXPECT_EQ(pictures->requests[0].url, "https://pictures/rival");
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 1u);
  EXPECT_EQ(Asked(metagame::EventsClient::kGetTournamentScoreCardRoute), 1u);
  // Time for the enter effect to end; its completion calls TransitionEntered on the shown tab,
  // here the scorecard.
  bench.RunSeconds(0.5f);
  EXPECT_EQ(scorecard->entered, 1);

  // A second presentation asks nothing; the profile tab asks once, the first time it is shown.
  hub->Present();
  backend.Deliver();
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 1u);
  ShowProfileTab();
  EXPECT_TRUE(bench.IsVisible("ProfileTabLoading"));
  backend.Deliver();
  EXPECT_FALSE(bench.IsVisible("ProfileTabLoading"));
  EXPECT_TRUE(bench.IsVisible("ProfileTabContent"));
  hub->TView()->GetItemViewAtIndex(0)->OnClick();
  ShowProfileTab();
  backend.Deliver();
  // Two in all: the hub's and the one from the tab's first showing. Going to the scorecard and
  // back added none.
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 2u);

  // Closed: the exit plays, then the opener's action; the picture request is cancelled.
  hub->Close();
  bench.RunSeconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"Closed"}));
  EXPECT_TRUE(pictures->requests[0].cancelled);
}

TEST_F(TournamentProfileTest, AFailedRequestClosesTheHubAndTheLateAnswerTouchesNothing) {
  struct Case {
    const char* failing;
    const char* late;
  };
  // Runs the failure both ways round: the score card fails while the profile is silent, then the
  // reverse. The silent request is answered only after the hub has closed, which is the case the
  // hub's request token is there for.
  const std::vector<Case> cases = {
      {metagame::EventsClient::kGetTournamentScoreCardRoute, metagame::ProfileClient::kGetPublicProfileRoute},
      {metagame::ProfileClient::kGetPublicProfileRoute, metagame::EventsClient::kGetTournamentScoreCardRoute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    log.clear();
    backend.AnswerOnce(c.failing, Reply::Error("ZET-500", "down"));
    backend.AnswerOnce(c.late, Reply::Silence());
    Open(kRival);
    const auto weakHub = std::weak_ptr<TournamentProfileViewController>(hub);
    const auto weakTab = std::weak_ptr<testing::RecordingScorecardTab>(scorecard);
    backend.Deliver();
    EXPECT_EQ(TakeToast(), "match_history_profile_fetch_error");
    EXPECT_EQ(log, (std::vector<std::string>{"Closed"}));

    // The late answer finds the hub closed: no name, no score card, no picture, no second close.
    const std::vector<testing_support::FakeBackend::Sent> sent = backend.SentRequests();
    for (size_t i = 0; i < sent.size(); ++i) {
      if (sent[i].route == c.late) {
        // The answer must have the shape its route expects. The std::string makes this a
        // comparison of text, not of two pointers.
        backend.AnswerSent(i, c.late == std::string(metagame::ProfileClient::kGetPublicProfileRoute)
                                  ? Reply::Success(RivalAnswer())
                                  : Reply::Success({{"scoresByRound", Json::array({Json::object()})}}));
      }
    }
    backend.Deliver();
    bench.RunSeconds(0.5f);
    // The profile would have asked for a picture and the score card would have given one round, so
    // both lists staying empty shows that the late answer was dropped.
    EXPECT_TRUE(scorecard->rounds.empty());
    EXPECT_TRUE(pictures->requests.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"Closed"}));
    hub.reset();
    scorecard.reset();
    profileTab.reset();
  }
}

TEST_F(TournamentProfileTest, ProfileTabShowsTheFiguresAndTheTeamAtTheCap) {
  OpenRivalTab();
  EXPECT_EQ(bench.TextOf("ProfileTabCoins"), "-");
  EXPECT_EQ(bench.TextOf("ProfileTabTotalEarned"), "98,000");
  EXPECT_EQ(bench.TextOf("ProfileTabLeague"), backend.Configs().LeaguesConfig()->GetLeagueInfo("gold").NameKey());
  // Total, wins, ratio ("00.0" of 31 / 48), best trophies, streak, best streak.
  EXPECT_EQ(StatTexts(), (std::vector<std::string>{"48", "31", "64.6", "640", "2", "7"}));
  EXPECT_TRUE(bench.IsVisible("ProfileTabCopy"));
  EXPECT_FALSE(bench.IsVisible("ProfileTabCopyTooltipContainer"));
  // The localization fake writes the key with its arguments, which shows that button 0 is numbered
  // 1 for the player.
  EXPECT_EQ(bench.TextOf("ProfileTabCopyTo0Label"), "tab_team_index_label(1)");
  EXPECT_EQ(bench.TextOf("ProfileTabStatsLabel"), "career_overview");
  // The hero at level 2 plays at the cap.
  ASSERT_TRUE(profileTab->PlayerDeck().has_value());
  EXPECT_TRUE(profileTab->PlayerDeck()->Capped());
  EXPECT_LT(profileTab->PlayerDeck()->TryGetItemInfo(ItemType::Character)->Level(), 2);
}

TEST_F(TournamentProfileTest, ProfileTabRequestFailingKeepsItsLoadingViewAndIsNotAskedAgain) {
  backend.Answer(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Success(RivalAnswer()));
  Open(kRival);
  backend.Deliver();
  // Set only after the hub has loaded, so the error meets the tab's request and not the hub's own.
  backend.AnswerOnce(metagame::ProfileClient::kGetPublicProfileRoute, Reply::Error("ZET-404", "gone"));
  ShowProfileTab();
  backend.Deliver();
  EXPECT_EQ(TakeToast(), "match_history_profile_fetch_error");
  EXPECT_TRUE(bench.IsVisible("ProfileTabLoading"));
  EXPECT_FALSE(bench.IsVisible("ProfileTabContent"));
  hub->TView()->GetItemViewAtIndex(0)->OnClick();
  ShowProfileTab();
  backend.Deliver();
  // The hub's request and the tab's failed one; showing the tab again doesn't retry.
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 2u);
  EXPECT_TRUE(log.empty()) << "the hub stays open";
}

TEST_F(TournamentProfileTest, OwnProfileHidesTheCopyButtonAndKeepsLevelsBelowCapOne) {
  Open(backend.Login().PlayerId(), 0);
  ShowProfileTab();
  // The player's own profile is filled without the public route and without a Deliver, so it needs
  // no answer from the backend. The cap of 0 passed above leaves the deck uncapped.
  EXPECT_EQ(Asked(metagame::ProfileClient::kGetPublicProfileRoute), 0u);
  EXPECT_FALSE(bench.IsVisible("ProfileTabCopy"));
  EXPECT_FALSE(profileTab->PlayerDeck()->Capped());
  EXPECT_EQ(bench.TextOf("ProfileTabCoins"), "12,500");
}

TEST_F(TournamentProfileTest, WinRatioIsShownTimesAHundredWithOneDecimal) {
  struct Case {
    int wins;
    int losses;
    std::string shown;
  };
  // 1 win of 2 gives 50.0; 7 of 100 gives 07.0, padded to two digits before the point; no matches
  // at all gives 00.0 instead of a division by zero.
  const std::vector<Case> cases = {{1, 1, "50.0"}, {7, 93, "07.0"}, {0, 0, "00.0"}};
  for (const Case& c : cases) {
    Json answer = RivalAnswer();
    answer["numberOfWins"] = c.wins;
    answer["numberOfLosses"] = c.losses;
    OpenRivalTab(answer);
    EXPECT_EQ(StatTexts()[2], c.shown) << c.wins << "/" << c.losses;
    // The exit is given time to end, so the opener's action takes this hub off the host before the
    // next case presents another.
    hub->Close();
    bench.RunSeconds(0.5f);
  }
}

TEST_F(TournamentProfileTest, CopyTooltipOpensBesideTheButtonAndClosesOnASecondPressOrOutside) {
  OpenRivalTab();
  Tab()._copyDeckButton->Press();
  // The margin of 0.05 s puts the clock past the end of the tooltip's animation, so its end state
  // is what gets checked.
  bench.RunSeconds(TournamentProfileTabView::kTooltipSeconds + 0.05f);
  EXPECT_TRUE(bench.IsVisible("ProfileTabCopyTooltip"));
  EXPECT_NEAR(Tab()._copyDeckTooltipRect->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  Tab()._copyDeckButton->Press();
  bench.RunSeconds(TournamentProfileTabView::kTooltipSeconds + 0.05f);
  EXPECT_FALSE(bench.IsVisible("ProfileTabCopyTooltipContainer"));
  Tab()._copyDeckButton->Press();
  bench.RunSeconds(TournamentProfileTabView::kTooltipSeconds + 0.05f);
  Tab()._inputBlock->Press();
  bench.RunSeconds(TournamentProfileTabView::kTooltipSeconds + 0.05f);
  EXPECT_FALSE(bench.IsVisible("ProfileTabCopyTooltipContainer"));
}

TEST_F(TournamentProfileTest, CopyingTakesEveryOwnedItemIntoTheDeckAndConfirms) {
  OpenRivalTab();
  Tab()._copyDeckButton->Press();
  bench.RunSeconds(TournamentProfileTabView::kTooltipSeconds + 0.05f);
  Tab()._copyTeamButtons[1]->Press();
  // Read with no Deliver since the press: the deck changes locally, ahead of the backend's answer.
  const gameplay_data::Deck& deck = backend.Caches().InventoryCache->Decks()[1];
  EXPECT_EQ(*deck[ItemType::Character]->ItemId(), "char_a");
  EXPECT_EQ(*deck[ItemType::String]->ItemId(), "string_gold");
  // The local level stays: char_a at 0, not the rival's 2.
  EXPECT_EQ(deck[ItemType::Character]->Level(), 0);
  EXPECT_EQ(Asked(metagame::PlayerClient::kCopyDeckRoute), 1u);
  EXPECT_EQ(Count("CopyDeck"), 0u);

  // The confirmation: after 0.3 s, faded in over 0.4 s, 3 s, faded out over 0.4 s.
  EXPECT_FALSE(bench.IsVisible("ProfileTabPasted"));
  // The checks fall at 0.35, 0.85, 3.85 and 4.35 s after the press. The fade in runs from 0.3 to
  // 0.7 s, so alpha is below 1 at the first and full at the second. The fade out runs from 3.7 to
  // 4.1 s, so the label is still visible at the third and gone at the fourth.
  bench.RunSeconds(0.35f);
  EXPECT_TRUE(bench.IsVisible("ProfileTabPasted"));
  EXPECT_EQ(bench.TextOf("ProfileTabPastedLabel"), "team_copied_to(2)");
  EXPECT_LT(Tab()._pasteConfirmationGroup->Alpha(), 1.0f);
  bench.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Tab()._pasteConfirmationGroup->Alpha(), 1.0f);
  bench.RunSeconds(3.0f);
  EXPECT_TRUE(bench.IsVisible("ProfileTabPasted"));
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(bench.IsVisible("ProfileTabPasted"));
}

TEST_F(TournamentProfileTest, CopyingWithAnUnownedItemNamesItAndChangesNothing) {
  OpenRivalTab(RivalAnswer("band"));
  // Kept to compare with afterwards: a refused copy must leave the deck as it was.
  const std::optional<std::string> before = backend.Caches().InventoryCache->Decks()[1][ItemType::Character]->ItemId();
  profileTab->CopyDeck(1);
  EXPECT_EQ(TakeToast(), "copy_team_error(Band)");
  EXPECT_EQ(backend.Caches().InventoryCache->Decks()[1][ItemType::Character]->ItemId(), before);
  EXPECT_EQ(Asked(metagame::PlayerClient::kCopyDeckRoute), 0u);
  // The refused copy is reported at once, though no request was sent.
  EXPECT_EQ(Count("CopyDeck"), 1u);
  EXPECT_FALSE(bench.IsVisible("ProfileTabPasted"));
}

TEST_F(TournamentProfileTest, TappedCardsOpenTheirInformationPopupsOverTheHub) {
  OpenRivalTab(RivalAnswer(kNone, gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID));
  profileTab->DeckItemSelected(ItemType::Character);
  ASSERT_TRUE(team.cardPopup);
  EXPECT_EQ(hub->PresentedViewController(), team.cardPopup);
  EXPECT_EQ(team.cardPopup->TView()->_cardName->GetText(), "Hero");
  team.cardPopup->Close();
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(hub->Presenting());
  profileTab->DeckItemSelected(ItemType::Coach);
  // The rookie string's own popup, with the local copies (2) for another player's team.
  hub->OnApplicationBackKeyPressed();
  bench.RunSeconds(0.5f);
  profileTab->DeckItemSelected(ItemType::String);
  EXPECT_EQ(screens.built, (std::vector<std::string>{"UpgradeCharacter", "UpgradeCard", "RookieConsumableInfo(1)"}));
  ASSERT_TRUE(team.stringPopup);
  EXPECT_EQ(hub->PresentedViewController(), team.stringPopup);
  EXPECT_EQ(team.stringPopup->TView()->_consumableQuantity->GetText(), "x2");
  EXPECT_TRUE(log.empty());
}

TEST_F(TournamentProfileTest, StringPacksAreBoughtWithGemsOrThePromotionIsOffered) {
  OpenRivalTab();
  profileTab->DeckItemSelected(ItemType::String);
  ASSERT_TRUE(team.stringPopup);
  // plain_5 is left out and the store's order is kept: gold_12, then gold_3.
  const std::vector<economy::ShopConsumableInfo> packs = profileTab->GetConsumablesInfo("string_gold");
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].packId, "gold_12");
  EXPECT_EQ(packs[1].packId, "gold_3");
  EXPECT_EQ(packs[1].cellQuantity, 3);
  EXPECT_EQ(packs[1].cellPrice, 30);

  // 340 gems: the 90 pack is bought at once (fewest strings first: it is the second cell), reported on the answer.
  const int32_t gems = backend.Caches().PlayerCache->HardCurrency();
  // The popup orders its cells by count, unlike GetConsumablesInfo: 3 strings first, 12 last, so
  // back() is the pack for 90 gems.
  const std::vector<economy::ShopConsumableInnerViewCell*> cells = team.stringPopup->TView()->PackCells();
  ASSERT_EQ(cells.size(), 2u);
  cells.back()->Clicked();
  // 340 - 90 leaves 250 gems, and 12 strings on top of the 4 held make 16, both before an answer
  // to the purchase is delivered.
  EXPECT_EQ(backend.Caches().PlayerCache->HardCurrency(), gems - 90);
  EXPECT_EQ(backend.Caches().InventoryCache->GetCopiesOwned("string_gold"), 16);
  EXPECT_EQ(Asked(metagame::ShopClient::kBuyPackRoute), 1u);
  EXPECT_EQ(Count("BuyItem"), 0u);
  backend.Deliver();
  EXPECT_EQ(Count("BuyItem"), 1u);
  EXPECT_EQ(Count("HardCurrencyVar"), 1u);

  // Short of gems: the cancellation at once and the promotion over the string popup; nothing bought.
  backend.Caches().PlayerCache->SetHardCurrency(10);
  cells.back()->Clicked();
  // One BuyItem comes from the purchase and one from this cancellation, which is logged without
  // waiting for a Deliver. With 10 gems against a price of 90 no request goes out, so the route's
  // count stays at 1.
  EXPECT_EQ(Count("BuyItem"), 2u);
  EXPECT_EQ(Asked(metagame::ShopClient::kBuyPackRoute), 1u);
  EXPECT_EQ(screens.built.back(), "GemsPromotion");
  ASSERT_TRUE(team.promotion);
  EXPECT_EQ(team.stringPopup->PresentedViewController(), team.promotion);
}

}  // namespace
}  // namespace tournaments
