/*
 * Builds the rating prompts, the tour, download, champion badge and tournament popups, and two
 * bare views on behalf of the screen factory. A typical method resolves a view template, collects
 * the caches, configs, art and clients that the controller reads, and passes them all to a new
 * controller. Parts fetched through Needed or HubWallet end in a logic_error that names the
 * calling operation when they are absent. Closures that outlive a call reach the factory through a
 * weak pointer, so they must cope with its being gone. Objects that a controller takes by
 * reference and that belong to nobody else are stored beside it by MakeHolding.
 */
#include <cassert>
#include <stdexcept>
#include <string>
#include <utility>

#include "services/localization_manager.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/progression/champion_badge_view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

constexpr const char* kTourInfoViewTemplate = "TourInfoView";
// Used twice by CreateBackgroundSceneView: to find the template, and as the name CopyOf reports
// when the world has no view for it.
constexpr const char* kBackgroundSceneViewTemplate = "BackgroundSceneView";

// A rating popup's two actions: each hands the popup to its callback, and
// does nothing without one. The popup is held weakly: its buttons hold the
// actions, and its owner (the rating service's caller) decides its life.
struct RatingActions {
  std::function<void()> accept;
  // In the generic prompt this serves both the no button and the close button, so closing the
  // prompt counts as a refusal.
  std::function<void()> decline;
};

// Both callbacks arrive by value and each is moved into its own closure. The popup must exist
// before this call, so both rating builders construct it first and attach its buttons afterwards.
RatingActions ActionsOf(const framework::ViewControllerPtr& popup, RatingPopupAnswer onAccepted,
                        RatingPopupAnswer onRejected) {
  // A shared pointer here would close a cycle of popup, button, action and popup, and the popup
  // would never be freed.
  const std::weak_ptr<framework::IViewController> held = popup;
  const auto action = [held](RatingPopupAnswer callback) -> std::function<void()> {
    // The returned function is itself never empty, even for a null callback. Buttons can therefore
    // be wired the same way in every case, and the test for a callback happens at the press.
    return [held, callback = std::move(callback)] {
      if (!callback) return;
      // The locked pointer keeps the popup alive while the callback runs, even if the callback
      // drops the last outside reference. A press after the popup has died does nothing.
      if (const framework::ViewControllerPtr live = held.lock()) callback(live);
    };
  };
  return {action(std::move(onAccepted)), action(std::move(onRejected))};
}

// Without a localization manager in the world the key itself is returned, unprocessed: the no
// button would then read "popup_button_no". With one, FirstUpperCase turns a table text such as
// "not now" into "Not now".
std::string Localized(engine::World& world, const char* key, services::LocalizationPreprocess preprocess) {
  services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
  return manager ? manager->GetLocalizedStringWithPreprocessing(key, preprocess) : std::string(key);
}

}  // namespace

// Runs the whole of CreateRatingServices and keeps one member of the result, so two calls give two
// separate rating services.
std::shared_ptr<services::IRating> ViewControllerFactory::CreateRating() { return CreateRatingServices().rating; }

RatingServices ViewControllerFactory::CreateRatingServices() {
  // Precondition: the factory was given a rating maker. The assert checks this in debug builds.
  assert(_ratingMaker);
  // The rating service keeps the two builders below and may outlive the factory, so they must not
  // own it. The factory has to be held by a shared_ptr for this to work: otherwise the weak
  // pointer is empty and both builders throw.
  const std::weak_ptr<ViewControllerFactory> self = weak_from_this();
  RatingViewControllerBuilder ratingPopup = [self](RatingPopupAnswer onAccepted, RatingPopupAnswer onRejected) {
    const std::shared_ptr<ViewControllerFactory> factory = self.lock();
    // The caller expects a popup, so a dead factory is reported as an error here; the badge
    // popup's closure further down returns null instead.
    if (!factory) throw std::logic_error("CreateRatingViewController: the screen factory is gone");
    return framework::ViewControllerPtr(
        factory->CreateRatingViewController(std::move(onAccepted), std::move(onRejected)));
  };
  RatingViewControllerBuilder genericPopup = [self](RatingPopupAnswer onAccepted, RatingPopupAnswer onRejected) {
    const std::shared_ptr<ViewControllerFactory> factory = self.lock();
    if (!factory) throw std::logic_error("CreateRatingGenericViewController: the screen factory is gone");
    return framework::ViewControllerPtr(
        factory->CreateRatingGenericViewController(std::move(onAccepted), std::move(onRejected)));
  };
  // The two builders have the same type, so swapping them would compile. The game's own popup goes
  // first and the generic prompt second.
  return _ratingMaker(_world, *_cacheCollection.PlayerCache, std::move(ratingPopup), std::move(genericPopup),
                      *_analytics);
}

std::shared_ptr<social::RatingViewController> ViewControllerFactory::CreateRatingViewController(
    RatingPopupAnswer onAccepted, RatingPopupAnswer onRejected) {
  auto popup = std::make_shared<social::RatingViewController>(_world, ViewTemplate(social::kRatingViewTemplate));
  RatingActions actions = ActionsOf(popup, std::move(onAccepted), std::move(onRejected));
  // Setup takes the refusal first, the reverse of ActionsOf's parameters. Both are plain void
  // functions, so the compiler would not notice an exchange.
  popup->Setup(std::move(actions.decline), std::move(actions.accept));
  return popup;
}

