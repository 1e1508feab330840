// The tournament sign-up screen on the screen bench over the fake backend: the initial league by the player's league
// (or highest league) and the blocker text of a league outside the player's range, the phases and the button
// following the clock, the sign-up through the confirmation (with its time-left line), through gems after the
// buy-coins popup and through a registration form (checked metadata, cancel sends nothing), the shortfall and
// cancel analytics, a refused request (button back, toast, entry given back), and the views' fee, countdown and
// league-cell rules. Then the rules popup and the loading screen.

#include "ui/screens/tournaments/tournament_sign_up_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "metagame/clients/events_client.h"
#include "metagame/models/tournament_test_support.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/recording_downloader_helper.h"
#include "testing/screens/screen_bench.h"
#include "testing/tournaments/recording_tournament_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_loading_view_controller.h"
#include "ui/screens/tournaments/tournament_register_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using core::Json;
using testing_main_hub::RecordingBuyCoinsPopup;
using testing_main_hub::RecordingGemsPromotionPopup;
using testing_main_hub::RecordingPopup;
using testing_main_hub::TabLog;
using Reply = testing_support::FakeBackend::Reply;
using Log = std::vector<std::string>;
namespace mt = metagame::testing;

// Shared by the SignUps() filter and the scripted refusal, and taken from the client itself, so
// both match the route the sign-up request is sent to.
constexpr const char* kRoute = metagame::EventsClient::kSignUpToTournamentRoute;
// Ties three places together: the constructor registers this template, WithForm() names it in the
// art, and the form test expects it in the factory's record.
constexpr const char* kFormBuilder = "test.TournamentRegisterForm";

// Turns the sign-up events into one text line each, in call order, so a test can compare the whole
// log or its last line. Events without an override here go to NullAnalytics and leave no line.
class Analytics final : public telemetry::NullAnalytics {
 public:
  // `canEnroll` is written as "in" or "out": a bronze player picking a pro league with the range
  // pro to pro gives "ClickedLeague(pro, out)".
  void ClickedTournamentLeague(const metagame::Tournament&, const metagame::TournamentLeague& league,
                               bool canEnroll) override {
    log.push_back("ClickedLeague(" + league.Type() + ", " + (canEnroll ? "in" : "out") + ")");
  }
  void ClickedEnterTournament(const metagame::Tournament&, const metagame::TournamentLeague& league) override {
    log.push_back("ClickedEnter(" + league.Type() + ")");
  }
  void CancelEnterTournament(const metagame::Tournament&, const metagame::TournamentLeague& league,
                             const std::string& reason) override {
    log.push_back("Cancel(" + league.Type() + ", " + reason + ")");
  }
  // Soft currency comes before hard, so an entry paid with 200 coins and no gems reads
  // "Entered(pro, 200, 0)".
  void EnteredTournament(const metagame::Tournament&, const metagame::TournamentLeague& league, int32_t soft,
                         int32_t hard) override {
    log.push_back("Entered(" + league.Type() + ", " + std::to_string(soft) + ", " + std::to_string(hard) + ")");
  }
  void ClickedTournamentRules(const metagame::Tournament& tournament) override {
    log.push_back("Rules(" + tournament.Id() + ")");
  }
  Log log;
};

// The player's current and highest league as plain fields. The screen holds this object by
// reference, so a test sets them before Open(), where the initial league is chosen.
class Leagues final : public metagame::ITournamentLeagueCache {
 public:
  const std::string& Type() const override { return type; }
  const std::string& MaxLeagueType() const override { return max; }
  std::string type = "bronze";
  std::string max = "bronze";
};

// Keeps what the screen puts into a two-button popup, so a test reads the texts and presses a
// button by calling its stored action. The one-button and many-button set-ups store nothing and
// leave the fields as they were.
class GenericPopup final : public RecordingPopup, public framework::IGenericPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetupSingleButton(framework::GenericPopupStylePtr, framework::GenericPopupButtonPtr,
                         framework::GenericPopupButtonPtr) override {}
  void SetupTwoButtons(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr leftButton,
                       framework::GenericPopupButtonPtr rightButton,
                       framework::GenericPopupButtonPtr closeButton) override {
    title = style->Title();
    text = style->Text();
    labels = {leftButton->Text(), rightButton->Text()};
    // Left is the refusal and right the consent; the check on `labels` in the confirmation test
    // pins that order.
    no = leftButton->Action();
    yes = rightButton->Action();
    close = closeButton->Action();
  }
  void SetupMultipleButtons(framework::GenericPopupStylePtr, framework::GenericPopupButtonPtr,
                            std::vector<framework::GenericPopupButtonPtr>) override {}
  void UpdateText(const std::string&) override {}
  void SetupTransition(bool) override {}
  std::string title, text;
  Log labels;
  // Empty until SetupTwoButtons has run; calling an empty std::function throws, so tests first
  // make sure the popup was built.
  std::function<void()> no, yes, close;
};

