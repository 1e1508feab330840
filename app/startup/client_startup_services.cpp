/*
 * Turns the app's start-up steps into calls on services that are mostly looked up through the
 * world. The object itself keeps just the options, a shared async loader, the sound engine pointer
 * and the preferences. Construction loads the sound project and creates the sound component; the
 * preferences are then made over that component, and the start-up language, the effects switch and
 * other callers read them, so InitializePreferences has to come before those. The makers at the
 * end hand the one HTTP client and the build number to the remote-assets and bundle objects.
 */
#include "app/startup/client_startup_services.h"

#include <cassert>
#include <utility>

#include "app/content/builtin_content.h"
#include "app/startup/client_match_analytics.h"
#include "assets/arenas/quality_wrapper.h"
#include "assets/audio/audio_collection_readers.h"
#include "assets/audio/sound_engine.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/remote_bundle_manifest_loader.h"
#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "platform/audio/audio_engine.h"
#include "platform/engine/whole_file.h"
#include "platform/engine/world.h"
#include "platform/native/games_services_sdk.h"
#include "services/ab_tests.h"
#include "services/framework/build_info.h"
#include "services/panic_system.h"
#include "services/quality_settings.h"
#include "services/remote_config.h"
#include "services/secure_networking.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/monitoring/adjust.h"
#include "telemetry/monitoring/firebase_wrapper.h"
#include "ui/framework/smart_text.h"

namespace startup {

namespace {

// The rich-text set-up numbers its languages as the localization manager does.
framework::Language SmartTextLanguage(services::LocalizationManager& manager) {
  const auto selected = manager.SelectedLocalizationLanguage();
  // The manager may have no selected language yet, in which case the rich text is set up for
  // English.
  const services::Language language = selected ? selected->GetLanguage() : services::Language::English;
  // The cast carries the bare number across, so a language added to or moved in one enum needs the
  // same value in the other, or the text gets another language's fonts.
  return static_cast<framework::Language>(static_cast<int32_t>(language));
}

// The remote manifest read from the storage location the library discovers.
class LibraryRemoteManifestLoader final : public assets::IBundleManifestLoader, assets::IBundlesStorageUrlProvider {
 public:
  // The loader receives *this as its URL provider, so a call to LoadManifest comes back through
  // GetBundlesStorageUrl below and on to the library. Handing out *this before construction ends
  // is fine as long as the loader's constructor does not call it, because library_ is declared
  // first and is already bound.
  LibraryRemoteManifestLoader(assets::IAssetBundleLibrary& library, const std::string& build_number,
                              std::shared_ptr<net::IHttpClient> http, engine::Console& console)
      : library_(library),
        loader_(*this, std::string(core::Defines::platform), build_number, std::move(http), console) {}
  void LoadManifest(assets::ManifestComplete complete, assets::ManifestFailure failure) override {
    loader_.LoadManifest(std::move(complete), std::move(failure));
  }

 private:
  void GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                            std::function<void(const std::exception&)> on_error) override {
    library_.GetBundlesStorageUrl(std::move(callback), std::move(on_error));
  }

  // REQUIRES: the library outlives the loader (both the entry object's, for the whole run).
  assets::IAssetBundleLibrary& library_;
  assets::RemoteBundleManifestLoader loader_;
};

// Why 64 KiB: the collection names four states; anything larger is not ours.
constexpr size_t kMaxAudioConfigBytes = 64 << 10;

// The SoundEngine component on a scene object of its own that outlives every scene, with the content's
// ConfigAudioCollection; without a readable one it has no config (and says so when it is set).
assets::SoundEngine* CreateSoundEngine(engine::World& world, const std::filesystem::path& content) {
  // Stays null when the file cannot be read or exceeds the limit. The component is created all the
  // same, so the caller gets a usable pointer either way and the failure shows as a console error.
  std::shared_ptr<const assets::ConfigAudioCollection> config;
  const engine::WholeFile read =
      engine::ReadWholeFile(content / content::kConfigAudioCollectionFileName, kMaxAudioConfigBytes);
  if (read.Ok()) {
    assets::EditorAssetReaders readers;
    // The readers have to be registered before ReadText, which relies on them to build the
    // collection from the file's bytes.
    assets::RegisterAudioCollectionReaders(readers, audio::AudioEngine::SharedOf(world));
    config = readers.ReadText<assets::ConfigAudioCollection>(read.bytes, "ConfigAudioCollection");
  } else {
    world.GetConsole().LogError("Audio error: " + read.error);
  }
  engine::GameObject* object = world.CreateGameObject("SoundEngine");
  // ClientStartupServices keeps a raw pointer to the component for its whole life, so a scene
  // change must not destroy the object that carries it.
  world.DontDestroyOnLoad(object);
  return object->AddComponent<assets::SoundEngine>(std::move(config));
}

}  // namespace

