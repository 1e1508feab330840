/*
 * Turns the login's wiring into the replay player, the match history's playback and the rejoin
 * process. Each maker first tests the parts it names in its guard and answers null if one is
 * absent, then copies the wiring into a dependency struct and builds the object from it. Both
 * replay makers go through MakeReplayPlayer and differ in whose match, local client-server and
 * simulation factories they hand it. Two small adapters fit the screen factory and the rejoin
 * process to the interfaces their users expect.
 */
#include "app/matches/game_wiring_makers.h"

#include <memory>
#include <utility>

#include "app/matches/rejoin_match_process.h"
#include "app/matches/replay_player.h"
#include "assets/debug/i_debug_menu.h"

namespace matches {

namespace {

// What the playback asks of the screen factory.
class ReplayScreens final : public social::IReplayScreenFactory {
 public:
  // Shares ownership of the screen factory, so the screens can still be made for as long as the
  // playback holds this adapter. The factory must not be null, since every method calls straight
  // through it; MakeReplayPlayer checks it beforehand.
  explicit ReplayScreens(std::shared_ptr<screens::ViewControllerFactory> factory) : factory_(std::move(factory)) {}
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override {
    return factory_->CreateRemoteDownloadPopupViewController();
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return factory_->CreateGenericPopupViewController();
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override {
    return factory_->CreateMainHubViewController();
  }

 private:
  const std::shared_ptr<screens::ViewControllerFactory> factory_;
};

// The wiring's view of the rejoin process.
class WiredRejoinProcess final : public startup::IRejoinMatchProcess {
 public:
  // Builds the process in place as a member, so the process lives exactly as long as the wrapper
  // that the login holds.
  explicit WiredRejoinProcess(RejoinMatchProcessDependencies deps) : process_(std::move(deps)) {}
  // Both callbacks are handed on by move and the wrapper keeps no state of its own, so when and
  // whether they run is decided by the wrapped process.
  void RejoinProcess(const metagame::RejoinMatchInfo& info, std::function<void()> completion,
                     ConnectionError connectionError) override {
    process_.RejoinProcess(info, std::move(completion), std::move(connectionError));
  }

 private:
  RejoinMatchProcess process_;
};

}  // namespace

// Needs context.services to be set, as it is dereferenced before the guard.
std::shared_ptr<startup::IRejoinMatchProcess> MakeWiredRejoinProcess(engine::World& world,
                                                                     const startup::GameWiringContext& context,
                                                                     const startup::WiredServices& wired) {
  const startup::ClientServices& services = *context.services;
  // The three caches and the items config are tested here although they are not passed one by one:
  // they reach the process inside cacheCollection and configCollection. The routine host is tested
  // because it is dereferenced below. The debug menu and the restart action are not conditions, so
  // the process is built without them too.
  if (!wired.matchFactory || !wired.clientFactory || !wired.matchmakingDataFactory || !wired.analytics ||
      !wired.screenFactory || !services.references.tourAssets || !services.scenePool ||
      !services.externalRequestHandler || !services.runtimeConfiguration || !services.routineHost ||
      !services.assetBundleLibrary || !context.wireframe || !context.localization || !context.caches.PlayerCache ||
      !context.caches.InventoryCache || !context.caches.TournamentCache || !context.configs.ItemsConfig() ||
      !context.configs.ToursConfig()) {
    return nullptr;
  }
  // The gameplay client factory is a part of the client factory, so its pointer shares ownership
  // of the whole while pointing at the part: the client factory stays alive as long as the process
  // holds it.
  return std::make_shared<WiredRejoinProcess>(RejoinMatchProcessDependencies{
      .world = world,
      .matchFactory = wired.matchFactory,
      .gameplayClientFactory = std::shared_ptr<metagame::IGameplayClientFactory>(
          wired.clientFactory, &wired.clientFactory->GameplayClients()),
      .matchmakingDataFactory = wired.matchmakingDataFactory,
      .cacheCollection = context.caches,
      .configCollection = context.configs,
      .tourAssets = services.references.tourAssets,
      .sceneWireframe = context.wireframe,
      .scenePool = services.scenePool,
      .analytics = wired.analytics,
      .externalRequestHandler = services.externalRequestHandler,
      // Release builds have none: the before-join hook then does nothing.
      .debugMenu = services.debugMenu ? services.debugMenu : std::make_shared<debug::NullDebugMenu>(),
      .runtimeConfiguration = services.runtimeConfiguration,
      .routineHost = *services.routineHost,
      .viewControllerFactory = wired.screenFactory,
      .toursConfig = context.configs.ToursConfig(),
      .assetBundleLibrary = services.assetBundleLibrary,
      .restartAction = services.restart,
      .localization = context.localization,
      .tourLoad = nullptr,
  });
}

namespace {

// Returns the concrete ReplayPlayer so that one builder serves both makers below, each of which
// converts the result to its own interface. The three factories come as arguments, not from wired,
// because the match history brings its own.
std::shared_ptr<ReplayPlayer> MakeReplayPlayer(engine::World& world, const startup::GameWiringContext& context,
                                               const startup::WiredServices& wired,
                                               std::shared_ptr<front_end::IMatchFactory> matchFactory,
                                               std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer,
                                               std::shared_ptr<server::rooms::ISimulationFactory> simulation) {
  const startup::ClientServices& services = *context.services;
  if (!matchFactory || !simulation || !localClientServer || !wired.screenFactory || !wired.clientFactory ||
      !services.references.tourAssets || !context.caches.PlayerCache) {
    return nullptr;
  }
  // The values are matched to fields by position, so their order has to follow the declaration of
  // ReplayPlayerDependencies. The replay client is created here, past the guard, so a refused
  // wiring creates none.
  ReplayPlayerDependencies deps{
      world,
      context.wireframe,
      services.scenePool,
      *services.routineHost,
      std::move(localClientServer),
      std::move(matchFactory),
      std::move(simulation),
      std::make_shared<ReplayScreens>(wired.screenFactory),
      services.references.tourAssets,
      context.configs.ToursConfig(),
      context.caches.PlayerCache,
      wired.clientFactory->CreateReplayClient(),
      services.startGame.metagameAudioPlayer,
      services.assetBundleLibrary,
      context.localization,
      context.configs.LocalHash(),
  };
  return std::make_shared<ReplayPlayer>(std::move(deps));
}

}  // namespace

// Passes copies of the wired factories, which leaves the wiring intact for the login's other
// makers.
std::shared_ptr<services::IReplayPlayer> MakeWiredReplayPlayer(engine::World& world,
                                                               const startup::GameWiringContext& context,
                                                               const startup::WiredServices& wired) {
  return MakeReplayPlayer(world, context, wired, wired.matchFactory, wired.localClientServerFactory,
                          wired.simulationFactory);
}

// The match, local client-server and simulation factories in wired are not looked at here. With a
// null wired.matchFactory but all three arguments given, the playback is still built, provided the
// rest of the guard holds.
std::shared_ptr<social::IReplayPlayback> MakeWiredReplayPlayback(
    engine::World& world, const startup::GameWiringContext& context, const startup::WiredServices& wired,
    std::shared_ptr<front_end::IMatchFactory> matchFactory,
    std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory,
    std::shared_ptr<server::rooms::ISimulationFactory> simulationFactory) {
  return MakeReplayPlayer(world, context, wired, std::move(matchFactory), std::move(localClientServerFactory),
                          std::move(simulationFactory));
}

}  // namespace matches
