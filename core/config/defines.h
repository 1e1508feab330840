#pragma once

// The values fixed when the client is built: versions every match and replay
// must agree on, the metagame port, the platform that selects asset bundles,
// the addresses of the store, legal, share, remote-assets and replay pages,
// the certificate of the secure connection, and the initial log level. The
// hosts come from the build settings (core/CMakeLists.txt). Constant: safe
// from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/build_settings.h"
#include "core/logging/log_event.h"
#include "platform/engine/application.h"

namespace core {

// A backend environment the build can talk to.
class EnvironmentData {
 public:
  EnvironmentData(std::string id, std::string metagame_url, std::string http_server_url, bool use_ssl)
      : id_(std::move(id)),
        metagame_url_(std::move(metagame_url)),
        http_server_url_(std::move(http_server_url)),
        use_ssl_(use_ssl) {}

  const std::string& Id() const { return id_; }
  const std::string& MetagameUrl() const { return metagame_url_; }  // host of the metagame backend
  const std::string& HttpServerUrl() const { return http_server_url_; }
  bool UseSsl() const { return use_ssl_; }

  // "production": the production metagame host, no HTTP server, TLS.
  static const EnvironmentData& ProductionEnv();
  // Every environment the build knows: production only.
  static std::vector<EnvironmentData> AllEnvs();

  friend bool operator==(const EnvironmentData&, const EnvironmentData&) = default;

 private:
  std::string id_;
  std::string metagame_url_;
  std::string http_server_url_;
  bool use_ssl_;
};

struct Defines {
  static constexpr int32_t gameplayVersion = 2110;
  static constexpr std::string_view replayVersion = "2110";
  // The two holes are filled by the asset-bundle library.
  static constexpr std::string_view bundleRedirectUrl = DP_CONTENT_DELIVERY_HOST "/{0}/{1}/assetbundles_url.txt";
  static constexpr int32_t metagamePort = 3250;
  static constexpr std::string_view platform = "android";
  static constexpr std::string_view appUrl = DP_APP_STORE_PAGE;
  static constexpr std::string_view ratingUrl = DP_APP_STORE_PAGE;
  static constexpr std::string_view certificateName = "ca_root_addtrust_2021.crt";
  static constexpr std::string_view certificateFullPath = certificateName;
  // The app's folder of read-only data files, as the running app reports it
  // (a per-world value, so a function). Carried; nothing reads it.
  static std::string certificatePath(const engine::Application& application) {
    return application.StreamingAssetsPath().string();
  }
  static constexpr std::string_view remoteAssetsServer = DP_REMOTE_ASSETS_SERVER;
  static constexpr std::string_view remoteAssetsProject = "pellmora";
  static constexpr std::string_view socialShareURL = DP_WEB_SITE;
  static constexpr std::string_view termsOfServiceURL = DP_LEGAL_PAGES_HOST "/terms_of_service.html";
  static constexpr std::string_view privacyPoliceURL = DP_LEGAL_PAGES_HOST "/privacy.html";
  static constexpr float MaxGameplayLagToleranceForWifiPopup = 0.6f;
  static constexpr float GameplayHealthcheckPeriod = 3.0f;
  static constexpr LogEventLevel logEventLevel = LogEventLevel::Warning;
  static constexpr std::string_view replayBaseUrl = DP_REPLAY_STORAGE_HOST "/pellmora/replay/{0}.vrp";
  static constexpr std::string_view mailboxClaimScheme = "volder-claim";
  static constexpr std::string_view mailboxNewsScheme = "volder-new";
  static constexpr std::string_view mailboxBackScheme = "volder-back";
  static constexpr std::string_view adsModuleProject = "";
  static constexpr std::string_view mailboxModulePath = "soccer";

  // Both the production environment.
  static const EnvironmentData& Environment() { return EnvironmentData::ProductionEnv(); }
  static const EnvironmentData& DefaultEnv() { return EnvironmentData::ProductionEnv(); }

  // Ids from outside are percent-encoded (RFC 3986 unreserved characters
  // stay), so an id can never change the address's path or query.
  // replayBaseUrl with the replay id in its hole.
  static std::string ReplayURL(std::string_view replay_id);
  // socialShareURL + "/replay?matchId=" + match id + "&playerPublicId=" + player id.
  static std::string ShareReplayURL(std::string_view match_id, std::string_view player_id);
  // socialShareURL + "/invite?id=" + player id.
  static std::string InviteURL(std::string_view player_id);
};

// Names of the asset bundles shipped inside the app.
struct BuiltinBundleNames {
  static constexpr std::string_view shared = "sharedassetbundle";
  static constexpr std::string_view audio = "audioassetbundle";
  static constexpr std::string_view view = "viewsassetbundle";
  static constexpr std::string_view courts = "courtsassetbundle";
  static constexpr std::string_view gameplay = "gameplayassetbundle";
  static constexpr std::string_view gameplayParams = "gameplayparametersassetbundle";
  static constexpr std::string_view skin = "cosmeticsassetbundle";
  static constexpr std::string_view emoji = "emojiassetbundle";
  static constexpr std::string_view arena = "arenasharedassetbundle";
  static constexpr std::string_view stringShared = "stringsharedassetbundle";
};

// `text` with every byte but A-Z a-z 0-9 - . _ ~ as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace core
