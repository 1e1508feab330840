#include "apps/duelpitch/boot.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/content/builtin_content.h"
#include "app/content/scene_references.h"
#include "app/matches/factory_builder.h"
#include "app/matches/game_wiring_makers.h"
#include "app/startup/app_delegate.h"
#include "app/startup/client_initializer_services.h"
#include "app/startup/client_startup_services.h"
#include "app/startup/client_telemetry.h"
#include "app/startup/startup_failure_popups.h"
#include "app/startup/trusted_clock_servers.h"
#include "assets/audio/audio_collection_factory.h"
#include "assets/effects/dpi_drag_threshold.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_readers.h"
#include "core/config/defines.h"
#include "core/json/bounded_json.h"
#include "core/logging/logger.h"
#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/friends_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "platform/native/deep_link_plugin.h"
#include "platform/native/native_popup_manager.h"
#include "platform/native/protected_store.h"
#include "platform/net/http_client.h"
#include "platform/net/scripted_round_trip_probe.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "services/ab_tests.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/app_date_time.h"
#include "services/panic_system.h"
#include "services/remote_config.h"
#include "telemetry/game_analytics/profiling_analytics_wrapper.h"
#include "telemetry/task_barrier_profiling_interceptor.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/fixtures/match_host.h"
#include "testing/fixtures/startup_backend.h"
#include "testing/fixtures/tutorial_progress.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/shared/generic_popup_view.h"

