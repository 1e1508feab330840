/*
 * Wires up one game loader from two bundles of borrowed objects, the context and the environment.
 * The server clients are made first, over one shared connection, and put into a dependency struct.
 * The services and device objects follow, and the filled struct is then moved into the loader.
 * Nothing is requested here; a run begins only when the caller invokes Load or Reload on the
 * result.
 */
#include "app/startup/game_loader_factory.h"

#include <cassert>

#include "metagame/clients/config_client.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/maxed_card_trade_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/season_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/clients/tickets_client.h"

namespace startup {

std::unique_ptr<IGameLoader> MakeGameLoader(const GameLoaderContext& context,
                                            const GameLoaderEnvironment& environment) {
  // Checked in debug builds only, since NDEBUG removes the assert. The environment's clientCaches
  // and clientConfigs are dereferenced just below too, so they must be set before the call.
  assert(context.account && context.connection && context.queue && context.analytics && context.services);
  const ClientServices& services = *context.services;
  const metagame::Player& account = *context.account;
  const auto& connection = context.connection;
  core::IMetagameClientQueue& queue = *context.queue;
  const metagame::CacheCollection& caches = *environment.clientCaches;
  const metagame::ConfigCollection& configs = *environment.clientConfigs;

  GameLoaderDependencies deps;
  deps.account = context.account;
  deps.connection = connection;
  deps.login_client = std::make_shared<metagame::LoginClient>(connection, environment.login);
  deps.config_client = std::make_shared<metagame::ConfigClient>(
      connection, services.references.downloadableConfigs, *services.runtimeConfiguration, environment.configFolder);
  // Packs are handed over as a raw pointer, which gives the client no share in their ownership.
  deps.player_client = std::make_shared<metagame::PlayerClient>(
      account, connection, queue, caches.PlayerCache, caches.TutorialCache, caches.InventoryCache,
      configs.ItemsConfig(), configs.PacksConfig().get(), caches.ShopCache, *context.analytics);
  // Takes references where the player client takes the cache pointers themselves, so these five
  // caches must already exist in the collection.
  deps.shop_client = std::make_shared<metagame::ShopClient>(
      account, connection, queue, *caches.PlayerCache, *caches.ShopCache, *caches.OneTimeOfferCache,
      *caches.InventoryCache, *caches.BagCache, *context.analytics, *services.runtimeConfiguration);
  deps.events_client = std::make_shared<metagame::EventsClient>(account, connection, queue);
  deps.season_client = std::make_shared<metagame::SeasonClient>(account, connection, queue);
  deps.tickets_client = std::make_shared<metagame::TicketsClient>(account, connection, queue, nullptr);
  deps.maxed_card_trade_client =
      std::make_shared<metagame::MaxedCardTradeClient>(connection, queue, nullptr, nullptr, nullptr);
  // The same object the config and shop clients were given above. The loader gets a bare pointer,
  // so the services must keep it alive.
  deps.runtime_configuration = services.runtimeConfiguration.get();
  deps.remote_manifest_loader = services.remoteBundleManifestLoader;
  deps.asset_bundle_library = services.assetBundleLibrary;
  deps.item_assets_repository = services.itemAssetRepository;
  deps.analytics = context.analytics;
  deps.asset_readers = environment.readers;
  deps.device_clock = environment.deviceClock;
  deps.localization = environment.localization;
  deps.preferences = environment.preferences;
  deps.random = environment.random;
  deps.dispatch_after = environment.dispatchAfter;
  deps.app_version = environment.appVersion;
  return std::make_unique<GameLoader>(std::move(deps));
}

}  // namespace startup
