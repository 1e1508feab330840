#pragma once

// ClientStartupServices is the app's IStartupServices: each operation makes
// the real call over the world's services (panic message, the process
// logger, the crash reporter's front and its breadcrumbs, the analytics
// module, the localization manager with the rich-text set-up, the platform
// games service, the quality wrapper, the sound engine, the stored
// preferences) and the makers build the remote-assets
// client, the asset-bundle library with its built-in manifest and the
// remote manifest loader. Every web request goes through the HTTP client
// it is given, so a test or an offline run keeps all traffic in process.
// The localization manager is the world's, made on a scene object of its
// own when the world has none. Over content it also makes the sound engine's
// SoundEngine component (its own scene object, kept across scenes) with the
// content's music and effects states: the preferences set it when they are
// made and at every flip. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "app/startup/startup_services.h"
#include "core/async_loader.h"
#include "platform/net/http_client.h"
#include "services/app_preferences.h"
#include "services/localization_manager.h"

namespace engine {
class World;
}

namespace assets {
class SoundEngine;
}

namespace startup {

struct ClientStartupOptions {
  // Every web request of the remote assets, the bundles and the modules (remote config). REQUIRES: not null.
  std::shared_ptr<net::IHttpClient> http;
  // The remote-assets service's address (no trailing '/'); empty: the built-in one.
  std::string remoteAssetsUrl;
  // The device's installed font names, for the rich-text fallback fonts.
  std::vector<std::string> installedFonts;
};

class ClientStartupServices final : public IStartupServices {
 public:
  // REQUIRES: world outlives this object; options.http is set.
  ClientStartupServices(engine::World& world, ClientStartupOptions options);
  ~ClientStartupServices() override;
  ClientStartupServices(const ClientStartupServices&) = delete;
  ClientStartupServices& operator=(const ClientStartupServices&) = delete;

  void InitializeModules() override;
  void InitializeAttribution() override;
  void InitializePanicSystem() override;
  void InitializeLogging() override;
  void InitializeCrashReporting() override;
  void Breadcrumb(const std::string& line) override;
  void SetAnalyticsHeader(const std::string& key, const std::string& value) override;
  void SendEvent(const std::string& name) override;
  std::string BuildNumber() override;
  void InitializeLocalization(const std::string& language_id) override;
  std::string Localize(const std::string& key) override;
  engine::Routine LoadStartupLanguage() override;
  void InitializeProviders() override;
  void SetSessionLogLevelErrorsOnly() override;
  void InitializePreferences(const core::IRuntimeConfiguration& configuration) override;
  void ApplyQualitySettings(const core::RemoteConfigPtr& config) override;
  bool SfxEnabled() override;
  void PauseAllAudio() override;
  std::shared_ptr<services::RemoteAssetsClient> CreateRemoteAssetsClient(int64_t build_number) override;
  std::shared_ptr<assets::IAssetBundleLibrary> CreateAssetBundleLibrary(core::CoroutineWrapper& routine_host) override;
  std::shared_ptr<assets::IBundleManifestLoader> CreateRemoteBundleManifestLoader(
      assets::IAssetBundleLibrary& library) override;

  // What a login's services share with the entry object's.
  // REQUIRES: InitializePreferences ran.
  services::IAppPreferences& Preferences();
  services::LocalizationManager& Localization();
  const std::shared_ptr<net::IHttpClient>& Http() const { return options_.http; }
  // The rich-text set-up follows the selected language.
  void UpdateSmartTextLanguage();

 private:
  // Fixed after construction.
  engine::World& world_;
  const ClientStartupOptions options_;
  const std::shared_ptr<core::AsyncLoader> async_loader_;

  // Frame-loop state.
  services::NullSoundEngineSwitches no_sound_engine_;
  // The world's SoundEngine component; null without content.
  assets::SoundEngine* sound_engine_ = nullptr;
  std::unique_ptr<services::AppPreferences> preferences_;
};

}  // namespace startup