// A registration form: Accept and Cancel are raised by the test.
class TestForm final : public TournamentRegisterPopupView {
 public:
  void Present() override { shown = true; }
  // Completes at once, without a transition, so a test can check the result of a cancel without
  // running frames. The completion may be empty, hence the check before the call.
  void Dismiss(Action completion) override {
    shown = false;
    if (completion) completion();
  }
  void Setup(const Services&) override { setUp = true; }
  bool shown = false;
  bool setUp = false;
};

// Opens the screen over a fake backend with two hosts, one for the screen and one for its popups.
// Member order matters: later members hold references to earlier ones, and since members are
// destroyed in reverse, the screen and popups go before the caches, the backend and the bench's
// world.
class TournamentSignUpTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  // The two hosts are member initializers and so are built before this body runs; their window
  // template cannot depend on what is registered here. The templates below are needed from Open()
  // on.
  TournamentSignUpTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    // The smallest form that works: a sized root carrying a TestForm, which the form test later
    // finds by casting the popup's view.
    bench.World().RegisterTemplate(kFormBuilder, [](engine::GameObject& root) {
      shared::UiRect(root, {100.0f, 100.0f});
      root.AddComponent<TestForm>();
    });
    backend.Login().LoadAll();
    // Must come before Open(), since each tournament is built over this configuration.
    events.UpdateConfig(mt::EventsFile());
    // 1.5 h after kT0 lies in the open registration, which ends at 2 h, so a test that doesn't
    // move the clock can sign up.
    SetNow(mt::kT0 + 3 * mt::kHour / 2);
    // Each maker stores the popup and returns that same pointer, so the member is the one the
    // screen presents. A further request replaces it, so tests must press the newest.
    screens.makeBuyCoins = [this] { return buyCoins = std::make_shared<RecordingBuyCoinsPopup>(W(), "BuyCoins", log); };
    screens.makeGemsPromotion = [this] {
      return gemsPromotion = std::make_shared<RecordingGemsPromotionPopup>(W(), "GemsPromotion", log);
    };
    screens.makeGeneric = [this] { return generic = std::make_shared<GenericPopup>(W(), "Generic", log); };
  }
  ~TournamentSignUpTest() override {
    // A test may end with the screen or a popup still presented. Both are dismissed while all
    // members still exist, popups on the hub first, then the screen beneath them.
    for (const std::shared_ptr<Host>& presenter : {host, screenHost}) {
      if (presenter->Presenting()) {
        framework::ViewController::DismissViewControllerInternal(presenter->PresentedViewController());
      }
    }
  }
  engine::World& W() { return bench.World(); }
  metagame::PlayerCache& Player() { return *backend.Caches().PlayerCache; }
  // Tournaments are built over this same clock, so moving it changes the phase an open screen
  // shows from its next frame, without waiting in real time.
  void SetNow(int64_t now) { backend.Login().Clock().Set(now); }

  // The screen of a "cup-1" changed by `change`, in the art `fields`.
  void Open(const std::function<void(Json&)>& change = nullptr, assets::TournamentAssets::Fields fields = {}) {
    // `change` edits the JSON before it is parsed, so a test can alter rounds, leagues or flags
    // through the same path the real data takes. A null `change` leaves "cup-1" as it is.
    Json json = mt::TournamentJson("cup-1");
    if (change) change(json);
    tournament = std::make_shared<metagame::Tournament>(json, backend.Login().Clock(), events);
    auto promise = std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::TournamentAssets>>>();
    // `fields` is captured by copy, since the promise may call the maker after Open() has
    // returned. Default fields mean art without popups of its own.
    promise->SetDefault([fields] { return std::make_shared<const assets::TournamentAssets>(fields); });
    // The service list stops at the wireframe, so the wallet bar keeps its null default, a case
    // the screen has to accept.
    screen = std::make_shared<TournamentSignUpViewController>(
        W(), kTournamentSignUpViewBuilder,
        TournamentSignUpServices{screens, *host, viewAssets, bags, items, Player(), *backend.Caches().ShopCache,
                                 leagues, *backend.Caches().TournamentCache, eventsClient, events, analytics, texts,
                                 bench.Wireframe()},
        tournament, promise);
    // The screen is presented on its own host and not on the hub, so `host->Presenting()` tells
    // about popups alone.
    screenHost->PresentViewController(screen);
    bench.RunFrames(2);
  }
  // Lets one test open several screens in turn. Dropping `generic` matters: otherwise
  // ASSERT_TRUE(generic) in the next round would pass on the popup of the previous one.
  void Close() {
    screenHost->DismissViewController(screen);
    screen->Destroy();
    generic.reset();
  }
  // Shows the form of `fields`' template, or the standard path.
  static assets::TournamentAssets::Fields WithForm() {
    assets::TournamentAssets::Fields fields;
    // A template name here is what makes the screen ask for a form between the confirmation and
    // the request.
    fields.RegisterPopup = kFormBuilder;
    return fields;
  }
  // Login and loading also send requests, so the list is narrowed to the sign-up route. Tests call
  // Deliver() before reading it, so a request still queued isn't mistaken for none.
  std::vector<testing_support::FakeBackend::Sent> SignUps() {
    std::vector<testing_support::FakeBackend::Sent> sent;
    for (const auto& request : backend.SentRequests()) {
      if (request.route == kRoute) sent.push_back(request);
    }
    return sent;
  }
  // Asks the button itself and not the screen's state, so it also shows whether the last frame
  // carried that state over to the view.
  bool SignUpInteractable() { return screen->TView()->_signUpButton->Interactable(); }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  // Renders a text as its key with the arguments in brackets, such as
  // "tournaments_confirm_sign_title(league_pro)", or as the bare key without arguments.
  // Expectations thus check key and arguments, not wording.
  testing_support::ArgumentLocalization texts;
  Analytics analytics;
  Leagues leagues;
  metagame::EventsConfig events;
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  shared::ViewAssetsFactory viewAssets{nullptr};
  assets::BagAssetsFactory bags;
  assets::ShopCoinsAssetsFactory coins;
  assets::ShopGemsAssetsFactory gems;
  // Builds the screens the sign-up asks for and lists each request in `built`. It is given the
  // backend's league cache, not `leagues`, so changing `leagues` affects the sign-up screen but
  // not the screens made here.
  testing_tournaments::RecordingTournamentScreens screens{
      {bench.World(), analytics, bags, items, *backend.Caches().ShopCache, coins, gems,
       *backend.Configs().ToursConfig(), events, *backend.Caches().LeagueCache, *backend.Caches().TournamentCache,
       viewAssets, texts, &bench.Configuration()}};
  // The real client over the fake backend. It shares the player, shop and tournament caches with
  // the screen, so the balances a test reads are those both of them work on.
  std::shared_ptr<metagame::EventsClient> eventsClient = std::make_shared<metagame::EventsClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *backend.Caches().PlayerCache,
      *backend.Caches().InventoryCache, *backend.Caches().ShopCache, *backend.Caches().TournamentCache,
      *backend.Caches().RegionCache);
  // The hub, presenting the popups, and the events tab's place of the screen.
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<Host> screenHost = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  // Lines written by the recording popups, such as "GemsPromotion.SetupView(...". Separate from
  // `analytics.log` and from `screens.built`.
  TabLog log = std::make_shared<Log>();
  std::shared_ptr<metagame::Tournament> tournament;
  std::shared_ptr<TournamentSignUpViewController> screen;
  std::shared_ptr<RecordingBuyCoinsPopup> buyCoins;
  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;
  std::shared_ptr<GenericPopup> generic;
};

