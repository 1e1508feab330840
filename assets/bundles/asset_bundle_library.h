#pragma once

// AssetBundleLibrary is a world's one loader of asset bundles. It knows the
// built-in bundles (shipped files listed in the built-in manifest) and the
// remote ones (listed in the remote manifest, fetched from the storage
// location through the world's versioned bundle cache), loads either by name,
// shares one load among every caller of a bundle, tells whether a bundle needs
// a download and how large it is, raises an event after each remote download
// and each failed one, downloads the background bundles one at a time on a
// local-area network, reports one bundle's download progress to a listener
// and cancels downloads. A loaded bundle stays loaded for the library's life.
//
// Guarantees:
// - A name is looked up in the remote map first, then among the built-in
//   bundles; an unknown name throws BundleNotFoundException.
// - A bundle already loaded answers inside the call; otherwise every observer
//   runs once, in the order registered, on the frame loop (or from the HTTP
//   client's Poll), with the bundle or with none after a failure.
// - Callbacks that arrive after the library is gone do nothing; its routines
//   stop with it.
// - Downloads run only through the world's AssetBundleWebRequest: a cached copy
//   is served without network traffic and raises no AssetBundleDownloaded.
// Frame-loop only.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_collection.h"
#include "assets/bundles/asset_bundle_url_requester.h"
#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/bundles/bundle_manifest_loader.h"
#include "assets/bundles/download_progress.h"
#include "core/async_loader.h"
#include "core/coroutine_wrapper.h"
#include "core/event.h"
#include "core/load_progress.h"
#include "platform/engine/application.h"
#include "platform/net/asset_bundle_web_request.h"
#include "platform/net/http_client.h"

namespace engine {
class World;
}

namespace assets {

class BundleNotFoundException : public std::runtime_error {
 public:
  explicit BundleNotFoundException(const std::string& name) : std::runtime_error("Asset bundle not found: " + name) {}
};

// Thrown by the remote operations before SetupRemoteAssetBundleCollection.
class RemoteCollectionMissingError : public std::logic_error {
 public:
  RemoteCollectionMissingError()
      : std::logic_error(
            "Remote asset bundle collection is null. Consider calling SetupRemoteAssetBundleCollection before.") {}
};

using BundleCompletion = std::function<void(AssetBundleWrapperPtr)>;

// One known bundle: shared by every caller that waits on it.
struct AssetBundleState {
  // Set once loaded, never cleared.
  AssetBundleWrapperPtr AssetBundle;
  // The built-in file load or the remote web request in flight (at most one).
  std::shared_ptr<engine::AssetBundleCreateRequest> FileRequest;
  std::shared_ptr<net::AssetBundleWebRequest> WebRequest;
  // Observers waiting for the bundle, with their ids, in registration order.
  std::vector<std::pair<uint64_t, BundleCompletion>> Completed;
  // Raised by a cancel: a download still discovering the storage location under an older value is dropped.
  uint64_t CancelGeneration = 0;

  bool HasOperation() const { return FileRequest != nullptr || WebRequest != nullptr; }
  bool HasNullObservers() const { return Completed.empty(); }
  // Clears the operation and calls every observer once with AssetBundle (none after a failure).
  void Complete();
};

using AssetBundleStatePtr = std::shared_ptr<AssetBundleState>;

struct WillNeedLoadResult {
  bool NeedsLoad = false;
  uint64_t SizeInBytes = 0;
};

// name, url, statusCode, downloadedBytes, progress, duration, isBackground.
using AssetBundleDownloadedEvent =
    core::Event<const std::string&, const std::string&, int64_t, uint64_t, float, std::chrono::duration<double>, bool>;
// The same and the error, whose what() is the web request's error text.
using AssetBundleDownloadErrorEvent = core::Event<const std::string&, const std::string&, int64_t, uint64_t, float,
                                                  std::chrono::duration<double>, bool, const std::exception&>;

class IAssetBundleLibrary {
 public:
  virtual ~IAssetBundleLibrary() = default;

