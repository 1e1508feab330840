/*
 * Builds the game's main hub with its camera, wallet and tabs, and the screens those tabs open.
 * CreateGameMainHubViewController leads: BuildMainHub makes the bare hub, then the tabs are added
 * one after another, with a show action from CreateShowTabAction. The adapters in the unnamed
 * namespace turn a screen's requests back into factory calls and hold the factory weakly.
 * Controllers receive many services as plain references, so the objects made for them here travel
 * along in a held tuple that lives as long as the controller. Caches, clients, configs and
 * monitors are the factory's and are shared by the screens.
 */
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "assets/audio/metagame_audio_collection.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/main_hub_popup_events.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/reward_handler.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/social_main_hub.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"
#include "ui/screens/main_hub/tour_selection_view_controller.h"
#include "ui/screens/progression/champion_badge_button_view.h"
#include "ui/screens/progression/champion_badge_view_templates.h"
#include "ui/screens/progression/tour_buttons_state_handler.h"
#include "ui/screens/shared/ui_extensions.h"
#include "ui/screens/shop/piggy_bank_slider_view.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/social/account_sync_popup_factory.h"
#include "ui/screens/social/view_templates.h"

namespace screens {

namespace {

// Names to be resolved by ViewTemplate, not templates ready for use. The hub and camera names are
// used while the bare hub is built, the other two when its home tab and tour selection are.
constexpr const char* kMainHubCameraTemplate = "MainHubCamera";
constexpr const char* kMainHubViewTemplate = "MainHubView";
constexpr const char* kMainMenuViewTemplate = "MainMenuView";
constexpr const char* kTourSelectionViewTemplate = "TourSelectionView";

using MusicState = assets::MetagameAudioCollection::MusicState;

// The season-pass progress while the premium feature is off: never any.
class NoBattlePass final : public main_hub::IBattlePassStateHandler {
 public:
  // The answers are fixed whatever the season: a change of 0 and a default state. BuildHomeTab
  // puts this object in place of a missing handler, because the home tab takes its handler by
  // reference and so cannot be given null.
  int32_t GetScoreDelta(const metagame::PlayerSeason&) const override { return 0; }
  void SeenState(const metagame::PlayerSeason*) override {}
  main_hub::BattlePassState GetCurrentState(const metagame::PlayerSeason&) const override { return {}; }
};

// What the tour selection opens, through the factory. Leaving a practice
// builds a new game hub.
class TourSelectionScreens final : public main_hub::ITourSelectionScreens {
 public:
  // The tour selection holds this object, so a strong pointer here would let a screen keep the
  // whole factory alive.
  explicit TourSelectionScreens(std::weak_ptr<ViewControllerFactory> factory) : _factory(std::move(factory)) {}

  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override {
    return Factory().CreateRemoteDownloadPopupViewController();
  }
  // The interface hands over a general controller, but the popup's shop button needs the main
  // hub's tabs. A controller of another type gets null instead of a popup. The result is cast
  // across from the popup interface, which also gives null if the popup is not a
  // framework::ViewController.
  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController& hub) override {
    auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
    if (mainHub == nullptr) return nullptr;
    return std::dynamic_pointer_cast<framework::ViewController>(
        Factory().CreateNegativeGemsPopupViewController(*mainHub));
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet* wallet) override {
    return Factory().CreateBuyCoinsPopupViewController(wallet);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet* wallet) override {
    return Factory().CreateGemsPromotionViewController(wallet);
  }
  std::shared_ptr<main_hub::ICapLevelPopupViewController> CreateCapLevelViewController(const gameplay_data::Deck& deck,
                                                                                       int32_t capLevel) override {
    return Factory().CreateCapLevelViewController(deck, capLevel);
  }
  std::shared_ptr<main_hub::TourInfoViewController> CreateTourInfoViewController(
      const metagame::TourConfig& tour) override {
    return Factory().CreateTourInfoViewController(tour);
  }
  std::shared_ptr<main_hub::ITourMatchmakingViewController> CreateMatchmakingViewControllerWithWallet(
      const metagame::TourConfig& tour, metagame::MatchPaymentMethod payment, Wallet* wallet) override {
    return Factory().CreateMatchmakingViewControllerWithWallet(tour, payment, wallet);
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override {
    return Factory().CreateMainHubViewController();
  }
  // Holds the factory weakly, as these screens do, but not these screens: it outlives the tour selection.
  MainHubMaker GetMainHubMaker() override {
    // The lambda copies the weak pointer instead of capturing this, so it stays usable after the
    // adapter is destroyed. With the factory gone it answers null, and the caller has to be ready
    // for that.
    return [factory = _factory]() -> std::shared_ptr<framework::ViewController> {
      const std::shared_ptr<ViewControllerFactory> locked = factory.lock();
      return locked ? locked->CreateMainHubViewController() : nullptr;
    };
  }

 private:
  // The reference carries no ownership, so it is fetched again for a new request and used within
  // that one call. The text passed along says which group of screens was asking.
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The tour selection's screens"); }
  std::weak_ptr<ViewControllerFactory> _factory;
};

// What the home tab opens, through the factory. The screens other issues
// build (the inbox hub, replays) answer null, and the home tab opens nothing
// for them.
class MainMenuScreens final : public main_hub::IMainMenuScreens {
 public:
  // Same weak hold as for the tour selection: the home tab's held tuple owns this adapter, and the
  // adapter must not own the factory in turn.
  explicit MainMenuScreens(std::weak_ptr<ViewControllerFactory> factory) : _factory(std::move(factory)) {}

