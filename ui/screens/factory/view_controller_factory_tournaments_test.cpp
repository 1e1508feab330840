// The tournament screens, the in-match display and the comparison panels as the screen factory builds them from the
// built-in view bundle over the fixture login.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/task_barrier.h"
#include "match/networking/null_gameplay_client.h"
#include "metagame/models/tournament_test_support.h"
#include "services/app_preferences.h"
#include "services/external_request_handler.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/match_screen/recording_match_factory.h"
#include "ui/framework/framework.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/economy/wallet_view_controller.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/match_flow/gameplay_score_change_view.h"
#include "ui/screens/match_flow/gameplay_scores_view.h"
#include "ui/screens/match_flow/gameplay_view.h"
#include "ui/screens/match_flow/gameplay_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

// Discards the message and never runs the callback, so a test must not wait for a message to be
// dismissed.
class NoOverlay final : public framework::IOverlayMessageDisplayer {
 public:
  void ShowMessage(const std::string&, std::function<void()>) override {}
};

// Gives each test a factory of its own with a full set of dependencies, a tournament and a plain
// hub screen. GoogleTest constructs the fixture anew for each test, so the calls recorded in one
// test do not show up in the next.
class TournamentFactoryTest : public ::testing::Test {
 protected:
  TournamentFactoryTest() {
    // The view builders are registered with this test's world before the factory exists, so their
    // templates are known by the time a test asks for a screen.
    match_flow::RegisterViewBuilders(world());
    economy::RegisterViewBuilders(world());
    team::RegisterViewBuilders(world());
    tournaments::RegisterViewBuilders(world());
    progression::RegisterViewBuilders(world());
    social::RegisterViewBuilders(world());
    // A local copy of the dependencies that is completed step by step. Whatever a test needs must
    // be set before the factory is constructed from it further down.
    ViewControllerFactoryDependencies d = fixture.Dependencies();
    art.Apply(d);
    auto badges = std::make_shared<assets::ChampionBadgeAssetsFactory>();
    badges->badgeAssets.push_back(std::make_shared<assets::ChampionBadgeAssets>());
    d.championBadgeAssetsFactory = badges;
    d.emojiAssetsCollection = std::make_shared<assets::EmojiAssetsCollection>();
    // The emoji factory is given the same collection as the dependencies, so both look at one set
    // of emoji; a second collection here would split them.
    d.emojiAssetsFactory = std::make_shared<assets::EmojiAssetsFactory>(fixture.Bench().Library()->BundleEmojiAssets(),
                                                                        d.emojiAssetsCollection);
    d.preferences = std::make_shared<services::AppPreferences>(world(), fixture.Bench().Configuration(), switches);
    d.overlayMessageDisplayer = std::make_shared<NoOverlay>();
    // The recording builder remains a member after it is handed over, which lets a test read from
    // it how often a match factory was requested.
    builder->matchFactory = std::make_shared<::testing_support::RecordingMatchFactory>();
    d.factoryBuilder = builder;
    d.scenePool = std::make_shared<assets::ScenePool<assets::ArenaSceneType>>(world(), barriers);
    d.externalRequestHandler = std::make_shared<services::ExternalRequestHandler>(
        std::make_shared<services::ReplayRequestHandler>(std::make_shared<core::ReleaseRuntimeConfiguration>()),
        std::make_shared<services::NullFriendInviteRequestHandler>());
    d.tourAssetsFactory = std::make_shared<assets::TourAssetsFactory>(world(), nullptr, tourCollection);
    factory = std::make_shared<ViewControllerFactory>(world(), d);
    // Made last in the constructor, from the fixture's logged-in player, the test clock and the
    // same events config that the fixture login provides.
    tournament = tournaments::testing::SignedTournament(fixture.Backend().Login().Player(), clock,
                                                        *fixture.Backend().Configs().EventsConfig(), 10, 0, 2);
  }
  // Takes the hub's view down explicitly while the world still exists. The members are destroyed
  // only after this body has run.
  ~TournamentFactoryTest() override { hub->Destroy(); }

