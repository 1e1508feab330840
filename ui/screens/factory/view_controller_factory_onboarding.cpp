/*
 * Builds the onboarding and tutorial screens of ViewControllerFactory. The plain overlays, dialogs
 * and stories need just the world and a template, while the menu, hub, lineup and equip screens
 * also receive services drawn from the factory's caches, clients and configs. Screens that open
 * further screens do so through two adapters made from a weak reference to the factory. Helpers
 * passed to a screen by dereference are handed to MakeHolding, which ties their life to the
 * screen's. The tutorial hub is where it comes together: the hub is built first, then its tabs are
 * built over it and added in a fixed order.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "ui/screens/factory/factory_storyboard_screens.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace screens {
namespace {

// Two controllers are built on this template, the plain dialog and the score dialog, so a change
// to it has to suit both.
constexpr const char* kTutorialDialogViewTemplate = "TutorialDialogView";
constexpr const char* kTutorialFeedbackViewTemplate = "TutorialFeedbackView";
constexpr const char* kTutorialGoalViewTemplate = "TutorialGoalView";
constexpr const char* kTutorialEndMatchViewTemplate = "TutorialEndMatchView";
constexpr const char* kTutorialCoachMatchViewTemplate = "TutorialCoachMatchView";

// What the onboarding hub and its home tab open, through the factory; the profile popup opens over the onboarding
// hub (none over another screen).
class TutorialHubScreens final : public FactoryStoryboardScreens<onboarding::ITutorialHubScreens> {
 public:
  using FactoryStoryboardScreens::FactoryStoryboardScreens;

  // The adapter keeps no screen of its own: every call asks the factory for a new one.
  std::shared_ptr<onboarding::TutorialDialogViewController> CreateTutorialDialogViewController() override {
    return Factory().CreateTutorialDialogViewController();
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override {
    // The caller passes a general view controller, but the popup needs a main hub. The pointer
    // form of the cast yields null for another screen instead of throwing, and that null becomes
    // the result, so callers have to test it.
    auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
    return mainHub ? Factory().CreateProfilePopupHubViewController(mainHub, playerId, tab) : nullptr;
  }
  std::shared_ptr<onboarding::TutorialChangePlayerNameViewController> CreateTutorialChangePlayerNameViewController(
      shared::IWalletViewController* wallet) override {
    return Factory().CreateTutorialChangePlayerNameViewController(wallet);
  }
  std::shared_ptr<onboarding::TutorialMainHubViewController> CreateTutorialMainHubViewController() override {
    return Factory().CreateTutorialMainHubViewController();
  }
  std::shared_ptr<main_hub::MainHubViewController> CreateMainHubViewController() override {
    // The one call here that goes to a factory method of another name: leaving the onboarding
    // leads to the game's hub, not to the tutorial hub built above.
    return Factory().CreateGameMainHubViewController();
  }
};

// The tutorial Team tab's slot screens, through the factory, which it does not keep alive.
class TutorialLineupScreens final : public onboarding::ITutorialLineupScreens {
 public:
  // Weak on purpose: the Team tab holds this adapter, and a shared pointer here would let an open
  // tab keep the whole factory alive.
  explicit TutorialLineupScreens(std::weak_ptr<ViewControllerFactory> factory) : _factory(std::move(factory)) {}

  std::shared_ptr<onboarding::TutorialEquipCardViewController> CreateTutorialEquipCardViewController(
      main_hub::MainHubViewController* hub) override {
    return Factory().CreateTutorialEquipCardViewController(hub);
  }
  std::shared_ptr<onboarding::TutorialEquipConsumableViewController> CreateTutorialEquipConsumableViewController(
      main_hub::MainHubViewController* hub) override {
    return Factory().CreateTutorialEquipConsumableViewController(hub);
  }
  // The hub comes in twice, as the main hub and as the narrower interface for the character deck.
  // Both have to stand for the same hub, as they do in the overload at the end of the factory's
  // methods.
  std::shared_ptr<team::TutorialCharacterDeckViewController> CreateTutorialEquipCharacterViewController(
      main_hub::MainHubViewController* hub, team::ITutorialMainHub& tutorialHub) override {
    return Factory().CreateTutorialEquipCharacterViewController(hub, tutorialHub);
  }

 private:
  // Asked anew for every screen. The reference is used within that one call and must not be
  // stored, since the adapter has no share in the factory's life.
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The tutorial lineup's screens"); }

  const std::weak_ptr<ViewControllerFactory> _factory;
};

}  // namespace

std::shared_ptr<onboarding::StoryboardPresenterViewController>
ViewControllerFactory::CreateStoryboardPresenterViewController() {
  return std::make_shared<onboarding::StoryboardPresenterViewController>(
      _world, ViewTemplate(onboarding::kStoryboardPresenterViewTemplate));
}

// The intro and the ordinary coach overlay are one controller type on two templates, so a change
// to that controller reaches both.
std::shared_ptr<onboarding::CoachOverlayViewController> ViewControllerFactory::CreateCoachOverlayIntroViewController() {
  return std::make_shared<onboarding::CoachOverlayViewController>(
      _world, ViewTemplate(onboarding::kCoachOverlayIntroViewTemplate));
}

std::shared_ptr<onboarding::CoachOverlayViewController> ViewControllerFactory::CreateCoachOverlayViewController() {
  return std::make_shared<onboarding::CoachOverlayViewController>(_world,
                                                                  ViewTemplate(onboarding::kCoachOverlayViewTemplate));
}

std::shared_ptr<onboarding::TransitionOverlayViewController>
ViewControllerFactory::CreateTransitionOverlayViewController() {
  return std::make_shared<onboarding::TransitionOverlayViewController>(
      _world, ViewTemplate(onboarding::kTransitionOverlayViewTemplate));
}

std::shared_ptr<onboarding::SwipeHelperViewController> ViewControllerFactory::CreateSwipeHelperViewController() {
  return std::make_shared<onboarding::SwipeHelperViewController>(_world,
                                                                 ViewTemplate(onboarding::kSwipeHelperViewTemplate));
}

std::shared_ptr<onboarding::TutorialHandWithPopupViewController>
ViewControllerFactory::CreateTutorialHandPopupViewController() {
  return std::make_shared<onboarding::TutorialHandWithPopupViewController>(
      _world, ViewTemplate(onboarding::kTutorialHandPopupViewTemplate));
}

std::shared_ptr<onboarding::IntroStoryViewController> ViewControllerFactory::CreateIntroStoryViewController() {
  return std::make_shared<onboarding::IntroStoryViewController>(_world,
                                                                ViewTemplate(onboarding::kIntroStoryViewTemplate));
}

std::shared_ptr<onboarding::TutorialDialogViewController> ViewControllerFactory::CreateTutorialDialogViewController() {
  return std::make_shared<onboarding::TutorialDialogViewController>(_world, ViewTemplate(kTutorialDialogViewTemplate));
}

std::shared_ptr<onboarding::CharacterSelectTutorialViewController>
ViewControllerFactory::CreateCharacterSelectTutorialViewController() {
  const std::string viewTemplate = ViewTemplate(onboarding::kCharacterSelectTemplate);
  // Needed is told the operation and the thing it wants, so a factory set up without item art
  // fails here, before the screen or its player client is made.
  auto starters = std::make_shared<onboarding::ItemAssetsStarterCharacters>(
      Needed(_itemAssetsFactory, "CreateCharacterSelectTutorialViewController", "the item art"));
  // The controller receives the starters by dereference, so the tuple has to keep them alive for
  // it. The tuple takes a copy of the pointer, not a move: C++ does not fix the order in which
  // arguments are evaluated, and a move could empty starters before *starters is read.
  return MakeHolding<onboarding::CharacterSelectTutorialViewController>(
      std::make_tuple(starters), _world, viewTemplate, *starters, _clientFactory->CreatePlayerClient(), *_texts);
}

// The same template as the tutorial dialog with a different controller over it.
std::shared_ptr<onboarding::ScoreTutorialViewController>
ViewControllerFactory::CreateScoreTutorialDialogViewController() {
  return std::make_shared<onboarding::ScoreTutorialViewController>(_world, ViewTemplate(kTutorialDialogViewTemplate));
}

std::shared_ptr<onboarding::TutorialFeedbackViewController>
ViewControllerFactory::CreateTutorialFeedbackViewController() {
  return std::make_shared<onboarding::TutorialFeedbackViewController>(_world,
                                                                      ViewTemplate(kTutorialFeedbackViewTemplate));
}

std::shared_ptr<onboarding::TutorialGoalViewController> ViewControllerFactory::CreateTutorialGoalViewController() {
  return std::make_shared<onboarding::TutorialGoalViewController>(_world, ViewTemplate(kTutorialGoalViewTemplate));
}

std::shared_ptr<onboarding::TutorialEndMatchViewController>
ViewControllerFactory::CreateTutorialEndMatchViewController() {
  return std::make_shared<onboarding::TutorialEndMatchViewController>(_world,
                                                                      ViewTemplate(kTutorialEndMatchViewTemplate));
}

std::shared_ptr<onboarding::TutorialCoachMatchViewController>
ViewControllerFactory::CreateTutorialCoachMatchViewController() {
  return std::make_shared<onboarding::TutorialCoachMatchViewController>(_world,
                                                                        ViewTemplate(kTutorialCoachMatchViewTemplate));
}

// Returns a bare view with no controller and no shared owner. The template name is passed twice,
// once resolved through ViewTemplate and once as it stands.
onboarding::TutorialHandOverlayView* ViewControllerFactory::CreateMetagameOverlayView() {
  return CopyOf<onboarding::TutorialHandOverlayView>(_world, ViewTemplate(kMetagameOverlayViewTemplate),
                                                     kMetagameOverlayViewTemplate);
}

std::shared_ptr<onboarding::TutorialOverlayViewController>
ViewControllerFactory::CreateTutorialOverlayViewController() {
  return std::make_shared<onboarding::TutorialOverlayViewController>(
      _world, ViewTemplate(onboarding::kTutorialOverlayViewTemplate));
}

std::shared_ptr<onboarding::TutorialChangePlayerNameViewController>
ViewControllerFactory::CreateTutorialChangePlayerNameViewController(shared::IWalletViewController* wallet) {
  const std::string viewTemplate = ViewTemplate(onboarding::kTutorialChangePlayerNameViewTemplate);
  const std::shared_ptr<const metagame::IPacksConfig>& packs = _configCollection.PacksConfig();
  // Checked before the services are put together, because the name change config is read through
  // this pointer. Throwing here also means that no client has been created for a screen that
  // cannot be built.
  if (!packs) {
    throw std::logic_error("CreateTutorialChangePlayerNameViewController needs the packs config: none given");
  }
  // Past the free change with too few gems the entry could not be left but through the gem offer.
  return std::make_shared<onboarding::TutorialChangePlayerNameViewController>(
      _world, viewTemplate,
      social::ChangePlayerNameServices{_clientFactory->CreatePlayerClient(), _clientFactory->CreateSyncClient(),
                                       *_cacheCollection.PlayerCache, packs->GetNameChangeConfig(), *_wireframe,
                                       NameChangeGemsPromotion(), wallet, *_analytics},
      _clientFactory->CreateTutorialClient());
}

std::shared_ptr<onboarding::TutorialMainMenuViewController> ViewControllerFactory::CreateTutorialMainMenuViewController(
    main_hub::MainHubViewController* mainHub) {
  // Being constexpr, the name can be read inside the lambda below without being captured, so both
  // failure paths report the same operation.
  constexpr const char* kOperation = "CreateTutorialMainMenuViewController";
  // BuildHomeTab prepares what every home tab needs and calls back with it; the lambda decides
  // which controller is made from it. Changes to the common dependencies therefore belong in
  // BuildHomeTab, and what is special to the tutorial belongs here.
  const std::shared_ptr<main_hub::MainMenuViewController> homeTab = BuildHomeTab(
      mainHub, kOperation,
      [this](main_hub::MainMenuViewControllerDependencies deps, std::shared_ptr<void> held,
             const HomeTabMachinery& machinery) -> std::shared_ptr<main_hub::MainMenuViewController> {
        const std::shared_ptr<front_end::IPracticeFactory> practice = _factoryBuilder->CreatePracticeFactory(
            machinery.matchFactory, _configCollection, _cacheCollection, _clientFactory);
        // The builder may return null, and practice is dereferenced for the services below, so
        // this check has to stay ahead of them.
        if (!practice)
          throw std::logic_error(std::string(kOperation) + ": the factory builder made no practice factory");
        auto leaguesClient = _clientFactory->CreateLeaguesClient();
        auto tutorialClient = _clientFactory->CreateTutorialClient();
        auto screens = std::make_shared<TutorialHubScreens>(weak_from_this());
        // Drops any handler that the common setup put in, so the tutorial's home tab gets none. It
        // has to happen before deps is moved into the controller.
        deps.externalRequestHandler = nullptr;
        // The clients are moved in and belong to the services from here on. The practice factory
        // and the screens are passed by dereference and need an owner elsewhere, which the tuple
        // below provides.
        onboarding::TutorialMainMenuServices services{*_coroutineWrapper,          std::move(leaguesClient),
                                                      std::move(tutorialClient),   *practice,
                                                      machinery.localMatchFactory, *screens};
        // held carries what BuildHomeTab made for the tab. Leaving any of the three out of the
        // tuple would let it be destroyed when this lambda returns, while the menu still uses it.
        return MakeHolding<onboarding::TutorialMainMenuViewController>(
            std::make_tuple(std::move(held), practice, screens), _world, std::move(deps), std::move(services));
      });
  // An unchecked cast, right for as long as BuildHomeTab returns the object that the lambda made.
  // If it ever wraps or replaces that object, this has to change too.
  return std::static_pointer_cast<onboarding::TutorialMainMenuViewController>(homeTab);
}

std::shared_ptr<onboarding::TutorialMainHubViewController>
ViewControllerFactory::CreateTutorialMainHubViewController() {
  // Lives outside both callbacks because the first fills it and the second moves it into the
  // services. BuildMainHub has to run them in that order, once each; otherwise the hub would get a
  // null overlay.
  std::shared_ptr<onboarding::TutorialOverlayViewController> overlay;
  const std::shared_ptr<main_hub::MainHubViewController> built = BuildMainHub(
      "CreateTutorialMainHubViewController", [this, &overlay] { overlay = CreateTutorialOverlayViewController(); },
      [this, &overlay](main_hub::MainHubViewControllerDependencies deps,
                       std::shared_ptr<void> held) -> std::shared_ptr<main_hub::MainHubViewController> {
        auto screens = std::make_shared<TutorialHubScreens>(weak_from_this());
        // The overlay is handed over for good here, so the local is empty afterwards and must not
        // be used further down.
        onboarding::TutorialMainHubServices services{*_cacheCollection.PlayerCache,
                                                     *_cacheCollection.TutorialCache,
                                                     _clientFactory->CreateTutorialClient(),
                                                     *screens,
                                                     *_texts,
                                                     std::move(overlay)};
        // Keeps the common parts from BuildMainHub and the screens adapter alive with the hub,
        // which got the adapter by dereference.
        return MakeHolding<onboarding::TutorialMainHubViewController>(std::make_tuple(std::move(held), screens), _world,
                                                                      std::move(deps), std::move(services));
      });
  // The tabs below need the tutorial type and a finished hub, so they are added after BuildMainHub
  // returns and not inside its callbacks.
  const auto hub = std::static_pointer_cast<onboarding::TutorialMainHubViewController>(built);
  // First, when on: the hub's tab highlights count the Social tab in.
  if (_configuration->RemoteConfig()->EnableSocial()) {
    // The tab gets the hub as a raw pointer. The hub is given the tabs, so a shared pointer back
    // would form a cycle that is never freed. The same name goes to the show action and to AddTab,
    // so that the action finds the tab.
    hub->AddTab(CreateSocialViewController(hub.get()), CreateShowTabAction(socialTabName, *hub), socialTabName);
  }
  // Locked for as long as the onboarding runs, whatever the player cache says of the shop.
  std::shared_ptr<main_hub::IMainHubShopTabViewController> shopTab;
  // Both branches fill one variable of the interface type, so the tab and wallet setup below does
  // not depend on which shop was built.
  if (_cacheCollection.TutorialCache->IsOnboardingTutorial()) {
    shopTab = CreateLockedShopViewController(hub.get());
  } else {
    shopTab = CreateShopViewController(hub.get());
  }
  hub->AddTab(shopTab, CreateShowTabAction(shopTabName, *hub), shopTabName);
  // The wallet works with the same shop object that was added as a tab, with a show action of its
  // own, so the shop has to exist before this call.
  hub->SetupWallet(shopTab, CreateShowTabAction(shopTabName, *hub));
  const std::shared_ptr<onboarding::TutorialMainMenuViewController> homeTab =
      CreateTutorialMainMenuViewController(hub.get());
  hub->AddTab(homeTab, CreateShowTabAction(mainMenuTabName, *hub), mainMenuTabName);
  // The initial screen is the very object added as the home tab on the line before; a second menu
  // built for this purpose would not be the one under the tab.
  hub->SetInitialViewController(homeTab);
  const std::shared_ptr<onboarding::TutorialLineupViewController> lineupTab =
      CreateTutorialLineupViewController(&hub->Wallet(), hub.get());
  hub->AddTab(lineupTab, CreateShowTabAction(lineUpTabName, *hub), lineUpTabName);
  // The lineup serves twice, as a tab and as the hub's deck, and both have to be the same object.
  hub->SetDeckViewController(lineupTab);
  // Added last, so switching events off shifts no other tab. With social and events both on, this
  // method adds five tabs: social, shop, main menu, lineup, events. With both off it adds three,
  // and the shop comes first.
  if (_configuration->RemoteConfig()->EnableEvents()) {
    hub->AddTab(CreateEventsViewController(hub.get()), CreateShowTabAction(eventsTabName, *hub), eventsTabName);
  }
  return hub;
}

std::shared_ptr<onboarding::TutorialLineupViewController> ViewControllerFactory::CreateTutorialLineupViewController(
    shared::IWalletViewController*, main_hub::MainHubViewController* mainHub) {
  // The services are the common lineup ones, and the operation's name goes along so that a failure
  // there names this screen.
  team::LineupServices services = LineupServicesFor(mainHub, "CreateTutorialLineupViewController");
  auto screens = std::make_shared<TutorialLineupScreens>(weak_from_this());
  onboarding::TutorialLineupServices tutorial{_clientFactory->CreateTutorialClient(), *_cacheCollection.TutorialCache,
                                              *screens};
  // The screen uses the ordinary lineup template, so a change to that layout also reaches the
  // tutorial. The tuple keeps the adapter alive, since the tutorial services got it by
  // dereference.
  return MakeHolding<onboarding::TutorialLineupViewController>(std::make_tuple(screens), _world,
                                                               ViewTemplate(team::kLineupViewTemplate),
                                                               std::move(services), std::move(tutorial));
}

std::shared_ptr<onboarding::TutorialEquipCardViewController>
ViewControllerFactory::CreateTutorialEquipCardViewController(main_hub::MainHubViewController* mainHub) {
  // The tutorial's card screen is the ordinary one plus a second set of services: the common part
  // comes from EquipCardServicesFor, and what the tutorial adds is gathered below.
  team::EquipCardServices services = EquipCardServicesFor(mainHub, "CreateTutorialEquipCardViewController");
  // The caches are passed by dereference and remain the factory's collection's; the hub is a raw
  // pointer, so this screen does not keep it alive.
  onboarding::TutorialEquipCardServices tutorial{
      *_cacheCollection.TutorialCache, _clientFactory->CreateTutorialClient(), *_cacheCollection.InventoryCache,
      *_cacheCollection.PlayerCache, mainHub};
  return std::make_shared<onboarding::TutorialEquipCardViewController>(
      _world, ViewTemplate(team::kEquipCardViewTemplate), std::move(services), std::move(tutorial));
}

std::shared_ptr<onboarding::TutorialEquipConsumableViewController>
ViewControllerFactory::CreateTutorialEquipConsumableViewController(main_hub::MainHubViewController* mainHub) {
  // Follows the card screen, except that the tutorial's additions are few enough to go straight to
  // the constructor: the tutorial cache and the hub.
  team::EquipConsumableViewControllerDependencies services =
      EquipConsumableServicesFor(mainHub, "CreateTutorialEquipConsumableViewController");
  return std::make_shared<onboarding::TutorialEquipConsumableViewController>(
      _world, ViewTemplate(team::kEquipConsumableViewTemplate), std::move(services), *_cacheCollection.TutorialCache,
      mainHub);
}

std::shared_ptr<team::TutorialCharacterDeckViewController>
ViewControllerFactory::CreateTutorialEquipCharacterViewController(
    onboarding::TutorialMainHubViewController& tutorialHub) {
  // Takes both arguments of the fuller overload from one hub, so they cannot disagree.
  return CreateTutorialEquipCharacterViewController(&tutorialHub, tutorialHub.CharacterDeckHub());
}

}  // namespace screens