ClientStartupServices::ClientStartupServices(engine::World& world, ClientStartupOptions options)
    : world_(world),
      options_(std::move(options)),
      async_loader_(std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(world))) {
  assert(options_.http);
  // The sound engine starts over the project the content ships: without it every bank, event and state is invalid.
  const std::filesystem::path& content = world.GetApplication().StreamingAssetsPath();
  // Without a content folder sound_engine_ remains null, and InitializePreferences then falls back
  // to the switches that drive no engine.
  if (content.empty()) return;
  audio::AudioEngine::Of(world).LoadProject(content / content::kSoundProjectFileName);
  sound_engine_ = CreateSoundEngine(world, content);
}

ClientStartupServices::~ClientStartupServices() = default;

void ClientStartupServices::InitializeModules() {
  // The modules' requests go through the app's HTTP client unless the world already names one.
  services::SecureNetworkingSettings& networking = services::SecureNetworkingSettings::Of(world_);
  // Filled in before the three initialisers run, so a request started by one of them already finds
  // the client. A client set earlier on the world wins over the one in the options.
  if (!networking.client) networking.client = options_.http;
  services::RemoteConfig::Initialize(world_);
  services::ABTest::Initialize(world_);
  services::QualitySettings::Initialize(world_);
}

// The match's own analytics sender starts its session once the module it sends through is initialised.
void ClientStartupServices::InitializeAttribution() {
  telemetry::Adjust::Initialize(world_);
  CreateMatchAnalyticsSender(world_);
}

void ClientStartupServices::InitializePanicSystem() { services::PanicSystem::Initialize(world_); }

void ClientStartupServices::InitializeLogging() {
  auto level_switch = core::LoggerFactory::CreateLoggingLevelSwitch(core::Defines::logEventLevel);
  core::Logger::SetLoggingLevelSwitch(level_switch);
  // The logger is built on the same switch that Logger was just given, so both work from one level
  // setting.
  core::Logger::Install(core::LoggerFactory::CreateLogger(level_switch));
}

void ClientStartupServices::InitializeCrashReporting() { telemetry::FirebaseWrapper::InitializeFirebase(world_); }

void ClientStartupServices::Breadcrumb(const std::string& line) { telemetry::FirebaseWrapper::Log(world_, line); }

void ClientStartupServices::SetAnalyticsHeader(const std::string& key, const std::string& value) {
  telemetry::Analytics::SetHeaderModifier(world_, key, telemetry::AnalyticsValue(value));
}

void ClientStartupServices::SendEvent(const std::string& name) { telemetry::Analytics::SendEvent(world_, name); }

std::string ClientStartupServices::BuildNumber() { return services::BuildInfo::BuildNumber(world_); }

services::LocalizationManager& ClientStartupServices::Localization() {
  // Looked up in the world on each call rather than cached, so a manager made elsewhere is used
  // too. One made here is kept across scene changes, as its strings are needed in all of them.
  if (auto* manager = services::LocalizationManager::Instance(world_)) return *manager;
  engine::GameObject* object = world_.CreateGameObject("LocalizationManager");
  world_.DontDestroyOnLoad(object);
  return *object->AddComponent<services::LocalizationManager>();
}

void ClientStartupServices::InitializeLocalization(const std::string& language_id) {
  services::LocalizationManager& manager = Localization();
  // Must precede the rich-text set-up, which reads the manager's selected language; in the other
  // order it would see no selection and take English.
  manager.Initialize(language_id);
  framework::SmartTextInitializer::Init(world_, SmartTextLanguage(manager), options_.installedFonts);
}

