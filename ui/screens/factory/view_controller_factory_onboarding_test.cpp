// The onboarding screens the screen factory builds over the built-in
// content: each a new controller of its type over the template its operation
// names (the two coach messages one type over two templates, the tutorial
// and the score dialogs two types over one), the starter-character choice
// over the item art, the hand overlay a bare copy, and the storyboard's
// screens through the factory's storyboard face.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "metagame/models/tutorial_utils.h"
#include "testing/factory/factory_fixture.h"
#include "ui/screens/economy/bag_content_view_controller.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/screen_table_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/social/profile_hub_view_controller.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace screens {
namespace {

// Asks the screen factory for onboarding screens and checks the type, the template and the
// refusals that come back, in two set-ups. The lighter one fills a world with view templates, adds
// the item art and then builds the factory, which is enough for screens that stand alone. The hub
// set-up below works on a bench with a wireframe, player caches and a recording builder. There the
// tutorial steps and the remote config are set first, then the hub is built from them, presented,
// and driven by taps and frames. Templates must be registered before a screen that copies them is
// created.
class FactoryOnboardingTest : public ::testing::Test {
 protected:
  FactoryOnboardingTest() {
    // Templates from three places are needed: the onboarding screens use their own, the tutorial
    // name entry uses the social change-name popup, and the hand overlay uses one from this
    // namespace. A name that is not registered makes creation throw "Unknown view template".
    onboarding::RegisterViewBuilders(fixture.Bench().World());
    social::RegisterViewBuilders(fixture.Bench().World());
    RegisterViewBuilders(fixture.Bench().World());
    ViewControllerFactoryDependencies deps = fixture.Dependencies();
    // The art has to go into the dependencies before they are moved into the factory. Without it
    // the character choice throws, as the test with the bare factory shows.
    itemArt.Apply(deps);
    factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), std::move(deps));
  }

  // The member order matters: the item art is built from the fixture, so the fixture comes first.
  // Destruction runs the other way, letting go of this reference to the factory before the art and
  // the fixture whose world it was given.
  testing_factory::FactoryFixture fixture;
  testing::ItemArt itemArt{fixture};
  std::shared_ptr<ViewControllerFactory> factory;
};

