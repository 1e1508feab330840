/*
 * Finds, opens and downloads asset bundles for one world. Each manifest entry has a shared
 * AssetBundleState that holds the opened bundle, the running request and the waiting observers;
 * loads join a running request or start one, and Complete answers all observers at once.
 * LoadEssentials fills the built-in map, SetupRemoteAssetBundleCollection the remote one, and a
 * name in both is treated as remote. Callbacks hold weak references to the library and the state,
 * so late answers fall away. Coroutines run on the library itself and are stopped in its
 * destructor.
 */
#include "assets/bundles/asset_bundle_library.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <limits>
#include <utility>

#include "assets/bundles/builtin_bundle_manifest_loader.h"
#include "assets/bundles/remote_bundle_manifest_loader.h"
#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "platform/engine/bundle_cache.h"
#include "platform/engine/later_frame.h"
#include "platform/engine/world.h"

namespace assets {

namespace {

using Self = std::weak_ptr<AssetBundleLibrary*>;

// Weak, so the world remembers its library without keeping it alive; once the last owner lets go,
// the factory builds a new one.
struct LibraryHolder {
  std::weak_ptr<AssetBundleLibrary> library;
};

// 1.5 × the total, truncated, plus the headroom; held below what an int64 can carry.
int64_t CacheMaximumFor(const AssetBundleCollection& collection) {
  // Summed as a double because the sizes are 64-bit values from a manifest, whose integer sum
  // could wrap round to a small number.
  double total = 0.0;
  for (const AssetBundleInfo& entry : collection) total += static_cast<double>(entry.Size);
  const double scaled = total * 1.5;
  constexpr double kLimit =
      static_cast<double>(std::numeric_limits<int64_t>::max() - AssetBundleLibrary::kCacheHeadroomBytes);
  // Tested before the cast, since converting a double beyond the int64 range is undefined. Sizes
  // adding up to 1001 bytes give 1501.5, cut to 1501, plus the headroom.
  if (!(scaled < kLimit)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(scaled) + AssetBundleLibrary::kCacheHeadroomBytes;
}

}  // namespace

// Ends an operation with whatever AssetBundle now holds; null tells the observers that it failed.
// Set the bundle before calling this.
void AssetBundleState::Complete() {
  FileRequest.reset();
  WebRequest.reset();
  // The list is swapped out before any observer runs, so one that registers again lands in the
  // fresh list and does not disturb this loop. The requests are already cleared, so it may also
  // start a new load.
  for (auto& [id, observer] : std::exchange(Completed, {})) {
    if (observer) observer(AssetBundle);
  }
}

// Progress of one sequential load. The number of results is also the index of the next name, so
// exactly one result, null included, must be pushed per name.
struct AssetBundleLibrary::LoadChain {
  std::vector<std::string> names;
  std::vector<AssetBundleWrapperPtr> results;
  std::function<void(std::vector<AssetBundleWrapperPtr>)> complete;
};

AssetBundleLibraryOptions AssetBundleLibraryOptions::OfBuild(std::string build_number) {
  AssetBundleLibraryOptions options;
  options.BundleRedirectUrl = std::string(core::Defines::bundleRedirectUrl);
  options.Platform = std::string(core::Defines::platform);
  options.BuildNumber = std::move(build_number);
  return options;
}

// Members are initialised in the order of their declaration, not of this list: http_ must be
// declared ahead of _urlRequester, whose initialiser reads it after the parameter has been moved
// from.
AssetBundleLibrary::AssetBundleLibrary(engine::World& world, std::shared_ptr<core::AsyncLoader> async_loader,
                                       AssetBundleLibraryOptions options,
                                       std::shared_ptr<IBundleManifestLoader> builtin_manifest_loader,
                                       std::shared_ptr<net::IHttpClient> http, core::CoroutineWrapper coroutine_wrapper)
    : world_(world),
      _asyncLoader(std::move(async_loader)),
      _builtinManifestLoader(std::move(builtin_manifest_loader)),
      _platform(options.Platform),
      build_number_(options.BuildNumber),
      http_(std::move(http)),
      _urlRequester(AssetBundleUrlRequester::GetInstance(
          world, FormatTwoHoles(options.BundleRedirectUrl, options.Platform, options.BuildNumber), http_,
          options.UrlRequesterSettings)),
      _coroutineWrapper(std::move(coroutine_wrapper)) {
  assert(_asyncLoader && _builtinManifestLoader && http_);
}

AssetBundleLibrary::~AssetBundleLibrary() {
  // The routines use this object's members after each wait, so none may resume once it is gone.
  for (engine::RoutineHandle handle : routines_) _coroutineWrapper.StopRoutine(handle);
}

// ---- Finding bundles ----

AssetBundleLibrary::Found AssetBundleLibrary::Find(const std::string& name) const {
  // Remote wins over built-in. The returned info pointer aims into the collection, so it must not
  // be kept past a point where the collection can be replaced; callers that wait copy the entry.
  if (_remoteBundleStateMap.count(name) != 0) return FindRemote(name);
  auto it = _builtInBundleStateMap.find(name);
  if (it == _builtInBundleStateMap.end() || !_builtInAssetBundleCollection ||
      _builtInAssetBundleCollection->IndexOf(name) < 0) {
    throw BundleNotFoundException(name);
  }
  return {it->second, &(*_builtInAssetBundleCollection)[name], false};
}

AssetBundleLibrary::Found AssetBundleLibrary::FindRemote(const std::string& name) const {
  auto it = _remoteBundleStateMap.find(name);
  // Map and collection are both asked because a remote set-up replaces the collection at once but
  // the map only when the cache is ready; until then they can name different bundles.
  if (it == _remoteBundleStateMap.end() || !_remoteAssetBundleCollection ||
      _remoteAssetBundleCollection->IndexOf(name) < 0) {
    throw BundleNotFoundException(name);
  }
  return {it->second, &(*_remoteAssetBundleCollection)[name], true};
}

bool AssetBundleLibrary::HasBundleDefinition(const std::string& name) const {
  // Refuses blank names, the empty one included, since all_of is true for an empty range. The
  // unsigned char parameter matters: isspace is undefined for negative values.
  if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return false;
  return _remoteBundleStateMap.count(name) != 0 || _builtInBundleStateMap.count(name) != 0;
}

AssetBundleWrapperPtr AssetBundleLibrary::GetLoadedAssetBundleWrapper(const std::string& name) const {
  return Find(name).state->AssetBundle;
}

WillNeedLoadResult AssetBundleLibrary::WillNeedLoad(const std::string& name) const {
  // A purely built-in bundle is reported as needing no load even if its file is not open yet.
  // Other names are judged by their remote state, and an unknown one throws.
  if (_builtInBundleStateMap.count(name) != 0 && _remoteBundleStateMap.count(name) == 0) return {false, 0};
  const Found found = FindRemote(name);
  return {found.state->AssetBundle == nullptr, found.info->Size};
}

std::string AssetBundleLibrary::FormatBundleRedirectUrl(const std::string& url_template) const {
  return FormatTwoHoles(url_template, _platform, build_number_);
}

void AssetBundleLibrary::GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                                              std::function<void(const std::exception&)> on_error) {
  _urlRequester.GetBundlesStorageUrl(std::move(callback), std::move(on_error));
}

// ---- Loading ----

uint64_t AssetBundleLibrary::AddObserver(AssetBundleState& state, BundleCompletion completed) {
  const uint64_t id = ++next_observer_id_;
  // An empty function is stored too and gets an id like the others; Complete skips over it.
  state.Completed.emplace_back(id, std::move(completed));
  return id;
}

uint64_t AssetBundleLibrary::LoadAssetBundle(const std::string& name, BundleCompletion completed) {
  const Found found = Find(name);
  // Already open: the callback runs before this call returns, and 0 says that there is nothing to
  // unregister.
  if (found.state->AssetBundle) {
    if (completed) completed(found.state->AssetBundle);
    return 0;
  }
  // While the storage address is still being looked up there is no operation yet, so a second
  // caller may get this far; SendDownload then sees to it that the state gets one request.
  if (!found.state->HasOperation()) {
    if (found.remote) {
      DownloadBundle(found.state, *found.info, nullptr);
    } else {
      LoadBuiltinBundle(name, found.state, *found.info);
    }
  }
  // The observer is attached to the state, not to a request, so it is answered however the
  // operation ends: by a bundle, or by null on failure.
  return AddObserver(*found.state, std::move(completed));
}

void AssetBundleLibrary::UnregisterAssetBundleLoadCallback(const std::string& name, uint64_t callback_id) {
  // An id that has been answered already matches nothing and is ignored, but an unknown bundle
  // name throws from Find.
  std::erase_if(Find(name).state->Completed, [callback_id](const auto& entry) { return entry.first == callback_id; });
}

void AssetBundleLibrary::LoadAssetBundles(std::vector<std::string> names,
                                          std::function<void(std::vector<AssetBundleWrapperPtr>)> complete) {
  assert(!names.empty());
  // Every name is checked before anything starts, so no unknown name throws from a later completion.
  for (const std::string& name : names) Find(name);
  if (names.empty()) {
    if (complete) complete({});
    return;
  }
  auto chain = std::make_shared<LoadChain>();
  chain->names = std::move(names);
  chain->complete = std::move(complete);
  LoadNext(chain);
}

// Loads one name and continues from its completion, which keeps the results in the order of the
// names. With {a, b}: no results loads a, one result loads b, two results call complete. A failed
// bundle adds null and the chain goes on.
void AssetBundleLibrary::LoadNext(const std::shared_ptr<LoadChain>& chain) {
  const Self self = self_;
  LoadAssetBundle(chain->names[chain->results.size()], [self, chain](AssetBundleWrapperPtr wrapper) {
    // If the library has gone meanwhile, the chain stops here and complete is never called.
    const auto alive = self.lock();
    if (!alive) return;
    chain->results.push_back(std::move(wrapper));
    if (chain->results.size() < chain->names.size()) {
      (*alive)->LoadNext(chain);
    } else if (chain->complete) {
      chain->complete(std::move(chain->results));
    }
  });
}

// Meant to be called repeatedly: null means "not yet", and the first such call starts the load. A
// load that failed has no operation left, so the next call starts another.
AssetBundleWrapperPtr AssetBundleLibrary::LoadedOrStartLoad(const std::string& bundle_name) {
  const Found found = Find(bundle_name);
  if (found.state->AssetBundle) return found.state->AssetBundle;
  if (!found.state->HasOperation()) LoadAssetBundle(bundle_name, nullptr);
  return nullptr;
}

void AssetBundleLibrary::LoadCachedBundles(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Acts on names that WillNeedLoad clears: a built-in bundle has its file opened if need be,
    // and a remote one already in memory is left as it is. A remote bundle not in memory is passed
    // over, even when the disk cache holds it.
    if (!WillNeedLoad(name).NeedsLoad) LoadAssetBundle(name, nullptr);
  }
}