// The third case tells the two leagues apart: with the flag set, a bronze player whose highest
// league is gold gets pro, where the current league alone would give rookie. The fourth has no
// enabled league of its own and falls back to pro.
TEST_F(TournamentSignUpTest, TheInitialLeagueFollowsThePlayersLeagueOrHighestLeague) {
  struct Case {
    std::string type, max;
    bool maxFlag;
    std::string league;
  } cases[] = {{"bronze", "bronze", false, "rookie"},
               {"gold", "gold", false, "pro"},
               {"bronze", "gold", true, "pro"},
               // Its tournament league is entry-blocked: the last enabled one.
               {"platinum", "platinum", false, "pro"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + "/" + c.max);
    leagues.type = c.type;
    leagues.max = c.max;
    Open([&](Json& json) { json["signUpWithPlayerMaxLeague"] = c.maxFlag; });
    ASSERT_NE(screen->SelectedLeague(), nullptr);
    EXPECT_EQ(screen->SelectedLeague()->Type(), c.league);
    // Compares two truths: for pro the fee must be visible and read 200; for rookie that must not
    // hold, as a free league reads TOUR_FEE_FREE instead.
    EXPECT_EQ(bench.IsVisible("SignUpEntryFee") && bench.TextOf("SignUpEntryFee") == "200", c.league == "pro");
    Close();
  }
}

