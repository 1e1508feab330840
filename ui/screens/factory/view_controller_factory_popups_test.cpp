// The rating prompts, popups, bare views and card and currency popups that
// the screen factory builds over the built-in content: the generic rating
// prompt's texts, buttons and answers (alone and through the app's rating
// service), the template each popup is built on, and where bare views go.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/wrappers/rating_wrapper.h"
#include "services/localization_manager.h"
#include "testing/factory/factory_fixture.h"
#include "testing/screens/recording_tutorial_main_hub.h"
#include "testing/startup/recording_generic_popup.h"
#include "ui/framework/framework.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/rating_view_controller.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournament_register_popup_view_controller.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

using framework::GenericPopupButtonStyle;
using Sound = assets::ButtonSoundType;

// The factory over the fixture login, its generic popups recorded.
class FactoryPopupsTest : public ::testing::Test {
 protected:
  // The recording factory already exists here, because member initializers run before the
  // constructor's body. The screen factory is made as a shared_ptr since its rating builders need
  // weak_from_this.
  FactoryPopupsTest() {
    ViewControllerFactoryDependencies d = fixture.Dependencies();
    d.basicFactory = popups;
    factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), std::move(d));
  }
  // Texts of the live language's table.
  void SetText(const std::string& key, const std::string& text) {
    // Replaces an entry that the built-in table already has, or adds a missing one, so a test does
    // not depend on the shipped texts.
    services::LocalizationManager::Instance(fixture.Bench().World())
        ->GetCurrentLanguageStrings()
        ->insert_or_assign(key, text);
  }
  // Needs at least one recorded popup: back() on an empty vector is undefined. The reference means
  // the newest popup at the time of the call, so tests call it again after each creation.
  testing_startup::RecordingGenericPopup& LastPopup() { return *popups->popups.back(); }

  // Declared first and so destroyed last: the factory goes before the world and caches it was
  // built over.
  testing_factory::FactoryFixture fixture;
  std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory> popups =
      std::make_shared<testing_startup::RecordingBasicViewControllerFactory>();
  std::shared_ptr<ViewControllerFactory> factory;
};

// Null callbacks are passed on purpose: the layout, texts and sounds must not depend on whether
// anyone listens to the answers.
TEST_F(FactoryPopupsTest, TheGenericRatingPromptAsksWithRedNoBlueYesAndAClosePlayingBack) {
  SetText("game_name", "the game");
  SetText("popup_rating_description", "rate us?");
  // Lower case makes the preprocessing visible: "not now" has to come out as "Not now", while the
  // title "the game" is requested without preprocessing and must stay as it is.
  SetText("popup_button_no", "not now");
  SetText("popup_button_yes", "yes");
  const auto popup = factory->CreateRatingGenericViewController(nullptr, nullptr);
  ASSERT_EQ(popups->popups.size(), 1u);
  // The caller receives the very popup that the basic factory made, with no wrapper around it.
  EXPECT_EQ(popup.get(), &LastPopup());
  const testing_startup::RecordingGenericPopup& shown = LastPopup();
  EXPECT_EQ(shown.setup, "two");
  EXPECT_FALSE(shown.errorStyle);
  EXPECT_EQ(shown.title, "the game");
  EXPECT_EQ(shown.text, "rate us?");
  // The close button is recorded apart from the labelled pair, so two buttons are expected here
  // and the close button is checked on its own below.
  ASSERT_EQ(shown.buttons.size(), 2u);
  EXPECT_EQ(shown.Labels(), (std::vector<std::string>{"Not now", "Yes"}));
  EXPECT_EQ(shown.buttons[0].style, GenericPopupButtonStyle::kRed);
  EXPECT_EQ(shown.buttons[0].sound, Sound::kCancel);
  EXPECT_EQ(shown.buttons[1].style, GenericPopupButtonStyle::kBlue);
  EXPECT_EQ(shown.buttons[1].sound, Sound::kConfirm);
  ASSERT_TRUE(shown.closeButton.has_value());
  EXPECT_EQ(shown.closeButton->sound, Sound::kBack);
  EXPECT_EQ(shown.closeButton->style, GenericPopupButtonStyle::kNone);
}

