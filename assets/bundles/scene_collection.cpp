/*
 * Answers questions about a collection's authored entries: which bundles it needs, which scene is
 * active and what is left to load. Each bundle list is built afresh from the entries. Empty and
 * WillNeedDownload both start from AssetBundleNames, so they cover the entries of every quality
 * level, not just the current one.
 */
#include "assets/bundles/scene_collection.h"

#include <algorithm>

#include "assets/bundles/asset_bundle_library.h"
#include "platform/engine/console.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"

namespace assets {

namespace {

// The linear search keeps names in order of first appearance, which sorting or a hash set would
// lose.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> SceneCollectionData::AssetBundleNames() const {
  std::vector<std::string> names;
  for (const SceneAssetImpl& entry : _arenaScenes) AddOnce(names, entry.AssetBundleName());
  for (const std::string& name : _requiredAdditionalBundles) AddOnce(names, name);
  return names;
}

std::vector<std::string> SceneCollectionData::AssetBundleNamesForQuality(int32_t level) const {
  std::vector<std::string> names;
  for (const SceneAssetImpl& entry : _arenaScenes) {
    if (entry.LoadForQuality(level)) AddOnce(names, entry.AssetBundleName());
  }
  for (const std::string& name : _requiredAdditionalBundles) AddOnce(names, name);
  return names;
}

std::vector<std::string> SceneCollectionData::AssetBundleNamesForCurrentQuality(engine::World& world) const {
  return AssetBundleNamesForQuality(engine::QualitySettings::Of(world).GetQualityLevel());
}

// Tests the active bit, not the whole type, so type 6 (2 | 4) qualifies. The first such entry
// wins; the returned reference points into the collection and lives no longer than it.
const std::string& SceneCollectionData::ActiveSceneName() const {
  for (const SceneAssetImpl& entry : _arenaScenes) {
    if (entry.SetAsActive()) return entry.SceneName();
  }
  throw NoMatchingSceneError("No active scene in " + name_);
}

WillNeedDownloadResult SceneCollectionData::WillNeedDownload(const IAssetBundleLibrary& library) const {
  WillNeedDownloadResult result;
  for (const std::string& name : AssetBundleNames()) {
    const WillNeedLoadResult one = library.WillNeedLoad(name);
    // No early exit once a bundle needs loading: the sizes of the remaining ones must still be
    // added.
    result.NeedsDownload = result.NeedsDownload || one.NeedsLoad;
    result.TotalSizeInBytes += one.SizeInBytes;
  }
  return result;
}

void SceneCollectionData::Validate(engine::Console& console) const {
  if (_arenaScenes.empty()) return;
  // Type 3 has bit 2 set, so it counts as active too.
  const auto active = std::count_if(_arenaScenes.begin(), _arenaScenes.end(),
                                    [](const SceneAssetImpl& entry) { return entry.SetAsActive(); });
  if (active == 0) console.LogError("Must set one of the scenes as active! " + name_);
  if (active > 1) console.LogError("Only one scene must be set as active! " + name_);
}

}  // namespace assets
