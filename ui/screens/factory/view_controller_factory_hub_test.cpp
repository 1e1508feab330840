// The hub's pieces built through the screen factory over a hub of the hub
// bench: the tab actions (analytics, camera and music by tab), the
// negative-gems popup, the wallet, camera rig and locked shop, and the home
// tab and tour selection, each with its own match machinery from the
// factory builder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/match_screen/recording_match_factory.h"
#include "testing/startup/recording_generic_popup.h"
#include "ui/screens/factory/freed_memory_test_support.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"
#include "ui/screens/main_hub/tour_selection_view_controller.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace screens {
namespace {

using MusicState = assets::MetagameAudioCollection::MusicState;

// Checks the hub pieces the screen factory makes by driving them over a bench that records, then
// reading back the analytics events, the camera weights, the music state and the builder's call
// list. Some tests put the factory's pieces on a hub of the bench and call the tab actions
// directly; others let the factory build the whole game hub and switch tabs with Show. The event
// and call lists only grow, so a test clears them before the step it measures. ShownView reads the
// shared camera pointer, which a test must set first. A test that presents a game hub ends by
// making a popup the root, which releases the hub while the factory still lives.
class FactoryHubTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  // A hub over the factory's camera rig and wallet, made the root.
  void BuildHubWithRig() {
    // The same rig goes into the fixture's pointer and the hub's dependencies, so ShownView
    // measures the camera that the tab actions move through the hub.
    camera = factory->CreateMainHubCamera();
    main_hub::MainHubViewControllerDependencies d = HubDependencies();
    d.mainHubCamera = camera;
    hub = std::make_shared<main_hub::MainHubViewController>(World(), d);
    hub->SetWallet(factory->CreateWalletViewController());
    AddTabsAndPresent(std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log));
    Bench().RunFrames(2);
    // Drops whatever building and presenting recorded, so a test can compare the whole event list
    // from its first action on.
    fx.Backend().AnalyticsEvents().clear();
  }
  // The index of the rig's view at full weight after its blend, or -1:
  // home, deck, shop, inbox, events, tour selection, skins.
  int ShownView() {
    // The blend needs time to finish: read at once, no view might pass the threshold. The call
    // therefore advances the bench by a second, and anything read after it is the state at that
    // later moment.
    Bench().RunSeconds(1.0f);
    ui::CameraMixer* mixer = camera->_mixingCamera.Get();
    const std::vector<ui::VirtualCamera*> views = mixer->ChildCameras();
    for (size_t i = 0; i < views.size(); ++i) {
      // The threshold leaves room for float rounding at full weight. A blend caught half-way, say
      // 0.5 and 0.5, gives -1 and not the nearer view.
      if (mixer->GetWeight(*views[i]) > 0.99f) return static_cast<int>(i);
    }
    return -1;
  }
  MusicState Music() { return Bench().AudioPlayer()->GetMusicState(); }
  // The friendly popup's template.
  void RegisterSocialViews() { social::RegisterViewBuilders(World()); }

  // Null until a test sets it, from CreateMainHubCamera or from the game hub's own rig. ShownView
  // dereferences it unchecked, and as a raw pointer it does not keep the rig alive.
  main_hub::MainHubCamera* camera = nullptr;
};