  engine::World& world() { return fixture.Bench().World(); }
  // Relies on the tournament having at least one bracket. The result refers into the tournament,
  // so it is valid only while that object lives.
  const metagame::TournamentBracket& Bracket() const { return *tournament->Brackets().front(); }
  // The root object built from a template carries the name of its view builder, so comparing names
  // shows which template a screen really came from.
  static std::string BuiltFrom(framework::IViewController& screen) { return screen.View()->GetGameObject().Name(); }

  // Declared first and therefore destroyed last: members below it use its world. Moving it further
  // down would let their initializers run against a fixture that is not yet constructed.
  testing_factory::FactoryFixture fixture;
  testing::ItemArt art{fixture};
  std::shared_ptr<::testing_support::RecordingFactoryBuilder> builder =
      std::make_shared<::testing_support::RecordingFactoryBuilder>();
  core::TaskBarrierFactory barriers;
  assets::TourAssetsCollection tourCollection;
  services::NullSoundEngineSwitches switches;
  metagame::testing::SetClock clock;
  std::shared_ptr<ViewControllerFactory> factory;
  std::shared_ptr<metagame::PlayerTournament> tournament;
  // An empty controller, deliberately not the game hub, so the factory's casts to the main hub
  // fail and the paths for other screens are taken. It is created by a member initializer, before
  // the constructor body registers its builders, so its template cannot depend on those
  // registrations.
  std::shared_ptr<framework::ViewController> hub =
      std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(world(), shared::kWindowViewBuilder);
};

// Runs one set of checks over a table of screens. To cover another screen, add a row with its name
// for the trace, a function that creates it and the builder its root should be named after.
TEST_F(TournamentFactoryTest, EachTournamentScreenIsANewControllerOnItsOwnTemplate) {
  const struct {
    const char* operation;
    // Each creating method returns its own controller type; the function type converts the results
    // to the common base pointer, so one loop can handle them all.
    std::function<framework::ViewControllerPtr()> create;
    const char* builder;
  } screens[] = {
      {"CreateTournamentTryAgainViewController",
       [&] { return factory->CreateTournamentTryAgainViewController(tournament, Bracket()); },
       tournaments::kTournamentTryAgainViewBuilder},
      {"CreateTournamentRewardViewController",
       [&] { return factory->CreateTournamentRewardViewController(tournament); },
       tournaments::kTournamentRewardViewBuilder},
      {"CreateTournamentRoundEndViewController",
       [&] {
         // The plain hub is enough for this screen, since the method takes a general view
         // controller and makes no cast to the game hub.
         return factory->CreateTournamentRoundEndViewController(*hub, tournament, Bracket(),
                                                                tournaments::RoundEndState::Qualified);
       },
       tournaments::kTournamentRoundEndViewBuilder},
      {"CreateTournamentTransitionViewController",
       [&] { return factory->CreateTournamentTransitionViewController(*hub, tournament); },
       tournaments::kTournamentTransitionViewBuilder},
      {"CreateTournamentMatchEndViewController",
       [&] {
         return factory->CreateTournamentMatchEndViewController(tournament,
                                                                std::make_shared<networking::NullGameplayClient>());
       },
       match_flow::kEndMatchViewBuilder},
      {"CreateEventTeaserViewController", [&] { return factory->CreateEventTeaserViewController(); },
       progression::kEventTeaserViewBuilder},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.operation);
    // Both screens are held at the same time. If the first were released before the second was
    // made, the second could reuse its address, and comparing pointers would prove nothing.
    const framework::ViewControllerPtr first = screen.create();
    const framework::ViewControllerPtr second = screen.create();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // A name check catches a method that builds the right controller over the wrong template,
    // which the pointer checks would miss.
    EXPECT_EQ(BuiltFrom(*first), screen.builder);
    first->Destroy();
    second->Destroy();
  }
}