namespace boot {

namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Why a minute of game time: the start needs a few seconds (the offline strings download gives up after three
// attempts and its back-offs); anything far slower is stuck.
constexpr int kMaxFrames = 60 * 60;
// Why a minute of real time too: however fast the frames run, a host outside the process answers in its own time.
constexpr auto kMaxBootTime = std::chrono::minutes(1);
// Why 1125 x 2436: the portrait phone screen the views are laid out for (the screen bench's too).
constexpr int kScreenWidth = 1125;
constexpr int kScreenHeight = 2436;
// Why 10 s: a collector on this machine takes the boot's few batches in moments; one that takes longer is not there.
constexpr auto kTelemetryDrain = std::chrono::seconds(10);

// A folder of its own for the account, the downloads and the caches; a folder named by the caller is kept as it is,
// so that a later run finds the account there.
class ScratchFolder {
 public:
  explicit ScratchFolder(fs::path kept = {}) : path_(kept.empty() ? ScratchFolderPath() : kept), kept_(!kept.empty()) {
    std::error_code ignored;
    if (!kept_) fs::remove_all(path_, ignored);
    fs::create_directories(path_ / "persistent", ignored);
    fs::create_directories(path_ / "cache", ignored);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!kept_) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  bool kept_;
};

int Fail(const std::string& why) {
  std::fprintf(stderr, "boot failed: %s\n", why.c_str());
  return 1;
}

// Sends what the telemetry holds before the scratch folder, and its spool with it, goes.
void DrainTelemetry(engine::World& world, startup::ClientTelemetry& telemetry, const std::string& collector) {
  const auto deadline = std::chrono::steady_clock::now() + kTelemetryDrain;
  for (;;) {
    telemetry.Seal();
    if (telemetry.Settled() || std::chrono::steady_clock::now() >= deadline) break;
    world.RunFrame(kFrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fprintf(stderr, "telemetry sent to %s: %llu events delivered, %llu dropped, %zu undelivered\n",
               collector.c_str(), static_cast<unsigned long long>(telemetry.DeliveredEvents()),
               static_cast<unsigned long long>(telemetry.DroppedEvents()), telemetry.SpooledEvents());
}

// A start-up failure popup on the login's window; null while none is up.
shared::GenericPopupView* FailurePopup(engine::World& world, startup::ClientGameInitializer* login) {
  if (login == nullptr || !login->Initializer().Wireframe()) return nullptr;
  const framework::View* window = login->Initializer().Wireframe()->Window();
  if (window == nullptr) return nullptr;
  for (shared::GenericPopupView* popup : world.FindObjectsOfType<shared::GenericPopupView>(false)) {
    if (popup->Parent() == window) return popup;
  }
  return nullptr;
}

// The texts of a start-up failure popup on the login's window ("<title>: <message>"); empty while none is up.
std::string FailurePopupOnWindow(engine::World& world, startup::ClientGameInitializer* login) {
  const shared::GenericPopupView* popup = FailurePopup(world, login);
  if (popup == nullptr) return {};
  const ui::Text* title = popup->textTitle.Get();
  const ui::Text* message = popup->textMessage.Get();
  return (title ? title->GetText() : std::string()) + ": " + (message ? message->GetText() : std::string());
}

// Offline, as the boot's web requests are, but for the match host's replay files: a GET of an address under the
// replay storage gets the file the host keeps there, or 404 when it keeps none.
class HostReplaysHttpClient final : public net::IHttpClient {
 public:
  explicit HostReplaysHttpClient(const testing_support::MatchHost& host) : host_(host) {}

  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    net::HttpResponse response;
    const bool stored_there = request.method == net::HttpMethod::kGet && request.url.starts_with(StoragePrefix());
    if (!stored_there) {
      response.error = net::HttpError::kNetwork;
      response.error_text = net::OfflineHttpClient::kErrorText;
    } else if (const std::optional<std::vector<uint8_t>> file = host_.ReplayAt(request.url)) {
      response.status = 200;
      response.status_line = "HTTP/1.1 200 OK";
      response.body.assign(file->begin(), file->end());
    } else {
      response.status = 404;
      response.status_line = "HTTP/1.1 404 Not Found";
    }
    pending_.push_back({++last_id_, std::move(response), std::move(callback)});
    return last_id_;
  }
  void Cancel(uint64_t id) override {
    std::erase_if(pending_, [id](const Pending& entry) { return entry.id == id; });
  }
  size_t PendingCount() const override { return pending_.size(); }
  void Poll() override {
    if (polling_) return;
    polling_ = true;
    // Requests sent by a callback wait for the next Poll.
    for (auto ready = std::exchange(pending_, {}); Pending & entry : ready) {
      if (entry.callback) entry.callback(entry.response);
    }
    polling_ = false;
  }

 private:
  struct Pending {
    uint64_t id = 0;
    net::HttpResponse response;
    net::HttpCallback callback;
  };
  // The storage address up to the replay id's hole.
  static std::string_view StoragePrefix() {
    return core::Defines::replayBaseUrl.substr(0, core::Defines::replayBaseUrl.find("{0}"));
  }

  const testing_support::MatchHost& host_;
  uint64_t last_id_ = 0;
  std::vector<Pending> pending_;
  bool polling_ = false;
};

// The requests for the addresses a route names leave the process through a real client, to the route's target (the
// named part of the address replaced); every other request goes to `rest`.
class RoutedHttpClient final : public net::IHttpClient {
 public:
  struct Route {
    std::string from;
    std::string to;
  };

  RoutedHttpClient(std::vector<Route> routes, std::shared_ptr<net::IHttpClient> rest,
                   std::shared_ptr<net::IHttpClient> outside)
      : routes_(std::move(routes)), rest_(std::move(rest)), outside_(std::move(outside)) {}

  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    const auto route = std::find_if(routes_.begin(), routes_.end(),
                                    [&request](const Route& r) { return request.url.starts_with(r.from); });
    net::IHttpClient* client = rest_.get();
    const uint64_t id = ++last_id_;
    if (route != routes_.end()) {
      request.url.replace(0, route->from.size(), route->to);
      client = outside_.get();
      outside_urls_[id] = request.url;
    }
    sent_[id] = {client, client->Send(std::move(request),
                                      [this, id, callback = std::move(callback)](const net::HttpResponse& response) {
                                        sent_.erase(id);
                                        outside_urls_.erase(id);
                                        if (callback) callback(response);
                                      })};
    return id;
  }
  void Cancel(uint64_t id) override {
    const auto sent = sent_.find(id);
    if (sent == sent_.end()) return;
    sent->second.first->Cancel(sent->second.second);
    sent_.erase(sent);
    outside_urls_.erase(id);
  }
  size_t PendingCount() const override { return outside_->PendingCount() + rest_->PendingCount(); }
  void Poll() override {
    outside_->Poll();
    rest_->Poll();
  }
  // The address of the oldest request still waiting on a host outside the process; empty when none is.
  std::string WaitingOn() const { return outside_urls_.empty() ? std::string() : outside_urls_.begin()->second; }

 private:
  const std::vector<Route> routes_;
  const std::shared_ptr<net::IHttpClient> rest_;
  const std::shared_ptr<net::IHttpClient> outside_;
  uint64_t last_id_ = 0;
  std::map<uint64_t, std::pair<net::IHttpClient*, uint64_t>> sent_;
  // Ordered by id: the first is the oldest.
  std::map<uint64_t, std::string> outside_urls_;
};

std::string EnvironmentOr(const char* variable, std::string fallback = {}) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? std::string(value) : std::move(fallback);
}

// Points the remote-config module's settings at `url` with its credentials (never printed) and prints what each
// download brings: its number of settings and each A/B test's group. `pending` holds whether a download is under
// way, for a run that ends before its answer.
std::vector<engine::Subscription> ReportRemoteConfig(engine::World& world, const std::string& url,
                                                     const std::string& user, const std::string& password,
                                                     const std::shared_ptr<bool>& pending) {
  if (auto* data = services::ModuleSettings<services::RemoteConfigData>::MutableData(world)) {
    data->Access.productionUrl = url;
    data->Access.productionUserName = user;
    data->Access.productionPassword = password;
  }
  std::vector<engine::Subscription> subscriptions;
  subscriptions.push_back(services::RemoteConfig::DownloadStarted(world).Subscribe([pending] { *pending = true; }));
  subscriptions.push_back(services::RemoteConfig::DownloadFinished(world).Subscribe([&world, url, pending] {
    *pending = false;
    services::RemoteConfig* module = services::RemoteConfig::Instance(world);
    const std::optional<core::Json> document =
        module ? core::ParseBoundedJson(module->CachedData()) : std::optional<core::Json>();
    const size_t settings = document && document->is_object() ? document->size() : 0;
    std::fprintf(stderr, "remote config: %zu settings from %s\n", settings, url.c_str());
    for (const services::ABTest::Test& test : services::ABTest::GetTests(world)) {
      std::fprintf(stderr, "A/B test %s: group %s (version %d)\n", test.name.c_str(), test.FormatedGroup().c_str(),
                   test.version);
    }
  }));
  subscriptions.push_back(services::RemoteConfig::DownloadFailed(world).Subscribe([url, pending] {
    *pending = false;
    std::fprintf(stderr, "remote config: nothing from %s, the stored document stays in force\n", url.c_str());
  }));
  return subscriptions;
}

// A stored file the client cannot use loses its values for this run, and is kept aside by its reader: said at once,
// on standard error and in the log, naming it.
void ReportUnusableStoredFiles(engine::World& world) {
  std::vector<std::string> errors = {world.GetPreferences().LoadError()};
  if (const auto* store = dynamic_cast<const native::FileProtectedStore*>(&native::ProtectedStoreOf(world))) {
    errors.push_back(store->LoadError());
  }
  for (const std::string& error : errors) {
    if (error.empty()) continue;
    std::fprintf(stderr, "%s\n", error.c_str());
    core::Logger::LogWarning("Stored file not used: {Error}", error);
  }
}

// What a native popup over the boot says, in words; empty when none shows. The panic message operators switch on
// in the remote config is one; the essentials' failure is the only other one a boot shows.
std::string NativePopupShown(engine::World& world, const native::DesktopNativePopupManager& popups) {
  const std::vector<native::DesktopNativePopupManager::Shown> shown = popups.ShownPopups();
  if (shown.empty()) return {};
  const services::PanicSystemConfig panic = services::PanicSystem::Config(world);
  for (const auto& popup : shown) {
    if (panic.Enabled && popup.title == panic.Title && popup.message == panic.Message) {
      return "the remote config's panic message shows: \"" + popup.title + "\" \"" + popup.message + "\"";
    }
  }
  return "the essential asset bundles failed to load";
}

}  // namespace