// Two choices make four texts: equal bounds name one league and different bounds a range, while
// the flag switches to the keys about the highest league.
TEST_F(TournamentSignUpTest, ALeagueOutsideThePlayersRangeShowsItsBlockerText) {
  struct Case {
    bool maxFlag;
    std::string min, max, text;
  } cases[] = {{false, "pro", "pro", "TOURNAMENTS_LEAGUE_OPEN(PRO)"},
               {false, "pro", "legend", "TOURNAMENTS_LEAGUE_OPEN_FROM_TO(PRO,LEGEND)"},
               {true, "pro", "pro", "TOURNAMENTS_MAX_LEAGUE_OPEN(PRO)"},
               {true, "pro", "legend", "TOURNAMENTS_MAX_LEAGUE_OPEN_FROM_TO(PRO,LEGEND)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Open([&](Json& json) {
      json["signUpWithPlayerMaxLeague"] = c.maxFlag;
      json["leagues"][1]["signUpMinLeagueGroup"] = c.min;
      json["leagues"][1]["signUpMaxLeagueGroup"] = c.max;
    });
    // The bronze player starts in rookie, whose range fits, so the blocker seen later comes from
    // the selection and not from opening.
    EXPECT_FALSE(bench.IsVisible("SignUpBlocker"));
    // The player (bronze) may pick a league outside the range; it shows the blocker.
    analytics.log.clear();
    // Raised on the view directly, past the league cell, so that this checks the controller's own
    // handling of the choice.
    screen->TView()->LeagueSelected.Raise(*tournament->GetLeague("pro"));
    EXPECT_EQ(analytics.log, Log{"ClickedLeague(pro, out)"});
    EXPECT_TRUE(bench.IsVisible("SignUpBlocker"));
    EXPECT_EQ(bench.TextOf("SignUpBlockerText"), c.text);
    // Selecting it again sends the click but changes nothing.
    screen->TView()->LeagueSelected.Raise(*tournament->GetLeague("pro"));
    EXPECT_EQ(analytics.log.size(), 2u);
    Close();
  }
}

// One screen stays open while the clock jumps to 0.5, 1.5, 3.5 and 8 h. The first jump goes back
// from the 1.5 h set by the fixture, so the phase must be worked out from the time and not from
// the phase before.
TEST_F(TournamentSignUpTest, ThePhasesAndTheButtonFollowTheClock) {
  struct Case {
    int64_t now;
    const char* panel;
    bool enabled;
  } cases[] = {{mt::kT0 + mt::kHour / 2, "SignUpTeaser", false},
               {mt::kT0 + 3 * mt::kHour / 2, "SignUpOpen", true},
               {mt::kT0 + 7 * mt::kHour / 2, "SignUpClosed", false},
               {mt::kT0 + 8 * mt::kHour, "SignUpFinished", false}};
  Open();
  // The entry marks the open registration seen.
  EXPECT_TRUE(backend.Caches().TournamentCache->SeenTournamentRegistration());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    SetNow(c.now);
    bench.RunFrames(1);
    // Checks all four panels in each phase, so a panel left over from the previous one fails as
    // well as a missing one.
    for (const char* panel : {"SignUpTeaser", "SignUpOpen", "SignUpClosed", "SignUpFinished"}) {
      EXPECT_EQ(bench.IsVisible(panel), std::string(panel) == c.panel) << panel;
    }
    EXPECT_EQ(SignUpInteractable(), c.enabled);
  }
}

