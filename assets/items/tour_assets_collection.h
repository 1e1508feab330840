#pragma once

// TourAssetsCollection maps a tour id to its art (TourCourtAssets) in
// authored order and remembers every answer, a miss included, for the rest
// of the run; TourAssetsFactory makes the tours' cinematic cameras from
// templates in one bundle. Tour ids come from the backend: an id without
// assets gives none, an empty bundle list and no camera. Frame-loop only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/arenas/tour_court_assets.h"
#include "assets/bundles/asset_bundle_wrapper.h"

namespace engine {
class GameObject;
class Scene;
class World;
}  // namespace engine

namespace assets {

using TourCourtAssetsPtr = std::shared_ptr<const TourCourtAssets>;

struct TourCourtAssetsPair {
  std::string tourId;
  TourCourtAssetsPtr assets;
};

class TourAssetsCollection {
 public:
  TourAssetsCollection() = default;
  explicit TourAssetsCollection(std::vector<TourCourtAssetsPair> pairs) : pairs_(std::move(pairs)) {}

  // Each pair's assets in list order.
  std::vector<TourCourtAssetsPtr> Assets() const;
  // The cached answer, else the first pair of that id (ordinal), which is
  // then cached (none too).
  TourCourtAssetsPtr GetTourAssetsById(const std::string& tour_id) const;
  // Null for a tour without assets.
  std::shared_ptr<const ArenaSceneCollection> GetArenaAssetsById(const std::string& tour_id) const;
  // The bundles the tour's arena needs; empty for a tour without assets or arena.
  std::vector<std::string> GetSceneAssetBundleById(const std::string& tour_id) const;
  bool Contains(const std::string& tour_id) const;
  // Whether a pair holds that very record.
  bool Contains(const TourCourtAssets* assets) const;
  // Whether some tour's arena has a scene of that scene's name.
  bool Contains(const engine::Scene& scene) const;
  // The number of ids looked up so far.
  size_t CachedCount() const { return cache_.size(); }

 private:
  // Fixed after construction.
  const std::vector<TourCourtAssetsPair> pairs_;
  // Frame-loop state: grows with every distinct id looked up, never cleared.
  mutable std::unordered_map<std::string, TourCourtAssetsPtr> cache_;
};

class TourAssetsFactory {
 public:
  // REQUIRES: `world` and `collection` outlive the factory; `bundle` may be
  // null (no camera can be made).
  TourAssetsFactory(engine::World& world, AssetBundleWrapperPtr bundle, const TourAssetsCollection& collection)
      : world_(world), bundle_(std::move(bundle)), collection_(collection) {}

  TourCourtAssetsPtr GetAssets(const std::string& tour_id) const { return collection_.GetTourAssetsById(tour_id); }
  // A new instance of the tour's camera template; null when the tour names
  // none (nothing is loaded), the bundle lacks it or the world cannot build it.
  engine::GameObject* CreateMatchmakingCinematicCamera(const std::string& tour_id) const;
  engine::GameObject* GetTourUnlockCinematicCamera(const std::string& tour_id) const;

 private:
  engine::GameObject* Instantiate(const std::string& template_name) const;

  // Fixed after construction.
  engine::World& world_;
  const AssetBundleWrapperPtr bundle_;
  const TourAssetsCollection& collection_;
};

}  // namespace assets