// Customization art is optional: a tournament that names a bundle the library does not know must
// still get its reward and match-end screens, and creating them must not throw.
TEST_F(TournamentFactoryTest, ATournamentWhoseBundleIsUndefinedStillGetsItsScreens) {
  core::Json json = metagame::testing::TournamentJson("cup-plain");
  // Replaces only the customization of an otherwise ordinary tournament, so a failure points at
  // the unknown bundle and not at other data.
  json["metadata"]["customization"] = {{"name", "CupArt"}, {"bundle", "no-such-bundle"}};
  const metagame::Player& player = fixture.Backend().Login().Player();
  // The tournament takes the address of the player, who belongs to the fixture login and so lives
  // longer than this local object.
  const auto plain = std::make_shared<metagame::PlayerTournament>(
      &player,
      core::Json{{"tournament", json},
                 {"league", "rookie"},
                 {"brackets", core::Json::array({{{"bracketId", "b0"},
                                                  {"qualificationSize", 1},
                                                  {"players", core::Json::array({{{"id", player.Id()}}})}}})}},
      clock, *fixture.Backend().Configs().EventsConfig());
  // Guards the premise. If the override were lost on the way through the JSON, the screens would
  // be built for a different bundle and the test would pass without testing anything.
  ASSERT_EQ(plain->GetTournament().CustomizationAsset().Bundle(), "no-such-bundle");
  const auto reward = factory->CreateTournamentRewardViewController(plain);
  const auto endScreen =
      factory->CreateTournamentMatchEndViewController(plain, std::make_shared<networking::NullGameplayClient>());
  // Frames are run between creation and the checks, so that work put off to a later frame happens
  // while the test is still watching.
  fixture.Bench().RunFrames(2);
  EXPECT_NE(reward, nullptr);
  EXPECT_NE(endScreen, nullptr);
  reward->Destroy();
  endScreen->Destroy();
}

// Pins the tab order that the factory sets through the sequence of its AddTab calls. The scorecard
// must be index 0, because the factory opens index 0 without looking at the tab's type.
TEST_F(TournamentFactoryTest, TheProfileHubOpensOnTheScorecardWithTheProfileTabSecond) {
  const auto profileHub = factory->CreateTournamentProfileViewController(*hub, "rival", "cup-1", 7);
  EXPECT_EQ(BuiltFrom(*profileHub), tournaments::kTournamentProfileViewBuilder);
  const auto& tabs = profileHub->GetViewControllers();
  // An ASSERT and not an EXPECT, since the next lines index the list and would read past its end
  // if a tab were missing.
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<tournaments::TournamentScorecardHolderViewController>(tabs[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<tournaments::TournamentProfileTabViewController>(tabs[1]), nullptr);
  EXPECT_EQ(profileHub->InitialIndex(), 0);
  // The tournament screens reach the same hub through their narrow view of the factory.
  const auto again = factory->TournamentScreens().CreateTournamentProfileViewController(*hub, "rival", "cup-1", 7);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, profileHub);
  again->Destroy();
  profileHub->Destroy();
}

// Walks through the narrow interface that tournament screens receive, covering ordinary results, a
// thrown refusal and null results. The three outcomes differ on purpose, and callers have to be
// ready for the one that applies.
TEST_F(TournamentFactoryTest, TheTournamentScreensViewForwardsToTheFactoryAndNeedsTheGameHubOnlyForNegativeGems) {
  tournaments::ITournamentViewControllerFactory& screens = factory->TournamentScreens();
  const auto tryAgain = screens.CreateTournamentTryAgainViewController(tournament, Bracket());
  ASSERT_NE(tryAgain, nullptr);
  // Null for both the wallet and the assets is accepted at creation, as it is for the ranking bag
  // popup below.
  const auto event = screens.CreateTournamentEventPopupViewController(nullptr, nullptr);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(BuiltFrom(*event), tournaments::kTournamentEventPopupViewBuilder);
  const auto prizes = screens.CreateTournamentRankingBagPopupController(nullptr, nullptr);
  ASSERT_NE(prizes, nullptr);
  EXPECT_EQ(BuiltFrom(*prizes), tournaments::kTournamentBagContentViewBuilder);
  const auto bagOpen = screens.CreateBagOpenViewController();
  EXPECT_NE(bagOpen, nullptr);
  // The tournament's own popup templates: a template that is no registration form is the factory's refusal.
  EXPECT_THROW(screens.CreateTournamentRegisterPopupViewController(tournaments::kTournamentBagContentViewBuilder, *hub),
               std::invalid_argument);
  // Unlike the register popup, an unsuitable template here gives null instead of an exception.
  EXPECT_EQ(screens.CreateTournamentConfirmationPopupViewController(shared::kGenericPopupViewBuilder), nullptr)
      << "a plain generic popup is no customized confirmation";
  // The hub of this fixture is an empty controller, so the adapter's cast to the main hub fails
  // and it answers null without calling the factory.
  EXPECT_EQ(screens.CreateNegativeGemsPopupViewController(*hub), nullptr) << "over a screen that is not the game hub";
  prizes->Destroy();
  event->Destroy();
  tryAgain->Destroy();
}