TEST_F(TournamentSignUpTest, ConfirmingSignsUpAndTheTimeLeftLineComesBelowAnHour) {
  // Gold leads to the pro league with its fee of 200; the 500 coins below cover it, so the tap
  // goes to the confirmation and not to the buy-coins popup.
  leagues.type = leagues.max = "gold";
  Player().SetSoftCurrency(500);
  // A two-hour registration, closing at 2 h: 3599 s left gets the line, 3600 s or more does not.
  const auto longRegistration = [](Json& json) { json["rounds"][1]["startDate"] = mt::DateText(mt::kT0); };
  // 3599 and 3600 straddle kTimeSpanToAlertSignUpSeconds, whose limit is exclusive. 7000 s before
  // the end is 200 s after kT0, inside the registration only because its start was moved to kT0.
  for (const auto& [left, line] : {std::pair{3599, true}, std::pair{3600, false}, std::pair{7000, false}}) {
    SCOPED_TRACE(left);
    SetNow(mt::kQualification.end - left);
    Open(longRegistration);
    ASSERT_TRUE(bench.Tap("SignUpButton"));
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->title, "tournaments_confirm_sign_title(league_pro)");
    // rfind with position 0 is a prefix test: the time-left line, when present, follows the
    // message after a blank line.
    EXPECT_EQ(generic->text.rfind("tournaments_confirm_sign_message(league_pro,200)", 0), 0u);
    EXPECT_EQ(generic->text.find("\n\ntournaments_sign_time_left_message(") != std::string::npos, line);
    EXPECT_EQ(generic->labels, (Log{"popup_button_no", "popup_button_yes"}));
    // Closing the popup counts as a refusal, the same as a cancelled confirmation in the
    // analytics.
    generic->close();
    EXPECT_EQ(analytics.log.back(), "Cancel(pro, CancelledConfirmation)");
    Close();
  }
  // Flushes whatever the three cancelled rounds might have queued before checking that no sign-up
  // went out.
  backend.Deliver();
  EXPECT_TRUE(SignUps().empty());

  // The clock still stands 7000 s before the end, from the last round of the loop, so the
  // registration is open.
  Open(longRegistration);
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  generic->yes();
  // The fee is taken on confirmation, before any answer arrives: 500 - 200 = 300.
  EXPECT_EQ(Player().SoftCurrency(), 300);
  // In flight: the registration is open but the button is not.
  EXPECT_TRUE(screen->WaitingForSignUp());
  // The frame is the point here: the update that enables the button during the open phase must
  // also respect the pending request, or a second tap could send another.
  bench.RunFrames(1);
  EXPECT_FALSE(SignUpInteractable());
  backend.Deliver();
  ASSERT_EQ(SignUps().size(), 1u);
  // Without a form, `metadata` goes out as an empty object and is not left out.
  EXPECT_EQ(SignUps()[0].body, (Json{{"league", "pro"}, {"forceGems", false}, {"metadata", Json::object()}}));
  EXPECT_EQ(analytics.log.back(), "Entered(pro, 200, 0)");
}

TEST_F(TournamentSignUpTest, AFreeLeagueReadsFreeAndConfirmsWithTheFreeText) {
  // With no coins at all, a free league must still lead to the confirmation and not to the
  // shortfall popup.
  Player().SetSoftCurrency(0);
  Open();
  EXPECT_EQ(bench.TextOf("SignUpEntryFee"), "TOUR_FEE_FREE");
  EXPECT_EQ(bench.TextOf("SignUpFeeButtonText"), "FREE_ENTRY");
  EXPECT_FALSE(bench.IsVisible("SignUpEntryFeeCoin"));
  EXPECT_FALSE(bench.IsVisible("SignUpFeeButtonCoin"));
  // A tapped prize opens its popup over the hub; its close takes it off.
  screen->TView()->RewardSelected.Raise(tournament->GetLeague("rookie")->GetReward(1));
  ASSERT_TRUE(screens.bagPopup);
  EXPECT_EQ(host->PresentedViewController(), screens.bagPopup);
  screens.bagPopup->Close();
  // Waits out the popup's transition, with 0.05 s to spare, before the hub is expected to be
  // empty.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(host->Presenting());
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  ASSERT_TRUE(generic);
  EXPECT_EQ(generic->text.rfind("tournaments_confirm_free_sign_message(league_rookie)", 0), 0u);
}

TEST_F(TournamentSignUpTest, AShortfallOffersCoinsForGemsThenTheGemsPromotion) {
  leagues.type = leagues.max = "gold";
  // 50 coins against a fee of 200 leave 150 missing, so the tap opens the buy-coins popup in place
  // of the confirmation.
  Player().SetSoftCurrency(50);
  // Enough gems: the purchase signs up at once with gems, without the confirmation.
  Player().SetHardCurrency(1000);
  Open();
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  ASSERT_TRUE(buyCoins);
  EXPECT_EQ(screens.built.back(), "BuyCoins");
  buyCoins->buy();
  EXPECT_FALSE(generic);
  backend.Deliver();
  ASSERT_EQ(SignUps().size(), 1u);
  // `forceGems` tells the backend to charge gems for the missing coins; the plain confirmation
  // sends false.
  EXPECT_EQ(SignUps()[0].body["forceGems"], true);

  // No gems: the promotion for the gems missing; closing the buy-coins popup reports the shortfall.
  Player().SetSoftCurrency(50);
  // Balances are set afresh because the first sign-up may have changed them, and a new screen
  // follows because the first one has already sent its request.
  Player().SetHardCurrency(0);
  Close();
  Open();
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  buyCoins->buy();
  ASSERT_TRUE(gemsPromotion);
  // Searches the popup log by prefix and checks just the last argument, the location, so the test
  // doesn't depend on the gem amounts in between.
  const auto setup = std::find_if(log->begin(), log->end(),
                                  [](const std::string& line) { return line.starts_with("GemsPromotion.SetupView("); });
  ASSERT_NE(setup, log->end());
  EXPECT_TRUE(setup->ends_with(", TournamentSignUp)")) << *setup;
  gemsPromotion->close();
  // After the promotion closes, the button must work again and lead to the same shortfall, this
  // time refused.
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  buyCoins->close();
  EXPECT_EQ(analytics.log.back(), "Cancel(pro, NotEnoughCurrency)");
  backend.Deliver();
  // Still the one request from the first half: neither the promotion nor the closed popup sent
  // another.
  EXPECT_EQ(SignUps().size(), 1u);
}