TEST_F(FactoryPopupsTest, YesAcceptsNoAndCloseDeclineEachHandingOverThePopupAndAnAbsentCallbackIgnoresThem) {
  struct Case {
    bool accepted;
    bool rejected;
  };
  // Covers all four combinations of present and absent callbacks. Each pass builds a fresh popup
  // and starts with empty answer lists.
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.accepted) + std::to_string(c.rejected));
    std::vector<std::string> answers;
    std::vector<framework::ViewControllerPtr> handed;
    auto record = [&](const char* answer) -> RatingPopupAnswer {
      // The lists are captured by reference and live until the end of the pass, longer than the
      // presses that write to them. The label is captured by value, since the parameter is gone
      // when the callback runs.
      return [&answers, &handed, answer](const framework::ViewControllerPtr& popup) {
        answers.push_back(answer);
        handed.push_back(popup);
      };
    };
    // An absent callback becomes an empty function, which the popup's actions must tolerate when
    // pressed.
    const auto popup = factory->CreateRatingGenericViewController(c.accepted ? record("accept") : nullptr,
                                                                  c.rejected ? record("reject") : nullptr);
    const testing_startup::RecordingGenericPopup& shown = LastPopup();
    // Button 0 is no and button 1 is yes; the close button follows. With both callbacks present
    // the answers are reject, accept, reject; with only the accepting one there is a single
    // accept; with neither the list stays empty.
    shown.Press(0);
    shown.Press(1);
    shown.PressClose();
    std::vector<std::string> expected;
    if (c.rejected) expected.push_back("reject");
    if (c.accepted) expected.push_back("accept");
    // The refusal is expected a second time because the close button shares the decline action
    // with the no button.
    if (c.rejected) expected.push_back("reject");
    EXPECT_EQ(answers, expected);
    // The callback gets the base interface pointer, so the popup is converted to the same base
    // before the addresses are compared.
    for (const auto& given : handed) EXPECT_EQ(given.get(), static_cast<framework::IViewController*>(popup.get()));
    // Neither answer dismisses or destroys the popup: the rating service does.
    EXPECT_FALSE(shown.destroyed);
  }
}

TEST_F(FactoryPopupsTest, TheRatingServiceRunsTheGenericPromptAndTheGamesOwnPopup) {
  const std::shared_ptr<services::IRating> rating = factory->CreateRating();
  // The counter checked below belongs to the concrete wrapper and not to the interface. A cast to
  // a reference throws std::bad_cast if the service is of another class, which fails the test at
  // this point.
  auto& wrapper = dynamic_cast<services::RatingWrapper&>(*rating);
  EXPECT_NE(factory->CreateRating(), rating) << "a new service per call";

  // No: the popup destroyed, the prompt counted (on show and on decline), the presentation ended.
  int closes = 0;
  // Showing the prompt brings the counter to 1 and refusing it brings it to 2. The popup is
  // destroyed by the service's callback, since the prompt's own actions leave it standing.
  rating->CreateAndSetupGenericRatingViewController([&] { ++closes; });
  EXPECT_EQ(wrapper.LastPresentedRating(), 1);
  LastPopup().Press(0);
  EXPECT_TRUE(LastPopup().destroyed);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(wrapper.LastPresentedRating(), 2);

  // Yes: the popup destroyed, the store page's prompt counted, the presentation ended.
  rating->CreateAndSetupGenericRatingViewController([&] { ++closes; });
  // The count continues from 2: showing the second prompt and accepting it add one each, which
  // gives the 4 expected below.
  LastPopup().Press(1);
  EXPECT_TRUE(LastPopup().destroyed);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(wrapper.LastPresentedRating(), 4);

  // The game's own popup: its back key is the refusal, which ends the presentation and takes the popup away.
  social::RegisterViewBuilders(fixture.Bench().World());
  // This popup is built from a real template, so its view builder had to be registered first. The
  // generic prompts above are recordings and needed none.
  const framework::ViewControllerPtr own = rating->CreateAndSetupRatingViewController([&] { ++closes; });
  ASSERT_NE(dynamic_cast<social::RatingViewController*>(own.get()), nullptr);
  EXPECT_EQ(own->View()->GetGameObject().Name(), social::kRatingViewBuilder);
  // The popup is put on the window before the back key is sent, as it would be in the running
  // game, so that its dismissal runs against a real presentation.
  fixture.Bench().Wireframe().ShowOnWindow(*own);
  own->Back();
  // Checked before any frame runs, so the end of the presentation must be reported directly from
  // the back key. The removal of the view is checked only after one frame.
  EXPECT_EQ(closes, 3);
  fixture.Bench().RunFrames(1);
  EXPECT_EQ(own->View(), nullptr) << "dismissed and destroyed";
}