// Both panels share a controller type and a root name, so neither of these tells them apart; the
// test also checks that each has a view of its own.
TEST_F(TournamentFactoryTest, TheTwoComparisonPanelsAreOneControllerOnTwoTemplates) {
  const auto endMatch = factory->CreateMatchEndComparePlayerViewController();
  const auto matchLog = factory->CreateMatchLogComparePlayerViewController();
  // The match-end method returns a different pointer type, so the concrete controller is recovered
  // with a cast before the two are compared.
  auto* endMatchController = dynamic_cast<team::ComparePlayerViewController*>(endMatch.get());
  ASSERT_NE(endMatchController, nullptr);
  EXPECT_EQ(BuiltFrom(*endMatchController), BuiltFrom(*matchLog));
  EXPECT_NE(endMatchController->View(), matchLog->View());
  endMatchController->Destroy();
  matchLog->Destroy();
}

// Covers both displays in one loop: the full match first, then the short one. The scores panel is
// present in both and only its active state differs.
TEST_F(TournamentFactoryTest, TheInMatchDisplayCarriesItsPartsAndOnlyTheFullOneShowsItsScores) {
  for (bool shortMatch : {false, true}) {
    SCOPED_TRACE(shortMatch ? "short match" : "full match");
    const auto display =
        shortMatch ? factory->CreateShortMatchGameplayViewController() : factory->CreateGameplayViewController(nullptr);
    EXPECT_EQ(BuiltFrom(*display), match_flow::kGameplayViewBuilder);
    // Setup runs before the panel is inspected, so the active state checked below is the one left
    // after the display has been given its names and values.
    display->Setup("Ann", "Bob", 1, 2, 1.0f);
    // The cast on the address asks whether the real panel stands behind the view's accessor, and
    // gives null if something else does.
    auto* panel = dynamic_cast<match_flow::GameplayScoresView*>(&display->TView()->GameplayScoresView());
    ASSERT_NE(panel, nullptr) << "the scores panel is attached";
    // The full match (shortMatch false) expects true, the short match expects false. ActiveSelf
    // reads the object's own flag, so an inactive parent would not influence the result.
    EXPECT_EQ(panel->GetGameObject().ActiveSelf(), !shortMatch);
    EXPECT_NE(dynamic_cast<match_flow::GameplayScoreChangeView*>(&display->TView()->GameplayScoreChangeView()),
              nullptr);
    display->Destroy();
  }
}

// The counterpart of the previous test. Created through the match screens' interface with a
// template name, the display must come without the scores panel, as a second one would otherwise
// be attached on top.
TEST_F(TournamentFactoryTest, TheMatchScreensOverlayIsBuiltOverTheTemplateItNamesWithoutParts) {
  front_end::IMatchViewControllerFactory& matchScreens = *factory;
  const auto overlay = matchScreens.CreateGameplayViewController(match_flow::kGameplayViewBuilder, nullptr);
  auto* display = dynamic_cast<match_flow::GameplayViewController*>(overlay.get());
  ASSERT_NE(display, nullptr);
  // The same cast as in the previous test, with the opposite expectation: null means that the
  // factory attached no panel.
  EXPECT_EQ(dynamic_cast<match_flow::GameplayScoresView*>(&display->TView()->GameplayScoresView()), nullptr)
      << "the match screen attaches its own panel";
  display->Destroy();
}