std::string ClientStartupServices::Localize(const std::string& key) { return Localization().GetLocalizedString(key); }

engine::Routine ClientStartupServices::LoadStartupLanguage() {
  // The steps depend on each other: the stored preference picks the language, its strings are
  // loaded, and the broadcast follows so that listeners looking up text find the new strings. Both
  // waits suspend the routine, so this object and the manager must stay alive until it finishes.
  // Preferences() requires InitializePreferences to have run.
  services::LocalizationManager& manager = Localization();
  co_await manager.SetPreferredLanguage(Preferences().GetLanguage());
  co_await manager.LoadLanguageStrings();
  services::LocalizationManager::BroadcastStringsLoadedMessage(world_);
  UpdateSmartTextLanguage();
}

void ClientStartupServices::UpdateSmartTextLanguage() {
  framework::SmartTextInitializer::OnLanguageUpdated(world_, SmartTextLanguage(Localization()),
                                                     options_.installedFonts);
}

void ClientStartupServices::InitializeProviders() {
  native::IGamesServicesSdk& games = native::GamesServicesSdkOf(world_);
  native::GamesServicesClientConfiguration configuration;
  configuration.RequestIdToken = true;
  configuration.RequestEmail = true;
  // The configuration goes in before Activate, so the ID token and email requests are in place
  // when the service becomes active.
  games.InitializeInstance(configuration);
  games.Activate();
}

// Our session library writes no log lines at all, so errors only holds already.
void ClientStartupServices::SetSessionLogLevelErrorsOnly() {}

void ClientStartupServices::InitializePreferences(const core::IRuntimeConfiguration& configuration) {
  // The cast gives both branches one common type, so the conditional yields a reference to the
  // real object and copies nothing. no_sound_engine_ is declared before preferences_ and therefore
  // destroyed after it.
  services::ISoundEngineSwitches& switches =
      sound_engine_ ? static_cast<services::ISoundEngineSwitches&>(*sound_engine_) : no_sound_engine_;
  // A second call replaces the earlier preferences. The new object is fully built before the old
  // one is destroyed, and references obtained from Preferences() before the call are invalid
  // afterwards.
  preferences_ = std::make_unique<services::AppPreferences>(world_, configuration, switches);
}

services::IAppPreferences& ClientStartupServices::Preferences() {
  assert(preferences_);
  return *preferences_;
}

void ClientStartupServices::ApplyQualitySettings(const core::RemoteConfigPtr& config) {
  // The config is dereferenced unchecked, so it must not be null.
  assets::QualityWrapper::SetQualitySettingsConfig(world_, config->QualitySettings());
}

bool ClientStartupServices::SfxEnabled() { return Preferences().GetSfxEnabled(); }

void ClientStartupServices::PauseAllAudio() { audio::AudioEngine::Of(world_).PauseAll(); }

std::shared_ptr<services::RemoteAssetsClient> ClientStartupServices::CreateRemoteAssetsClient(int64_t build_number) {
  const std::string address =
      options_.remoteAssetsUrl.empty() ? std::string(core::Defines::remoteAssetsServer) : options_.remoteAssetsUrl;
  return std::make_shared<services::RemoteAssetsClient>(address, std::string(core::Defines::remoteAssetsProject),
                                                        build_number, options_.http, world_.GetConsole());
}

std::shared_ptr<assets::IAssetBundleLibrary> ClientStartupServices::CreateAssetBundleLibrary(
    core::CoroutineWrapper& routine_host) {
  // Libraries made here share the one async loader of this object, while routine_host stays the
  // caller's.
  return assets::AssetBundleLibraryFactory::Create(
      world_, async_loader_, assets::AssetBundleLibraryOptions::OfBuild(BuildNumber()), routine_host, options_.http);
}

std::shared_ptr<assets::IBundleManifestLoader> ClientStartupServices::CreateRemoteBundleManifestLoader(
    assets::IAssetBundleLibrary& library) {
  // The returned loader holds a plain reference to the library and does not extend its life, even
  // where the caller owns it through a shared pointer.
  return std::make_shared<LibraryRemoteManifestLoader>(library, BuildNumber(), options_.http, world_.GetConsole());
}

}  // namespace startup