  // No season button while the premium feature is off.
  std::shared_ptr<main_hub::SeasonButtonViewController> CreateSeasonButtonViewController(
      main_hub::SeasonButtonView* view, const framework::ViewController& hub) override {
    ViewControllerFactory& factory = Factory();
    return factory.StateHandler() ? factory.CreateSeasonButtonViewController(view, hub) : nullptr;
  }
  std::shared_ptr<main_hub::QuestsButtonViewController> CreateQuestsButtonViewController(
      main_hub::QuestsButtonView* view, const framework::ViewController& hub) override {
    return Factory().CreateQuestsButtonViewController(view, hub);
  }
  std::shared_ptr<main_hub::IBagSlotsFullViewController> CreateBagSlotsFullViewController() override {
    return Factory().CreateBagSlotsFullViewController();
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet) override {
    return Factory().CreateChangePlayerNameViewController(wallet);
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override {
    // The profile popup is built over a real main hub. The cast filters out other controllers, for
    // which the home tab receives null.
    auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
    return mainHub ? Factory().CreateProfilePopupHubViewController(mainHub, playerId, tab) : nullptr;
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateInboxHubViewController(
      framework::ViewController& hub) override {
    // A main hub does get an inbox here, opened with TabOption::None so that no tab is asked for;
    // a controller of another type gets null.
    auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
    return mainHub ? CreateInboxHubOverMainHub(Factory(), *mainHub, social::InboxHubViewController::TabOption::None)
                   : nullptr;
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return Factory().CreateBagOpenViewController();
  }
  std::shared_ptr<main_hub::IBagContentViewController> CreateBagContentViewController(
      shared::IWalletViewController* wallet) override {
    return Factory().CreateBagContentViewController(wallet);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    return Factory().CreateGemsPromotionViewController(wallet);
  }
  std::shared_ptr<main_hub::FreeCoinsButtonViewController> CreateFreeCoinsButtonViewController() override {
    return Factory().CreateFreeCoinsButtonViewController();
  }
  std::shared_ptr<main_hub::FreeStringsButtonViewController> CreateFreeStringsButtonViewController() override {
    return Factory().CreateFreeStringsButtonViewController();
  }
  // The button keeps its own copy: the cache may replace the offer. An offer of another kind gets none.
  std::shared_ptr<main_hub::IOfferButtonViewController> CreateOfferButtonViewController(
      const metagame::IOffer& offer) override {
    std::shared_ptr<const metagame::IOffer> kept = ViewControllerFactory::CopyOffer(offer);
    return kept ? Factory().CreateOfferButtonViewController(std::move(kept)) : nullptr;
  }
  std::shared_ptr<main_hub::IOfferButtonViewController> CreatePiggyBankButtonViewController() override {
    return Factory().CreatePiggyBankButtonViewController();
  }
  std::shared_ptr<main_hub::IOfferButtonViewController> CreateDoubleLossOfferButtonViewController() override {
    return Factory().CreateDoubleLossOfferButtonViewController();
  }
  std::shared_ptr<main_hub::IChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      framework::ViewController& hub) override {
    auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
    return mainHub ? Factory().CreateChampionBadgePopupViewController(mainHub) : nullptr;
  }
  // No season pass while the premium feature is off.
  std::shared_ptr<main_hub::IBattlePassViewController> CreateBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController* wallet,
      main_hub::BattlePassTab tab) override {
    ViewControllerFactory& factory = Factory();
    if (!factory.StateHandler()) return nullptr;
    // The tab is carried over by its number, so main_hub::BattlePassTab and
    // BattlePassViewController::TabOption must list matching tabs under the same values.
    // Reordering one enum alone still compiles but opens a different tab.
    return factory.CreateBattlePassViewController(season, wallet,
                                                  static_cast<progression::BattlePassViewController::TabOption>(tab));
  }
  std::shared_ptr<main_hub::IQuestsPopupViewController> CreateQuestsViewController(
      framework::ViewController& hub) override {
    // Unlike the profile, inbox and badge popups, this one takes the controller as it is, with no
    // cast to the main hub and so no null answer for another type.
    return Factory().CreateQuestsViewController(&hub);
  }
  std::shared_ptr<services::IReplayPlayer> CreateReplayPlayer() override { return Factory().CreateReplayPlayer(); }

 private:
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The home tab's screens"); }
  std::weak_ptr<ViewControllerFactory> _factory;
};

// The account-sync popups of one check of the hub, with the screens they are built from.
class HubAccountSyncPopups final : public main_hub::IAccountSyncPopupFactory, social::IAccountSyncPopupScreens {
 public:
  // The object hands itself to _popups as the source of screens, so _popups refers back to this
  // address and the object must stay where it was made. CreateAccountSyncPopupFactory builds it
  // straight into a unique_ptr, which keeps the address fixed even when ownership moves. The
  // factory pointer is initialised before _popups, in the order of declaration.
  HubAccountSyncPopups(std::weak_ptr<ViewControllerFactory> factory, std::function<void()> restartAction,
                       std::shared_ptr<metagame::ISyncClient> syncClient)
      : _factory(std::move(factory)), _popups(std::move(restartAction), *this, std::move(syncClient)) {}

  framework::ViewControllerPtr CreateSyncAccountConfirmationPopup(std::shared_ptr<metagame::ISyncProvider> provider,
                                                                  const metagame::PlayerRecoveryInfo& recoveryInfo,
                                                                  Action cancel, Action confirm,
                                                                  Action popupPresented) override {
    // The arguments go on unchanged to _popups. When that needs a popup it asks this object back
    // through IAccountSyncPopupScreens, which ends in the two private overrides below and from
    // there in the factory.
    return _popups.CreateSyncAccountConfirmationPopup(std::move(provider), recoveryInfo, std::move(cancel),
                                                      std::move(confirm), std::move(popupPresented));
  }

 private:
  // Private, as is the base it comes from: _popups reaches it through the interface reference it
  // was given, while holders of this object see just the confirmation popup.
  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController() override {
    return Factory().CreateAccountSyncPopupViewController();
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return Factory().CreateGenericPopupViewController();
  }
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The hub's account-sync popups"); }