// The popups built over the real basic factory and the built-in view bundle.
class FactoryViewsTest : public ::testing::Test {
 protected:
  // A factory can be made over a world without these builders, and it then fails only when a view
  // is requested. Registering them here lets each test ask for its screens directly.
  FactoryViewsTest() {
    engine::World& world = fixture.Bench().World();
    main_hub::RegisterViewBuilders(world);
    economy::RegisterViewBuilders(world);
    economy::RegisterPopupViewBuilders(world);
    team::RegisterViewBuilders(world);
    social::RegisterViewBuilders(world);
    tournaments::RegisterViewBuilders(world);
    // Uses the fixture's default dependencies, which contain no item art. Several tests below rely
    // on that gap to provoke the error naming it.
    factory = fixture.MakeFactory();
  }
  // The root object of a built view carries its builder's name, which tells the tests which
  // template was used. The popup must have a view, since the pointer is not tested here.
  static std::string BuiltFrom(framework::IViewController& popup) { return popup.View()->GetGameObject().Name(); }

  testing_factory::FactoryFixture fixture;
  std::shared_ptr<ViewControllerFactory> factory;
};

// Each row gives the operation's name for the failure trace, a way to create the popup and the
// builder expected behind it. A new popup of the factory is covered by adding a row.
TEST_F(FactoryViewsTest, EachPopupIsANewControllerOnItsOwnTemplate) {
  main_hub::NullWalletViewController wallet;
  const metagame::TourConfig tour;
  // The download popup is requested through the main hub's interface, so the table also shows that
  // the call reaches the factory's implementation from there.
  main_hub::IMainHubViewControllerFactory& hubScreens = *factory;
  // The common return type turns every row's own controller type into the base pointer, which lets
  // one loop treat them alike. Rows with and without a wallet may expect the same builder, as the
  // two card upgrades do.
  const struct {
    const char* operation;
    std::function<framework::ViewControllerPtr()> create;
    const char* builder;
  } popups[] = {
      {"CreateUpgradeCardViewController", [&] { return factory->CreateUpgradeCardViewController(&wallet); },
       team::kUpgradeCardViewBuilder},
      {"CreateUpgradeCardNoWalletViewController", [&] { return factory->CreateUpgradeCardNoWalletViewController(); },
       team::kUpgradeCardViewBuilder},
      {"CreateUpgradeCharacterViewController", [&] { return factory->CreateUpgradeCharacterViewController(&wallet); },
       team::kUpgradeCharacterViewBuilder},
      {"CreateUpgradeCharacterNoWalletViewController",
       [&] { return factory->CreateUpgradeCharacterNoWalletViewController(); }, team::kUpgradeCharacterViewBuilder},
      {"CreateChangeDeckNameViewController", [&] { return factory->CreateChangeDeckNameViewController(); },
       team::kChangeDeckNameViewBuilder},
      {"CreateUpgradeItemViewController", [&] { return factory->CreateUpgradeItemViewController(&wallet); },
       economy::kUpgradeItemViewBuilder},
      {"CreateConsumableInfoViewController",
       [&] { return factory->CreateConsumableInfoViewController(&wallet, false); },
       economy::kConsumableInfoViewBuilder},
      {"CreateRookieConsumableInfoViewController",
       [&] { return factory->CreateRookieConsumableInfoViewController(nullptr, true); },
       economy::kRookieConsumableInfoViewBuilder},
      {"CreateBuyCoinsPopupViewController", [&] { return factory->CreateBuyCoinsPopupViewController(&wallet); },
       economy::kBuyCoinsPopUpViewBuilder},
      {"CreateEndMatchBuyCoinsPopupViewController",
       [&] { return factory->CreateEndMatchBuyCoinsPopupViewController(); }, economy::kBuyCoinsPopUpViewBuilder},
      {"CreateRemoteDownloadPopupViewController", [&] { return hubScreens.CreateRemoteDownloadPopupViewController(); },
       main_hub::kRemoteDownloadPopupViewBuilder},
      {"CreateTourInfoViewController", [&] { return factory->CreateTourInfoViewController(tour); },
       main_hub::kTourInfoViewBuilder},
      {"CreateFreeCoinsButtonViewController", [&] { return factory->CreateFreeCoinsButtonViewController(); },
       main_hub::kFreeCoinsButtonViewBuilder},
      {"CreateFreeStringsButtonViewController", [&] { return factory->CreateFreeStringsButtonViewController(); },
       main_hub::kFreeStringsButtonViewBuilder},
      {"CreateCharacterCompareViewController", [&] { return factory->CreateCharacterCompareViewController(); },
       team::kCharacterCompareViewBuilder},
      {"CreateProfileTeamStatsViewController", [&] { return factory->CreateProfileTeamStatsViewController(); },
       "social.ProfileTeamStatsView"},
  };
  for (const auto& [operation, create, builder] : popups) {
    SCOPED_TRACE(operation);
    const framework::ViewControllerPtr first = create();
    // Both popups are alive together, so differing view addresses prove separate views. Had the
    // first been destroyed earlier, its address could have been reused.
    const framework::ViewControllerPtr second = create();
    // Stops the test before BuiltFrom would follow a null view.
    ASSERT_NE(first->View(), nullptr);
    EXPECT_EQ(BuiltFrom(*first), builder);
    EXPECT_NE(first->View(), second->View());
    first->Destroy();
    second->Destroy();
  }
}