std::filesystem::path ScratchFolderPath() {
  return engine::TempFolder() / ("duelpitch-boot-" + std::to_string(::getpid()));
}

struct BootedClient::State {
  explicit State(fs::path accountFolder) : scratch(std::move(accountFolder)) {}
  const ScratchFolder scratch;
  testing_support::FakeBackend backend;
  // After the backend, which it answers through: it goes first.
  std::unique_ptr<testing_support::MatchHost> host;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<startup::ClientTelemetry> telemetry;
  std::string collector;
  std::shared_ptr<native::DesktopNativePopupManager> popupManager;
  std::shared_ptr<startup::ClientStartupServices> startupServices;
  std::shared_ptr<net::ScriptedRoundTripProbe> probe = std::make_shared<net::ScriptedRoundTripProbe>();
  std::vector<std::function<void()>> later;
  std::vector<engine::Subscription> remoteConfigReports;
  engine::Subscription trustedClockReport;
  std::string remoteConfigUrl;
  std::shared_ptr<bool> remoteConfigPending = std::make_shared<bool>(false);
  startup::ClientGameInitializer* current = nullptr;
  startup::AppDelegate* app = nullptr;
  std::string error;
  // Set with a backend over the network: frames then keep to the wall clock.
  std::optional<RemoteBackend> remote;
  std::chrono::steady_clock::time_point nextFrame;
  int retries = 0;
  // Held by the world's web requests: set when some go to hosts outside the process.
  RoutedHttpClient* routed = nullptr;
  std::function<std::chrono::steady_clock::time_point()> clock = [] { return std::chrono::steady_clock::now(); };
  bool clockGiven = false;
  std::string adsModuleProject;
};