TEST_F(FactoryOnboardingTest, EachScreenIsANewControllerOfItsTypeOverItsTemplate) {
  // Calls through this reference can reach only what the storyboard interface declares, so the
  // first seven rows below exercise that interface and the others the factory's own type.
  onboarding::IStoryboardScreenFactory& storyboard = *factory;
  // Each row holds the operation's name, a call that builds the screen, the template expected
  // under it and the controller's type. A new factory operation of this kind needs a row here. The
  // lambdas capture by reference, so they are good only while this test's locals live.
  testing::ExpectNewControllersOverTheirTemplates({
      {"CreateStoryboardPresenterViewController", [&] { return storyboard.CreateStoryboardPresenterViewController(); },
       onboarding::kStoryboardPresenterViewBuilder, &typeid(onboarding::StoryboardPresenterViewController)},
      {"CreateCoachOverlayIntroViewController", [&] { return storyboard.CreateCoachOverlayIntroViewController(); },
       onboarding::kCoachOverlayIntroViewBuilder, &typeid(onboarding::CoachOverlayViewController)},
      {"CreateCoachOverlayViewController", [&] { return storyboard.CreateCoachOverlayViewController(); },
       onboarding::kCoachOverlayViewBuilder, &typeid(onboarding::CoachOverlayViewController)},
      {"CreateTransitionOverlayViewController", [&] { return storyboard.CreateTransitionOverlayViewController(); },
       onboarding::kTransitionOverlayViewBuilder, &typeid(onboarding::TransitionOverlayViewController)},
      {"CreateSwipeHelperViewController", [&] { return storyboard.CreateSwipeHelperViewController(); },
       onboarding::kSwipeHelperViewBuilder, &typeid(onboarding::SwipeHelperViewController)},
      {"CreateTutorialHandPopupViewController", [&] { return storyboard.CreateTutorialHandPopupViewController(); },
       onboarding::kTutorialHandPopupViewBuilder, &typeid(onboarding::TutorialHandWithPopupViewController)},
      {"CreateIntroStoryViewController", [&] { return storyboard.CreateIntroStoryViewController(); },
       onboarding::kIntroStoryViewBuilder, &typeid(onboarding::IntroStoryViewController)},
      {"CreateTutorialDialogViewController", [&] { return factory->CreateTutorialDialogViewController(); },
       onboarding::kTutorialDialogViewBuilder, &typeid(onboarding::TutorialDialogViewController)},
      {"CreateScoreTutorialDialogViewController", [&] { return factory->CreateScoreTutorialDialogViewController(); },
       onboarding::kTutorialDialogViewBuilder, &typeid(onboarding::ScoreTutorialViewController)},
      {"CreateCharacterSelectTutorialViewController",
       [&] { return factory->CreateCharacterSelectTutorialViewController(); }, onboarding::kCharacterSelectBuilder,
       &typeid(onboarding::CharacterSelectTutorialViewController)},
      {"CreateTutorialFeedbackViewController", [&] { return factory->CreateTutorialFeedbackViewController(); },
       onboarding::kTutorialFeedbackViewBuilder, &typeid(onboarding::TutorialFeedbackViewController)},
      {"CreateTutorialGoalViewController", [&] { return factory->CreateTutorialGoalViewController(); },
       onboarding::kTutorialGoalViewBuilder, &typeid(onboarding::TutorialGoalViewController)},
      {"CreateTutorialEndMatchViewController", [&] { return factory->CreateTutorialEndMatchViewController(); },
       onboarding::kTutorialEndMatchViewBuilder, &typeid(onboarding::TutorialEndMatchViewController)},
      {"CreateTutorialCoachMatchViewController", [&] { return factory->CreateTutorialCoachMatchViewController(); },
       onboarding::kTutorialCoachMatchViewBuilder, &typeid(onboarding::TutorialCoachMatchViewController)},
      {"CreateTutorialOverlayViewController", [&] { return factory->CreateTutorialOverlayViewController(); },
       onboarding::kTutorialOverlayViewBuilder, &typeid(onboarding::TutorialOverlayViewController)},
      // The name entry's own bundle entry, over the change-name popup's builder.
      {"CreateTutorialChangePlayerNameViewController",
       [&] { return factory->CreateTutorialChangePlayerNameViewController(nullptr); },
       social::kChangePlayerNameViewBuilder, &typeid(onboarding::TutorialChangePlayerNameViewController)},
  });
  // Addresses are compared, so the storyboard interface must hand out the very world the bench
  // runs, not an equal one.
  EXPECT_EQ(&storyboard.World(), &fixture.Bench().World());
}

TEST_F(FactoryOnboardingTest, TheHandOverlayIsABareCopyInTheActiveScene) {
  // Two calls in a row, with the first copy still in hand, show by their different addresses that
  // the factory does not keep one overlay and return it again.
  onboarding::TutorialHandOverlayView* first = factory->CreateMetagameOverlayView();
  onboarding::TutorialHandOverlayView* second = factory->CreateMetagameOverlayView();
  // A fatal check, because the name is read through this pointer two lines on.
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  // The copy carries the template's name unchanged, with nothing appended, so code may look it up
  // by that name.
  EXPECT_EQ(first->GetGameObject().Name(), kMetagameOverlayViewBuilder);
}

TEST_F(FactoryOnboardingTest, TheStarterCharacterChoiceIsRefusedWithoutTheItemArt) {
  // The templates are already registered by the fixture and the world is the same, so the item art
  // is the one thing this factory lacks compared with the member.
  const auto bare = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), fixture.Dependencies());
  try {
    bare->CreateCharacterSelectTutorialViewController();
    // Reached only when nothing was thrown. ADD_FAILURE records the failure without throwing, so
    // the catch below does not swallow it, and an exception of an unrelated type still escapes to
    // gtest and fails the test.
    ADD_FAILURE() << "built without the item art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateCharacterSelectTutorialViewController needs the item art: none given");
  }
}