// ---- Built-in bundles ----

std::shared_ptr<core::ILoadProgress> AssetBundleLibrary::LoadEssentials(std::function<void(bool)> completion) {
  // The returned object is just a placeholder for progress; the outcome arrives through
  // completion, and not at all if the library is destroyed first.
  auto progress = std::make_shared<core::ZeroLoadProgress>(loadEssentialBuiltinBundlesKey);
  const Self self = self_;
  auto failed = [completion] {
    core::Logger::LogError("Could not builtin asset bundle manifest");
    if (completion) completion(false);
  };
  _builtinManifestLoader->LoadManifest(
      [self, completion, failed](std::shared_ptr<AssetBundleCollection> collection) {
        const auto alive = self.lock();
        if (!alive) return;
        // A loader that answers with no collection is treated like one that reports an error.
        if (!collection) {
          failed();
          return;
        }
        AssetBundleLibrary& library = **alive;
        // Every entry gets a new state. The map held the old ones, so completions of file requests
        // from an earlier round find their weak state expired and do nothing.
        library._builtInBundleStateMap.clear();
        for (const AssetBundleInfo& entry : *collection) {
          library._builtInBundleStateMap.emplace(entry.Name, std::make_shared<AssetBundleState>());
        }
        // Moved only after the loop has read it, and before LoadBuiltinBundles, which walks the
        // member.
        library._builtInAssetBundleCollection = std::move(collection);
        library.LoadBuiltinBundles(completion);
      },
      [self, failed](const std::string&) {
        if (self.lock()) failed();
      });
  return progress;
}