// Runs the actions one after another on a single hub. The expected views go 2, 3, 4, 1, 0, each
// different from the one before, so a camera that stayed where it was fails its row. Home comes
// last and passes only if the camera came back from the deck's view 1.
TEST_F(FactoryHubTest, ATabSwitchSendsItsEventMovesTheCameraAndSetsTheMusic) {
  BuildHubWithRig();
  const struct {
    const char* tab;
    std::vector<std::string> events;
    int view;
    MusicState music;
  } tabs[] = {
      {ViewControllerFactory::shopTabName, {"EnteredStore"}, 2, MusicState::kShop},
      {ViewControllerFactory::socialTabName, {"EnteredSocialTab"}, 3, MusicState::kNews},
      {ViewControllerFactory::eventsTabName, {"EnteredEventsTab"}, 4, MusicState::kEvents},
      {ViewControllerFactory::lineUpTabName, {"ClickedDeck"}, 1, MusicState::kDeckBuilding},
      {ViewControllerFactory::mainMenuTabName, {"ClickedHome"}, 0, MusicState::kMainMenu},
  };
  for (const auto& [tab, events, view, music] : tabs) {
    SCOPED_TRACE(tab);
    // The action is called directly, without Show. False as the first argument means the tab was
    // not already shown, so this counts as a switch.
    factory->CreateShowTabAction(tab, *hub)(false, "Menu");
    EXPECT_EQ(Events(), events);
    EXPECT_EQ(ShownView(), view);
    EXPECT_EQ(Music(), music);
    // Without this the second row would find EnteredStore ahead of EnteredSocialTab and the exact
    // comparison would fail.
    fx.Backend().AnalyticsEvents().clear();
  }
  // The returned action is not called here: an unknown tab name has to be refused while the action
  // is being made.
  EXPECT_THROW(factory->CreateShowTabAction("Settings", *hub), std::invalid_argument);
}

TEST_F(FactoryHubTest, OnlyTheHomeTabMovesTheCameraWhenAlreadyShown) {
  BuildHubWithRig();
  // Starts from the shop's view 2, which neither the deck (1) nor home (0) uses, so a camera that
  // stayed can be told from one that moved.
  factory->CreateShowTabAction(ViewControllerFactory::shopTabName, *hub)(false, "Menu");
  ASSERT_EQ(ShownView(), 2);
  fx.Backend().AnalyticsEvents().clear();

  factory->CreateShowTabAction(ViewControllerFactory::lineUpTabName, *hub)(true, "Menu");
  EXPECT_EQ(ShownView(), 2) << "the deck tab moves the camera on a switch only";
  EXPECT_EQ(Music(), MusicState::kDeckBuilding);

  factory->CreateShowTabAction(ViewControllerFactory::mainMenuTabName, *hub)(true, "Menu");
  // The list is not cleared between the two calls, so this covers the deck's repeated tap as well
  // as home's: neither sends an event.
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(ShownView(), 0);
  EXPECT_EQ(Music(), MusicState::kMainMenu);
}

TEST_F(FactoryHubTest, TheNegativeGemsPopupGoesToTheShopTheWalletOpensOrCloses) {
  BuildHub();
  auto shopTab = std::make_shared<testing_main_hub::RecordingShopTab>(World(), "Shop", log);
  hub->AddTab(shopTab, nullptr, ViewControllerFactory::shopTabName);
  // The wallet gets the same object that sits in the tab bar, so a trip to the shop can be seen as
  // that tab becoming the shown one.
  hub->SetupWallet(shopTab, nullptr);
  AddTabsAndPresent(std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log));
  Bench().RunFrames(2);

  // Closing has to come first. In the other order the shop would still be shown from the first
  // pass, and the check that closing does not lead there would fail.
  for (const bool toShop : {false, true}) {
    SCOPED_TRACE(toShop);
    const auto popup = factory->CreateNegativeGemsPopupViewController(*hub);
    hub->PresentViewController(popup);
    // The last recorded popup is the one just created. The reference is read again after the
    // press, for the destroyed flag.
    const testing_startup::RecordingGenericPopup& shown = *popups->popups.back();
    EXPECT_EQ(shown.setup, "single");
    EXPECT_EQ(shown.title, "negative_gems_popup_title");
    EXPECT_EQ(shown.text, "negative_gems_popup_description");
    ASSERT_EQ(shown.buttons.size(), 1u);
    EXPECT_EQ(shown.buttons[0].text, "go_to_shop_button");
    EXPECT_EQ(shown.buttons[0].style, framework::GenericPopupButtonStyle::kBlue);
    EXPECT_EQ(shown.buttons[0].sound, assets::ButtonSoundType::kConfirm);
    ASSERT_TRUE(shown.closeButton.has_value());
    EXPECT_EQ(shown.closeButton->sound, assets::ButtonSoundType::kBack);
    toShop ? shown.Press(0) : shown.PressClose();
    EXPECT_TRUE(shown.destroyed);
    EXPECT_FALSE(hub->IsPresenting());
    // The cast gives both pointers the same base type. Comparing the result with toShop checks
    // both directions: the button must show the shop, and closing must not.
    EXPECT_EQ(hub->ShownViewController().get() == static_cast<main_hub::ITabBarItemViewController*>(shopTab.get()),
              toShop);
  }
}