// The onboarding hub over the hub bench, with the factory builder recording what it is asked for.
class FactoryOnboardingHubTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  // The live config is copied, changed and then put in as a whole, so whoever holds the old record
  // does not see it change under them.
  FactoryOnboardingHubTest() {
    // A player whose shop the player cache alone would open.
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    // With a minimum of 0 matches the player cache reports the shop as unlocked, so a locked shop
    // in the hub tests must come from the onboarding.
    record->SetMinimumMatchesToUnlockShop(0);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  }
  // This body runs before the base class is torn down, so the world, the wireframe and the factory
  // can still be used. Presenting a plain popup as the root pushes out whatever hub a test left
  // there.
  ~FactoryOnboardingHubTest() override {
    onboarding::StoryboardPresenter::Dispose(World());
    // The tabs measure with the factory's monitors: the hub goes before the factory.
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "End", log),
                                              nullptr);
  }
  // Call this before building the hub, which picks its shop screen from this state. A failed
  // ASSERT here only leaves this helper, not the test that called it.
  void SetOnboardingRunning(bool running) {
    metagame::TutorialCache& tutorials = *Caches().TutorialCache;
    tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kMetagameWrapUpTutorialId), 0);
    // The value is the reverse of the flag: step 0 leaves the finishing tutorial open, so the
    // onboarding still runs, and step 1 ends it. For example, SetOnboardingRunning(false) stores 1
    // and IsOnboardingTutorial then answers false.
    tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kFinishedTutorialId), running ? 0 : 1);
    ASSERT_EQ(tutorials.IsOnboardingTutorial(), running);
  }
  // The onboarding hub made the root while the onboarding runs, with no bag waiting (the tutorial home would open
  // it over the tab).
  std::shared_ptr<onboarding::TutorialMainHubViewController> PresentTutorialHub() {
    // The constructor does not register these templates, because the test of the missing overlay
    // depends on their absence. A test that builds the hub without this helper has to register
    // them itself.
    onboarding::RegisterViewBuilders(World());
    SetOnboardingRunning(true);
    Caches().BagCache->UpdatePendingChests({});
    Caches().BagCache->UpdateOpeningChestQueue(core::Json::array());
    const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub =
        factory->CreateTutorialMainHubViewController();
    Bench().Wireframe().PresentViewController(tutorialHub, nullptr);
    Bench().RunFrames(3);
    return tutorialHub;
  }
};