TEST_F(TournamentSignUpTest, ARefusedSignUpReEnablesTheButtonShowsTheCodeAndGivesTheEntryBack) {
  leagues.type = leagues.max = "gold";
  Player().SetSoftCurrency(500);
  // Scripted before the tap and valid for one request on this route; the answer arrives with
  // Deliver(), which leaves room to check the state in between.
  backend.AnswerOnce(kRoute, Reply::Error("ZET-500"));
  Open();
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  generic->yes();
  EXPECT_EQ(Player().SoftCurrency(), 300);
  backend.Deliver();
  // The button follows the screen's state in the frame update, so it is read after a frame has
  // run.
  bench.RunFrames(1);
  // The refusal returns the 200 taken on confirmation: 300 + 200 = 500.
  EXPECT_EQ(Player().SoftCurrency(), 500);
  EXPECT_FALSE(screen->WaitingForSignUp());
  EXPECT_TRUE(SignUpInteractable());
  EXPECT_EQ(bench.TextOf("ShortLivedMessage"), "generic_error(ZET-500)");
  // A refused request must not be reported as an entry, so the last analytics line may be anything
  // but "Entered".
  EXPECT_NE(analytics.log.back().rfind("Entered", 0), 0u);
}

TEST_F(TournamentSignUpTest, ARegistrationFormAddsItsCheckedMetadataAndItsCancelSendsNothing) {
  std::shared_ptr<TournamentRegisterPopupViewController> form;
  // Without this maker the factory yields no form and the screen signs up directly. Each call
  // stores a new popup in `form`, so the second attempt has its own.
  screens.makeRegisterPopup = [&](const std::string& viewTemplate, framework::ViewController& hub) {
    return form = std::make_shared<TournamentRegisterPopupViewController>(
               W(), viewTemplate,
               TournamentRegisterPopupView::Services{*backend.Caches().InventoryCache, items, *bench.Library(), screens,
                                                     hub});
  };
  Open(nullptr, WithForm());
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  // The form comes after the confirmation, so consent is needed before the form is even built.
  generic->yes();
  EXPECT_EQ(screens.built.back(), std::string("RegisterPopup(") + kFormBuilder + ")");
  ASSERT_TRUE(form);
  // The cast succeeds only if the popup was built from the template named in the art.
  auto* view = dynamic_cast<TestForm*>(form->TView());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->setUp);
  EXPECT_TRUE(view->shown);
  // Back acts as the form's cancel: the view goes away and the confirmed sign-up is dropped with
  // it.
  form->Back();
  EXPECT_FALSE(view->shown);
  backend.Deliver();
  EXPECT_TRUE(SignUps().empty());

  ASSERT_TRUE(bench.Tap("SignUpButton"));
  generic->yes();
  // The second attempt built a new form, so the view is fetched again; the earlier pointer belongs
  // to the first one.
  view = dynamic_cast<TestForm*>(form->TView());
  ASSERT_NE(view, nullptr);
  // Four entries go in and two come out: the number and the string pass CheckedMetadata, while the
  // nested object and the list are dropped without stopping the sign-up.
  view->Accept.Raise(metagame::PlayerTournamentMetadata(
      Json{{"teamId", 2}, {"nick", "x"}, {"nested", {{"a", 1}}}, {"list", Json::array({1})}}));
  backend.Deliver();
  ASSERT_EQ(SignUps().size(), 1u);
  EXPECT_EQ(SignUps()[0].body["metadata"], (Json{{"teamId", 2}, {"nick", "x"}}));
}