TEST_F(FactoryHubTest, HomeAndTourSelectionEachGetTheirOwnMatchMachinery) {
  BuildHub();
  AddTabsAndPresent(std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log));

  const auto homeTab = factory->CreateMainMenuViewController(hub.get());
  ASSERT_NE(homeTab->View(), nullptr);
  EXPECT_EQ(builder->calls,
            (std::vector<std::string>{"CreateSimulationFactory", "CreateMatchFactory", "CreateBotFactory",
                                      "CreateLocalClientServerFactory", "CreateLocalMatchFactory"}));
  // Cleared so that the next list holds only what the tour selection asks for, two factories
  // against the home tab's five.
  builder->calls.clear();

  const auto tours = factory->CreateTourSelectionViewController(hub.get());
  ASSERT_NE(tours->View(), nullptr);
  EXPECT_EQ(builder->calls, (std::vector<std::string>{"CreateMatchFactory", "CreatePracticeFactory"}));
  builder->calls.clear();

  const auto second = factory->CreateTourSelectionViewController(hub.get());
  EXPECT_EQ(builder->calls, (std::vector<std::string>{"CreateMatchFactory", "CreatePracticeFactory"}))
      << "a second screen asks for machinery of its own";
  EXPECT_NE(second->View(), tours->View());
  // The test never presents these three screens, so it destroys them itself, the newest first.
  second->Destroy();
  tours->Destroy();
  homeTab->Destroy();

  // Each of these screens needs the hub, and a null one is refused with an exception instead of
  // giving a half-built screen.
  EXPECT_THROW(factory->CreateMainMenuViewController(nullptr), std::logic_error);
  EXPECT_THROW(factory->CreateTourSelectionViewController(nullptr), std::logic_error);
  EXPECT_THROW(factory->CreateLockedShopViewController(nullptr), std::logic_error);
}

TEST_F(FactoryHubTest, TheGameHubHasTheLockedShopHomeAndLineUpTabsWhoseTapsMoveCameraAndMusic) {
  // A shop that opens after more matches than the player has played.
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  record->SetMinimumMatchesToUnlockShop(1000000);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  // The shop must count as locked before the hub is built. Otherwise the cast to the locked shop
  // below would fail because of the setup and not because of the factory.
  ASSERT_FALSE(Caches().PlayerCache->IsShopUnlocked());
  RegisterSocialViews();
  const auto gameHub = factory->CreateGameMainHubViewController();
  ASSERT_NE(gameHub->GetMainHubCamera(), nullptr);
  camera = gameHub->GetMainHubCamera();
  // With Social and Events off the three remaining tabs take 0 to 2, and -1 stands for a tab the
  // hub lacks. Social, when on, takes 0 and moves these up by one.
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::shopTabName), 0);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::mainMenuTabName), 1);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::lineUpTabName), 2);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::socialTabName), -1);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::eventsTabName), -1);
  EXPECT_NE(dynamic_cast<shop::LockedShopViewController*>(gameHub->ViewControllerAtIndex(0).get()), nullptr);
  EXPECT_NE(gameHub->WalletShopViewController(), nullptr) << "the wallet opens the locked shop";
  EXPECT_EQ(gameHub->AttachedViewControllers().size(), 1u) << "the wallet, attached once";
  // Seven calls, five for home and two for the tour selection. CreateMatchFactory is there twice
  // because the two screens do not share one.
  EXPECT_EQ(builder->calls,
            (std::vector<std::string>{"CreateSimulationFactory", "CreateMatchFactory", "CreateBotFactory",
                                      "CreateLocalClientServerFactory", "CreateLocalMatchFactory", "CreateMatchFactory",
                                      "CreatePracticeFactory"}))
      << "the home tab's machinery, then the tour selection's";
  // No automatic popup: the fixture player's waiting bags would open first.
  gameHub->SetSuppressPresentRequestPool(true);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  // The fixture player's friends wait for an answer: the hub's own friendly-match popup opens over it.
  auto* shownFriendly =
      dynamic_cast<social::FriendlyMatchPopupViewController*>(gameHub->PresentedViewController().get());
  ASSERT_NE(shownFriendly, nullptr);
  EXPECT_TRUE(shownFriendly->IsOpen());
  EXPECT_TRUE(shownFriendly->View()->GetGameObject().ActiveSelf());
  fx.Backend().AnalyticsEvents().clear();

  // Tab indexes and camera views are numbered separately: tab 0 (shop) has view 2, tab 2 (deck)
  // view 1 and tab 1 (home) view 0.
  gameHub->Show(0);
  // Only the first event is compared, so others may follow it. The list must not be empty here,
  // since front needs an element.
  EXPECT_EQ(Events().front(), "EnteredStore");
  EXPECT_EQ(ShownView(), 2);
  EXPECT_EQ(Music(), MusicState::kShop);
  gameHub->Show(2);
  EXPECT_EQ(ShownView(), 1);
  EXPECT_EQ(Music(), MusicState::kDeckBuilding);
  gameHub->Show(1);
  EXPECT_EQ(ShownView(), 0);
  EXPECT_EQ(Music(), MusicState::kMainMenu);
  // The friendly-match popup of the hub: its view stays off until it is presented.
  const auto friendly = factory->CreateFriendlyMatchPopupViewController(*gameHub);
  ASSERT_NE(friendly->View(), nullptr);
  EXPECT_FALSE(friendly->View()->GetGameObject().ActiveSelf());
  friendly->Destroy();
  // The tabs measure with the factory's monitors: the hub goes before the factory.
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

