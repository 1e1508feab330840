#pragma once

// ClientInitializerServices is the app's IGameInitializerServices, one per
// login: the stored account over the world's preferences and protected
// store; provisional player-state caches over empty configs with a first
// analytics service over them (the load's clients write through the same
// caches until the load builds its own); the scene wireframe over the basic
// screen factory; the metagame connection made from the connection
// settings; a full load's game loader over the real clients; the
// localization steps over the world's localization manager and the
// remote-assets client; the crash reporter's player and keys; and the
// start-up failure popups over the login's window, connection-error
// handler, localization and analytics, built when first asked (a failure
// asked for before the window exists is logged, as there is nothing to show
// it on). Crash reports name the player by id only, never by its token.
//
// What later parts build comes in through ClientInitializerEnvironment: the
// connection maker (the session library by default; an in-process backend
// in the boot), the connection-error handler (the real ConnectionUIHandler
// over the basic screen factory by default), popups of its own in place of the real ones, and the
// makers the wiring after the start takes from above (GameWiringMakers); the
// wiring itself is the real GameWiring over the login's localization,
// preferences and web client. ClientGameInitializer is one login as the
// entry object makes it: the initializer over its own services, the retries
// of its popups ending in the initializer's Reconnect. Frame-loop only.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/client_startup_services.h"
#include "app/startup/game_initializer.h"
#include "app/startup/game_loader_factory.h"
#include "app/startup/startup_failure_popups.h"
#include "assets/items/editor_asset_readers.h"
#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_lifetime_events.h"
#include "platform/engine/random.h"
#include "platform/net/round_trip_probe.h"

namespace startup {

// What every login of the run shares, and the plugs of what is not built yet.
struct ClientInitializerEnvironment {
  using ConnectionMaker = std::function<std::shared_ptr<core::IMetagameClient>(const MetagameConnectionSettings&)>;
  using ConnectionUIHandlerMaker =
      std::function<std::shared_ptr<shared::IConnectionUIHandler>(const ClientServices&, framework::ISceneWireframe&)>;

  // REQUIRES: set, and outliving every login.
  ClientStartupServices* startup = nullptr;
  // Empty: StartupFailurePopups over the login's window.
  std::shared_ptr<IStartupFailurePopups> popups;
  // The device's own time; empty: the system clock.
  std::shared_ptr<const core::IDeviceClock> deviceClock;
  // Where the config client keeps the downloaded configs; empty: "configs" in the temporary cache folder.
  std::filesystem::path configFolder;
  // Empty: MakeMetagameConnection.
  ConnectionMaker connect;
  // What the region client measures the rooms with; empty: the platform's probe.
  std::shared_ptr<net::IRoundTripProbe> probe;
  // Empty: a ConnectionUIHandler over the basic screen factory, the wireframe and the configuration.
  ConnectionUIHandlerMaker createConnectionUIHandler;
  // The makers of what the wiring after the start takes from above this library.
  GameWiringMakers wiring;
};

// The session library's connection to the metagame server from the
// settings: TLS verifying the server against the CA file (a relative path is
// read from the app's read-only data folder), never accepting any
// certificate; polled every frame on `routines` while it lives; throttled
// when the runtime configuration's debug switch asks for it.
std::shared_ptr<core::IMetagameClient> MakeMetagameConnection(engine::World& world,
                                                              const MetagameConnectionSettings& settings,
                                                              const core::IRuntimeConfiguration& configuration,
                                                              core::CoroutineWrapper& routines);

class ClientInitializerServices final : public IGameInitializerServices {
 public:
  using Reconnect = std::function<void(core::IMetagameClient&)>;

  // `reconnect` is where the retries of the default popups end (the
  // initializer's Reconnect); empty: the connection's own Reconnect.
  // REQUIRES: world, services and environment.startup outlive this object.
  ClientInitializerServices(engine::World& world, ClientServices& services, ClientInitializerEnvironment environment,
                            Reconnect reconnect = {});
  ~ClientInitializerServices() override;
  ClientInitializerServices(const ClientInitializerServices&) = delete;
  ClientInitializerServices& operator=(const ClientInitializerServices&) = delete;