BootedClient::BootedClient(bool matchHost, const NewPlayer* newPlayer,
                           const std::function<void(testing_support::StartupAnswers&)>& adjustAnswers,
                           const BootSettings& settings)
    : state_(std::make_unique<State>(newPlayer && !newPlayer->accountFolder.empty() ? newPlayer->accountFolder
                                                                                    : settings.accountFolder)) {
  State& s = *state_;
  s.adsModuleProject = settings.adsModuleProject;
  if (settings.remote) {
    s.remote = settings.remote;
    matchHost = false;
  }
  // The Social and Events tabs, the friends page and the tournament screens run in the program too.
  testing_support::StartupAnswers answers = testing_support::ProgramAnswers();
  answers.pastEveryTutorial = newPlayer == nullptr;
  // The match history's cells offer the replays the match host keeps.
  if (matchHost) answers.remoteConfigs["EnableReplay"] = true;
  if (newPlayer != nullptr) {
    answers.newPlayer = true;
    answers.tutorials = newPlayer->progress->Tutorials();
    answers.changePlayer = [progress = newPlayer->progress](core::Json& player) { progress->GiveRewards(player); };
  }
  if (adjustAnswers) adjustAnswers(answers);
  testing_support::AnswerProgramRoutes(s.backend, answers);
  if (newPlayer != nullptr) newPlayer->progress->Serve(s.backend);
  if (matchHost) {
    // The hub offers the player's next waiting bag again as it comes back from a match: it opens to a few coins.
    s.backend.AnswerBy("metagame.chestHandler.openPendingChest", [](const core::Json&) {
      return testing_support::FakeBackend::Reply::Success(
          {{"openingChestId", "pending-bag"},
           {"reward", {{"softCurrency", 10}, {"hardCurrency", 0}, {"items", core::Json::array()}}}});
    });
    s.host = std::make_unique<testing_support::MatchHost>();
    if (const std::optional<std::string> error = s.host->Start(s.backend)) {
      s.error = "the match host did not start: " + *error;
      return;
    }
  }

  engine::WorldOptions options;
  options.streaming_assets = content::BuiltinContentFolder();
  options.persistent_data = s.scratch.Path() / "persistent";
  options.cache = s.scratch.Path() / "cache";
  s.world = std::make_unique<engine::World>(options);
  engine::World& world = *s.world;
  ReportUnusableStoredFiles(world);
  if (s.remote && !s.remote->playerId.empty()) {
    // A returning player: the login finds the account stored, as on the device it last played on.
    metagame::Player::SaveAccount({world.GetPreferences(), native::ProtectedStoreOf(world)},
                                  core::Defines::Environment().Id(), s.remote->accessToken, s.remote->playerId);
  }
  // The trusted clock's servers go in before anything reads the clock (the telemetry does); the boot says which
  // server it trusts once one answered.
  startup::TrustedClockServers::Install(world);
  s.trustedClockReport = services::AppDateTime::OnValidationChanged(world).Subscribe([&world](bool validated) {
    const services::AppDateTime* clock = services::AppDateTime::Instance(world);
    if (!validated || clock == nullptr) return;
    const std::string by = clock->ValidatedBy().empty() ? "its stored offset" : clock->ValidatedBy();
    std::fprintf(stderr, "trusted clock: validated by %s\n", by.c_str());
  });
  services::AppDateTime::Initialize(world);
  // With a collector address the telemetry leaves for it, spooled in the scratch data folder; without one the
  // desktop stand-ins keep it.
  startup::ClientTelemetrySettings telemetry_settings;
  if (const char* url = std::getenv(startup::ClientTelemetrySettings::kCollectorVariable)) {
    telemetry_settings.collectorUrl = url;
    // A base address given as "http://host:port/" posts to the same paths as one without the "/".
    while (telemetry_settings.collectorUrl.ends_with('/')) telemetry_settings.collectorUrl.pop_back();
  }
  s.collector = telemetry_settings.collectorUrl;
  s.telemetry = startup::ClientTelemetry::Install(world, std::move(telemetry_settings));
  services::MainThreadDispatcher::Initialize(world);
  // A phone's portrait screen, as the screens are laid out for.
  world.GetScreen().SetSize(kScreenWidth, kScreenHeight);
  // The main scene's event system: every screen's taps go through it, across scene loads. A drag starts after the
  // same finger travel on every screen's density.
  engine::GameObject* events = world.CreateGameObject("EventSystem");
  events->AddComponent<assets::DPIDragThreshold>(events->AddComponent<ui::EventSystem>());
  world.DontDestroyOnLoad(events);
  // Held: a popup stays up, and the boot reports it.
  s.popupManager = std::make_shared<native::DesktopNativePopupManager>(true);
  native::InstallNativePopupManager(world, s.popupManager);
  std::shared_ptr<net::IHttpClient> http;
  if (s.host) {
    http = std::make_shared<HostReplaysHttpClient>(*s.host);
  } else {
    http = std::make_shared<net::OfflineHttpClient>();
  }
  const bool remote_config_named = !settings.remoteConfigUrl.empty();
  const std::string remote_config_url =
      remote_config_named ? settings.remoteConfigUrl : EnvironmentOr("DUELPITCH_REMOTE_CONFIG_URL");
  const std::string remote_assets_url =
      settings.remoteAssetsUrl.empty() ? EnvironmentOr(kRemoteAssetsVariable) : settings.remoteAssetsUrl;
  const std::string pictures_url = EnvironmentOr(kPicturesVariable);
  std::vector<RoutedHttpClient::Route> routes;
  if (!remote_config_url.empty()) {
    routes.push_back({remote_config_url, remote_config_url});
    s.remoteConfigUrl = remote_config_url;
    s.remoteConfigReports = ReportRemoteConfig(
        world, remote_config_url,
        remote_config_named ? settings.remoteConfigUser : EnvironmentOr("DUELPITCH_REMOTE_CONFIG_USER"),
        remote_config_named ? settings.remoteConfigPassword : EnvironmentOr("DUELPITCH_REMOTE_CONFIG_PASSWORD"),
        s.remoteConfigPending);
  }
  if (!remote_assets_url.empty()) routes.push_back({remote_assets_url, remote_assets_url});
  if (!pictures_url.empty()) routes.push_back({testing_support::kFixturePictureHost, pictures_url});
  if (!routes.empty()) {
    auto routed = std::make_shared<RoutedHttpClient>(
        std::move(routes), std::move(http),
        settings.outsideHttp ? settings.outsideHttp : std::make_shared<net::CurlHttpClient>());
    s.routed = routed.get();
    http = std::move(routed);
  }
  if (settings.clock) {
    s.clock = settings.clock;
    s.clockGiven = true;
  }
  net::PollEveryFrame(world, http);

  auto readers = std::make_shared<assets::EditorAssetReaders>();
  assets::RegisterItemAssetReaders(*readers);
  assets::RegisterArtTableReaders(*readers);
  core::Parsed<content::SceneReferences> references =
      content::LoadSceneReferences(content::BuiltinContentFolder(), *readers);
  if (!references) {
    s.error = "the built-in content does not read: " + references.Error();
    return;
  }

  startup::ClientStartupOptions startup_options;
  startup_options.http = http;
  startup_options.remoteAssetsUrl = remote_assets_url;
  s.startupServices = std::make_shared<startup::ClientStartupServices>(world, std::move(startup_options));

  startup::AppDelegateDependencies deps;
  deps.references = *std::move(references);
  deps.services = s.startupServices;
  deps.readers = readers;
  // The start-up's barriers report how long each of their tasks took, on the world's real time.
  deps.taskBarrierFactory = std::make_shared<telemetry::ProfilingTaskBarrierFactory>(
      std::make_shared<telemetry::ProfilingAnalyticsWrapper>(world),
      [&world] { return static_cast<int64_t>(std::llround(world.GetTime().UnscaledTimeAsDouble() * 1e6)); });
  auto localization = std::make_shared<metagame::MetagameLocalization>(s.startupServices->Localization());
  deps.createFactoryBuilder = [&world, localization](const startup::ClientServices& services) {
    return std::make_shared<matches::FactoryBuilder>(
        world, services.restart, nullptr, services.externalRequestHandler, services.runtimeConfiguration,
        services.references.tourAssets, services.routineHost, nullptr, services.assetBundleLibrary, nullptr,
        services.debugMenu, services.scenePool, services.itemAssetRepository, localization);
  };
  deps.createStartGameServices = [&world, localization](const startup::ClientServices& services) {
    return startup::MakeStartGameServices(world, services, *localization);
  };
  deps.createGameInitializer = [&s](startup::ClientServices& services) {
    startup::ClientInitializerEnvironment environment;
    environment.startup = s.startupServices.get();
    environment.probe = s.probe;
    if (s.remote) {
      // The real connection, to the named backend in place of the build's environment; plain TCP.
      environment.connect = [&s, &services](const startup::MetagameConnectionSettings& built) {
        startup::MetagameConnectionSettings named = built;
        named.host = s.remote->host;
        named.port = s.remote->port;
        named.useSsl = false;
        named.reconnect = true;
        named.certificatePath.clear();
        return startup::MakeMetagameConnection(*s.world, named, *services.runtimeConfiguration, *services.routineHost);
      };
    } else {
      environment.connect = [&s](const startup::MetagameConnectionSettings&) {
        return std::make_shared<testing_support::BackendConnection>(
            s.backend.Client(), [&s](std::function<void()> action) { s.later.push_back(std::move(action)); });
      };
    }
    environment.wiring.createReplayPlayer = [&s](const startup::GameWiringContext& context,
                                                 const startup::WiredServices& wired) {
      // The host records its replays under this login's configuration, as the backend's servers do.
      if (s.host) s.host->SetConfigHash(context.configs.LocalHash());
      return matches::MakeWiredReplayPlayer(*s.world, context, wired);
    };
    environment.wiring.createReplayPlayback =
        [&s](const startup::GameWiringContext& context, const startup::WiredServices& wired,
             std::shared_ptr<front_end::IMatchFactory> matchFactory,
             std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer,
             std::shared_ptr<server::rooms::ISimulationFactory> simulation) {
          return matches::MakeWiredReplayPlayback(*s.world, context, wired, std::move(matchFactory),
                                                  std::move(localClientServer), std::move(simulation));
        };
    if (!s.adsModuleProject.empty()) environment.wiring.adsModuleProject = s.adsModuleProject;
    environment.wiring.createRejoinProcess = [&s](const startup::GameWiringContext& context,
                                                  const startup::WiredServices& wired) {
      return matches::MakeWiredRejoinProcess(*s.world, context, wired);
    };
    auto initializer = std::make_unique<startup::ClientGameInitializer>(*s.world, services, std::move(environment));
    s.current = initializer.get();
    return initializer;
  };
  s.app = world.CreateGameObject("AppDelegate")->AddComponent<startup::AppDelegate>(std::move(deps));
  // The main scene's receiver of links, as the app's scene places it.
  engine::GameObject* links = world.CreateGameObject(native::DeepLinkPlugin::kListenerObjectName);
  links->AddComponent<startup::DeepLinkListener>(*s.app);
  world.DontDestroyOnLoad(links);
}