// Creates a tour, a friendly and a tournament screen, and checks that none of them reuses
// another's match factory.
TEST_F(TournamentFactoryTest, EachMatchmakingKindIsANewScreenWithAMatchFactoryOfItsOwn) {
  const metagame::TourConfig tour = fixture.Backend().Configs().ToursConfig()->GetTours().front();
  const auto plainTour =
      factory->CreateMatchmakingViewControllerWithWallet(tour, metagame::MatchPaymentMethod::SoftCurrency, nullptr);
  const auto friendly = factory->CreateFriendMatchmakingViewControllerWithWallet(
      nullptr, gameplay_data::FriendMatchConfiguration(0, tour.TourId(), false));
  EXPECT_EQ(friendly->FriendMatchConfig().TourId, tour.TourId()) << "the friendly-match popup's own screen";
  // The tournament screen is requested through the adapter, so this also covers the forwarding of
  // the bracket, the flag and the null wallet.
  const auto cup = factory->TournamentScreens().CreateTournamentMatchmakingViewControllerWithWallet(
      tournament, Bracket(), false, nullptr);
  ASSERT_NE(cup, nullptr);
  auto* cupScreen = dynamic_cast<tournaments::TournamentMatchmakingViewController*>(cup.get());
  ASSERT_NE(cupScreen, nullptr);
  // Raw pointers are enough for the common check, because the shared pointers above stay alive
  // until the end of the test.
  const std::vector<framework::ViewController*> built = {plainTour.get(), friendly.get(), cupScreen};
  for (framework::ViewController* screen : built) EXPECT_EQ(BuiltFrom(*screen), match_flow::kMatchmakingViewBuilder);
  // The recorder notes each request by name. Three screens must give exactly 3 entries: a shared
  // match factory would give fewer, and a screen asking twice would give more.
  EXPECT_EQ(std::count(builder->calls.begin(), builder->calls.end(), "CreateMatchFactory"), 3);
  cupScreen->Destroy();
  friendly->Destroy();
  plainTour->Destroy();
}

// Compares the two families of methods. Those without a wallet parameter attach a new wallet to
// the screen, while those with one leave the attached list empty and use the wallet they are
// given.
TEST_F(TournamentFactoryTest, AMatchmakingScreenWithoutAWalletCarriesANewOneOfItsOwn) {
  const metagame::TourConfig tour = fixture.Backend().Configs().ToursConfig()->GetTours().front();
  const std::vector<std::shared_ptr<framework::ViewController>> built = {
      factory->CreateMatchmakingViewController(tour, metagame::MatchPaymentMethod::SoftCurrency),
      factory->CreateFriendMatchmakingViewController(gameplay_data::FriendMatchConfiguration(0, tour.TourId(), false)),
      factory->CreateTournamentMatchmakingViewController(tournament, Bracket(), false)};
  std::vector<framework::IViewController*> wallets;
  for (const std::shared_ptr<framework::ViewController>& screen : built) {
    EXPECT_EQ(BuiltFrom(*screen), match_flow::kMatchmakingViewBuilder);
    const auto& attached = screen->AttachedViewControllers();
    // Stops the test if the list is empty or longer, because the next lines take element 0 as the
    // wallet.
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_NE(dynamic_cast<economy::WalletViewController*>(attached[0].get()), nullptr);
    wallets.push_back(attached[0].get());
  }
  EXPECT_NE(wallets[0], wallets[1]);
  EXPECT_NE(wallets[1], wallets[2]);
  // Borrows the wallet that the first screen owns. The cast on a reference throws if the
  // controller is not a wallet, so a wrong type cannot go unnoticed.
  const auto shared = factory->CreateMatchmakingViewControllerWithWallet(
      tour, metagame::MatchPaymentMethod::SoftCurrency, &dynamic_cast<economy::WalletViewController&>(*wallets[0]));
  EXPECT_TRUE(shared->AttachedViewControllers().empty()) << "a screen given a wallet shares it";
  // Destroyed ahead of the loop below, because it uses a wallet that belongs to the first screen
  // in the list.
  shared->Destroy();
  for (const std::shared_ptr<framework::ViewController>& screen : built) screen->Destroy();
}