TEST_F(TournamentSignUpTest, ArtWhosePopupsCannotBeBuiltTakesTheStandardPath) {
  // Neither maker answers: the generic confirmation, then the request without a form.
  assets::TournamentAssets::Fields fields = WithForm();
  fields.RegisterConfirmationPopup = "missing.Confirmation";
  Open(nullptr, fields);
  ASSERT_TRUE(bench.Tap("SignUpButton"));
  // The art's confirmation is tried first and recorded although nothing could be built; the
  // generic popup follows as the fallback.
  EXPECT_EQ(screens.built, (Log{"ConfirmationPopup(missing.Confirmation)", "Generic"}));
  generic->yes();
  backend.Deliver();
  EXPECT_EQ(SignUps().size(), 1u);

  // A confirmation template whose view lacks the set-up interface gives none.
  EXPECT_EQ(TournamentCustomizedSignUpConfirmationPopupView::Create(W(), shared::kGenericPopupViewBuilder, nullptr,
                                                                    bench.Configuration()),
            nullptr);
}

TEST_F(TournamentSignUpTest, TheViewsFeeCountdownAndLeagueCells) {
  Open();
  TournamentSignUpView& view = *screen->TView();
  struct Fee {
    int32_t fee;
    std::string text;
    bool coins;
  } fees[] = {{0, "TOUR_FEE_FREE", false}, {-5, "TOUR_FEE_FREE", false}, {1, "1", true}};
  // Zero and negative fees both count as free and hide both coins; 1 is the lowest fee shown as a
  // number.
  for (const Fee& f : fees) {
    view.SetEntryFee(f.fee);
    EXPECT_EQ(bench.TextOf("SignUpEntryFee"), f.text);
    EXPECT_EQ(bench.IsVisible("SignUpEntryFeeCoin"), f.coins);
    EXPECT_EQ(bench.IsVisible("SignUpFeeButtonCoin"), f.coins);
  }
  EXPECT_EQ(bench.TextOf("SignUpFeeButtonText"), "TOUR_ENTRY_FEE_LABEL(1)");

  // The registration ends at 2 h: its countdown, then empty at exactly 0 s.
  EXPECT_EQ(bench.TextOf("SignUpTimeLeft").rfind("tournaments_registration_time_left(", 0), 0u);
  SetNow(mt::kQualification.end);
  // Setting the round refreshes the countdown at once, so no frame is needed after the clock
  // moves.
  view.SetDisplayRound(*tournament->QualificationRounds()[0]);
  EXPECT_EQ(bench.TextOf("SignUpTimeLeft"), "");
  // Without a value the object hides and keeps its text.
  view.SetTimeToOpenRegistration(90);
  const std::string shown = bench.TextOf("SignUpTimeToOpenText");
  view.SetTimeToOpenRegistration(std::nullopt);
  EXPECT_FALSE(bench.IsVisible("SignUpTimeToOpen"));
  EXPECT_EQ(bench.TextOf("SignUpTimeToOpenText"), shown);

  // Cells: a blocked league ignores its click; a league without a cell deselects all; a second set replaces the first.
  TournamentLeagueSelectorView& selector = *view._leagueSelector;
  EXPECT_EQ(selector.CellCount(), 3u);
  Log selected;
  auto heard = selector.Selected.Subscribe([&](const metagame::TournamentLeague& l) { selected.push_back(l.Type()); });
  // A copy on purpose: its type equals that of the third cell's league but its address doesn't.
  // Cells are matched by address, so selecting it finds no cell.
  const metagame::TournamentLeague legend = tournament->Leagues()[2];
  std::vector<const metagame::TournamentLeague*> all;
  // Taken by reference, so the pointers lead into the tournament's own leagues; with a copy in the
  // loop they would dangle.
  for (const auto& league : tournament->Leagues()) all.push_back(&league);
  std::vector<TournamentLeagueViewCell*> cells;
  for (engine::GameObject* child : view._leagueSelector->_rootTransform->Children()) {
    if (auto* cell = child->GetComponent<TournamentLeagueViewCell>()) cells.push_back(cell);
  }
  ASSERT_EQ(cells.size(), 3u);
  // The third league is blocked, so its click raises nothing. Pro is outside the bronze player's
  // range yet still selectable, so being out of range and being blocked are different states.
  cells[2]->OnClicked();
  cells[1]->OnClicked();
  EXPECT_EQ(selected, Log{"pro"});
  EXPECT_TRUE(cells[1]->_selected->GetGameObject().ActiveSelf());
  selector.Select(&legend);
  for (TournamentLeagueViewCell* cell : cells) EXPECT_FALSE(cell->_selected->GetGameObject().ActiveSelf());
  selector.SetLeagues({all[0]});
  bench.RunFrames(1);
  // One cell and not four: the three old cells are gone and not added to.
  EXPECT_EQ(selector.CellCount(), 1u);
}

// ---- Rules ----