void AssetBundleLibrary::LoadBuiltinBundles(std::function<void(bool)> completion) {
  const Self self = self_;
  // Shared by the callbacks of all the bundles and the final one: starts true, and a single bundle
  // that does not open turns it false.
  auto all_opened = std::make_shared<bool>(true);
  std::vector<core::AsyncOperationData> operations;
  for (const AssetBundleInfo& entry : *_builtInAssetBundleCollection) {
    core::AsyncOperationData data((world_.GetApplication().StreamingAssetsPath() / entry.Name).string(), 0);
    data.OnCompleted = [self, all_opened, name = entry.Name](core::ILoadOperation& operation) {
      const auto alive = self.lock();
      if (!alive) return;
      AssetBundleLibrary& library = **alive;
      auto wrapper = std::make_shared<AssetBundleWrapper>(operation.GetAssetBundle());
      if (!operation.GetAssetBundle()) *all_opened = false;
      library._essentialsMap[name] = wrapper;
      // Looked up again by name, not captured, because another LoadEssentials may have rebuilt the
      // map since. A bundle opened meanwhile by LoadBuiltinBundle is not replaced.
      auto it = library._builtInBundleStateMap.find(name);
      if (it != library._builtInBundleStateMap.end() && !it->second->AssetBundle) it->second->AssetBundle = wrapper;
    };
    operations.push_back(std::move(data));
  }
  // Essentials count as loaded once the group has ended, even if some bundles did not open; that
  // detail travels only in the flag given to completion.
  auto on_loaded = [self, all_opened, completion] {
    const auto alive = self.lock();
    if (!alive) return;
    (*alive)->_loadedEssentials = true;
    if (completion) completion(*all_opened);
  };
  try {
    _asyncLoader->LoadAssetBundlesAsyncHighPriority(loadEssentialBuiltinBundlesKey, std::move(on_loaded),
                                                    std::move(operations));
  } catch (const std::invalid_argument& error) {
    // A second LoadEssentials while the first group still loads: this call answers false, the first goes on.
    core::Logger::LogError(error, "Could not load the built-in asset bundles");
    if (completion) completion(false);
  }
}

