#pragma once

// GameInitializer is the composition root of one login of the client, as
// far as its start: the stored account, the scene wireframe with its
// connection-error handler, a first analytics service, the metagame
// connection with its request queue and crash-report keys, the start's
// second barrier with its two tasks "connection" and "remote_localization",
// the downloaded localization strings, and LoadMetagame, which runs a full
// load with a new game loader on every connect while no root screen has
// been presented and a reload of the same loader afterwards. When both
// tasks are done, in either order, the continuation (InitializeGame) runs
// once, after the ad-network attribution start (made with the initializer,
// disposed by Destroy): the login's wiring (game_wiring.h) over what the
// start loaded, which then owns the rest of the login and goes first at
// Destroy. A reload that reports rejoin info rejoins through it. Every failure ends in a popup of the start-up
// failure popups, whose retry reconnects the same connection or restarts.
//
// The login's scene root is a MainSceneWireframe over the scene wireframe
// and the connection-error handler, both made by the initializer services.
//
// Guarantees: the localization download never blocks the start (at most
// the given attempts, retried on network errors only); crash reports get
// the player id, never the access token; the connection verifies the server
// by the CA file when TLS is on; Destroy skips what was never built and
// goes on past a wireframe that throws. Frame-loop only.
//
// Lifecycle, in order: constructed; Initialize; the loader's first success
// marks "connection" done; the barrier completion runs the continuation;
// later connects reload; Destroy (restart) ends it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/app_delegate.h"
#include "app/startup/game_loader.h"
#include "app/startup/game_wiring.h"
#include "app/startup/i_game_initializer.h"
#include "app/startup/metagame_client_handler.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/clients/region_client.h"
#include "metagame/models/player.h"
#include "services/remote_assets_client.h"
#include "services/sk_ad_network_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/shared/i_connection_ui_handler.h"

namespace startup {

// The popups that tell the player why the connection or the load failed.
class IStartupFailurePopups {
 public:
  using ClockPtr = IGameLoader::ClockPtr;
  virtual ~IStartupFailurePopups() = default;
  virtual void PresentServerErrorPopup(const std::string& code, core::IMetagameClient& connection) = 0;
  virtual void PresentConnectionFailurePopup(core::IMetagameClient& connection, const veskel::NetworkError& error) = 0;
  virtual void PresentKickedPopup(core::IMetagameClient& connection) = 0;
  virtual void PresentLoadAssetBundleError() = 0;
  virtual void PresentBannedUntilPopup(core::IMetagameClient& connection, int64_t until, ClockPtr clock) = 0;
  virtual void PresentMaintenanceBreakPopup(core::IMetagameClient& connection, const std::string& message,
                                            int64_t until, ClockPtr clock) = 0;
  virtual void PresentUpdateRequiredPopup(core::IMetagameClient& connection) = 0;
  virtual void PresentResyncAccountPopup(core::IMetagameClient& connection) = 0;
  // The login ends: refreshes stop, popups close, a switched-off connection handler is put back.
  virtual void Destroy() {}
};

// How the framework client connects to the metagame server.
struct MetagameConnectionSettings {
  std::string host;
  int32_t port = 0;
  int32_t retries = 0;
  int32_t timeoutSeconds = 0;
  bool useSsl = false;
  // With TLS: reconnection off and the server verified against this CA file; never "accept any".
  bool reconnect = true;
  std::string certificatePath;
};

// What a full load is built over.
struct GameLoaderContext {
  metagame::Player* account = nullptr;
  std::shared_ptr<core::IMetagameClient> connection;
  std::shared_ptr<core::MetagameClientQueue> queue;
  telemetry::IAnalytics* analytics = nullptr;
  const ClientServices* services = nullptr;
};

// The outside work of one login: the services the initializer builds on and
// the continuations later parts own.
class IGameInitializerServices {
 public:
  using OnDownloaded = std::function<void(services::RemoteAssetsClient::LocalizationStatus)>;
  virtual ~IGameInitializerServices() = default;

  virtual std::unique_ptr<metagame::Player> LoadAccount() = 0;
  virtual std::shared_ptr<telemetry::IAnalytics> CreateProvisionalAnalytics(const metagame::Player& player) = 0;
  // The scene wireframe and its connection-error handler; the initializer wraps both in the main wireframe.
  virtual std::shared_ptr<framework::ISceneWireframe> CreateWireframe(const ClientServices& services) = 0;
  virtual std::shared_ptr<shared::IConnectionUIHandler> CreateConnectionUIHandler(
      const ClientServices& services, framework::ISceneWireframe& wireframe) = 0;
  virtual std::shared_ptr<core::IMetagameClient> CreateMetagameClient(const MetagameConnectionSettings& settings) = 0;
  virtual std::unique_ptr<IGameLoader> CreateGameLoader(const GameLoaderContext& context) = 0;
  // The client that pings the matchmaking regions over `connection`; made with every full load.
  virtual std::unique_ptr<metagame::IRegionClient> CreateRegionClient(std::shared_ptr<core::IMetagameClient> connection,
                                                                      telemetry::IAnalytics& analytics) = 0;
  virtual std::shared_ptr<const core::IDeviceClock> DeviceClock() = 0;