  std::weak_ptr<ViewControllerFactory> _factory;
  // Last: it is built over this object's screens.
  social::AccountSyncPopupFactory _popups;
};

// The hub's own screens: the backdrop, the bad-connection badge, the
// league hub and the account-sync popups.
class MainHubScreens final : public main_hub::IMainHubScreens {
 public:
  // BuildMainHub and BuildHomeTab make separate adapters of this type, so the hub and its home tab
  // do not depend on each other's copy.
  explicit MainHubScreens(std::weak_ptr<ViewControllerFactory> factory) : _factory(std::move(factory)) {}
  framework::widgets::BackgroundSceneView* CreateBackgroundSceneView() override {
    return Factory().CreateBackgroundSceneView();
  }
  shared::BadConnectionPopupView* CreateBadConnectionPopupView() override {
    return Factory().CreateBadConnectionPopupView();
  }
  std::shared_ptr<main_hub::ILeagueHubViewController> CreateLeagueHubViewController(framework::ViewController& hub,
                                                                                    int32_t initialTab) override {
    return Factory().CreateLeagueHubViewController(hub, initialTab);
  }
  std::unique_ptr<main_hub::IAccountSyncPopupFactory> CreateAccountSyncPopupFactory(
      std::function<void()> restartAction, std::shared_ptr<metagame::ISyncClient> syncClient) override {
    // Without a sync client there is nothing to confirm a sync with, so the caller gets null and
    // has to skip the account check. Otherwise a new popup factory is made per call, with its own
    // weak copy of the factory pointer.
    if (!syncClient) return nullptr;
    return std::make_unique<HubAccountSyncPopups>(_factory, std::move(restartAction), std::move(syncClient));
  }

 private:
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The main hub's screens"); }
  std::weak_ptr<ViewControllerFactory> _factory;
};

// The menu character of the item art, as the hub asks for it. The item art
// downloads no skins, so there is never a replacement to hand on.
class MenuCharacters final : public main_hub::IMenuCharacterFactory {
 public:
  // The pointer may be null, when the factory has no item art; both methods then answer null and
  // the callback is not called.
  explicit MenuCharacters(std::shared_ptr<assets::ItemAssetsFactory> items) : _items(std::move(items)) {}
  // The item art reports a character customization, while the hub expects a scene object, so the
  // lambda translates between the two. A null character is passed on as a null object together
  // with isLoading. The callback is moved into the lambda, which therefore does not depend on this
  // call's arguments, and an empty callback is skipped. The hub's replace action is dropped.
  assets::ILoaderView* GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                        DefaultAction onDefault, ReplaceAction) override {
    if (!_items) return nullptr;
    return _items->GetMenuCharacter(
        itemIds, skinId,
        [onDefault = std::move(onDefault)](assets::ICharacterCustomization* character, bool isLoading) {
          if (onDefault) onDefault(character ? &character->sceneObject() : nullptr, isLoading);
        },
        nullptr);
  }
  engine::GameObject* GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                                 const std::vector<std::string>& itemIds,
                                                                 const std::string& skinId,
                                                                 bool isMenuCharacter) override {
    if (!_items) return nullptr;
    return _items->GetAssembleCustomizationCharacterFromAsset(asset, itemIds, skinId, isMenuCharacter).Get();
  }

 private:
  // Shared ownership: the art stays alive as long as the hub holds this adapter, even if the
  // factory lets go of it.
  const std::shared_ptr<assets::ItemAssetsFactory> _items;
};

// The home view's champion-badge button: the progression library's, under
// the view's badge spot, kept by that object. None without its template.
void AddChampionBadgeButton(engine::World& world, main_hub::MainMenuViewController& home) {
  // A missing view, badge spot or template ends the method quietly, leaving the home tab without
  // the button. The template is tested before Instantiate is called, so its absence is an ordinary
  // case here and not an error.
  main_hub::MainMenuView* view = home.TView();
  ui::RectTransform* spot = view ? view->ChampionBadgeButtonTransform() : nullptr;
  if (!spot || !world.HasTemplate(progression::kChampionBadgeButtonViewBuilder)) return;
  auto* button = world.Instantiate<progression::ChampionBadgeButtonView>(progression::kChampionBadgeButtonViewBuilder,
                                                                         &spot->GetGameObject());
  if (button == nullptr) return;
  // The aliasing constructor pairs an empty owner with the button's address. The result is
  // non-null but has no control block: dropping it deletes nothing, and the button's game object
  // stays the owner. A weak_ptr made from it would be expired at once.
  view->SetChampionBadgeButton(std::shared_ptr<main_hub::IChampionBadgeButtonView>(std::shared_ptr<void>(), button));
}

// The hub view's piggy-bank fill slider, the shop library's, kept by the
// view's object. No bar ships with it: it slides without a fill. None
// without its template.
void AddPiggyBankSlider(engine::World& world, main_hub::MainHubViewController& hub) {
  main_hub::MainHubView* view = hub.TView();
  // A slider already in place is left alone, so a second call adds no duplicate. Without a view or
  // a template the hub simply has no slider.
  if (!view || view->_piggyBankSliderView || !world.HasTemplate(shop::kPiggyBankSliderViewBuilder)) return;
  view->_piggyBankSliderView =
      world.Instantiate<shop::PiggyBankSliderView>(shop::kPiggyBankSliderViewBuilder, &view->GetGameObject());
}

// The hub's wallet bar, not owned: the hub keeps it, and outlives its tabs and screens.
std::shared_ptr<shared::IWalletViewController> HubWalletOf(main_hub::MainHubViewController& hub) {
  // An aliasing pointer with an empty owner, as for the badge button: copies do not extend the
  // wallet's life and releasing them does not end it. Giving the tabs real ownership would tie the
  // wallet to them instead of to the hub.
  return std::shared_ptr<shared::IWalletViewController>(std::shared_ptr<void>(), &hub.Wallet());
}

}  // namespace

// Returns a new rig in the world that the factory does not remember. BuildMainHub passes it to the
// hub, which destroys it later.
main_hub::MainHubCamera* ViewControllerFactory::CreateMainHubCamera() {
  return CopyOf<main_hub::MainHubCamera>(_world, ViewTemplate(kMainHubCameraTemplate), kMainHubCameraTemplate);
}