TEST_F(FactoryViewsTest, TheCardScreensNeedAHub) {
  // The tutorial row gets a valid tutorial hub, which leaves the absent main hub as the only cause
  // of its error.
  testing_screens::RecordingTutorialMainHub tutorialHub;
  const std::vector<std::pair<std::string, std::function<void()>>> screens = {
      {"CreateEquipCardViewController", [&] { factory->CreateEquipCardViewController(nullptr); }},
      {"CreateEquipConsumableViewController", [&] { factory->CreateEquipConsumableViewController(nullptr); }},
      {"CreateEquipCharacterViewController", [&] { factory->CreateEquipCharacterViewController(nullptr); }},
      {"CreateTutorialEquipCharacterViewController",
       [&] { factory->CreateTutorialEquipCharacterViewController(nullptr, tutorialHub); }},
      {"CreateSkinSelectionViewController", [&] { factory->CreateSkinSelectionViewController(nullptr, nullptr); }},
  };
  for (const auto& [operation, create] : screens) {
    SCOPED_TRACE(operation);
    try {
      create();
      // Reached only if nothing was thrown. An exception that is not a logic_error passes the
      // handler and is reported as a failure by the test framework.
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& thrown) {
      // The expected text starts with the row's operation name, for example
      // "CreateEquipCardViewController needs the main hub's wallet: no main hub given". Comparing
      // with a std::string compares the characters and not the pointers.
      EXPECT_EQ(thrown.what(), operation + " needs the main hub's wallet: no main hub given");
    }
  }
}