std::shared_ptr<framework::IGenericPopupViewController> ViewControllerFactory::CreateRatingGenericViewController(
    RatingPopupAnswer onAccepted, RatingPopupAnswer onRejected) {
  using framework::GenericPopupButtonStyle;
  using framework::GenericPopupFactory;
  using services::LocalizationPreprocess;
  // The popup comes from the basic factory instead of being constructed here, so whoever supplies
  // that factory decides the concrete popup class.
  std::shared_ptr<framework::IGenericPopupViewController> popup = _basicFactory->CreateGenericPopupViewController();
  const RatingActions actions = ActionsOf(popup, std::move(onAccepted), std::move(onRejected));
  // The decline action is given to two buttons, so the actions are copied from a const value;
  // moving it into the first button could leave the close button without an action.
  popup->SetupTwoButtons(GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
                             Localized(_world, "game_name", LocalizationPreprocess::None),
                             Localized(_world, "popup_rating_description", LocalizationPreprocess::None)),
                         GenericPopupFactory::CreateCancelButton(
                             Localized(_world, "popup_button_no", LocalizationPreprocess::FirstUpperCase),
                             actions.decline, GenericPopupButtonStyle::kRed, assets::ButtonSoundType::kCancel),
                         GenericPopupFactory::CreateConfirmButton(
                             Localized(_world, "popup_button_yes", LocalizationPreprocess::FirstUpperCase),
                             actions.accept, GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
                         GenericPopupFactory::CreateCloseButton(actions.decline, assets::ButtonSoundType::kBack));
  return popup;
}

std::shared_ptr<main_hub::TourInfoViewController> ViewControllerFactory::CreateTourInfoViewController(
    const metagame::TourConfig& tour) {
  return std::make_shared<main_hub::TourInfoViewController>(_world, ViewTemplate(kTourInfoViewTemplate), *_bagFactory,
                                                            *_configCollection.BagsConfig(), *_texts, tour);
}

std::shared_ptr<main_hub::RemoteDownloadPopupViewController>
ViewControllerFactory::CreateRemoteDownloadPopupViewController() {
  return std::make_shared<main_hub::RemoteDownloadPopupViewController>(
      _world, ViewTemplate(main_hub::kRemoteDownloadPopupViewTemplate), *_texts);
}

// Gives a view without a controller. The copy is placed in the world's active scene.
framework::widgets::BackgroundSceneView* ViewControllerFactory::CreateBackgroundSceneView() {
  return CopyOf<framework::widgets::BackgroundSceneView>(_world, ViewTemplate(kBackgroundSceneViewTemplate),
                                                         kBackgroundSceneViewTemplate);
}

// Nothing is cached: a second call makes a second view beside the first.
shared::BadConnectionPopupView* ViewControllerFactory::CreateBadConnectionPopupView() {
  return CopyOf<shared::BadConnectionPopupView>(_world, ViewTemplate(shared::kBadConnectionPopupViewTemplate),
                                                shared::kBadConnectionPopupViewTemplate);
}

std::shared_ptr<progression::ChampionBadgePopupViewController>
ViewControllerFactory::CreateChampionBadgePopupViewController(main_hub::MainHubViewController* mainHubVc) {
  constexpr const char* kOperation = "CreateChampionBadgePopupViewController";
  // The hub and art checks come before the template lookup and the client creation, so a missing
  // part fails with nothing half built.
  shared::IWalletViewController& wallet = HubWallet(mainHubVc, kOperation);
  const assets::ChampionBadgeAssetsFactory& art = Needed(_championBadgeAssetsFactory, kOperation, "the badge art");
  const shared::ViewAssetsFactory& sprites = Needed(_viewAssetsFactory, kOperation, "the view sprites");
  const std::string viewTemplate = ViewTemplate(progression::kChampionBadgePopupViewTemplate);
  // The services below take this client by reference, so some owner must keep it for as long as
  // the popup lives.
  std::shared_ptr<metagame::IChampionBadgeClient> badgeClient = _clientFactory->CreateChampionBadgeClient();
  const std::weak_ptr<ViewControllerFactory> self = weak_from_this();
  progression::ChampionBadgePopupServices services{
      *_analytics,
      art,
      *_cacheCollection.ChampionBadgeCache,
      *badgeClient,
      Needed(_clock, kOperation, "the clock"),
      _clientFactory->CreatePictureClient(),
      *_cacheCollection.PlayerCache,
      sprites,
      [self]() -> std::shared_ptr<progression::ChampionBadgeInfoPopupViewController> {
        const std::shared_ptr<ViewControllerFactory> factory = self.lock();
        return factory ? factory->CreateChampionBadgeInfoPopupViewController() : nullptr;
      },
      &wallet,
      *_wireframe,
      *_texts};
  // Moving the shared pointer into the held tuple leaves the client at the same address, so the
  // reference already stored in services stays valid.
  return MakeHolding<progression::ChampionBadgePopupViewController>(std::make_tuple(std::move(badgeClient)), _world,
                                                                    viewTemplate, std::move(services));
}