TEST_F(TournamentSignUpTest, TheRulesShowEveryRoundAndTheLaterQualificationRuleAndBackCloses) {
  // The added qualification round comes last in the JSON, but its 7 is expected in the second row,
  // next to the first qualification round: the table doesn't follow the order of the file.
  Open([](Json& json) {
    Json second =
        mt::RoundJson("qualification",
                      {mt::kT0 + 2 * mt::kHour + 60, mt::kT0 + 2 * mt::kHour + 120, mt::kT0 + 2 * mt::kHour + 180}, 7);
    // Set on the added round alone, so the ",3)" expected in the qualification text can come only
    // from the later rule.
    second[metagame::TournamentRound::kSettingsMember]["minMatches"] = 3;
    json["rounds"].push_back(second);
  });
  bench.Tap("SignUpRules");
  ASSERT_TRUE(screens.rulesPopup);
  EXPECT_EQ(analytics.log.back(), "Rules(cup-1)");
  EXPECT_EQ(bench.TextOf("RulesRounds"), "tournaments_rules_round(4)");
  Log names, values;
  // Names and values sit in two separate columns and belong together by position, so both lists
  // are compared in full and in order.
  for (engine::GameObject* child : screens.rulesPopup->TView()->_tableLeftCollum->Children()) {
    names.push_back(child->GetComponent<TournamentTableCellView>()->_cellText->GetText());
  }
  for (engine::GameObject* child : screens.rulesPopup->TView()->_tableRightCollum->Children()) {
    values.push_back(child->GetComponent<TournamentTableCellView>()->_cellText->GetText());
  }
  EXPECT_EQ(names, (Log{"tournaments_qualifying_round", "tournaments_qualifying_round", "tournaments_qualifying2_round",
                        "tournaments_tournament_round"}));
  EXPECT_EQ(values, (Log{"5", "7", "5", "5"}));
  EXPECT_NE(bench.TextOf("RulesQualification").find(",3)"), std::string::npos) << bench.TextOf("RulesQualification");
  const std::weak_ptr<TournamentRulesViewController> rules = screens.rulesPopup;
  // Drops the factory's strong reference, leaving the weak one. The popup can then expire only if
  // closing it also releases it everywhere else.
  screens.rulesPopup.reset();
  // The temporary from lock() keeps the popup alive for the whole call to Back().
  rules.lock()->Back();
  // Back only starts the closing; the hub lets go of the popup once the transition is over.
  EXPECT_TRUE(host->Presenting());
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(host->Presenting());
  EXPECT_TRUE(rules.expired());
}

// ---- Loading ----

TEST(TournamentLoadingTest, ADownloadEndsInTheCompletionAndACancelOrBackInOneExit) {
  testing_screens::ScreenBench bench;
  testing_main_hub::RegisterRecordingTabTemplates(bench.World());
  RegisterViewBuilders(bench.World());
  testing_support::ArgumentLocalization texts;
  testing_screens::RecordingDownloaderHelper downloads;
  auto host = std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(bench.World(),
                                                                                          shared::kWindowViewBuilder);
  TabLog log = std::make_shared<Log>();
  Log ends;
  auto open = [&] {
    // Set before Present(), which requests the download and puts this popup over the host.
    downloads.popup = std::make_shared<RecordingPopup>(bench.World(), "Download", log);
    auto screen = std::make_shared<TournamentLoadingViewController>(
        bench.World(), kTournamentLoadingViewBuilder,
        TournamentLoadingViewController::Services{downloads, *bench.Library(), *host, texts}, "cup-art",
        [&] { ends.push_back("completed"); }, [&] { ends.push_back("exit"); });
    screen->Present();
    return screen;
  };
  auto screen = open();
  ASSERT_EQ(downloads.requests.size(), 1u);
  EXPECT_EQ(downloads.requests[0].popupTitle, "download_tournament_title");
  EXPECT_EQ(downloads.requests[0].bundleNames, Log{"cup-art"});
  EXPECT_EQ(host->PresentedViewController(), downloads.popup);
  ASSERT_TRUE(downloads.Complete());
  EXPECT_FALSE(host->Presenting());
  EXPECT_EQ(ends, Log{"completed"});
  // Dismissing later leaves the popup alone.
  screen->Dismiss();

  ends.clear();
  screen = open();
  // The cancel already leaves the screen; Back right after it must not raise the exit a second
  // time, hence a single "exit" in `ends`.
  ASSERT_TRUE(downloads.Cancel());
  screen->Back();
  EXPECT_FALSE(host->Presenting());
  EXPECT_EQ(ends, Log{"exit"});
}

}  // namespace
}  // namespace tournaments