  // The built-in bundles by their names in the built-in manifest. Each throws
  // std::out_of_range until LoadEssentials has stored the bundle.
  virtual AssetBundleWrapperPtr BundleSharedAssets() const = 0;        // "sharedassetbundle"
  virtual AssetBundleWrapperPtr BundleAudioAssets() const = 0;         // "audioassetbundle"
  virtual AssetBundleWrapperPtr BundleViewTemplates() const = 0;       // "viewsassetbundle"
  virtual AssetBundleWrapperPtr BundleCourtTemplates() const = 0;      // "courtsassetbundle"
  virtual AssetBundleWrapperPtr BundleGameplayTemplates() const = 0;   // "gameplayassetbundle"
  virtual AssetBundleWrapperPtr BundleGameplayParameters() const = 0;  // "gameplayparametersassetbundle"
  virtual AssetBundleWrapperPtr BundleItemAssets() const = 0;          // "viewsassetbundle" too
  virtual AssetBundleWrapperPtr BundleSkinAssets() const = 0;          // "cosmeticsassetbundle"
  virtual AssetBundleWrapperPtr BundleEmojiAssets() const = 0;         // "emojiassetbundle"
  virtual AssetBundleWrapperPtr BundleArenaSharedAssets() const = 0;   // "arenasharedassetbundle"
  virtual AssetBundleWrapperPtr BundleStringSharedAssets() const = 0;  // "stringsharedassetbundle"

  virtual bool AllowDownloads() const = 0;
  // False also aborts every download in flight (each ends as a failed download).
  virtual void SetAllowDownloads(bool allow) = 0;
  virtual bool LoadedEssentials() const = 0;

  // Stores the remote manifest; once the cache is ready, sizes it (1.5 × the
  // manifest's total size, truncated, + 16 MiB), rebuilds the remote states
  // (a name kept keeps its state) and loads the entries already cached, then
  // calls `completed` (true at once, inside the call, when none is cached).
  // Throws std::invalid_argument for a null collection (the null manifest loader's answer).
  virtual void SetupRemoteAssetBundleCollection(std::shared_ptr<const AssetBundleCollection> collection,
                                                std::function<void(bool)> completed) = 0;
  // Starts the background downloads; while a loop of this library runs, does
  // nothing more. Throws RemoteCollectionMissingError before the set-up.
  virtual void LoadBundlesInBackground() = 0;
  // Loads every essential remote bundle, then `completion(true)` (a failed
  // download counts as finished). Throws RemoteCollectionMissingError before
  // the set-up, BundleNotFoundException for an essential name with no state.
  virtual void LoadEssentialRemoteBundles(std::function<void(bool)> completion) = 0;
  // Reads the built-in manifest and loads every built-in bundle as one
  // high-priority group; `completion` (may be empty) gets true when every
  // bundle opened (at once for an empty manifest), false when the manifest
  // could not be read or a file could not be opened (its empty wrapper is still
  // stored). The progress answers 0.
  virtual std::shared_ptr<core::ILoadProgress> LoadEssentials(std::function<void(bool)> completion) = 0;
  // The state's bundle, null while not loaded. Throws BundleNotFoundException.
  virtual AssetBundleWrapperPtr GetLoadedAssetBundleWrapper(const std::string& name) const = 0;
  // Loads or downloads one bundle (see the guarantees). Returns the observer's
  // id for UnregisterAssetBundleLoadCallback, 0 when answered inside the call.
  // Throws BundleNotFoundException.
  virtual uint64_t LoadAssetBundle(const std::string& name, BundleCompletion completed) = 0;
  // Removes a waiting observer; an unknown id is ignored. Throws BundleNotFoundException.
  virtual void UnregisterAssetBundleLoadCallback(const std::string& name, uint64_t callback_id) = 0;
  // Loads the names one after another and answers their wrappers (null for a
  // failure) in the names' order. REQUIRES: names is not empty.
  virtual void LoadAssetBundles(std::vector<std::string> names,
                                std::function<void(std::vector<AssetBundleWrapperPtr>)> complete) = 0;
  // The loaded bundle, or null after starting its load when none is in flight.
  // Throws BundleNotFoundException. What LoadAssetOrDefault stands on.
  virtual AssetBundleWrapperPtr LoadedOrStartLoad(const std::string& bundle_name) = 0;
  // Aborts the remote bundle's download in flight. Throws BundleNotFoundException for a name that is not remote.
  virtual void CancelAssetBundleDownload(const std::string& name) = 0;
  // The same, only while on a carrier data network (otherwise the name is not even looked up).
  virtual void CancelAssetBundleLoadForCarrierInternetReachability(const std::string& name) = 0;
  virtual void CancelAllAssetBundleDownloads() = 0;
  // (false, 0) for a built-in bundle; (not loaded, manifest size) for a remote
  // one. Throws BundleNotFoundException.
  virtual WillNeedLoadResult WillNeedLoad(const std::string& name) const = 0;
  // Throws BundleNotFoundException for a name that is not remote.
  virtual AssetBundleDownloadState GetDownloadStats(const std::string& name) const = 0;
  // Not remote: OnDownloadCompleted inside the call. Remote: a routine reads
  // the stats now and every frame: not downloading gives OnDownloadNotFound,
  // every byte received OnDownloadCompleted (both end it), otherwise
  // OnDownloadProgressChanged. The listener is held weakly: once gone, the routine ends.
  virtual void SetBundleDownloadProgressListener(const std::string& name,
                                                 std::shared_ptr<IDownloadProgressListener> listener) = 0;
  virtual void GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                                    std::function<void(const std::exception&)> on_error) = 0;
  // False for an empty or blank name; true when either map holds it.
  virtual bool HasBundleDefinition(const std::string& name) const = 0;