TEST_F(FactoryViewsTest, TheTeamTabNamesTheMissingItemArt) {
  main_hub::NullWalletViewController wallet;
  try {
    // A wallet is supplied, so the missing item art is what has to stop the call.
    factory->CreateLineupController(&wallet, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& thrown) {
    EXPECT_STREQ(thrown.what(), "CreateLineupController needs the item art: none given");
  }
}

TEST_F(FactoryViewsTest, TheSimpleStringPopupNamesTheMissingItemArt) {
  try {
    factory->CreateConsumableSimpleInfoViewController("string_gold");
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& thrown) {
    // The comparison is exact, and this operation says "the item art factory" where the team tab
    // says "the item art". Changing either message means changing its test.
    EXPECT_STREQ(thrown.what(), "CreateConsumableSimpleInfoViewController needs the item art factory: none given");
  }
}

TEST_F(FactoryViewsTest, BareViewsAreCopiesInTheActiveSceneAndAMissingBuilderIsNamed) {
  engine::World& world = fixture.Bench().World();
  framework::widgets::BackgroundSceneView* background = factory->CreateBackgroundSceneView();
  ASSERT_NE(background, nullptr);
  // No controller places these views, so the scene is the only evidence of where the copy went.
  EXPECT_EQ(background->GetGameObject().GetScene(), world.ActiveScene());
  shared::BadConnectionPopupView* badge = factory->CreateBadConnectionPopupView();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->GetGameObject().GetScene(), world.ActiveScene());
  EXPECT_NE(factory->CreateBadConnectionPopupView(), badge);

  // The bundle names a builder that this world lacks: a programming error, naming the template.
  testing_factory::FactoryFixture bare;
  // Creating the factory succeeds although no builder was registered in this second world; the
  // error must come from the view request below.
  const auto lacking = bare.MakeFactory();
  try {
    lacking->CreateBackgroundSceneView();
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& thrown) {
    EXPECT_STREQ(thrown.what(), "View template without its view: BackgroundSceneView");
  }
}

TEST_F(FactoryViewsTest, TheTournamentPopupsNameWhatTheyLackAndTheEventPopupShowsTheNextTournamentHeldWhenBuilt) {
  try {
    // The wallet and the tournament art are null here too, yet the message must name the item art,
    // the first required part that the fixture lacks.
    factory->CreateTournamentRankingBagPopupController(nullptr, nullptr);
    ADD_FAILURE() << "a prize popup without item art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateTournamentRankingBagPopupController needs the item art: none given");
  }
  testing::ItemArt art(fixture);
  ViewControllerFactoryDependencies dependencies = fixture.Dependencies();
  // Adds the item art to a copy of the fixture's dependencies, so the factory made in the
  // fixture's constructor still lacks it.
  art.Apply(dependencies);
  const auto withArt = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), dependencies);
  const auto prizes = withArt->CreateTournamentRankingBagPopupController(nullptr, nullptr);
  EXPECT_EQ(BuiltFrom(*prizes), tournaments::kTournamentBagContentViewBuilder);
  // The fixture login's next tournament: the popup keeps the one held when it was built.
  metagame::TournamentCache& tournaments = *fixture.Backend().Caches().TournamentCache;
  // Guards the rest of the test: without a next tournament the event popup could not be built at
  // all.
  ASSERT_NE(tournaments.NextTournament(), nullptr);
  const auto event = withArt->CreateTournamentEventPopupViewController(nullptr, nullptr);
  // The local cache variable has the same name as the namespace, but a name before a double colon
  // is looked up among namespaces and types only, so this still finds the namespace.
  EXPECT_EQ(BuiltFrom(*event), tournaments::kTournamentEventPopupViewBuilder);
  // Copied before the cache is cleared, so the comparison at the end is against the earlier text
  // and not against the live label itself.
  const std::string title = event->TView()->_tournamentEventTitle.Get()->GetText();
  // Clearing the cache serves two checks: a new event popup must now be refused, and the one
  // already open must keep its title.
  tournaments.SetNextTournament(nullptr);
  try {
    withArt->CreateTournamentEventPopupViewController(nullptr, nullptr);
    ADD_FAILURE() << "an event popup of no tournament";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "CreateTournamentEventPopupViewController needs a next tournament: the cache holds none");
  }
  EXPECT_EQ(event->TView()->_tournamentEventTitle.Get()->GetText(), title);
  event->Destroy();
  prizes->Destroy();
}