void BootedClient::ReceiveLink(const std::string& url) { native::DeepLinkPlugin::Of(*state_->world).InjectLink(url); }

BootedClient::~BootedClient() {
  // A silent host: the run ends before the download does, which is said as a failed one is.
  if (*state_->remoteConfigPending) {
    std::fprintf(stderr, "remote config: no answer from %s before the run's end, the stored document stays in force\n",
                 state_->remoteConfigUrl.c_str());
  }
  if (!state_->world) return;
  Quit();
  // The login ends as a restart ends it: its wiring lets go of the hub and every service it made.
  if (state_->current != nullptr) state_->current->Destroy();
}

void BootedClient::Quit() {
  if (state_->world) state_->world->Quit();
}

engine::World& BootedClient::World() { return *state_->world; }
testing_support::FakeBackend& BootedClient::Backend() { return state_->backend; }
testing_support::MatchHost* BootedClient::Host() { return state_->host.get(); }

const RemoteBackend* BootedClient::Remote() const { return state_->remote ? &*state_->remote : nullptr; }

std::string BootedClient::PopupOnWindow() { return FailurePopupOnWindow(*state_->world, state_->current); }
startup::ClientGameInitializer* BootedClient::Login() { return state_->current; }

void BootedClient::RunFrame() {
  State& s = *state_;
  if (s.remote) {
    // A backend over the network answers in wall-clock time: a frame lasts its 1/60 s.
    const auto now = std::chrono::steady_clock::now();
    if (s.nextFrame < now) s.nextFrame = now;
    std::this_thread::sleep_until(s.nextFrame);
    s.nextFrame += std::chrono::microseconds(1000000 / 60);
  }
  s.world->RunFrame(kFrameSeconds);
  s.backend.RunFor(kFrameSeconds);
  if (s.host) s.host->Pump(kFrameSeconds);
  for (auto actions = std::move(s.later); auto& action : actions) action();
}