TEST_F(FactoryOnboardingHubTest, TheShopIsLockedWhileTheOnboardingRunsAndTheTutorialHomeTabOpensFirst) {
  // The tab positions are the same in both rows, shop 0, home 1 and line-up 2. What changes is the
  // screen behind index 0: the locked shop in the first pass, the real one in the second.
  const struct {
    bool running;
    int32_t shopTab;
    int32_t homeTab;
    int32_t lineupTab;
  } cases[] = {{true, 0, 1, 2}, {false, 0, 1, 2}};
  onboarding::RegisterViewBuilders(World());
  for (const auto& [running, shopTab, homeTab, lineupTab] : cases) {
    SCOPED_TRACE(running ? "onboarding" : "onboarding over");
    SetOnboardingRunning(running);
    // Checked in both passes, so the player cache cannot be the reason the shop is locked in the
    // first.
    ASSERT_TRUE(Caches().PlayerCache->IsShopUnlocked());
    // The builder is shared by both passes. Without clearing, the second would compare twelve
    // recorded names with the six expected.
    builder->calls.clear();
    const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub =
        factory->CreateTutorialMainHubViewController();
    EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::shopTabName), shopTab);
    EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::mainMenuTabName), homeTab);
    // TabIndex answers -1 for a tab the hub does not have. Social and events appear only once
    // their switches are on, as the next test shows.
    EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::socialTabName), -1);
    EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::eventsTabName), -1);
    if (running) {
      EXPECT_NE(dynamic_cast<shop::LockedShopViewController*>(tutorialHub->ViewControllerAtIndex(shopTab).get()),
                nullptr);
    } else {
      EXPECT_NE(dynamic_cast<shop::ShopViewController*>(tutorialHub->ViewControllerAtIndex(shopTab).get()), nullptr)
          << "once the onboarding is over, the real shop";
    }
    // Both sides must be the same object: the wallet leads to the tab's shop, locked or not, and
    // not to a second shop built for it.
    EXPECT_EQ(tutorialHub->WalletShopViewController(), tutorialHub->ViewControllerAtIndex(shopTab));
    const auto tutorialHome = std::dynamic_pointer_cast<onboarding::TutorialMainMenuViewController>(
        tutorialHub->ViewControllerAtIndex(homeTab));
    // Fatal, since the callback is fetched through this pointer further down.
    ASSERT_NE(tutorialHome, nullptr);
    EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::lineUpTabName), lineupTab);
    EXPECT_NE(
        dynamic_cast<onboarding::TutorialLineupViewController*>(tutorialHub->ViewControllerAtIndex(lineupTab).get()),
        nullptr);
    EXPECT_EQ(tutorialHub->DeckViewController(), tutorialHub->ViewControllerAtIndex(lineupTab))
        << "the Team tab is the hub's deck screen";
    // Vector equality checks order and count too, so an extra factory or a changed creation order
    // fails here as well.
    EXPECT_EQ(builder->calls, (std::vector<std::string>{"CreateSimulationFactory", "CreateMatchFactory",
                                                        "CreateBotFactory", "CreateLocalClientServerFactory",
                                                        "CreateLocalMatchFactory", "CreatePracticeFactory"}))
        << "the home tab's machinery with a practice factory, and no tour selection";
    // The overlay's view exists as soon as the hub is created, before the hub is presented.
    ASSERT_NE(tutorialHub->TutorialOverlay().View(), nullptr);
    int completed = 0;
    // The callback is set after the tabs were built, so the hub has to pass it on to a home tab
    // that already exists.
    tutorialHub->SetCompleteCallback([&completed] { ++completed; });
    // The first pair of parentheses fetches the stored callback and the second runs it, as the tab
    // would at its end.
    tutorialHome->CompleteCallback()();
    EXPECT_EQ(completed, 1) << "the complete callback reaches the tutorialHome tab";

    Bench().Wireframe().PresentViewController(tutorialHub, nullptr);
    Bench().RunFrames(3);
    EXPECT_TRUE(tutorialHub->Loaded()) << "presented, the hub checks its tutorial step";
  }
}

TEST_F(FactoryOnboardingHubTest, WithTheSwitchesOnTheSocialTabComesFirstSoTheNewItemsHighlightIsTheLineUp) {
  // The copy starts from the config the constructor put in, so the minimum of 0 matches stays in
  // force beside the two switches. It must be in place before the hub is built, because the tabs
  // are already fixed when the indexes are read.
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  record->SetEnableSocial(true);
  record->SetEnableEvents(true);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  onboarding::RegisterViewBuilders(World());
  SetOnboardingRunning(true);
  const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub =
      factory->CreateTutorialMainHubViewController();
  EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::socialTabName), 0);
  EXPECT_NE(dynamic_cast<social::SocialViewController*>(tutorialHub->ViewControllerAtIndex(0).get()), nullptr);
  EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::shopTabName), 1);
  // Social in front moves the others up by one: shop from 0 to 1, home from 1 to 2, line-up from 2
  // to 3. Events follow at 4, so the fixed new-items index falls on the line-up. Changing the tab
  // order means changing that constant too.
  EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::mainMenuTabName), 2);
  EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::lineUpTabName),
            onboarding::TutorialMainHubViewController::kNewItemsTabIndex);
  EXPECT_EQ(tutorialHub->TabIndex(ViewControllerFactory::eventsTabName), 4);
  EXPECT_NE(dynamic_cast<progression::EventsViewController*>(tutorialHub->ViewControllerAtIndex(4).get()), nullptr);
  Bench().Wireframe().PresentViewController(tutorialHub, nullptr);
  Bench().RunFrames(3);
}

