/*
 * Supplies a login with its account, connection, loader, failure popups and game wiring, and pairs
 * these services with the initializer that uses them. LoadAccount() and
 * CreateProvisionalAnalytics() have to run first, because the loader, the popups and the sync
 * client work on the account and the provisional caches and configs they leave behind. The
 * wireframe, the connection UI handler and the load's queue are remembered weakly as they pass
 * through, and Popups() gathers them when a failure must be shown. Several handles given out carry
 * no ownership, so the services must outlive the initializer.
 */
#include "app/startup/client_initializer_services.h"

#include <cassert>
#include <utility>

#include "app/startup/failure_reporting_popups.h"
#include "assets/arenas/quality_wrapper.h"
#include "assets/items/item_asset_readers.h"
#include "core/config/defines.h"
#include "core/connection/metagame_client.h"
#include "core/connection/metagame_client_throttle.h"
#include "core/logging/logger.h"
#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/clients/client_factory.h"
#include "platform/engine/world.h"
#include "platform/native/protected_store.h"
#include "platform/veskel/veskel_client.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/build_info.h"
#include "telemetry/game_analytics/analytics_wrapper.h"
#include "telemetry/monitoring/adjust.h"
#include "telemetry/monitoring/firebase_wrapper.h"
#include "ui/screens/shared/connection_ui_handler.h"

namespace startup {

namespace {

using Status = services::RemoteAssetsClient::LocalizationStatus;

// Every config in its constructor's state, as before any download.
metagame::ConfigCollection EmptyConfigs(const core::IRuntimeConfiguration& runtime) {
  using namespace metagame;  // NOLINT: the config types
  // Each slot set here holds a default object instead of null, so the caches and the analytics can
  // be built over the collection before a download has filled it.
  ConfigCollection configs;
  configs.SetToursConfig(std::make_shared<ToursConfigs>());
  configs.SetItemsConfig(std::make_shared<gameplay_data::ItemConfigCollection>());
  configs.SetBagsConfig(std::make_shared<BagsConfig>());
  configs.SetSkinsConfig(std::make_shared<SkinConfigCollection>());
  configs.SetLeaguesConfig(std::make_shared<LeaguesConfig>());
  configs.SetPacksConfig(std::make_shared<PacksConfig>());
  configs.SetBotsConfig(std::make_shared<gameplay_data::BotsConfig>());
  configs.SetEventsConfig(std::make_shared<EventsConfig>());
  configs.SetAttributesConfig(std::make_shared<AttributesConfig>());
  configs.SetQuestsConfig(std::make_shared<QuestsConfig>());
  configs.SetPiggyBankConfig(std::make_shared<PiggyBankConfig>());
  configs.SetChampionBadgeConfig(std::make_shared<ChampionBadgeConfig>(runtime));
  configs.SetRewardTrackConfig(std::make_shared<RewardTrackConfig>());
  configs.SetPremiumConfig(std::make_shared<PremiumConfig>(runtime));
  configs.SetAdsConfig(std::make_shared<AdsConfig>());
  configs.SetPlayerConfig(std::make_shared<PlayerConfig>());
  configs.SetMatchesConfig(std::make_shared<gameplay_data::MatchesConfig>());
  configs.SetMaxedCardTradeConfig(std::make_shared<MaxedCardTradeConfig>());
  return configs;
}

// Drives the client once per frame without owning it. The weak pointer is taken by value, so it
// lives in the routine itself, and the loop ends by itself once the last owner has let go of the
// client.
engine::Routine PollWhileAlive(std::weak_ptr<core::MetagameClient> weak) {
  while (auto client = weak.lock()) {
    client->Poll();
    // Released before the wait: otherwise the suspended routine would own the client between
    // frames and keep it alive after its last other owner dropped it.
    client.reset();
    co_await engine::NextFrame{};
  }
}

}  // namespace

// Builds the client, starts its polling and, if the configuration asks for it, puts a throttle in
// front. The polled object is the inner client in both cases, so throttling changes what the
// caller gets and not how the network is driven.
std::shared_ptr<core::IMetagameClient> MakeMetagameConnection(engine::World& world,
                                                              const MetagameConnectionSettings& settings,
                                                              const core::IRuntimeConfiguration& configuration,
                                                              core::CoroutineWrapper& routines) {
  veskel::VeskelClientOptions options;
  options.connection_timeout_s = settings.timeoutSeconds;
  options.use_tls = settings.useSsl;
  if (settings.useSsl) {
    std::filesystem::path certificate = settings.certificatePath;
    // A relative path is looked up among the app's streaming assets: "certs/root.pem" becomes that
    // folder followed by "certs/root.pem", while an absolute path is used as it stands. Without
    // TLS no certificate path is set.
    if (certificate.is_relative()) certificate = world.GetApplication().StreamingAssetsPath() / certificate;
    options.root_certificate_path = certificate.string();
  }
  auto client = std::make_shared<core::MetagameClient>(
      settings.host, settings.port, std::make_unique<veskel::VeskelClient>(std::move(options)), settings.retries);
  // The shared pointer turns into a weak one here, so the routine does not extend the client's
  // life.
  routines.StartRoutine(PollWhileAlive(client));
  if (!configuration.MetagameThrottling()) return client;
  return std::make_shared<core::MetagameClientThrottle>(client, configuration.MetagameThrottlingMean(),
                                                        configuration.MetagameThrottlingVariance(), routines);
}

// The caches and configs of a login before its first load, and the analytics service over them.
struct ClientInitializerServices::Provisional {
  Provisional(const metagame::Player& player, engine::World& world, const core::IRuntimeConfiguration& runtime)
      : lifetimeEvents(player, world.GetPreferences()), configs(EmptyConfigs(runtime)) {}