  // The asset of the loaded bundle; while it loads, the stand-by asset of
  // `default_wrapper` (none when that is null). Throws BundleNotFoundException.
  template <typename T>
  std::optional<T> LoadAssetOrDefault(const std::string& bundle_name, std::string_view asset_name,
                                      const AssetBundleWrapperPtr& default_wrapper,
                                      std::string_view default_asset_name) {
    if (AssetBundleWrapperPtr loaded = LoadedOrStartLoad(bundle_name)) return loaded->LoadAsset<T>(asset_name);
    if (!default_wrapper) return std::nullopt;
    return default_wrapper->LoadAsset<T>(default_asset_name);
  }
};

// A library with no bundles: every bundle is null, loads answer nothing and
// never call back, downloads stay off. For parts that run without content
// and for fakes that script a few operations.
class NullAssetBundleLibrary : public IAssetBundleLibrary {
 public:
  AssetBundleWrapperPtr BundleSharedAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleAudioAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleViewTemplates() const override { return {}; }
  AssetBundleWrapperPtr BundleCourtTemplates() const override { return {}; }
  AssetBundleWrapperPtr BundleGameplayTemplates() const override { return {}; }
  AssetBundleWrapperPtr BundleGameplayParameters() const override { return {}; }
  AssetBundleWrapperPtr BundleItemAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleSkinAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleEmojiAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleArenaSharedAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleStringSharedAssets() const override { return {}; }
  bool AllowDownloads() const override { return false; }
  void SetAllowDownloads(bool) override {}
  bool LoadedEssentials() const override { return false; }
  void SetupRemoteAssetBundleCollection(std::shared_ptr<const AssetBundleCollection>,
                                        std::function<void(bool)>) override {}
  void LoadBundlesInBackground() override {}
  void LoadEssentialRemoteBundles(std::function<void(bool)>) override {}
  std::shared_ptr<core::ILoadProgress> LoadEssentials(std::function<void(bool)>) override { return {}; }
  AssetBundleWrapperPtr GetLoadedAssetBundleWrapper(const std::string&) const override { return {}; }
  uint64_t LoadAssetBundle(const std::string&, BundleCompletion) override { return 0; }
  void UnregisterAssetBundleLoadCallback(const std::string&, uint64_t) override {}
  void LoadAssetBundles(std::vector<std::string>, std::function<void(std::vector<AssetBundleWrapperPtr>)>) override {}
  AssetBundleWrapperPtr LoadedOrStartLoad(const std::string&) override { return {}; }
  void CancelAssetBundleDownload(const std::string&) override {}
  void CancelAssetBundleLoadForCarrierInternetReachability(const std::string&) override {}
  void CancelAllAssetBundleDownloads() override {}
  WillNeedLoadResult WillNeedLoad(const std::string&) const override { return {}; }
  AssetBundleDownloadState GetDownloadStats(const std::string&) const override { return {}; }
  void SetBundleDownloadProgressListener(const std::string&, std::shared_ptr<IDownloadProgressListener>) override {}
  void GetBundlesStorageUrl(std::function<void(const std::string&)>,
                            std::function<void(const std::exception&)>) override {}
  bool HasBundleDefinition(const std::string&) const override { return false; }
};

struct AssetBundleLibraryOptions {
  // Template of the build's storage-redirect object ({0} platform, {1} build number).
  std::string BundleRedirectUrl;
  // Platform word of the storage URLs ("android").
  std::string Platform;
  // The running build's number.
  std::string BuildNumber;
  // For the storage-location discovery.
  AssetBundleUrlRequesterSettings UrlRequesterSettings;

  // The build's own: its bundle redirect address and platform, with `build_number`.
  static AssetBundleLibraryOptions OfBuild(std::string build_number);
};

