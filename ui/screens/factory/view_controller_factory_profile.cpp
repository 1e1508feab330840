/*
 * Builds the profile hub with its profile, match history and settings tabs, and the small popups
 * those tabs open. The tabs do not see the factory but narrow interfaces, implemented here by
 * adapters that forward to it. CreateProfilePopupHubViewController ties the parts together, taking
 * the wallet from the main hub and choosing the tabs by whose profile is shown. The tab builders
 * check their required parts before they look up a template or create a client, so a missing part
 * is named with nothing half built. Adapters and playback objects made for a single tab are stored
 * beside its controller, which refers to them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/social/profile_hub_view_controller.h"
#include "ui/screens/social/profile_screens.h"
#include "ui/screens/social/profile_view_controller.h"
#include "ui/screens/social/replay_playback.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

// Works for anything that can be tested as a condition, such as smart and raw pointers. A failed
// check reads, for example, "CreateProfileViewController needs the item art: none given".
template <typename T>
void Require(const T& service, const char* operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

// The settings tab's view of the factory; the account-link chest opens in the factory's bag opening.
class SettingsScreens final : public social::ISettingsScreens {
 public:
  explicit SettingsScreens(ViewControllerFactory& factory) : _factory(factory) {}

  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController() override {
    return _factory.CreateAccountSyncPopupViewController();
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return _factory.CreateGenericPopupViewController();
  }
  std::shared_ptr<social::SettingsContextMenuViewController> CreateSettingsContextMenuViewController(
      const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
      social::SettingsContextMenuViewController::ClosedAction closed) override {
    // The closed action is moved on because this adapter has no further use for it; the options
    // are only passed through by reference.
    return _factory.CreateSettingsContextMenuViewController(title, options, currentIndex, std::move(closed));
  }
  std::shared_ptr<social::RedeemCodeViewController> CreateRedeemCodeViewController() override {
    return _factory.CreateRedeemCodeViewController();
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return _factory.CreateBagOpenViewController();
  }

 private:
  // A plain reference, so the adapter does not keep the factory alive. The factory has to outlive
  // every screen that uses the adapter.
  ViewControllerFactory& _factory;
};

// The card and string popups that the profile tab and the match history both open through the factory.
template <typename Screens>
class CardPopupScreens : public Screens {
 public:
  // The interface is a template parameter because two separate interfaces declare the same four
  // methods, and one set of bodies can then override both. A signature changed in only one
  // interface stops the override from compiling.
  explicit CardPopupScreens(ViewControllerFactory& factory) : _factory(factory) {}

  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController() override {
    return _factory.CreateUpgradeCardNoWalletViewController();
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController() override {
    return _factory.CreateUpgradeCharacterNoWalletViewController();
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override {
    // The wallet is passed on untouched, including a null one, which means a popup without a
    // wallet.
    return _factory.CreateConsumableInfoViewController(wallet, showMyStrings);
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override {
    return _factory.CreateRookieConsumableInfoViewController(wallet, showMyStrings);
  }

 protected:
  // Protected and not private, since both derived adapters forward further calls of their own
  // through it.
  ViewControllerFactory& _factory;
};

// The match-history tab's view of the factory, bound to the main hub its
// profile hub stands on (none for the factory's own view: no profile hub then).
class HubMatchLogScreens final : public CardPopupScreens<social::IMatchLogViewControllerFactory> {
 public:
  HubMatchLogScreens(ViewControllerFactory& factory, main_hub::MainHubViewController* mainHub)
      : CardPopupScreens(factory), _mainHub(mainHub) {}

  std::shared_ptr<social::IProfileHub> CreateProfilePopupHubViewController(const std::string& playerId,
                                                                           int32_t initialTab) override {
    // Answers null where the factory's method would throw for a missing main hub. Callers of this
    // interface therefore have to test the result before using it.
    if (_mainHub == nullptr) return nullptr;
    return _factory.CreateProfilePopupHubViewController(_mainHub, playerId, initialTab);
  }
  std::shared_ptr<team::ComparePlayerViewController> CreateMatchLogComparePlayerViewController() override {
    return _factory.CreateMatchLogComparePlayerViewController();
  }
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionNoWalletViewController() override {
    // The interface promises a popup without a wallet, so null is fixed here; the profile tab's
    // adapter passes on the wallet it is given.
    return _factory.CreateGemsPromotionViewController(nullptr);
  }

 private:
  // Fixed for the adapter's whole life and not owned. An adapter for another main hub has to be a
  // new object.
  main_hub::MainHubViewController* const _mainHub;
};

// The profile tab's view of the factory.
class ProfileScreens final : public CardPopupScreens<social::IProfileScreens> {
 public:
  using CardPopupScreens::CardPopupScreens;

  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    return _factory.CreateGemsPromotionViewController(wallet);
  }
  std::shared_ptr<social::ProfileTeamStatsViewController> CreateProfileTeamStatsViewController() override {
    return _factory.CreateProfileTeamStatsViewController();
  }
  std::shared_ptr<social::ChangePlayerNameViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet) override {
    return _factory.CreateChangePlayerNameViewController(wallet);
  }
};

// Stands in for the replay playback while the program gives the factory none: a replay tapped in the match
// history then plays nothing.
class NoReplayPlayback final : public social::IReplayPlayback {
 public:
  // Drops the replay and the controller it is given. Having an object that does nothing lets the
  // match history hold a reference to a playback in every case, with no null to test.
  void PlayFetchedReplay(std::shared_ptr<const networking::Replay>, framework::ViewControllerPtr) override {}
};

}  // namespace

// Hands the settings adapter out as its interface, since the class itself is local to this file.
std::unique_ptr<social::ISettingsScreens> MakeSettingsScreens(ViewControllerFactory& factory) {
  return std::make_unique<SettingsScreens>(factory);
}

// The view made here has no main hub, so its profile popup request gives null. The match history
// tab does not use this one but makes its own, bound to the hub it stands on.
std::unique_ptr<social::IMatchLogViewControllerFactory> MakeMatchLogScreens(ViewControllerFactory& factory) {
  return std::make_unique<HubMatchLogScreens>(factory, nullptr);
}

std::shared_ptr<social::SettingsViewController> ViewControllerFactory::CreateSettingsViewController(
    main_hub::ICurrencyAnimator& currencyAnimator) {
  constexpr const char* kOperation = "CreateSettingsViewController";
  // These parts are dereferenced when the services are put together below, so the checks must stay
  // ahead of that.
  Require(_overlayMessageDisplayer, kOperation, "the overlay messages");
  Require(_preferences, kOperation, "the preferences");
  Require(_cacheCollection.RegionCache, kOperation, "the region cache");
  Require(_configCollection.ToursConfig(), kOperation, "the tours config");
  const std::string viewTemplate = ViewTemplate(social::kSettingsViewTemplate);
  const metagame::CacheCollection& caches = _cacheCollection;
  // The screens adapter is a member of the factory, so nothing needs to be held beside the
  // controller, unlike in the profile and match history builders. The factory must outlive the
  // settings tab.
  return std::make_shared<social::SettingsViewController>(
      _world, viewTemplate,
      social::SettingsServices{*_settingsScreens, currencyAnimator, *_wireframe, _clientFactory->CreateSyncClient(),
                               _clientFactory->CreateBagsClient(), *caches.PlayerCache, *caches.RegionCache,
                               *caches.BagCache, _restartAction, *_overlayMessageDisplayer,
                               _clientFactory->CreatePlayerClient(), *_preferences, *_analytics, *_configuration,
                               *_configCollection.ToursConfig(), *caches.TutorialCache});
}

std::shared_ptr<social::SettingsContextMenuViewController>
ViewControllerFactory::CreateSettingsContextMenuViewController(
    const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
    social::SettingsContextMenuViewController::ClosedAction closed) {
  // The index and options are passed on unchecked; whether the index fits the list is left to the
  // caller and the menu.
  return std::make_shared<social::SettingsContextMenuViewController>(
      _world, ViewTemplate(social::kSettingsContextMenuTemplate), title, options, currentIndex, std::move(closed));
}

std::shared_ptr<social::AccountSyncPopupViewController> ViewControllerFactory::CreateAccountSyncPopupViewController() {
  return std::make_shared<social::AccountSyncPopupViewController>(_world,
                                                                  ViewTemplate(social::kAccountSyncPopupViewTemplate));
}

std::shared_ptr<social::ProfileHubViewController> ViewControllerFactory::CreateProfilePopupHubViewController(
    main_hub::MainHubViewController* hub, const std::string& playerId, int32_t tab) {
  // Throws when no hub is given, before anything is built. The same wallet then serves the profile
  // tab and, as the currency animator, the settings tab.
  shared::IWalletViewController& wallet = HubWallet(hub, "CreateProfilePopupHubViewController");
  auto profileHub = std::make_shared<social::ProfileHubViewController>(
      _world, ViewTemplate(social::kProfilePopupHubViewTemplate), hub, tab);
  // Ordinal: an id that differs only in letter case is another player's.
  const bool own = playerId == _cacheCollection.PlayerCache->PlayerId();
  // Added for every player, and first, so the profile is tab 0 whether or not the others follow.
  // The comparison above is exact: "Ab1" and "ab1" are two players, and only the profile would be
  // shown.
  profileHub->AddTab(CreateProfileViewController(playerId, &wallet), [] {});
  if (own) {
    // The match history finds its main hub through the profile hub, which already received it in
    // its constructor.
    profileHub->AddTab(CreateMatchLogViewController(*profileHub), [] {});
    std::shared_ptr<social::SettingsViewController> settings = CreateSettingsViewController(wallet);
    profileHub->AddTab(settings, [] {});
    // The settings tab needs to know the hub it sits in, while the hub needs the finished tab, so
    // the link back is set after both exist.
    settings->SetProfileHubViewController(profileHub);
  }
  // The player's own profile has three tabs and shows the bar; another player's has a single tab,
  // with nothing to switch to, and the bar is off.
  profileHub->SetTabBarActive(own);
  return profileHub;
}

std::shared_ptr<social::ProfileViewController> ViewControllerFactory::CreateProfileViewController(
    const std::string& playerId, shared::IWalletViewController* walletVc) {
  constexpr const char* kOperation = "CreateProfileViewController";
  // The four parts checked here are optional in the factory but are dereferenced for the services
  // below.
  Require(_itemAssetsFactory, kOperation, "the item art");
  Require(_viewAssetsFactory, kOperation, "the view sprites");
  Require(_itemAttributeFactory, kOperation, "the attribute rows");
  Require(_configCollection.ItemsConfig(), kOperation, "the items config");
  const std::string viewTemplate = ViewTemplate(social::kProfileViewTemplate);
  const metagame::CacheCollection& caches = _cacheCollection;
  // Made anew for this tab and owned by nobody else, while the services take it by reference. It
  // must therefore live as long as the controller.
  auto screens = std::make_shared<ProfileScreens>(*this);
  social::ProfileServices services{*_wireframe,
                                   *screens,
                                   walletVc,
                                   *_itemAssetsFactory,
                                   *_viewAssetsFactory,
                                   *_itemAttributeFactory,
                                   *_configCollection.ItemsConfig(),
                                   *caches.PlayerCache,
                                   *caches.TutorialCache,
                                   *caches.InventoryCache,
                                   *caches.LeagueCache,
                                   *caches.ShopCache,
                                   _clientFactory->CreatePlayerClient(),
                                   _clientFactory->CreateProfileClient(),
                                   _clientFactory->CreatePictureClient(),
                                   _clientFactory->CreateShopClient(),
                                   *_analytics,
                                   *_configuration,
                                   *_texts};
  // Moving the pointer into the tuple does not move the adapter, so the reference already inside
  // services still points to it.
  return MakeHolding<social::ProfileViewController>(std::make_tuple(std::move(screens)), _world, viewTemplate,
                                                    std::move(services), playerId);
}

std::shared_ptr<social::MatchLogViewController> ViewControllerFactory::CreateMatchLogViewController(
    social::ProfileHubViewController& hubVc) {
  constexpr const char* kOperation = "CreateMatchLogViewController";
  Require(_itemAssetsFactory, kOperation, "the item art");
  Require(_viewAssetsFactory, kOperation, "the view sprites");
  Require(_itemAttributeFactory, kOperation, "the attribute rows");
  Require(_configCollection.ItemsConfig(), kOperation, "the items config");
  Require(_clock, kOperation, "the clock");
  Require(_factoryBuilder, kOperation, "the factory builder");
  // Taken from the profile hub and not from a parameter, so the tab cannot be bound to a different
  // main hub from the one its profile hub stands on.
  main_hub::MainHubViewController* mainHub = hubVc.MainHubVc();
  // Throws if the profile hub has no main hub. Past this line the pointer is not null, so the
  // adapter made below can open further profile hubs.
  shared::IWalletViewController& wallet = HubWallet(mainHub, kOperation);
  const std::string viewTemplate = ViewTemplate(social::kMatchLogViewTemplate);
  // The playback of this tab's replays: its own match factory and local match services.
  std::shared_ptr<front_end::IMatchFactory> matchFactory = CreateScreenMatchFactory(CreateRating());
  // Made for each tab, like the simulation factory below, so these builder calls run again
  // whenever the player's own profile is opened.
  std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer =
      _factoryBuilder->CreateLocalClientServerFactory(_configCollection);
  std::shared_ptr<server::rooms::ISimulationFactory> simulation =
      _factoryBuilder->CreateSimulationFactory(_configCollection);
  std::shared_ptr<social::IReplayPlayback> playback;
  // The maker is optional and may also return null. The three factories are passed as copies of
  // the shared pointers, because they are still needed for the tuple at the end.
  if (_replayPlaybackMaker) playback = _replayPlaybackMaker(matchFactory, localClientServer, simulation);
  // Covers both cases, no maker and a maker without a result, so dereferencing the playback for
  // the services below is always valid.
  if (!playback) playback = std::make_shared<NoReplayPlayback>();
  // Bound to this tab's main hub, so a player tapped in the match history opens a profile over the
  // same hub.
  auto screens = std::make_shared<HubMatchLogScreens>(*this, mainHub);
  const metagame::CacheCollection& caches = _cacheCollection;
  social::MatchLogServices services{*_wireframe,
                                    *screens,
                                    _clientFactory->CreateBattleLogClient(),
                                    _clientFactory->CreateReplayClient(),
                                    _clientFactory->CreateFriendsClient(),
                                    _clientFactory->CreateProfileClient(),
                                    _clientFactory->CreatePictureClient(),
                                    _clientFactory->CreateShopClient(),
                                    *caches.PlayerCache,
                                    *caches.InventoryCache,
                                    *caches.ShopCache,
                                    *caches.FriendsCache,
                                    _configCollection.ItemsConfig(),
                                    *_itemAssetsFactory,
                                    *_itemAttributeFactory,
                                    *_viewAssetsFactory,
                                    *_assetLoader,
                                    *playback,
                                    _configCollection.LocalHash(),
                                    *_analytics,
                                    *_clock,
                                    *_configuration,
                                    &wallet};
  // Holds the adapter and the playback, which the services refer to, together with the factories
  // the playback was made from. Dropping the first two from the tuple would leave the controller
  // with dangling references once this method returns.
  return MakeHolding<social::MatchLogViewController>(
      std::make_tuple(std::move(screens), std::move(playback), std::move(matchFactory), std::move(localClientServer),
                      std::move(simulation)),
      _world, viewTemplate, std::move(services));
}

// Needs only the world and a template, so there are no parts to check first.
std::shared_ptr<social::ProfileTeamStatsViewController> ViewControllerFactory::CreateProfileTeamStatsViewController() {
  return std::make_shared<social::ProfileTeamStatsViewController>(_world,
                                                                  ViewTemplate(social::kProfileTeamStatsViewTemplate));
}

}  // namespace screens
