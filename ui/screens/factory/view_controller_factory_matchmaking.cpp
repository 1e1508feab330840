/*
 * Builds the matchmaking screens for tour, friendly and tournament matches, each with a caller's
 * wallet or with one of its own. A build makes a match factory and the network clients, bundles
 * the services the screen reads, creates the handler for the kind of match, and passes it all to
 * the screen. Handler and services are given references to objects made during the build, so
 * MakeHolding ties those owners to the screen. The variants without a wallet parameter create one,
 * call the matching WithWallet method and attach the wallet to the result.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/match_flow/friend_matchmaking_handler.h"
#include "ui/screens/match_flow/tournament_matchmaking_handler.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

constexpr const char* kMatchmakingViewTemplate = "MatchmakingView";

// Being in an unnamed namespace, this template is private to this source file and does not clash
// with the Require in view_controller_factory_match_end.cpp.
template <typename T>
void Require(const T& service, std::string_view operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

}  // namespace

// Makes a new match factory on each call and hands its ownership to the caller. Because of
// shared_from_this, the screen factory must itself be owned by a shared_ptr; one created on the
// stack would throw std::bad_weak_ptr here.
std::shared_ptr<front_end::IMatchFactory> ViewControllerFactory::OwnMatchFactory(std::string_view operation) {
  Require(_factoryBuilder, operation, "the factory builder");
  // The builder reads neither the audio nor the attribute factory.
  std::shared_ptr<front_end::IMatchFactory> matchFactory = _factoryBuilder->CreateMatchFactory(
      shared_from_this(), _wireframe, _configCollection, _cacheCollection, _clientFactory, nullptr,
      _connectionUiHandler, _itemAssetsFactory, nullptr, _analytics, CreateRating(), _mainHubPresentRequester,
      _emojiAssetsFactory, _arenaSharedAssetsFactory);
  // The builder's answer is checked as well, because the callers dereference it straight away to
  // create their handler.
  Require(matchFactory, operation, "a match factory");
  return matchFactory;
}

// `playerClient` comes in as a reference, so the caller owns it and must keep it alive as long as
// the screen; the callers do so by putting it in the tuple given to MakeHolding.
match_flow::MatchmakingViewController::Dependencies ViewControllerFactory::MatchmakingServices(
    metagame::IPlayerClient& playerClient, std::string_view operation) {
  // These checks come before the bundle below, which dereferences the same pointers. They stop at
  // the first gap, so a factory lacking both the tour art and the scene pool reports only the tour
  // art.
  Require(_itemAssetsFactory, operation, "the item art");
  Require(_itemAttributeFactory, operation, "the attribute rows");
  Require(_viewAssetsFactory, operation, "the view sprites");
  Require(_tourAssetsFactory, operation, "the tour art");
  Require(_metagameAudioPlayer, operation, "the metagame audio");
  Require(_scenePool, operation, "the scene pool");
  Require(_externalRequestHandler, operation, "the external request handler");
  Require(_debugMenu, operation, "the debug menu");
  // Here the value checked is what the config collection returns, not a member of the factory,
  // since the tours config is dereferenced both below and in the tour handler.
  Require(_configCollection.ToursConfig(), operation, "the tours config");
  const metagame::CacheCollection& caches = _cacheCollection;
  // Filled by position: a service added to Dependencies has to be inserted here at the same place,
  // and checked above if it may be absent.
  return match_flow::MatchmakingViewController::Dependencies{_clientFactory->CreatePictureClient(),
                                                             *caches.PlayerCache,
                                                             *_wireframe,
                                                             *_analytics,
                                                             *_configuration,
                                                             _configCollection.ItemsConfig(),
                                                             *caches.ShopCache,
                                                             *caches.InventoryCache,
                                                             *_itemAssetsFactory,
                                                             *_viewAssetsFactory,
                                                             *_tourAssetsFactory,
                                                             *_metagameAudioPlayer,
                                                             *_scenePool,
                                                             *_externalRequestHandler,
                                                             *_debugMenu,
                                                             playerClient,
                                                             *_clientFactory->CreateShopClient(),
                                                             *_itemAttributeFactory,
                                                             *_configCollection.ToursConfig(),
                                                             *_texts,
                                                             *_coroutineWrapper};
}

std::shared_ptr<match_flow::MatchmakingViewController> ViewControllerFactory::CreateMatchmakingViewControllerWithWallet(
    const metagame::TourConfig& tourInfo, metagame::MatchPaymentMethod matchPaymentMethod,
    shared::IWalletViewController* walletVc) {
  // Passed to both helpers, so an error names this method whichever of them finds the gap.
  constexpr const char* kOperation = "CreateMatchmakingViewControllerWithWallet";
  const std::string viewTemplate = ViewTemplate(kMatchmakingViewTemplate);
  // Declared as a local because the handler takes a reference to the object, while ownership moves
  // to the screen only in the last step.
  std::shared_ptr<front_end::IMatchFactory> matchFactory = OwnMatchFactory(kOperation);
  std::shared_ptr<metagame::IMatchmakingClient> matchmakingClient = _clientFactory->CreateMatchmakingClient();
  std::shared_ptr<metagame::IPlayerClient> playerClient = _clientFactory->CreatePlayerClient();
  match_flow::MatchmakingViewController::Dependencies services = MatchmakingServices(*playerClient, kOperation);
  // Must be created before the return statement, which moves the pointers away and leaves the
  // locals null. The references it takes stay good after that, because moving a shared_ptr hands
  // over ownership and leaves the object where it is.
  auto handler = std::make_unique<match_flow::TourMatchmakingHandler>(
      *matchFactory, tourInfo, *_configCollection.ToursConfig(), matchPaymentMethod, *_cacheCollection.PlayerCache,
      *matchmakingClient, *_metagameClient, *_analytics, *_configuration);
  // The tuple lists what the screen has to keep alive: the match factory and the two clients. An
  // object passed to the handler by reference but left out of the tuple would be gone once this
  // method returns. `walletVc` is a raw pointer and is not among them, so its owner must keep the
  // wallet.
  return MakeHolding<match_flow::MatchmakingViewController>(
      std::make_tuple(std::move(matchFactory), std::move(matchmakingClient), std::move(playerClient)), _world,
      viewTemplate, std::move(handler), std::move(services), _restartAction, walletVc);
}

std::shared_ptr<social::FriendsMatchmakingViewController>
ViewControllerFactory::CreateFriendMatchmakingViewControllerWithWallet(
    shared::IWalletViewController* walletVc, const gameplay_data::FriendMatchConfiguration& friendMatchConfig) {
  constexpr const char* kOperation = "CreateFriendMatchmakingViewControllerWithWallet";
  const std::string viewTemplate = ViewTemplate(kMatchmakingViewTemplate);
  std::shared_ptr<front_end::IMatchFactory> matchFactory = OwnMatchFactory(kOperation);
  std::shared_ptr<metagame::IPlayerClient> playerClient = _clientFactory->CreatePlayerClient();
  match_flow::MatchmakingViewController::Dependencies services = MatchmakingServices(*playerClient, kOperation);
  // The popup found the match already: the handler only carries the friendly settings, and no matchmaking client.
  auto handler = std::make_unique<match_flow::FriendMatchmakingHandler>(
      *matchFactory, *_cacheCollection.PlayerCache, *_metagameClient, *_analytics, friendMatchConfig, *_configuration);
  // The tuple has two entries instead of three because no matchmaking client is created. The
  // friendly settings go to the screen as well as to the handler.
  return MakeHolding<social::FriendsMatchmakingViewController>(
      std::make_tuple(std::move(matchFactory), std::move(playerClient)), _world, viewTemplate, std::move(handler),
      std::move(services), _restartAction, walletVc, friendMatchConfig);
}

std::shared_ptr<tournaments::TournamentMatchmakingViewController>
ViewControllerFactory::CreateTournamentMatchmakingViewControllerWithWallet(
    const std::shared_ptr<const metagame::PlayerTournament>& tournament,
    const metagame::TournamentBracket& tournamentBracket, bool burnWorstMatch,
    shared::IWalletViewController* walletVc) {
  constexpr const char* kOperation = "CreateTournamentMatchmakingViewControllerWithWallet";
  // Reads `tournament` at once, so it must not be null. The art is loaded before the service
  // checks, so an error from OwnMatchFactory or MatchmakingServices comes after that work.
  auto customization = _assetLoader->LoadTournamentAssets(tournament->GetTournament().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(kMatchmakingViewTemplate);
  // The same banner template as on the tournament's end-of-match screen.
  const std::string bannerTemplate = ViewTemplate(tournaments::kTournamentMatchViewTemplate);
  std::shared_ptr<front_end::IMatchFactory> matchFactory = OwnMatchFactory(kOperation);
  std::shared_ptr<metagame::ITournamentMatchmakingClient> matchmakingClient =
      _clientFactory->CreateTournamentMatchmakingClient();
  std::shared_ptr<metagame::IPlayerClient> playerClient = _clientFactory->CreatePlayerClient();
  match_flow::MatchmakingViewController::Dependencies services = MatchmakingServices(*playerClient, kOperation);
  // The bracket and `burnWorstMatch` go to the handler alone; the screen is given the tournament
  // and its art.
  auto handler = std::make_unique<match_flow::TournamentMatchmakingHandler>(
      *matchFactory, *_cacheCollection.PlayerCache, tournament, tournamentBracket, burnWorstMatch, *matchmakingClient,
      *_metagameClient, *_analytics, *_configuration);
  // The tournament's matchmaking client is held along with the match factory and the player
  // client, since the handler refers to it.
  return MakeHolding<tournaments::TournamentMatchmakingViewController>(
      std::make_tuple(std::move(matchFactory), std::move(matchmakingClient), std::move(playerClient)), _world,
      viewTemplate, bannerTemplate, std::move(handler), std::move(services), _restartAction, walletVc, tournament,
      std::move(customization));
}

namespace {

// The wallet-less variants' last steps: `wallet` becomes a child of `screen`, its four buttons leading nowhere.
template <typename Screen>
std::shared_ptr<Screen> WithOwnWallet(std::shared_ptr<Screen> screen,
                                      const std::shared_ptr<economy::WalletViewController>& wallet) {
  // The screen already received this wallet as a raw pointer when it was constructed; attaching
  // comes second because it needs the finished screen. The template parameter keeps the concrete
  // screen type for the caller.
  screen->AttachViewController(wallet);
  wallet->SetupCallbacks(nullptr, nullptr, nullptr, nullptr);
  return screen;
}

}  // namespace

std::shared_ptr<match_flow::MatchmakingViewController> ViewControllerFactory::CreateMatchmakingViewController(
    const metagame::TourConfig& tourInfo, metagame::MatchPaymentMethod matchPaymentMethod) {
  // The wallet has to exist first because the screen's constructor takes its pointer. The local
  // keeps it alive until WithOwnWallet has attached it, and releases it if building the screen
  // throws.
  const std::shared_ptr<economy::WalletViewController> wallet = CreateWalletViewController();
  return WithOwnWallet(CreateMatchmakingViewControllerWithWallet(tourInfo, matchPaymentMethod, wallet.get()), wallet);
}

std::shared_ptr<match_flow::MatchmakingViewController> ViewControllerFactory::CreateFriendMatchmakingViewController(
    const gameplay_data::FriendMatchConfiguration& friendMatchConfig) {
  const std::shared_ptr<economy::WalletViewController> wallet = CreateWalletViewController();
  // WithOwnWallet returns the friendly screen's own type, which is converted to the base type on
  // return, so callers see a plain MatchmakingViewController.
  return WithOwnWallet(CreateFriendMatchmakingViewControllerWithWallet(wallet.get(), friendMatchConfig), wallet);
}

std::shared_ptr<tournaments::TournamentMatchmakingViewController>
ViewControllerFactory::CreateTournamentMatchmakingViewController(
    const std::shared_ptr<const metagame::PlayerTournament>& tournament,
    const metagame::TournamentBracket& tournamentBracket, bool burnWorstMatch) {
  const std::shared_ptr<economy::WalletViewController> wallet = CreateWalletViewController();
  // Unlike the friendly variant, this one keeps the tournament screen's type in its result.
  return WithOwnWallet(
      CreateTournamentMatchmakingViewControllerWithWallet(tournament, tournamentBracket, burnWorstMatch, wallet.get()),
      wallet);
}

}  // namespace screens