class AssetBundleLibrary final : public IAssetBundleLibrary {
 public:
  static constexpr const char* loadEssentialBuiltinBundlesKey = "builtin_essential_asset_bundles_progress";
  // Why 5 s: reading reachability is costly on a phone; a change a few seconds late is harmless.
  static constexpr float kReachabilityCheckIntervalS = 5.0f;
  // Why 1 s and 30 s: poll calmly while waiting; back off after a failure so a broken bundle is no busy loop.
  static constexpr float kBackgroundPollS = 1.0f;
  static constexpr float kBackgroundRetryS = 30.0f;
  // Why 16 MiB: room above the manifest's 1.5 × total for the cache's own files.
  static constexpr int64_t kCacheHeadroomBytes = 16LL << 20;

  // Takes the world's storage-location discovery (made with the formatted
  // redirect address, which sends its request). REQUIRES: async_loader,
  // builtin_manifest_loader and http are not null.
  AssetBundleLibrary(engine::World& world, std::shared_ptr<core::AsyncLoader> async_loader,
                     AssetBundleLibraryOptions options, std::shared_ptr<IBundleManifestLoader> builtin_manifest_loader,
                     std::shared_ptr<net::IHttpClient> http, core::CoroutineWrapper coroutine_wrapper);
  ~AssetBundleLibrary() override;
  AssetBundleLibrary(const AssetBundleLibrary&) = delete;
  AssetBundleLibrary& operator=(const AssetBundleLibrary&) = delete;

  AssetBundleWrapperPtr BundleSharedAssets() const override { return Essential("sharedassetbundle"); }
  AssetBundleWrapperPtr BundleAudioAssets() const override { return Essential("audioassetbundle"); }
  AssetBundleWrapperPtr BundleViewTemplates() const override { return Essential("viewsassetbundle"); }
  AssetBundleWrapperPtr BundleCourtTemplates() const override { return Essential("courtsassetbundle"); }
  AssetBundleWrapperPtr BundleGameplayTemplates() const override { return Essential("gameplayassetbundle"); }
  AssetBundleWrapperPtr BundleGameplayParameters() const override { return Essential("gameplayparametersassetbundle"); }
  AssetBundleWrapperPtr BundleItemAssets() const override { return Essential("viewsassetbundle"); }
  AssetBundleWrapperPtr BundleSkinAssets() const override { return Essential("cosmeticsassetbundle"); }
  AssetBundleWrapperPtr BundleEmojiAssets() const override { return Essential("emojiassetbundle"); }
  AssetBundleWrapperPtr BundleArenaSharedAssets() const override { return Essential("arenasharedassetbundle"); }
  AssetBundleWrapperPtr BundleStringSharedAssets() const override { return Essential("stringsharedassetbundle"); }

