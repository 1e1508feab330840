#include "assets/items/tour_assets_collection.h"

#include <algorithm>

#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace assets {

std::vector<TourCourtAssetsPtr> TourAssetsCollection::Assets() const {
  std::vector<TourCourtAssetsPtr> assets;
  assets.reserve(pairs_.size());
  for (const TourCourtAssetsPair& pair : pairs_) assets.push_back(pair.assets);
  return assets;
}

TourCourtAssetsPtr TourAssetsCollection::GetTourAssetsById(const std::string& tour_id) const {
  if (const auto cached = cache_.find(tour_id); cached != cache_.end()) return cached->second;
  const auto pair =
      std::find_if(pairs_.begin(), pairs_.end(), [&](const TourCourtAssetsPair& p) { return p.tourId == tour_id; });
  TourCourtAssetsPtr found = pair == pairs_.end() ? nullptr : pair->assets;
  cache_.emplace(tour_id, found);
  return found;
}

std::shared_ptr<const ArenaSceneCollection> TourAssetsCollection::GetArenaAssetsById(const std::string& tour_id) const {
  const TourCourtAssetsPtr assets = GetTourAssetsById(tour_id);
  return assets ? assets->arenaAssets : nullptr;
}

std::vector<std::string> TourAssetsCollection::GetSceneAssetBundleById(const std::string& tour_id) const {
  const std::shared_ptr<const ArenaSceneCollection> arena = GetArenaAssetsById(tour_id);
  return arena ? arena->AssetBundleNames() : std::vector<std::string>{};
}

bool TourAssetsCollection::Contains(const std::string& tour_id) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const TourCourtAssetsPair& p) { return p.tourId == tour_id; });
}

bool TourAssetsCollection::Contains(const TourCourtAssets* assets) const {
  return std::any_of(pairs_.begin(), pairs_.end(),
                     [&](const TourCourtAssetsPair& p) { return p.assets && p.assets.get() == assets; });
}

bool TourAssetsCollection::Contains(const engine::Scene& scene) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const TourCourtAssetsPair& p) {
    if (!p.assets || !p.assets->arenaAssets) return false;
    const std::vector<SceneAssetImpl>& entries = p.assets->arenaAssets->Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const SceneAssetImpl& entry) { return entry.SceneName() == scene.Name(); });
  });
}

engine::GameObject* TourAssetsFactory::CreateMatchmakingCinematicCamera(const std::string& tour_id) const {
  const TourCourtAssetsPtr assets = GetAssets(tour_id);
  return assets ? Instantiate(assets->matchmakingCinematicCameraName) : nullptr;
}

engine::GameObject* TourAssetsFactory::GetTourUnlockCinematicCamera(const std::string& tour_id) const {
  const TourCourtAssetsPtr assets = GetAssets(tour_id);
  return assets ? Instantiate(assets->tourUnlockCinematicCameraName) : nullptr;
}

engine::GameObject* TourAssetsFactory::Instantiate(const std::string& template_name) const {
  if (template_name.empty() || !bundle_) return nullptr;
  const std::optional<std::string> builder = bundle_->LoadAsset<std::string>(template_name);
  return builder ? world_.Instantiate(*builder) : nullptr;
}

}  // namespace assets
