/*
 * Makes the reward handler and the downloader helper that other screens are built with. The
 * handler gets the factory's caches, configs and art, and comes back to the factory through a weak
 * pointer when it has to open a bag.
 */
#include <memory>
#include <utility>

#include "ui/screens/factory/downloader_helper.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/reward_handler.h"
#include "ui/screens/factory/view_controller_factory.h"

namespace screens {

std::shared_ptr<RewardHandler> ViewControllerFactory::CreateRewardHandler(bool alwaysShowFixedPrizes) {
  constexpr const char* kOperation = "CreateRewardHandler";
  const std::weak_ptr<ViewControllerFactory> weak = weak_from_this();
  // The wireframe and the bag art go through Needed under this operation's name; the item art is
  // passed as a raw pointer, which may be null.
  return std::make_shared<RewardHandler>(RewardHandlerServices{
      .world = _world,
      .wireframe = Needed(_wireframe, kOperation, "the scene wireframe"),
      .playerCache = *_cacheCollection.PlayerCache,
      .inventoryCache = *_cacheCollection.InventoryCache,
      .bagsClient = _clientFactory->CreateBagsClient(),
      .createBagOpenViewController = [weak]() -> std::shared_ptr<main_hub::IBagOpenViewController> {
        // Locked at each call, so the handler does not keep the factory alive and gets null once
        // it is gone.
        const std::shared_ptr<ViewControllerFactory> factory = weak.lock();
        return factory ? factory->CreateBagOpenViewController() : nullptr;
      },
      .bagAssetsFactory = Needed(_bagFactory, kOperation, "the bag art"),
      .metagameAudioPlayer = _metagameAudioPlayer,
      .skinConfigCollection = *_configCollection.SkinsConfig(),
      .bagsConfig = *_configCollection.BagsConfig(),
      .itemAssetsFactory = _itemAssetsFactory.get(),
      .texts = *_texts,
      .alwaysShowFixedPrizes = alwaysShowFixedPrizes,
  });
}

std::shared_ptr<shared::IDownloaderHelper> ViewControllerFactory::CreateDownloaderHelper() {
  return std::make_shared<DownloaderHelper>(*this);
}

}  // namespace screens