  bool AllowDownloads() const override { return _allowDownloads; }
  void SetAllowDownloads(bool allow) override;
  bool LoadedEssentials() const override { return _loadedEssentials; }
  void SetupRemoteAssetBundleCollection(std::shared_ptr<const AssetBundleCollection> collection,
                                        std::function<void(bool)> completed) override;
  void LoadBundlesInBackground() override;
  void LoadEssentialRemoteBundles(std::function<void(bool)> completion) override;
  std::shared_ptr<core::ILoadProgress> LoadEssentials(std::function<void(bool)> completion) override;
  AssetBundleWrapperPtr GetLoadedAssetBundleWrapper(const std::string& name) const override;
  uint64_t LoadAssetBundle(const std::string& name, BundleCompletion completed) override;
  void UnregisterAssetBundleLoadCallback(const std::string& name, uint64_t callback_id) override;
  void LoadAssetBundles(std::vector<std::string> names,
                        std::function<void(std::vector<AssetBundleWrapperPtr>)> complete) override;
  AssetBundleWrapperPtr LoadedOrStartLoad(const std::string& bundle_name) override;
  void CancelAssetBundleDownload(const std::string& name) override;
  void CancelAssetBundleLoadForCarrierInternetReachability(const std::string& name) override;
  void CancelAllAssetBundleDownloads() override;
  WillNeedLoadResult WillNeedLoad(const std::string& name) const override;
  AssetBundleDownloadState GetDownloadStats(const std::string& name) const override;
  void SetBundleDownloadProgressListener(const std::string& name,
                                         std::shared_ptr<IDownloadProgressListener> listener) override;
  void GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                            std::function<void(const std::exception&)> on_error) override;
  bool HasBundleDefinition(const std::string& name) const override;

  const core::CoroutineWrapper& CoroutineWrapper() const { return _coroutineWrapper; }
  void SetCoroutineWrapper(core::CoroutineWrapper wrapper) { _coroutineWrapper = std::move(wrapper); }
  // The engine's reachability, read again only after kReachabilityCheckIntervalS of real time.
  engine::NetworkReachability InternetReachability();
  // AllowDownloads and on a local-area network.
  bool CanBackgroundDownload();
  // Loads each name that needs no download (built-in, or remote and loaded); skips the others.
  void LoadCachedBundles(const std::vector<std::string>& names);
  // The template with the platform as {0} and the build number as {1}.
  std::string FormatBundleRedirectUrl(const std::string& url_template) const;

  AssetBundleDownloadedEvent AssetBundleDownloaded;
  AssetBundleDownloadErrorEvent AssetBundleDownloadError;

  // Test hooks.
  bool IsBackgroundLoopRunning() const { return background_running_; }

 private:
  struct Found {
    AssetBundleStatePtr state;
    const AssetBundleInfo* info;
    bool remote;
  };
  struct LoadChain;
  Found Find(const std::string& name) const;
  // Throws BundleNotFoundException for a name that is not remote.
  Found FindRemote(const std::string& name) const;
  AssetBundleWrapperPtr Essential(const std::string& name) const { return _essentialsMap.at(name); }
  uint64_t AddObserver(AssetBundleState& state, BundleCompletion completed);
  void LoadBuiltinBundles(std::function<void(bool)> completion);
  void LoadBuiltinBundle(const std::string& name, const AssetBundleStatePtr& state, const AssetBundleInfo& info);
  void DownloadBundle(const AssetBundleStatePtr& state, const AssetBundleInfo& info, BundleCompletion on_completed);
  void SendDownload(const AssetBundleStatePtr& state, const AssetBundleInfo& info, const std::string& storage_url,
                    BundleCompletion on_completed);
  void OnDownloadEnd(const AssetBundleStatePtr& state, const AssetBundleInfo& info, const std::string& url,
                     double start_time, net::AssetBundleWebRequest& request);
  // A download that will not be sent: its action and, when nothing else runs, the waiting observers get none.
  void DropDownload(const AssetBundleStatePtr& state, BundleCompletion on_completed);
  void LoadNext(const std::shared_ptr<LoadChain>& chain);
  void LoadRemoteBundles(const std::vector<AssetBundleInfo>& entries, std::function<void(bool)> completion);
  static void AbortDownload(AssetBundleState& state);
  void KeepRoutine(engine::RoutineHandle handle);
  engine::Routine SetupRoutine(std::function<void(bool)> completed);
  engine::Routine BackgroundRoutine();
  engine::Routine ProgressRoutine(std::string name, std::weak_ptr<IDownloadProgressListener> listener);
  double RealTime() const;

  // Fixed after construction.
  engine::World& world_;
  const std::shared_ptr<core::AsyncLoader> _asyncLoader;
  const std::shared_ptr<IBundleManifestLoader> _builtinManifestLoader;
  const std::string _platform;
  const std::string build_number_;
  const std::shared_ptr<net::IHttpClient> http_;
  AssetBundleUrlRequester& _urlRequester;

  // Frame-loop state.
  std::map<std::string, AssetBundleWrapperPtr> _essentialsMap;
  bool _allowDownloads = false;
  std::shared_ptr<const AssetBundleCollection> _builtInAssetBundleCollection;
  std::map<std::string, AssetBundleStatePtr> _builtInBundleStateMap;
  engine::NetworkReachability _internetReachability = engine::NetworkReachability::kNotReachable;
  double _lastInternetReachabilityCheckTime = -9999.0;
  bool _loadedEssentials = false;
  std::shared_ptr<const AssetBundleCollection> _remoteAssetBundleCollection;
  std::map<std::string, AssetBundleStatePtr> _remoteBundleStateMap;
  core::CoroutineWrapper _coroutineWrapper;
  uint64_t next_observer_id_ = 0;
  bool background_running_ = false;
  std::vector<engine::RoutineHandle> routines_;
  // Callbacks that outlive the library find this expired.
  std::shared_ptr<AssetBundleLibrary*> self_ = std::make_shared<AssetBundleLibrary*>(this);
};

class AssetBundleLibraryFactory {
 public:
  // The world's library: the first call (or the first after the last owner
  // let it go) builds it with a BuiltinBundleManifestLoader and `coroutine_wrapper`;
  // later calls return it and ignore their arguments. REQUIRES: async_loader and http are not null.
  static std::shared_ptr<AssetBundleLibrary> Create(engine::World& world,
                                                    std::shared_ptr<core::AsyncLoader> async_loader,
                                                    AssetBundleLibraryOptions options,
                                                    core::CoroutineWrapper coroutine_wrapper,
                                                    std::shared_ptr<net::IHttpClient> http);
};

}  // namespace assets