TEST_F(FactoryHubTest, AnUnlockedShopIsTheRealShopTabWithItsSectionsAndTheWalletOpensIt) {
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  // With a minimum of zero matches the shop is open whatever the fixture player has played.
  record->SetMinimumMatchesToUnlockShop(0);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  ASSERT_TRUE(Caches().PlayerCache->IsShopUnlocked());
  RegisterSocialViews();
  const auto gameHub = factory->CreateGameMainHubViewController();
  camera = gameHub->GetMainHubCamera();
  ASSERT_EQ(gameHub->TabIndex(ViewControllerFactory::shopTabName), 0);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::mainMenuTabName), 1);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::lineUpTabName), 2);
  const auto* shopTab = dynamic_cast<shop::ShopViewController*>(gameHub->ViewControllerAtIndex(0).get());
  ASSERT_NE(shopTab, nullptr);
  // The wallet hands out the shop through an interface, so the tab is cast to that interface
  // before the addresses are compared. The const_cast only takes off the const added by the
  // pointer above.
  EXPECT_EQ(gameHub->WalletShopViewController().get(),
            static_cast<main_hub::IMainHubShopTabViewController*>(const_cast<shop::ShopViewController*>(shopTab)));
  const shop::ShopSections& sections = shopTab->Sections();
  EXPECT_NE(sections.skins, nullptr) << "the fixture's shop sells a skin of the skins config";
  EXPECT_NE(sections.deals, nullptr);
  EXPECT_NE(sections.gems, nullptr);
  EXPECT_NE(sections.coins, nullptr);
  EXPECT_NE(sections.bags, nullptr);
  EXPECT_NE(sections.strings, nullptr);
  EXPECT_NE(sections.maxedCardTrade, nullptr);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  fx.Backend().AnalyticsEvents().clear();

  gameHub->Show(0);
  EXPECT_EQ(Events().front(), "EnteredStore");
  EXPECT_EQ(Music(), MusicState::kShop);
  gameHub->Show(1);
  EXPECT_EQ(ShownView(), 0);
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