  // The order of the members matters. They are destroyed in reverse, so the analytics goes before
  // the caches and configs it was built from, and the caches go before the configs, clock and
  // lifetime events they were created with.
  metagame::PlayerLifetimeEvents lifetimeEvents;
  core::NullClock clock;
  metagame::ConfigCollection configs;
  metagame::CacheCollection caches;
  std::unique_ptr<telemetry::AnalyticsWrapper> analytics;
};

// A device clock or probe missing from the environment is replaced by the real one. The
// initializers read environment_ and not the parameter, which has already been moved from; this
// relies on environment_ being declared before device_clock_ and probe_. The fallback popups only
// write to the log and need no window, so they can exist from the start.
ClientInitializerServices::ClientInitializerServices(engine::World& world, ClientServices& services,
                                                     ClientInitializerEnvironment environment, Reconnect reconnect)
    : world_(world),
      services_(services),
      environment_(std::move(environment)),
      device_clock_(environment_.deviceClock ? environment_.deviceClock : std::make_shared<core::SystemDeviceClock>()),
      probe_(environment_.probe ? environment_.probe : std::make_shared<net::RoundTripProbe>()),
      reconnect_(std::move(reconnect)),
      unshown_popups_(std::make_unique<FailureReportingPopups>([](const std::string& failure) {
        core::Logger::LogError("Start-up failure before the login has a window: {failure}", failure);
      })) {
  // The one part of the environment checked here, as it has no fallback: localization, preferences
  // and http are all taken from it later.
  assert(environment_.startup);
  assets::RegisterItemAssetReaders(readers_);
}

// Defined here because Provisional is a complete type only in this file, and deleting it through
// its unique_ptr needs the complete type.
ClientInitializerServices::~ClientInitializerServices() = default;

std::unique_ptr<metagame::Player> ClientInitializerServices::LoadAccount() {
  auto player = std::make_unique<metagame::Player>(
      metagame::AccountStorage{world_.GetPreferences(), native::ProtectedStoreOf(world_)},
      core::Defines::Environment().Id());
  // The caller owns the player; this plain pointer is kept for the crash reporter, the popups and
  // the sync client, so the player has to stay alive as long as they may be used.
  account_ = player.get();
  return player;
}

// Builds in a fixed order: localization, the provisional state, the caches over it, then the
// analytics over the caches. Each step takes pointers to the results of earlier ones. The returned
// handle is good only as long as provisional_ is neither replaced nor destroyed.
std::shared_ptr<telemetry::IAnalytics> ClientInitializerServices::CreateProvisionalAnalytics(
    const metagame::Player& player) {
  const core::IRuntimeConfiguration& runtime = *services_.runtimeConfiguration;
  localization_ = std::make_shared<metagame::MetagameLocalization>(environment_.startup->Localization());
  // Allocated before the cache services are filled in, because they take the addresses of its
  // lifetime events and clock.
  provisional_ = std::make_unique<Provisional>(player, world_, runtime);
  metagame::CacheServices cache_services;
  cache_services.player = &player;
  cache_services.lifetime_events = &provisional_->lifetimeEvents;
  cache_services.runtime_configuration = &runtime;
  cache_services.clock = &provisional_->clock;
  cache_services.device_clock = device_clock_.get();
  cache_services.localization = localization_.get();
  cache_services.preferences = &world_.GetPreferences();
  cache_services.random = &engine::Random::Of(world_);
  cache_services.dispatch_after = DispatchAfter();
  cache_services.app_version = services::BuildInfo::AppVersion(world_);
  provisional_->caches = metagame::CacheCollection::Create(provisional_->configs, cache_services);

  // Taken only after the created caches have been stored in provisional_; before that the
  // collection is still the default one.
  telemetry::AnalyticsWrapper::Dependencies dependencies =
      telemetry::AnalyticsDependenciesOf(provisional_->caches, provisional_->configs);
  dependencies.deviceAnalyticsInfo = services_.deviceAnalyticsInfo.get();
  dependencies.loadingState = services_.loadingState.get();
  dependencies.adjustLogEvent = telemetry::Adjust::EventLogger(world_);
  provisional_->analytics = std::make_unique<telemetry::AnalyticsWrapper>(world_, player, dependencies);
  // Owned here: the initializer's handle shares no ownership.
  return std::shared_ptr<telemetry::IAnalytics>(std::shared_ptr<void>(), provisional_->analytics.get());
}

// The returned function captures this, so it must not be called once these services are gone. It
// asks the world for its dispatcher at the time of the call.
metagame::PiggyBankCache::DelayedDispatch ClientInitializerServices::DispatchAfter() {
  return [this](float seconds, std::function<void()> action) {
    services::MainThreadDispatcher::Create(world_).DispatchAfter(seconds, std::move(action));
  };
}

// Null until CreateProvisionalAnalytics() has run.
const metagame::CacheCollection* ClientInitializerServices::ProvisionalCaches() const {
  return provisional_ ? &provisional_->caches : nullptr;
}

std::shared_ptr<framework::ISceneWireframe> ClientInitializerServices::CreateWireframe(const ClientServices& services) {
  auto wireframe = std::make_shared<framework::SceneWireframe>(world_, services.startGame.basicViewControllerFactory,
                                                               services.taskBarrierFactory);
  wireframe->SetAndroidInputHandler(services.androidKeyInput);
  // Remembered for MakePopups(), while ownership stays with the caller.
  wireframe_ = wireframe;
  return wireframe;
}

std::shared_ptr<shared::IConnectionUIHandler> ClientInitializerServices::CreateConnectionUIHandler(
    const ClientServices& services, framework::ISceneWireframe& wireframe) {
  std::shared_ptr<shared::IConnectionUIHandler> handler =
      environment_.createConnectionUIHandler
          ? environment_.createConnectionUIHandler(services, wireframe)
          : std::make_shared<shared::ConnectionUIHandler>(world_, services.startGame.basicViewControllerFactory,
                                                          wireframe, *services.runtimeConfiguration);
  // The popups must use the same handler as the login, whether it came from the environment's
  // factory or was built here.
  connection_ui_handler_ = handler;
  return handler;
}

// Popups set in the environment win. Otherwise each call tries to build the real ones until that
// works, and then keeps them. So a failure before the wireframe exists goes to the log, while a
// later one in the same login can get a window.
IStartupFailurePopups& ClientInitializerServices::Popups() {
  if (environment_.popups) return *environment_.popups;
  if (!popups_) popups_ = MakePopups();
  if (popups_) return *popups_;
  return *unshown_popups_;
}

// Returns null as long as something the popups need is missing, and Popups() then tries again on
// its next call. A wireframe or handler that has already been released counts as missing too,
// because lock() gives null for it. The check also protects the dereferences of provisional_ here
// and of account_ in MakeSyncClient().
std::unique_ptr<StartupFailurePopups> ClientInitializerServices::MakePopups() {
  StartupFailurePopupsDependencies deps;
  deps.wireframe = wireframe_.lock();
  deps.connectionUIHandler = connection_ui_handler_.lock();
  deps.routineHost = services_.routineHost;
  deps.viewControllerFactory = services_.startGame.basicViewControllerFactory;
  if (!deps.wireframe || !deps.connectionUIHandler || !deps.routineHost || !deps.viewControllerFactory ||
      !provisional_ || account_ == nullptr) {
    return nullptr;
  }
  deps.localization = localization_;
  // Owned here, declared before the popups.
  deps.analytics = std::shared_ptr<telemetry::IAnalytics>(std::shared_ptr<void>(), provisional_->analytics.get());
  // Runs when a popup asks for the client, not now, so it picks up the queue of the load that is
  // current at that moment.
  deps.createSyncClient = [this] { return MakeSyncClient(); };
  // The callback is copied into the lambda. If none was given, the connection's own Reconnect() is
  // called instead.
  deps.reconnect = [reconnect = reconnect_](core::IMetagameClient& connection) {
    if (reconnect) {
      reconnect(connection);
    } else {
      connection.Reconnect();
    }
  };
  // Copied: the asset-bundle retry may run after the popups are gone.
  deps.restart = services_.restart ? services_.restart : [] {};
  return std::make_unique<StartupFailurePopups>(world_, std::move(deps));
}

std::shared_ptr<metagame::ISyncClient> ClientInitializerServices::MakeSyncClient() {
  // The sync client is built on a reference to the queue. With the queue declared first it is
  // destroyed last, so the reference stays good for the sync client's whole life.
  struct Holder {
    std::shared_ptr<core::IMetagameClientQueue> queue;
    std::shared_ptr<metagame::SyncClient> sync;
  };
  auto holder = std::make_shared<Holder>();
  holder->queue = load_queue_.lock();
  // Only a load reports a refused account, so its queue is known; without one the requests go nowhere.
  if (!holder->queue) holder->queue = std::make_shared<core::NullMetagameClientQueue>();
  holder->sync = metagame::MakeSyncClient(*holder->queue, *account_, *provisional_->caches.PlayerCache,
                                          *services_.runtimeConfiguration, *provisional_->analytics, world_);
  // Taken before holder is moved away. The returned pointer shows the sync client but owns the
  // holder, so the queue lives as long as the caller keeps the client.
  metagame::ISyncClient& sync = *holder->sync;
  return std::shared_ptr<metagame::ISyncClient>(std::move(holder), &sync);
}

std::shared_ptr<core::IMetagameClient> ClientInitializerServices::CreateMetagameClient(
    const MetagameConnectionSettings& settings) {
  // A connection from the environment replaces the whole chain, so the polling and throttling set
  // up by MakeMetagameConnection() do not apply to it.
  if (environment_.connect) return environment_.connect(settings);
  return MakeMetagameConnection(world_, settings, *services_.runtimeConfiguration, *services_.routineHost);
}

std::unique_ptr<IGameLoader> ClientInitializerServices::CreateGameLoader(const GameLoaderContext& context) {
  // The loader gets pointers to the provisional caches and configs, so
  // CreateProvisionalAnalytics() must have run before.
  assert(provisional_);
  // Kept for MakeSyncClient(); each new load replaces the queue of the one before.
  load_queue_ = context.queue;
  GameLoaderEnvironment environment;
  environment.clientCaches = &provisional_->caches;
  environment.clientConfigs = &provisional_->configs;
  // An empty folder in the environment means the default, "configs" under the app's temporary
  // cache path.
  environment.configFolder = environment_.configFolder.empty()
                                 ? world_.GetApplication().TemporaryCachePath() / "configs"
                                 : environment_.configFolder;
  environment.login = metagame::LoginEnvironment::Of(world_);
  environment.readers = &readers_;
  environment.deviceClock = device_clock_;
  environment.localization = localization_.get();
  environment.preferences = &world_.GetPreferences();
  environment.random = &engine::Random::Of(world_);
  environment.dispatchAfter = DispatchAfter();
  environment.appVersion = services::BuildInfo::AppVersion(world_);
  return MakeGameLoader(context, environment);
}

// The connection is shared with the region client, while analytics and the probe are passed by
// address or reference and stay owned elsewhere.
std::unique_ptr<metagame::IRegionClient> ClientInitializerServices::CreateRegionClient(
    std::shared_ptr<core::IMetagameClient> connection, telemetry::IAnalytics& analytics) {
  return std::make_unique<metagame::RegionClient>(std::move(connection), *services_.runtimeConfiguration, &analytics,
                                                  *services_.routineHost, *probe_);
}

engine::Routine ClientInitializerServices::SetPreferredLanguage() {
  services::LocalizationManager& manager = environment_.startup->Localization();
  // The language is read from the preferences when the routine gets here, not when the services
  // are built.
  co_await manager.SetPreferredLanguage(environment_.startup->Preferences().GetLanguage());
}

engine::Routine ClientInitializerServices::DownloadStrings(int32_t timeout_s, OnDownloaded completion) {
  // Held by the routine: the entry object may drop its reference meanwhile.
  const std::shared_ptr<services::RemoteAssetsClient> client = services_.remoteAssetsClient;
  if (!client) {
    // Nothing to download from: the strings loaded at boot stay.
    completion(Status::Latest);
    co_return;
  }
  // Capturing completion by reference works because it is a parameter of this routine and lives in
  // its frame, which stays in place while the download is awaited.
  co_await environment_.startup->Localization().DownloadStrings(
      *client, [&completion](Status status, const auto&) { completion(status); }, timeout_s);
}

void ClientInitializerServices::OnLanguageUpdated() { environment_.startup->UpdateSmartTextLanguage(); }

void ClientInitializerServices::DownloadLanguageTimeoutError(int32_t count, int64_t elapsed_ms) {
  // An error reported before the provisional analytics exists is dropped; the same holds for the
  // unexpected error below.
  if (provisional_) provisional_->analytics->DownloadLanguageTimeoutError(count, elapsed_ms);
}

void ClientInitializerServices::DownloadLanguageUnexpectedError(int64_t elapsed_ms) {
  if (provisional_) provisional_->analytics->DownloadLanguageUnexpectedError(elapsed_ms);
}

// If the loaded account has this id, the reporter is set up from the account. For another id, or
// before an account is loaded, only the "PlayerId" key is set, so the region of one account is
// never paired with the id of another.
void ClientInitializerServices::SetCrashReportPlayer(const std::string& player_id) {
  // The account carries the token too; the crash reporter takes only its id and region.
  if (account_ != nullptr && account_->Id() == player_id) {
    telemetry::FirebaseWrapper::SetPlayer(world_, *account_);
  } else {
    telemetry::FirebaseWrapper::SetCrashlyticsKeyValue(world_, "PlayerId", player_id);
  }
}

void ClientInitializerServices::SetCrashReportKey(const std::string& key, const std::string& value) {
  telemetry::FirebaseWrapper::SetCrashlyticsKeyValue(world_, key, value);
}

void ClientInitializerServices::DisableIndustrialDesign() { assets::QualityWrapper::DisableIndustrialDesign(world_); }

// Takes the context by value and overwrites its localization, preferences and http, so values the
// caller put there have no effect. The localization is the one made by
// CreateProvisionalAnalytics() and is null before that.
std::unique_ptr<IGameWiring> ClientInitializerServices::CreateGameWiring(GameWiringContext context) {
  context.localization = localization_;
  // The entry object's services outlive every login.
  context.preferences =
      std::shared_ptr<services::IAppPreferences>(std::shared_ptr<void>(), &environment_.startup->Preferences());
  context.http = environment_.startup->Http();
  return std::make_unique<GameWiring>(world_, std::move(context), environment_.wiring);
}

// The services are built first because the initializer takes a reference to them. The way back,
// from a popup's reconnect to the initializer, goes through a lambda that captures this and looks
// up initializer_ on each call, so the object must not change its address.
ClientGameInitializer::ClientGameInitializer(engine::World& world, ClientServices& services,
                                             ClientInitializerEnvironment environment)
    : services_(std::make_unique<ClientInitializerServices>(world, services, std::move(environment),
                                                            [this](core::IMetagameClient& connection) {
                                                              if (initializer_) initializer_->Reconnect(connection);
                                                            })),
      initializer_(std::make_unique<GameInitializer>(world, services, *services_)) {}

// The initializer goes first, while the services it refers to still exist. reset() clears the
// pointer before it deletes, so a reconnect that arrives during the teardown finds null and is
// ignored.
ClientGameInitializer::~ClientGameInitializer() { initializer_.reset(); }

}  // namespace startup
