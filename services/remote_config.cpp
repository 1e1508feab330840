#include "services/remote_config.h"

#include <algorithm>
#include <chrono>

#include "core/json/bounded_json.h"
#include "platform/engine/world.h"
#include "services/device_info.h"
#include "services/framework/app_date_time.h"
#include "services/framework/build_info.h"
#include "services/region.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

struct RemoteConfig::Statics {
  HttpClientGet http_client_get;
  bool initialized = false;
  std::vector<std::shared_ptr<const NameValueCollection>> custom_parameters;
  engine::Event<> download_started;
  engine::Event<> download_finished;
  engine::Event<> download_failed;
  engine::Event<> changed;
  engine::Event<> config_unchanged;
};

namespace {

RemoteConfig::HttpClientGet DefaultGetter(engine::World& world) {
  return
      [&world](const std::string& url, const std::string& path, const std::string& login, const std::string& password,
               std::function<void(bool, const std::string&)> callback, const NameValueCollection& query) {
        SecureNetworking::Get(
            world, url, path, login, password,
            [callback = std::move(callback)](const Response* response) {
              if (!response) {
                callback(false, "");
              } else {
                callback(response->IsSuccess(), response->DataAsText());
              }
            },
            &query);
      };
}

}  // namespace

RemoteConfigData RemoteConfigData::FromJson(const core::Json& object) {
  RemoteConfigData data;
  const core::Json access = core::Get<core::Json>(object, "Access");
  if (access.is_object()) {
    data.Access.productionUrl = core::Get<std::string>(access, "productionUrl");
    data.Access.productionUserName = core::Get<std::string>(access, "productionUserName");
    data.Access.productionPassword = core::Get<std::string>(access, "productionPassword");
    data.Access.stagingUrl = core::Get<std::string>(access, "stagingUrl");
    data.Access.stagingUserName = core::Get<std::string>(access, "stagingUserName");
    data.Access.stagingPassword = core::Get<std::string>(access, "stagingPassword");
  }
  return data;
}

RemoteConfig::Statics& RemoteConfig::StaticsOf(engine::World& world) { return world.PerWorld<Statics>(); }

void RemoteConfig::Initialize(engine::World& world, HttpClientGet client_get) {
  Statics& statics = StaticsOf(world);
  if (statics.initialized) {
    world.GetConsole().Log("RemoteConfig lib is already initialized");
    return;
  }
  if (client_get) {
    Reset(world);
    statics.http_client_get = std::move(client_get);
  }
  if (!statics.http_client_get) statics.http_client_get = DefaultGetter(world);
  Create(world);
  statics.initialized = true;
}

bool RemoteConfig::Initialized(engine::World& world) { return StaticsOf(world).initialized; }

void RemoteConfig::AddCustomParameters(engine::World& world, std::shared_ptr<const NameValueCollection> parameters) {
  if (!parameters || parameters->Empty()) return;
  auto& list = StaticsOf(world).custom_parameters;
  if (std::find(list.begin(), list.end(), parameters) != list.end()) return;
  list.push_back(std::move(parameters));
}

void RemoteConfig::ForceUpdate(engine::World& world) {
  RemoteConfig* instance = Instance(world);
  if (!instance) return;
  if (instance->downloading_) instance->download_again_ = true;
  instance->StoreDocument("");
  instance->object_cache_.clear();
  instance->Download();
}

NameValueCollection RemoteConfig::GetQueryParameters(engine::World& world) {
  NameValueCollection query;
  query.Add("region", Region::Id(world));
  query.Add("language", Region::Locale(world));
  query.Add("os_v", DeviceInfo::SystemVersion(world));
  query.Add("device_type", DeviceInfo::Model(world));
  query.Add("adid", telemetry::Analytics::AdId(world));
  query.Add("activation_date", telemetry::Analytics::ActivationDate(world));
  query.Add("fiu", telemetry::Analytics::FirstInstallId(world));
  query.Add("fresh_install", telemetry::Analytics::IsFirstSession(world) ? "True" : "False");
  query.Add("platform", "android");
  query.Add("build_n", BuildInfo::BuildNumber(world));
  query.Add("lib_v", kApiVersion);
  query.Add("game_v", BuildInfo::AppVersion(world));
  const BuildInfoData* build = BuildInfo::Data(world);
  query.Add("bundle_id", build ? build->iPhoneBundleIdentifier : "");
  for (const auto& custom : StaticsOf(world).custom_parameters) query.Add(*custom);
  return query;
}

engine::Event<>& RemoteConfig::DownloadStarted(engine::World& world) { return StaticsOf(world).download_started; }
engine::Event<>& RemoteConfig::DownloadFinished(engine::World& world) { return StaticsOf(world).download_finished; }
engine::Event<>& RemoteConfig::DownloadFailed(engine::World& world) { return StaticsOf(world).download_failed; }
engine::Event<>& RemoteConfig::Changed(engine::World& world) { return StaticsOf(world).changed; }
engine::Event<>& RemoteConfig::ConfigUnchanged(engine::World& world) { return StaticsOf(world).config_unchanged; }

