#pragma once

// IStartupServices is what the entry object asks of the outside world while
// the client boots: the maker's modules the app loads with (remote config,
// A/B tests, quality tiers), the install attribution, the panic system, logging, crash reporting and its
// breadcrumbs, analytics, localization, the platform games service, the
// session library's logging, the audio output, and the makers of the
// services that need the network or the content (asset-bundle library,
// remote assets). The app's implementation calls the real services; tests
// record. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/bundle_manifest_loader.h"
#include "core/config/remote_config.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/routine.h"
#include "services/remote_assets_client.h"

namespace startup {

class IStartupServices {
 public:
  virtual ~IStartupServices() = default;

  // The modules the app loads with: the remote-config module (its first frame downloads), the A/B tests and the
  // quality tiers over it.
  virtual void InitializeModules() = 0;
  // The install attribution's start-up, once the first scene is loaded.
  virtual void InitializeAttribution() = 0;
  virtual void InitializePanicSystem() = 0;
  // The process logger at the compile-time level.
  virtual void InitializeLogging() = 0;
  virtual void InitializeCrashReporting() = 0;
  // A crash-report breadcrumb line.
  virtual void Breadcrumb(const std::string& line) = 0;
  virtual void SetAnalyticsHeader(const std::string& key, const std::string& value) = 0;
  // An analytics event without parameters.
  virtual void SendEvent(const std::string& name) = 0;
  // The build number as the build carries it (may not be a number).
  virtual std::string BuildNumber() = 0;
  // The localization service in `language_id`, then the rich-text set-up.
  virtual void InitializeLocalization(const std::string& language_id) = 0;
  // The text of a localization key in the current language.
  virtual std::string Localize(const std::string& key) = 0;
  // The preferred language's strings: selection, load, broadcast, rich-text update.
  virtual engine::Routine LoadStartupLanguage() = 0;
  // The platform games service (ID token and e-mail), activated as the social
  // platform. The entry object starts the social SDK itself.
  virtual void InitializeProviders() = 0;
  // The session library logs errors only.
  virtual void SetSessionLogLevelErrorsOnly() = 0;
  // The stored preferences over the entry object's configuration and the sound engine.
  virtual void InitializePreferences(const core::IRuntimeConfiguration& configuration) = 0;
  // The remote configuration changed: the quality settings follow it.
  virtual void ApplyQualitySettings(const core::RemoteConfigPtr& config) = 0;
  virtual bool SfxEnabled() = 0;
  virtual void PauseAllAudio() = 0;

  // Makers. Each is called once per run of the app.
  virtual std::shared_ptr<services::RemoteAssetsClient> CreateRemoteAssetsClient(int64_t build_number) = 0;
  // The library runs its routines on `routine_host`, which outlives it.
  virtual std::shared_ptr<assets::IAssetBundleLibrary> CreateAssetBundleLibrary(
      core::CoroutineWrapper& routine_host) = 0;
  virtual std::shared_ptr<assets::IBundleManifestLoader> CreateRemoteBundleManifestLoader(
      assets::IAssetBundleLibrary& library) = 0;
};

}  // namespace startup
