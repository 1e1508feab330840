#pragma once

// A scene collection is the authored list of the scenes that make up one
// arena (each with its type bits, quality levels and bundle) plus the extra
// bundles the arena needs. SceneCollectionData holds the authored fields and
// the operations that do not depend on how the type bits are read;
// SceneCollection<T> reads its entries as SceneAsset<T>. Collections are
// compared by identity: a pool holds them through shared pointers. Read-only
// at run time; frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/bundles/scene_asset.h"

namespace engine {
class Console;
class World;
}  // namespace engine

namespace assets {

class IAssetBundleLibrary;

// A look-up that the collection cannot answer (no active entry, no entry of a type).
class NoMatchingSceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WillNeedDownloadResult {
  bool NeedsDownload = false;
  // Every size the library answered, loaded bundles included.
  uint64_t TotalSizeInBytes = 0;
};

class SceneCollectionData {
 public:
  SceneCollectionData() = default;
  explicit SceneCollectionData(std::string asset_name, std::vector<SceneAssetImpl> scenes = {},
                               std::vector<std::string> required_additional_bundles = {})
      : name_(std::move(asset_name)),
        _arenaScenes(std::move(scenes)),
        _requiredAdditionalBundles(std::move(required_additional_bundles)) {}
  virtual ~SceneCollectionData() = default;

  const std::string& Name() const { return name_; }
  const std::vector<SceneAssetImpl>& Entries() const { return _arenaScenes; }

  // Entry bundles in entry order, then the additional bundles; each name once, at its first place.
  std::vector<std::string> AssetBundleNames() const;
  // The same over the entries that load at `level` (the additional bundles always follow).
  std::vector<std::string> AssetBundleNamesForQuality(int32_t level) const;
  std::vector<std::string> AssetBundleNamesForCurrentQuality(engine::World& world) const;
  // Throws NoMatchingSceneError when no entry is the active one.
  const std::string& ActiveSceneName() const;
  bool Empty() const { return AssetBundleNames().empty(); }
  // Asks the library about every name of AssetBundleNames(). Throws
  // BundleNotFoundException for a name the library does not know.
  WillNeedDownloadResult WillNeedDownload(const IAssetBundleLibrary& library) const;
  // The authoring check: logs an error unless exactly one entry is the active one (an empty collection passes).
  void Validate(engine::Console& console) const;

 private:
  std::string name_;
  std::vector<SceneAssetImpl> _arenaScenes;
  std::vector<std::string> _requiredAdditionalBundles;
};

template <typename T>
class SceneCollection : public SceneCollectionData {
 public:
  using SceneCollectionData::SceneCollectionData;

  // Fresh copies on every call.
  std::vector<SceneAsset<T>> ArenaScenes() const {
    std::vector<SceneAsset<T>> out;
    out.reserve(Entries().size());
    for (const SceneAssetImpl& entry : Entries()) out.emplace_back(entry);
    return out;
  }
  std::optional<SceneAsset<T>> GetSceneByTypeAndQuality(T type, int32_t level) const {
    for (const SceneAssetImpl& entry : Entries()) {
      if (entry.SceneType() == static_cast<int32_t>(type) && entry.LoadForQuality(level)) return SceneAsset<T>(entry);
    }
    return std::nullopt;
  }
  // Throws NoMatchingSceneError when no entry has exactly that type.
  const std::string& GetSceneNameByType(T type) const {
    for (const SceneAssetImpl& entry : Entries()) {
      if (entry.SceneType() == static_cast<int32_t>(type)) return entry.SceneName();
    }
    throw NoMatchingSceneError("No scene of type " + std::to_string(static_cast<int32_t>(type)) + " in " + Name());
  }
  std::vector<SceneAsset<T>> GetArenaScenesByQuality(int32_t level) const {
    std::vector<SceneAsset<T>> out;
    for (const SceneAssetImpl& entry : Entries()) {
      if (entry.LoadForQuality(level)) out.emplace_back(entry);
    }
    return out;
  }
};

using DefaultSceneCollection = SceneCollection<SceneType>;

}  // namespace assets
