/*
 * Runs one login: it loads the account, builds the wireframe, opens the server connection and
 * downloads strings, with the connection and the strings as two tasks of one barrier. A connect
 * leads to LoadMetagame, whose full load stores caches, configs and clock in members; the
 * barrier's completion reads those members to build the wiring. Callbacks that can come late hold
 * a weak copy of alive_ and do nothing once it has expired. Initialize must come first, since it
 * fills the members that the later steps dereference, and Destroy takes them down so that
 * dependents go before what they use.
 */
#include "app/startup/game_initializer.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "assets/effects/volatile_preferences.h"
#include "core/config/defines.h"
#include "core/connection/network_utils.h"
#include "core/logging/logger.h"
#include "services/customer_support.h"
#include "ui/framework/framework.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/shared/main_scene_wireframe.h"

namespace startup {

namespace {

using Status = services::RemoteAssetsClient::LocalizationStatus;

// Initialize hands in the names at zero; later calls pass a completed entry under the same string,
// for example "config_progress" once a load has succeeded.
void AddProgress(framework::ISceneWireframe& wireframe, std::string name, bool done) {
  if (done) {
    wireframe.AddLoadProgress(std::make_shared<core::CompletedLoadProgress>(std::move(name)));
  } else {
    wireframe.AddLoadProgress(std::make_shared<core::ZeroLoadProgress>(std::move(name)));
  }
}

// The restart a frame later, unless this initializer has gone by then: the queue calls the failed request's own
// callback after the abort's, and a restart at once would end the caches and screens that callback refers to.
engine::Routine RestartNextFrame(std::weak_ptr<bool> alive, std::function<void()> restart) {
  // Both parameters are taken by value, so the coroutine frame keeps its own copies after the
  // abort callback that started it has returned.
  co_await engine::NextFrame{};
  if (!alive.expired()) restart();
}

}  // namespace

GameInitializer::GameInitializer(engine::World& world, ClientServices& services, IGameInitializerServices& outside)
    : world_(world),
      services_(services),
      outside_(outside),
      sk_ad_network_(std::make_unique<services::SKAdNetworkWrapper>(world, *services.routineHost)) {}

GameInitializer::~GameInitializer() {
  *alive_ = false;
  wiring_.reset();
  // The subscribers capture this object, so they are dropped before the members they use. After a
  // Destroy the language handle is already empty and the stop below is skipped.
  subscriptions_.clear();
  // The language routine refers to this object.
  if (language_routine_ && services_.routineHost) services_.routineHost->StopRoutine(language_routine_);
}

void GameInitializer::Initialize(std::shared_ptr<InitializationProgress> progress) {
  // The account comes first: the provisional analytics are made from it, and the crash reports and
  // the last progress entry read it.
  player_ = outside_.LoadAccount();
  InitializeWireframe();
  progress_ = std::move(progress);
  wireframe_->Start(progress_->progressMap);
  outside_.SetCrashReportPlayer(player_->Id());
  analytics_->LogDeviceSettings();
  analytics_->LogDeviceMemory("GameInit", "None");
  analytics_->LogDeviceBattery("Init");

  progress_->taskBarrier->DestroyCompletionAfterExecution();
  // alive_ is the only strong reference, so the weak copies expire when this object's members are
  // destroyed.
  std::weak_ptr<bool> alive = alive_;
  progress_->taskBarrier->AddCompletion([this, alive] {
    if (!alive.expired()) OnBarrierCompleted();
  });
  // The completion and this task are registered before the client connects; otherwise a load that
  // succeeds at once would report a task the barrier does not have yet.
  progress_->taskBarrier->AddTask(kConnectionTask);
  InitializeVeskelClient();
  wireframe_->PresentLoadingView(kMainMenuOrRejoinRequester);
  // The handle is kept because the routine uses this object across its suspensions, so Destroy and
  // the destructor must be able to stop it.
  language_routine_ = services_.routineHost->StartRoutine(LoadLanguage());

  AddProgress(*wireframe_, "remote_localization_progress", false);
  AddProgress(*wireframe_, "connect_progress", false);
  AddProgress(*wireframe_, "config_progress", false);
  AddProgress(*wireframe_, player_->HasServerAccount() ? "gameplay_scene_progress" : "main_menu_progress", false);
}

// The analytics are made first because the following steps of Initialize log through them. The
// connection handler is built over the plain scene wireframe, and the main wireframe then wraps
// both.
void GameInitializer::InitializeWireframe() {
  analytics_ = outside_.CreateProvisionalAnalytics(*player_);
  // The provider outlives this initializer in the world's support statics: the next one replaces it.
  std::weak_ptr<bool> alive = alive_;
  services::CustomerSupport::Initialize(world_, [this, alive]() -> std::string {
    // The caches are looked up at each call, not captured, so the id is empty until a load
    // finishes and again while a new full load runs.
    if (alive.expired() || !caches_ || !caches_->PlayerCache) return {};
    return caches_->PlayerCache->FacebookId();
  });
  // The entry object's restart comes back to this scene.
  if (engine::Scene* root = world_.GetSceneByName(AppDelegate::kRootSceneName)) {
    framework::Framework::SetRootScene(world_, root);
  }
  // Everything of the login gets the main wireframe: it ties the loading view and the tear-down to the handler.
  std::shared_ptr<framework::ISceneWireframe> scene = outside_.CreateWireframe(services_);
  connection_ui_handler_ = outside_.CreateConnectionUIHandler(services_, *scene);
  wireframe_ = std::make_shared<shared::MainSceneWireframe>(std::move(scene), connection_ui_handler_);
}

// The order matters: the handler gets its subscribers, the connection gets the handler, the queue
// is built over the connection, and Connect comes last, so that an event raised by connecting
// finds all of them in place.
void GameInitializer::InitializeVeskelClient() {
  handler_ = std::make_shared<MetagameClientHandler>(*wireframe_, *analytics_, *services_.runtimeConfiguration,
                                                     services_.restart, assets::VolatilePreferences::Of(world_),
                                                     outside_.DeviceClock(), *services_.routineHost);
  std::weak_ptr<bool> alive = alive_;
  // First connects and reconnects share this callback; LoadMetagame itself chooses between a full
  // load and a reload.
  auto connected = [this, alive](core::IMetagameClient&) {
    if (alive.expired()) return;
    LoadMetagame();
    analytics_->ConnectedToMetagame();
  };
  subscriptions_.push_back(handler_->Connected().Subscribe(connected));
  subscriptions_.push_back(handler_->Reconnected().Subscribe(connected));
  subscriptions_.push_back(
      handler_->FailedToConnect().Subscribe([this](core::IMetagameClient& client, const veskel::NetworkError& error) {
        outside_.Popups().PresentConnectionFailurePopup(client, error);
      }));
  subscriptions_.push_back(
      handler_->Disconnected().Subscribe([this](core::IMetagameClient&, const veskel::NetworkError& error) {
        // Shown under the metagame requester; a successful load or reload dismisses it under the
        // same one.
        wireframe_->PresentLoadingView(framework::SceneWireframe::kMetagameRequester);
        analytics_->DisconnectedFromMetagame(&error);
      }));
  subscriptions_.push_back(handler_->Kicked().Subscribe(
      [this](core::IMetagameClient& client) { outside_.Popups().PresentKickedPopup(client); }));

  const core::RemoteConfigPtr remote = services_.runtimeConfiguration->RemoteConfig();
  const auto& environment = core::Defines::Environment();
  MetagameConnectionSettings settings;
  settings.host = environment.MetagameUrl();
  settings.port = core::Defines::metagamePort;
  settings.retries = remote->VeskelConnectionRetries();
  settings.timeoutSeconds = remote->VeskelConnectionTimeout();
  settings.useSsl = environment.UseSsl();
  // Without TLS, reconnect keeps its default of true and the certificate path stays empty.
  if (settings.useSsl) {
    settings.reconnect = false;
    settings.certificatePath = std::string(core::Defines::certificateFullPath);
  }
  connection_ = outside_.CreateMetagameClient(settings);
  connection_->SetHandler(handler_);

  queue_ = std::make_shared<core::MetagameClientQueue>(connection_, *services_.routineHost);
  // Executed, failed and succeeded routes go to separate keys, so a crash report can show the last
  // success beside the request that failed after it.
  subscriptions_.push_back(queue_->OnRequestExecuted().Subscribe([this](const core::MetagameClientQueueRequest& r) {
    outside_.SetCrashReportKey("LastExecutedRoute", r.Route());
  }));
  subscriptions_.push_back(queue_->OnRequestError().Subscribe(
      [this](const core::MetagameClientQueueRequest& r, const std::string& error, const std::string& code) {
        analytics_->RouteError(r.Route(), error, code);
        outside_.SetCrashReportKey("LastFailedRoute", r.Route());
        // Text and code share one value: the error "timeout" with the code "E1" is stored as
        // "timeout/E1".
        outside_.SetCrashReportKey("LastFailedError", error + "/" + code);
      }));
  subscriptions_.push_back(queue_->OnRequestSuccess().Subscribe([this](const core::MetagameClientQueueRequest& r) {
    outside_.SetCrashReportKey("LastSucceededRoute", r.Route());
  }));
  // The flag is read once per login, so a remote config that changes later neither adds nor
  // removes the abort callback of this queue.
  if (remote->EnableRestartOnErrors()) {
    queue_->SetAbortCallback([this, alive](const core::MetagameClientQueueRequest& r, const std::string& error,
                                           const std::string& code, const core::Json&) {
      if (alive.expired()) return;
      analytics_->RouteUnrecoverableError(r.Route(), error, code);
      outside_.SetCrashReportKey("LastAbortRoute", r.Route());
      outside_.SetCrashReportKey("LastAbortError", error + "/" + code);
      if (services_.restart) services_.routineHost->StartRoutine(RestartNextFrame(alive, services_.restart));
    });
  }
  // The debug menu receives plain pointers; ownership stays with this object.
  services_.debugMenu->SetupMetagameClient(connection_.get(), queue_.get());
  // Logged before Connect, so that the attempt precedes its outcome in the analytics; Reconnect
  // keeps the same order.
  analytics_->AttemptToConnectToMetagame();
  connection_->Connect();
}

void GameInitializer::Reconnect(core::IMetagameClient& connection) {
  analytics_->AttemptToConnectToMetagame();
  connection.Reconnect();
}

// Runs on each connect and reconnect. The failure callbacks are prepared first because the reload
// and the full load share them.
void GameInitializer::LoadMetagame() {
  AddProgress(*wireframe_, "connect_progress", true);
  std::weak_ptr<bool> alive = alive_;
  // A server error, maintenance and a ban disconnect before their popup, which still receives the
  // connection object so that a retry can reconnect it. The unauthorized, update and asset-bundle
  // cases leave the connection as it is.
  auto failure = [this, alive](const std::string& code) {
    if (alive.expired()) return;
    connection_->Disconnect();
    outside_.Popups().PresentServerErrorPopup(code, *connection_);
  };
  auto unauthorized = [this, alive] {
    if (!alive.expired()) outside_.Popups().PresentResyncAccountPopup(*connection_);
  };
  auto update = [this, alive] {
    if (!alive.expired()) outside_.Popups().PresentUpdateRequiredPopup(*connection_);
  };
  auto maintenance = [this, alive](const std::string& message, int64_t until, IGameLoader::ClockPtr clock) {
    if (alive.expired()) return;
    connection_->Disconnect();
    outside_.Popups().PresentMaintenanceBreakPopup(*connection_, message, until, std::move(clock));
  };
  auto ban = [this, alive](int64_t until, IGameLoader::ClockPtr clock) {
    if (alive.expired()) return;
    connection_->Disconnect();
    outside_.Popups().PresentBannedUntilPopup(*connection_, until, std::move(clock));
  };
  auto bundles = [this, alive] {
    if (!alive.expired()) outside_.Popups().PresentLoadAssetBundleError();
  };

  // A reload needs the start to be over and a loader to exist. After a failed first load the
  // wireframe is still starting, so a retry takes the full load below even though loader_ is set.
  if (!wireframe_->IsStarting() && loader_) {
    // The callback ignores the two collections, and the members keep those of the full load. The
    // rejoin info is stored before RejoinMatch is called, because the wiring was given a pointer
    // to that member.
    loader_->Reload(
        [this, alive](const metagame::CacheCollection&, const metagame::ConfigCollection&,
                      const std::optional<metagame::RejoinMatchInfo>& rejoin, const ServerMetadata& metadata) {
          if (alive.expired()) return;
          handler_->OnLoggedIn();
          queue_->ResumeRequests();
          AddProgress(*wireframe_, "config_progress", true);
          wireframe_->DismissLoading(framework::SceneWireframe::kMetagameRequester, nullptr);
          analytics_->AllPlayerCards();
          analytics_->StoreContents();
          rejoin_info_ = rejoin;
          server_metadata_ = metadata;
          if (rejoin_info_ && wiring_) wiring_->RejoinMatch();
        },
        failure, unauthorized, update, maintenance, ban, bundles);
    return;
  }

  // A connect while still starting: a full load over a new loader.
  if (loader_) loader_->Dispose();
  // A new load starts from nothing; the old region client pinged over the old caches.
  region_client_.reset();
  // With these empty, Loaded() is false and InitializeGame returns early until the new load has
  // filled them.
  caches_.reset();
  configs_.reset();
  region_client_ = outside_.CreateRegionClient(connection_, *analytics_);
  GameLoaderContext context{player_.get(), connection_, queue_, analytics_.get(), &services_};
  loader_ = outside_.CreateGameLoader(context);
  ++loaders_made_;
  loader_->Load(
      [this, alive](const metagame::CacheCollection& caches, const metagame::ConfigCollection& configs,
                    const std::optional<metagame::RejoinMatchInfo>& rejoin, IGameLoader::ClockPtr clock,
                    const ServerMetadata& metadata) {
        if (alive.expired()) return;
        handler_->OnLoggedIn();
        if (services_.runtimeConfiguration->RemoteConfig()->DisableGoogleMapping()) outside_.DisableIndustrialDesign();
        AddProgress(*wireframe_, "config_progress", true);
        wireframe_->DismissLoading(framework::SceneWireframe::kMetagameRequester, nullptr);
        // A load that brings no region cache starts no pinging.
        if (region_client_ && caches.RegionCache) region_client_->StartPinging(*caches.RegionCache);
        caches_ = caches;
        configs_ = configs;
        rejoin_info_ = rejoin;
        server_clock_ = std::move(clock);
        server_metadata_ = metadata;
        // Comes after the members are filled: if the strings are already done, this is the last
        // open task, and the completion it releases needs the caches and configs.
        progress_->taskBarrier->TaskDone(kConnectionTask);
        // The login may have created the account.
        outside_.SetCrashReportPlayer(player_->Id());
      },
      failure, unauthorized, update, maintenance, ban, bundles);
}

void GameInitializer::OnBarrierCompleted() {
  outside_.SetCrashReportKey("PlayerId", player_->Id());
  // Without a player cache the key is still set, with 0.
  const int32_t trophies = caches_ && caches_->PlayerCache ? caches_->PlayerCache->Trophies() : 0;
  outside_.SetCrashReportKey("Trophies", std::to_string(trophies));
  // The wiring's first step that this initializer owns; its routine waits for consent, analytics and remote config.
  sk_ad_network_->Initialize();
  InitializeGame();
}

void GameInitializer::InitializeGame() {
  // A call before a load has finished, or after the wiring exists, does nothing, so one
  // initializer never builds a second wiring over the first.
  if (wiring_ || !caches_ || !configs_) return;
  GameWiringContext context;
  context.player = player_.get();
  context.services = &services_;
  context.caches = *caches_;
  context.configs = *configs_;
  context.serverClock = server_clock_;
  context.deviceClock = outside_.DeviceClock();
  context.serverMetadata = server_metadata_;
  // Passed by address, unlike the caches and configs, so that the wiring can see the rejoin info a
  // later reload writes.
  context.rejoinInfo = &rejoin_info_;
  context.connection = connection_;
  context.queue = queue_;
  context.wireframe = wireframe_;
  // Null when the wireframe does not implement the overlay interface as well.
  context.overlayDisplayer = std::dynamic_pointer_cast<framework::IOverlayMessageDisplayer>(wireframe_);
  context.connectionUIHandler = connection_ui_handler_;
  // Stored before its InitializeGame runs, so that a call coming back into this object meanwhile
  // already finds it.
  wiring_ = outside_.CreateGameWiring(std::move(context));
  if (!wiring_) return;
  wiring_->InitializeGame();
  // The route errors of the rest of the login go to the analytics over the loaded caches.
  if (std::shared_ptr<telemetry::IAnalytics> analytics = wiring_->Analytics()) analytics_ = std::move(analytics);
}

// DownloadLocalization also returns after failed downloads, so the task is marked done and the
// barrier can open without new strings.
engine::Routine GameInitializer::LoadLanguage() {
  progress_->taskBarrier->AddTask(kRemoteLocalizationTask);
  // The language is settled before the download starts, and the texts are updated only after it
  // has ended.
  co_await outside_.SetPreferredLanguage();
  co_await DownloadLocalization(kDownloadAttempts);
  outside_.OnLanguageUpdated();
  AddProgress(*wireframe_, "remote_localization_progress", true);
  progress_->taskBarrier->TaskDone(kRemoteLocalizationTask);
}

engine::Routine GameInitializer::DownloadLocalization(int32_t attempts) {
  const int64_t start_ms = outside_.DeviceClock()->UtcMilliseconds();
  int32_t timeouts = 0;
  bool unexpected = false;
  bool retry = true;
  while (retry) {
    // Each pass starts without a retry, and only a network error with attempts left asks for one.
    // Success, NotFound and ServerError therefore end the loop.
    retry = false;
    // The lambda refers to locals in this coroutine's frame, which stays alive while the download
    // is awaited. The result must arrive before the await ends, because retry is read right after
    // it.
    co_await outside_.DownloadStrings(kDownloadTimeoutSeconds, [&](Status status) {
      if (status == Status::NetworkError) {
        ++timeouts;
        // With 3 attempts, the first error gives 1 < 3 and the second 2 < 3, so both retry; the
        // third gives 3 < 3, which is false, and the loop ends with timeouts at 3.
        retry = timeouts < attempts;
      } else if (status == Status::NotFound || status == Status::ServerError) {
        unexpected = true;
      }
    });
    if (retry) {
      // The back-off is computed from the network errors so far, and no wait follows the last
      // attempt.
      co_await engine::WaitRealSeconds{
          core::NetworkUtils::CalculateRetryBackoff(timeouts, kDownloadRetryBaseSeconds, kDownloadRetryMaxSeconds)};
    }
  }
  // Includes the back-off waits. Both reports can follow one download: a network error and then a
  // server error leave timeouts at 1 and unexpected true.
  const int64_t elapsed_ms = outside_.DeviceClock()->UtcMilliseconds() - start_ms;
  if (timeouts > 0) outside_.DownloadLanguageTimeoutError(timeouts, elapsed_ms);
  if (unexpected) outside_.DownloadLanguageUnexpectedError(elapsed_ms);
}

void GameInitializer::Destroy() {
  if (destroyed_) return;
  // Set before the first step, so that a Destroy called again from within the teardown returns at
  // once.
  destroyed_ = true;
  // Before the window and the connection go: the popups' refreshes and a switched-off connection handler.
  if (wireframe_) outside_.Popups().Destroy();
  // The main wireframe closes the connection-error popup first, then dismisses its screens, which still use the
  // wiring's services.
  if (wireframe_) {
    // A standard exception is logged and goes no further, because the wiring, the queue and the
    // connection below must still be disposed.
    try {
      wireframe_->Destroy();
    } catch (const std::exception& error) {
      core::Logger::LogError(error, "Exception when destroying GameInitializer");
    }
  }
  // The storyboards of this login go with its screens: a restart keeps the world, and with it the registry.
  onboarding::StoryboardPresenter::Dispose(world_);
  // The wiring's clients sit over the connection below.
  if (wiring_) wiring_->Destroy();
  if (services_.scenePool) services_.scenePool->Dispose();
  if (progress_) progress_->Dispose();
  if (language_routine_) services_.routineHost->StopRoutine(language_routine_);
  language_routine_ = {};
  sk_ad_network_->Dispose();
  if (queue_) queue_->Dispose();
  queue_.reset();
  // A reconnect that is still waiting is stopped before the connection it would use is disposed.
  if (handler_) handler_->StopPendingReconnect();
  if (connection_) connection_->Dispose();
  // Reset as well as disposed, so that a later pause or quit sees null and skips the connection.
  connection_.reset();
  region_client_.reset();
  if (loader_) loader_->Dispose();
  loader_.reset();
  caches_.reset();
  configs_.reset();
  subscriptions_.clear();
  // The audio player belongs to the client services, which outlive this login, so its music has to
  // be stopped explicitly.
  if (const auto& player = services_.startGame.metagameAudioPlayer) {
    player->StopMusic();
    player->SetMusicState(assets::MetagameAudioCollection::MusicState::kNone);
  }
}

void GameInitializer::OnApplicationFocus(bool focus) {
  if (wireframe_) wireframe_->OnApplicationFocus(focus);
}

void GameInitializer::OnApplicationPause(bool pause) {
  // The members are tested one by one, because a pause can come before Initialize has made them or
  // after Destroy has released the connection.
  if (analytics_) analytics_->LogDeviceBattery(pause ? "Minimize" : "Resume");
  if (wireframe_) wireframe_->OnApplicationPause(pause);
  if (connection_) connection_->Handler()->OnApplicationPause(*connection_, pause);
}

// The remote actions' dispose saves their counters, which a quit or the entry object's end without a restart
// would otherwise lose.
void GameInitializer::DisposeRemoteActions() {
  if (wiring_) wiring_->DisposeRemoteActions();
}

void GameInitializer::OnApplicationQuit() {
  // The counters are saved while the connection still exists. A Destroy that follows the quit
  // finds connection_ null and skips its disposal.
  DisposeRemoteActions();
  if (connection_) connection_->Dispose();
  connection_.reset();
}

// Saves the counters only; taking down the screens and the connection is left to Destroy.
void GameInitializer::OnDestroy() { DisposeRemoteActions(); }

}  // namespace startup