std::shared_ptr<economy::WalletViewController> ViewControllerFactory::CreateWalletViewController() {
  const std::string viewTemplate = ViewTemplate(economy::kWalletViewTemplate);
  // The comma expression runs Needed for its check alone, which throws if there is no audio
  // player, then passes the shared pointer itself. Passing the result of Needed would hand over
  // the object without its ownership.
  return std::make_shared<economy::WalletViewController>(
      _world, viewTemplate, *_cacheCollection.PlayerCache, _clientFactory->CreatePictureClient(),
      (Needed(_metagameAudioPlayer, "CreateWalletViewController", "the metagame audio player"), _metagameAudioPlayer));
}

std::shared_ptr<shop::LockedShopViewController> ViewControllerFactory::CreateLockedShopViewController(
    main_hub::MainHubViewController* mainHub) {
  // Tested before the camera is read from the hub below. The message names the operation, like
  // those made by Needed.
  if (mainHub == nullptr) {
    throw std::logic_error("CreateLockedShopViewController needs the main hub: no main hub given");
  }
  // The monitors and texts belong to the factory and are not held by the screen here, so the hub
  // and its tabs have to go before the factory does.
  shop::LockedShopServices services{*_fpsMonitor, *_openViewMonitor, *_texts, mainHub->GetMainHubCamera()};
  return std::make_shared<shop::LockedShopViewController>(_world, ViewTemplate(shop::kLockedShopViewTemplate),
                                                          services);
}