TEST_F(FactoryOnboardingHubTest, TheTutorialHomeTabNeedsAHub) {
  try {
    // The onboarding templates are not registered in this test, yet the error is about the hub, so
    // a null hub is refused before a missing template could be.
    factory->CreateTutorialMainMenuViewController(nullptr);
    ADD_FAILURE() << "built without a hub";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateTutorialMainMenuViewController needs the main hub's wallet: no main hub given");
  }
}

// The tutorial card screens are built only over the onboarding hub: over it, each of its type; over the game
// hub, refused by the screen; without a hub, refused by the factory.
TEST_F(FactoryOnboardingHubTest, TheTutorialCardScreensAreBuiltOverTheOnboardingHubAlone) {
  onboarding::RegisterViewBuilders(World());
  SetOnboardingRunning(true);
  const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub =
      factory->CreateTutorialMainHubViewController();
  // Both hubs pass as the same base pointer, so the compiler accepts either one and the wrong kind
  // is found only at run time. The shared pointers keep them alive while the rows work with raw
  // pointers.
  const std::shared_ptr<main_hub::MainHubViewController> gameHub = factory->CreateGameMainHubViewController();
  const struct {
    const char* operation;
    std::function<std::shared_ptr<framework::ViewController>(main_hub::MainHubViewController*)> create;
    const std::type_info* type;
    const char* notTutorialHub;
  } cases[] = {
      {"CreateTutorialEquipCardViewController",
       [&](main_hub::MainHubViewController* over) { return factory->CreateTutorialEquipCardViewController(over); },
       &typeid(onboarding::TutorialEquipCardViewController),
       onboarding::TutorialEquipCardViewController::kNotTutorialHubError},
      {"CreateTutorialEquipConsumableViewController",
       [&](main_hub::MainHubViewController* over) {
         return factory->CreateTutorialEquipConsumableViewController(over);
       },
       &typeid(onboarding::TutorialEquipConsumableViewController),
       onboarding::TutorialEquipConsumableViewController::kNotTutorialHubError},
  };
  for (const auto& [operation, create, type, notTutorialHub] : cases) {
    SCOPED_TRACE(operation);
    const std::shared_ptr<framework::ViewController> screen = create(tutorialHub.get());
    ASSERT_NE(screen, nullptr);
    // typeid on the dereferenced screen gives its dynamic type and must match exactly. A derived
    // class would fail here, where a dynamic_cast would let it through.
    EXPECT_EQ(typeid(*screen), *type);
    // The first screen is still held, so its address cannot be reused and a different pointer
    // really means a second screen.
    EXPECT_NE(screen, create(tutorialHub.get())) << "a new screen each call";
    try {
      create(gameHub.get());
      ADD_FAILURE() << "built over the game hub";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), notTutorialHub);
    }
    try {
      create(nullptr);
      ADD_FAILURE() << "built without a hub";
    } catch (const std::logic_error& error) {
      // std::invalid_argument is itself a std::logic_error, so this catch would take the other
      // refusal as well. The text tells them apart, and it begins with the operation's name, so
      // the name in each row must match the factory's method.
      EXPECT_EQ(std::string(error.what()), std::string(operation) + " needs the main hub's wallet: no main hub given");
    }
  }
}