// Also reached through the closure given to the badge popup, which yields null once the factory is
// gone.
std::shared_ptr<progression::ChampionBadgeInfoPopupViewController>
ViewControllerFactory::CreateChampionBadgeInfoPopupViewController() {
  const shared::ViewAssetsFactory& sprites =
      Needed(_viewAssetsFactory, "CreateChampionBadgeInfoPopupViewController", "the view sprites");
  return std::make_shared<progression::ChampionBadgeInfoPopupViewController>(
      _world, ViewTemplate(progression::kChampionBadgeInfoPopupViewTemplate),
      progression::ChampionBadgeInfoPopupServices{_clientFactory->CreatePictureClient(), *_cacheCollection.PlayerCache,
                                                  sprites, *_texts});
}

std::shared_ptr<tournaments::TournamentEventPopupViewController>
ViewControllerFactory::CreateTournamentEventPopupViewController(
    shared::IWalletViewController* walletVc, std::shared_ptr<const assets::TournamentAssets> tournamentAssets) {
  constexpr const char* kOperation = "CreateTournamentEventPopupViewController";
  tournaments::TournamentEventPopupViewController::Services services{
      *_analytics,
      Needed(_bagFactory, kOperation, "the bag art"),
      Needed(_configCollection.EventsConfig(), kOperation, "the events config"),
      Needed(_itemAssetsFactory, kOperation, "the item art"),
      *_cacheCollection.LeagueCache,
      Needed(_viewAssetsFactory, kOperation, "the view sprites"),
      TournamentScreens(),
      *_texts};
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentEventPopupViewTemplate);
  // Read once: the popup shows the tournament that is next now.
  std::shared_ptr<const metagame::Tournament> next = _cacheCollection.TournamentCache->NextTournament();
  // An empty cache is an error, not an empty popup. Callers have to make sure a next tournament
  // exists before asking for this screen.
  if (!next) throw std::logic_error(std::string(kOperation) + " needs a next tournament: the cache holds none");
  // The popup shares ownership of the tournament read above, so replacing or clearing the cache
  // entry later does not change what it shows. The wallet pointer is passed on as it is and may be
  // null.
  return std::make_shared<tournaments::TournamentEventPopupViewController>(
      _world, viewTemplate, services, std::move(next), std::move(tournamentAssets), walletVc);
}

std::shared_ptr<tournaments::TournamentRankingBagContentViewController>
ViewControllerFactory::CreateTournamentRankingBagPopupController(
    shared::IWalletViewController* walletVc, std::shared_ptr<const assets::TournamentAssets> tournamentAssets) {
  constexpr const char* kOperation = "CreateTournamentRankingBagPopupController";
  // Braced initializers run from left to right, so the first missing part is the one named. With
  // both the bag art and the item art absent, the message speaks of the bag art.
  tournaments::TournamentRankingBagContentViewController::Services services{
      Needed(_bagFactory, kOperation, "the bag art"),
      Needed(_itemAssetsFactory, kOperation, "the item art"),
      *_cacheCollection.ShopCache,
      Needed(_shopCoinsFactory, kOperation, "the shop's coin art"),
      Needed(_shopGemsFactory, kOperation, "the shop's gem art"),
      *_configCollection.ToursConfig(),
      *_texts};
  return std::make_shared<tournaments::TournamentRankingBagContentViewController>(
      _world, ViewTemplate(tournaments::kTournamentBagContentViewTemplate), services, std::move(tournamentAssets),
      walletVc);
}

// The tournament's own popups: the caller names the template (the tournament's art), no bundle entry.
std::shared_ptr<tournaments::TournamentRegisterPopupViewController>
ViewControllerFactory::CreateTournamentRegisterPopupViewController(const std::string& popupTemplate,
                                                                   framework::ViewController& mainHubVc) {
  constexpr const char* kOperation = "CreateTournamentRegisterPopupViewController";
  // The view receives the caller's hub itself and not a copy, so the hub has to outlive the popup
  // that refers to it.
  const tournaments::TournamentRegisterPopupView::Services services{
      *_cacheCollection.InventoryCache, Needed(_itemAssetsFactory, kOperation, "the item art"), *_bundleLibrary,
      TournamentScreens(), mainHubVc};
  // A template whose view is not a tournament register form ends in std::invalid_argument.
  return std::make_shared<tournaments::TournamentRegisterPopupViewController>(_world, popupTemplate, services);
}

std::shared_ptr<framework::IGenericPopupViewController>
ViewControllerFactory::CreateTournamentConfirmationPopupViewController(const std::string& popupTemplate) {
  // Returns null when the template's view is a plain generic popup without the customized
  // confirmation interface, so callers must test the result and fall back to the standard popup.
  return tournaments::TournamentCustomizedSignUpConfirmationPopupView::Create(_world, popupTemplate,
                                                                              _metagameAudioPlayer, *_configuration);
}

}  // namespace screens