void RemoteConfig::Awake() {
  AutoCreateManager<RemoteConfig>::Awake();
  telemetry::Analytics::Initialize(GetWorld());
}

void RemoteConfig::Start() { Download(); }

void RemoteConfig::OnApplicationPause(bool paused) {
  if (paused) return;
  if (GetWorld().GetTime().RealtimeSinceStartup() - download_time_ > kExpireTimeS) Download();
}

void RemoteConfig::Download() {
  if (downloading_) return;
  engine::World& world = GetWorld();
  Statics& statics = StaticsOf(world);
  const RemoteConfigData* data = ModuleSettings<RemoteConfigData>::Data(world);
  if (!data) {
    // A desktop or test build carries no settings asset: expected, so not an error.
    world.GetConsole().LogWarning("RemoteConfig: no settings asset RemoteConfigData, nothing is downloaded");
    statics.download_failed.Raise();
    return;
  }
  if (const char* refusal = RefusalOf(data->Access)) {
    world.GetConsole().LogWarning(std::string("RemoteConfig: nothing is downloaded: ") + refusal);
    statics.download_failed.Raise();
    return;
  }
  downloading_ = true;
  download_time_ = world.GetTime().RealtimeSinceStartup();
  const NameValueCollection query = GetQueryParameters(world);
  const auto started = AppDateTime::UtcNow(world);
  statics.download_started.Raise();
  if (!statics.http_client_get) statics.http_client_get = DefaultGetter(world);
  engine::Weak<RemoteConfig> self(this);
  statics.http_client_get(
      data->Access.productionUrl, kPath, data->Access.productionUserName, data->Access.productionPassword,
      [self, started](bool success, const std::string& response) {
        if (RemoteConfig* live = self.Get()) live->OnAnswer(success, response, started);
      },
      query);
}

const char* RemoteConfig::RefusalOf(const ConfigAccess& access) {
  if (access.productionUrl.empty()) return "RemoteConfigData names no productionUrl";
  // Whatever answers the address is trusted with the panic message, the A/B groups and the ads switch: only a
  // service that the deployment gave credentials for.
  if (access.productionUserName.empty() || access.productionPassword.empty()) {
    return "the service at RemoteConfigData's productionUrl needs its productionUserName and productionPassword, "
           "which are empty";
  }
  return nullptr;
}

void RemoteConfig::OnAnswer(bool success, const std::string& response, std::chrono::system_clock::time_point started) {
  engine::World& world = GetWorld();
  Statics& statics = StaticsOf(world);
  downloading_ = false;
  // An answer that is no document (a portal's page, a cut body) would replace the stored one with nothing: it is
  // refused as a failed download is, and the stored document stays in force.
  if (success && !download_again_) {
    const std::optional<core::Json> document = core::ParseBoundedJson(response);
    if (!document || !document->is_object()) {
      world.GetConsole().LogWarning("RemoteConfig: the answer is no JSON object; the stored document stays in force");
      success = false;
    }
  }
  if (download_again_) {
    download_again_ = false;
    Download();
  } else if (success) {
    UpdateLocalConfig(response);
    statics.download_finished.Raise();
  } else {
    statics.download_failed.Raise();
  }
  const auto duration_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(AppDateTime::UtcNow(world) - started).count();
  native::MonitoringParameters parameters{{"success", success ? "True" : "False"}};
  if (!success) parameters.emplace_back("response", response);
  parameters.emplace_back("duration", std::to_string(duration_ms));
  telemetry::Monitor(world, kMonitorId).LogEvent("download", parameters);
}

void RemoteConfig::UpdateLocalConfig(const std::string& new_config) {
  Statics& statics = StaticsOf(GetWorld());
  if (new_config != CachedData()) {
    StoreDocument(new_config);
    object_cache_.clear();
    statics.changed.Raise();
  } else {
    statics.config_unchanged.Raise();
  }
}

void RemoteConfig::StoreDocument(const std::string& document) {
  data_cached_ = document;
  engine::Preferences& preferences = GetWorld().GetPreferences();
  preferences.SetString(kCacheDataKey, document);
  preferences.Save();
}

const std::string& RemoteConfig::CachedData() {
  if (!data_cached_ || data_cached_->empty()) data_cached_ = GetWorld().GetPreferences().GetString(kCacheDataKey);
  return *data_cached_;
}

std::optional<core::Json> RemoteConfig::Member(const std::string& root_element, bool& failed) {
  const std::optional<core::Json> document = core::ParseBoundedJson(CachedData());
  if (!document) {
    failed = true;
    return std::nullopt;
  }
  if (!document->is_object()) return std::nullopt;
  const auto member = document->find(root_element);
  if (member == document->end()) return std::nullopt;
  return *member;
}

void RemoteConfig::SendDeserializeFailure() {
  telemetry::Monitor(GetWorld(), kMonitorId).LogEvent("failToDeserializeResponse", {{"response", CachedData()}});
}

}  // namespace services