std::shared_ptr<framework::IGenericPopupViewController> ViewControllerFactory::CreateNegativeGemsPopupViewController(
    main_hub::MainHubViewController& mainHub) {
  using framework::GenericPopupFactory;
  std::shared_ptr<framework::IGenericPopupViewController> popup = _basicFactory->CreateGenericPopupViewController();
  // The close callback is stored in the popup itself. A strong pointer inside it would make the
  // popup own itself, and it would stay in memory after its caller let go.
  const std::weak_ptr<framework::IGenericPopupViewController> weakPopup = popup;
  // The popup lives as long as its caller holds it; the hub outlives its popups.
  const auto close = [weakPopup] {
    // The local strong pointer keeps the popup alive through both calls, even if dismissing it
    // makes the caller drop the last other reference. After that a further close finds nothing and
    // does nothing.
    if (const auto shown = weakPopup.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
  // The popup is closed before the tab changes, so the shop does not open beneath it. The hub is
  // captured as a raw pointer and must still exist when the button is pressed; close is copied, so
  // goToShop does not depend on this method's locals.
  const auto goToShop = [close, hub = &mainHub] {
    close();
    hub->ShowTabViewController(hub->WalletShopViewController());
  };
  // Confirming leads to the shop tab and closing just closes. The three texts are localized now,
  // while the popup is set up, and not when it is shown.
  popup->SetupSingleButton(GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
                               shared::UIExtensions::Localized(_world, "negative_gems_popup_title"),
                               shared::UIExtensions::Localized(_world, "negative_gems_popup_description")),
                           GenericPopupFactory::CreateConfirmButton(
                               shared::UIExtensions::Localized(_world, "go_to_shop_button"), goToShop,
                               framework::GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
                           GenericPopupFactory::CreateCloseButton(close, assets::ButtonSoundType::kBack));
  return popup;
}

main_hub::MainHubViewController::ShowTabAction ViewControllerFactory::CreateShowTabAction(
    const std::string& tabName, main_hub::MainHubViewController& mainHub) {
  // Describes what opening one tab does, as pointers to members that are applied when the action
  // runs. Two tabs leave a gap: the line-up has no event here because ClickedDeck takes an extra
  // argument, and home has no camera because its move follows a different rule.
  struct Step {
    MusicState music;
    void (telemetry::IAnalytics::*event)(const std::string&);
    void (main_hub::MainHubCamera::*camera)();
  };
  // The braces set the pointers to null, so a field left out cannot hold a stray value.
  Step step{};
  if (tabName == socialTabName) {
    step = {MusicState::kNews, &telemetry::IAnalytics::ClickedSocial, &main_hub::MainHubCamera::ShowInboxCamera};
  } else if (tabName == shopTabName) {
    step = {MusicState::kShop, &telemetry::IAnalytics::EnteredStore, &main_hub::MainHubCamera::ShowShopCamera};
  } else if (tabName == mainMenuTabName) {
    step = {MusicState::kMainMenu, &telemetry::IAnalytics::ClickedHome, nullptr};
  } else if (tabName == lineUpTabName) {
    step = {MusicState::kDeckBuilding, nullptr, &main_hub::MainHubCamera::ShowDeckCamera};
  } else if (tabName == eventsTabName) {
    step = {MusicState::kEvents, &telemetry::IAnalytics::ClickedEvents, &main_hub::MainHubCamera::ShowEventsCamera};
  } else {
    // An unknown tab name fails here, while the hub is being built, and not later when a player
    // taps the tab.
    throw std::invalid_argument("CreateShowTabAction: no main hub tab " + tabName);
  }
  const bool lineUp = tabName == lineUpTabName;
  const bool home = tabName == mainMenuTabName;
  // The action outlives this call, so it copies what it needs. The hub stays a raw pointer because
  // the hub keeps the action and a strong one would form a cycle. The camera is weak, since it may
  // be destroyed first; analytics, attributes and audio are shared.
  return
      [step, lineUp, home, hub = &mainHub, camera = engine::Weak<main_hub::MainHubCamera>(mainHub.GetMainHubCamera()),
       analytics = _analytics, attributes = _itemAttributeFactory,
       audio = _metagameAudioPlayer](bool alreadyShowing, const std::string& sourceLocation) {
        // Events, camera moves and the swipe reset belong to a real change of tab. Opening the
        // shop from home logs EnteredStore, runs ShowShopCamera, resets the swipe recognizer and
        // asks for kShop music. Tapping the shop again arrives with alreadyShowing true and just
        // asks for the music.
        if (!alreadyShowing) {
          if (lineUp) {
            // The line-up has to be split off before the general branch, because its event pointer
            // is null and calling through it would be undefined. Without item attributes no event
            // is logged, but the camera still moves.
            if (attributes) analytics->ClickedDeck(sourceLocation, *attributes);
          } else {
            ((*analytics).*step.event)(sourceLocation);
          }
          if (step.camera != nullptr && camera) ((*camera.Get()).*step.camera)();
          hub->ResetSwipeRecognizer();
        }
        if (audio) audio->SetMusicStateIfNeeded(step.music);
        // Runs even when home is already showing, unlike the other cameras, so a tap on home
        // brings the camera back to the menu. This is why the home step has no camera pointer.
        if (home && camera) camera.Get()->ShowMainMenuCamera();
      };
}

// Shared by the tour selection and the home tab. shared_from_this requires that the factory is
// itself owned by a shared_ptr, so this cannot run inside its constructor. The factory keeps the
// item attributes as const and the builder's parameter is not, hence the cast. The rating is taken
// by value: callers pass a copy and keep their own.
std::shared_ptr<front_end::IMatchFactory> ViewControllerFactory::CreateScreenMatchFactory(
    std::shared_ptr<services::IRating> rating) {
  // The builder takes no audio factory of this kind (it uses none).
  return _factoryBuilder->CreateMatchFactory(
      shared_from_this(), _wireframe, _configCollection, _cacheCollection, _clientFactory, nullptr,
      _connectionUiHandler, _itemAssetsFactory,
      std::const_pointer_cast<assets::ItemAttributeFactory>(_itemAttributeFactory), _analytics, std::move(rating),
      _mainHubPresentRequester, _emojiAssetsFactory, _arenaSharedAssetsFactory);
}

std::shared_ptr<main_hub::TourSelectionViewController> ViewControllerFactory::CreateTourSelectionViewController(
    main_hub::MainHubViewController* mainHub) {
  // Comes first, because the hub is dereferenced for its wallet further down and the clients and
  // factories made in between would be wasted.
  if (mainHub == nullptr) {
    throw std::logic_error("CreateTourSelectionViewController needs the main hub's wallet: no main hub given");
  }
  const std::string viewTemplate = ViewTemplate(kTourSelectionViewTemplate);
  std::shared_ptr<services::IRating> rating = CreateRating();
  std::shared_ptr<front_end::IMatchFactory> matchFactory = CreateScreenMatchFactory(rating);
  const std::shared_ptr<front_end::IPracticeFactory> practice =
      _factoryBuilder->CreatePracticeFactory(matchFactory, _configCollection, _cacheCollection, _clientFactory);
  // The screen takes the practice factory by reference, so a null one has to be refused before the
  // dependencies are filled.
  if (!practice)
    throw std::logic_error("CreateTourSelectionViewController: the factory builder made no practice factory");
  // Refers to both the inventory cache and this factory, which must therefore outlast the screen
  // that uses it.
  auto strings = std::make_shared<shared::OutOfAnyStringsHandler>(*_cacheCollection.InventoryCache, *this);
  auto playerClient = _clientFactory->CreatePlayerClient();
  auto shopClient = _clientFactory->CreateShopClient();
  auto screens = std::make_shared<TourSelectionScreens>(weak_from_this());
  auto highscore = std::make_shared<metagame::PlayerHighscore>(_world.GetPreferences());
  // Fields are evaluated from top to bottom, so with several parts missing the first one listed is
  // reported: the tour art before the scene pool, then the banner handler, then the ads. The
  // starred locals are given as references and do not live beyond this method by themselves; the
  // tuple below takes care of that.
  main_hub::TourSelectionViewControllerDependencies deps{
      .hub = *mainHub,
      .viewControllerFactory = *screens,
      .practiceFactory = *practice,
      .playerCache = *_cacheCollection.PlayerCache,
      .shopCache = *_cacheCollection.ShopCache,
      .ticketsCache = *_cacheCollection.TicketsCache,
      .inventory = *_cacheCollection.InventoryCache,
      .playerClient = *playerClient,
      .shopClient = *shopClient,
      .toursConfig = *_configCollection.ToursConfig(),
      .itemAssetsFactory = _itemAssetsFactory.get(),
      .tourAssetsCollection = Needed(_tourAssetsCollection, "CreateTourSelectionViewController", "the tour art"),
      .assetBundleLibrary = *_bundleLibrary,
      .scenePool = Needed(_scenePool, "CreateTourSelectionViewController", "the scene pool"),
      .bannerHandler = Needed(_bannerHandler, "CreateTourSelectionViewController", "the banner handler"),
      .audioPlayer = _metagameAudioPlayer,
      .sceneWireframe = *_wireframe,
      .analytics = *_analytics,
      .ads = Needed(_ads, "CreateTourSelectionViewController", "the ads"),
      .routineHost = *_coroutineWrapper,
      .outOfStringsHandler = *strings,
      .wallet = HubWalletOf(*mainHub),
      .clock = *_clock,
      .texts = *_texts,
      .highscore = *highscore,
      .buttonsStateHandler = std::make_unique<progression::TourButtonsStateHandler>(
          *_cacheCollection.PlayerCache, *_cacheCollection.TicketsCache, *_configCollection.PremiumConfig(), *_ads,
          *_cacheCollection.TutorialCache),
      .viewTemplate = viewTemplate,
  };
  // The tuple carries the ownership that the dependencies lack. Without it the practice factory,
  // the two clients, the strings handler, the screens and the highscore would be destroyed on
  // return and leave the screen with dangling references. A new local passed by reference above
  // belongs in this tuple as well.
  auto screen = MakeHolding<main_hub::TourSelectionViewController>(
      std::make_tuple(std::move(rating), std::move(matchFactory), practice, strings, playerClient, shopClient, screens,
                      highscore),
      _world, std::move(deps));
  // Passed as a raw pointer that the factory still owns, and it may be null.
  screen->SetTourFactory(_tourAssetsFactory.get());
  return screen;
}

// Does the common work for a home tab and leaves the last step to construct, which decides the
// controller's type. It receives the dependencies, the owner of what they refer to, and the match
// machinery for callers that need it. The operation name is used in error messages, so a failure
// points to the public method that was called.
std::shared_ptr<main_hub::MainMenuViewController> ViewControllerFactory::BuildHomeTab(
    main_hub::MainHubViewController* mainHub, const char* operation, const HomeTabConstructor& construct) {
  if (mainHub == nullptr) {
    throw std::logic_error(std::string(operation) + " needs the main hub's wallet: no main hub given");
  }
  // The template is looked up first but checked only once the match
  // machinery exists; a bad one then drops it.
  std::string viewTemplate;
  // Null means that the template was found. Otherwise it keeps the original exception, type and
  // message included, for the rethrow below. Errors other than std::logic_error are not held back
  // and leave at once.
  std::exception_ptr templateFault;
  try {
    viewTemplate = ViewTemplate(kMainMenuViewTemplate);
  } catch (const std::logic_error&) {
    templateFault = std::current_exception();
  }
  std::shared_ptr<services::IRating> rating = CreateRating();
  std::shared_ptr<server::rooms::ISimulationFactory> simulation =
      _factoryBuilder->CreateSimulationFactory(_configCollection);
  // The order of these steps follows their needs: the match factory takes the rating, and the
  // local match factory further down takes the match factory, the client-server factory and the
  // bots.
  std::shared_ptr<front_end::IMatchFactory> matchFactory = CreateScreenMatchFactory(rating);
  std::shared_ptr<matches::IBotFactory> bots = _factoryBuilder->CreateBotFactory();
  std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer =
      _factoryBuilder->CreateLocalClientServerFactory(_configCollection);
  std::shared_ptr<front_end::ILocalMatchFactory> localMatches = _factoryBuilder->CreateLocalMatchFactory(
      matchFactory, localClientServer, bots, shared_from_this(), _configCollection, _cacheCollection, _clientFactory,
      _wireframe, _analytics, _configuration);
  // Placed before the clients, the screens and the dependencies, so a missing template leaves none
  // of these behind; what was built so far is released as the exception passes.
  if (templateFault) std::rethrow_exception(templateFault);

  auto bagsClient = _clientFactory->CreateBagsClient();
  auto pictureClient = _clientFactory->CreatePictureClient();
  auto screens = std::make_shared<MainMenuScreens>(weak_from_this());
  auto hubScreens = std::make_shared<MainHubScreens>(weak_from_this());
  std::shared_ptr<main_hub::IBattlePassStateHandler> battlePass = _battlePassStateHandler;
  // The field is filled by dereferencing, so a substitute is needed while the factory has no
  // handler. The local pointer goes into the held tuple, which keeps the substitute alive.
  if (!battlePass) battlePass = std::make_shared<NoBattlePass>();
  // Starred fields must exist, since they are dereferenced without a check. Those passed with
  // get() may be null, and the tab has to cope without them. The offer presenter is obtained from
  // the hub by a cast that can also give null, so the hub's presentations should be in place
  // before the home tab is built.
  main_hub::MainMenuViewControllerDependencies deps{
      .hub = *mainHub,
      .presentRequestPool = _mainHubPresentRequester.get(),
      .viewControllerFactory = *screens,
      .hubScreens = *hubScreens,
      .basicScreens = *_basicFactory,
      .sceneWireframe = *_wireframe,
      .wallet = HubWalletOf(*mainHub),
      .playerCache = *_cacheCollection.PlayerCache,
      .bagCache = *_cacheCollection.BagCache,
      .inventory = *_cacheCollection.InventoryCache,
      .leagueCache = *_cacheCollection.LeagueCache,
      .questsCache = *_cacheCollection.QuestsCache,
      .tutorialCache = *_cacheCollection.TutorialCache,
      .championBadgeCache = *_cacheCollection.ChampionBadgeCache,
      .pictureCache = *_cacheCollection.PictureCache,
      .premiumCache = *_cacheCollection.PremiumCache,
      .seasonCache = *_cacheCollection.SeasonCache,
      .battlePassStateHandler = *battlePass,
      .pictureClient = pictureClient.get(),
      .itemConfigs = _configCollection.ItemsConfig().get(),
      .itemAssets = _itemAssetsFactory.get(),
      .configuration = _configuration,
      .ads = Needed(_ads, operation, "the ads"),
      .analytics = *_analytics,
      .gameMonitor = *_fpsMonitor,
      .mailbox = _mailbox.get(),
      .externalRequestHandler = _externalRequestHandler.get(),
      .audioPlayer = _metagameAudioPlayer,
      .texts = *_texts,
      .bagsClient = bagsClient.get(),
      .bagsConfig = _configCollection.BagsConfig().get(),
      .toursConfig = _configCollection.ToursConfig().get(),
      .bagAssets = _bagFactory.get(),
      .clock = _clock.get(),
      // The hub's presentations, which show the offers its buttons open.
      .offers = dynamic_cast<main_hub::IMainHubOfferPresenter*>(mainHub->Presenter()),
      .shopCache = _cacheCollection.ShopCache.get(),
      .piggyBankCache = _cacheCollection.PiggyBankCache.get(),
      .oneTimeOfferCache = _cacheCollection.OneTimeOfferCache.get(),
      .viewAssets = _viewAssetsFactory.get(),
      .championBadgeAssets = _championBadgeAssetsFactory.get(),
      .devicePreferences = &_world.GetPreferences(),
      .viewTemplate = viewTemplate,
  };
  // Owns what the dependencies refer to, and is passed on as shared_ptr<void>, so construct need
  // not know the contents; the tuple is still destroyed correctly, because the control block
  // remembers its type. The match factory and the local matches are copied in, not moved, because
  // HomeTabMachinery takes them on the next statement.
  auto held = std::make_shared<
      std::tuple<std::shared_ptr<services::IRating>, std::shared_ptr<server::rooms::ISimulationFactory>,
                 std::shared_ptr<front_end::IMatchFactory>, std::shared_ptr<matches::IBotFactory>,
                 std::shared_ptr<front_end::ILocalClientServerFactory>, std::shared_ptr<front_end::ILocalMatchFactory>,
                 decltype(bagsClient), decltype(pictureClient), std::shared_ptr<MainMenuScreens>,
                 std::shared_ptr<MainHubScreens>, std::shared_ptr<main_hub::IBattlePassStateHandler>>>(
      std::move(rating), std::move(simulation), matchFactory, std::move(bots), std::move(localClientServer),
      localMatches, bagsClient, pictureClient, screens, hubScreens, battlePass);
  return construct(std::move(deps), std::move(held),
                   HomeTabMachinery{std::move(matchFactory), std::move(localMatches)});
}

std::shared_ptr<main_hub::MainMenuViewController> ViewControllerFactory::CreateMainMenuViewController(
    main_hub::MainHubViewController* mainHub) {
  // The plain home tab has no use for the machinery argument, and ignoring it is harmless because
  // the same objects are already in the held tuple.
  return BuildHomeTab(mainHub, "CreateMainMenuViewController",
                      [this](main_hub::MainMenuViewControllerDependencies deps, std::shared_ptr<void> held,
                             const HomeTabMachinery&) -> std::shared_ptr<main_hub::MainMenuViewController> {
                        auto home = MakeHolding<main_hub::MainMenuViewController>(std::make_tuple(std::move(held)),
                                                                                  _world, std::move(deps));
                        // Added after construction because the button hangs under a spot in the
                        // finished view.
                        AddChampionBadgeButton(_world, *home);
                        return home;
                      });
}

// Builds a hub without tabs: camera, wallet, clients, then the hub through construct, and finally
// the parts that need an existing hub. afterCamera is an optional step between the camera and the
// wallet; the game hub passes nullptr and skips it. Like BuildHomeTab, it takes the operation name
// for its errors.
std::shared_ptr<main_hub::MainHubViewController> ViewControllerFactory::BuildMainHub(
    const char* operation, const std::function<void()>& afterCamera, const HubConstructor& construct) {
  // Resolved before the camera is created, so a bad template leaves nothing in the world.
  const std::string viewTemplate = ViewTemplate(kMainHubViewTemplate);
  // The hub's own presentation of claimed rewards, fixed prizes always shown.
  const std::shared_ptr<RewardHandler> rewards = CreateRewardHandler(true);
  main_hub::MainHubCamera* camera = CreateMainHubCamera();
  std::shared_ptr<economy::WalletViewController> wallet;
  // The camera is already in the world and belongs to no hub yet. If afterCamera or the wallet
  // throws, it is destroyed here and the exception goes on unchanged, otherwise it would stay in
  // the scene with nobody to remove it.
  try {
    if (afterCamera) afterCamera();
    wallet = CreateWalletViewController();
  } catch (...) {
    _world.Destroy(&camera->GetGameObject());
    throw;
  }
  auto shopClient = _clientFactory->CreateShopClient();
  auto bagsClient = _clientFactory->CreateBagsClient();
  auto questsClient = _clientFactory->CreateQuestsClient();
  auto ticketsClient = _clientFactory->CreateTicketsClient();
  auto maxedClient = _clientFactory->CreateMaxedCardTradeClient();
  auto hubScreens = std::make_shared<MainHubScreens>(weak_from_this());
  auto characters = std::make_shared<MenuCharacters>(_itemAssetsFactory);
  // What the hub presents over itself: made once the hub exists, and kept by it.
  auto presentations = std::make_shared<std::shared_ptr<main_hub::MainHubPresentations>>();
  const std::shared_ptr<MainHubPopupEvents> events = CreateMainHubPopupEvents();
  // The hub creates its sync, player and healthcheck clients later, through the callbacks below.
  // They hold the client factory weakly, make a new client per call, and answer null once that
  // factory is gone, so the hub must check the result.
  const std::weak_ptr<metagame::ClientFactory> clients = _clientFactory;
  // Fields are evaluated in order, which decides the error when several parts are missing: banner
  // handler, tour art, scene pool. The request pool and its dependencies are given together or not
  // at all, both depending on events->poolDependencies. That second pointer leads into the events
  // object, so the events have to be kept alive.
  main_hub::MainHubViewControllerDependencies deps{
      .inventory = *_cacheCollection.InventoryCache,
      .playerCache = *_cacheCollection.PlayerCache,
      .bagCache = *_cacheCollection.BagCache,
      .shopCache = *_cacheCollection.ShopCache,
      .piggyBankCache = *_cacheCollection.PiggyBankCache,
      .questsCache = *_cacheCollection.QuestsCache,
      .ticketsCache = *_cacheCollection.TicketsCache,
      .maxedCardTradeCache = *_cacheCollection.MaxedCardTradeCache,
      .shopClient = *shopClient,
      .bagsClient = *bagsClient,
      .questsClient = *questsClient,
      .ticketsClient = *ticketsClient,
      .maxedCardTradeClient = *maxedClient,
      .eventsClient = _clientFactory->CreateEventsClient(),
      .createSyncClient = [clients]() -> std::shared_ptr<metagame::ISyncClient> {
        const auto factory = clients.lock();
        return factory ? factory->CreateSyncClient() : nullptr;
      },
      .createPlayerClient = [clients]() -> std::shared_ptr<metagame::IPlayerClient> {
        const auto factory = clients.lock();
        return factory ? factory->CreatePlayerClient() : nullptr;
      },
      .createHealthcheckClient = [clients]() -> std::shared_ptr<networking::IHealthcheckClient> {
        const auto factory = clients.lock();
        return factory ? factory->CreateHealthcheckClient() : nullptr;
      },
      .toursConfig = *_configCollection.ToursConfig(),
      .viewControllerFactory = *this,
      .screens = *hubScreens,
      .sceneWireframe = *_wireframe,
      .routineHost = *_coroutineWrapper,
      .configuration = *_configuration,
      .analytics = *_analytics,
      .texts = *_texts,
      .mailbox = _mailbox.get(),
      .bannerHandler = Needed(_bannerHandler, operation, "the banner handler"),
      .rewardHandler = *rewards,
      .mainHubPresentRequestPool = events->poolDependencies ? _mainHubPresentRequester.get() : nullptr,
      .presentRequestPoolDependencies = events->poolDependencies ? &*events->poolDependencies : nullptr,
      .restartAction = _restartAction,
      .devicePreferences = _world.GetPreferences(),
      .assetBundleLibrary = *_bundleLibrary,
      .tourAssetsCollection = Needed(_tourAssetsCollection, operation, "the tour art"),
      .scenePool = Needed(_scenePool, operation, "the scene pool"),
      .itemAssetsFactory = *characters,
      .audioPlayer = _metagameAudioPlayer.get(),
      .mainHubCamera = camera,
      .viewTemplate = viewTemplate,
  };
  // The hub destroys the rig; if it is not built the rig goes here.
  std::shared_ptr<main_hub::MainHubViewController> hub;
  try {
    // The held tuple takes presentations while its inner pointer is still empty. They need a
    // finished hub and the hub needs to own them, so the shared slot goes in first and is filled
    // just below; the hub then holds them through the slot.
    hub = construct(
        std::move(deps),
        std::make_shared<
            std::tuple<decltype(shopClient), decltype(bagsClient), decltype(questsClient), decltype(ticketsClient),
                       decltype(maxedClient), std::shared_ptr<MainHubScreens>, std::shared_ptr<MenuCharacters>,
                       std::shared_ptr<RewardHandler>, decltype(presentations)>>(shopClient, bagsClient, questsClient,
                                                                                 ticketsClient, maxedClient, hubScreens,
                                                                                 characters, rewards, presentations));
  } catch (...) {
    _world.Destroy(&camera->GetGameObject());
    throw;
  }
  *presentations = CreateMainHubPresentations(*hub, events);
  // The hub was given a raw pointer into these events when a pool is used, so they have to live
  // beyond this call. The member keeps those of the hub built last.
  _mainHubPopupEvents = events;
  AddPiggyBankSlider(_world, *hub);
  // Set before the hub is returned, because the tabs added afterwards take their wallet from it
  // through hub->Wallet().
  hub->SetWallet(wallet);
  return hub;
}

// Puts the complete game hub together. The hub comes first because tabs, actions and the popup
// refer to it; it is held by this local pointer until returned, so an exception on the way
// releases it. Tabs join in the order social, shop, home, line-up, events, of which the first and
// last depend on the remote configuration. Home is therefore third with social enabled and second
// without it, so look tabs up by name and not by position.
std::shared_ptr<main_hub::MainHubViewController> ViewControllerFactory::CreateGameMainHubViewController() {
  const std::shared_ptr<main_hub::MainHubViewController> hub = BuildMainHub(
      "CreateGameMainHubViewController", nullptr,
      [this](main_hub::MainHubViewControllerDependencies deps,
             std::shared_ptr<void> held) -> std::shared_ptr<main_hub::MainHubViewController> {
        // The held tuple is wrapped once more, as a single shared_ptr<void>, so the hub controls
        // the life of its clients and adapters without knowing their types.
        return MakeHolding<main_hub::MainHubViewController>(std::make_tuple(std::move(held)), _world, std::move(deps));
      });
  if (_configuration->RemoteConfig()->EnableSocial()) {
    hub->AddTab(CreateSocialViewController(hub.get()), CreateShowTabAction(socialTabName, *hub), socialTabName);
  }
  // Possible just now that a shared_ptr owns the hub, since the popup's adapter calls
  // shared_from_this on it.
  hub->SetFriendlyMatchPopupViewController(CreateFriendlyMatchPopupViewController(*hub));
  std::shared_ptr<main_hub::IMainHubShopTabViewController> shopTab;
  // Decided once, while the hub is built, from the player's state at that moment. Both controllers
  // fit the same tab interface, so the steps below do not differ.
  if (_cacheCollection.PlayerCache->IsShopUnlocked()) {
    shopTab = CreateShopViewController(hub.get());
  } else {
    shopTab = CreateLockedShopViewController(hub.get());
  }
  hub->AddTab(shopTab, CreateShowTabAction(shopTabName, *hub), shopTabName);
  // The wallet gets its own show action for the shop, equal to the one the tab received, so that
  // going there from the wallet bar logs the event, moves the camera and changes the music in the
  // same way.
  hub->SetupWallet(shopTab, CreateShowTabAction(shopTabName, *hub));
  const std::shared_ptr<main_hub::MainMenuViewController> homeTab = CreateMainMenuViewController(hub.get());
  hub->AddTab(homeTab, CreateShowTabAction(mainMenuTabName, *hub), mainMenuTabName);
  // Home is what the hub opens with, although the shop, and possibly social, were added before it.
  hub->SetInitialViewController(homeTab);
  std::shared_ptr<main_hub::TourSelectionViewController> tourSelection = CreateTourSelectionViewController(hub.get());
  // The raw pointer must be taken before the next statement moves tourSelection, which would leave
  // it null. The home tab becomes the owner and the hub just refers to the screen.
  hub->SetTourSelectionViewController(tourSelection.get());
  homeTab->SetTourSelectionViewController(std::move(tourSelection));
  // The wallet is passed by address and stays the hub's, so the line-up tab must not use it after
  // the hub is gone.
  const std::shared_ptr<team::LineupViewController> lineUpTab = CreateLineupController(&hub->Wallet(), hub.get());
  hub->AddTab(lineUpTab, CreateShowTabAction(lineUpTabName, *hub), lineUpTabName);
  // The hub gets the line-up a second time, as its deck controller, besides having it as a tab;
  // both refer to the same object.
  hub->SetDeckViewController(lineUpTab);
  // Last, so that switching events off does not shift the other tabs.
  if (_configuration->RemoteConfig()->EnableEvents()) {
    hub->AddTab(CreateEventsViewController(hub.get()), CreateShowTabAction(eventsTabName, *hub), eventsTabName);
  }
  return hub;
}

// The general entry used by the screen adapters after a match or a practice: it hands out a full
// new game hub on each call, under the base type, and does not reuse an earlier one.
std::shared_ptr<framework::ViewController> ViewControllerFactory::CreateMainHubViewController() {
  return CreateGameMainHubViewController();
}

// An unset maker gives null, which the home tab's adapter passes on as it is, so callers must
// check before playing a replay.
std::shared_ptr<services::IReplayPlayer> ViewControllerFactory::CreateReplayPlayer() {
  return _replayPlayerMaker ? _replayPlayerMaker() : nullptr;
}

}  // namespace screens