  // Localization: the preferred language, one strings download with its request time-out, the text update.
  virtual engine::Routine SetPreferredLanguage() = 0;
  virtual engine::Routine DownloadStrings(int32_t timeout_s, OnDownloaded completion) = 0;
  virtual void OnLanguageUpdated() = 0;
  virtual void DownloadLanguageTimeoutError(int32_t count, int64_t elapsed_ms) = 0;
  virtual void DownloadLanguageUnexpectedError(int64_t elapsed_ms) = 0;

  // Crash reports: the player is named by id only.
  virtual void SetCrashReportPlayer(const std::string& player_id) = 0;
  virtual void SetCrashReportKey(const std::string& key, const std::string& value) = 0;
  virtual void DisableIndustrialDesign() = 0;

  // The popups, and the wiring after the start over `context` (the part the
  // initializer owns filled in; the services add theirs).
  virtual IStartupFailurePopups& Popups() = 0;
  virtual std::unique_ptr<IGameWiring> CreateGameWiring(GameWiringContext context) = 0;
};

class GameInitializer final : public IGameInitializer {
 public:
  static constexpr const char* kConnectionTask = "connection";
  static constexpr const char* kRemoteLocalizationTask = "remote_localization";
  static constexpr const char* kMainMenuOrRejoinRequester = "main_menu_or_rejoin_match";
  static constexpr int32_t kDownloadAttempts = 3;
  static constexpr int32_t kDownloadTimeoutSeconds = 3;
  // The retry back-off of the strings download.
  static constexpr float kDownloadRetryBaseSeconds = 0.5f;
  static constexpr float kDownloadRetryMaxSeconds = 2.0f;

  // REQUIRES: world, services and the initializer services outlive this object; services.routineHost is set.
  GameInitializer(engine::World& world, ClientServices& services, IGameInitializerServices& outside);
  ~GameInitializer() override;
  GameInitializer(const GameInitializer&) = delete;
  GameInitializer& operator=(const GameInitializer&) = delete;

  void Initialize(std::shared_ptr<InitializationProgress> progress) override;
  void Destroy() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // AttemptToConnectToMetagame, then the connection's Reconnect. Every retry ends here.
  void Reconnect(core::IMetagameClient& connection);

  // Test hooks.
  const std::shared_ptr<core::IMetagameClient>& Connection() const { return connection_; }
  const std::shared_ptr<framework::ISceneWireframe>& Wireframe() const { return wireframe_; }
  const metagame::Player* Account() const { return player_.get(); }
  bool Loaded() const { return caches_.has_value(); }
  // Null until loaded.
  const metagame::CacheCollection* Caches() const { return caches_ ? &*caches_ : nullptr; }
  const std::optional<metagame::RejoinMatchInfo>& RejoinInfo() const { return rejoin_info_; }
  const ServerMetadata& Metadata() const { return server_metadata_; }
  int LoadersMade() const { return loaders_made_; }
  IGameWiring* Wiring() const { return wiring_.get(); }

 private:
  void InitializeWireframe();
  void InitializeVeskelClient();
  void LoadMetagame();
  engine::Routine LoadLanguage();
  engine::Routine DownloadLocalization(int32_t attempts);
  void OnBarrierCompleted();
  void InitializeGame();
  void DisposeRemoteActions();

  // Fixed after construction.
  engine::World& world_;
  ClientServices& services_;
  IGameInitializerServices& outside_;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  const std::unique_ptr<services::ISKAdNetwork> sk_ad_network_;

  // Frame-loop state.
  std::shared_ptr<InitializationProgress> progress_;
  std::unique_ptr<metagame::Player> player_;
  std::shared_ptr<telemetry::IAnalytics> analytics_;
  std::shared_ptr<shared::IConnectionUIHandler> connection_ui_handler_;
  std::shared_ptr<MetagameClientHandler> handler_;
  std::shared_ptr<core::IMetagameClient> connection_;
  std::shared_ptr<core::MetagameClientQueue> queue_;
  std::vector<core::Subscription> subscriptions_;
  std::unique_ptr<IGameLoader> loader_;
  // Owned by the loader, which lives as long as this initializer.
  // Copies share the caches and keep them alive past the loader that made them.
  std::optional<metagame::CacheCollection> caches_;
  std::optional<metagame::ConfigCollection> configs_;
  // After the loader and the caches: the screens it holds observe the caches, so it goes before them.
  std::shared_ptr<framework::ISceneWireframe> wireframe_;
  // Declared after the caches: it pings over their region cache, so it goes first.
  std::unique_ptr<metagame::IRegionClient> region_client_;
  IGameLoader::ClockPtr server_clock_;
  std::optional<metagame::RejoinMatchInfo> rejoin_info_;
  ServerMetadata server_metadata_;
  engine::RoutineHandle language_routine_;
  int loaders_made_ = 0;
  bool destroyed_ = false;
  // Last: it holds the caches, the connection and the wireframe above, so it goes first.
  std::unique_ptr<IGameWiring> wiring_;
};

}  // namespace startup