TEST_F(FactoryHubTest, TheGameHubWithoutTheBagArtForItsRewardsIsRefusedBeforeAnyTabIsBuilt) {
  ViewControllerFactoryDependencies d = fx.Dependencies();
  // The second factory shares the fixture's recording builder, so any machinery it asked for would
  // show in the call list checked at the end.
  d.factoryBuilder = builder;
  d.bagFactory = nullptr;
  const auto bare = std::make_shared<ViewControllerFactory>(World(), std::move(d));
  try {
    bare->CreateGameMainHubViewController();
    ADD_FAILURE() << "built without the bag art";
  } catch (const std::logic_error& error) {
    // The message names the inner step that needs the art, not the hub method that was called.
    EXPECT_STREQ(error.what(), "CreateRewardHandler needs the bag art: none given");
  }
  // Building the home tab asks the builder for five factories, so an empty list shows that the
  // refusal came before it.
  EXPECT_TRUE(builder->calls.empty());
}

// The practice match replaces the game hub as the root, and the hub's tour selection goes with it. The match's exit
// then builds a new game hub through what it holds of its own, never through the screens that tour selection had.
TEST_F(FactoryHubTest, APracticeThatEndsAfterItsTourSelectionWentLeadsToANewGameHub) {
  // Declared first, so it is destroyed after the other locals and covers the whole life and
  // release of the old hub.
  const testing::FreedMemoryPoisoned poisoned;
  RegisterSocialViews();
  auto& practiceMaker = static_cast<testing_support::RecordingPracticeFactory&>(*builder->practiceFactory);
  const auto match = std::make_shared<testing_main_hub::RecordingPopup>(World(), "PracticeMatch", log);
  // The answer has to be set before the card is clicked, because that click makes the practice
  // maker hand out this match.
  practiceMaker.answer.ViewController = match;
  auto gameHub = factory->CreateGameMainHubViewController();
  gameHub->SetSuppressPresentRequestPool(true);
  Bench().Wireframe().PresentViewController(gameHub, nullptr);
  Bench().RunFrames(2);
  auto* homeTab = dynamic_cast<main_hub::MainMenuViewController*>(
      gameHub->FindViewController<main_hub::MainMenuViewController>().get());
  ASSERT_NE(homeTab, nullptr);
  main_hub::TourSelectionViewController* tours = homeTab->DisplayTourSelection();
  ASSERT_NE(tours, nullptr);
  // A reference into the tour selection's view. It, tours and homeTab are raw views of the hub's
  // parts and must not be used once the hub has gone.
  const std::vector<main_hub::TourCardData>& cards = tours->TView()->Cards();
  ASSERT_FALSE(cards.empty());
  // The first card must be the practice one, or the click below would not reach the practice
  // maker.
  ASSERT_TRUE(cards.front().TourInfo.IsPractice());
  tours->OnCardPlayClick(cards.front().TourInfo, cards.front());
  Bench().RunFrames(1);
  ASSERT_EQ(practiceMaker.calls.size(), 1u);
  ASSERT_EQ(Bench().Wireframe().RootViewController(), match);

  const std::weak_ptr<main_hub::MainHubViewController> oldHub = gameHub;
  // The test's own pointer would keep the hub alive after the root changed. Once it is dropped, an
  // expired weak pointer proves that nothing else holds the hub either.
  gameHub.reset();
  Bench().RunFrames(1);
  ASSERT_TRUE(oldHub.expired()) << "the hub and its tour selection went";

  // The exit callback was recorded with the practice call. It runs only now, with the old hub
  // gone, so it has to work without that hub's screens.
  practiceMaker.calls[0].exit();
  Bench().RunFrames(1);
  // The cast gives null if the match is still the root, so the next check covers both a missing
  // hub and an exit that did nothing.
  const auto newHub =
      std::dynamic_pointer_cast<main_hub::MainHubViewController>(Bench().Wireframe().RootViewController());
  ASSERT_NE(newHub, nullptr) << "back at a new game hub";
  EXPECT_EQ(Music(), MusicState::kMainMenu);
  EXPECT_EQ(World().ActiveScene(), framework::Framework::RootScene(World()));
  // The hub's tabs measure with the factory's monitors: the hub goes before the factory.
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

}  // namespace
}  // namespace screens