void AssetBundleLibrary::LoadBuiltinBundle(const std::string& name, const AssetBundleStatePtr& state,
                                           const AssetBundleInfo& info) {
  auto request =
      engine::AssetBundle::LoadFromFileAsync(world_, world_.GetApplication().StreamingAssetsPath() / name, info.Crc);
  // Stored before the completion is added, because the completion compares itself with this
  // pointer.
  state->FileRequest = request;
  const Self self = self_;
  const std::weak_ptr<AssetBundleState> weak_state = state;
  request->AddCompletion([self, weak_state, name](engine::AssetBundleCreateRequest& done) {
    const auto alive = self.lock();
    const AssetBundleStatePtr loaded = weak_state.lock();
    // Ignores a request that the state no longer regards as its current one.
    if (!alive || !loaded || loaded->FileRequest.get() != &done) return;
    if (!done.GetAssetBundle()) {
      // Thrown inside the engine's completion this would lose every waiting observer: they get none instead.
      core::Logger::LogError("Failed to load included asset bundle " + name);
    } else if (!loaded->AssetBundle) {
      loaded->AssetBundle = std::make_shared<AssetBundleWrapper>(done.GetAssetBundle());
    }
    // The request stays alive until its completions have all run.
    engine::PostToLaterFrame((*alive)->world_, [keep = std::move(loaded->FileRequest)] {});
    // FileRequest was emptied by the move just above, so the reset inside Complete cannot destroy
    // the request whose completion is still running. After a failure the bundle is still null, and
    // that is what observers receive.
    loaded->Complete();
  });
}

// ---- Remote bundles ----

void AssetBundleLibrary::DownloadBundle(const AssetBundleStatePtr& state, const AssetBundleInfo& info,
                                        BundleCompletion on_completed) {
  // A cached copy needs no storage location: it loads even while discovery runs or has failed (offline).
  if (info.IsCached(engine::BundleCache::Of(world_))) {
    SendDownload(state, info, _urlRequester.BundlesUrl(), std::move(on_completed));
    return;
  }
  const Self self = self_;
  const std::weak_ptr<AssetBundleState> weak_state = state;
  // A cancel during the address look-up has no request to abort, so it is noticed by number: taken
  // as 4 here, raised to 5 by AbortDownload, the answer finds 5 and drops the download.
  const uint64_t generation = state->CancelGeneration;
  // The entry is captured by value because info points into a collection that a new remote set-up
  // may replace before the answer comes.
  _urlRequester.GetBundlesStorageUrl(
      [self, weak_state, generation, entry = info, on_completed](const std::string& storage_url) {
        const auto alive = self.lock();
        const AssetBundleStatePtr pending = weak_state.lock();
        if (!alive || !pending) return;
        if (pending->CancelGeneration != generation) {
          (*alive)->DropDownload(pending, on_completed);
        } else {
          (*alive)->SendDownload(pending, entry, storage_url, on_completed);
        }
      },
      [self, weak_state, on_completed](const std::exception& error) {
        const auto alive = self.lock();
        const AssetBundleStatePtr pending = weak_state.lock();
        if (!alive || !pending) return;
        (*alive)->world_.GetConsole().LogError(error.what());
        (*alive)->DropDownload(pending, on_completed);
      });
}