framework::ViewControllerPtr BootedClient::RootScreen() const {
  startup::ClientGameInitializer* login = state_->current;
  if (login == nullptr || !login->Initializer().Wireframe()) return nullptr;
  return login->Initializer().Wireframe()->RootViewController();
}

int BootedClient::ShowMainHub() { return Boot(true); }

int BootedClient::Load() { return Boot(false); }

int BootedClient::Boot(bool untilHub) {
  State& s = *state_;
  if (!s.error.empty()) return Fail(s.error);
  bool essentials = false;
  bool loaded = false;
  bool hub_shown = false;
  auto start = s.clock();
  // Frames that waited on no outside answer: only those count against kMaxFrames.
  int frames = 0;
  std::string waiting;
  while (!hub_shown && frames < kMaxFrames && s.clock() - start < kMaxBootTime) {
    RunFrame();
    waiting = s.routed != nullptr ? s.routed->WaitingOn() : std::string();
    if (waiting.empty()) {
      ++frames;
    } else if (!s.clockGiven && !s.remote) {
      // Fixed frames would spin while the host takes its time: they give it the processor.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A refused login offers the account's recovery, which no retry gets past: the boot ends naming the login.
    if (const std::string refused = RefusedLogin(); !refused.empty()) return Fail(refused);
    // Every start-up failure shows its popup on the window: the boot ends with its texts, or against a backend
    // over the network retries from it first.
    if (const std::string failure = FailurePopupOnWindow(*s.world, s.current); !failure.empty()) {
      if (!s.remote) return Fail(failure);
      if (s.retries >= RemoteBackend::kRetries) {
        return Fail("gave up on the backend at " + s.remote->host + ":" + std::to_string(s.remote->port) + " after " +
                    std::to_string(s.retries) + " retries: " + failure);
      }
      ++s.retries;
      std::fprintf(stderr, "%s (retry %d of %d)\n", failure.c_str(), s.retries, RemoteBackend::kRetries);
      if (!RetryFromPopup()) return Fail("the popup's retry button did not close it: " + failure);
      frames = 0;
      start = s.clock();
      continue;
    }
    if (const std::string popup = NativePopupShown(*s.world, *s.popupManager); !popup.empty()) return Fail(popup);
    if (!essentials && s.app->Services().tables.cardRarity) {
      essentials = true;
      std::fprintf(stderr, "essentials loaded\n");
    }
    if (!loaded && s.current != nullptr && s.current->Initializer().Loaded()) {
      loaded = true;
      std::fprintf(stderr, "logged in as %s\n", s.current->Initializer().Account()->Id().c_str());
      std::fprintf(stderr, "load succeeded (server stack %s)\n",
                   s.current->Initializer().Metadata().ServerStack.c_str());
    }
    if (!untilHub && loaded && s.current->Initializer().Wiring() != nullptr) return 0;
    hub_shown = dynamic_cast<main_hub::MainHubViewController*>(RootScreen().get()) != nullptr;
  }
  if (!hub_shown) {
    const std::string stage = !essentials                                    ? "essentials not loaded"
                              : !loaded                                      ? "not loaded"
                              : s.current->Initializer().Wiring() == nullptr ? "InitializeGame not reached"
                                                                             : "the main hub not shown";
    if (frames >= kMaxFrames) return Fail("timed out after " + std::to_string(kMaxFrames) + " frames (" + stage + ")");
    return Fail("timed out after a minute" + (waiting.empty() ? std::string() : " waiting on " + waiting) + " (" +
                stage + ")");
  }
  std::fprintf(stderr, "main menu shown\n");
  return 0;
}

std::string BootedClient::RefusedLogin() {
  const State& s = *state_;
  if (s.current == nullptr) return {};
  const startup::StartupFailurePopups* popups = s.current->Services().DefaultPopups();
  if (popups == nullptr || !popups->ResyncPopupShown()) return {};
  const std::string backend =
      s.remote ? "the backend at " + s.remote->host + ":" + std::to_string(s.remote->port) : std::string("the backend");
  if (s.remote && !s.remote->playerId.empty()) {
    return backend + " refused the login of " + s.remote->playerId +
           " as unauthorized (DUELPITCH_ACCESS_TOKEN is not that player's token, or the backend knows no such player)";
  }
  const metagame::Player* account = s.current->Initializer().Account();
  return backend + " refused the login of " + (account != nullptr ? account->Id() : std::string("the stored account")) +
         " as unauthorized";
}

bool BootedClient::RetryFromPopup() {
  State& s = *state_;
  const shared::GenericPopupView* popup = FailurePopup(*s.world, s.current);
  const framework::widgets::AnimatedButton* retry =
      popup != nullptr && !popup->buttons.empty() ? popup->buttons.front().button.Get() : nullptr;
  if (retry == nullptr) return false;
  ui::UiDriver(*s.world).Tap(retry->GetGameObject());
  // Why 5 s: the popup's exit transition takes under a second.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    if (FailurePopup(*s.world, s.current) != popup) return true;
    RunFrame();
  }
  return false;
}

void BootedClient::SendTelemetry() {
  Quit();
  if (state_->telemetry) DrainTelemetry(*state_->world, *state_->telemetry, state_->collector);
}

int RunBoot(const RemoteBackend* remote) {
  BootSettings settings;
  if (remote != nullptr) settings.remote = *remote;
  BootedClient client(false, nullptr, {}, settings);
  const int result = client.ShowMainHub();
  if (result == 0) client.SendTelemetry();
  return result;
}

}  // namespace boot