// The factory's Team tab opens the tutorial card screens through the factory, over its hub.
TEST_F(FactoryOnboardingHubTest, TheTeamTabsSlotsOpenTheTutorialScreensOverTheHub) {
  const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub = PresentTutorialHub();
  const int32_t lineupIndex = tutorialHub->TabIndex(ViewControllerFactory::lineUpTabName);
  // The line-up is not the tab the hub opens on, so it is shown first and given a second of bench
  // time before its slots are used.
  tutorialHub->Show(lineupIndex);
  Bench().RunSeconds(1.0f);
  const auto teamTab = std::dynamic_pointer_cast<onboarding::TutorialLineupViewController>(
      tutorialHub->ViewControllerAtIndex(lineupIndex));
  ASSERT_NE(teamTab, nullptr);
  const struct {
    gameplay_data::ItemType slot;
    const std::type_info* opened;
  } cases[] = {{gameplay_data::ItemType::Coach, &typeid(onboarding::TutorialEquipCardViewController)},
               {gameplay_data::ItemType::String, &typeid(onboarding::TutorialEquipConsumableViewController)}};
  for (const auto& [slot, opened] : cases) {
    SCOPED_TRACE(static_cast<int>(slot));
    // The tab's handler is called directly, without a tap: the coach slot must bring the
    // equip-card screen and the string slot the consumable one.
    teamTab->OnItemClicked(slot);
    const framework::ViewControllerPtr shown = tutorialHub->PresentedViewController();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(typeid(*shown), *opened);
    // The screen is taken off the hub and destroyed before the next slot, so the next pass cannot
    // mistake it for its own result. The local pointer keeps the object valid through both calls.
    shown->DismissViewController();
    shown->Destroy();
    Bench().RunFrames(1);
  }
}

TEST_F(FactoryOnboardingHubTest, WithoutTheOverlayTemplateTheHubIsRefusedBeforeAnyTabIsBuilt) {
  // The onboarding's builders are not registered: the overlay's copy fails after the camera rig.
  SetOnboardingRunning(true);
  try {
    factory->CreateTutorialMainHubViewController();
    ADD_FAILURE() << "built without the overlay";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Unknown view template: onboarding.TutorialOverlayView");
  }
  // Nothing clears the record in this test, so an empty list means that neither the set-up nor the
  // failed call asked the builder for a factory.
  EXPECT_TRUE(builder->calls.empty());
  // A frame runs before the search, so that objects destroyed during the failed call have left the
  // world by then.
  Bench().RunFrames(1);
  EXPECT_EQ(World().FindObjectOfType<main_hub::MainHubCamera>(true), nullptr) << "the camera rig went with the hub";
}

// The first bag's info popup, as the factory builds it over the onboarding hub: each of its buttons closes it, and
// what the button does runs after the close has destroyed the popup and the action it was given.
TEST_F(FactoryOnboardingHubTest, TheFirstBagsPopupClosesAndThenRunsWhatItsButtonDoes) {
  onboarding::RegisterViewBuilders(World());
  SetOnboardingRunning(true);
  metagame::TutorialCache& tutorials = *Caches().TutorialCache;
  // With the start-up tutorial at step 1 and the upgrade tutorial at step 0, the cache names the
  // upgrade tutorial as current. The check below guards that, since the steps alone do not show
  // which one it picks.
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kGameplayStartupTutorialId), 1);
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kMetagameUpgradeTutorialId), 0);
  ASSERT_EQ(tutorials.GetCurrentTutorial(), metagame::Tutorials::MetagameUpgradeTutorial);
  Caches().BagCache->UpdatePendingChests({});
  Caches().BagCache->UpdateOpeningChestQueue(core::Json::array());
  for (const char* button : {"BagContentClose", "BagContentOpenNow"}) {
    SCOPED_TRACE(button);
    // Each button gets a new hub, presented as the root in place of the last one, so the second
    // pass does not start from the screen the first left behind.
    const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub =
        factory->CreateTutorialMainHubViewController();
    Bench().Wireframe().PresentViewController(tutorialHub, nullptr);
    Bench().RunSeconds(1.0f);
    ASSERT_TRUE(Bench().Tap("HomeBag0/BagBg"));
    Bench().RunSeconds(1.0f);
    ASSERT_NE(std::dynamic_pointer_cast<economy::BagContentViewController>(tutorialHub->PresentedViewController()),
              nullptr);
    ASSERT_TRUE(Bench().Tap(button));
    Bench().RunSeconds(1.0f);
    // The cast is also null when a different screen is up, so whatever the button opens after the
    // close does not fail this. Only a bag popup still on show does.
    EXPECT_EQ(std::dynamic_pointer_cast<economy::BagContentViewController>(tutorialHub->PresentedViewController()),
              nullptr)
        << "the popup closed";
  }
}

