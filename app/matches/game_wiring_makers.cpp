#include "app/matches/game_wiring_makers.h"

#include <memory>
#include <utility>

#include "app/matches/replay_player.h"

namespace matches {

namespace {

// What the playback asks of the screen factory.
class ReplayScreens final : public social::IReplayScreenFactory {
 public:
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

}  // namespace

std::shared_ptr<services::IReplayPlayer> MakeWiredReplayPlayer(engine::World& world,
                                                               const startup::GameWiringContext& context,
                                                               const startup::WiredServices& wired) {
  const startup::ClientServices& services = *context.services;
  if (!wired.matchFactory || !wired.simulationFactory || !wired.localClientServerFactory || !wired.screenFactory ||
      !wired.clientFactory || !services.references.tourAssets || !context.caches.PlayerCache) {
    return nullptr;
  }
  ReplayPlayerDependencies deps{
      world,
      context.wireframe,
      services.scenePool,
      *services.routineHost,
      wired.localClientServerFactory,
      wired.matchFactory,
      wired.simulationFactory,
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

}  // namespace matches