// A tournament's own popups, as its art would register them.
class TournamentForm final : public tournaments::TournamentRegisterPopupView {
 public:
  void Present() override {}
  // Completes at once, without an animation, so whoever waits for the dismissal can go on. An
  // empty completion is allowed.
  void Dismiss(Action completion) override {
    if (completion) completion();
  }
  // Keeps only the addresses, which is what the test needs to show that the form was given the
  // caller's hub and the factory's own tournament screens.
  void Setup(const Services& services) override {
    hub = &services.mainHub;
    screens = &services.viewControllerFactory;
  }
  // Null until Setup has run, so a form that was never set up fails the comparison.
  framework::ViewController* hub = nullptr;
  tournaments::ITournamentViewControllerFactory* screens = nullptr;
};

// Has both bases on purpose: the generic popup supplies the parts, and the second interface is
// what marks the view as a customized confirmation.
class CustomConfirmation final : public shared::GenericPopupView,
                                 public tournaments::ITournamentCustomizedSignUpConfirmationPopupView {
 public:
  void Setup(const core::IRuntimeConfiguration& configuration) override { setUpWith = &configuration; }
  const core::IRuntimeConfiguration* setUpWith = nullptr;
};

constexpr const char* kFormTemplate = "test.TournamentForm";
constexpr const char* kConfirmationTemplate = "test.TournamentConfirmation";

TEST_F(FactoryViewsTest, TheTournamentsOwnPopupsAreBuiltOnTheTemplateTheCallerNames) {
  engine::World& world = fixture.Bench().World();
  world.RegisterTemplate(kFormTemplate, [](engine::GameObject& root) { root.AddComponent<TournamentForm>(); });
  // The component must be on the root before the parts are built, because the part builder
  // receives it as the view to fill.
  world.RegisterTemplate(kConfirmationTemplate, [](engine::GameObject& root) {
    shared::BuildGenericPopupParts(root, *root.AddComponent<CustomConfirmation>(), shared::kGenericPopupSlots);
  });
  const auto hub = factory->CreateProfileTeamStatsViewController();
  try {
    factory->CreateTournamentRegisterPopupViewController(kFormTemplate, *hub);
    ADD_FAILURE() << "a form without item art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateTournamentRegisterPopupViewController needs the item art: none given");
  }
  testing::ItemArt art(fixture);
  ViewControllerFactoryDependencies dependencies = fixture.Dependencies();
  art.Apply(dependencies);
  const auto withArt = std::make_shared<ViewControllerFactory>(world, dependencies);
  const auto form = withArt->CreateTournamentRegisterPopupViewController(kFormTemplate, *hub);
  // The controller exposes the form's base class. A null result would mean that a view other than
  // the registered form was built.
  auto* view = dynamic_cast<TournamentForm*>(form->TView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->hub, hub.get());
  EXPECT_EQ(view->screens, &withArt->TournamentScreens());
  // This template is registered and has a view, only of another class. That separates a wrong view
  // from a missing one, which is reported with a different message.
  EXPECT_THROW(
      withArt->CreateTournamentRegisterPopupViewController(tournaments::kTournamentBagContentViewBuilder, *hub),
      std::invalid_argument)
      << "a template that is no form";

  // The factory without item art is enough here, since the confirmation does not ask for any.
  const auto custom = factory->CreateTournamentConfirmationPopupViewController(kConfirmationTemplate);
  ASSERT_NE(custom, nullptr);
  auto* confirmation = dynamic_cast<CustomConfirmation*>(custom->View());
  ASSERT_NE(confirmation, nullptr);
  // Compares addresses: the view must be set up with the login's own runtime configuration and not
  // with a copy.
  EXPECT_EQ(confirmation->setUpWith, &fixture.Backend().Login().Runtime());
  EXPECT_EQ(factory->CreateTournamentConfirmationPopupViewController(shared::kGenericPopupViewBuilder), nullptr)
      << "a plain generic popup is no customized confirmation: the caller shows the standard one";
  custom->Destroy();
  form->Destroy();
  // Destroyed after the form, which still holds the hub's address.
  hub->Destroy();
}

}  // namespace
}  // namespace screens