// Covers the three branches of the template choice through the adapter, which turns its shared
// pointer into the raw one the factory reads.
TEST_F(TournamentFactoryTest, TheRulesPopupIsTheTournamentsOwnWhenItsArtBringsOne) {
  constexpr const char* kCustomRules = "test.CustomRulesView";
  // Registers a minimal template whose root has only the rules view, enough for the rules
  // controller to be built on it. The registration must come before the loop that asks for it.
  world().RegisterTemplate(kCustomRules,
                           [](engine::GameObject& root) { root.AddComponent<tournaments::TournamentRulesView>(); });
  assets::TournamentAssets::Fields custom;
  custom.CustomRulesPopup = kCustomRules;
  const struct {
    const char* name;
    std::shared_ptr<const assets::TournamentAssets> art;
    const char* builder;
  } cases[] = {
      {"no art", nullptr, tournaments::kTournamentRulesViewBuilder},
      {"art without rules", std::make_shared<assets::TournamentAssets>(), tournaments::kTournamentRulesViewBuilder},
      {"art with rules", std::make_shared<assets::TournamentAssets>(custom), kCustomRules},
  };
  for (const auto& [name, tournamentArt, builderName] : cases) {
    SCOPED_TRACE(name);
    // Each case goes in as a shared pointer, null included, so the first row also shows that the
    // adapter's `.get()` on an empty pointer is harmless and leads to the standard template.
    const auto rules = factory->TournamentScreens().CreateTournamentRulesViewController(tournamentArt);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(BuiltFrom(*rules), builderName);
    rules->Destroy();
  }
}

// Uses a factory made straight from the fixture, without the recording builder that this test
// class adds to its own.
TEST_F(TournamentFactoryTest, AMatchmakingScreenWithoutAMatchFactoryIsNotBuilt) {
  const auto bare = fixture.MakeFactory();
  const metagame::TourConfig tour = fixture.Backend().Configs().ToursConfig()->GetTours().front();
  // A try block in place of EXPECT_THROW, because the text matters too: it must name both the
  // operation and the service that was absent. FAIL ends the test at once if nothing is thrown.
  try {
    bare->CreateMatchmakingViewControllerWithWallet(tour, metagame::MatchPaymentMethod::SoftCurrency, nullptr);
    FAIL() << "built without a match factory";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateMatchmakingViewControllerWithWallet needs a match factory: none given");
  }
}

TEST_F(TournamentFactoryTest, TheSettingsTabAndItsScreensComeFromTheirTemplatesThroughTheFactory) {
  // Declared before the settings screen that borrows it, so it is destroyed after that screen's
  // pointer has been released.
  main_hub::NullCurrencyAnimator wallet;
  const auto settings = factory->CreateSettingsViewController(wallet);
  EXPECT_EQ(BuiltFrom(*settings), social::kSettingsViewBuilder);
  // The settings tab opens its own popups through this narrow view of the factory, so they are
  // requested here the same way the tab would request them.
  social::ISettingsScreens& screens = factory->SettingsScreens();
  const auto menu = screens.CreateSettingsContextMenuViewController("Region", {"automatic", "eu"}, 1, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(BuiltFrom(*menu), social::kSettingsContextMenuBuilder);
  const auto sync = screens.CreateAccountSyncPopupViewController();
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(BuiltFrom(*sync), social::kAccountSyncPopupViewBuilder);
  const auto redeem = screens.CreateRedeemCodeViewController();
  ASSERT_NE(redeem, nullptr);
  // The account-link chest opens in the factory's bag opening.
  EXPECT_NE(screens.CreateBagOpenViewController(), nullptr);
  redeem->Destroy();
  sync->Destroy();
  settings->Destroy();
}

// Takes the match history's screens through their own interface, which offers variants that need
// no wallet from the caller.
TEST_F(TournamentFactoryTest, TheMatchHistoryScreensComeThroughTheFactory) {
  social::IMatchLogViewControllerFactory& screens = factory->MatchLogScreens();
  const auto compare = screens.CreateMatchLogComparePlayerViewController();
  ASSERT_NE(compare, nullptr);
  // The panel's root carries the general comparison builder's name, although the factory asks for
  // the match-log template.
  EXPECT_EQ(BuiltFrom(*compare), team::kComparePlayerViewBuilder);
  const auto card = screens.CreateUpgradeCardNoWalletViewController();
  ASSERT_NE(card, nullptr);
  const auto gems = screens.CreateGemsPromotionNoWalletViewController();
  ASSERT_NE(gems, nullptr);
  // In this setup the profile popup hub is null, so code that opens it has to test the result
  // first.
  EXPECT_EQ(screens.CreateProfilePopupHubViewController("rival", 0), nullptr);
  gems->Destroy();
  card->Destroy();
  compare->Destroy();
}

}  // namespace
}  // namespace screens
