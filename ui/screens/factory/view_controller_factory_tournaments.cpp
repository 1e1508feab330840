/*
 * Builds the tournament screens, together with the event teaser and the match-log comparison
 * panel, by joining a view template, the factory's shared services and newly created backend
 * clients into one constructor call. Tournament screens open further screens through an adapter
 * that forwards to the same factory, so control loops back here for each follow-up popup. Where a
 * method checks its services, it does so before it loads art or constructs anything, and a missing
 * one ends the call with a logic_error naming the operation. Several services are handed over by
 * dereferencing the factory's pointers, so the objects behind them have to outlive the screens.
 * Helpers made for a single screen are kept alive by captured shared pointers or by MakeHolding.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/progression/events_view_controller.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shared/out_of_strings_handler.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournament_loading_view_controller.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"
#include "ui/screens/tournaments/tournament_sign_up_view_controller.h"
#include "ui/screens/tournaments/tournament_view_controller.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

constexpr const char* kEventTeaserViewTemplate = "EventTeaserView";

// Works for anything that can be tested with `!`, such as a shared_ptr or a raw pointer. The
// message is assembled from its two texts: "CreateEventTeaserViewController" and "the item art"
// give "CreateEventTeaserViewController needs the item art: none given". Calls belong ahead of the
// first dereference of the service, because afterwards the check can no longer prevent a null
// access.
template <typename T>
void Require(const T& service, const char* operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

// The tournament screens' view of the factory: every screen is the factory's. The negative-gems popup needs the
// game hub: over another screen it answers null (the caller then opens nothing).
class TournamentScreens final : public tournaments::ITournamentViewControllerFactory {
 public:
  // Only a reference is stored, so the factory must live at least as long as this adapter and the
  // screens that call it.
  explicit TournamentScreens(ViewControllerFactory& factory) : _factory(factory) {}

  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController& hub) override {
    // The interface hands over a general screen, while the factory's method takes the game hub
    // type, so the concrete type is recovered at run time. A cast on a pointer yields null on a
    // mismatch, where a cast on a reference would throw.
    auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
    if (!mainHub) return nullptr;
    // The cast shares ownership with the pointer the factory returned. It also gives null if that
    // object is not a framework::ViewController, so a caller has one null check for both cases.
    return std::dynamic_pointer_cast<framework::ViewController>(
        _factory.CreateNegativeGemsPopupViewController(*mainHub));
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet* wallet) override {
    // The `_factory.` qualifier matters in these forwarders: the adapter's methods carry the same
    // names, and an unqualified call with matching arguments would call itself without end.
    return _factory.CreateBuyCoinsPopupViewController(wallet);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet* wallet) override {
    return _factory.CreateGemsPromotionViewController(wallet);
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return _factory.CreateGenericPopupViewController();
  }
  std::shared_ptr<tournaments::ITournamentMatchmakingViewController>
  CreateTournamentMatchmakingViewControllerWithWallet(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament, const metagame::TournamentBracket& bracket,
      bool burnWorstMatch, Wallet* wallet) override {
    return _factory.CreateTournamentMatchmakingViewControllerWithWallet(tournament, bracket, burnWorstMatch, wallet);
  }
  std::shared_ptr<tournaments::TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController()
      override {
    return _factory.CreateTournamentDeckSelectionViewController();
  }
  std::shared_ptr<tournaments::TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket) override {
    return _factory.CreateTournamentTryAgainViewController(tournament, bracket);
  }
  std::shared_ptr<tournaments::TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> tournamentAssets) override {
    // The assets arrive by value, so moving them passes this method's own share on and leaves the
    // caller's pointer untouched.
    return _factory.CreateTournamentRankingBagPopupController(wallet, std::move(tournamentAssets));
  }
  std::shared_ptr<tournaments::TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> tournamentAssets) override {
    return _factory.CreateTournamentEventPopupViewController(wallet, std::move(tournamentAssets));
  }
  std::shared_ptr<tournaments::TournamentProfileViewController> CreateTournamentProfileViewController(
      framework::ViewController& hub, const std::string& playerId, const std::string& tournamentId,
      int32_t capLevel) override {
    // The hub is forwarded as the general type; the factory itself works out whether it is the
    // game hub and whether a wallet can be taken from it.
    return _factory.CreateTournamentProfileViewController(hub, playerId, tournamentId, capLevel);
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(Wallet* wallet) override {
    return _factory.CreateUpgradeCardViewController(wallet);
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(Wallet* wallet) override {
    return _factory.CreateUpgradeCharacterViewController(wallet);
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      Wallet* wallet, bool showMyStrings) override {
    return _factory.CreateConsumableInfoViewController(wallet, showMyStrings);
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      Wallet* wallet, bool showMyStrings) override {
    return _factory.CreateRookieConsumableInfoViewController(wallet, showMyStrings);
  }
  std::shared_ptr<tournaments::TournamentRoundEndViewController> CreateTournamentRoundEndViewController(
      framework::ViewController& hub, const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket, tournaments::RoundEndState state) override {
    return _factory.CreateTournamentRoundEndViewController(hub, tournament, bracket, state);
  }
  std::shared_ptr<tournaments::TournamentRewardViewController> CreateTournamentRewardViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament) override {
    return _factory.CreateTournamentRewardViewController(tournament);
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return _factory.CreateBagOpenViewController();
  }
  std::shared_ptr<tournaments::ITournamentRulesViewController> CreateTournamentRulesViewController(
      std::shared_ptr<const assets::TournamentAssets> tournamentAssets) override {
    // The factory's method takes a raw pointer and reads it only during the call, copying the
    // template name it finds. The by-value parameter here keeps the assets alive until that call
    // returns.
    return _factory.CreateTournamentRulesViewController(tournamentAssets.get());
  }
  std::shared_ptr<tournaments::TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string& popupTemplate, framework::ViewController& mainHubVc) override {
    return _factory.CreateTournamentRegisterPopupViewController(popupTemplate, mainHubVc);
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string& popupTemplate) override {
    // A null result is passed on unchanged, so the caller has to test it before opening the popup.
    return _factory.CreateTournamentConfirmationPopupViewController(popupTemplate);
  }

 private:
  // Not owned: destroying the adapter leaves the factory alone.
  ViewControllerFactory& _factory;
};

}  // namespace

// Exposes the adapter only as its interface, which lets its class stay local to this source. The
// factory passed in must outlive the returned object.
std::unique_ptr<tournaments::ITournamentViewControllerFactory> MakeTournamentScreens(ViewControllerFactory& factory) {
  return std::make_unique<TournamentScreens>(factory);
}

// The tournament is shared with the new screen. The bracket comes in as a plain reference, so it
// must be valid at least for the duration of this call.
std::shared_ptr<tournaments::TournamentTryAgainViewController>
ViewControllerFactory::CreateTournamentTryAgainViewController(
    const std::shared_ptr<const metagame::PlayerTournament>& tournament, const metagame::TournamentBracket& bracket) {
  return std::make_shared<tournaments::TournamentTryAgainViewController>(
      _world, ViewTemplate(tournaments::kTournamentTryAgainViewTemplate), tournament, bracket,
      _clientFactory->CreateEventsClient(), *_texts);
}

std::shared_ptr<tournaments::TournamentRewardViewController>
ViewControllerFactory::CreateTournamentRewardViewController(
    const std::shared_ptr<const metagame::PlayerTournament>& tournament) {
  // Checked ahead of the art request, so a factory without bag art fails before any loading
  // starts.
  Require(_bagFactory, "CreateTournamentRewardViewController", "the bag art");
  // The tournament is dereferenced here, so it must not be null. Its customization record decides
  // which art is requested, and the result goes to the screen without being inspected here.
  auto customization = _assetLoader->LoadTournamentAssets(tournament->GetTournament().CustomizationAsset());
  return std::make_shared<tournaments::TournamentRewardViewController>(
      _world, ViewTemplate(tournaments::kTournamentRewardViewTemplate), tournament, *_bagFactory,
      std::move(customization), *_texts);
}

std::shared_ptr<tournaments::TournamentRoundEndViewController>
ViewControllerFactory::CreateTournamentRoundEndViewController(
    framework::ViewController& hub, const std::shared_ptr<const metagame::PlayerTournament>& tournament,
    const metagame::TournamentBracket& bracket, tournaments::RoundEndState state) {
  // One constant serves all the checks in the method, so the messages cannot name different
  // operations.
  constexpr const char* kOperation = "CreateTournamentRoundEndViewController";
  Require(_viewAssetsFactory, kOperation, "the view sprites");
  // The config is fetched again below when the services are filled in. Both calls have to give a
  // set pointer, as the second result is dereferenced without another test.
  Require(_configCollection.EventsConfig(), kOperation, "the events config");
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentRoundEndViewTemplate);
  return std::make_shared<tournaments::TournamentRoundEndViewController>(
      _world, viewTemplate,
      tournaments::TournamentRoundEndServices{hub, *_tournamentScreens, *_viewAssetsFactory,
                                              _clientFactory->CreatePictureClient(), *_configCollection.EventsConfig(),
                                              *_configuration, *_texts},
      tournament, bracket, state);
}

// The tournament is taken by value because the screen keeps it: the caller's share is copied or
// moved once, and then moved onward into the constructor.
std::shared_ptr<tournaments::TournamentTransitionViewController>
ViewControllerFactory::CreateTournamentTransitionViewController(
    framework::ViewController& hub, std::shared_ptr<const metagame::PlayerTournament> tournament) {
  constexpr const char* kOperation = "CreateTournamentTransitionViewController";
  Require(_bagFactory, kOperation, "the bag art");
  Require(_bannerHandler, kOperation, "the banner handler");
  Require(_cacheCollection.TournamentCache, kOperation, "the tournament cache");
  // Must stay above the construction below, which moves the tournament pointer away; after that
  // move it can no longer be read.
  auto customization = _assetLoader->LoadTournamentAssets(tournament->GetTournament().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentTransitionViewTemplate);
  // The redirect looks the events tab up when it runs: the hub may gain its tabs after the sequence is built.
  std::function<void()> showEventsTab;
  // Over any other kind of screen the function stays empty. Calling an empty std::function throws
  // std::bad_function_call, so whoever receives it has to test it first.
  if (auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub)) {
    // Captures a raw pointer and therefore does not keep the hub alive; the hub must still exist
    // when the redirect runs.
    showEventsTab = [mainHub] {
      // A hub without an events tab makes the redirect do nothing, since the lookup result is
      // tested before it is shown.
      if (auto tab = mainHub->FindViewController<progression::EventsViewController>())
        mainHub->ShowTabViewController(tab);
    };
  }
  return std::make_shared<tournaments::TournamentTransitionViewController>(
      _world, viewTemplate,
      tournaments::TournamentTransitionServices{*_cacheCollection.TournamentCache, _clientFactory->CreateEventsClient(),
                                                *_tournamentScreens, *_bagFactory, *_analytics, *_wireframe, *_texts,
                                                hub, std::move(showEventsTab)},
      *_bannerHandler, std::move(tournament), std::move(customization));
}

std::shared_ptr<tournaments::TournamentProfileViewController>
ViewControllerFactory::CreateTournamentProfileViewController(framework::ViewController& hub,
                                                             const std::string& playerId,
                                                             const std::string& tournamentId, int32_t capLevel) {
  // The cast only finds out whether a wallet is at hand. Over a screen that is not the game hub,
  // the profile is still built and its second tab receives a null wallet.
  auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
  shared::IWalletViewController* wallet = mainHub ? &mainHub->Wallet() : nullptr;
  // Assembled in steps: the hub screen first, then its two tabs, then the opening tab. It is
  // returned only when complete, so a failed check in a tab's builder means the caller gets an
  // exception and no half-filled hub.
  auto profileHub = std::make_shared<tournaments::TournamentProfileViewController>(
      _world, ViewTemplate(tournaments::kTournamentProfileViewTemplate),
      tournaments::TournamentProfileServices{*_wireframe, *_texts, _clientFactory->CreateProfileClient(),
                                             _clientFactory->CreatePictureClient(),
                                             _clientFactory->CreateEventsClient()},
      playerId, tournamentId);
  // Kept in a variable because the same object is used twice, once as a tab and once as the hub's
  // scorecard. Creating it twice would leave the hub's scorecard separate from the tab on display.
  std::shared_ptr<tournaments::TournamentScorecardHolderViewController> scorecard =
      CreateTournamentScorecardHolderViewController();
  // The order of the AddTab calls fixes the indices: the scorecard becomes 0 and the profile tab
  // 1. The empty function means that this factory attaches no action of its own to the tab.
  profileHub->AddTab(scorecard, [] {});
  profileHub->AddTab(CreateTournamentProfileTabViewController(capLevel, wallet), [] {});
  profileHub->SetTournamentScorecard(scorecard);
  // Index 0 is the scorecard added above. The call follows both AddTab calls so that the index
  // refers to a tab that exists; swapping the tabs would silently change which one opens first.
  profileHub->ShowInitial(0);
  return profileHub;
}

std::shared_ptr<tournaments::TournamentScorecardHolderViewController>
ViewControllerFactory::CreateTournamentScorecardHolderViewController() {
  Require(_cacheCollection.TournamentCache, "CreateTournamentScorecardHolderViewController", "the tournament cache");
  return std::make_shared<tournaments::TournamentScorecardHolderViewController>(
      _world, ViewTemplate(tournaments::kTournamentScorecardHolderViewTemplate), *_cacheCollection.TournamentCache,
      *_texts);
}

// The wallet may be null, as it is when the profile opens over a screen other than the game hub.
// It is passed on untested, so the tab must cope with its absence.
std::shared_ptr<tournaments::TournamentProfileTabViewController>
ViewControllerFactory::CreateTournamentProfileTabViewController(int32_t capLevel,
                                                                shared::IWalletViewController* walletVc) {
  constexpr const char* kOperation = "CreateTournamentProfileTabViewController";
  // Four separate checks, so the exception names the first service that is absent, in this order,
  // and not just the operation.
  Require(_itemAssetsFactory, kOperation, "the item art");
  Require(_viewAssetsFactory, kOperation, "the view sprites");
  Require(_itemAttributeFactory, kOperation, "the attribute rows");
  Require(_configCollection.ItemsConfig(), kOperation, "the items config");
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentProfileTabViewTemplate);
  // A read-only alias that shortens the service list below; it copies no cache.
  const metagame::CacheCollection& caches = _cacheCollection;
  return std::make_shared<tournaments::TournamentProfileTabViewController>(
      _world, viewTemplate,
      tournaments::TournamentProfileTabServices{
          *_wireframe, *_tournamentScreens, *_itemAssetsFactory, *_viewAssetsFactory, *_itemAttributeFactory,
          *_configCollection.ItemsConfig(), *caches.PlayerCache, *caches.ShopCache, *caches.InventoryCache,
          _clientFactory->CreatePlayerClient(), _clientFactory->CreateProfileClient(),
          _clientFactory->CreateShopClient(), *_analytics, *_configuration, *_texts},
      capLevel, walletVc);
}

std::shared_ptr<progression::EventTeaserViewController> ViewControllerFactory::CreateEventTeaserViewController() {
  // A local shared pointer is needed because the lambda below captures it by value. Capturing
  // `this` instead would tie the sprite callback to the factory's lifetime; this way the art
  // factory lives as long as the callback does.
  const std::shared_ptr<assets::ItemAssetsFactory> art = _itemAssetsFactory;
  Require(art, "CreateEventTeaserViewController", "the item art");
  // The sprite is asked for when the callback runs, not while the screen is built, so a screen
  // that calls it twice makes two separate random picks.
  return std::make_shared<progression::EventTeaserViewController>(
      _world, ViewTemplate(kEventTeaserViewTemplate), [art] { return art->GetRandomCharacterCardSprite(); }, *_texts);
}

std::shared_ptr<team::ComparePlayerViewController> ViewControllerFactory::CreateMatchLogComparePlayerViewController() {
  return std::make_shared<team::ComparePlayerViewController>(_world, ViewTemplate(team::kMatchLogCompareViewTemplate),
                                                             *_cacheCollection.PlayerCache);
}

std::shared_ptr<tournaments::TournamentRulesViewController> ViewControllerFactory::CreateTournamentRulesViewController(
    const assets::TournamentAssets* tournamentAssets) {
  // A tournament's own rules popup lives in its customization bundle, already loaded with the assets.
  const std::string viewTemplate = tournamentAssets && tournamentAssets->CustomRulesPopup()
                                       ? *tournamentAssets->CustomRulesPopup()
                                       : ViewTemplate(tournaments::kTournamentRulesViewTemplate);
  return std::make_shared<tournaments::TournamentRulesViewController>(*_configuration, _world, viewTemplate, *_texts);
}

std::shared_ptr<tournaments::TournamentSignUpViewController>
ViewControllerFactory::CreateTournamentSignUpViewController(main_hub::MainHubViewController* hub,
                                                            std::shared_ptr<const metagame::Tournament> tournament) {
  constexpr const char* kOperation = "CreateTournamentSignUpViewController";
  // The hub is consulted before the service checks, and the operation name is passed along as it
  // is to Require. The result is a reference, so the address given to the services below is never
  // null.
  shared::IWalletViewController& wallet = HubWallet(hub, kOperation);
  Require(_viewAssetsFactory, kOperation, "the view sprites");
  Require(_bagFactory, kOperation, "the bag art");
  Require(_itemAssetsFactory, kOperation, "the item art");
  Require(_cacheCollection.TournamentCache, kOperation, "the tournament cache");
  Require(_configCollection.EventsConfig(), kOperation, "the events config");
  // Reads the tournament while this method still holds it; the pointer is moved into the screen at
  // the end.
  auto customization = _assetLoader->LoadTournamentAssets(tournament->CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentSignUpViewTemplate);
  const metagame::CacheCollection& caches = _cacheCollection;
  return std::make_shared<tournaments::TournamentSignUpViewController>(
      _world, viewTemplate,
      tournaments::TournamentSignUpServices{
          *_tournamentScreens, *hub, *_viewAssetsFactory, *_bagFactory, *_itemAssetsFactory, *caches.PlayerCache,
          *caches.ShopCache, *caches.LeagueCache, *caches.TournamentCache, _clientFactory->CreateEventsClient(),
          *_configCollection.EventsConfig(), *_analytics, *_texts, *_wireframe, &wallet},
      std::move(tournament), std::move(customization));
}

// The most involved builder here, because the play services refer to four objects that exist only
// for this screen. They are created as shared pointers, lent to the services by reference, and
// finally handed to MakeHolding so that they live on with the screen.
std::shared_ptr<tournaments::TournamentViewController> ViewControllerFactory::CreateTournamentViewController(
    main_hub::MainHubViewController* hub, std::shared_ptr<const metagame::PlayerTournament> tournament) {
  constexpr const char* kOperation = "CreateTournamentViewController";
  shared::IWalletViewController& wallet = HubWallet(hub, kOperation);
  // Copied to a local so that the sprite lambda further down can own a share of it; the play
  // services borrow the same object.
  const std::shared_ptr<assets::ItemAssetsFactory> art = _itemAssetsFactory;
  Require(art, kOperation, "the item art");
  Require(_viewAssetsFactory, kOperation, "the view sprites");
  Require(_bagFactory, kOperation, "the bag art");
  Require(_metagameAudioPlayer, kOperation, "the metagame audio");
  Require(_configCollection.EventsConfig(), kOperation, "the events config");
  auto customization = _assetLoader->LoadTournamentAssets(tournament->GetTournament().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentViewTemplate);
  const metagame::CacheCollection& caches = _cacheCollection;
  auto matchHub = std::make_shared<tournaments::MainHubTournamentMatchHub>(*hub, *_metagameAudioPlayer);
  // Receives this factory by reference, so that the handler can ask it for screens. The factory
  // must therefore outlive the tournament screen that holds the handler.
  auto strings = std::make_shared<shared::OutOfAnyStringsHandler>(*caches.InventoryCache, *this);
  std::shared_ptr<metagame::IPlayerClient> playerClient = _clientFactory->CreatePlayerClient();
  std::shared_ptr<metagame::IShopClient> shopClient = _clientFactory->CreateShopClient();
  // Built before the shared pointers are moved below. The references bind to the objects and not
  // to the pointers, so they stay valid when ownership moves: `*matchHub` is the same object
  // before and after.
  tournaments::TournamentPlayServices play{*_tournamentScreens,
                                           *matchHub,
                                           *caches.PlayerCache,
                                           *caches.ShopCache,
                                           *caches.InventoryCache,
                                           *playerClient,
                                           *shopClient,
                                           *_configCollection.EventsConfig(),
                                           *strings,
                                           *art,
                                           *_analytics,
                                           *_wireframe,
                                           *_texts,
                                           &wallet};
  tournaments::TournamentViewServices services{
      *_viewAssetsFactory, *_bagFactory,
      [art](const std::string& itemId) { return art->GetCharacterCardSprite(itemId); },
      _clientFactory->CreatePictureClient(), *_configuration};
  return MakeHolding<tournaments::TournamentViewController>(
      std::make_tuple(std::move(matchHub), std::move(strings), std::move(playerClient), std::move(shopClient)), _world,
      viewTemplate, std::move(play), std::move(services), std::move(customization), std::move(tournament));
}

// Both callbacks are taken by value and moved into the screen; neither is called or tested for
// emptiness here.
std::shared_ptr<tournaments::TournamentLoadingViewController>
ViewControllerFactory::CreateTournamentLoadingViewController(const std::string& bundleName,
                                                             framework::ViewController& hub,
                                                             std::function<void()> onComplete,
                                                             std::function<void()> onExit) {
  Require(_assetBundleLibrary, "CreateTournamentLoadingViewController", "the asset bundle library");
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentLoadingViewTemplate);
  std::shared_ptr<shared::IDownloaderHelper> downloader = CreateDownloaderHelper();
  return MakeHolding<tournaments::TournamentLoadingViewController>(
      std::make_tuple(downloader), _world, viewTemplate,
      tournaments::TournamentLoadingViewController::Services{*downloader, *_assetBundleLibrary, hub, *_texts},
      bundleName, std::move(onComplete), std::move(onExit));
}

}  // namespace screens