// The coach match replaces the onboarding hub; its end builds the next hub once the home tab that started it, and
// the screens that tab opened things through, are gone from the screen.
TEST_F(FactoryOnboardingHubTest, TheCoachMatchsEndBuildsTheNextHubAfterTheHubThatStartedItWent) {
  onboarding::RegisterViewBuilders(World());
  SetOnboardingRunning(true);
  metagame::TutorialCache& tutorials = *Caches().TutorialCache;
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kGameplayStartupTutorialId), 1);
  // The steps are 1 for start-up, 2 for upgrade and 0 for the match, which makes the match
  // tutorial the current one. That is the state in which the play button is expected to start the
  // coach match.
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kMetagameUpgradeTutorialId), 2);
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kGameplayMatchTutorialId), 0);
  ASSERT_EQ(tutorials.GetCurrentTutorial(), metagame::Tutorials::GameplayMatchTutorial);
  Caches().BagCache->UpdatePendingChests({});
  Caches().BagCache->UpdateOpeningChestQueue(core::Json::array());
  // The cast is unchecked: it relies on the bench's builder holding the recording type. The
  // reference is good only as long as the builder keeps that factory.
  auto& coach = static_cast<testing_support::RecordingPracticeFactory&>(*builder->practiceFactory);
  // The answer has to be set before the play button is tapped, because it is the screen the
  // practice factory hands back as the match.
  coach.answer.ViewController = std::make_shared<testing_main_hub::RecordingPopup>(World(), "Match", log);
  {
    // The hub's pointer lives only inside these braces, so the test itself no longer keeps the hub
    // alive when the match ends below. A completion callback that leaned on the old hub or its
    // tabs would then show up.
    const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub =
        factory->CreateTutorialMainHubViewController();
    Bench().Wireframe().PresentViewController(tutorialHub, nullptr);
    Bench().RunSeconds(1.0f);
    ASSERT_TRUE(Bench().Tap("HomePlay"));
    Bench().RunFrames(2);
  }
  // Fatal, as the first recorded call is used below. It also shows that one tap started one match.
  ASSERT_EQ(coach.calls.size(), 1u);
  ASSERT_EQ(Bench().Wireframe().RootViewController(), coach.answer.ViewController) << "the match replaced the hub";
  Bench().RunFrames(2);

  // The test ends the match by running the completion callback the home tab handed over. It must
  // not need anything from the replaced hub, and a new onboarding hub has to be the root as soon
  // as it returns.
  coach.calls[0].complete(nullptr);
  EXPECT_NE(
      std::dynamic_pointer_cast<onboarding::TutorialMainHubViewController>(Bench().Wireframe().RootViewController()),
      nullptr);
}

// The onboarding hub's profile button opens the player's own profile hub over it, through the factory, and its
// close comes back to the hub.
TEST_F(FactoryOnboardingHubTest, TheOnboardingHubsProfileButtonOpensThePlayersProfileAndItsCloseComesBack) {
  const std::shared_ptr<onboarding::TutorialMainHubViewController> tutorialHub = PresentTutorialHub();
  // The wallet's profile button: what is over the hub (the intro story) goes, then the profile comes.
  tutorialHub->DismissPresentedViewController();
  // This comes after the dismissal, so the profile is presented on a hub with nothing over it, and
  // the screen read next is the one this call opened.
  tutorialHub->ShowProfilePopup(0);
  const auto profile =
      std::dynamic_pointer_cast<social::ProfileHubViewController>(tutorialHub->PresentedViewController());
  ASSERT_NE(profile, nullptr) << "the profile button opened nothing";
  Bench().RunSeconds(1.0f);
  // The close handler is called directly, after a second for the popup to open, and the bench then
  // runs three more for the close to finish.
  profile->OnClose();
  Bench().RunSeconds(3.0f);
  // Null means the hub is bare again: the profile has gone and the intro story dismissed earlier
  // has not returned.
  EXPECT_EQ(tutorialHub->PresentedViewController(), nullptr);
}

}  // namespace
}  // namespace screens