// Settles a download that was given up before its request was sent. Since then another call may
// have opened the bundle, which is handed over, or started a request, which this caller joins.
// Otherwise the state's observers all get null, and then on_completed, which was never on their
// list.
void AssetBundleLibrary::DropDownload(const AssetBundleStatePtr& state, BundleCompletion on_completed) {
  if (state->AssetBundle) {
    if (on_completed) on_completed(state->AssetBundle);
    return;
  }
  if (state->HasOperation()) {
    AddObserver(*state, std::move(on_completed));
    return;
  }
  state->Complete();
  if (on_completed) on_completed(nullptr);
}

void AssetBundleLibrary::SendDownload(const AssetBundleStatePtr& state, const AssetBundleInfo& info,
                                      const std::string& storage_url, BundleCompletion on_completed) {
  std::string url = storage_url;
  // Joins with exactly one slash when the base has one or none: "base" and "base/" both give
  // "base/skins".
  if (url.empty() || url.back() != '/') url += '/';
  url += info.Name;
  const double start_time = RealTime();
  // Checked again here because the bundle may have been opened while the address was being looked
  // up.
  if (state->AssetBundle) {
    if (on_completed) on_completed(state->AssetBundle);
    return;
  }
  // Added before the operation test, so a caller who finds a request already running is still
  // answered by it.
  AddObserver(*state, std::move(on_completed));
  if (state->HasOperation()) return;

  auto request = net::AssetBundleWebRequest::Get(world_, http_, url, info.CachedAssetBundle(), info.Crc, info.Size);
  // The state takes the request and the completion is attached before sending, so an answer finds
  // both in place, however early it comes.
  state->WebRequest = request;
  const Self self = self_;
  const std::weak_ptr<AssetBundleState> weak_state = state;
  request->AddCompletion([self, weak_state, entry = info, url, start_time](net::AssetBundleWebRequest& done) {
    const auto alive = self.lock();
    const AssetBundleStatePtr finished = weak_state.lock();
    if (alive && finished) (*alive)->OnDownloadEnd(finished, entry, url, start_time, done);
  });
  request->SendWebRequest();
}

void AssetBundleLibrary::OnDownloadEnd(const AssetBundleStatePtr& state, const AssetBundleInfo& info,
                                       const std::string& url, double start_time, net::AssetBundleWebRequest& request) {
  // Only the state's current request may finish it; a replaced one is ignored.
  if (state->WebRequest.get() != &request) return;
  const uint64_t bytes = request.DownloadedBytes();
  const float progress = DownloadProgress(bytes, info.Size).GetProgress();
  const std::chrono::duration<double> duration(RealTime() - start_time);
  AssetBundleWrapperPtr outcome;
  // A download whose bytes failed their check is a failure too, never an empty bundle kept for good.
  if (request.Result() != net::WebRequestResult::kSuccess || !request.GetAssetBundle()) {
    // Events are built only when somebody listens. Failure reports come from here, while the
    // observers just see null.
    if (!AssetBundleDownloadError.Empty()) {
      AssetBundleDownloadError.Raise(info.Name, url, request.ResponseCode(), bytes, progress, duration,
                                     state->HasNullObservers(), std::runtime_error(request.Error()));
    }
  } else {
    outcome = std::make_shared<AssetBundleWrapper>(request.GetAssetBundle());
    // A bundle served from the cache is a success without an event, so listeners count real
    // downloads only.
    if (!request.ServedFromCache() && !AssetBundleDownloaded.Empty()) {
      AssetBundleDownloaded.Raise(info.Name, url, request.ResponseCode(), bytes, progress, duration,
                                  state->HasNullObservers());
    }
  }
  // Asked a second time because the event handlers above are foreign code that may have changed
  // this state.
  if (state->WebRequest.get() != &request) return;
  // Keeps the request alive past its own completion; Complete would otherwise release it while it
  // is still on the call stack.
  engine::PostToLaterFrame(world_, [keep = std::move(state->WebRequest)] {});
  // A wrapper that is already there stays, so holders of it and later callers share the same one.
  // On failure outcome is null and the bundle remains unset.
  if (!state->AssetBundle) state->AssetBundle = std::move(outcome);
  state->Complete();
}

