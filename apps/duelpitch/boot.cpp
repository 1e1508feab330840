#include "apps/duelpitch/boot.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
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
#include "assets/audio/audio_collection_factory.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_readers.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "platform/native/native_popup_manager.h"
#include "platform/net/http_client.h"
#include "platform/net/scripted_round_trip_probe.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/startup_backend.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/shared/generic_popup_view.h"

namespace boot {

namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Why a minute of game time: the start needs a few seconds (the offline strings download gives up after three
// attempts and its back-offs); anything far slower is stuck.
constexpr int kMaxFrames = 60 * 60;
// Why 10 s: a collector on this machine takes the boot's few batches in moments; one that takes longer is not there.
constexpr auto kTelemetryDrain = std::chrono::seconds(10);

// A folder of its own for the account, the downloads and the caches.
class ScratchFolder {
 public:
  ScratchFolder() : path_(fs::temp_directory_path() / ("duelpitch-boot-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_ / "persistent");
    fs::create_directories(path_ / "cache");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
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

// The texts of a start-up failure popup on the login's window ("<title>: <message>"); empty while none is up.
std::string FailurePopupOnWindow(engine::World& world, startup::ClientGameInitializer* login) {
  if (login == nullptr || !login->Initializer().Wireframe()) return {};
  const framework::View* window = login->Initializer().Wireframe()->Window();
  if (window == nullptr) return {};
  for (shared::GenericPopupView* popup : world.FindObjectsOfType<shared::GenericPopupView>(false)) {
    if (popup->Parent() != window) continue;
    const ui::Text* title = popup->textTitle.Get();
    const ui::Text* message = popup->textMessage.Get();
    return (title ? title->GetText() : std::string()) + ": " + (message ? message->GetText() : std::string());
  }
  return {};
}

}  // namespace

int RunBoot() {
  const ScratchFolder scratch;
  testing_support::FakeBackend backend;
  testing_support::StartupAnswers answers;
  answers.pastEveryTutorial = true;
  testing_support::AnswerStartupLoads(backend, answers);

  engine::WorldOptions options;
  options.streaming_assets = content::BuiltinContentFolder();
  options.persistent_data = scratch.Path() / "persistent";
  options.cache = scratch.Path() / "cache";
  engine::World world(options);
  // With a collector address the telemetry leaves for it, spooled in the scratch data folder; without one the
  // desktop stand-ins keep it.
  startup::ClientTelemetrySettings telemetry_settings;
  if (const char* url = std::getenv(startup::ClientTelemetrySettings::kCollectorVariable)) {
    telemetry_settings.collectorUrl = url;
  }
  const std::string collector = telemetry_settings.collectorUrl;
  const std::unique_ptr<startup::ClientTelemetry> telemetry =
      startup::ClientTelemetry::Install(world, std::move(telemetry_settings));
  services::MainThreadDispatcher::Initialize(world);
  // Held: a popup stays up, and the boot reports it.
  auto popup_manager = std::make_shared<native::DesktopNativePopupManager>(true);
  native::InstallNativePopupManager(world, popup_manager);
  auto http = std::make_shared<net::OfflineHttpClient>();
  net::PollEveryFrame(world, http);

  auto readers = std::make_shared<assets::EditorAssetReaders>();
  assets::RegisterItemAssetReaders(*readers);
  assets::RegisterArtTableReaders(*readers);
  core::Parsed<content::SceneReferences> references =
      content::LoadSceneReferences(content::BuiltinContentFolder(), *readers);
  if (!references) return Fail("the built-in content does not read: " + references.Error());

  startup::ClientStartupOptions startup_options;
  startup_options.http = http;
  auto startup_services = std::make_shared<startup::ClientStartupServices>(world, std::move(startup_options));
  auto probe = std::make_shared<net::ScriptedRoundTripProbe>();
  std::vector<std::function<void()>> later;
  startup::ClientGameInitializer* current = nullptr;
  bool hub_shown = false;

  startup::AppDelegateDependencies deps;
  deps.references = *std::move(references);
  deps.services = startup_services;
  deps.readers = readers;
  deps.taskBarrierFactory = std::make_shared<core::TaskBarrierFactory>();
  auto localization = std::make_shared<metagame::MetagameLocalization>(startup_services->Localization());
  deps.createFactoryBuilder = [&world, localization](const startup::ClientServices& services) {
    return std::make_shared<matches::FactoryBuilder>(
        world, services.restart, nullptr, services.externalRequestHandler, services.runtimeConfiguration,
        services.references.tourAssets, services.routineHost, nullptr, services.assetBundleLibrary, nullptr,
        services.debugMenu, services.scenePool, services.itemAssetRepository, localization);
  };
  deps.createStartGameServices = [&world, localization](const startup::ClientServices& services) {
    return startup::MakeStartGameServices(world, services, *localization);
  };
  deps.createGameInitializer = [&](startup::ClientServices& services) {
    startup::ClientInitializerEnvironment environment;
    environment.startup = startup_services.get();
    environment.probe = probe;
    environment.connect = [&](const startup::MetagameConnectionSettings&) {
      return std::make_shared<testing_support::BackendConnection>(
          backend.Client(), [&later](std::function<void()> action) { later.push_back(std::move(action)); });
    };
    environment.wiring.createReplayPlayer = [&world](const startup::GameWiringContext& context,
                                                     const startup::WiredServices& wired) {
      return matches::MakeWiredReplayPlayer(world, context, wired);
    };
    environment.wiring.createRejoinProcess = [&world](const startup::GameWiringContext& context,
                                                      const startup::WiredServices& wired) {
      return matches::MakeWiredRejoinProcess(world, context, wired);
    };
    auto initializer = std::make_unique<startup::ClientGameInitializer>(world, services, std::move(environment));
    current = initializer.get();
    return initializer;
  };
  auto* app = world.CreateGameObject("AppDelegate")->AddComponent<startup::AppDelegate>(std::move(deps));

  bool essentials = false;
  bool loaded = false;
  for (int frame = 0; frame < kMaxFrames && !hub_shown; ++frame) {
    world.RunFrame(kFrameSeconds);
    backend.RunFor(kFrameSeconds);
    for (auto actions = std::move(later); auto& action : actions) action();
    // Every start-up failure shows its popup on the window: the boot ends with its texts.
    if (const std::string failure = FailurePopupOnWindow(world, current); !failure.empty()) return Fail(failure);
    if (!popup_manager->ShownPopups().empty()) return Fail("the essential asset bundles failed to load");
    if (!essentials && app->Services().tables.cardRarity) {
      essentials = true;
      std::fprintf(stderr, "essentials loaded\n");
    }
    if (!loaded && current != nullptr && current->Initializer().Loaded()) {
      loaded = true;
      std::fprintf(stderr, "logged in as %s\n", current->Initializer().Account()->Id().c_str());
      std::fprintf(stderr, "load succeeded (server stack %s)\n", current->Initializer().Metadata().ServerStack.c_str());
    }
    if (current != nullptr && current->Initializer().Wireframe()) {
      const framework::ViewControllerPtr root = current->Initializer().Wireframe()->RootViewController();
      hub_shown = dynamic_cast<main_hub::MainHubViewController*>(root.get()) != nullptr;
    }
  }
  if (!hub_shown) {
    return Fail("timed out after " + std::to_string(kMaxFrames) + " frames (" +
                (!essentials                                  ? "essentials not loaded"
                 : !loaded                                    ? "not loaded"
                 : current->Initializer().Wiring() == nullptr ? "InitializeGame not reached"
                                                              : "the main hub not shown") +
                ")");
  }
  std::fprintf(stderr, "main menu shown\n");
  if (telemetry) DrainTelemetry(world, *telemetry, collector);
  // The login ends as a restart ends it: its wiring lets go of the hub and every service it made.
  current->Destroy();
  return 0;
}

}  // namespace boot