  std::unique_ptr<metagame::Player> LoadAccount() override;
  std::shared_ptr<telemetry::IAnalytics> CreateProvisionalAnalytics(const metagame::Player& player) override;
  std::shared_ptr<framework::ISceneWireframe> CreateWireframe(const ClientServices& services) override;
  std::shared_ptr<shared::IConnectionUIHandler> CreateConnectionUIHandler(
      const ClientServices& services, framework::ISceneWireframe& wireframe) override;
  std::shared_ptr<core::IMetagameClient> CreateMetagameClient(const MetagameConnectionSettings& settings) override;
  std::unique_ptr<IGameLoader> CreateGameLoader(const GameLoaderContext& context) override;
  std::unique_ptr<metagame::IRegionClient> CreateRegionClient(std::shared_ptr<core::IMetagameClient> connection,
                                                              telemetry::IAnalytics& analytics) override;
  std::shared_ptr<const core::IDeviceClock> DeviceClock() override { return device_clock_; }

  engine::Routine SetPreferredLanguage() override;
  engine::Routine DownloadStrings(int32_t timeout_s, OnDownloaded completion) override;
  void OnLanguageUpdated() override;
  void DownloadLanguageTimeoutError(int32_t count, int64_t elapsed_ms) override;
  void DownloadLanguageUnexpectedError(int64_t elapsed_ms) override;

  void SetCrashReportPlayer(const std::string& player_id) override;
  void SetCrashReportKey(const std::string& key, const std::string& value) override;
  void DisableIndustrialDesign() override;

  // The environment's popups when set; else the real ones once the window,
  // its connection-error handler and the first analytics exist, and before
  // that popups that only log.
  IStartupFailurePopups& Popups() override;
  std::unique_ptr<IGameWiring> CreateGameWiring(GameWiringContext context) override;

  // Test hooks.
  const metagame::CacheCollection* ProvisionalCaches() const;
  // The real popups; null until first asked for after the window exists.
  StartupFailurePopups* DefaultPopups() const { return popups_.get(); }

 private:
  struct Provisional;
  // The main-thread dispatcher's delayed call.
  metagame::PiggyBankCache::DelayedDispatch DispatchAfter();
  // Null while a part the popups need is missing.
  std::unique_ptr<StartupFailurePopups> MakePopups();
  // The resync's sync client, over the load's queue; the client keeps the queue alive.
  std::shared_ptr<metagame::ISyncClient> MakeSyncClient();

  // Fixed after construction.
  engine::World& world_;
  ClientServices& services_;
  const ClientInitializerEnvironment environment_;
  const std::shared_ptr<const core::IDeviceClock> device_clock_;
  const std::shared_ptr<net::IRoundTripProbe> probe_;
  const Reconnect reconnect_;

  // Frame-loop state.
  metagame::Player* account_ = nullptr;
  std::unique_ptr<Provisional> provisional_;
  std::shared_ptr<metagame::MetagameLocalization> localization_;
  assets::EditorAssetReaders readers_;
  // What the login's initializer made and owns.
  std::weak_ptr<framework::ISceneWireframe> wireframe_;
  std::weak_ptr<shared::IConnectionUIHandler> connection_ui_handler_;
  std::weak_ptr<core::MetagameClientQueue> load_queue_;
  std::unique_ptr<IStartupFailurePopups> unshown_popups_;
  // Last: it refers to the analytics and localization above.
  std::unique_ptr<StartupFailurePopups> popups_;
};

// One login as the entry object makes it: a GameInitializer over services of its own.
class ClientGameInitializer final : public IGameInitializer {
 public:
  ClientGameInitializer(engine::World& world, ClientServices& services, ClientInitializerEnvironment environment);
  ~ClientGameInitializer() override;

  void Initialize(std::shared_ptr<InitializationProgress> progress) override { initializer_->Initialize(progress); }
  void Destroy() override { initializer_->Destroy(); }
  void OnApplicationFocus(bool focus) override { initializer_->OnApplicationFocus(focus); }
  void OnApplicationPause(bool pause) override { initializer_->OnApplicationPause(pause); }
  void OnApplicationQuit() override { initializer_->OnApplicationQuit(); }
  void OnDestroy() override { initializer_->OnDestroy(); }

  GameInitializer& Initializer() { return *initializer_; }
  ClientInitializerServices& Services() { return *services_; }

 private:
  // The initializer goes first: it refers to its services.
  std::unique_ptr<ClientInitializerServices> services_;
  std::unique_ptr<GameInitializer> initializer_;
};

}  // namespace startup