void AssetBundleLibrary::LoadRemoteBundles(const std::vector<AssetBundleInfo>& entries,
                                           std::function<void(bool)> completion) {
  std::vector<std::pair<AssetBundleStatePtr, const AssetBundleInfo*>> found;
  found.reserve(entries.size());
  // Every state is found before the first download starts, so an unknown name throws with nothing
  // begun.
  for (const AssetBundleInfo& entry : entries) found.emplace_back(FindRemote(entry.Name).state, &entry);

  struct Count {
    size_t finished = 0;
    bool reported = false;
  };
  auto count = std::make_shared<Count>();
  const size_t total = entries.size();
  // Reports once, when all entries are counted, and reports true even if downloads failed: it
  // means "all ended", not "all loaded". The reported flag matters when the last download ends
  // inside the loop, since the closing call would then report again.
  auto report = [count, total, completion] {
    if (count->reported || count->finished < total) return;
    count->reported = true;
    if (completion) completion(true);
  };
  for (const auto& [state, entry] : found) {
    if (state->AssetBundle || state->HasOperation()) {
      // Bundles already open or under way are counted at once and not waited for. With one open,
      // one running and one new, the count stands at 2 of 3 and completion follows the new one.
      ++count->finished;
    } else {
      DownloadBundle(state, *entry, [count, report](AssetBundleWrapperPtr) {
        ++count->finished;
        report();
      });
    }
  }
  // Needed when no download was started, an empty list included, because no callback would ever
  // report.
  report();
}

void AssetBundleLibrary::LoadEssentialRemoteBundles(std::function<void(bool)> completion) {
  // Having no manifest yet is an error, whereas a manifest without essentials is an immediate
  // success.
  if (!_remoteAssetBundleCollection) throw RemoteCollectionMissingError();
  const std::vector<AssetBundleInfo> essentials = _remoteAssetBundleCollection->Essentials();
  if (essentials.empty()) {
    if (completion) completion(true);
    return;
  }
  LoadRemoteBundles(essentials, std::move(completion));
}

void AssetBundleLibrary::SetupRemoteAssetBundleCollection(std::shared_ptr<const AssetBundleCollection> collection,
                                                          std::function<void(bool)> completed) {
  if (!collection) throw std::invalid_argument("SetupRemoteAssetBundleCollection needs a collection");
  // The collection changes now, but the map changes only in the routine, after the cache is ready.
  // Do not count on new names being found before completed is called.
  _remoteAssetBundleCollection = std::move(collection);
  KeepRoutine(_coroutineWrapper.StartRoutine(SetupRoutine(std::move(completed))));
}

engine::Routine AssetBundleLibrary::SetupRoutine(std::function<void(bool)> completed) {
  engine::BundleCache& cache = engine::BundleCache::Of(world_);
  while (!cache.Ready()) co_await engine::NextFrame{};
  // Read after the wait, so a set-up replaced in the meantime works from the newest manifest. The
  // local copy keeps that collection alive for the rest of the routine.
  const std::shared_ptr<const AssetBundleCollection> collection = _remoteAssetBundleCollection;
  cache.SetMaximumAvailableStorageSpace(CacheMaximumFor(*collection));

  std::map<std::string, AssetBundleStatePtr> states;
  std::vector<AssetBundleInfo> cached;
  for (const AssetBundleInfo& entry : *collection) {
    // Names that carry over keep their state, and with it their open bundle, running request and
    // observers. Names missing from the new manifest lose their entry in the map.
    auto kept = _remoteBundleStateMap.find(entry.Name);
    states.emplace(entry.Name,
                   kept != _remoteBundleStateMap.end() ? kept->second : std::make_shared<AssetBundleState>());
    if (entry.IsCached(cache)) cached.push_back(entry);
  }
  // Must come before LoadRemoteBundles, which looks its names up in this map.
  _remoteBundleStateMap = std::move(states);

  if (cached.empty()) {
    if (completed) completed(true);
    co_return;
  }
  // Empty until reported. The report may come before LoadRemoteBundles returns, and then the wait
  // is skipped.
  auto result = std::make_shared<std::optional<bool>>();
  LoadRemoteBundles(cached, [result](bool ok) { *result = ok; });
  if (!result->has_value()) {
    engine::WaitUntil reported{[result] { return result->has_value(); }};
    co_await std::move(reported);
  }
  if (completed) completed(**result);
}

