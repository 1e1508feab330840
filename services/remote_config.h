#pragma once

// RemoteConfig is the maker's remote-config module: it downloads one JSON
// document of settings from the remote-config service, keeps the last one in
// the preferences ("RemoteConfig.CacheData") so that it is in force at the
// next start before any download, answers typed lookups of one top-level
// member, and raises DownloadStarted, DownloadFinished, DownloadFailed,
// Changed and ConfigUnchanged.
//
// It is an auto-created manager (one per world, kept for the world's life).
// Its first frame downloads; a resume after more than kExpireTimeS of real
// time since the last download began downloads again; ForceUpdate drops the
// document and downloads at once. One download is in flight at most; a
// ForceUpdate during one drops that answer and starts another.
//
// The service's address and Basic-authentication user and password are
// deployment settings in the settings asset "RemoteConfigData"; they are
// never logged; the built-in asset carries none of the three. Without the
// asset, without an address, or without a user or password (whatever the
// address, this machine's included), nothing is downloaded: each download
// attempt logs a warning saying why and raises DownloadFailed.
//
// A typed lookup T provides
//   static T FromJson(const core::Json& member, const T& fallback);  // may throw core::JsonError
// which reads the member's fields by name, keeping the fallback's values for missing ones.
// Frame-loop only; the HTTP answers arrive on the frame loop.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "platform/engine/event.h"
#include "services/framework/module_data.h"
#include "services/framework/singleton.h"
#include "services/secure_networking.h"
#include "telemetry/analytics_module/monitor.h"

namespace services {

struct ConfigAccess {
  std::string productionUrl;
  std::string productionUserName;
  std::string productionPassword;
  std::string stagingUrl;
  std::string stagingUserName;
  std::string stagingPassword;
};

struct RemoteConfigData : ModuleData {
  static constexpr const char* kTypeName = "RemoteConfigData";
  ConfigAccess Access;
  static RemoteConfigData FromJson(const core::Json& object);
};

class RemoteConfig final : public AutoCreateManager<RemoteConfig> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Modules.RemoteConfig";
  static constexpr const char* kCacheDataKey = "RemoteConfig.CacheData";
  static constexpr const char* kApiVersion = "2.1.0";
  static constexpr const char* kMonitorId = "RemoteConfig";
  static constexpr const char* kPath = "/config";
  // Why 660 s: the service's documents are cached for ten minutes; one more spares a fetch of the
  // same document.
  static constexpr float kExpireTimeS = 660.0f;

  // (url, path, login, password, callback (success, response text), query).
  using HttpClientGet = std::function<void(
      const std::string& url, const std::string& path, const std::string& login, const std::string& password,
      std::function<void(bool success, const std::string& response)>, const NameValueCollection& query)>;

  // Once per world: with `client_get`, an existing module object is destroyed first and the getter
  // replaces the default one (SecureNetworking.Get). Creates the module object. A second call only
  // logs "RemoteConfig lib is already initialized".
  static void Initialize(engine::World& world, HttpClientGet client_get = {});
  static bool Initialized(engine::World& world);
  static const char* ApiVersion() { return kApiVersion; }

  // The member `root_element` of the stored document as a T, or `default_value` (T{} when none)
  // when there is no document, no such member, or it does not convert (then the monitoring event
  // "failToDeserializeResponse" is sent). `from_document`, when given, tells whether the value came
  // from the document. Creates the module object.
  template <typename T>
  static T Get(engine::World& world, const std::string& root_element, std::optional<T> default_value = std::nullopt,
               bool* from_document = nullptr) {
    RemoteConfig* instance = Instance(world);
    if (!instance) {
      if (from_document) *from_document = false;
      return default_value ? *default_value : T{};
    }
    return instance->InstanceGet<T>(root_element, std::move(default_value), from_document);
  }
  template <typename T>
  T InstanceGet(const std::string& root_element, std::optional<T> default_value, bool* from_document = nullptr);

  // Adds a collection to every later query; null, empty or already listed (the same object): ignored.
  static void AddCustomParameters(engine::World& world, std::shared_ptr<const NameValueCollection> parameters);
  static void ForceUpdate(engine::World& world);
  // The query of a download: the device, install and build facts, then every custom collection.
  static NameValueCollection GetQueryParameters(engine::World& world);

  static engine::Event<>& DownloadStarted(engine::World& world);
  static engine::Event<>& DownloadFinished(engine::World& world);
  static engine::Event<>& DownloadFailed(engine::World& world);
  static engine::Event<>& Changed(engine::World& world);
  static engine::Event<>& ConfigUnchanged(engine::World& world);

  void Download();
  // Why `access` cannot be downloaded from (a static text), or null when it can.
  static const char* RefusalOf(const ConfigAccess& access);
  // The stored document ("" when none).
  const std::string& CachedData();
  bool Downloading() const { return downloading_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Statics;
  static Statics& StaticsOf(engine::World& world);
  void OnAnswer(bool success, const std::string& response, std::chrono::system_clock::time_point started);
  void UpdateLocalConfig(const std::string& new_config);
  void StoreDocument(const std::string& document);
  // The member of the document, or null; `failed` when the document does not parse.
  std::optional<core::Json> Member(const std::string& root_element, bool& failed);
  void SendDeserializeFailure();

  // Frame-loop state.
  bool downloading_ = false;
  bool download_again_ = false;
  float download_time_ = 0.0f;
  std::optional<std::string> data_cached_;
  std::map<std::string, std::any> object_cache_;
};

template <typename T>
T RemoteConfig::InstanceGet(const std::string& root_element, std::optional<T> default_value, bool* from_document) {
  if (from_document) *from_document = false;
  auto cached = object_cache_.find(root_element);
  if (cached != object_cache_.end()) {
    if (const auto* held = std::any_cast<std::pair<T, bool>>(&cached->second)) {
      if (from_document) *from_document = held->second;
      return held->first;
    }
  }
  const T fallback = default_value ? std::move(*default_value) : T{};
  if (CachedData().empty()) return fallback;
  std::optional<T> result;
  bool failed = false;
  const std::optional<core::Json> member = Member(root_element, failed);
  if (member) {
    try {
      result = T::FromJson(*member, fallback);
    } catch (const core::JsonError&) {
      failed = true;
    } catch (const nlohmann::json::exception&) {
      failed = true;
    }
  }
  if (failed) SendDeserializeFailure();
  const bool found = result.has_value();
  T value = found ? std::move(*result) : fallback;
  object_cache_[root_element] = std::pair<T, bool>(value, found);
  if (from_document) *from_document = found;
  return value;
}

}  // namespace services