// ---- Background downloads, progress and cancellation ----

double AssetBundleLibrary::RealTime() const { return world_.GetTime().UnscaledTimeAsDouble(); }

engine::NetworkReachability AssetBundleLibrary::InternetReachability() {
  const double now = RealTime();
  // The platform is asked again only after the interval has passed, so an answer can be that old;
  // a lost connection is noticed with the same delay.
  if (now - _lastInternetReachabilityCheckTime > kReachabilityCheckIntervalS) {
    _internetReachability = world_.GetApplication().InternetReachability();
    _lastInternetReachabilityCheckTime = now;
  }
  return _internetReachability;
}

bool AssetBundleLibrary::CanBackgroundDownload() {
  // Mobile data does not qualify, only a local network. With downloads disallowed the reachability
  // is not even asked.
  return _allowDownloads && InternetReachability() == engine::NetworkReachability::kReachableViaLocalAreaNetwork;
}

void AssetBundleLibrary::SetAllowDownloads(bool allow) {
  _allowDownloads = allow;
  // Withdrawing permission also stops downloads that a caller asked for by name. The flag itself
  // holds back background work only: LoadAssetBundle does not read it.
  if (!allow) CancelAllAssetBundleDownloads();
}

void AssetBundleLibrary::AbortDownload(AssetBundleState& state) {
  // Raised even without a request, since the download may still be waiting for its address. Later
  // downloads take the new number and are not affected.
  ++state.CancelGeneration;
  if (state.WebRequest) state.WebRequest->Abort();
}

void AssetBundleLibrary::CancelAssetBundleDownload(const std::string& name) { AbortDownload(*FindRemote(name).state); }

void AssetBundleLibrary::CancelAssetBundleLoadForCarrierInternetReachability(const std::string& name) {
  // On any other kind of connection nothing happens, and the name is not even checked; on mobile
  // data a name that is not remote throws.
  if (InternetReachability() == engine::NetworkReachability::kReachableViaCarrierDataNetwork) {
    CancelAssetBundleDownload(name);
  }
}

void AssetBundleLibrary::CancelAllAssetBundleDownloads() {
  // Covers the remote map only; built-in files being opened carry on.
  for (auto& [name, state] : _remoteBundleStateMap) AbortDownload(*state);
}

void AssetBundleLibrary::LoadBundlesInBackground() {
  if (!_remoteAssetBundleCollection) throw RemoteCollectionMissingError();
  // One loop at a time, as a second would compete for the same bundles. The routine sets the flag
  // itself when it starts to run.
  if (background_running_) return;
  KeepRoutine(_coroutineWrapper.StartRoutine(BackgroundRoutine()));
}

// Fetches the uncached background bundles one by one, in manifest order, and ends when all are in
// the cache. Each pass searches from the start, so the cache itself is the record of progress and
// a failed bundle is found again.
engine::Routine AssetBundleLibrary::BackgroundRoutine() {
  // Cleared however the loop ends: finished, stopped, or its host destroyed.
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{background_running_};
  background_running_ = true;
  engine::BundleCache& cache = engine::BundleCache::Of(world_);
  while (true) {
    if (!CanBackgroundDownload()) {
      co_await engine::WaitSeconds{kBackgroundPollS};
      continue;
    }
    // Read each pass, so that a new remote set-up is followed.
    AssetBundleStatePtr state;
    std::optional<AssetBundleInfo> next;
    for (const AssetBundleInfo& entry : _remoteAssetBundleCollection->BundlesThatShouldBeDownloadedInBackground()) {
      AssetBundleStatePtr candidate = FindRemote(entry.Name).state;
      if (!entry.IsCached(cache)) {
        state = std::move(candidate);
        // Copied, because the list being walked is a temporary that ends with the loop.
        next = entry;
        break;
      }
    }
    if (!next) co_return;
    // Somebody else is already loading this bundle; wait and look again instead of adding a second
    // observer.
    if (state->HasOperation()) {
      co_await engine::WaitSeconds{kBackgroundPollS};
      continue;
    }
    struct Outcome {
      bool finished = false;
      bool succeeded = false;
    };
    // Shared with the callback, which can still run after this pass has given up on the download.
    auto outcome = std::make_shared<Outcome>();
    DownloadBundle(state, *next, [outcome](AssetBundleWrapperPtr bundle) {
      outcome->finished = true;
      outcome->succeeded = bundle != nullptr;
    });
    bool cancelled = false;
    while (!outcome->finished) {
      if (!CanBackgroundDownload() && state->HasNullObservers()) {
        AbortDownload(*state);
        cancelled = true;
        break;
      }
      co_await engine::NextFrame{};
    }
    // The short pause follows a success that was not cancelled; a failure or a cancel waits the
    // retry time before the same bundle is tried again.
    co_await engine::WaitSeconds{!cancelled && outcome->succeeded ? kBackgroundPollS : kBackgroundRetryS};
  }
}

// An open bundle reports its full manifest size as received. Without a bundle or a web request
// both numbers are 0, so a download still waiting for its address looks like none.
AssetBundleDownloadState AssetBundleLibrary::GetDownloadStats(const std::string& name) const {
  const Found found = FindRemote(name);
  const uint64_t size = found.info->Size;
  if (found.state->AssetBundle) return {name, false, size, size};
  if (found.state->WebRequest) {
    return {name, !found.state->WebRequest->IsDone(), found.state->WebRequest->DownloadedBytes(), size};
  }
  return {name, false, 0, 0};
}

void AssetBundleLibrary::SetBundleDownloadProgressListener(const std::string& name,
                                                           std::shared_ptr<IDownloadProgressListener> listener) {
  if (!listener) return;
  // A name that is not remote has nothing to fetch, so the listener is told at once that it is
  // complete.
  if (_remoteBundleStateMap.count(name) == 0) {
    listener->OnDownloadCompleted();
    return;
  }
  // The routine takes the listener as a weak pointer, so the caller must keep it alive for as long
  // as reports are wanted.
  KeepRoutine(_coroutineWrapper.StartRoutine(ProgressRoutine(name, listener)));
}

// Both parameters are taken by value because the routine outlives the call that started it.
engine::Routine AssetBundleLibrary::ProgressRoutine(std::string name,
                                                    std::weak_ptr<IDownloadProgressListener> listener) {
  while (true) {
    // Held over the frame wait, so a listener released by its owner lives until the routine
    // resumes; the lock then fails and the reports end.
    const std::shared_ptr<IDownloadProgressListener> target = listener.lock();
    if (!target) co_return;
    // A name dropped by a new remote set-up has no download to follow.
    const AssetBundleDownloadState stats =
        _remoteBundleStateMap.count(name) != 0 ? GetDownloadStats(name) : AssetBundleDownloadState{name};
    if (!stats.IsDownloading) {
      target->OnDownloadNotFound();
      co_return;
    }
    // Reached only while the request is still running: 10 of 10 bytes is complete, 4 of 10 is
    // progress. An entry of size 0 with nothing received counts as complete.
    if (stats.BytesDownloaded == stats.SizeInBytes) {
      target->OnDownloadCompleted();
      co_return;
    }
    target->OnDownloadProgressChanged(DownloadProgress(stats.BytesDownloaded, stats.SizeInBytes));
    co_await engine::NextFrame{};
  }
}

void AssetBundleLibrary::KeepRoutine(engine::RoutineHandle handle) {
  // Finished routines are cleared out on each addition, which keeps the list from growing with
  // every set-up or listener.
  std::erase_if(routines_, [this](engine::RoutineHandle kept) { return !world_.IsRoutineRunning(kept); });
  // A routine may have run to its end while being started, and then there is nothing to stop
  // later.
  if (handle && world_.IsRoutineRunning(handle)) routines_.push_back(handle);
}

// ---- Factory ----

std::shared_ptr<AssetBundleLibrary> AssetBundleLibraryFactory::Create(engine::World& world,
                                                                      std::shared_ptr<core::AsyncLoader> async_loader,
                                                                      AssetBundleLibraryOptions options,
                                                                      core::CoroutineWrapper coroutine_wrapper,
                                                                      std::shared_ptr<net::IHttpClient> http) {
  LibraryHolder& holder = world.PerWorld<LibraryHolder>();
  // A living library is returned as it is, and all the other arguments of this call are ignored,
  // options included.
  if (std::shared_ptr<AssetBundleLibrary> existing = holder.library.lock()) return existing;
  // Gets a copy of http, because the original is moved into the library just below.
  auto loader = std::make_shared<BuiltinBundleManifestLoader>(world, http);
  auto library = std::make_shared<AssetBundleLibrary>(world, std::move(async_loader), std::move(options),
                                                      std::move(loader), std::move(http), std::move(coroutine_wrapper));
  holder.library = library;
  return library;
}

}  // namespace assets
